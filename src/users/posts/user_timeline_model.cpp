#include "users/posts/user_timeline_model.h"

#include "postcells/auto_stop_btn.h"
#include "timeline/card/timeline_comment_view.h"
#include "ui/palette.h"
#include "users/posts/no_voices.h"

namespace vx::users {
namespace {

// The user page's four voices, which stand on a lighter ground when there are none.
constexpr int kLatestVoices = 4;
constexpr double kEmptyGroundRise = 20;
constexpr Color kEmptyGround = Color::grey(250);

bool hasVoice(const PostRecord& post) {
  return post.type == PostType::voice || post.type == PostType::stamp ||
         post.type == PostType::pictureWithVoice;
}

}  // namespace

UserTimelineModel::UserTimelineModel(App& app, const ScrollView& scrollView, Options options)
    : app_(app),
      options_(std::move(options)),
      scrollView_(scrollView),
      list_(app, scrollView,
            [list = options_.list]() mutable {
              list.laterCopyReplaces = true;
              return list;
            }()),
      scope_(scrollView.lifetime()) {
  takeCardHooks();
}

void UserTimelineModel::firstTimeRequest(std::optional<int> count,
                                         std::function<void(bool)> onFinish) {
  getSpaceLists(
      {{"token", app_.userInfoData.token},
       {"uid", app_.userInfoData.id},
       {"target_uid", options_.uid},
       {"count", count}},
      Mode::firsttime,
      [&app = app_, uid = options_.uid, onFinish = std::move(onFinish)](bool listed) {
        onFinish(listed);
        app.runtime().dispatchEvent(FirstTimeRequestFinishEvent{uid});
      },
      count);
}

// An older page names its key before the ids.
void UserTimelineModel::moreRequest() {
  if (!olderKey_ || waiting_) return;
  sentOlderKey_ = olderKey_;
  getSpaceLists({{"token", app_.userInfoData.token},
                 {"since_id", olderKey_},
                 {"uid", app_.userInfoData.id},
                 {"target_uid", options_.uid}},
                Mode::more, [](bool) {});
}

// Newer posts are asked for by the newest one seen, of anyone's, as the server keeps them.
void UserTimelineModel::getNewestSpaces() {
  if (!newerKey_) return;
  getSpaceLists(
      {{"token", app_.userInfoData.token}, {"max_id", newerKey_}, {"uid", app_.userInfoData.id}},
      Mode::newly, [](bool) {});
}

void UserTimelineModel::getPicLists(std::function<void(const core::ServerReply&)> listener,
                                    core::Fields fields) {
  app_.get<core::Vxnetwork>().networkRequest2(scope_, {.url = "/timeline/user_timeline.php",
                                                       .fields = std::move(fields),
                                                       .listener = std::move(listener)});
}

void UserTimelineModel::getSpaceLists(core::Fields fields, Mode mode,
                                      const std::function<void(bool)>& onFinish,
                                      std::optional<int> count) {
  const auto finish = [this, mode, onFinish, count](const core::ServerReply& reply) {
    if (mode == Mode::more) waiting_ = false;
    const bool listed = reply["tweets"].isArray();
    if (listed) settingLists(reply, mode, count);
    onFinish(listed);
  };
  // Only older pages wait for one another: the first may still be on its way.
  if (mode == Mode::more) waiting_ = true;
  app_.get<core::Vxnetwork>().networkRequest2(
      scope_, {.url = options_.kind == Kind::pictures ? "/timeline/get_pictures.php"
                                                      : "/timeline/user_timeline.php",
               .fields = std::move(fields),
               .listener = finish,
               .gaveUp = [finish] { finish({}); }});
}

void UserTimelineModel::settingLists(const core::ServerReply& reply, Mode mode,
                                     std::optional<int> count) {
  const auto posts = PostRecord::readList(reply["tweets"]);
  if (mode != Mode::more) newerKey_ = reply["max_id"].integer();
  if (mode == Mode::newly) {
    settingNewest(posts);
  } else {
    takeOlderKey(reply, posts, mode);
    list_.append(posts);
    if (mode == Mode::firsttime && count == kLatestVoices && posts.empty()) {
      // Behind what the host has put below the list.
      const double top = options_.list.top - kEmptyGroundRise;
      scrollView_.content().newRect({0, top, W, app_.H}, kEmptyGround).toBack();
    }
  }
  app_.G.postEndedAction();
}

void UserTimelineModel::takeOlderKey(const core::ServerReply& reply,
                                     const std::vector<PostPtr>& posts, Mode mode) {
  // An older page asked for before the first page came may answer after it: the key that the
  // first page has set since then stays, or the paging would end too soon.
  if (mode == Mode::more && olderKey_ != sentOlderKey_) return;
  olderKey_ = reply["since_id"].integer();
  if (options_.kind == Kind::pictures) {
    // Pictures go on from the last one, until the server names that very one as the end.
    const bool ended =
        posts.empty() || (mode == Mode::more && olderKey_ == posts.back()->mid.value);
    olderKey_ = ended ? std::nullopt : std::optional(posts.back()->mid.value);
  }
}

// The page comes newest first. Only a post newer than every one put above the list so far may
// play, so a page that brings nothing new plays nothing.
void UserTimelineModel::settingNewest(const std::vector<PostPtr>& posts) {
  PostId toPlay;
  for (const PostPtr& post : posts) {
    const PostId key = post->original_mid ? post->original_mid : post->mid;
    if (key.value <= topId_.value) continue;
    topId_ = key;
    if (hasVoice(*post)) toPlay = key;
  }
  list_.prepend(posts);
  if (!toPlay) return;
  // It plays once the new cards have slid in; a card that has gone by then is passed over.
  constexpr double kSlideInTime = 300;
  app_.timers().performWithDelay(scope_, kSlideInTime, [this, toPlay] {
    for (const timeline::TimelineCellEntry& entry : list_.showing()) {
      if (entry.cid == toPlay && entry.cell->hasPlayer()) entry.cell->play();
    }
  });
}

void UserTimelineModel::notFoundVoice(const Group& group) const {
  if (!group || !list_.empty()) return;
  constexpr double kNarrowMessage = 540;
  newNoVoices(app_, {.group = group,
                     .frame = {0, ui::kTitleBarHeight, W, app_.H - ui::kTitleBarHeight},
                     .own = options_.uid == app_.userInfoData.id,
                     .messageWidth = kNarrowMessage,
                     .messageShift = 30,
                     .messageShiftOther = 80,
                     .clearsHistory = false});
}

// The run of voices

void UserTimelineModel::takeCardHooks() {
  auto& cards = app_.get<timeline::TimelineCommentView>();
  cards.playerStartAction.set(scope_, [this](PostId id) { setCurrentPlay(id); });
  cards.playerStopAction.set(scope_, [this](PostId) { playNext(); });
  cards.forcedPlayerStopAction.set(scope_, [this](PostId id) {
    if (id == currentPlay_) setCurrentPlay({});
  });
}

// Ids grow with newer posts, so the run goes up the list, to the newest.
void UserTimelineModel::playNext() {
  const timeline::TimelineCellEntry* next = nullptr;
  for (const timeline::TimelineCellEntry& entry : list_.showing()) {
    if (!entry.cell->hasPlayer() || entry.cid.value <= currentPlay_.value) continue;
    if (!next || entry.cid.value < next->cid.value) next = &entry;
  }
  if (!next) return setCurrentPlay({});
  currentPlay_ = next->cid;
  next->cell->play();
}

void UserTimelineModel::setCurrentPlay(PostId id) {
  currentPlay_ = id;
  postcells::showAutoStopBtn(autoStopBtn_, static_cast<bool>(id));
}

Group UserTimelineModel::setStopBtn(const Group& parent) {
  autoStopBtn_ = postcells::newAutoStopBtn(
      app_, parent, "Images/ver3_openspace/autoPlayStop.png", scope_.lifetime().guard([this] {
        app_.get<timeline::TimelineCommentView>().stopAllCard();
        setCurrentPlay({});
      }));
  return autoStopBtn_;
}

}  // namespace vx::users
