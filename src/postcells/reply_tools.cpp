#include "postcells/reply_tools.h"

#include "contracts/stamps.h"
#include "core/session.h"
#include "recording/rec_button.h"
#include "recording/text_voice.h"
#include "ui/btn.h"
#include "ui/screen_helpers.h"

namespace vx::postcells {
namespace {

constexpr double kToolBarHeight = 110;

}  // namespace

Group newReplyTools(App& app, const Lifetime& visit, ReplyToolsLook look) {
  const Group tools = app.stage().newGroup().hidden();
  ui::removeWith(visit, tools);
  app.G.userpageReplyGroup = tools;
  app.G.filter_userTimeline_reply = ui::createBlackFilter(tools, app.screen()).hidden();
  const bool onBacking = look == ReplyToolsLook::backing;
  const Rect bar{0, app.H - kToolBarHeight, W, kToolBarHeight};
  if (onBacking) {
    tools.newImage("Images/contributionBackGroundShort.png")
        .at(Anchor::topLeft, {99, app.H - 128})
        .swallowInput();
  } else {
    ui::createBlackFilter(tools, bar, kWhite);
  }
  // On the backing each picture stands by its top-left corner, on the bar by its centre.
  const auto addButton = [&](const char* image, Point place, Action action) {
    ui::PushImageOptions button{.group = tools, .image = image, .action = [&app, action] {
                                  core::guestPermission(app, action);
                                }};
    if (onBacking) {
      button.position = place;
    } else {
      button.focus = place;
    }
    ui::newPushImage(app, button);
  };
  addButton("Images/stampBtn.png",
            onBacking ? Point(268, app.H - 120) : Point(W - 80, bar.center().y),
            [&app] { app.get<contracts::Stamps>().open(); });
  app.G.filter_userTimeline_setVoice = ui::createBlackFilter(tools, app.screen()).hidden();
  addButton("Images/textVoiceBtn.png",
            onBacking ? Point(165, app.H - 120) : Point(W - 220, bar.center().y),
            [&app] { app.get<recording::TextVoice>().create(); });

  auto& recButton = app.get<recording::RecButton>();
  recButton.set();
  if (onBacking) tools.newHitArea({20, app.H - 156, 140, 140}).swallowInput();
  recButton.create(tools).setPosition({20, app.H - 156});
  app.get<recording::TextVoice>().postAction.set(visit, [&app, tools] {
    tools.setVisible(false);
    app.G.userpagePictureGroup.setVisible(false);
    app.G.filter_userTimeline_setVoice.setVisible(false);
    app.G.setVoiceGroup.removeSelf();
    app.G.picVoice = false;
  });
  visit.onEnd(app.lifetime().guard([&app] { app.get<contracts::Stamps>().close(); }));
  return tools;
}

}  // namespace vx::postcells
