#include "users/page/picture_strip.h"

#include <algorithm>
#include <ranges>

#include "contracts/postcells.h"
#include "contracts/stamps.h"
#include "core/session.h"
#include "postcells/vx_voice.h"
#include "recording/rec_button.h"
#include "recording/text_voice.h"
#include "ui/btn.h"
#include "ui/screen_helpers.h"
#include "ui/userimage.h"

namespace vx::users {
namespace {

constexpr int kPictures = 3;
constexpr double kPictureSize = 156;
constexpr double kPictureStep = 170;
constexpr double kDragReach = 230;
constexpr double kToolBarHeight = 110;

// Hidden until the viewer's reply box opens.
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

void addDrag(const Group& band, const Group& strip) {
  band.onDrag(Axis::horizontal, [strip, start = 0.0](const TouchEvent& touch) mutable {
    if (touch.phase == TouchPhase::began) start = strip.x();
    strip.setX(std::clamp(start + touch.travel().x, -kDragReach, 0.0));
  });
}

}  // namespace

Group newPictureStrip(App& app, const Group& parent, const std::vector<PostPtr>& pictures,
                      const Lifetime& visit) {
  const Rect frame{0, 0, W, kPictureStripHeight};
  const Group band = parent.newContainer(frame);
  band.newRect(frame);
  const Group strip = band.newGroup();
  addDrag(band, strip);

  const Group tools = newReplyTools(app, visit);
  const postcells::LargePicOptions viewer{.controllerReply =
                                              [tools] {
                                                tools.toFront();
                                                tools.setVisible(true);
                                              },
                                          .endedAction = [tools] { tools.setVisible(false); }};
  Point position{28, kPictureStripHeight - kPictureSize - 4};
  for (const PostPtr& post : pictures | std::views::take(kPictures)) {
    ui::newCenterSquare(app, {.group = strip,
                              .image_url = postcells::pictureUrl(*post, false),
                              .position = position,
                              .size = kPictureSize})
        .named("strip picture")
        .onTap([&app, visit, post, viewer] {
          postcells::setComment_picture(app, visit, post, viewer);
        });
    position.x += kPictureStep;
  }
  return band;
}

}  // namespace vx::users
