#include "openspace/detail/os_detail.h"

#include <memory>
#include <stdexcept>

#include "contracts/group_picker.h"
#include "contracts/sharing.h"
#include "contracts/users.h"
#include "core/library.h"
#include "core/scene_library.h"
#include "core/services.h"
#include "core/translations.h"
#include "core/vxnetwork.h"
#include "openspace/list/openspacelist_model.h"
#include "openspace/openspace_cache.h"
#include "platform/display/scroll_view.h"
#include "ui/btn.h"
#include "ui/link_box.h"
#include "ui/loading.h"
#include "ui/menu.h"
#include "ui/page_view.h"
#include "ui/response_popup.h"
#include "ui/userimage.h"
#include "ui/vxpopup.h"

namespace vx::openspace {
namespace {

constexpr double kSlideTime = 250;
constexpr Color kDimmer = Color::grey(0, 178);
constexpr double kTextWidth = W - 80;
constexpr double kMargin = 40;
constexpr double kTextSize = 24;
constexpr double kLabelHeight = 56;
constexpr double kRowHeight = 110;
constexpr double kSectionGap = 16;
constexpr double kAliasWait = 1000;
constexpr double kLoadingTop = 120;  // the header stays usable during a delete
constexpr double kCommentListTime = 210;
constexpr double kConfirmCloseTime = 500;
constexpr Size kIconHitSize{90, 90};

// The title's box: one or two rows fit into the least, a longer title gets what it needs.
constexpr double kTitleRows = 73.6;
constexpr double kTitleBox = 75;
constexpr double kTitlePadding = 12;

// The area that a space's description takes, by the height that it needs. On Android the text
// box keeps room under the text, which scrolls there.
double descriptionHeight(App& app, const std::string& detail) {
  const double measured = core::getTextHeight(app, kTextWidth, detail, 25);
  if (measured < 100) return 100;
  if (measured <= 260) return 260;
  return measured + (app.osAndroid() ? 100 : 0);
}

// The description as it is shown: the server's line ends are CR LF pairs, of which only the
// breaks count.
std::string withoutCrLf(std::string detail) { return core::replaceAll(detail, "\r\n", ""); }

}  // namespace

class OsDetail::Panel {
 public:
  Panel(App& app, OsDetail& owner, const ui::Sheet& sheet, SpaceId sid, OpenSpaceRecord record)
      : app_(app), owner_(owner), sheet_(sheet), sid_(sid), record_(std::move(record)) {
    const Group group = sheet.group();
    group.newRect(app.screen(), ui::kBackground).swallowInput();
    scrollView_ =
        ScrollView(group, {.frame = {0, ui::kTitleBarHeight, W, app.H - ui::kTitleBarHeight},
                           .startPadding = kSectionGap,
                           .endPadding = kSectionGap * 4});
    content_ = scrollView_.content();
    double y = addTitle(0);
    y = addCounts(y);
    y = addDescription(y);
    y = addLink(y, group);
    y = addOwner(y);
    y = addPosting(y);
    addBottomButton(y);
    addHeader(group);
  }

  void showNotification(bool on) const {
    notifyOn_.setVisible(on);
    notifyOff_.setVisible(!on);
  }

  // The alias may come with the refreshed record.
  void refreshed(const OpenSpaceRecord& record) {
    if (record_.user_alias.empty() && !record.user_alias.empty()) {
      record_.user_alias = record.user_alias;
      alias_.setText("@" + record_.user_alias);
    }
  }

 private:
  void addHeader(const Group& group) {
    const ui::TitleBar bar(app_, {.group = group, .backAction = sheet_.closer()});
    const auto icon = [&](const char* image, double x, Action action) {
      const Point center{x, ui::kTitleY};
      return ui::newPushImage(app_, {.group = bar,
                                     .image = image,
                                     .focus = center,
                                     .filter = Rect::around(center, kIconHitSize),
                                     .action = std::move(action)});
    };
    icon("Images/openspace/commentListIcon.png", W - 250, [this] { openCommentList(); });
    notifyOff_ = icon("Images/openspace/notifyIcon.png", W - 160, [this] { switchOn(); });
    notifyOn_ = icon("Images/openspace/notifyOnIcon.png", W - 160, [this] { switchOff(); });
    showNotification(false);
    icon("Images/icon/shareBtnBg.png", W - 70, [this] { share(); });
  }

