#include "openspace/older/older_room.h"

#include "contracts/players.h"
#include "contracts/postcells.h"
#include "contracts/sharing.h"
#include "contracts/stamps.h"
#include "contracts/users.h"
#include "core/idle_timer.h"
#include "core/scene_library.h"
#include "core/services.h"
#include "core/vxanalysis.h"
#include "core/vxnetwork.h"
#include "openspace/detail/os_detail.h"
#include "openspace/openspace_cache.h"
#include "openspace/space_summary.h"
#include "platform/device.h"
#include "recording/host_page.h"
#include "recording/rec_button.h"
#include "recording/text_voice.h"
#include "ui/loading.h"
#include "ui/palette.h"
#include "ui/response_popup.h"
#include "ui/screen_helpers.h"

namespace vx::openspace {
namespace {

constexpr double kStopButtonRise = 278;
constexpr double kFarewellTime = 1200;
constexpr double kThreadButtonMargin = 8;  // between a thread button and the users present
// The permissions under which not everybody may post.
constexpr int kNobodyPosts = 1;
constexpr int kOwnerPosts = 2;

}  // namespace

void OlderRoom::willEnterScene(const Json& params) {
  // The history names the space, for a page above this one may have led into another.
  if (const auto given = params["space_id"].id<SpaceId>()) app_.G.openspace_id = given;
  sid_ = app_.G.openspace_id;
  leaving_ = false;
  postingClosed_ = false;
  showPage();

  room_.removeSelf();
  room_ = view().newGroup();
  const auto loadMore = [this] {
    if (list_) list_->moreRequest();
  };
  view_ = room_.attach<OlderRoomView>(
      app_, OlderRoomView::Options{.group = room_,
                                   .onBell = [this] { toggleNotification(); },
                                   .onShare = [this] { share(); },
                                   .onDetail = [this] { openDetail(); },
                                   .onMusic = [this] { toggleMusic(); },
                                   .onAllPlay = [this] { playAll(); },
                                   .onBottom = loadMore});
  music_ = room_.attach<RoomMusic>(app_, visit());
  music_->setPaused(!bgmSiwtch_);
  view_->showMusicSwitch(bgmSiwtch_);
  showFromCache();
}

void OlderRoom::enterScene(const Json& params) {
  app_.get<core::Vxanalysis>().session("in_open");
  app_.get<contracts::Postcells>().playStop();
  showPage();
  app_.G.is_tutorial = false;
  app_.get<contracts::Players>().bgClose(true);
  app_.get<core::SceneLibrary>().enterPage(visit(), {kName, params.with("space_id", sid_)});
  auto& listening = app_.get<core::Vxlisten>();
  listening.playLocation = listening.playType = "openspace";

  requestInfo();
  startList();
  setHooks();
  app_.get<contracts::Stamps>().genreDownload();
  setDataText();
  app_.get<core::IdleTimer>().set(false, kName);
  overlay_ = room_.newGroup();
}

void OlderRoom::exitScene() {
  app_.get<core::Vxanalysis>().session("leave_open");
  app_.get<contracts::Postcells>().playStop();
  if (app_.G.replyID) recording::abandonReply(app_);
  app_.G.nowPage.clear();
  app_.G.pageStatus.reset();
  if (list_) list_->leaveSpace();
  app_.get<playback::AutoPlayer>().destroy();
  overlay_.removeSelf();
  if (view_) view_->posts().removeChildren();
  ui::removeLoadingModal(app_);
  app_.get<core::IdleTimer>().set(true, kName);
  app_.get<contracts::Stamps>().close();
  app_.get<contracts::Users>().closeMiniUserPage();
}

void OlderRoom::showPage() const {
  app_.G.nowPage = kName;
  app_.G.pageStatus = sid_.value;
}

void OlderRoom::showFromCache() {
  const auto& cache = app_.get<OpenspaceCache>().data;
  const auto cached = cache.find(sid_);
  if (cached == cache.end()) {
    presence_ = view_->setPresence(false);
    return;
  }
  view_->showBackground(cached->second, false);
  applyPostingRule(cached->second);
}

// Only the reply to this visit's own question counts: the visit ends with the room.
void OlderRoom::requestInfo() {
  app_.get<core::Vxnetwork>().networkRequest2(
      visit(), {.url = "/openspace/get_info.php",
                .fields = core::userFields(app_, {{"sid", sid_}}),
                .listener = [this](const core::ServerReply& reply) {
                  if (reply["is_deleted"].intOr() == 1) return leaveDeleted();
                  if (const auto record = OpenSpaceRecord::read(reply.json);
                      record && !reply.failed()) {
                    infoArrived(*record, RejectedUser::readList(reply["reject_users"]));
                  }
                }});
}

void OlderRoom::infoArrived(const OpenSpaceRecord& record,
                            const std::vector<RejectedUser>& rejected) {
  auto& cache = app_.get<OpenspaceCache>();
  cache.data[sid_] = record;
  cache.favoriteData[sid_] = record.is_favorite;
  cache.notificationData[sid_] = record.is_notification;
  cache.showRejectPopup(visit(), rejected);
  setDataText();
  view_->showBackground(record, true);
  view_->showTitle(record.title);
  startMusic(record.bgm);
  applyPostingRule(record);
  presence_->setLoginUser(record.users);
}

// The room itself is left, whatever sheet stands above it; leaving first cancels the wait.
void OlderRoom::leaveDeleted() {
  if (std::exchange(leaving_, true)) return;
  ui::toast(app_, ui::Toast::pageNotFound);
  const Shape blocker = ui::createBlackFilter(app_.stage().overlay(), app_.screen(), kClear);
  ui::removeWith(visit(), blocker);
  app_.timers().performWithDelay(visit(), kFarewellTime, [this, blocker] {
    blocker.removeSelf();
    app_.get<core::SceneLibrary>().goScene();
  });
}

void OlderRoom::applyPostingRule(const OpenSpaceRecord& record) {
  const bool ownerOnly = record.permission == kOwnerPosts && record.user_id != app_.userInfoData.id;
  // Tools hidden once stay hidden until the room is left.
  postingClosed_ = postingClosed_ || record.permission == kNobodyPosts || ownerOnly ||
                   record.unable_to_post == 1;
  presence_ = view_->setPresence(postingClosed_);
  if (list_) {
    list_->setSpace(sid_, presence_);
    if (postingClosed_) list_->limitPopupOfComment = true;
  }
}

void OlderRoom::startList() {
  const Group column = view_->posts().newGroup();
  list_ = column.attach<OpenspacePostList>(app_, column);
  list_->endThreadButtonsAt(view_->presenceLeft() - kThreadButtonMargin);
  list_->setSpace(sid_, presence_);
  if (postingClosed_) list_->limitPopupOfComment = true;
  list_->postingBar(view_->header()).setY(ui::kTitleBarHeight);
  list_->setStopBtn(view_->header()).setPosition({W / 2, app_.H - kStopButtonRise});
  list_->firstTimeRequest();
  list_->pollingStart();
  app_.runtime().addEventListener<SystemEvent>(list_.lifetime(), [this](const SystemEvent& event) {
    if (event.type == SystemEvent::Type::applicationSuspend) list_->autoPlayEnd();
  });
}

void OlderRoom::setHooks() {
  const Lifetime owner = list_.lifetime();
  list_->alertLimitOfComment.set(owner, [this] { list_->alertPopup(); });
  list_->limitOfComment.set(owner, [this] { list_->limitPopup(overlay_); });

  auto& player = app_.get<playback::AutoPlayer>();
  player.showAction.set(owner, [this] { list_->pollingPause(); });
  player.closeAction.set(owner, [this] {
    setDataText();
    list_->pollingResume();
  });
  // Here the player lies over the room, which its back entry must not leave.
  player.backAction.set(owner, [&player] { player.close(); });

  const auto report = [this](Presence status) {
    return [this, status] { list_->setStatus(status); };
  };
  auto& textVoice = app_.get<recording::TextVoice>();
  textVoice.recStartAction.set(owner, report(Presence::recording));
  textVoice.recCancelAction.set(owner, report(Presence::wait));

  // The music keeps out of recordings by itself, and follows the switch when they end.
  const auto reportVoice = [this](Presence status) {
    return [this, status] {
      list_->setStatus(status);
      if (status == Presence::recording) list_->autoPlayEnd();
    };
  };
  auto& recButton = app_.get<recording::RecButton>();
  recButton.recStartAction.set(owner, reportVoice(Presence::recording));
  recButton.recCancelAction.set(owner, reportVoice(Presence::wait));
  recButton.recEndAction.set(owner, reportVoice(Presence::posted));
}

void OlderRoom::setDataText() const {
  if (view_) view_->showPushMark(app_.get<OpenspaceCache>().checkNotification(sid_));
}

void OlderRoom::toggleNotification() const {
  app_.get<OpenspaceCache>().setNotification(sid_);
  setDataText();
}

void OlderRoom::share() const {
  const auto& cache = app_.get<OpenspaceCache>().data;
  const auto cached = cache.find(sid_);
  app_.get<contracts::Sharing>().createMenu(
      {.type = "openspace",
       .status = sid_.value,
       .space_name = cached == cache.end() ? "" : cached->second.title,
       .space_url = cached == cache.end() ? "" : cached->second.link});
}

void OlderRoom::openDetail() const {
  app_.get<contracts::Stamps>().close();
  app_.get<contracts::Users>().closeMiniUserPage();
  app_.get<OsDetail>().show(visit());
}

// The posts of the space, one after another, on the player's own panel over the room.
void OlderRoom::playAll() {
  const auto& cache = app_.get<OpenspaceCache>().data;
  const auto cached = cache.find(sid_);
  const OpenSpaceRecord record = cached == cache.end() ? OpenSpaceRecord{} : cached->second;
  auto& player = app_.get<playback::AutoPlayer>();
  player.employ = "openspace";
  player.setSid(sid_);
  player.create(overlay_, summaryOf(record));
}

void OlderRoom::toggleMusic() {
  bgmSiwtch_ = !bgmSiwtch_;
  view_->showMusicSwitch(bgmSiwtch_);
  music_->setPaused(!bgmSiwtch_);
}

// Only music at a plain web address is played.
void OlderRoom::startMusic(const std::string& bgm) {
  music_->start(bgm.starts_with("http://") ? bgm : "");
}

}  // namespace vx::openspace
