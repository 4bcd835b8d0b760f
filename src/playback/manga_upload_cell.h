// One page of the flip-book composer: its picture, its number, and the buttons that listen to
// its voice (with the voices dubbed over it) and retake it.
#pragma once

#include <string>

#include "contracts/app.h"
#include "contracts/post_record.h"
#include "playback/overlaid_player_card.h"
#include "playback/sound.h"

namespace vx::playback {

class MangaUploadCell {
 public:
  static constexpr double kHeight = 240;
  enum class Status { initialized, prepared };

  // `afreco`: the page is someone else's, and a retake records a dub over it.
  MangaUploadCell(App& app, const Group& group, MangaPageRecord page, bool afreco,
                  std::function<void(const std::string& value, const MangaPageRecord&)> listener);

  void prepare();
  void play();
  void stop();
  void loadingAction();
  void loadingStop();

  Status status() const { return status_; }

 private:
  void show(bool afreco);
  void stopAction();
  void ended();
  Group button(const char* image, const char* value, Point center);

  App& app_;
  Group group_;
  MangaPageRecord page_;
  std::function<void(const std::string&, const MangaPageRecord&)> listener_;
  Status status_ = Status::initialized;
  Group play_;
  Group stop_;
  Group loading_;
  bool playWanted_ = false;  // a play tapped while the voice was still on its way
  bool voiceEnded_ = false;
  bool tracksEnded_ = false;
  OverlaidPlayer tracks_;
  Sound voice_;
};

}  // namespace vx::playback