  Shape card(double y, double height) const { return content_.newRect({0, y, W, height}, kWhite); }

  double addLabel(double y, const char* key) const {
    card(y, kLabelHeight);
    content_.newText({.text = core::tr(app_, key), .size = 20, .color = ui::kSubTextColor})
        .at(Anchor::centerLeft, {kMargin, y + kLabelHeight / 2});
    return y + kLabelHeight;
  }

  double addTitle(double y) const {
    const double measured = core::getTextHeight(app_, kTextWidth, record_.title, kTextSize);
    const double box = measured <= kTitleRows ? kTitleBox : measured;
    const double height = box + 2 * kTitlePadding;
    card(y, height);
    content_
        .newText({.text = record_.title,
                  .size = kTextSize,
                  .color = ui::kTextColor,
                  .bold = true,
                  .width = kTextWidth})
        .at(Anchor::centerLeft, {kMargin, y + height / 2});
    return y + height;
  }

  double addCounts(double y) const {
    card(y, 60);
    content_.newRect({kMargin, y, W - 2 * kMargin, 1}, ui::kHairline);
    double x = kMargin;
    for (const auto& [image, count] : {std::pair{"Images/icon/pvIcon.png", record_.pv_count},
                                       {"Images/icon/commentIcon.png", record_.comment_count}}) {
      x = content_.newImage(image).at(Anchor::centerLeft, {x, y + 30}).bounds().right() + 8;
      x = content_.newText({.text = std::to_string(count), .size = 22, .color = ui::kSubTextColor})
              .at(Anchor::centerLeft, {x, y + 30})
              .bounds()
              .right() +
          30;
    }
    return y + 60 + kSectionGap;
  }

  double addDescription(double y) const {
    const std::string detail = withoutCrLf(record_.detail);
    const double height = descriptionHeight(app_, detail);
    card(y, height + 40);
    content_
        .newText(
            {.text = detail.empty() ? core::tr(app_, "NoExplanatoryNoteAboutThisSpace") : detail,
             .size = kTextSize,
             .color = detail.empty() ? ui::kSubTextColor : ui::kTextColor,
             .width = kTextWidth})
        .at(Anchor::topLeft, {kMargin, y + 20});
    return y + height + 40 + kSectionGap;
  }

  double addLink(double y, const Group& group) const {
    y = addLabel(y, "LinkToSpace");
    card(y, kRowHeight);
    ui::newLinkBox(app_, {.group = content_,
                          .fieldLayer = group,
                          .frame = {kMargin, y + 15, W - 2 * kMargin, 60},
                          .link = record_.link,
                          .topLimit = ui::kTitleBarHeight});
    return y + kRowHeight - 15 + kSectionGap;
  }

  double addOwner(double y) {
    y = addLabel(y, "Owner");
    const double height = 140;
    card(y, height);
    ui::newRect(app_, {.group = content_,
                       .frame = {0, y, W - 180, height},
                       .color = kWhite,
                       .pushedColor = ui::kPaleGreen,
                       .action = [this] { openOwner(); }});
    const double iconSize = 0.8 * ui::kIconSize;
    ui::newCircle(app_, {.group = content_,
                         .image_url = record_.user_image,
                         .position = {kMargin, y + (height - iconSize) / 2},
                         .size = iconSize});
    const double textX = kMargin + iconSize + 24;
    content_
        .newText({.text = core::textTruncate(app_, record_.user_name, "...", W - textX - 200, 26),
                  .size = 26,
                  .color = ui::kTextColor,
                  .bold = true})
        .at(Anchor::centerLeft, {textX, y + height / 2 - 18});
    alias_ =
        content_.newText({.text = "@" + record_.user_alias, .size = 22, .color = ui::kSubTextColor})
            .at(Anchor::centerLeft, {textX, y + height / 2 + 20});
    if (record_.user_alias.empty()) waitForAlias();
    if (record_.user_id != app_.userInfoData.id) addFollowButton({W - 90, y + height / 2});
    return y + height + kSectionGap;
  }

