#include "postcells/cells/controls.h"

#include "postcells/page_rule.h"
#include "ui/btn.h"

namespace vx::postcells {
namespace {

constexpr double kControlPitch = 60;
constexpr Size kCellTouchArea{60, 70};
constexpr Size kBarTouchArea{100, 80};
constexpr double kBarButton = 46;    // the pictures of the viewer's bar
constexpr double kBarCountGap = 80;  // from a button of the bar to the centre of its count
constexpr double kOwnAlpha = 0.3;

struct ToggleLook {
  const char* offImage;
  const char* onImage;
  Color offColor;
  Color onColor;
};

constexpr Color kCellGrey{120, 140, 153};
constexpr Color kBarGrey = Color::grey(200);
constexpr Color kBarRed{ui::kRed.r + 20, ui::kRed.g + 20, ui::kRed.b + 20};
constexpr ToggleLook kCellGood{
    "Images/icon/good.png", "Images/icon/gooded.png", kCellGrey, {239, 56, 62}};
constexpr ToggleLook kCellRevoice{"Images/icon/revoiceBtn.png", "Images/icon/revoicePushed.png",
                                  kCellGrey, ui::kYellow};
constexpr ToggleLook kBarGood{"Images/Btn/svLikeBtn.png", "Images/Btn/svLikePushed.png", kBarGrey,
                              kBarRed};
constexpr ToggleLook kBarRevoice{"Images/Btn/svRevoiceBtn.png", "Images/Btn/svRevoicePushed.png",
                                 kBarGrey, ui::kYellow};

// The touch areas of a cell's controls, and the sizes of its counts, by the kind of cell.
struct ControlSizes {
  Size reply = kCellTouchArea;
  Size revoice = kCellTouchArea;
  Size good = kCellTouchArea;
  Size share{60, 80};
  Size menu{60, 75};
  double revoiceCount = 19;
  double goodCount = 19;
};

ControlSizes sizesOf(const CellState& cell) {
  const bool link = cell.post->type == PostType::spaceLink;
  if (cell.isReply && link) {
    return {.reply = {50, 50}, .menu = {60, 60}, .goodCount = 18};
  }
  if (cell.isReply) return {.good = {60, 80}, .menu = {54, 80}, .goodCount = 18};
  if (link) return {.menu = {60, 60}, .goodCount = 18};
  return {.reply = {55, 80}};
}

// Draws controls along one line.
struct ControlPainter {
  CellPtr cell;
  Group group;
  From from;
  double y;

  // The viewer's bar takes touches on the pictures themselves, but where told otherwise.
  Group button(const char* image, double x, Action action,
               std::optional<Size> area = std::nullopt) const {
    if (!area && from == From::cell) area = kCellTouchArea;
    if (!area && cell->ownRequests) area = kBarTouchArea;
    return ui::newPushImage(
        cell->app, {.group = group,
                    .image = image,
                    .focus = Point(x, y),
                    .filter = area ? std::optional(Rect::around({x, y}, *area)) : std::nullopt,
                    .action = std::move(action)});
  }

  void good(double x) const {
    ToggleLook look = from == From::cell ? kCellGood : kBarGood;
    // One's own good shows in a look of its own in the cell, and not at all in the bar.
    if (isOwn(cell->app, *cell->post)) {
      look.onImage = from == From::cell ? "Images/icon/good_my.png" : look.offImage;
    }
    toggle(look, x, &CellState::good, tapGood);
  }
  void revoice(double x) const {
    ToggleLook look = from == From::cell ? kCellRevoice : kBarRevoice;
    if (from == From::viewer && isOwn(cell->app, *cell->post)) look.onImage = look.offImage;
    toggle(look, x, &CellState::revoice, tapRevoice);
  }

  // The bar of the user page's viewer places each picture by its top-left corner, and centres
  // the count on a point of its own.
  void toggleAt(ToggleLook look, Point topLeft, Point count, Reaction CellState::*reaction,
                void (*tap)(const CellPtr&, From)) const {
    if (isOwn(cell->app, *cell->post)) look.onImage = look.offImage;
    ControlPainter{cell, group, from, topLeft.y + kBarButton / 2}.toggle(
        look, topLeft.x + kBarButton / 2, reaction, tap, count);
  }

