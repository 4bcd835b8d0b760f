#include "sharing/invite_main_page_view.h"

#include "core/translations.h"
#include "sharing/invite_page_model.h"
#include "sharing/share_model.h"
#include "ui/btn.h"
#include "ui/loading.h"
#include "ui/palette.h"
#include "ui/resource_maneger.h"

namespace vx::sharing {
namespace {

constexpr double kBannerSlide = 100;
constexpr Rect kCodeBox{40, 40, 560, 130};
constexpr double kCodeSize = 56;
constexpr double kHeadingSize = 28;
constexpr double kButtonWidth = 180;
constexpr double kButtonGap = 20;

Text addHeading(App& app, const Group& group, const char* key, double y) {
  return group
      .newText(
          {.text = core::tr(app, key), .size = kHeadingSize, .color = ui::kTextColor, .bold = true})
      .at(Anchor::topCenter, {W / 2, y});
}

// Lays the banner out in `group`, then moves `below` down by its height from wherever it stands.
void showBanner(App& app, const Group& group, const std::string& layout, const Group& below) {
  const auto shown = app.get<ui::ResourceManeger>().embed(group, layout, [group, below] {
    if (group.height() > 0)
      below.transitionTo({.time = kBannerSlide, .y = group.height(), .delta = true});
  });
  if (!shown) group.removeChildren();
}

}  // namespace

void InviteMainPageView::reset() {
  insentiveGroup_ = {};
  underArea_ = {};
  noCodeInsentiveGroup_ = {};
  noCodeUnderArea_ = {};
}

Group InviteMainPageView::createPage(const Group& parent) {
  const Group page = parent.newGroup();
  insentiveGroup_ = page.newGroup();
  underArea_ = page.newGroup();
  addCodeBox();
  addShareButtons(kCodeBox.bottom() + 90);
  addNoCodeArea(kCodeBox.bottom() + 330);  // a gap under the share buttons
  catcher_ = page.newRect({0, -app_.H, W, 3 * app_.H}, Color::grey(0, 3)).hidden();
  catcher_.onTouch([this](const TouchEvent& event) {
    if (event.phase == TouchPhase::began) showCodeBox(false);
    codeBox_.parent().takeFocus();
    return true;
  });

  auto& model = app_.get<InvitePageModel>();
  model.getInvitePageData(page.lifetime(), [this](const std::string& layout) {
    showBanner(app_, insentiveGroup_, layout, underArea_);
  });
  ui::removeLoadingModal(app_);
  model.getNoCodeInvitePageData(page.lifetime(), [this](const std::string& layout) {
    showBanner(app_, noCodeInsentiveGroup_, layout, noCodeUnderArea_);
  });
  ui::removeLoadingModal(app_);
  return page;
}

void InviteMainPageView::addCodeBox() {
  const std::string& code = app_.userInfoData.inviteCode;
  const Image picture = underArea_.newImage("Images/background/inviteCode.png")
                            .at(Anchor::topLeft, {kCodeBox.x, kCodeBox.y})
                            .named("inviteCode");
  codeText_ =
      underArea_.newText({.text = code.empty() ? "ー" : code, .size = kCodeSize, .bold = true})
          .at(Anchor::center, kCodeBox.center());
  codeBox_ = newTextField(underArea_, {.frame = Rect{kCodeBox.x + 20, kCodeBox.y + 30,
                                                     kCodeBox.width - 40, kCodeBox.height - 60},
                                       .text = code,
                                       .fontSize = kCodeSize,
                                       .isEditable = app_.osAndroid(),
                                       .listener = [this](const TextFieldEvent& event) {
                                         if (event.phase == TextFieldEvent::Phase::ended) {
                                           showCodeBox(false);
                                         }
                                       }});
  codeBox_.setVisible(false);
  picture.onTouch([this](const TouchEvent& event) {
    if (event.phase == TouchPhase::began) showCodeBox(true);
    return true;
  });
}

// The code can be selected and copied from the native box; whatever is typed there is dropped.
void InviteMainPageView::showCodeBox(bool editing) const {
  if (!editing) codeBox_.setText(app_.userInfoData.inviteCode);
  codeBox_.setVisible(editing);
  catcher_.setVisible(editing);
  codeText_.setVisible(!editing);
}

void InviteMainPageView::addShareButtons(double y) {
  addHeading(app_, underArea_, "invite_ShareCode", y);
  auto& model = app_.get<InvitePageModel>();
  const struct {
    const char* image;
    Action action;
  } buttons[] = {{"Images/Btn/lineInviteBtn.jpg", [&model] { model.sendLine(); }},
                 {"Images/Btn/twInviteBtn.jpg", [this] { shareCode(Sns::twitter); }},
                 {"Images/Btn/fbInviteBtn.jpg", [this] { shareCode(Sns::facebook); }}};
  double x = (W - 3 * kButtonWidth - 2 * kButtonGap) / 2;
  for (const auto& button : buttons) {
    ui::newPushImage(app_, {.group = underArea_,
                            .image = button.image,
                            .position = {x, y + 60},
                            .action = button.action});
    x += kButtonWidth + kButtonGap;
  }
}

void InviteMainPageView::shareCode(Sns sns) const {
  auto& share = app_.get<ShareModel>();
  const ShareOptions options{.type = "inviteCode", .sns = sns};
  share.sharePopup(options, share.createDefaultCommet(options));
}

void InviteMainPageView::addNoCodeArea(double y) {
  noCodeInsentiveGroup_ = underArea_.newGroup();
  noCodeInsentiveGroup_.setY(y);
  const Group banner = noCodeInsentiveGroup_.newGroup();
  noCodeUnderArea_ = noCodeInsentiveGroup_.newGroup();
  addHeading(app_, noCodeUnderArea_, "invite_NoCode", 30);
  ui::newPushImage(app_, {.group = noCodeUnderArea_,
                          .image = "Images/Btn/inviteFbFriendBtn.jpg",
                          .focus = Point{W / 2, 136},
                          .action = [this] { app_.get<InvitePageModel>().fbApprequest(); }});
  noCodeInsentiveGroup_ = banner;
}

}  // namespace vx::sharing
