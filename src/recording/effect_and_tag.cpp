#include "recording/effect_and_tag.h"

#include <array>

#include "contracts/discovery.h"
#include "contracts/timeline.h"
#include "core/back_library.h"
#include "core/translations.h"
#include "platform/display/scroll_view.h"
#include "recording/post_comment.h"
#include "recording/vxaudio.h"
#include "ui/btn.h"
#include "ui/page_view.h"
#include "ui/palette.h"
#include "ui/sheet.h"
#include "ui/userimage.h"

namespace vx::recording {
namespace {

struct Tile {
  const char* image;
  VoiceEffect effect;
};

constexpr std::array<Tile, 5> kTiles{{
    {"Images/ver3_image/normal.png", VoiceEffect::no},
    {"Images/ver3_image/takai.png", VoiceEffect::female},
    {"Images/ver3_image/hikui.png", VoiceEffect::male},
    {"Images/ver3_image/echo.png", VoiceEffect::echo},
    {"Images/ver3_image/robo.png", VoiceEffect::robot},
}};

// From the top of the replay section.
constexpr double kReplayHeadingY = 36;
constexpr double kReplayY = 116;
constexpr Rect kEffectRow{0, 200, W, 130};
// Where the field for a typed tag goes when it takes the focus: 240 below the screen's top.
constexpr double kFieldTop = 240 - ui::kTitleBarHeight;

void addHeading(App& app, const Group& group, const char* icon, const char* key, double y) {
  group.newImage(icon).at({46, y});
  group.newText({.text = core::tr(app, key), .size = 24, .color = Color::grey(103)})
      .at(Anchor::centerLeft, {72, y});
}

// The bar that plays the recording and counts its seconds down. Android plays the file with the
// platform's own sound; the others through a player of the audio facade.
class Replay {
 public:
  // The sound stops when `owner` ends.
  Replay(App& app, const Group& bar, const Lifetime& owner, const std::string& path, int seconds)
      : app_(app),
        bar_(bar),
        path_(path),
        seconds_(seconds),
        player_(app.osAndroid() ? nullptr : app.get<Vxaudio>().newPlayerWithFile(path)) {
    const Rect frame = bar.newImage("Images/background/playerBg.jpg").bounds();
    icon_ = bar.newMovieClip({"Images/icon/replayBtn.png", "Images/icon/stopBtn.png"})
                .at({frame.height / 2 + 4, frame.center().y});
    counter_ = bar.newText({.size = 50, .color = kWhite, .bold = true})
                   .at(Anchor::centerRight, {frame.right() - 36, frame.center().y})
                   .named("replaySeconds");
    show(seconds_);
    bar.onTap([this] { countdown_ ? stop() : play(); });
    owner.onEnd(bar.lifetime().guard([this] { stopSound(); }));
  }
  ~Replay() {
    if (player_) player_->stop();
  }
  Replay(const Replay&) = delete;
  Replay& operator=(const Replay&) = delete;

 private:
  void stopSound() {
    if (player_) player_->stop();
    sound_.stop();
  }

  void stop() {
    countdown_.cancel();
    stopSound();
    icon_.setFrame(0);
    show(seconds_);
  }

  bool startSound() {
    if (player_) return player_->play() == kAudioOk;
    sound_ = app_.audio().startPlay(bar_.lifetime(), path_);
    return static_cast<bool>(sound_);
  }

  void play() {
    if (!startSound()) return;
    icon_.setFrame(1);
    countdown_ = app_.timers().performWithDelay(
        bar_.lifetime(), 1000, [this] { shown_ == 0 ? stop() : show(shown_ - 1); },
        Timers::kForever);
  }

  void show(int seconds) {
    shown_ = seconds;
    counter_.setText(std::to_string(seconds));
  }

