#include "recording/rec_button.h"

#include <cmath>

#include "contracts/account.h"
#include "contracts/discovery.h"
#include "contracts/players.h"
#include "core/session.h"
#include "core/vxnetwork.h"
#include "recording/post_comment.h"
#include "recording/record_setting_view.h"
#include "recording/recording_flow.h"
#include "recording/uploads.h"

namespace vx::recording {
namespace {

constexpr double kPressSpacing = 2;  // whole seconds
constexpr double kHoldBackTime = 300;

MicType modeOf(App& app, bool isHome) {
  return isHome ? MicType::switched : readMicType(app).value_or(MicType::hold);
}

const char* pictureOf(App& app, bool isHome) {
  if (isHome) return "Images/timeline/hold_mic.png";
  return modeOf(app, false) == MicType::hold ? "Images/recordingBtn.png"
                                             : "Images/recordingBtnForSong.png";
}

bool mayRecord(const App& app) {
  const HostPage page = HostPage::now(app);
  return app.userInfoData.registered() || page.place == Place::openspace || page.isHome() ||
         page.isTutorial();
}

}  // namespace

// Decides which touches on a button reach the flow.
class TouchGate {
 public:
  TouchGate(App& app, RecButton& recButton, RecordingFlow& flow)
      : app_(app), recButton_(recButton), flow_(flow) {}

  void touch(const Group& button, bool isHome, const TouchEvent& event) {
    if (event.phase == TouchPhase::began) state_ = accept(button) ? State::waiting : State::idle;
    if (state_ == State::idle) return;

    // Every touch that reaches the flow starts the tags afresh.
    std::vector<std::string>& tags = app_.get<contracts::Discovery>().data;
    if (event.isOver()) {
      recButton_.recCancelAction();
      if (std::exchange(state_, State::idle) != State::passing) return;
      tags.clear();
      flow_.release();
    } else if (state_ == State::passing) {
      tags.clear();
      flow_.move(event.position);
    } else if (event.time >= holdBackUntil_) {
      state_ = State::passing;
      tags.clear();
      flow_.press(button, modeOf(app_, isHome || app_.G.nowPage == "home"), event.position);
    }
  }

 private:
  enum class State { idle, waiting, passing };

  bool accept(const Group& button) {
    const double second = std::floor(app_.timers().wallTime());
    if (!mayRecord(app_) || (pressStamp_ && std::abs(second - *pressStamp_) < kPressSpacing)) {
      return false;
    }
    pressStamp_ = second;
    button.takeFocus();

    contracts::Players& players = app_.get<contracts::Players>();
    const bool voiceWasActive = players.checkIsRecording();
    players.stopPlayerTable();
    recButton_.recStartAction();
    // Only Android can turn from playing to recording at once.
    const bool holdBack =
        voiceWasActive && !app_.osAndroid() && app_.userInfoData.micType == MicType::hold;
    holdBackUntil_ = holdBack ? app_.timers().now() + kHoldBackTime : 0;
    return true;
  }

  App& app_;
  RecButton& recButton_;
  RecordingFlow& flow_;
  State state_ = State::idle;
  std::optional<double> pressStamp_;
  double holdBackUntil_ = 0;
};

RecButton::RecButton(App& app)
    : app_(app),
      flow_(std::make_unique<RecordingFlow>(app, *this)),
      gate_(std::make_unique<TouchGate>(app, *this, *flow_)) {
  recTimeLimit = app.userInfoData.recLimit;
}

RecButton::~RecButton() = default;

void RecButton::set() {
  flow_->reset();
  recTimeLimit = app_.userInfoData.recLimit;
  app_.get<PostComment>().voicePic = false;
  recStartAction.clear();
  recCancelAction.clear();
  recEndAction.clear();
}

Group RecButton::create(const Group& parent, bool isHome) {
  if (const auto saved = readMicType(app_)) {
    app_.userInfoData.micType = *saved;
  } else if (app_.userInfoData.id) {
    writeMicType(app_, MicType::hold);
  }

  const Group button = parent.newGroup().named("recButton");
  const Group face = button.newGroup().at({isHome ? 10.0 : 0.0, 0});
  const auto draw = [this, face, isHome] {
    face.removeChildren();
    face.newImage(pictureOf(app_, isHome));
  };
  draw();
  redraw_.add(button.lifetime(), draw);

  button.onTouch([this, button, isHome](const TouchEvent& event) {
    gate_->touch(button, isHome, event);
    return true;
  });
  button.onTap([this] {
    if (!mayRecord(app_)) app_.get<contracts::Account>().showGuestPopup();
  });
  return button;
}

void RecButton::changeBtn() { redraw_(); }

Group RecButton::practiceButton(const Group& parent) {
  set();
  return create(parent);
}

void RecButton::uploadPracticeVoice(Lifetime owner, const std::string& voicePath,
                                    VoiceUploaded done) {
  const auto finish = [this, done](const UploadResult& result) {
    if (!result.stored()) {
      PostComment& pipeline = app_.get<PostComment>();
      pipeline.failAction();
      pipeline.createMicPermission();
    }
    done(result.stored(), result.stored() ? result.abs_url : "", result.duration);
  };
  if (!uploadVoice(app_, owner, {.name = voicePath}, finish)) finish({});
}

void RecButton::getMicData(Lifetime owner, Action endAction) {
  const auto listener = [this, owner, endAction](const core::ServerReply& reply) {
    const double limit = reply["rec_limit"].numberOr(-1);
    if (!reply.succeeded() || limit < 0) return;
    app_.userInfoData.recLimit = recTimeLimit = std::floor(limit);
    if (owner && endAction) endAction();
  };
  app_.get<core::Vxnetwork>().networkRequest2(
      app_.get<core::Session>().lifetime(),
      {.url = "/users/get_mic_data.php", .fields = core::userFields(app_), .listener = listener});
}

}  // namespace vx::recording
