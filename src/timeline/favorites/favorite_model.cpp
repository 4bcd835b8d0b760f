#include "timeline/favorites/favorite_model.h"

#include <algorithm>

#include "postcells/auto_stop_btn.h"
#include "postcells/set_comment.h"

namespace vx::timeline {
namespace {

constexpr double kCloseGapTime = 200;
constexpr double kSlideDownTime = 300;
constexpr double kBackdropRise = 20;
constexpr Color kEmptyGround = Color::grey(250);

PostId keyOf(const PostRecord& post) {
  return post.original_mid ? post.original_mid : post.tweet_id;
}

std::optional<std::string> cursor(const Json& value) {
  if (!value.isText() && !value.isNumber()) return std::nullopt;
  return value.text();
}

}  // namespace

const char* FavoriteModel::path(FavoriteKind kind) {
  return kind == FavoriteKind::timeline ? "/timeline/get_favorites.php"
                                        : "/openspace/get_favorite_tweets.php";
}

FavoriteModel::FavoriteModel(App& app, const ScrollView& scrollView, UserId uid, FavoriteKind kind)
    : app_(app), scrollView_(scrollView), uid_(uid), kind_(kind), scope_(scrollView.lifetime()) {
  if (kind == FavoriteKind::timeline) {
    cards_ = std::make_unique<CardList>(
        app, scrollView, CardListOptions{.top = kGap, .gap = kGap, .offersPostPage = false});
  } else {
    cellGroup_ = scrollView.content().newGroup().at({0, kGap});
    takeCellHooks();
  }
}

bool FavoriteModel::empty() const { return cards_ ? cards_->empty() : cells_.empty(); }

void FavoriteModel::firstTimeRequest(std::function<void(bool)> onFinish) {
  const auto arrived = [this, onFinish](const core::ServerReply& reply) {
    const auto posts = PostRecord::readList(reply["tweets"]);
    max_id_ = cursor(reply["max_id"]);
    last_id_ = cursor(reply["last_id"]);
    since_id_ = cursor(reply["since_id"]);
    // The older pages go on from the last post shown.
    if (!posts.empty()) last_id_ = posts.back()->mid.text();
    settingLists(posts);
    // An empty list stands on a lighter ground, from just above its top.
    if (posts.empty()) {
      scrollView_.content().newRect({0, kGap - kBackdropRise, W, app_.H}, kEmptyGround).toBack();
    }
    onFinish(true);
  };
  getSpaceLists({{"since_id", since_id_}, {"max_id", max_id_}, {"last_id", last_id_}}, arrived,
                [onFinish] { onFinish(false); });
}

void FavoriteModel::moreRequest() {
  if (waiting_ || (!max_id_ && !last_id_ && !since_id_)) return;
  const auto arrived = [this](const core::ServerReply& reply) {
    const auto posts = PostRecord::readList(reply["tweets"]);
    last_id_ = cursor(reply["last_id"]);
    max_id_ = cursor(reply["max_id"]);
    settingLists(posts);
  };
  getSpaceLists({{"max_id", max_id_}, {"last_id", last_id_}}, arrived, [] {});
}

void FavoriteModel::getNewestSpaces() {
  if (waiting_ || !max_id_) return;
  const auto arrived = [this](const core::ServerReply& reply) {
    max_id_ = cursor(reply["max_id"]);
    settingNewest(PostRecord::readList(reply["tweets"]));
  };
  getSpaceLists({{"since_id", since_id_}, {"max_id", max_id_}, {"last_id", last_id_}}, arrived,
                [] {});
}

void FavoriteModel::getSpaceLists(core::Fields cursors,
                                  std::function<void(const core::ServerReply&)> listener,
                                  Action onFailure) {
  core::Fields fields = core::userFields(app_, {{"target_uid", uid_}});
  std::ranges::move(cursors, std::back_inserter(fields));
  const auto answered = [this, listener, onFailure](const core::ServerReply& reply) {
    waiting_ = false;
    // Anything but a list leaves the cursors as they were.
    if (!reply["tweets"].isArray()) return onFailure();
    listener(reply);
  };
  waiting_ = true;
  app_.get<core::Vxnetwork>().networkRequest2(scope_, {.url = path(kind_),
                                                       .fields = std::move(fields),
                                                       .listener = answered,
                                                       .gaveUp = [this, onFailure] {
                                                         waiting_ = false;
                                                         onFailure();
                                                       }});
}

void FavoriteModel::settingLists(const std::vector<PostPtr>& posts) {
  layOut(posts);
  if (!posts.empty() && setCommentEndAction) setCommentEndAction();
}

void FavoriteModel::layOut(const std::vector<PostPtr>& posts) {
  for (const PostPtr& post : posts) {
    // Ids are whole numbers, whichever way they came; the key is the row's from now on.
    post->original_mid = keyOf(*post);
    if (post->original_mid.value > newest_.value) newest_ = post->original_mid;
  }
  if (cards_) {
    cards_->append(posts);
    app_.G.postEndedAction();
    return;
  }
  auto& cells = app_.get<postcells::SetComment>();
  for (const PostPtr& post : posts) {
    const bool listed = std::ranges::any_of(
        cells_, [&](const FavoriteCellEntry& entry) { return entry.cid == post->original_mid; });
    if (listed) continue;
    postcells::PostCell cell =
        cells.create(cellGroup_, post, {.widthType = postcells::WidthType::wide});
    cell.group.setY(bottom_);
    cells_.push_back({.cid = post->original_mid, .cell = cell, .data = post, .y = bottom_});
    bottom_ += cell.height + kGap;
  }
  setLength();
  app_.G.postEndedAction();
}

// The newest first: those above the list's newest key slide in over it, and the oldest of them
// that has a voice plays.
void FavoriteModel::settingNewest(const std::vector<PostPtr>& posts) {
  std::vector<PostPtr> fresh;
  for (const PostPtr& post : posts) {
    post->original_mid = keyOf(*post);
    if (post->original_mid.value > newest_.value) fresh.push_back(post);
  }
  // Also after a merge that keeps nothing.
  if (fresh.empty()) return app_.G.postEndedAction();
  newest_ = fresh.front()->original_mid;
  const auto voiced = std::ranges::find_if(fresh.rbegin(), fresh.rend(), [](const PostPtr& post) {
    return post->type == PostType::voice || post->type == PostType::stamp ||
           post->type == PostType::pictureWithVoice;
  });
  const PostId first = voiced == fresh.rend() ? PostId() : (*voiced)->original_mid;
  if (cards_) {
    cards_->prepend(fresh);
    for (const TimelineCellEntry& entry : cards_->showing()) {
      if (first && entry.cid == first) entry.cell->play();
    }
    app_.G.postEndedAction();
    return;
  }
  auto& cells = app_.get<postcells::SetComment>();
  std::vector<FavoriteCellEntry> added;
  double y = 0;
  for (const PostPtr& post : fresh) {
    postcells::PostCell cell =
        cells.create(cellGroup_, post, {.widthType = postcells::WidthType::wide});
    cell.group.setY(y);
    added.push_back({.cid = post->original_mid, .cell = cell, .data = post, .y = y});
    y += cell.height + kGap;
  }
  for (FavoriteCellEntry& entry : cells_) {
    entry.y += y;
    entry.cell.group.cancelTransitions();
    entry.cell.group.transitionTo({.time = kSlideDownTime, .y = entry.y});
  }
  bottom_ += y;
  cells_.insert(cells_.begin(), added.begin(), added.end());
  setLength();
  app_.G.postEndedAction();
  for (const FavoriteCellEntry& entry : cells_) {
    if (first && entry.cid == first && entry.cell.player) entry.cell.player->play();
  }
}

void FavoriteModel::setLength() { scrollView_.setContentLength(kGap + bottom_); }

void FavoriteModel::deleteComment(PostId id) {
  if (cards_) return cards_->commentDelete(id);
  const auto found = std::ranges::find_if(cells_, [id](const FavoriteCellEntry& entry) {
    return entry.cid == id || entry.data->mid == id || entry.data->tweet_id == id;
  });
  if (found == cells_.end()) return;
  const double distance = found->cell.height + kGap;
  found->cell.group.removeSelf();
  // Rows stand in the server's order, so those below close up.
  for (auto below = std::next(found); below != cells_.end(); ++below) {
    below->y -= distance;
    below->cell.group.cancelTransitions();
    below->cell.group.transitionTo({.time = kCloseGapTime, .y = below->y});
  }
  if (found->cid == currentVoice_) setCurrentVoice({});
  cells_.erase(found);
  bottom_ -= distance;
  setLength();
}

// The chain of voices

void FavoriteModel::takeCellHooks() {
  auto& cells = app_.get<postcells::SetComment>();
  cells.playerStartAction.set(scope_, [this](PostId id) { setCurrentVoice(id); });
  cells.playerStopAction.set(scope_, [this](PostId id) { playAfter(id); });
  cells.forcedPlayerStopAction.set(scope_, [this](PostId id) {
    if (id == currentVoice_) setCurrentVoice({});
  });
  cells.deleteAction.set(scope_, [this](PostId id) { deleteComment(id); });
}

// Ids grow with newer posts, so the chain goes on to the next newer post of the list.
void FavoriteModel::playAfter(PostId /*ended*/) {
  const FavoriteCellEntry* next = nullptr;
  for (const FavoriteCellEntry& entry : cells_) {
    if (!entry.cell.player || entry.cid.value <= currentVoice_.value) continue;
    if (!next || entry.cid.value < next->cid.value) next = &entry;
  }
  if (!next) return setCurrentVoice({});
  currentVoice_ = next->cid;
  next->cell.player->play();
}

void FavoriteModel::setCurrentVoice(PostId id) {
  currentVoice_ = id;
  postcells::showAutoStopBtn(autoStopBtn_, static_cast<bool>(id));
}

Group FavoriteModel::setStopBtn(const Group& parent) {
  autoStopBtn_ = postcells::newAutoStopBtn(app_, parent, "Images/openspace/autoPlayStop.png",
                                           scope_.lifetime().guard([this] {
                                             app_.get<postcells::SetComment>().playStop();
                                             setCurrentVoice({});
                                           }));
  return autoStopBtn_;
}

}  // namespace vx::timeline
