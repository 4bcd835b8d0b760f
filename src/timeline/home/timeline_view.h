// Home's third tab: the list of posts, the recorder bar below it and the posting bar above.
#pragma once

#include "recording/posting_bar.h"
#include "timeline/card/card_list.h"

namespace vx::timeline {

// Where the list is, and which way the bars should go: up and out of the reader's way, down into
// view again, or nowhere when the list has hardly moved.
struct TimelineViewEvent {
  static constexpr auto name = "timeline_view";
  enum class Phase { started };
  enum class Transition { up, down };
  Phase phase = Phase::started;
  double y = 0;  // the content's position: 0 at the top, negative once scrolled down
  std::optional<Transition> transition;
};

// Lives as long as `page`.
class TimelineView : public Vxobject<TimelineViewEvent> {
 public:
  TimelineView(App& app, const Group& page);

  CardList& list() { return list_; }
  const ScrollView& scrollView() const { return scrollView_; }

  // Builds the record button anew: other pages have used it since.
  void eachTimeEvent();
  // The box that shows while the first page is on its way; the list takes it away.
  void loading();
  // Draws the white ground under the list afresh.
  void setBackGround();
  void hiddenRecorder() { moveRecorder(200); }
  void showRecorder() { moveRecorder(0); }
  void scrollToTop() const { scrollView_.scrollToStart(100); }

  // Start and stop watching which way the list is scrolled.
  void addRuntimeListener();
  void removeRuntimeListener() const { watch_.cancel(); }
  // One frame of the watch; it looks at every third.
  void timelineRuntimeListener();

 private:
  void addRecorderBar();
  void addPostingBar();
  void moveRecorder(double y);
  void scrolled(const ScrollEvent& event) const;

  App& app_;
  const Group page_;
  const Group background_;
  const ScrollView scrollView_;
  CardList list_;
  Group recorderBar_;
  Group recordButton_;
  double recorderY_ = 0;
  Owned<Group> loading_;
  Timer watch_;
  // Both survive a pause of the watch.
  int frames_ = 0;
  std::optional<double> reference_;
};

}  // namespace vx::timeline
