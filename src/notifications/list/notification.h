// The user's private notices, page by page, with the count of those above the stored read mark.
#pragma once

#include <set>

#include "contracts/app.h"
#include "core/multipart_form_data.h"
#include "notifications/list/notice_record.h"

namespace vx::notifications {

// Notices that have not been announced before, newest first.
struct NoticesEvent {
  enum class Page { first, newer, older };
  Page page;
  std::vector<NoticeRecord> notices;
};

class Notification : public Vxobject<NoticesEvent> {
 public:
  explicit Notification(App& app) : app_(app) {}

  void first();
  // Asks for newer notices, unless that is going on already. `eneded` follows in any case.
  void newly();
  // Asks for the next older page; false when none is on its way.
  bool more();

  // Stores the newest id as the read mark.
  void writeText();
  // Tells the server which notices are on show.
  void notify();

  Hook<int> newIcon;  // the unread count has changed
  Hook<> eneded;      // a fetch of newer notices is over, one way or another

 private:
  enum class FirstPage { missing, loading, loaded };

  void request(const core::Fields& paging, std::function<void(NoticePage)> onPage, Action gaveUp);
  void firstArrived(NoticePage page);
  void newerArrived(NoticePage page);
  void endNewer();
  void dropSeen(NoticePage& page);
  void advance(const NoticePage& page);

  App& app_;
  FirstPage firstPage_ = FirstPage::missing;
  std::set<std::int64_t> seen_;
  std::int64_t maxId_ = 0;
  std::int64_t sinceId_ = 0;
  std::int64_t lastId_ = 0;
  std::int64_t firstLastId_ = 0;
  int unreadCount_ = 0;
  bool hasMore_ = true;
  bool loadingMore_ = false;
  Timer newerTimeout_;  // runs while newer notices are being fetched
  Scope scope_;
};

}  // namespace vx::notifications
