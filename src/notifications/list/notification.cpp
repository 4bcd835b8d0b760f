#include "notifications/list/notification.h"

#include <algorithm>

#include "core/library.h"
#include "core/vxnetwork.h"

namespace vx::notifications {
namespace {

constexpr auto kReadMarkFile = "private_notifications.txt";
constexpr double kNewerTimeout = 11'000;

// Without a read mark, all are.
int countUnread(const App& app, const NoticePage& page) {
  const auto text = app.files().readText(app.userInfoData.file(kReadMarkFile));
  const auto mark = Json(core::trim(text.value_or(""))).integer();
  return static_cast<int>(std::ranges::count_if(
      page.notifications, [&](const NoticeRecord& notice) { return !mark || notice.id > *mark; }));
}

}  // namespace

void Notification::request(const core::Fields& paging, std::function<void(NoticePage)> onPage,
                           Action gaveUp) {
  const auto listener = [onPage = std::move(onPage)](const core::ServerReply& reply) {
    onPage(NoticePage::read(reply.json));
  };
  app_.get<core::Vxnetwork>().networkRequest2(scope_,
                                              {.url = "/notification/get_private_notifications.php",
                                               .fields = core::userFields(app_, paging),
                                               .listener = listener,
                                               .gaveUp = std::move(gaveUp)});
}

void Notification::first() {
  firstPage_ = FirstPage::loading;
  request({}, std::bind_front(&Notification::firstArrived, this),
          [this] { firstPage_ = FirstPage::missing; });
}

void Notification::firstArrived(NoticePage page) {
  firstPage_ = FirstPage::loaded;
  if (!page.notifications.empty()) {
    dropSeen(page);
    advance(page);
    lastId_ = firstLastId_ = page.last_id;
    unreadCount_ = countUnread(app_, page);
    newIcon(unreadCount_);
  }
  dispatchEvent({NoticesEvent::Page::first, std::move(page.notifications)});
  endNewer();
}

void Notification::newly() {
  if (newerTimeout_) return;
  newerTimeout_ = app_.timers().performWithDelay(scope_, kNewerTimeout, [this] { endNewer(); });
  // Nothing is newer than a first page that has yet to come, so that page answers for both.
  if (firstPage_ == FirstPage::missing) first();
  if (firstPage_ != FirstPage::loaded) return;
  request({{"since_id", sinceId_ != 0 ? std::optional(sinceId_) : std::nullopt}},
          std::bind_front(&Notification::newerArrived, this), nullptr);
}

void Notification::newerArrived(NoticePage page) {
  std::erase_if(page.notifications, [this](const auto& notice) { return notice.id <= maxId_; });
  dropSeen(page);
  if (!page.notifications.empty()) {
    advance(page);
    // Newer than the newest taken, so unread whatever the read mark says.
    unreadCount_ += static_cast<int>(page.notifications.size());
    newIcon(unreadCount_);
    dispatchEvent({NoticesEvent::Page::newer, std::move(page.notifications)});
  }
  endNewer();
}

void Notification::endNewer() {
  newerTimeout_.cancel();
  eneded();
}

bool Notification::more() {
  if (!hasMore_ || lastId_ == 0) return false;
  if (std::exchange(loadingMore_, true)) return true;
  const auto finish = [this](NoticePage page) {
    loadingMore_ = false;
    dropSeen(page);
    dispatchEvent({NoticesEvent::Page::older, std::move(page.notifications)});
  };
  const auto arrived = [this, finish](NoticePage page) {
    hasMore_ = !page.notifications.empty();
    if (hasMore_) lastId_ = page.last_id;
    finish(std::move(page));
  };
  request({{"last_id", lastId_}}, arrived, [finish] { finish({}); });
  return true;
}

void Notification::dropSeen(NoticePage& page) {
  std::erase_if(page.notifications,
                [this](const NoticeRecord& notice) { return !seen_.insert(notice.id).second; });
}

void Notification::advance(const NoticePage& page) {
  maxId_ = page.max_id;
  sinceId_ = page.since_id.value_or(sinceId_);
}

void Notification::writeText() {
  unreadCount_ = 0;
  if (maxId_ == 0) return;
  app_.files().writeText(app_.userInfoData.file(kReadMarkFile), std::to_string(maxId_));
}

void Notification::notify() {
  if (maxId_ == 0 || lastId_ == 0) return;
  app_.get<core::Vxnetwork>().networkRequest2(
      scope_, {.url = "/notification/show_notify_page.php",
               .fields = core::userFields(app_, {{"max_id", maxId_}, {"last_id", firstLastId_}})});
}

}  // namespace vx::notifications
