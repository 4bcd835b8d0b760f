#include "users/settings/account_settings.h"

#include "account/login_page.h"
#include "contracts/drawers.h"
#include "contracts/players.h"
#include "contracts/postcells.h"
#include "contracts/sharing.h"
#include "core/downloads.h"
#include "core/library.h"
#include "core/services.h"
#include "core/session.h"
#include "core/translations.h"
#include "core/vxanalysis.h"
#include "core/vxnetwork.h"
#include "platform/display/native_views.h"
#include "platform/display/scroll_view.h"
#include "timeline/timeline.h"
#include "ui/btn.h"
#include "ui/loading.h"
#include "ui/page_view.h"
#include "ui/response_popup.h"
#include "users/settings/profile_photo.h"

namespace vx::users {
namespace {

using core::tr;

constexpr double kPictureRow = 130;
constexpr double kNameRow = 110;
constexpr double kProfileRow = 215;
constexpr double kSnsRow = 100;
constexpr double kTextLeft = 40;
constexpr double kTextWidth = W - 80;
constexpr Color kWarning{216, 40, 60};
constexpr Color kOffColor = Color::grey(165);
constexpr Color kPlaceholder = Color::grey(190);
constexpr double kScrollBackTime = 120;
// The loading box of a save leaves this much of the top of the rows free.
constexpr double kModalFreeTop = 120;

// The button at the right of a title bar that ends the page: Save, or an editor's Done.
void newNextButton(App& app, const Group& bar, const char* key, Action action) {
  ui::newNextButton(app, {.bar = bar, .str = tr(app, key), .action = std::move(action)});
}

// What a save changes in the session record, so that a failed one can put it back.
struct Saved {
  std::string username;
  std::optional<std::string> profile;
  std::string badge_url;
  std::string userBackgroundUrl;
};

class AccountSettings {
 public:
  AccountSettings(App& app, ui::Sheet sheet, Action onSaveStarted);

 private:
  void addRows(const Group& content);
  Group addRow(const Group& content, double& y, double height, Action action) const;
  void showName() const;
  void showProfile() const;
  // Draws the buttons of both connected accounts again.
  void buttonReload();
  void drawSns(Sns sns);
  void openEditor(bool name);

  void save();
  bool nameCheck() const;
  bool profileCheck() const;
  void accountSave();
  void uploaded(PhotoKind kind, const std::string& url);
  void sendUpdate();
  void saved();
  void failed(const std::string& reason);
  void restore();

  App& app_;
  ui::Sheet sheet_;
  Action onSaveStarted_;
  std::string nameText_;
  std::string profileText_;
  Text nameLabel_;
  Text nameWarning_;
  Text profileLabel_;
  Text profilePlaceholder_;
  Group snsRows_[2];
  std::optional<ProfilePhoto> photo_;
  Group modal_;

