// The dubbing screen: the card of what is dubbed at the top, and under it either the recording
// view (hint, timer against the user's limit, record button) or the check view (listen, retake,
// post). It reports taps and decides nothing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contracts/app.h"
#include "contracts/post_record.h"
#include "playback/media_card.h"
#include "ui/page_view.h"

namespace vx::playback {

struct AfrecoViewEvent {
  enum class Name { recBtn, timeover, listeningEnd, listening, retake, post, back, confirm };
  enum class Phase { started, finished, ended };
  Name name;
  Phase phase = Phase::finished;
  bool is_video = false;  // with listeningEnd
  int rectime = 0;        // with timeover: the seconds recorded
  std::string action;     // with confirm: "cancel" or "back"
};

// The parent as the screen draws it.
struct AfrecoParent {
  PostRecord post;
  std::string picUrl;               // a picture that stands in for the post's own
  std::vector<std::string> voices;  // dubbed over it before
  bool ownPick = false;             // a video of the user's own pick, not a post's
};

class AfrecoView {
 public:
  AfrecoView(App& app, const Group& group, std::function<void(const AfrecoViewEvent&)> listener);

  // A flip book from the server plays as a picture with its first page's voice.
  static AfrecoParent parentOf(const PostRecord& post);

  void showParentConetns(const AfrecoParent& parent);
  // The voices dubbed over the parent before, as tracks of its card.
  void addContents(const AfrecoParent& parent);
  void showAfrecoView();
  void showCheckView();
  void startRecTimer();
  void stopRecTimer();
  void recording(const std::string& state);
  void listening(AfrecoViewEvent::Phase phase);
  void earphonePopup();
  void confirmPopup();
  // The discard popup goes only when the scene has its answer.
  void closePopup();

  // Null until a parent is shown, and for a parent without a card.
  Ref<MediaCard> card() const { return card_; }
  int recLimit() const { return recLimit_; }

 private:
  void send(AfrecoViewEvent event) const { listener_(event); }
  void hundler(const CardEvent& event);
  Group newLowerArea();
  void recTimer(const Group& area, Point at);
  void recTimerHundler();
  Group newPopupBox(const ui::Sheet& sheet, const char* message);

  App& app_;
  Group group_;
  std::function<void(const AfrecoViewEvent&)> listener_;
  ui::PageView page_;
  int recLimit_;
  double contentHeight_ = 500;
  PostType type_ = PostType::voice;
  Group parentArea_;
  Ref<MediaCard> card_;
  Group afrecoArea_;
  Text recTimerText_;
  Image recordingBtn_;
  Image recordingStopBtn_;
  Group checkBtn_;
  Group checkStopBtn_;
  std::optional<double> recStart_;  // whole seconds
  bool timeover_ = false;
  Timer frames_;
  ui::Sheet popup_;
};

}  // namespace vx::playback
