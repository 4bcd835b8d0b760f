#include "postcells/reply_box.h"

#include "contracts/notifications.h"
#include "core/back_library.h"
#include "core/library.h"
#include "core/session.h"
#include "core/translations.h"
#include "core/vxanalysis.h"
#include "ui/btn.h"
#include "ui/userimage.h"

namespace vx::postcells {
namespace {

// The box stands over the page's dimming, above the texts of the recording popup.
constexpr double kTop = SH + 16;
constexpr Rect kCancel{W / 2 - 130, kTop + 260, 260, 72};
constexpr double kIconSize = ui::kIconSize * 0.9;
constexpr double kFadeInTime = 230;
constexpr double kFadeOutTime = 240;

bool isUserPage(const SharedState& G) {
  return G.place() == Place::timeline && G.nowPage != "home";
}

}  // namespace

void ReplyBox::open(const ReplyTarget& target) {
  if (!target.quiet) app_.get<core::Vxanalysis>().session("reply");
  core::guestPermission(app_, [&] { show(target); });
}

void ReplyBox::show(const ReplyTarget& target) {
  if (replyGroup_) close(true);
  SharedState& G = app_.G;
  G.replyID = target.replyId;
  G.swipe = false;
  replyRemoveFunc_ = target.onClose;
  quiet_ = target.quiet;
  filter_ = G.replyFilter();
  filter_.setVisible(true);
  if (G.nowPage == "home") G.filter_bar.setVisible(true);
  draw(target);
  if (isUserPage(G)) G.userpagePictureGroup = replyGroup_;

  const Lifetime shown =
      shown_.emplace(filter_ ? filter_.lifetime() : app_.get<core::Session>().lifetime());
  if (!quiet_) app_.get<contracts::Notifications>().stop.hold(shown);
  app_.get<core::BackLibrary>().save(shown, [this] { cancel(); });
  G.recEndAction.add(reply_.renew(), [this] { remove(false); });
  // A page that goes takes its unsent reply along, or the next post would answer it.
  shown.onEnd([this] {
    if (!replyGroup_) return;
    std::exchange(replyGroup_, {}).removeSelf();
    replyRemoveFunc_ = nullptr;
    app_.G.replyID = {};
    app_.G.swipe = true;
    reply_.end();
  });
}

void ReplyBox::draw(const ReplyTarget& target) {
  replyGroup_ = app_.stage().newGroup().named("replyBox").faded(0);
  std::string name = core::textTruncate(app_, target.userName, "...", W - 140, 32, true);
  if (app_.isLanguage.empty() || app_.isLanguage == "ja") name += "さんに";
  replyGroup_.newText({.text = name, .size = 28, .color = kWhite, .bold = true})
      .at({W / 2, kTop + 42});
  replyGroup_
      .newText({.text = core::tr(app_, "ReplyComment"), .size = 28, .color = kWhite, .bold = true})
      .at({W / 2, kTop + 84});
  ui::newCircle(app_, {.group = replyGroup_,
                       .image_url = target.imageUrl,
                       .position = {(W - kIconSize) / 2, kTop + 120},
                       .size = kIconSize});
  cancel_ = ui::newButton(app_, {.group = replyGroup_,
                                 .str = core::tr(app_, "Cancel"),
                                 .frame = kCancel,
                                 .style = ui::ButtonStyle::quiet,
                                 .action = [this] { app_.get<core::BackLibrary>().action(); }});
  replyGroup_.transitionTo({.time = kFadeInTime, .alpha = 1, .easing = Easing::inQuad});
}

void ReplyBox::cancel() {
  if (!quiet_) app_.get<core::Vxanalysis>().session("reply_cancel");
  app_.G.replyID = {};
  reply_.end();
  remove(false);
  if (replyGroup_) close(false);
}

void ReplyBox::remove(bool atOnce) {
  SharedState& G = app_.G;
  G.swipe = true;
  // A picture that waits for its voice still needs these filters.
  if (G.picVoice && isUserPage(G)) return;
  if (!G.picVoice && G.nowPage == "home") G.filter_bar.setVisible(false);
  G.replyFilter().setVisible(false);
  if (replyGroup_) close(atOnce);
}

void ReplyBox::close(bool atOnce) {
  const Group box = std::exchange(replyGroup_, {});
  shown_->end();
  filter_.setVisible(false);
  // A second tap during the fade would take the page's own back step.
  cancel_.removeInputListeners();
  if (atOnce) {
    box.removeSelf();
  } else {
    box.cancelTransitions();
    box.transitionTo({.time = kFadeOutTime, .alpha = 0, .onComplete = [box] { box.removeSelf(); }});
  }
  if (const Action onClose = std::exchange(replyRemoveFunc_, nullptr)) onClose();
}

}  // namespace vx::postcells
