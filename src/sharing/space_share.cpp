#include "sharing/space_share.h"

#include "core/translations.h"
#include "sharing/facebook_maneger.h"
#include "sharing/share_model.h"
#include "sharing/twitter_maneger.h"
#include "ui/btn.h"
#include "ui/menu.h"
#include "ui/page_view.h"
#include "ui/response_popup.h"
#include "ui/screen_helpers.h"
#include "ui/text_field.h"

namespace vx::sharing {
namespace {

constexpr Rect kTextArea{24, ui::kTitleBarHeight + 24, W - 48, 150};
constexpr double kOptionsTop = 370;
constexpr double kIconsY = 470;
constexpr double kOrY = 580;
constexpr double kLineY = 680;

ui::Motion motionOf(int moved) {
  switch (moved) {
    case 0:
      return ui::Motion::fromBottom;
    case 1:
      return ui::Motion::fromRight;
    case 2:
      return ui::Motion::fade;
    default:
      return ui::Motion::none;
  }
}

std::string statusText(const ShareOptions& options) {
  return options.status ? std::to_string(options.status) : "";
}

}  // namespace

void SpaceShare::createPopup(const std::optional<ShareOptions>& options) {
  if (popup_) return popup_.close();
  options_ = options.value_or(
      ShareOptions{.type = "openspace", .status = app_.G.openspace_id.value, .moved = 0});
  text_.clear();
  popup_ = ui::Sheet(app_, {.motion = motionOf(options_.moved),
                            .time = sceneTimer[0],
                            .easeIn = Easing::outQuad,
                            .easeOut = Easing::outQuad,
                            .filter = kBlack,
                            .onClose = [this] {
                              app_.stage().dismissKeyboard();
                              if (options_.action) Action{options_.action}();
                            }});
  const ui::PageView page = ui::newPageView(app_, {.group = popup_.group().named("spaceShare"),
                                                   .title = core::tr(app_, "PostShare"),
                                                   .back = ui::BackStyle::cancel,
                                                   .backAction = popup_.closer(),
                                                   .rightStr = core::tr(app_, "PostShareSend"),
                                                   .rightAction = [this] { share(); }});
  const Group content = page.content;
  content.newRoundedRect(kTextArea, 16).named("shareMessage").onTap([this] { editText(); });
  message_ = content.newText({.size = 26,
                              .color = ui::kTextColor,
                              .width = kTextArea.width - 40,
                              .height = kTextArea.height - 30});
  message_.place(Anchor::topLeft, {kTextArea.x + 20, kTextArea.y + 15});

  content
      .newText({.text = core::tr(app_, "ShareOptionsTitle"),
                .size = 28,
                .color = ui::kTextColor,
                .bold = true})
      .at(Anchor::topCenter, {W / 2, kOptionsTop});
  networks_ = content.newGroup();
  drawNetworks();
  content.newText({.text = core::tr(app_, "Or"), .size = 26, .color = ui::kSubTextColor})
      .at(Anchor::center, {W / 2, kOrY});
  ui::newPushImage(app_,
                   {.group = content,
                    .image = "Images/image/lineIcon.png",
                    .focus = Point{W / 2, kLineY},
                    .action = [this] {
                      app_.get<ShareModel>().post(
                          {.type = "openspace", .status = statusText(options_), .line = true});
                    }});
}

void SpaceShare::drawNetworks() {
  networks_.removeChildren();
  ShareModel& model = app_.get<ShareModel>();
  const auto icon = [&](Sns sns, const char* name, double x) {
    const bool connected = model.connectCheck(sns);
    const std::string image =
        std::string("Images/image/") + name + (connected ? "Icon2.png" : "Icon1.png");
    ui::newPushImage(app_, {.group = networks_,
                            .image = image,
                            .focus = Point{x, kIconsY},
                            .action = [this, sns, connected] {
                              if (connected) return;
                              app_.get<ShareModel>().connect(popup_.lifetime(), sns,
                                                             [this] { drawNetworks(); });
                            }});
  };
  icon(Sns::twitter, "twitter", W / 2 - 90);
  icon(Sns::facebook, "facebook", W / 2 + 90);
}

// The text page lies over the popup, and its Cancel, Done and back key all lead back to it.
void SpaceShare::editText() {
  const ui::Sheet page(app_, {.owner = popup_.lifetime(), .motion = ui::Motion::fade, .time = 150});
  auto box = std::make_shared<TextField>();
  const ui::TextPopup popup = ui::newTextPopup(
      app_, {.group = page.group(),
             .str = core::tr(app_, "PostShare"),
             .leftStr = core::tr(app_, "Cancel"),
             .leftAction = page.closer(),
             .rightStr = core::tr(app_, "Done"),
             .rightAction =
                 [this, page, box] {
                   text_ = box->text();
                   message_.setText(text_);
                   message_.place(Anchor::topLeft, {kTextArea.x + 20, kTextArea.y + 15});
                   page.close();
                 },
             .frame = {24, ui::kTitleBarHeight + 24, W - 48, 300},
             .text = text_});
  *box = popup.textBox;
  popup.textBox.setKeyboardFocus();
}

// Sends the message to the networks that are connected; without one there is nowhere to send it.
void SpaceShare::share() {
  ShareModel& model = app_.get<ShareModel>();
  const bool twitter = model.connectCheck(Sns::twitter);
  const bool facebook = model.connectCheck(Sns::facebook);
  if (!twitter && !facebook) {
    ui::toast(app_, core::tr(app_, "ConnectANetwork"));
    return;
  }
  model.post({.type = options_.type,
              .status = statusText(options_),
              .comment = text_,
              .twitter = twitter,
              .facebook = facebook,
              .endAction = options_.endAction});
  popup_.close();
}

void SpaceShare::createMenu(const ShareOptions& options) {
  const std::string type = options.type;
  const std::string status = statusText(options);
  ui::newMenu(
      app_, app_.lifetime(),
      {{.str = "Twitter",
        .action = [this, type, status] { app_.get<TwitterManeger>().share(type, status); }},
       {.str = "Facebook",
        .action = [this, type, status] { app_.get<FacebookManeger>().share(type, status); }},
       {.str = "LINE", .action = [this, type, status] {
          app_.get<ShareModel>().post({.type = type, .status = status, .line = true});
        }}});
}

}  // namespace vx::sharing
