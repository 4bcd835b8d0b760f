#include "sharing/link_copy.h"

#include "contracts/players.h"
#include "contracts/postcells.h"
#include "core/services.h"
#include "core/translations.h"
#include "core/vxnetwork.h"
#include "platform/display/native_views.h"
#include "ui/loading.h"
#include "ui/page_view.h"
#include "ui/screen_helpers.h"

namespace vx::sharing {
namespace {

constexpr double kBoxHeight = 112;
constexpr double kBoxWidth = W - 90;
constexpr double kPictureTop = ui::kTitleBarHeight + 40;
// Where the box lies on each picture, from the picture's centre.
constexpr double kOwnFieldOffset = 90;

}  // namespace

void LinkCopy::open(UserId target_uid) {
  app_.get<core::Analytics>().logEvent("userLinkPage");
  app_.get<contracts::Postcells>().playStop();

  sheet_.remove();
  sheet_ = ui::Sheet(app_, {.motion = ui::Motion::fromBottom,
                            .time = sceneTimer[1],
                            .onShown = [this, target_uid] { createLink(target_uid); },
                            .onClose = [this] { app_.stage().dismissKeyboard(); }});
  const ui::PageView page = ui::newPageView(app_, {.group = sheet_.group(),
                                                   .title = core::tr(app_, "UserUrl"),
                                                   .titleSize = 40,
                                                   .back = ui::BackStyle::cross,
                                                   .backAction = sheet_.closer(),
                                                   .background = kWhite});
  const Group content = page.content.named("userLinkSheet");
  Image field;
  if (target_uid == app_.userInfoData.id) {
    field =
        content.newImage("Images/message/userURL.jpg").at(Anchor::topCenter, {W / 2, kPictureTop});
    fieldCentre_ = field.bounds().center() + Point{0, kOwnFieldOffset};
  } else {
    const Text note = content
                          .newText({.text = core::tr(app_, "UserUrlOther"),
                                    .size = 26,
                                    .color = ui::kSubTextColor,
                                    .width = kBoxWidth,
                                    .align = Align::center})
                          .at(Anchor::topCenter, {W / 2, kPictureTop});
    field = content.newImage("Images/background/userURLBg.png")
                .at(Anchor::topCenter, {W / 2, note.bounds().bottom() + 24});
    fieldCentre_ = field.bounds().center();
  }
  content_ = content;
  if (const Group bar = app_.get<contracts::Players>().pl_bgGroup()) bar.toFront();
}

void LinkCopy::createLink(UserId target_uid) {
  const Group loading =
      ui::loadingModal(app_, {.group = content_, .passTouches = true, .owner = sheet_.lifetime()});
  const UserInfoData& user = app_.userInfoData;
  app_.get<core::Vxnetwork>().networkRequest2(
      sheet_.lifetime(), {.url = "/users/profilelink.php",
                          .fields = {{"token", user.token},
                                     {"uid", user.id},
                                     {"target_uid", target_uid},
                                     {"country", app_.isCountry},
                                     {"language", app_.isLanguage}},
                          .listener = [this, loading](const core::ServerReply& reply) {
                            loading.removeSelf();
                            createBox(reply.succeeded() ? reply["profile"].textOr() : "");
                          }});
}

// A reply that comes after the sheet has gone builds nothing: the box would float over the next
// page, since native views lie above everything.
void LinkCopy::createBox(const std::string& link) {
  if (!sheet_) return;
  box_.removeSelf();
  box_ = newTextBox(content_, {.frame = {fieldCentre_.x - kBoxWidth / 2,
                                         fieldCentre_.y - kBoxHeight / 2, kBoxWidth, kBoxHeight},
                               .text = link,
                               .fontSize = 28,
                               .textColor = ui::kTextColor,
                               .isEditable = app_.osAndroid()});
  app_.stage().dismissKeyboard();
}

void LinkCopy::destory() {
  app_.stage().dismissKeyboard();
  sheet_.remove();
  box_.removeSelf();
}

}  // namespace vx::sharing
