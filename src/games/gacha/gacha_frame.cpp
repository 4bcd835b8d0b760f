#include "games/gacha/gacha_frame.h"

namespace vx::games {
namespace {

constexpr Size kBackArea{90, 90};
constexpr Color kPointColor{244, 0, 14};

}  // namespace

GachaFrame::GachaFrame(App& app, const Group& page, double top, Action back) {
  page.newImage("Images/gacha/bg.jpg").at(Anchor::topLeft, {0, 0}).swallowInput();
  scroll = ScrollView(page, {.frame = {0, top + SH, W, app.H}, .endPadding = app.H - 200});
  const Group backButton = page.newGroup();
  backButton.newImage("Images/gacha/back.png").at(Anchor::center, {45, SH + 45});
  backButton.newHitArea({0, SH, kBackArea.width, kBackArea.height})
      .named("back")
      .onTap(std::move(back));
  const Image counter =
      page.newImage("Images/gacha/melo_bg.png").at(Anchor::topRight, {W - 10, SH + 10});
  my_point =
      page.newText({.text = "0", .size = 30, .color = kPointColor, .bold = true})
          .at(Anchor::centerRight, {counter.bounds().right() - 24, counter.bounds().center().y});
  reloadMyPointView(app);
}

void GachaFrame::reloadMyPointView(const App& app) const {
  my_point.setText(std::to_string(app.userInfoData.point));
}

}  // namespace vx::games
