#include "groupspace/room/close_space_tweet.h"

#include "contracts/players.h"
#include "contracts/postcells.h"
#include "contracts/stamps.h"
#include "contracts/users.h"
#include "core/back_library.h"
#include "core/idle_timer.h"
#include "core/scene_library.h"
#include "core/server_watch.h"
#include "core/services.h"
#include "core/vxanalysis.h"
#include "groupspace/closespace_model.h"
#include "groupspace/detail/closespace_members.h"
#include "groupspace/detail/cs_detail.h"
#include "groupspace/list/closespacelist_model.h"
#include "groupspace/member_invitation.h"
#include "platform/device.h"
#include "recording/host_page.h"
#include "recording/rec_button.h"
#include "recording/text_voice.h"
#include "ui/palette.h"

namespace vx::groupspace {
namespace {

using openspace::Presence;

constexpr double kStopButtonRise = 278;
// Set in the history while a member's page that the detail sheet opened is above the room.
constexpr auto kDetailOnReturn = "detailOnReturn";

}  // namespace

void CloseSpaceTweet::willEnterScene(const Json& params) {
  // The history names the group, for a page above this one may have led into another.
  if (const auto remembered = params["closespace_id"].id<SpaceId>()) {
    app_.G.closespace_id = remembered;
  }
  sid_ = app_.G.closespace_id;
  showPage();

  room_.removeSelf();
  room_ = view().newGroup();
  const auto loadMore = [this] {
    if (list_) list_->moreRequest();
  };
  groupView_ =
      room_.attach<GroupView>(app_, GroupView::Options{.group = room_,
                                                       .onBell = [this] { toggleNotification(); },
                                                       .onInvite = [this] { invite(); },
                                                       .onDetail = [this] { openDetail(); },
                                                       .onMembers = [this] { openMembers(); },
                                                       .onBottom = loadMore});
  music_ = room_.attach<openspace::RoomMusic>(app_, visit());

  auto& model = app_.get<ClosespaceModel>();
  if (const GroupSpaceRecord* record = model.find(sid_)) groupView_->show(*record, false);
  setDataText();
  const auto arrived = std::bind_front(&CloseSpaceTweet::infoArrived, this);
  // Only a request that went unanswered is worth repeating, once the server is back.
  model.requestInfo(visit(), sid_, [this, &model, arrived](InfoOutcome outcome) {
    arrived(outcome);
    if (outcome != InfoOutcome::unanswered) return;
    core::whenServerAnswers(app_, visit(),
                            [=, this, &model] { model.requestInfo(visit(), sid_, arrived); });
  });
}

void CloseSpaceTweet::enterScene(const Json& params) {
  // The room can be taken down while the page still slides in; a page with nothing on it leads
  // home rather than leaving the user on it.
  if (!groupView_) return app_.get<core::SceneLibrary>().goHome();
  app_.get<core::Vxanalysis>().session("in_group");
  app_.get<core::Analytics>().logEvent("groupspacePage");
  app_.get<contracts::Postcells>().playStop();
  showPage();
  app_.get<contracts::Players>().bgClose(true);

  auto& history = app_.get<core::SceneLibrary>();
  entry_ = params.with("closespace_id", sid_).with(kDetailOnReturn, {});
  history.saveScene({kGroupScene, entry_});
  back_ = app_.get<core::BackLibrary>().save(
      visit(),
      [&history, paramsData = params["paramsData"]] { history.goScene({.params = paramsData}); });

  auto& listening = app_.get<core::Vxlisten>();
  listening.playLocation = listening.playType = "closespace";
  startList();
  setRecordingHooks();
  app_.get<contracts::Stamps>().genreDownload();
  app_.get<core::IdleTimer>().set(false, kGroupScene);
  app_.get<ClosespacelistModel>().updateRequired = true;
  // Back from a member's page, the detail sheet that led there is open again.
  if (params[kDetailOnReturn].truthy()) openDetail();
}

void CloseSpaceTweet::exitScene() {
  app_.get<core::Vxanalysis>().session("leave_group");
  if (app_.G.replyID) recording::abandonReply(app_);
  app_.get<contracts::Stamps>().close();
  app_.G.nowPage.clear();
  app_.G.pageStatus.reset();
  if (app_.userInfoData.signedIn()) {
    app_.get<core::Vxnetwork>().networkRequest2(
        app_.lifetime(),
        {.url = "/closespace/go_out.php", .fields = core::userFields(app_, {{"sid", sid_}})});
  }
  if (list_) list_->leaveSpace();
  if (groupView_) groupView_->posts().removeChildren();
  app_.get<core::IdleTimer>().set(true, kGroupScene);
}

void CloseSpaceTweet::showPage() const {
  app_.G.nowPage = kGroupScene;
  app_.G.pageStatus = sid_.value;
}

void CloseSpaceTweet::infoArrived(InfoOutcome outcome) {
  if (list_) list_->removeLoadingModal();
  if (outcome != InfoOutcome::received || !groupView_) return;
  auto& model = app_.get<ClosespaceModel>();
  const GroupSpaceRecord& record = model.data.at(sid_);
  model.notificationData[sid_] = record.is_notification;
  groupView_->presence()->loginUsers(record.users);
  groupView_->show(record, true);
  music_->start(record.bgm);
  setDataText();
}

void CloseSpaceTweet::setDataText() const {
  if (groupView_) groupView_->showPushMark(app_.get<ClosespaceModel>().checkNotification(sid_));
}

void CloseSpaceTweet::startList() {
  const Group column = groupView_->posts().newGroup();
  list_ = column.attach<GroupPostList>(app_, column);
  list_->setSpace(sid_, groupView_->presence());
  list_->postingBar(groupView_->header()).setY(ui::kTitleBarHeight);
  list_->setStopBtn(groupView_->header()).setPosition({W / 2, app_.H - kStopButtonRise});
  list_->firstTimeRequest();
  list_->pollingStart();
  app_.runtime().addEventListener<SystemEvent>(list_.lifetime(), [this](const SystemEvent& event) {
    if (event.type == SystemEvent::Type::applicationSuspend) list_->autoPlayEnd();
  });
}

void CloseSpaceTweet::setRecordingHooks() {
  const Lifetime owner = list_.lifetime();
  const auto report = [this](Presence status) {
    return [this, status] { list_->setStatus(status); };
  };
  auto& textVoice = app_.get<recording::TextVoice>();
  textVoice.recStartAction.set(owner, report(Presence::recording));
  textVoice.recCancelAction.set(owner, report(Presence::wait));
  textVoice.recEndAction.set(owner, report(Presence::posted));

  const auto reportVoice = [this](Presence status) {
    return [this, status] {
      list_->setStatus(status);
      music_->setPaused(status == Presence::recording);
      if (status == Presence::recording) list_->autoPlayEnd();
    };
  };
  auto& recButton = app_.get<recording::RecButton>();
  recButton.recStartAction.set(owner, reportVoice(Presence::recording));
  recButton.recCancelAction.set(owner, reportVoice(Presence::wait));
  recButton.recEndAction.set(owner, reportVoice(Presence::posted));
}

void CloseSpaceTweet::toggleNotification() const {
  app_.get<ClosespaceModel>().setNotification(sid_);
  setDataText();
}

void CloseSpaceTweet::invite() const {
  closePanels();
  const GroupSpaceRecord* group = app_.get<ClosespaceModel>().find(sid_);
  showInvitation(app_,
                 {.owner = visit(), .sid = sid_, .message = group != nullptr && group->is_message});
}

void CloseSpaceTweet::openDetail() {
  closePanels();
  CsDetail::show(app_, {.owner = visit(),
                        .sid = sid_,
                        .action = [this] { restart(); },
                        .onLeft = [this] { back_.run(); },
                        .onUserPage =
                            [this] {
                              // The room is built anew on the way back: its history entry
                              // remembers.
                              app_.get<core::SceneLibrary>().saveScene(
                                  {kGroupScene, entry_.with(kDetailOnReturn, true)});
                            }});
}

void CloseSpaceTweet::openMembers() const {
  closePanels();
  showClosespaceMembers(app_, visit(), sid_);
}

// The detail sheet may have led to an edit: title, background and music follow the cached record.
void CloseSpaceTweet::restart() const {
  const GroupSpaceRecord* record = app_.get<ClosespaceModel>().find(sid_);
  if (!record || !groupView_) return;
  groupView_->show(*record, false);
  music_->start(record->bgm);
}

void CloseSpaceTweet::closePanels() const {
  app_.get<contracts::Users>().closeMiniUserPage();
  app_.get<contracts::Stamps>().close();
}

}  // namespace vx::groupspace
