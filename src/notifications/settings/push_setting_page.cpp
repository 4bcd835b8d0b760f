#include "notifications/settings/push_setting_page.h"

#include "contracts/postcells.h"
#include "core/scene_library.h"
#include "core/services.h"
#include "core/translations.h"
#include "platform/display/scroll_view.h"
#include "ui/btn.h"
#include "ui/loading.h"

namespace vx::notifications {
namespace {

constexpr double kRowHeight = 70;
constexpr double kMoveTime = 100;
constexpr double kCoverTime = 200;

struct RowLook {
  const char* key;
  const char* label;  // a text key
  const char* icon = nullptr;
  const char* literal = nullptr;  // shown as it stands in every language, in place of the key
};

constexpr RowLook kLooks[] = {
    {"late_night", "ReceiveNotificationsDuringDaytimeOnly"},
    {"timeline", "TimelineNotification"},
    {"timeline_favorite", "GoodedNotification", "Images/icon/push_good.png"},
    {"timeline_revoice", "ReVoicedNotification", "Images/icon/push_revoice.png"},
    {"timeline_comment", nullptr, "Images/icon/push_comment.png", "コメント通知"},
    {"timeline_comment_reply", nullptr, "Images/icon/push_replay.png", "コメント返信通知"},
    {"openspace", "SpaceNotification"},
    {"openspace_favorite", "GoodedNotification", "Images/icon/push_good.png"},
    {"openspace_reply", "ReplyNotification", "Images/icon/push_replay.png"},
    {"openspace_create", "SpaceEditNotification", "Images/icon/push_space.png"},
    {"closespace", "GroupNotification"},
    {"closespace_reply", "ReplyNotification", "Images/icon/push_replay.png"},
    {"closespace_invite", "InviteNotification", "Images/icon/push_invaite.png"},
    {"closespace_tweet", "PostNotification", "Images/icon/push_comment.png"},
    {"closespace_message", "MessageNotification", "Images/icon/push_message.png"},
    {"other", "OtherNotification"},
    {"official_message", "OnAnnounceFromTheOperatorNotification",
     "Images/ver3_image/pushOfficial.png"},
    {"follow", "FollowNotification", "Images/icon/push_follow.png"},
};

const RowLook* lookOf(std::string_view key) {
  for (const RowLook& look : kLooks) {
    if (look.key == key) return &look;
  }
  return nullptr;
}

bool isHead(std::string_view key) {
  return key == "notification" || key == "timeline" || key == "openspace" || key == "closespace" ||
         key == "other";
}

}  // namespace

void PushSettingPage::createScene(const Json& /*params*/) {
  page_ = ui::newPageView(app_, {.group = view(),
                                 .title = core::tr(app_, "NotificationsSettings"),
                                 .icon = "Images/ver3_leftMenu/pushSettingIcon.png",
                                 .background = ui::rgbFunction(2)});
}

void PushSettingPage::enterScene(const Json& /*params*/) {
  app_.get<contracts::Postcells>().playStop();
  app_.get<core::SceneLibrary>().enterPage(visit(), {kPushSettingPage});
  app_.get<core::Analytics>().logEvent("pushSettingPage");
  auto& model = app_.get<PushSettingModel>();
  if (const auto stored = model.readFile()) return show(*stored);
  // Without the server's settings the page shows none, so that no save can replace them.
  const Group loading = ui::loadingModal(app_, {.group = page_.content, .frame = page_.body});
  model.fetch(visit(), [this, loading](const std::optional<PushSettingRecord>& answer) {
    loading.removeSelf();
    if (answer) show(*answer);
  });
}

void PushSettingPage::exitScene() {
  app_.get<contracts::Postcells>().playStop();
  if (settings_) app_.get<PushSettingModel>().save(*settings_);
  settings_.reset();
  sections_.clear();
  rows_.removeSelf();
}

void PushSettingPage::show(const PushSettingRecord& settings) {
  settings_ = settings;
  rows_.removeSelf();
  const ScrollView scrollView(page_.content, {.frame = page_.body, .endPadding = 40});
  rows_ = scrollView.content();
  sections_.clear();
  sections_.reserve(5);
  addSection(rows_, {"notification", "late_night"});
  addSection(rows_, {"timeline", "timeline_favorite", "timeline_revoice", "timeline_comment",
                     "timeline_comment_reply"});
  addSection(rows_, {"openspace", "openspace_favorite", "openspace_reply", "openspace_create"});
  addSection(rows_, {"closespace", "closespace_reply", "closespace_invite", "closespace_tweet",
                     "closespace_message"});
  addSection(rows_, {"other", "official_message", "follow"});
  layOut(false);
  cover(false);
  scrollView.setContentLength(sections_.size() * kRowHeight * 6);
}

void PushSettingPage::addSection(const Group& content, std::vector<const char*> keys) {
  Section& section = sections_.emplace_back(Section{.group = content.newGroup()});
  double y = 0;
  for (const char* key : keys) {
    const bool head = isHead(key);
    const std::size_t index = section.rows.size();
    const std::size_t sectionIndex = sections_.size() - 1;
    const Group group = ui::newRect(app_, {.group = section.group,
                                           .frame = {0, y, W, kRowHeight},
                                           .color = head ? ui::rgbFunction(4) : kWhite,
                                           .action = [this, sectionIndex, index] {
                                             tapped(sections_[sectionIndex].rows[index]);
                                           }});
    group.newRect({0, kRowHeight - 1, W, 1}, ui::kHairline);
    const RowLook* look = lookOf(key);
    double left = 30;
    if (look && look->icon) {
      group.newImage(look->icon).scaled(0.75).at(Anchor::center, {48, kRowHeight / 2});
      left = 84;
    }
    const std::string label = !look           ? ""
                              : look->literal ? look->literal
                                              : core::tr(app_, look->label);
    Row row{.key = key,
            .group = group,
            .check = group.newImage("Images/ver3_image/checkIcon.png")
                         .at(Anchor::center, {W - 50, kRowHeight / 2}),
            .label = group.newText({label, 26, head ? ui::rgbFunction(0) : ui::kSubTextColor, head})
                         .at(Anchor::centerLeft, {left, kRowHeight / 2})};
    refresh(row);
    section.rows.push_back(row);
    y += kRowHeight;
  }
}

void PushSettingPage::refresh(const Row& row) const {
  const bool on = settings_->on(row.key);
  row.check.setVisible(on);
  if (std::string_view(row.key) == "notification") {
    row.label.setText(core::tr(app_, on ? "NotificationsOn" : "NotificationsOff"));
  }
}

void PushSettingPage::tapped(Row& row) {
  settings_->toggle(row.key);
  refresh(row);
  const std::string_view key = row.key;
  if (key == "notification") {
    cover(true);
  } else if (isHead(key)) {
    layOut(true);
  }
  app_.get<PushSettingModel>().save(*settings_);
}

// A group whose head is off shows only the head, and the groups below close up.
void PushSettingPage::layOut(bool animated) {
  double y = 0;
  for (std::size_t i = 0; i < sections_.size(); ++i) {
    const Section& section = sections_[i];
    const bool open = i == 0 || settings_->on(section.rows.front().key);
    for (std::size_t r = 1; r < section.rows.size(); ++r) section.rows[r].group.setVisible(open);
    if (animated) {
      section.group.transitionTo({.time = kMoveTime, .y = y});
    } else {
      section.group.setY(y);
    }
    y += kRowHeight * (open ? section.rows.size() : 1);
  }
}

// With the master off, a panel hides and holds everything below its row.
void PushSettingPage::cover(bool animated) {
  const bool on = settings_->on("notification");
  const auto showBelow = [this](bool visible) {
    const Section& master = sections_.front();
    for (std::size_t r = 1; r < master.rows.size(); ++r) master.rows[r].group.setVisible(visible);
    for (std::size_t i = 1; i < sections_.size(); ++i) sections_[i].group.setVisible(visible);
  };
  if (on) {
    cover_.removeSelf();
    return showBelow(true);
  }
  if (cover_) return;
  cover_ = rows_.newGroup();
  cover_.newRect({0, kRowHeight, W, sections_.size() * kRowHeight * 6 + app_.H}, ui::rgbFunction(2))
      .onTouch([](const TouchEvent&) { return true; });
  if (!animated) return showBelow(false);
  cover_.setY(app_.H);
  cover_.transitionTo(
      {.time = kCoverTime, .y = 0, .onComplete = [showBelow] { showBelow(false); }});
}

}  // namespace vx::notifications
