#include "ui/table_view.h"

#include <algorithm>

#include "ui/loading.h"

namespace vx::ui {
namespace {

constexpr double kSignRoom = 100;
constexpr double kMakeWayTime = 150;
constexpr double kArmTime = 320;
constexpr double kHoldTime = 420;
constexpr double kUnarmTime = 120;

}  // namespace

// The pull of a list that is held while it refreshes. The arrow turns as it arms and as it lets
// go, and is upright again once the list is back at its top.
class PullArrow::Hold : public std::enable_shared_from_this<Hold> {
 public:
  enum class State { idle, armed, refreshing, done };

  Hold(PullToRefreshOptions options, Image arrow) : options_(std::move(options)), arrow_(arrow) {}

  void follow(const PullArrow& sign, const ScrollEvent& event) {
    using Phase = ScrollEvent::Phase;
    const ScrollView& view = options_.scrollView;
    if (state_ == State::refreshing && asked_ && options_.endAtNextScroll) return end(sign);
    if (event.position == 0 && state_ != State::refreshing) {
      turn(0, 0);
      state_ = State::idle;
    }
    if (state_ == State::idle && event.position > options_.armAt.value_or(options_.threshold)) {
      turn(180, kArmTime);
      state_ = State::armed;
    }
    const bool wheeled = event.phase == Phase::startLimit && event.position == 0;
    if ((state_ == State::armed && event.position > options_.threshold && view.isDragging()) ||
        (state_ == State::idle && wheeled)) {
      refresh(sign);
    }
    // The spring back after the finger lifts would leave the spinner out of sight.
    if (state_ == State::refreshing && event.phase == Phase::startLimit) hold();
  }

  // The refresh has answered, or the list was rebuilt.
  void end(const PullArrow& sign) {
    if (state_ != State::refreshing && state_ != State::armed) return;
    state_ = State::done;
    sign.arrow_.setVisible(true);
    sign.spinner_.setVisible(false);
    arrow_.cancelTransitions();
    arrow_.setRotation(180);
    arrow_.transitionTo({.time = kUnarmTime, .rotation = 360});
    options_.scrollView.setIsLocked(false);
    options_.scrollView.scrollToPosition(0, kHoldTime);
  }

 private:
  void turn(double rotation, double time) const {
    arrow_.cancelTransitions();
    if (time == 0) return arrow_.setRotation(rotation);
    arrow_.transitionTo({.time = time, .rotation = rotation});
  }

  void refresh(const PullArrow& sign) {
    state_ = State::refreshing;
    asked_ = false;
    arrow_.cancelTransitions();
    sign.arrow_.setVisible(false);
    sign.spinner_.setVisible(true);
    options_.scrollView.setIsLocked(true);
    options_.scrollView.scrollToPosition(*options_.holdAt, kHoldTime, [self = weak_from_this()] {
      const auto hold = self.lock();
      if (!hold || hold->state_ != State::refreshing) return;
      hold->asked_ = true;
      if (hold->options_.endAtNextScroll) hold->options_.scrollView.setIsLocked(false);
      if (hold->options_.onRefresh) hold->options_.onRefresh();
    });
  }

  void hold() const { options_.scrollView.scrollToPosition(*options_.holdAt); }

