#include "store/stamps/stamp_pages.h"

#include <algorithm>
#include <cmath>

#include "core/downloads.h"
#include "ui/palette.h"

namespace vx::store {
namespace {

constexpr int kColumns = 4;
constexpr int kStampsOnPage = 8;
constexpr Size kCellSize{160, 145};
constexpr Point kFirstCell{14, 35};  // from the panel's top-left corner
constexpr double kPageHeight = 380;
constexpr double kDotsY = 340;
constexpr double kDotRadius = 7;
constexpr double kDotStep = 35;
constexpr double kShortestSwipe = 15;
constexpr double kSettleTime = 50;

class StampPages {
 public:
  StampPages(App& app, const Group& group, const StampList& stamps, const StampListener& onTap)
      : app_(app),
        strip_(group.newGroup()),
        lastPage_(std::max(0, static_cast<int>(stamps.size()) - 1) / kStampsOnPage) {
    strip_.newHitArea({0, 0, W * (lastPage_ + 1), kPageHeight});
    strip_.onDrag(Axis::horizontal, [this](const TouchEvent& touch) { swipe(touch); });
    for (int i = 0; i < std::ssize(stamps); ++i) addStamp(i, stamps[i], onTap);
    for (int page = 0; page <= lastPage_; ++page) {
      const double x = W / 2 + kDotStep * (page - lastPage_ / 2.0);
      dots_.push_back(group.newCircle({x, kDotsY}, kDotRadius).named("stamp page dot"));
    }
    markPage(0);
  }

 private:
  void addStamp(int index, const StampRecord& stamp, const StampListener& onTap) const {
    const int page = index / kStampsOnPage;
    const int row = index % kStampsOnPage / kColumns;
    const Point corner =
        kFirstCell + Point(W * page + kCellSize.width * (index % kColumns), kCellSize.height * row);
    app_.get<core::Downloads>().checkDownload(
        strip_.lifetime(), stamp.thumbnail, [=, this](const core::Download& file) {
          strip_.newImage(file.name, file.dir).at(Anchor::topLeft, corner).onTap([=] {
            onTap(stamp);
          });
        });
  }

  void swipe(const TouchEvent& touch) {
    if (touch.phase == TouchPhase::began) grabbedAt_ = strip_.x();
    // The strip does not follow the finger on to, or off, its last page.
    const bool atEnd = strip_.x() < -W * (lastPage_ - 1);
    const double travel = touch.travel().x;
    if (touch.phase == TouchPhase::moved && !atEnd) strip_.setX(grabbedAt_ + travel);
    if (!touch.isOver() || std::abs(travel) <= kShortestSwipe) return;

    const double passed = std::ceil(-strip_.x() / W);
    const double page = std::clamp<double>(travel < 0 ? passed : passed - 1, 0, lastPage_);
    strip_.transitionTo({.time = kSettleTime, .x = -W * page});
    markPage(static_cast<int>(page));
  }

  void markPage(int page) const {
    for (const Shape& dot : dots_) dot.setFillColor(ui::rgbFunction(5));
    dots_[page].setFillColor(ui::kGreen);
  }

  App& app_;
  Group strip_;
  int lastPage_;
  std::vector<Shape> dots_;
  double grabbedAt_ = 0;
};

}  // namespace

void newStampPages(App& app, const Group& parent, const StampList& stamps,
                   const StampListener& onTap) {
  const Group group = parent.newGroup().at({0, app.H - kStampPanelHeight});
  group.attach<StampPages>(app, group, stamps, onTap);
}

}  // namespace vx::store
