// "Controller.afreco": records the user's voice while what is dubbed plays, lets them check it
// against that and retake it, and posts it: as a dub of a timeline post, or as a page of a flip
// book (the user's own, or someone's that they dub page by page).
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "contracts/app.h"
#include "core/back_library.h"
#include "playback/afreco_view.h"
#include "recording/post_option.h"

namespace vx::recording {
class PendingManga;
struct VoiceUploadEvent;
}  // namespace vx::recording

namespace vx::playback {

class Afreco : public Scene {
 public:
  static constexpr auto kName = "Controller.afreco";
  enum class Kind { afreco, video_upload, manga, manga_afreco };
  enum class Status { none, prepared, recording, recorded };

  explicit Afreco(App& app) : app_(app) {}

  // A numeric `mid` is a post to dub, whatever `type` says; else `type` "video_upload" or
  // "manga_afreco", or a page of the user's own flip book.
  static Kind kindOf(const Json& params);

  void willEnterScene(const Json& params) override;
  void exitScene() override;

  Status status() const { return status_; }

 private:
  void handle(const AfrecoViewEvent& event);
  void parentArrived(const AfrecoParent& parent);
  void recBtn();
  void startRecording();
  void finishRecording();
  void retake();
  void post();
  void postManga();
  void uploadPicture();
  void uploadVoice();
  void voiceUploaded(bool stored);
  void leave() const;

  App& app_;
  Kind kind_ = Kind::afreco;
  Status status_ = Status::none;
  PostId parent_mid_;
  std::string path_;
  recording::PostOption option_;
  std::shared_ptr<recording::PendingManga> manga_;
  Ref<AfrecoView> view_;
  std::string voiceName_;
  TrackId trackId_;
  core::BackEntry back_;
  Group loading_;
  Scope pictureWait_;
};

}  // namespace vx::playback
