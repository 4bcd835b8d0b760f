#include "users/posts/no_voices.h"

#include "contracts/drawers.h"
#include "core/library.h"
#include "core/scene_library.h"
#include "core/translations.h"
#include "ui/btn.h"
#include "ui/palette.h"

namespace vx::users {
namespace {

constexpr int kTimelineTab = 3;
constexpr double kStateRise = 100;  // of the icon and texts above the page's middle
constexpr double kButtonWidth = 580;
constexpr double kButtonHeight = 90;
constexpr double kButtonGap = 60;

// Home opens on its timeline tab. Leaving the history behind, only the bottom back entry stays.
void goToTimeline(App& app, bool clearsHistory) {
  app.get<contracts::Drawers>().close();
  const Json params = Json::object({{"isPage", 1}, {"showTab", kTimelineTab}});
  auto& scenes = app.get<core::SceneLibrary>();
  if (!clearsHistory)
    return void(scenes.gotoScene("home", params, Effect::crossFade, sceneTimer[0]));
  app.get<core::BackLibrary>().keepBottom();
  scenes.goHome(params, sceneTimer[0]);
}

}  // namespace

Group newNoVoices(App& app, const NoVoicesOptions& options) {
  const Group state = options.group.newGroup();
  state.newRect(options.frame);
  const Group texts = state.newGroup();
  double y =
      texts.newImage("Images/message/noTweetIcon.png").at(Anchor::topCenter, {}).bounds().bottom() +
      32;
  y = texts.newText({core::tr(app, "NoVoices"), 40, ui::rgbFunction(1)})
          .at(Anchor::topCenter, {0, y})
          .bounds()
          .bottom() +
      12;
  const double shift = app.isLanguage.empty() || app.isLanguage == "ja" ? options.messageShift
                                                                        : options.messageShiftOther;
  texts
      .newText({.text = core::tr(app, "VoicesToTheTimeLineIsDisplayedHere"),
                .size = 32,
                .color = ui::rgbFunction(5),
                .width = options.messageWidth,
                .align = Align::center})
      .at(Anchor::topCenter, {shift, y});
  // Centred on the icon, which the message may stand off.
  const Rect bounds = texts.bounds();
  texts.setPosition({options.frame.center().x,
                     options.frame.center().y - kStateRise - bounds.height / 2 - bounds.y});
  if (!options.own) return state;
  const Rect button{W / 2 - kButtonWidth / 2, texts.bounds().bottom() + kButtonGap, kButtonWidth,
                    kButtonHeight};
  ui::newRoundedBtn(
      app, {.group = state,
            .frame = button,
            .rounded = 10,
            .normalColor = ui::rgbFunction(1),
            .pushedColor = ui::kDarkGreen,
            .strokeColor = ui::rgbFunction(1),
            .text = {core::tr(app, "GoToTimeline"), 36, kWhite},
            .textPosition = {kButtonWidth / 2, kButtonHeight / 2},
            .action = [&app, clears = options.clearsHistory] { goToTimeline(app, clears); }});
  return state;
}

}  // namespace vx::users
