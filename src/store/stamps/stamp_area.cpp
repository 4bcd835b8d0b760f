#include "store/stamps/stamp_area.h"

#include "contracts/postcells.h"
#include "core/services.h"
#include "core/session.h"
#include "core/translations.h"
#include "recording/host_page.h"
#include "recording/post_comment.h"
#include "recording/video_uploader.h"
#include "store/stamps/picture_cards.h"
#include "store/stamps/stamp_panel.h"
#include "store/stamps/stamp_preview.h"
#include "timeline/details/timeline_comment_option.h"
#include "ui/menu.h"
#include "ui/photo_pick.h"
#include "ui/response_popup.h"
#include "ui/screen_helpers.h"

namespace vx::store {
namespace {

using recording::PostComment;
using recording::PostKind;
using recording::PostOption;

constexpr double kMenuCloseTime = 110;
constexpr double kBubbleRise = 1000;
constexpr double kBubbleLife = 1100;

}  // namespace

StampArea::StampArea(App& app) : app_(app), model_(app.get<StampModel>()) {
  app.get<core::Session>().logoutActions.add(app.lifetime(), [this] { close(); });
}

void StampArea::open() {
  if (panel_) return panel_.close();
  app_.get<core::Analytics>().logEvent("stampIconTap");
  panel_ =
      openStampPanel(app_, {.onStamp = [this](const StampRecord& stamp) { showPreview(stamp); },
                            .onPictureTab = [this] { createCameraGroup(); }});
}

void StampArea::close() {
  // Without a prompt the flag belongs to a voice that has already been recorded.
  if (prompt_) app_.get<PostComment>().voicePic = false;
  page_.renew();
  closeSetVoice();
  for (const ui::Sheet& sheet : {card_, preview_, panel_}) sheet.close();
}

void StampArea::closeSetVoice() {
  SharedState& G = app_.G;
  // The home title bar stays dimmed only for a reply that is still being written.
  if (!G.picVoice) {
    if (!G.replyID) G.filter_bar.setVisible(false);
  } else {
    G.filter_bar.setVisible(G.filter_mytimeline_reply.isVisible());
  }
  for (const DisplayObject& filter :
       {G.filter_mytimeline_setVoice, G.filter_openspace_setVoice, G.filter_closespace_setVoice,
        G.filter_userTimeline_setVoice}) {
    filter.setVisible(false);
  }
  prompt_.close();
}

void StampArea::showPreview(const StampRecord& stamp) {
  if (!preview_) preview_ = openStampPreview(app_, stamp, [this, stamp] { postStamp(stamp); });
}

void StampArea::postStamp(const StampRecord& stamp) {
  close();
  raiseBubble();
  PostOption option = optionFor(PostKind::stamp);
  option.status = stamp.id;
  SharedState& G = app_.G;
  if (G.nowPage == "tutorial_tweet") {
    option.place = Place::openspace;
    option.sid = G.openspace_id;
  }
  app_.get<PostComment>().post(option);
  app_.get<contracts::Postcells>().replyRemove(false);
  model_.pushStampIDLog(stamp);
  G.recEndAction.clear();
  if (G.userpagePictureGroup) {
    // The user page's reply tools come back when both were put away, and go otherwise.
    const bool bothHidden =
        !G.userpagePictureGroup.isVisible() && !G.userpageReplyGroup.isVisible();
    G.userpagePictureGroup.setVisible(bothHidden);
    G.userpageReplyGroup.setVisible(bothHidden);
  }
  endAction();
}

void StampArea::raiseBubble() const {
  const Group bubble = app_.stage().overlay().newGroup();
  const Image back = bubble.newImage("Images/ver3_stampArea/postBubble.png").at(Anchor::center, {});
  bubble.setPosition({W / 2, app_.H / 2 - 180 + back.height() / 2});
  bubble.transitionTo({.time = kBubbleRise, .y = -200, .easing = Easing::inQuad});
  app_.timers().performWithDelay(bubble.lifetime(), kBubbleLife, [bubble] { bubble.removeSelf(); });
}

PostOption StampArea::optionFor(PostKind type) const {
  const SharedState& G = app_.G;
  PostOption option{.type = type, .place = G.place(), .replyID = G.replyID};
  if (G.place() != Place::timeline) option.sid = G.sid();
  return option;
}

void StampArea::createCameraGroup() {
  panel_.close();
  openCameraMenu();
}

void StampArea::openCameraMenu() {
  ui::newMenu(
      app_, page_,
      {{.str = core::tr(app_, "TakePhoto"), .action = [this] { pick(MediaSource::camera); }},
       {.str = core::tr(app_, "ChooseFromAlbum"),
        .action = afterMenu([this] { pick(MediaSource::photoLibrary); })}});
}

void StampArea::createVideoGroup() {
  panel_.close();
  ui::newMenu(app_, page_,
              {{.str = core::tr(app_, "ChooseFromAlbum"),
                .action = afterMenu(
                    [this] { app_.get<recording::VideoUploader>().newMedia(page_.lifetime()); })},
               {.str = core::tr(app_, "ChooseFromMaterial"), .action = [] {}}});
}

// The album would freeze the menu half closed.
Action StampArea::afterMenu(Action action) const {
  return [this, action] { app_.timers().performWithDelay(page_, kMenuCloseTime, action); };
}

void StampArea::showManga(const Action& done) {
  app_.device().pickMedia(
      page_, MediaSource::photoLibrary, [this, done](const std::optional<std::string>& path) {
        if (!path) return;
        // A page that cannot be read must not bring back the last one.
        app_.files().deleteDocument(recording::kPictureFile, Dir::temporary);
        if (!ui::saveFittedPicture(app_, *path, {W - 10, app_.H - 10}, recording::kPictureFile)) {
          ui::toast(app_, core::tr(app_, "PictureUnreadable"));
          return;
        }
        if (done) done();
      });
}

void StampArea::pick(MediaSource source) {
  recording::pickPicture(app_, page_, source, [this] {
    close();
    card_ = showPictureCard(
        app_, {.onAddSound = [this] { prompt_ = setVoice(app_, [this] { closeSetVoice(); }); },
               .onNoSound = [this] { postPicture(); }});
  });
}

void StampArea::postPicture() {
  const PostOption option = optionFor(PostKind::picture);
  // The option knows what it answers; were its details sheet cancelled, the next post must not.
  recording::abandonReply(app_);
  app_.G.filter_bar.setVisible(false);
  option.place == Place::timeline ? addCommentPage(option) : app_.get<PostComment>().post(option);
  endAction();
}

void StampArea::addCommentPage(const PostOption& option) {
  using Details = timeline::TimelineCommentOption;
  auto& details = app_.get<Details>();
  details.addEventListener<Details::PostEvent>(details.open(),
                                               [this, option](const Details::PostEvent& event) {
                                                 PostOption detailed = option;
                                                 detailed.tags = event.tags;
                                                 detailed.comment = event.comment;
                                                 app_.get<PostComment>().post(detailed);
                                               });
}

}  // namespace vx::store
