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

Group newReplyTools(App& app, const Lifetime& visit) {
  const Group tools = app.stage().newGroup().hidden();
  ui::removeWith(visit, tools);
  app.G.userpageReplyGroup = tools;
  app.G.filter_userTimeline_reply = ui::createBlackFilter(tools, app.screen()).hidden();
  const Rect bar{0, app.H - kToolBarHeight, W, kToolBarHeight};
  ui::createBlackFilter(tools, bar, kWhite);
  const auto addButton = [&](const char* image, double x, Action action) {
    ui::newPushImage(app, {.group = tools,
                           .image = image,
                           .focus = Point(x, bar.center().y),
                           .action = [&app, action] { core::guestPermission(app, action); }});
  };
  addButton("Images/stampBtn.png", W - 80, [&app] { app.get<contracts::Stamps>().open(); });
  app.G.filter_userTimeline_setVoice = ui::createBlackFilter(tools, app.screen()).hidden();
  addButton("Images/textVoiceBtn.png", W - 220,
            [&app] { app.get<recording::TextVoice>().create(); });

  auto& recButton = app.get<recording::RecButton>();
  recButton.set();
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
