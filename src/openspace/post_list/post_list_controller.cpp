#include "openspace/post_list/post_list_controller.h"

#include <algorithm>
#include <set>

#include "core/server_watch.h"
#include "core/vxnetwork.h"
#include "postcells/auto_stop_btn.h"
#include "postcells/page_rule.h"
#include "postcells/set_comment.h"
#include "recording/post_comment.h"
#include "ui/loading.h"

namespace vx::openspace {

PostListController::PostListController(App& app, const Group& group, PostListOptions options)
    : app_(app),
      lifetime_(group.lifetime()),
      options_(std::move(options)),
      column_(app, group, options_.layout, std::bind_front(&PostListController::getThread, this)),
      group_(group),
      polling_(lifetime_) {
  polling_.end();
  takeCellHooks();
}

void PostListController::setSpace(SpaceId sid, Ref<OsRightArea> presence) {
  sid_ = sid;
  presence_ = std::move(presence);
  if (presence_) presence_->postedAction.set(lifetime_, [this] { setStatus(Presence::wait); });
}

Group PostListController::postingBar(const Group& parent) {
  postingBar_ = recording::PostingBar(app_, parent);
  auto& pipeline = app_.get<recording::PostComment>();
  const auto close = [bar = postingBar_] { bar.close(); };
  pipeline.postingAction.add(lifetime_, [bar = postingBar_] { bar.show(); });
  pipeline.failAction.set(lifetime_, close);
  if (options_.postReplyClosesBar) pipeline.postEndAction.set(lifetime_, close);
  return postingBar_.group();
}

void PostListController::setStatus(Presence status) const {
  if (!app_.userInfoData.signedIn()) return;
  core::Fields fields = core::userFields(app_, {{"sid", sid_}, {"status", presenceName(status)}});
  if (options_.statusEndsWithUid) {
    const auto uid = std::ranges::find(fields, "uid", &core::Field::name);
    std::rotate(uid, uid + 1, fields.end());
  }
  app_.get<core::Vxnetwork>().networkRequest2(
      app_.lifetime(), {.url = options_.statusPath, .fields = std::move(fields)});
}

void PostListController::leaveSpace() {
  autoPlayEnd();
  if (presence_) presence_->postedAction.clear();
  postingBar_.close();
  pollingStop();
  setStatus(Presence::leave);
}

// Pages

void PostListController::firstTimeRequest() {
  loading_ = ui::loadingModal(app_, {.owner = lifetime_});
  getSpaceLists(
      [this](const core::ServerReply& reply) {
        settingLists(reply["tweets"], Mode::firsttime);
        max_id_ = reply["max_id"].text();
        since_id_ = reply["since_id"].textOr("0");
        if (const auto cursor = reply["max_id"].id<PostId>()) bottomCommentMid_ = cursor;
        schedulePoll(options_.pollInterval);
      },
      core::userFields(app_, {{"sid", sid_}}));
}

void PostListController::getOlderSpaces() {
  if (!max_id_) return;
  getSpaceLists(
      [this](const core::ServerReply& reply) {
        max_id_ = reply["max_id"].text();
        settingLists(reply["tweets"], Mode::more);
      },
      core::userFields(app_, {{"sid", sid_}, {"max_id", *max_id_}}));
}

void PostListController::getNewestSpaces() {
  if (!since_id_) return;
  getSpaceLists(
      [this](const core::ServerReply& reply) {
        if (auto cursor = reply["since_id"].text()) since_id_ = std::move(cursor);
        settingLists(reply["tweets"], Mode::newly);
      },
      core::userFields(app_, {{"sid", sid_}, {"since_id", *since_id_}}));
}

void PostListController::getSpaceLists(std::function<void(const core::ServerReply&)> listener,
                                       core::Fields form) {
  const auto answered = [this, listener = std::move(listener)](const core::ServerReply& reply) {
    removeLoadingModal();
    if (!reply.failed()) listener(reply);
  };
  const auto gaveUp = [this] {
    removeLoadingModal();
    // Polling waits for the first page, so without that the list would stay dead.
    if (!since_id_) core::whenServerAnswers(app_, polling_, [this] { firstTimeRequest(); });
  };
  app_.get<core::Vxnetwork>().networkRequest2(lifetime_, {.url = options_.pagePath,
                                                          .fields = std::move(form),
                                                          .listener = answered,
                                                          .gaveUp = gaveUp});
}

void PostListController::getThread(Lifetime owner, PostId reply,
                                   PostColumn::ThreadListener listener) const {
  const auto answered = [listener](const core::ServerReply& answer) {
    if (answer.failed()) return listener(std::nullopt);
    listener(PostRecord::readList(answer["tweets"]));
  };
  app_.get<core::Vxnetwork>().networkRequest2(std::move(owner),
                                              {.url = options_.threadPath,
                                               .fields = core::userFields(app_, {{"mid", reply}}),
                                               .listener = answered,
                                               .gaveUp = [listener] { listener(std::nullopt); }});
}

void PostListController::settingLists(const Json& tweets, Mode mode) {
  std::vector<PostPtr> posts;
  std::set<PostId> ids;
  for (const PostPtr& post : PostRecord::readList(tweets)) {
    const bool shown = isWanted(*post, mode) && ids.insert(post->tweet_id).second;
    if (shown) posts.push_back(post);
    if (postcells::isOwn(app_, *post) && (shown || options_.knownPostClosesBar)) {
      postingBar_.close();
    }
  }
  if (!posts.empty()) {
    topCommentMid_ = std::max(topCommentMid_, *ids.rbegin());
    bottomCommentMid_ =
        bottomCommentMid_ ? std::min(bottomCommentMid_, *ids.begin()) : *ids.begin();
    placeBatch(posts, mode);
  }
  // Also after a merge that kept nothing.
  app_.G.postEndedAction();
}

void PostListController::placeBatch(const std::vector<PostPtr>& posts, Mode mode) {
  const postcells::CellOptions cellOptions{.widthType = options_.commentType,
                                           .replyBtn = lifetime_.guard([this] { replyBtn(); })};
  if (mode != Mode::newly) return column_.append(posts, cellOptions);
  column_.prepend(posts, cellOptions);
  changeCommentCount(static_cast<int>(posts.size()));
  playOldest(posts);
}

bool PostListController::isWanted(const PostRecord& post, Mode mode) const {
  const PostId id = post.tweet_id;
  if (!id || column_.cells().contains(id)) return false;
  if (options_.hidesAds && post.type == PostType::ad) return false;
  if (mode == Mode::newly) return id > topCommentMid_;
  return mode == Mode::firsttime || id < bottomCommentMid_;
}

void PostListController::deleteComment(PostId id) {
  if (column_.remove(id) && options_.countsDeletions) changeCommentCount(-1);
}

void PostListController::changeCommentCount(int change) {
  if (int* count = cachedCommentCount()) *count += change;
}

// The play-through

void PostListController::takeCellHooks() {
  auto& cells = app_.get<postcells::SetComment>();
  cells.playerStartAction.set(lifetime_, [this](PostId id) { setCurrentVoice(id); });
  cells.playerStopAction.set(lifetime_, [this](PostId) { playAfter(); });
  cells.forcedPlayerStopAction.set(lifetime_, [this](PostId id) {
    if (id == currentVoice_) setCurrentVoice({});
  });
  cells.deleteAction.set(lifetime_, [this](PostId id) { deleteComment(id); });
}

void PostListController::playOldest(const std::vector<PostPtr>& posts) const {
  std::map<PostId, postcells::CellPlayerPtr> voices;
  for (const PostPtr& post : posts) {
    const SpaceCellEntry& entry = column_.cells().at(post->tweet_id);
    if (entry.player) voices.emplace(post->tweet_id, entry.player);
  }
  if (!voices.empty()) voices.begin()->second->newCommentPlay();
}

// The next newer voice than the one the run is at.
void PostListController::playAfter() {
  const auto& cells = column_.cells();
  const auto next = std::find_if(cells.upper_bound(currentVoice_), cells.end(),
                                 [](const auto& cell) { return cell.second.player != nullptr; });
  if (next == cells.end()) return setCurrentVoice({});
  currentVoice_ = next->first;
  next->second.player->play();
}

void PostListController::autoPlayEnd() {
  app_.get<postcells::SetComment>().playStop();
  setCurrentVoice({});
}

void PostListController::setCurrentVoice(PostId id) {
  currentVoice_ = id;
  postcells::showAutoStopBtn(autoStopBtn_, static_cast<bool>(id));
}

Group PostListController::setStopBtn(const Group& parent) {
  autoStopBtn_ = postcells::newAutoStopBtn(app_, parent, options_.stopImage,
                                           lifetime_.guard([this] { autoPlayEnd(); }));
  return autoStopBtn_;
}

// The poll

void PostListController::pollingStart() {
  poll_.cancel();
  polling_.renew();
  schedulePoll(options_.pollInterval);
}

void PostListController::pollingResume() {
  polling_pause_ = false;
  schedulePoll(options_.pollInterval);
}

void PostListController::schedulePoll(double delay) {
  pollingTimer_.cancel();
  pollingTimer_ = app_.timers().performWithDelay(polling_, delay, [this] { polling(); });
}

// Goes around the request frame: a lost poll raises no popup and is simply followed by the next.
void PostListController::polling() {
  if (!since_id_ || polling_pause_ || poll_) return;
  const core::MultipartFormData form({{"token", app_.userInfoData.token},
                                      {"language", app_.isLanguage},
                                      {"sid", sid_},
                                      {"uid", app_.userInfoData.id}});
  poll_ = app_.network().request(
      polling_, form.post(app_.config.urlBase + options_.pollPath, core::Vxnetwork::kTimeout),
      [this](const NetworkEvent& event) { pollAnswered(event); });
}

void PostListController::pollAnswered(const NetworkEvent& event) {
  if (!isCurrentSpace()) return pollingStop();
  const core::ServerReply reply{.json = event.ok() ? Json::parse(event.response) : Json()};
  if (!reply.json.isObject() || reply.failed()) {
    const bool retries = options_.pollRetryPage.empty() || options_.pollRetryPage == app_.G.nowPage;
    return retries ? schedulePoll(options_.pollRetryDelay) : pollingStop();
  }

  schedulePoll(options_.pollInterval);
  if (const std::string popup = reply["remote_popup"].textOr(); !popup.empty()) {
    app_.get<core::Vxnetwork>().showRemotePopup(popup);
  }
  readPoll(reply.json);
  const auto drawUsers = [&] {
    if (presence_ && reply["users"].isArray()) {
      std::invoke(options_.drawUsers, *presence_, PresenceRecord::readList(reply["users"]));
    }
  };
  if (options_.drawsUsersFirst) drawUsers();
  settingLists(reply["tweets"], Mode::newly);
  if (!options_.drawsUsersFirst) drawUsers();
  readPollEnd(reply.json);
}

}  // namespace vx::openspace
