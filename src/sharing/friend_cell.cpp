#include "sharing/friend_cell.h"

#include "core/library.h"
#include "ui/palette.h"
#include "ui/userimage.h"

namespace vx::sharing {
namespace {

constexpr double kHeight = 140;
constexpr double kIconScale = 0.88;
constexpr double kNameSize = 26;
constexpr double kPressedTime = 300;
constexpr char kUnchecked[] = "Images/accountEdit/checkBoxIcon.png";
constexpr char kChecked[] = "Images/accountEdit/checkedBockIcon.png";

// The choice lives in the model's own record, which outlives the row.
void record(App& app, const SnsFriendRecord& cell, bool showNetwork, bool on) {
  auto& model = app.get<InvitePageModel>();
  const Sns network = showNetwork ? cell.type : Sns::twitter;
  (network == Sns::facebook ? model.inviteMember.facebook : model.inviteMember.twitter)[cell.uid] =
      on;
  auto& users = cell.type == Sns::facebook ? model.facebookData.users : model.twitterData.users;
  for (SnsFriendRecord& user : users) {
    if (user.uid == cell.uid) user.check = on;
  }
}

}  // namespace

FriendCell createFriendCell(App& app, const FriendCellOptions& options) {
  const Group row = options.group.newGroup().at({0, options.y});
  const Shape background = row.newRect({0, 0, W, kHeight});
  background.setStroke(ui::kHairline, 1);
  const SnsFriendRecord& user = options.record;
  const double nameY = user.alias.empty() ? kHeight / 2 : kHeight / 2 - 18;
  row.newText({core::textTruncate(app, user.username, "...", W - 260, kNameSize), kNameSize,
               ui::kTextColor})
      .at(Anchor::centerLeft, {150, nameY});
  if (!user.alias.empty()) {
    row.newText({.text = "@" + user.alias, .size = 22, .color = Color::grey(140)})
        .at(Anchor::centerLeft, {150, kHeight / 2 + 22});
  }
  const Group icon = row.newGroup().at({20, 14});
  ui::newCircle(app, {.group = icon,
                      .image_url = user.userimage,
                      .notBackground = true,
                      .sub_icon = user.sub_icon});
  icon.setScale(kIconScale);
  if (options.showNetwork) {
    row.newImage(user.alias.empty() ? "Images/image/facebookIcon.png"
                                    : "Images/image/twitterIcon.png")
        .at(Anchor::center, {112, 112});
  }
  const Image unchecked = row.newImage(kUnchecked).at(Anchor::center, {W - 60, kHeight / 2});
  const Image checked = row.newImage(kChecked).at(Anchor::center, {W - 60, kHeight / 2});

  auto on = std::make_shared<bool>(user.check);
  checked.setVisible(*on);
  unchecked.setVisible(!*on);
  FriendCell cell{.group = row};
  cell.changeCheck = [&app, on, checked, unchecked, options](bool state) {
    *on = state;
    checked.setVisible(state);
    unchecked.setVisible(!state);
    record(app, options.record, options.showNetwork, state);
    if (options.onChange) options.onChange();
  };
  row.onTap([change = cell.changeCheck, on] { change(!*on); });
  row.onTouch([&app, background, row](const TouchEvent& event) {
    if (event.phase != TouchPhase::began) return false;
    background.setFillColor(ui::kPaleGreen);
    app.timers().performWithDelay(row.lifetime(), kPressedTime,
                                  [background] { background.setFillColor(kWhite); });
    return false;
  });
  return cell;
}

}  // namespace vx::sharing