  void addFollowButton(Point center) {
    const auto button = [&](const char* image) {
      return ui::newPushImage(app_, {.group = content_,
                                     .image = image,
                                     .focus = center,
                                     .filter = Rect::around(center, {160, 120}),
                                     .action = [this] { tapFollow(); }});
    };
    followOff_ = button("Images/follow/followOffBtn.png");
    followOn_ = button("Images/follow/followOnBtn.png");
    following_ = record_.following || app_.get<contracts::Users>().checkFollowed(record_.user_id);
    showFollowing();
  }

  double addPosting(double y) const {
    y = addLabel(y, "PostThisSpace");
    ui::newRect(app_, {.group = content_,
                       .frame = {0, y, W, kRowHeight},
                       .color = kWhite,
                       .pushedColor = ui::kPaleGreen,
                       .action = [this] {
                         app_.get<contracts::GroupPicker>().selectSpaces(sheet_.lifetime());
                       }});
    const double right = content_.newImage("Images/icon/postGroupIcon.png")
                             .at(Anchor::centerLeft, {kMargin, y + kRowHeight / 2})
                             .bounds()
                             .right();
    content_.newText({.text = core::tr(app_, "ToGroup"), .size = 26, .color = ui::kTextColor})
        .at(Anchor::centerLeft, {right + 20, y + kRowHeight / 2});
    return y + kRowHeight + kSectionGap * 2;
  }

  void addBottomButton(double y) {
    const bool own = record_.user_id == app_.userInfoData.id;
    ui::newButton(app_, {.group = content_,
                         .str = core::tr(app_, own ? "DeleteSpace" : "ReportInappropriate"),
                         .frame = {kMargin, y, W - 2 * kMargin, 84},
                         .style = own ? ui::ButtonStyle::danger : ui::ButtonStyle::secondary,
                         .action = [this, own] { own ? confirmDelete() : report(); }});
  }

  // Looks again each second until a refreshed record has brought the alias.
  void waitForAlias() {
    app_.timers().performWithDelay(sheet_.lifetime(), kAliasWait, [this] {
      if (const OpenSpaceRecord* cached = owner_.cachedRecord(sid_)) refreshed(*cached);
      if (record_.user_alias.empty()) waitForAlias();
    });
  }

  void openCommentList() const {
    app_.get<core::SceneLibrary>().gotoScene("allCommentList", Json::object({{"sid", sid_}}),
                                             Effect::fromRight, kCommentListTime);
  }

  void switchOn() const {
    owner_.osmodel_->setNotification();
    ui::toast(app_, ui::Toast::notificationsOn);
  }
  void switchOff() const { owner_.osmodel_->destroyNotification(); }

  void share() const {
    app_.get<contracts::Sharing>().createMenu({.type = "openspace",
                                               .status = sid_.value,
                                               .space_name = record_.title,
                                               .space_url = record_.link});
  }

  void openOwner() const { app_.get<contracts::Users>().openUserPage(record_.user_id); }

  void tapFollow() {
    if (!following_) return setFollowing(true);
    ui::newMenu(app_, sheet_.lifetime(),
                {{.str = record_.user_name, .fontSize = 30},
                 {.str = core::tr(app_, "UnFollow"), .action = [this] { setFollowing(false); }}});
  }

  void setFollowing(bool follow) {
    app_.get<contracts::Users>().setFollowing(record_.user_id, follow);
    following_ = follow;
    if (OpenSpaceRecord* cached = owner_.cachedRecord(sid_)) cached->following = follow;
    showFollowing();
  }

  void showFollowing() const {
    followOn_.setVisible(following_);
    followOff_.setVisible(!following_);
  }

  void report() const {
    app_.get<contracts::Users>().spamPopup(record_.title, "openspace", sid_.value, record_.user_id);
  }