  void toggle(const ToggleLook& look, double x, Reaction CellState::*reaction,
              void (*tap)(const CellPtr&, From), std::optional<Point> countAt = {}) const {
    const Action action = [cell = cell, from = from, tap] { tap(cell, from); };
    const ControlSizes sizes = sizesOf(*cell);
    const bool isGood = reaction == &CellState::good;
    const std::optional<Size> area =
        from == From::cell ? std::optional(isGood ? sizes.good : sizes.revoice) : std::nullopt;
    const Group off = button(look.offImage, x, action, area);
    const Group on = button(look.onImage, x, action, area);
    if (isOwn(cell->app, *cell->post) || !cell->post->user_id) off.setAlpha(kOwnAlpha);
    const double cellCount = isGood ? sizes.goodCount : sizes.revoiceCount;
    const Text count = from == From::cell ? group.newText({.size = cellCount}).at({x, y + 29})
                       : countAt          ? group.newText({.size = 21}).at(*countAt)
                                          : group.newText({.size = 21}).at({x + kBarCountGap, y});
    // The cell's own list holds this, so a strong pointer would keep the cell for ever.
    const auto redraw = [state = &((*cell).*reaction), look, off, on, count] {
      off.setVisible(!state->on);
      on.setVisible(state->on);
      count.setText(state->count > 0 ? std::to_string(state->count) : "");
      count.setTextColor(state->on ? look.onColor : look.offColor);
    };
    redraw();
    cell->redraw.add(group.lifetime(), redraw);
  }
};

// Reply, revoice, good and menu on every page, and the menu's touch area a little to the left.
void addUserPageBar(const CellPtr& cell, const Group& bar, const Action& close) {
  App& app = cell->app;
  const double H = app.H;
  const ControlPainter painter{cell, bar, From::viewer, 0};
  const auto button = [&](const char* image, Point topLeft, std::optional<Rect> area,
                          Action action) {
    ui::newPushImage(app, {.group = bar,
                           .image = image,
                           .position = topLeft,
                           .filter = area,
                           .action = std::move(action)});
  };
  button("Images/Btn/svReplyBtn.png", {W * 0.1, H - 60}, {}, [cell, close] {
    close();
    tapReply(cell, From::viewer);
  });
  painter.toggleAt(kBarRevoice, {W * 0.33, H - 65}, {W * 0.33 + 80, H - 43}, &CellState::revoice,
                   tapRevoice);
  painter.toggleAt(kBarGood, {W * 0.6, H - 60}, {W * 0.6 + 80, H - 43}, &CellState::good, tapGood);
  button("Images/ver3_openspace/menuBtnBg.png", {W * 0.85, H - 50},
         Rect{W * 0.8 - 25, H - 80, 100, 80},
         [cell, close] { tapMenu(cell, From::viewer, close); });
}

Controls groupControls(const CellState& cell) {
  return {.reply = true, .menu = isOwn(cell.app, *cell.post)};
}

}  // namespace

Controls voiceControls(const CellState& cell) {
  const Page page = pageOnShow(cell.app);
  if (page == Page::closeSpaceTweet) return groupControls(cell);
  if (page == Page::tweet) return {.reply = true, .good = true};
  if (page == Page::allCommentList) return {.reply = true, .good = true, .share = cell.wide};
  if (page == Page::favoriteTweet && cell.wide) return {.good = true, .share = true};
  return {.reply = cell.wide, .revoice = true, .good = true};
}

Controls pictureControls(const CellState& cell) {
  const Page page = pageOnShow(cell.app);
  const bool asVoice = page == Page::closeSpaceTweet || (page == Page::tweet) != cell.wide;
  return asVoice ? voiceControls(cell) : Controls{.reply = true, .revoice = true, .good = true};
}

Controls spaceLinkControls(const CellState& cell) {
  const Page page = pageOnShow(cell.app);
  if (page == Page::closeSpaceTweet) return groupControls(cell);
  return {.reply = cell.wide && page != Page::favoriteTweet, .revoice = true, .good = true};
}

Controls replyControls(const CellState& cell) {
  return pageOnShow(cell.app) == Page::closeSpaceTweet ? groupControls(cell)
                                                       : Controls{.good = true};
}

Controls viewerControls(const CellState& cell) {
  const Page page = pageOnShow(cell.app);
  if (page == Page::closeSpaceTweet) return groupControls(cell);
  if (showsOpenspacePosts(page)) {
    return {.reply = page != Page::favoriteTweet, .good = true, .share = true};
  }
  return {.reply = true, .revoice = true, .good = true};
}

double addControlRow(const CellPtr& cell, const Group& body, Controls shown, Point rightEnd) {
  const ControlPainter painter{cell, body, From::cell, rightEnd.y};
  const ControlSizes sizes = sizesOf(*cell);
  double left = rightEnd.x;
  const auto next = [&left] {
    left -= kControlPitch;
    return left + kControlPitch / 2;
  };
  if (shown.menu) {
    painter.button(
        "Images/icon/menu.png", next(), [cell] { tapMenu(cell, From::cell); }, sizes.menu);
  }
  if (shown.share) {
    painter.button(
        "Images/icon/share.png", next(), [cell] { tapShare(cell); }, sizes.share);
  }
  if (shown.good) painter.good(next());
  if (shown.revoice) painter.revoice(next());
  if (shown.reply) {
    painter.button(
        "Images/icon/reply.png", next(), [cell] { tapReply(cell, From::cell); }, sizes.reply);
  }
  return left;
}

void addViewerBar(const CellPtr& cell, const Group& bar, double y, const Action& close) {
  if (cell->ownRequests) return addUserPageBar(cell, bar, close);
  const ControlPainter painter{cell, bar, From::viewer, y};
  const Controls shown = viewerControls(*cell);
  if (shown.reply) {
    painter.button("Images/Btn/svReplyBtn.png", W * (shown.good ? 0.1 : 0.5), [cell, close] {
      close();
      tapReply(cell, From::viewer);
    });
  }
  if (shown.revoice) painter.revoice(W * 0.33);
  if (shown.share) {
    painter.button(
        "Images/ver3_openspace/shareBtnBg.png", W * 0.33, [cell] { tapShare(cell); },
        kBarTouchArea);
  }
  if (shown.good) painter.good(W * 0.6);
  if (shown.menu) {
    painter.button(
        "Images/ver3_openspace/menuBtnBg.png", W * 0.85,
        [cell, close, bar] { tapMenu(cell, From::viewer, close, bar.lifetime()); }, kBarTouchArea);
  }
}

}  // namespace vx::postcells
