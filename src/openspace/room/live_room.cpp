#include "openspace/room/live_room.h"

#include <algorithm>

#include "contracts/stamps.h"
#include "contracts/users.h"
#include "core/back_library.h"
#include "core/scene_library.h"
#include "core/translations.h"
#include "openspace/detail/os_detail.h"
#include "openspace/openspace_cache.h"
#include "openspace/room/last_match.h"
#include "openspace/room/openspace_comment_model.h"
#include "openspace/room/timed_popups.h"
#include "recording/rec_button.h"
#include "recording/text_voice.h"
#include "ui/screen_helpers.h"

namespace vx::openspace {
namespace {

constexpr double kFarewellTime = 1200;

ui::ToastOptions twoLines(App& app, const char* firstKey, const char* secondKey) {
  return {.type = ui::Toast::twoLines,
          .text = core::tr(app, firstKey),
          .subText = core::tr(app, secondKey)};
}

}  // namespace

LiveRoom::LiveRoom(App& app, const Group& group, RoomParams params)
    : app_(app),
      params_(std::move(params)),
      model_(app, params_.sid),
      knock_(app),
      knockView_(app),
      view_(app, {.group = group,
                  .params = params_,
                  .onBack = [this] { tapBack(); },
                  .onKnock = [this] { openKnockSheet(); },
                  .onDetail = [this] { app_.get<OsDetail>().show(visit_); }}),
      visit_(group.lifetime()) {
  saveBackEntry();
  view_.addEventListener(visit_, [this](const OpenspaceScrollEvent& event) {
    if (event.direction == "right") model_.getCommentsMore();
  });
  view_.settingData(record());
  // An open sheet goes with the room, whichever way the room is left.
  if (!params_.isTimed()) knockView_.init(visit_);
  app.get<contracts::Users>().sceneTranstionDisabled = params_.isTimed();
}

void LiveRoom::enter() {
  entered_ = true;
  followModel();
  followBubbles();
  if (!params_.isTimed()) followKnockSheet();
  reportPresence();
  model_.getData();
  model_.getComments();
  model_.startPolling();

  if (!params_.isTimed() || !view_.watch) return;
  view_.watch->addEventListener(visit_, [this](const WatchEvent& event) { clockTicked(event); });
  view_.watch->start(visit_);
}

void LiveRoom::leave() {
  visit_.end();
  model_.stopPolling();
  if (entered_) model_.leave();

  // The room may be left with a post half made, which must not end up on the next page.
  app_.get<recording::RecButton>().set();
  app_.get<recording::TextVoice>().remove();
  app_.get<contracts::Stamps>().close();
  auto& users = app_.get<contracts::Users>();
  users.closeMiniUserPage();
  users.sceneTranstionDisabled = false;
}

// An entry is spent once it has run, and the user may choose to stay.
void LiveRoom::saveBackEntry() {
  app_.get<core::BackLibrary>().save(visit_, [this] {
    saveBackEntry();
    askToLeave();
  });
}

void LiveRoom::tapBack() {
  params_.isTimed() ? askToLeave() : app_.get<core::BackLibrary>().action();
}

void LiveRoom::askToLeave() {
  if (!params_.isTimed()) return goBack();
  if (!confirmation_) confirmation_ = showLeaveConfirmation(app_, visit_, [this] { goBack(); });
}

void LiveRoom::goBack() {
  if (visit_.alive()) app_.get<core::SceneLibrary>().goScene();
}

void LiveRoom::leaveAfter(const ui::ToastOptions& toast) {
  if (std::exchange(ending_, true)) return;
  ui::responsePopup(app_, toast);
  const Shape filter = ui::createBlackFilter(app_.stage().overlay(), app_.screen(), kClear);
  ui::removeWith(visit_, filter);
  app_.timers().performWithDelay(visit_, kFarewellTime, [this, filter] {
    filter.removeSelf();
    goBack();
  });
}

void LiveRoom::followModel() {
  EventDispatcher& runtime = app_.runtime();
  runtime.addEventListener<SpaceDataEvent>(visit_, [this](const SpaceDataEvent& event) {
    if (event.sid == params_.sid) factsArrived(event);
  });
  runtime.addEventListener<SpacePollingEvent>(visit_, [this](const SpacePollingEvent& event) {
    if (event.sid == params_.sid) view_.field->followUsers(record().users);
  });
  runtime.addEventListener<SpaceCommentsEvent>(visit_, [this](const SpaceCommentsEvent& event) {
    if (event.sid != params_.sid) return;
    view_.strip->place(event.data, event.type);
    view_.endLoading();
  });
  model_.addEventListener<FirstPageFailedEvent>(visit_, [this](auto&) { view_.endLoading(); });
  model_.addEventListener<SpaceEndEvent>(visit_, [this](auto& event) { spaceEnded(event); });
  model_.addEventListener<RejectEvent>(visit_, [this](const RejectEvent& event) {
    app_.get<OpenspaceCache>().showRejectPopup(visit_, event.data);
  });
}

void LiveRoom::followBubbles() {
  EventDispatcher& runtime = app_.runtime();
  runtime.addEventListener<CommentPlayEvent>(
      visit_, [this](const CommentPlayEvent& event) { view_.strip->queueFrom(event.id); });
  runtime.addEventListener<CommentVoiceEvent>(visit_, [this](const CommentVoiceEvent& event) {
    view_.field->setPlaying(event.uid, event.phase == CommentVoiceEvent::Phase::started);
  });
  runtime.addEventListener<CommentDeleteEvent>(visit_, [this](const CommentDeleteEvent& event) {
    app_.get<OpenspaceCommentModel>().destroyComment(event.id);
    view_.strip->removeComment(event.id);
  });
}

void LiveRoom::followKnockSheet() {
  auto& sheet = app_.get<KnockViewModule>();
  sheet.addEventListener<KnockShowEvent>(visit_, [this](auto&) { knock_.getFirstUsersList(); });
  sheet.addEventListener<KnockSelectEvent>(visit_, [this](const KnockSelectEvent& event) {
    event.on ? knock_.insertInKnockList(event.id) : knock_.removeInKnockList(event.id);
  });
  sheet.addEventListener<KnockSendEvent>(
      visit_, [this](const KnockSendEvent& event) { knock_.knock(params_.sid, event.message); });
  sheet.addEventListener<KnockScrollEvent>(visit_, [this](auto&) { knock_.getMoreUsersList(); });
  sheet.addEventListener<KnockCloseEvent>(visit_, [this](auto&) { knock_.refreshKnockList(); });
}

void LiveRoom::openKnockSheet() {
  if (!entered_ || !visit_.alive() || knockView_.isOpen()) return;
  app_.get<KnockViewModule>().dispatchEvent(KnockShowEvent{});
  knockView_.createPopup(visit_);
}

void LiveRoom::reportPresence() {
  const auto report = [this](Hook<>& hook, Presence status) {
    hook.set(visit_, [this, status] { model_.setStatus(status); });
  };
  auto& recButton = app_.get<recording::RecButton>();
  report(recButton.recStartAction, Presence::recording);
  report(recButton.recCancelAction, Presence::wait);
  report(recButton.recEndAction, Presence::posted);
  auto& textVoice = app_.get<recording::TextVoice>();
  report(textVoice.recStartAction, Presence::recording);
  report(textVoice.recCancelAction, Presence::wait);
}

void LiveRoom::factsArrived(const SpaceDataEvent& event) {
  if (event.phase != SpaceDataEvent::Phase::finished) return;
  view_.settingData(record());
  // A record that is being loaded lists nobody, which sends nobody away.
  if (!record().users.empty()) view_.field->followUsers(record().users);
  if (event.is_deleted) leaveAfter({.type = ui::Toast::pageNotFound});
}

void LiveRoom::spaceEnded(const SpaceEndEvent& event) {
  switch (event.flag) {
    case SpaceEndEvent::Flag::isRandomPastlog:
      return leaveAfter(twoLines(app_, "room_PartnerLeft", "room_PartnerLeft_2"));
    case SpaceEndEvent::Flag::isPastlog:
      return leaveAfter(twoLines(app_, "room_ThisSpace", "room_BecamePast"));
    case SpaceEndEvent::Flag::isEnded:
      return leaveAfter({.text = core::tr(app_, "room_PartnerEnded")});
  }
}

void LiveRoom::clockTicked(const WatchEvent& event) {
  if (ending_) return;
  if (event.phase == WatchEvent::Phase::timeout) {
    // In this order, so that the toast lies above the picture of the room that slides away.
    goBack();
    ui::responsePopup(app_, twoLines(app_, "room_ThisSpace", "room_TimeIsUp"));
  } else if (event.phase == WatchEvent::Phase::countdown &&
             std::ranges::count(app_.get<LastMatch>().matching_event_time, event.time) > 0) {
    offerToFollow();
  }
}

void LiveRoom::offerToFollow() {
  std::optional<ProfileRecord>& partner = app_.get<LastMatch>().matching_user_data;
  auto& users = app_.get<contracts::Users>();
  if (!partner || followPopup_) return;
  if (partner->following.value_or(false) || users.checkFollowed(partner->uid)) return;

  followPopup_ = showFollowPopup(app_, visit_, *partner, [this, &users, uid = partner->uid] {
    users.setFollowing(uid, true);
    ui::toast(app_, core::tr(app_, "res_Followed"));
  });
}

}  // namespace vx::openspace