  // One save at a time: a second Save is ignored until this one has ended.
  bool saving_ = false;
  int uploadsExpected_ = 0;
  int uploadsAnswered_ = 0;
  std::string newBadge_;
  std::string newHeader_;
  Saved before_;
  Scope save_{sheet_.lifetime()};
};

AccountSettings::AccountSettings(App& app, ui::Sheet sheet, Action onSaveStarted)
    : app_(app), sheet_(std::move(sheet)), onSaveStarted_(std::move(onSaveStarted)) {
  UserInfoData& user = app.userInfoData;
  nameText_ = user.username;
  profileText_ = user.profile.value_or("");
  app.G.nowPage = "myProfileSettingPage";

  const Group group = sheet_.group();
  group.newRect(app.screen(), ui::kBackground).onTouch([](const TouchEvent&) { return true; });
  const ui::PageView page = ui::newPageView(app, {.group = group,
                                                  .title = tr(app, "AccountSettings"),
                                                  .back = ui::BackStyle::cross,
                                                  .backAction = sheet_.closer()});
  newNextButton(app, page.titleBarGroup, "Save", [this] { save(); });
  const ScrollView scrollView(page.content, {.frame = page.body, .endPadding = 60});
  addRows(scrollView.content());
  if (const Group bar = app.get<contracts::Players>().pl_bgGroup()) bar.toFront();
  // A close during a save drops its answers, so the record must not keep what may not be saved.
  // The rows go back to the top as the overlay slides away.
  sheet_.lifetime().onEnd(app.lifetime().guard([this, scrollView] {
    scrollView.scrollToStart(kScrollBackTime);
    if (saving_) restore();
  }));
}

Group AccountSettings::addRow(const Group& content, double& y, double height, Action action) const {
  const Group row = ui::newRect(app_, {.group = content,
                                       .frame = {0, y, W, height},
                                       .pushedColor = ui::kPaleGreen,
                                       .action = std::move(action)});
  row.newRect({0, height - 2, W, 2}, ui::kBackground);
  y += height;
  return row;
}

void AccountSettings::addRows(const Group& content) {
  double y = 0;
  const auto pictureRow = [&](const char* key, PhotoKind kind) {
    const Group row =
        addRow(content, y, kPictureRow, [this, kind] { photo_->choosePicture(kind); });
    row.newText({tr(app_, key), 30, ui::kTextColor}).at(Anchor::centerLeft, {170, kPictureRow / 2});
    return row.newGroup().at({40, (kPictureRow - 90) / 2});
  };
  const Group badge = pictureRow("BadgePhoto", PhotoKind::userimage);
  const Group header = pictureRow("HeaderPhoto", PhotoKind::header);
  photo_.emplace(app_, sheet_.lifetime(), badge, header.at({35, (kPictureRow - 100) / 2}));

  // The current pictures, once they are in the download cache.
  const UserInfoData& user = app_.userInfoData;
  auto& downloads = app_.get<core::Downloads>();
  const auto previewOf = [&](const std::string& url, bool isBadge) {
    const auto show = [this, isBadge](const std::string& name) {
      isBadge ? photo_->setUserImage(name) : photo_->setHeaderImage(name);
    };
    if (url.empty()) return show("");
    downloads.checkDownload(sheet_.lifetime(), url,
                            [show](const core::Download& file) { show(file.ok ? file.name : ""); });
  };
  previewOf(user.badge_url, true);
  previewOf(user.userBackgroundUrl, false);

  const Group name = addRow(content, y, kNameRow, [this] { openEditor(true); });
  nameLabel_ =
      name.newText({"", 31, ui::kTextColor}).at(Anchor::centerLeft, {kTextLeft, kNameRow / 2});
  nameWarning_ = name.newText({tr(app_, "PleaseInputYourName"), 29, kWarning})
                     .at(Anchor::centerLeft, {kTextLeft, kNameRow / 2});
  nameWarning_.setVisible(false);
  showName();

  const Group profile = addRow(content, y, kProfileRow, [this] { openEditor(false); });
  profileLabel_ =
      profile
          .newText(
              {.text = "", .size = 29, .color = ui::kTextColor, .width = kTextWidth, .height = 175})
          .at(Anchor::topLeft, {kTextLeft, 20});
  profilePlaceholder_ =
      profile.newText({tr(app_, "Bio"), 29, kPlaceholder}).at(Anchor::topLeft, {kTextLeft, 20});
  showProfile();

  y += 30;
  for (const Sns sns : {Sns::facebook, Sns::twitter}) {
    const Group row = addRow(content, y, kSnsRow, {});
    row.newImage(sns == Sns::facebook ? "Images/image/facebook.png" : "Images/image/twitter.png")
        .at(Anchor::center, {70, kSnsRow / 2});
    snsRows_[sns == Sns::facebook ? 0 : 1] = row.newGroup();
  }
  buttonReload();

  y += 30;
  const Group account = addRow(content, y, kSnsRow, [this] {
    account::openLoginPage(app_, sheet_.lifetime().guard([this] { sheet_.close(); }));
  });
  // Shown as it stands in every language.
  account.newText({"アカウント登録・ログアウト", 30, ui::kTextColor})
      .at(Anchor::centerLeft, {kTextLeft, kSnsRow / 2});
}

void AccountSettings::showName() const {
  nameWarning_.setVisible(false);
  nameLabel_.setVisible(true);
  std::string oneLine = nameText_;
  std::erase_if(oneLine, [](char c) { return c == '\n' || c == '\r'; });
  nameLabel_.setText(core::textTruncate(app_, oneLine, "...", kTextWidth, 31));
}

void AccountSettings::showProfile() const {
  profilePlaceholder_.setText(tr(app_, "Bio"));
  profilePlaceholder_.setTextColor(kPlaceholder);
  profilePlaceholder_.setVisible(profileText_.empty());
  profileLabel_.setVisible(true);
  profileLabel_.setText(profileText_);
}

void AccountSettings::buttonReload() {
  drawSns(Sns::facebook);
  drawSns(Sns::twitter);
}

// The end action may come after the overlay has gone, and then draws nothing.
void AccountSettings::drawSns(Sns sns) {
  const Group holder = snsRows_[sns == Sns::facebook ? 0 : 1];
  holder.removeChildren();
  auto& sharing = app_.get<contracts::Sharing>();
  const bool connected = sharing.connectCheck(sns);
  ui::newText(app_, {.group = holder,
                     .str = tr(app_, connected ? "Connected" : "Connect"),
                     .position = {W - 40, kSnsRow / 2},
                     .align = Align::right,
                     .fontSize = 25,
                     .fontColor = connected ? ui::kGreen : kOffColor,
                     .action = [this, sns, connected] {
                       auto& sharing = app_.get<contracts::Sharing>();
                       const Action redraw = [this, sns] { drawSns(sns); };
                       connected ? sharing.unconnect(sheet_.lifetime(), sns, redraw)
                                 : sharing.connect(sheet_.lifetime(), sns, redraw);
                     }});
}

void AccountSettings::openEditor(bool name) {
  const int limit = name ? kMaxNameLength : kMaxProfileLength;
  // Every way of closing shows what the edits took.
  const ui::Sheet editor(app_, {.owner = sheet_.lifetime(), .onClose = [this] {
                                  app_.stage().dismissKeyboard();
                                  showName();
                                  showProfile();
                                }});
  const ui::PageView page = ui::newPageView(app_, {.group = editor.group(),
                                                   .title = tr(app_, name ? "Name" : "Bio"),
                                                   .back = ui::BackStyle::cross,
                                                   .backAction = editor.closer(),
                                                   .background = kWhite});
  std::string& value = name ? nameText_ : profileText_;
  const double fieldHeight = name ? 70 : 300;
  const Text counter = page.content.newText({"", 26, ui::kSubTextColor})
                           .at(Anchor::topRight, {W - 30, page.body.y + fieldHeight + 50});
  // Over the limit the counter says so, and an empty name is refused once the editing ends.
  const auto count = [this, counter, limit, name](const std::string& text, bool ending) {
    const int length = core::utf8len(text);
    if (length > limit) {
      counter.setText(tr(app_, "NumberOfCharactersIsOver"));
      counter.setTextColor(ui::kRed);
    } else if (ending && name && length == 0) {
      counter.setText(tr(app_, "PleaseInputYourName"));
      counter.setTextColor(ui::kRed);
    } else {
      counter.setText(std::to_string(length) + "/" + std::to_string(limit));
      counter.setTextColor(ui::kSubTextColor);
    }
    return length;
  };
  count(value, false);
  const auto listener = [this, &value, count, limit](const TextFieldEvent& event) {
    using Phase = TextFieldEvent::Phase;
    if (event.phase == Phase::began) return;
    const bool ending = event.phase == Phase::ended || event.phase == Phase::submitted;
    if (count(event.text, ending) <= limit) value = event.text;
    if (ending) app_.stage().dismissKeyboard();
  };
  const TextFieldOptions options{.frame = {30, page.body.y + 30, W - 60, fieldHeight},
                                 .text = value,
                                 .fontSize = 28,
                                 .textColor = ui::kTextColor,
                                 .listener = listener};
  const TextField field =
      name ? newTextField(page.content, options) : newTextBox(page.content, options);
  page.content.newRect({30, page.body.y + fieldHeight + 36, W - 60, 2}, ui::kHairline);
  field.setKeyboardFocus();
  newNextButton(
      app_, page.titleBarGroup, "Done", [this, editor, field, name, count, limit, &value] {
        app_.get<core::Vxanalysis>().session(name ? "name_finish" : "introduction_finish");
        app_.stage().dismissKeyboard();
        const int length = count(field.text(), true);
        if (length > limit || (name && length == 0)) return;
        value = field.text();
        editor.close();
      });
}

void AccountSettings::save() {
  app_.stage().dismissKeyboard();
  if (saving_) return;
  core::guestPermission(app_, [this] {
    // Both checks run, so that both rows show what is wrong.
    const bool nameOk = nameCheck();
    if (profileCheck() && nameOk) accountSave();
  });
}

bool AccountSettings::nameCheck() const {
  const int length = core::utf8len(nameText_);
  if (length > 0 && length <= kMaxNameLength) {
    showName();
    return true;
  }
  nameLabel_.setVisible(false);
  nameWarning_.setText(length == 0
                           ? tr(app_, "PleaseInputYourName")
                           : std::to_string(kMaxNameLength) + tr(app_, "CharactersOrLess_2"));
  nameWarning_.setVisible(true);
  return false;
}

bool AccountSettings::profileCheck() const {
  if (core::utf8len(profileText_) <= kMaxProfileLength) {
    showProfile();
    return true;
  }
  profileLabel_.setVisible(false);
  profilePlaceholder_.setText(std::to_string(kMaxProfileLength) + tr(app_, "CharactersOrLess_2"));
  profilePlaceholder_.setTextColor(kWarning);
  profilePlaceholder_.setVisible(true);
  return false;
}

void AccountSettings::accountSave() {
  saving_ = true;
  save_.renew();
  const Rect rows{0, ui::kTitleBarHeight, W, app_.H - ui::kTitleBarHeight};
  const Rect blocked{0, rows.y + kModalFreeTop, W, rows.height - kModalFreeTop};
  modal_ = ui::loadingModal(app_, {.group = sheet_.group(),
                                   .frame = blocked,
                                   .centre = rows.center(),
                                   .owner = save_.lifetime()});
  UserInfoData& user = app_.userInfoData;
  before_ = {user.username, user.profile, user.badge_url, user.userBackgroundUrl};
  newBadge_.clear();
  newHeader_.clear();
  user.username = nameText_;
  user.profile = profileText_;

  uploadsExpected_ = 0;
  uploadsAnswered_ = 0;
  for (const PhotoKind kind : {PhotoKind::userimage, PhotoKind::header}) {
    if (!photo_->changed(kind)) continue;
    ++uploadsExpected_;
    photo_->uploadPicture(
        kind, save_.lifetime(), [this, kind](const std::string& url) { uploaded(kind, url); },
        [this](const PhotoFailure& failure) { failed(failure.reason); });
  }
  if (uploadsExpected_ == 0) sendUpdate();
  if (onSaveStarted_) onSaveStarted_();
}

void AccountSettings::uploaded(PhotoKind kind, const std::string& url) {
  UserInfoData& user = app_.userInfoData;
  if (kind == PhotoKind::userimage) {
    newBadge_ = url;
    user.badge_url = url;
  } else {
    newHeader_ = url;
    user.userBackgroundUrl = url;
  }
  if (++uploadsAnswered_ == uploadsExpected_) sendUpdate();
}

void AccountSettings::sendUpdate() {
  const UserInfoData& user = app_.userInfoData;
  auto& analysis = app_.get<core::Vxanalysis>();
  analysis.event({.name = "C0104"});
  analysis.session("account_finish");
  const auto given = [](const std::string& url) {
    return url.empty() ? std::nullopt : std::optional(url);
  };
  app_.get<core::Vxnetwork>().networkRequest2(
      save_.lifetime(), {.url = "/users/update_profile.php",
                         .fields = {{"token", user.token},
                                    {"uid", user.id},
                                    {"language", app_.isLanguage},
                                    {"username", core::url_encode(nameText_)},
                                    {"badge_url", given(newBadge_)},
                                    {"userbackground_url", given(newHeader_)},
                                    {"profile", core::url_encode(profileText_)}},
                         .listener =
                             [this](const core::ServerReply& reply) {
                               if (reply.failed()) return failed(reply.reason());
                               saved();
                             },
                         .gaveUp = [this] { failed(""); }});
}

void AccountSettings::saved() {
  UserInfoData& user = app_.userInfoData;
  auto& files = app_.files();
  auto& downloads = app_.get<core::Downloads>();
  const auto replace = [&](const std::string& old, const std::string& url, const char* file) {
    // A first picture replaces none, and leaves the cache alone.
    if (!old.empty()) files.deleteDocument(core::basename(old), Dir::temporary);
    files.writeText(user.file(file), url);
    downloads.checkDownload(app_.lifetime(), url, [](const core::Download&) {});
  };
  if (!newBadge_.empty()) {
    replace(before_.badge_url, newBadge_, "userIconUrl.txt");
    const std::string guestFile = app_.config.userInfoDataFile;
    if (const auto stored = files.readText(guestFile)) {
      const Json profile = Json::parse(*stored);
      if (profile.isObject())
        files.writeText(guestFile, profile.with("badge_url", newBadge_).dump());
    }
  }
  if (!newHeader_.empty()) replace(before_.userBackgroundUrl, newHeader_, "userHeadderUrl.txt");
  saving_ = false;
  modal_.removeSelf();
  app_.get<contracts::Drawers>().createUserMenu();
  sheet_.close();
  app_.get<timeline::Timeline>().isReload = true;
}

// Nothing is kept of the save, and Save may be pressed again.
void AccountSettings::restore() {
  UserInfoData& user = app_.userInfoData;
  user.username = before_.username;
  user.profile = before_.profile;
  user.badge_url = before_.badge_url;
  user.userBackgroundUrl = before_.userBackgroundUrl;
  saving_ = false;
}

void AccountSettings::failed(const std::string& reason) {
  save_.renew();
  restore();
  modal_.removeSelf();
  if (!reason.empty()) core::vxprint(app_, "profile not saved: " + reason);
  ui::responsePopup(app_, {.type = ui::Toast::twoLines,
                           .text = tr(app_, "ProfileNotSaved"),
                           .subText = tr(app_, "PleaseTryAgain")});
}

}  // namespace

void createProfilePage(App& app, Action onSaveStarted) {
  app.get<contracts::Postcells>().playStop();
  app.get<core::Analytics>().logEvent("myAccountEditPage");
  app.get<core::Vxanalysis>().session("profile_change");
  app.get<core::Vxanalysis>().event({.name = "C0101"});
  // The pictures picked at the last opening.
  app.files().deleteDocument(app.userInfoData.tmpUserImageFile, Dir::temporary);
  app.files().deleteDocument(app.userInfoData.tmpUserHeaderFile, Dir::temporary);

  auto restore = std::make_shared<std::string>();
  const ui::Sheet sheet(app, {.motion = ui::Motion::fromBottom,
                              .time = sceneTimer[1],
                              .easeIn = Easing::linear,
                              .easeOut = Easing::linear,
                              .filter = std::nullopt,
                              .onClose = [&app, restore] {
                                app.stage().dismissKeyboard();
                                app.G.nowPage = *restore;
                              }});
  // A post made from the page below, after the close, goes where that page sends it.
  *restore = app.G.nowPage;
  sheet.group().attach<AccountSettings>(app, sheet, std::move(onSaveStarted));
}

}  // namespace vx::users