  App& app_;
  Group bar_;
  std::string path_;
  int seconds_;
  int shown_ = 0;
  AudioPlayerPtr player_;
  Playback sound_;
  Image icon_;
  Text counter_;
  Timer countdown_;
};

class EffectAndTag {
 public:
  EffectAndTag(App& app, const ui::Sheet& sheet, EffectAndTagOptions options)
      : app_(app), sheet_(sheet), options_(std::move(options)) {
    const ui::PageView page = ui::newPageView(app, {.group = sheet.group(),
                                                    .title = core::tr(app, "EffectAndTag"),
                                                    .titleSize = 43,
                                                    .back = ui::BackStyle::cross,
                                                    .backAction = [this] { cancel(); },
                                                    .background = ui::rgbFunction(2)});
    ui::newNextButton(app, {.bar = page.titleBarGroup,
                            .str = core::tr(app, "Post"),
                            .x = W - 76,
                            .action = [this] { post(); }});
    scroll_ = ScrollView(
        page.content, {.frame = page.body, .endPadding = 40, .listener = [&app](const auto& event) {
                         if (event.phase == ScrollEvent::Phase::began)
                           app.stage().dismissKeyboard();
                       }});
    voiceSections_ = scroll_.content().newGroup();
    addReplay();
    addEffects();
    addCommentAndTags();

    app.get<PostComment>().is_Recoding.hold(sheet.lifetime());
    app.get<core::BackLibrary>().save(sheet.lifetime(), [this] { cancel(); });
  }

 private:
  void addCommentAndTags() {
    double top = 0;
    if (options_.page.isHome()) {
      app_.get<contracts::Timeline>().newCommentRow(
          scroll_.content(), top, [this](const std::string& text) { choices_.comment = text; });
      top += contracts::Timeline::kCommentRowHeight;
    }
    voiceSections_.setY(top);
    if (options_.page.place != Place::timeline) return;

    app_.get<contracts::Discovery>().newTagSection(
        {.group = scroll_.content(),
         .y = top,
         .onResize =
             [this, top](double height) {
               // A chip that comes or goes moves the sections in 100 ms, the suggestions'
               // arrival in 200.
               const std::size_t tags = app_.get<contracts::Discovery>().data.size();
               const bool chips = std::exchange(tagCount_, tags) != tags;
               voiceSections_.cancelTransitions();
               voiceSections_.transitionTo({.time = chips ? 100.0 : 200.0, .y = top + height});
             },
         .onFocus = [this](double y) { scroll_.scrollToPosition(kFieldTop - y, 120); }});
  }

  void addReplay() {
    addHeading(app_, voiceSections_, "Images/icon/replayIcon.jpg", "ListenAgain", kReplayHeadingY);
    ui::newCircle(app_, {.group = voiceSections_,
                         .image_url = app_.userInfoData.userImageUrl,
                         .position = {26, kReplayY - ui::kIconSize / 2}});
    const Group bar = voiceSections_.newGroup();
    bar.attach<Replay>(app_, bar, sheet_.lifetime(), options_.voicePath, options_.seconds);
    bar.place(Anchor::centerRight, {W - 26, kReplayY});
  }

  void addEffects() {
    voiceSections_.newRect(kEffectRow);
    const Image frame = voiceSections_.newImage("Images/ver3_image/effectSelect.png");
    const double gap = (W - kTiles.size() * frame.width()) / (kTiles.size() + 1);
    Point center{gap + frame.width() / 2, kEffectRow.center().y};
    frame.setPosition(center);
    for (const Tile& tile : kTiles) {
      voiceSections_.newImage(tile.image).at(center).onTap([this, tile, frame, center] {
        choices_.effect = tile.effect;
        frame.setPosition(center);
      });
      center.x += frame.width() + gap;
    }
  }

  void post() {
    if (std::exchange(decided_, true)) return;
    app_.stage().dismissKeyboard();
    app_.timers().performWithDelay(sheet_.lifetime(), sceneTimer[0] + 100, sheet_.closer());
    options_.onPost(choices_);
  }

  void cancel() {
    app_.stage().dismissKeyboard();
    sheet_.close();
    if (!std::exchange(decided_, true)) options_.onCancel();
  }

  App& app_;
  ui::Sheet sheet_;
  EffectAndTagOptions options_;
  ScrollView scroll_;
  Group voiceSections_;  // the replay and the effects, which the tags push down
  PostChoices choices_;
  std::size_t tagCount_ = 0;  // the picked tags when the sections last moved
  bool decided_ = false;
};

}  // namespace

void openEffectAndTag(App& app, EffectAndTagOptions options) {
  app.get<contracts::Discovery>().data.clear();
  const ui::Sheet sheet(app, {.owner = options.owner,
                              .motion = ui::Motion::fromBottom,
                              .time = sceneTimer[1],
                              .closeTime = sceneTimer[1] - 80,
                              .backEntry = false,
                              .holdAutoPlay = true});
  sheet.group().attach<EffectAndTag>(app, sheet, std::move(options));
}

}  // namespace vx::recording
