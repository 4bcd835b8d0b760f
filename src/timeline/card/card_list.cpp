#include "timeline/card/card_list.h"

#include <algorithm>

#include "timeline/timeline_model.h"

namespace vx::timeline {
namespace {

constexpr double kNearScreens = 3;
constexpr double kSlideInTime = 300;
constexpr double kCloseGapTime = 200;
// Within this distance of the top the reader is still at the top, and sees new posts arrive.
constexpr double kNearTop = 100;

}  // namespace

CardList::CardList(App& app, ScrollView scrollView, CardListOptions options)
    : app_(app),
      scrollView_(scrollView),
      options_(std::move(options)),
      groupOuter_(scrollView.content().newGroup().at({0, options_.top})),
      group_(groupOuter_.newGroup()),
      scope_(groupOuter_.lifetime()) {
  scrollView_.addListener(scope_, [this](const ScrollEvent& event) {
    if (event.phase == ScrollEvent::Phase::moved) showCells();
  });
  app.get<TimelineCommentView>().addEventListener(scope_, [this](const CardEvent& event) {
    if (event.name == CardEvent::Name::deleted && !deletesHeld) commentDelete(event.data->mid);
  });
}

double CardList::height() const {
  return cells_.empty() ? 0 : cells_.back().y + cells_.back().height;
}

double CardList::contentY() const {
  const Point top = scrollView_.content().contentToLocal(groupOuter_.localToContent({}));
  // The content stands below the view's top by its position and the view's start padding.
  return scrollView_.content().y() + top.y;
}

std::span<TimelineCellEntry> CardList::showing() {
  return std::span(cells_).subspan(firstShown_, endShown_ - firstShown_);
}

std::vector<TimelineCellEntry> CardList::newEntries(const std::vector<PostPtr>& posts) {
  const CardOptions cardOptions{.offersPostPage = options_.offersPostPage,
                                .onResize = [this] { restack(kCloseGapTime); }};
  std::vector<TimelineCellEntry> entries;
  for (const PostPtr& post : posts) {
    const PostId cid = post->original_mid ? post->original_mid : post->mid;
    if (post->type != PostType::ad) {
      if (!rows_.insert(cid).second) {
        if (!options_.laterCopyReplaces) continue;
        std::erase_if(entries, [cid](const TimelineCellEntry& entry) { return entry.cid == cid; });
        for (std::size_t i = cells_.size(); i-- > 0;) {
          if (cells_[i].cid == cid) eraseRow(i);
        }
      }
      app_.get<TimelineModel>().putComment(post->mid, post);
    }
    entries.push_back({.cid = cid, .cell = std::make_unique<PostCard>(app_, post, cardOptions)});
  }
  return entries;
}

int CardList::append(const std::vector<PostPtr>& posts) {
  auto entries = newEntries(posts);
  std::ranges::move(entries, std::back_inserter(cells_));
  restack(0);
  return static_cast<int>(entries.size());
}

int CardList::prepend(const std::vector<PostPtr>& posts) {
  auto entries = newEntries(posts);
  if (entries.empty()) return 0;
  const double before = height();
  const bool atTop = contentY() > -kNearTop;
  cells_.insert(cells_.begin(), std::move_iterator(entries.begin()),
                std::move_iterator(entries.end()));
  firstShown_ += entries.size();
  endShown_ += entries.size();
  restack(0);
  if (atTop) {
    group_.cancelTransitions();
    group_.translate({0, before - height()});
    group_.transitionTo({.time = kSlideInTime, .y = 0, .easing = Easing::outQuad});
  }
  return static_cast<int>(entries.size());
}

void CardList::commentDelete(PostId id) {
  const std::size_t before = cells_.size();
  for (std::size_t i = before; i-- > 0;) {
    if (cells_[i].cid != id && cells_[i].cell->record()->mid != id) continue;
    rows_.erase(cells_[i].cid);
    eraseRow(i);
  }
  if (cells_.size() == before) return;
  restack(kCloseGapTime);
  if (scrollView_.getContentPosition() < scrollView_.endPosition()) {
    scrollView_.scrollToEnd(kCloseGapTime);
  }
  app_.get<TimelineCommentView>().stopAllCard();
}

void CardList::eraseRow(std::size_t index) {
  cells_.erase(cells_.begin() + static_cast<std::ptrdiff_t>(index));
  if (index < firstShown_) --firstShown_;
  if (index < endShown_) --endShown_;
}

void CardList::clear() {
  cells_.clear();
  rows_.clear();
  firstShown_ = endShown_ = 0;
  restack(0);
  if (scrollView_.getContentPosition() < scrollView_.endPosition()) scrollView_.scrollToEnd();
}

// Gives every entry its place again. The first card on screen stays where the reader has it.
void CardList::restack(double time) {
  const double viewTop = -contentY();
  const auto shown = showing();
  const auto reading = std::ranges::find_if(
      shown, [&](const TimelineCellEntry& entry) { return entry.y + entry.height > viewTop; });
  const bool keepsPlace = viewTop >= kNearTop && reading != shown.end() && reading->y <= viewTop;
  const double readingY = keepsPlace ? reading->y : 0;

  double y = 0;
  for (TimelineCellEntry& entry : cells_) {
    entry.y = y;
    entry.height = entry.cell->height();
    y += entry.height + options_.gap;
  }
  const double shift = keepsPlace ? reading->y - readingY : 0;
  for (const TimelineCellEntry& entry : shown) {
    entry.cell->group().translate({0, shift});
    entry.cell->moveTo(entry.y, time);
  }
  if (options_.onResize) {
    options_.onResize();
  } else {
    scrollView_.setContentLength(options_.top + height());
  }
  scrollView_.shift(-shift);
  showCells();
}

void CardList::showCells() {
  const double viewTop = -contentY();
  const double reach = kNearScreens * app_.H;
  const auto countWhile = [&](auto isBefore) {
    return static_cast<std::size_t>(std::ranges::partition_point(cells_, isBefore) -
                                    cells_.begin());
  };
  const std::size_t first =
      countWhile([&](const auto& entry) { return entry.y + entry.height <= viewTop - reach; });
  const std::size_t end = countWhile([&](const auto& entry) { return entry.y < viewTop + reach; });

  for (std::size_t i = firstShown_; i < endShown_; ++i) {
    if (i >= first && i < end) continue;
    cells_[i].cell->remove();
    cells_[i].isPlaying = cells_[i].isShowing = false;
  }
  firstShown_ = first;
  endShown_ = end;
  for (const TimelineCellEntry& entry : showing()) entry.cell->show(group_, entry.y);
}

}  // namespace vx::timeline