  const PullToRefreshOptions options_;
  const Image arrow_;
  State state_ = State::idle;
  bool asked_ = false;  // the refresh of this hold has been asked for
};

PullArrow::PullArrow(App& app, const Group& parent, Point center, const std::string& arrowImage,
                     const std::string& loadingImage)
    : Group(parent.newGroup().at(center)) {
  arrow_ = newImage(arrowImage).at(Anchor::center, {});
  spinner_ = newSpinner(app, {.group = *this, .size = 48, .image = loadingImage}).hidden();
}

void PullArrow::setArmed(bool armed) const {
  const double rotation = armed ? 180 : 0;
  if (arrow_.rotation() != rotation) arrow_.setRotation(rotation);
}

void PullArrow::setLoading(bool loading) const {
  if (hold_ && !loading) return hold_->end(*this);
  setArmed(false);
  arrow_.setVisible(!loading);
  spinner_.setVisible(loading);
}

PullArrow pullToRefresh(App& app, PullToRefreshOptions options) {
  const ScrollView view = options.scrollView;
  PullArrow arrow(app, view.content(), options.position, options.arrowImage, options.loadingImage);
  if (options.holdAt) {
    arrow.hold_ = std::make_shared<PullArrow::Hold>(options, arrow.arrow_);
    view.addListener(arrow.lifetime(),
                     [arrow](const ScrollEvent& event) { arrow.hold_->follow(arrow, event); });
    return arrow;
  }
  view.addListener(arrow.lifetime(), [arrow, view, options](const ScrollEvent& event) {
    using Phase = ScrollEvent::Phase;
    if (arrow.isLoading()) return;
    const bool far = event.position >= options.threshold;
    arrow.setArmed(event.position >= options.armAt.value_or(options.threshold) &&
                   view.isDragging());
    // Only the wheel meets the limit without having gone past it.
    const bool wheeled = event.phase == Phase::startLimit && event.position == 0;
    if (wheeled || (event.phase == Phase::ended && far)) {
      arrow.setLoading(true);
      if (options.onRefresh) options.onRefresh();
    }
  });
  return arrow;
}

TableView::TableView(App& app, const TableViewOptions& options)
    : group_(options.group.newGroup()), top_(options.y), bottom_(options.y) {
  if (options.newLoad) pullArrow = PullArrow(app, group_, {W / 2, top_ - kSignRoom / 2});
  if (options.moreLoad) loadingIcon = newSpinner(app, {.group = group_, .size = 48}).hidden();
  setBottom(top_);
}

void TableView::request(std::vector<TableCell> cells) {
  for (const TableCell& cell : std::exchange(cells_, {})) cell.group.removeSelf();
  setBottom(top_);
  more(std::move(cells));
}

void TableView::more(std::vector<TableCell> cells) {
  for (TableCell& cell : cells) {
    adopt(cell);
    cell.group.setY(bottom_);
    setBottom(bottom_ + *cell.height);
    cells_.push_back(std::move(cell));
  }
}

void TableView::newly(std::vector<TableCell> cells, const ScrollView& scrollView) {
  if (cells.empty()) return;
  for (TableCell& cell : cells) adopt(cell);
  cells_.insert(cells_.begin(), cells.begin(), cells.end());
  const double before = bottom_;
  restack(0, 0);
  scrollView.shift(before - bottom_);
  if (!scrollView.isDragging()) scrollView.scrollToStart(200);
}

std::optional<std::size_t> TableView::getListNum(std::int64_t id) const {
  const auto cell = std::ranges::find(cells_, id, &TableCell::id);
  if (cell == cells_.end()) return std::nullopt;
  return cell - cells_.begin();
}

void TableView::remove(std::int64_t id) {
  const auto index = getListNum(id);
  if (!index) return;
  const Group leaving = cells_[*index].group;
  leaving.transitionTo({.time = 300, .x = W, .onComplete = [leaving] { leaving.removeSelf(); }});
  cells_.erase(cells_.begin() + *index);
  restack(*index, kMakeWayTime);
}

void TableView::insert(std::size_t index, TableCell cell) {
  index = std::min(index, cells_.size());
  adopt(cell);
  cells_.insert(cells_.begin() + index, cell);
  restack(index, kMakeWayTime);
  cell.group.transitionTo({.time = 100, .delay = kMakeWayTime, .x = cell.group.x()});
  cell.group.setX(W);
}

void TableView::adopt(TableCell& cell) const {
  group_.insert(cell.group);
  if (!cell.height) cell.height = cell.group.height();
}

void TableView::restack(std::size_t from, double time) {
  double y = top_;
  for (std::size_t i = 0; i < cells_.size(); y += *cells_[i++].height) {
    if (i < from) continue;
    cells_[i].moving.cancel();
    if (time > 0) {
      cells_[i].moving = cells_[i].group.transitionTo({.time = time, .y = y});
    } else {
      cells_[i].group.setY(y);
    }
  }
  setBottom(y);
}

void TableView::setBottom(double bottom) {
  bottom_ = bottom;
  loadingIcon.setPosition({W / 2, bottom + kSignRoom / 2});
}

}  // namespace vx::ui
