// The knock sheet: the followers who can be called, each with a check mark, a short message and
// the knock button. It tells what the user does by the module's events, which the room passes on
// to its knock model, and shows what any knock model reports while it is open.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "openspace/knock/knock_model.h"
#include "platform/display/native_views.h"
#include "platform/display/scroll_view.h"
#include "ui/btn.h"
#include "ui/sheet.h"

namespace vx::openspace {

struct KnockShowEvent {
  static constexpr auto name = "knock_view-showPopup";
};
struct KnockSelectEvent {
  static constexpr auto name = "knock_view-selectUser";
  UserId id;
  bool on = false;  // its mark is now set
};
struct KnockSendEvent {
  static constexpr auto name = "knock_view-knock";
  std::string message;
};
// The list was pulled against its bottom end.
struct KnockScrollEvent {
  static constexpr auto name = "knock_view-scrollListener";
};
// Whatever closed it.
struct KnockCloseEvent {
  static constexpr auto name = "knock_view-close";
};

// Where every knock sheet sends its events.
class KnockViewModule : public EventDispatcher {};

class KnockView {
 public:
  static constexpr int kMessageLimit = 15;  // characters, not bytes

  explicit KnockView(App& app);

  // Shows the model's events on this sheet for as long as `owner`.
  void init(Lifetime owner);
  // The sheet goes, without a word, when `owner` ends.
  void createPopup(Lifetime owner);
  void close() const { sheet_.close(); }
  // The knock button's checks.
  void post() const;
  void showContents(const std::vector<KnockCandidate>& list);
  void showNoContents() const;
  // A stand-alone knock button in `parent`, which opens the sheet as the room's control does.
  ui::RectButton createBtn(const Group& parent, Point centre, Lifetime owner);

  bool isOpen() const { return static_cast<bool>(sheet_); }

 private:
  void addList(const Group& card, const Rect& frame);
  void addMessageField(const Group& card, double top);
  void addRow(const KnockCandidate& candidate);
  void messageChanged(const TextFieldEvent& event);
  void showCount(const std::string& text) const;
  void lift(double distance);
  void dropKeyboard();
  void modelReported(const KnockEvent& event);
  void closed();

  App& app_;
  std::string message_;  // the last text typed, for as long as the room
  double listY_ = 0;
  bool raised_ = false;
  bool moving_ = false;

  ui::Sheet sheet_;
  Group card_;
  ScrollView list_;
  double listTop_ = 0;
  Text counter_;
  Text limit_;
  std::set<UserId> listed_;
};

}  // namespace vx::openspace