  // Cancel lets the box go over 500 ms; Delete hides it at once.
  void confirmDelete() {
    const std::string title = core::textTruncate(app_, record_.title, "...", W - 160, 28);
    const auto dialog = std::make_shared<ui::Sheet>();
    *dialog = ui::showDialog(
        app_, {.owner = sheet_.lifetime(),
               .title = core::tr(app_, "DoYouDeleteSpace"),
               .message = title,
               .buttons = {{.str = core::tr(app_, "Cancel"), .style = ui::ButtonStyle::quiet},
                           {.str = core::tr(app_, "Delete"),
                            .style = ui::ButtonStyle::danger,
                            .action =
                                [this, dialog] {
                                  dialog->group().setVisible(false);
                                  destroy();
                                }}},
               .closeTime = kConfirmCloseTime});
  }

  // The panel waits behind the box, with its header usable, until the server has answered.
  void destroy() {
    if (loading_) return;
    loading_ = ui::loadingModal(
        app_, {.frame = Rect{0, kLoadingTop, W, app_.H - kLoadingTop}, .owner = sheet_.lifetime()});
    app_.get<core::Vxnetwork>().networkRequest2(
        sheet_.lifetime(),
        {.url = "/openspace/destroy.php",
         .fields = core::userFields(app_, {{"sid", sid_}}),
         .listener = [this](const core::ServerReply& reply) { destroyed(reply.succeeded()); },
         .gaveUp = [this] { destroyed(false); }});
  }

  void destroyed(bool gone) {
    loading_.removeSelf();
    if (!gone) {
      ui::toast(app_, core::tr(app_, "Failed"));
      return;
    }
    app_.get<OpenspacelistModel>().updateRequired = true;
    // The room is left, and the panel goes with it.
    app_.get<core::SceneLibrary>().goScene();
  }

  App& app_;
  OsDetail& owner_;
  const ui::Sheet sheet_;
  const SpaceId sid_;
  OpenSpaceRecord record_;  // as it was at the opening
  ScrollView scrollView_;
  Group content_;
  Group notifyOn_;
  Group notifyOff_;
  Text alias_;
  Group followOn_;
  Group followOff_;
  bool following_ = false;
  Group loading_;
};

void OsDetail::show(Lifetime room) {
  const SpaceId sid = app_.G.openspace_id;
  if (!sid || !room.alive()) return;
  sheet_.remove();
  osmodel_ = std::make_unique<OpenspaceModel>(app_, sid);
  app_.get<core::Analytics>().logEvent("openspaceDetailPage");

  const OpenSpaceRecord* cached = cachedRecord(sid);
  OpenSpaceRecord record = cached ? *cached : OpenSpaceRecord{.sid = sid};
  sheet_ = ui::Sheet(app_, {.owner = std::move(room),
                            .motion = ui::Motion::fromRight,
                            .time = kSlideTime,
                            .easeIn = Easing::outQuad,
                            .filter = kDimmer,
                            .closeOnBanner = true});
  panel_ = sheet_.group().attach<Panel>(app_, *this, sheet_, sid, std::move(record));
  app_.runtime().addEventListener<SpaceDataEvent>(
      sheet_.lifetime(), [this](const SpaceDataEvent& event) {
        if (event.phase != SpaceDataEvent::Phase::finished || event.sid != app_.G.openspace_id) {
          return;
        }
        // The refresh's own record: empty while it is being loaded.
        const OpenSpaceRecord& record = app_.get<LiveSpaces>().openspaceData[event.sid];
        settingData(event.sid, &record);
        if (panel_) panel_->refreshed(record);
      });
  osmodel_->getData();
}

void OsDetail::settingData(SpaceId sid, const OpenSpaceRecord* record) const {
  if (!sid) throw std::invalid_argument("ERROR : Not Found sid !!");
  if (!record) record = cachedRecord(sid);
  if (panel_) panel_->showNotification(record && record->is_notification);
}

// The live room's record, or else the one that the screen that led into the space left.
OpenSpaceRecord* OsDetail::cachedRecord(SpaceId sid) const {
  auto& live = app_.get<LiveSpaces>().openspaceData;
  // A record that is being loaded again is there, but empty.
  if (const auto found = live.find(sid); found != live.end() && found->second.sid) {
    return &found->second;
  }
  auto& data = app_.get<OpenspaceCache>().data;
  const auto found = data.find(sid);
  return found == data.end() ? nullptr : &found->second;
}

}  // namespace vx::openspace
