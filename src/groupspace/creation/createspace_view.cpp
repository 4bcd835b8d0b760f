#include "groupspace/creation/createspace_view.h"

#include "core/downloads.h"
#include "core/library.h"
#include "core/scene_library.h"
#include "core/session.h"
#include "core/translations.h"
#include "core/vxanalysis.h"
#include "groupspace/closespace_model.h"
#include "groupspace/list/closespacelist_model.h"
#include "groupspace/wizard/info_page.h"
#include "groupspace/wizard/open_space_wizard.h"
#include "groupspace/wizard/theme_page.h"
#include "openspace/list/openspacelist_model.h"
#include "ui/btn.h"
#include "ui/empty_state.h"
#include "ui/loading.h"
#include "ui/page_view.h"
#include "ui/photo_pick.h"
#include "ui/response_popup.h"
#include "ui/userimage.h"

namespace vx::groupspace {
namespace {

constexpr double kRowsTop = kSpaceNameBox.bottom() + 32;
constexpr double kGroupEntryDelay = 500;
constexpr double kPhotoSize = 60;
constexpr double kPickDelay = 300;
// The own-picture bar stands above the theme grid.
constexpr double kBarRoom = 140;
constexpr Rect kBar{24, 10, W - 48, 120};
constexpr double kThumbnailSize = 90;
constexpr double kAccessRowHeight = 130;

struct Texts {
  const char* title;
  const char* done;
  const char* name;
  const char* info;
  const char* emptyName;
  const char* longName;
  const char* longInfo;
  const char* failed;
};
constexpr Texts kSpaceTexts{"NewSpace",
                            "Done2",
                            "SpaceName",
                            "Spaceinfo",
                            "PleaseInputSpacename",
                            "Spacename_CharactersOrLess",
                            "Spaceinfo_CharactersOrLess",
                            "CreationFailed"};
constexpr Texts kGroupTexts{"NewGroup",
                            "Done2",
                            "GroupName",
                            "Groupinfo",
                            "PleaseInputGroupname",
                            "Groupname_CharactersOrLess",
                            "Groupinfo_CharactersOrLess",
                            "GroupNotSaved"};

const Texts& textsOf(CreateMode mode) {
  return mode == CreateMode::editGroup ? kGroupTexts : kSpaceTexts;
}

}  // namespace

CreateSpaceView::CreateSpaceView(App& app, Lifetime visit, CreateMode mode)
    : app_(app),
      visit_(std::move(visit)),
      mode_(mode),
      backgroundFile_(pictureFileName(app, "spaceBg")),
      photoFile_(pictureFileName(app, "groupBg")),
      saves_(visit_) {}

ui::Sheet CreateSpaceView::openPage(Action onClose) {
  return ui::Sheet(app_, {.owner = visit_,
                          .motion = ui::Motion::fromBottom,
                          .time = sceneTimer[0],
                          .onClose =
                              [&app = app_, onClose = std::move(onClose)] {
                                app.stage().dismissKeyboard();
                                if (onClose) onClose();
                              },
                          .onClosed =
                              [&app = app_] {
                                app.get<core::SceneLibrary>().goScene(
                                    {.type = Effect::fromTop, .time = sceneTimer[0]});
                              }});
}

ui::Sheet CreateSpaceView::openSubPage() {
  subPage_ = ui::Sheet(app_, {.owner = form_.lifetime(),
                              .motion = ui::Motion::fromRight,
                              .time = sceneTimer[0],
                              .onClose = [&app = app_] { app.stage().dismissKeyboard(); }});
  return subPage_;
}

void CreateSpaceView::runtimeEventHandler(Action action) {
  afterEdit_ = std::move(action);
  auto& runtime = app_.runtime();
  runtime.addEventListener<CreatespaceInfoEvent>(
      visit_, [this](const CreatespaceInfoEvent& event) { loaded(event); });
  runtime.addEventListener<CreatespaceUploadEvent>(
      visit_, [this](const CreatespaceUploadEvent& event) { uploaded(event); });
  runtime.addEventListener<CreatespacePostEvent>(
      visit_, [this](const CreatespacePostEvent& event) { posted(event.data); });
  runtime.addEventListener<CreatespaceInviteEvent>(
      visit_, [this](const CreatespaceInviteEvent& event) { invited(event.reply); });
  runtime.addEventListener<CreatespaceStyleEvent>(visit_,
                                                  [this](const CreatespaceStyleEvent& event) {
                                                    if (styles_) styles_(event.reply);
                                                  });
}

// The form.

ui::Sheet CreateSpaceView::createMenu() {
  const Texts& texts = textsOf(mode_);
  app_.get<core::Vxanalysis>().session(isEdit() ? "make_setting" : "make_openpage");
  form_ = openPage();
  const ui::PageView page = ui::newPageView(app_, {.group = form_.group(),
                                                   .title = core::tr(app_, texts.title),
                                                   .back = ui::BackStyle::cross,
                                                   .backAction = form_.closer()});
  ui::newNextButton(app_, {.bar = page.titleBarGroup,
                           .str = core::tr(app_, texts.done),
                           .action = [this] { check(); }});
  nameBox_ = std::make_unique<NameBox>(
      app_, page.content,
      NameBoxOptions{.frame = kSpaceNameBox, .hint = nameHint(app_, texts.name)});

  const auto top = [](int index) { return kRowsTop + index * kFormRowHeight; };
  themeRow_ = addFormRow(app_, page.content, top(0), "styleIcon", [this] { openThemePage(); });
  infoRow_ = addFormRow(app_, page.content, top(1), "detailIcon", [this] { openInfoPage(); });
  showTheme(core::tr(app_, "Normal"));
  setRowText(app_, infoRow_.text, core::tr(app_, texts.info), ui::kSubTextColor);
  if (isEdit()) {
    const FormRow photo = addFormRow(app_, page.content, top(2), "", [this] { openPhotoMenu(); });
    setRowText(app_, photo.text, core::tr(app_, "Groupphoto"), ui::kTextColor);
    photo_ = photo.group.newGroup().at({52 - kPhotoSize / 2, (kFormRowHeight - kPhotoSize) / 2});
    photo_.newImage("Images/editedSpace/groupPhoto.png").at({kPhotoSize / 2, kPhotoSize / 2});
    load();
  } else {
    accessRow_ = addFormRow(app_, page.content, top(2), "accessIcon", [this] { openAccessPage(); });
    setRowText(app_, accessRow_.text, core::tr(app_, "FullAccess"), ui::kTextColor);
  }
  return form_;
}

void CreateSpaceView::showTheme(const std::string& name) const {
  setRowText(app_, themeRow_.text, core::tr(app_, "Theme") + name, ui::kTextColor);
}

void CreateSpaceView::openThemePage() {
  if (subPage_) return;
  const ui::Sheet page = openSubPage();
  const Group content = showThemePage(
      app_, page,
      [this](int id, const std::string& name) {
        backgroundChanged_ = false;
        theme_ = id;
        showTheme(name);
        app_.files().deleteDocument(backgroundFile_, Dir::temporary);
      },
      kBarRoom,
      [this, page](StylesListener listener) {
        // The listener is dropped with its page, so a late list draws nothing.
        styles_ = std::move(listener);
        styleModel_.emplace(app_, page.lifetime());
        styleModel_->getStyleImage();
      });
  drawOwnPictureBar(content);
}

void CreateSpaceView::drawOwnPictureBar(const Group& content) {
  const Group bar = content.newGroup().named("own picture").at({kBar.x, kBar.y});
  bar.newImage("Images/icon/customizeBar.png").at(Anchor::topLeft, {0, 0});
  bar.newText({core::tr(app_, "Customize_2"), 28, ui::kTextColor, true})
      .at(Anchor::centerLeft, {kThumbnailSize + 50, kBar.height / 2});
  bar.newImage("Images/editedSpace/cellBtn.png").at({kBar.width - 36, kBar.height / 2});
  background_ = bar.newGroup().at({15, (kBar.height - kThumbnailSize) / 2});
  showBackground();
  bar.onTap([this, page = subPage_] {
    ui::choosePhoto(app_, page.lifetime(), [this, page](const std::string& path) {
      // Fitted to the room below the status bar, where the background is shown.
      if (!ui::saveFittedPicture(app_, path, {W, app_.H - SH}, backgroundFile_)) {
        return ui::toast(app_, core::tr(app_, "PictureUnreadable")), void();
      }
      app_.timers().performWithDelay(page.lifetime(), kPickDelay, [this, page] {
        showBackground();
        backgroundChanged_ = true;
        theme_ = GroupSpaceRecord::kOwnPicture;
        showTheme(core::tr(app_, "Customize"));
        page.close();
      });
    });
  });
}

void CreateSpaceView::showBackground() const {
  background_.removeChildren();
  if (!app_.files().checkDocument(backgroundFile_, Dir::temporary)) {
    background_.newImage("Images/icon/gear.png").at(Anchor::topLeft, {0, 0});
    return;
  }
  ui::newCenterSquare(app_, {.group = background_,
                             .image_url = backgroundFile_,
                             .size = kThumbnailSize,
                             .dir = Dir::temporary});
}

void CreateSpaceView::openInfoPage() {
  if (subPage_) return;
  // Only Done takes what the box holds.
  showInfoPage(app_, openSubPage(),
               {.title = core::tr(app_, textsOf(mode_).info),
                .text = infoDraft_,
                .onEdited = [this](const TextFieldEvent& event) { infoDraft_ = event.text; },
                .onDone =
                    [this](const std::string& text) {
                      if (text.empty()) return;
                      info_ = text;
                      setRowText(app_, infoRow_.text, text, ui::kTextColor);
                    }});
}

void CreateSpaceView::openAccessPage() {
  if (subPage_) return;
  const ui::Sheet sheet = openSubPage();
  const ui::PageView page = ui::newPageView(app_, {.group = sheet.group(),
                                                   .title = core::tr(app_, "AccessControl"),
                                                   .backAction = sheet.closer()});
  struct Choice {
    int access;
    const char* title;
    const char* line;
  };
  constexpr Choice kChoices[] = {{kFullAccess, "FullAccess_2", "AllMembersCanPostAndPlay"},
                                 {kPlayOnly, "PlayOnly_2", "PlayOnly"}};
  double top = page.body.y + 24;
  for (const Choice& choice : kChoices) {
    const Group row = page.content.newGroup().named("access").at({0, top});
    row.newRect({0, 0, W, kAccessRowHeight});
    row.newRect({0, kAccessRowHeight - 2, W, 2}, ui::kHairline);
    row.newText({core::tr(app_, choice.title), 30, ui::kTextColor, true})
        .at(Anchor::centerLeft, {40, 44});
    row.newText({core::tr(app_, choice.line), 24, ui::kSubTextColor})
        .at(Anchor::centerLeft, {40, 90});
    if (choice.access == access_) {
      row.newImage("Images/editedSpace/checked.png").at({W - 56, kAccessRowHeight / 2});
    }
    row.onTap([this, sheet, choice] {
      access_ = choice.access;
      setRowText(app_, accessRow_.text, core::tr(app_, choice.title), ui::kTextColor);
      sheet.close();
    });
    top += kAccessRowHeight;
  }
}

void CreateSpaceView::openPhotoMenu() {
  ui::choosePhoto(app_, form_.lifetime(), [this](const std::string& path) {
    // A cancelled pick never comes here, so the row keeps what it showed.
    if (!ui::saveFittedPicture(app_, path, pictureBox(app_), photoFile_)) {
      return ui::toast(app_, core::tr(app_, "PictureUnreadable")), void();
    }
    app_.timers().performWithDelay(form_.lifetime(), kPickDelay, [this] {
      iconChanged_ = true;
      app_.timers().performWithDelay(form_.lifetime(), kPickDelay,
                                     [this] { showPhoto(photoFile_); });
    });
  });
}

void CreateSpaceView::showPhoto(const std::string& fileName) const {
  photo_.removeChildren();
  ui::newCircle(app_, {.group = photo_, .image_url = fileName, .size = kPhotoSize});
}

// The group being edited.

void CreateSpaceView::load() {
  if (!app_.G.closespace_id) {
    ui::toast(app_, core::tr(app_, "NoGroupToEdit"));
    return;
  }
  loading_ = ui::loadingModal(app_, {.owner = form_.lifetime()});
  model_.emplace(app_, saves_.renew());
  model_->closespaceInfo();
}

void CreateSpaceView::loaded(const CreatespaceInfoEvent& event) {
  loading_.removeSelf();
  if (event.givenUp) return;  // the request frame has told the user
  // A refusal names no group, and must not be saved over the real settings.
  const auto& group = event.record;
  if (!group || !group->type) {
    ui::toast(app_, core::tr(app_, "GroupNotLoaded"));
    return;
  }
  loadedSettings_ = true;
  nameBox_->setName(group->title);
  theme_ = *group->type;
  showTheme(theme_ == GroupSpaceRecord::kOwnPicture && group->style_name.empty()
                ? core::tr(app_, "Customize")
                : group->style_name);
  if (!group->icon.empty()) iconUrl_ = group->icon;
  if (!group->bgi.empty()) bgi_ = group->bgi;
  if (!group->index_bgi.empty()) indexBgi_ = group->index_bgi;
  info_ = group->detail;
  infoDraft_ = group->detail;
  if (!group->detail.empty()) setRowText(app_, infoRow_.text, group->detail, ui::kTextColor);
  if (iconUrl_) {
    app_.get<core::Downloads>().checkDownload(photo_.lifetime(), *iconUrl_,
                                              [this](const core::Download& icon) {
                                                if (icon.ok && !iconChanged_) showPhoto(icon.name);
                                              });
  }
}

// Saving.

void CreateSpaceView::check() {
  app_.stage().dismissKeyboard();
  if (saving_ || (isEdit() && !loadedSettings_)) return;
  const Texts& texts = textsOf(mode_);
  const int nameLength = core::utf8len(nameBox_->name());
  const bool namePasses = nameLength > 0 && nameLength <= kLongestSpaceName;
  const bool infoPasses = core::utf8len(info_.value_or("")) <= kLongestSpaceInfo;
  if (!namePasses) {
    nameBox_->showError(core::tr(app_, nameLength == 0 ? texts.emptyName : texts.longName));
  }
  if (!infoPasses) setRowText(app_, infoRow_.text, core::tr(app_, texts.longInfo), ui::kRed);
  if (namePasses && infoPasses) save();
}

void CreateSpaceView::save() {
  saving_ = true;
  model_.emplace(app_, saves_.renew());
  loading_.removeSelf();
  loading_ = ui::loadingModal(app_, {.owner = visit_});
  pending_ = int(backgroundChanged_) + int(iconChanged_);
  answered_ = 0;
  if (backgroundChanged_) model_->uploadImage(SpacePicture::background, backgroundFile_);
  if (iconChanged_) model_->uploadImage(SpacePicture::icon, photoFile_);
  if (pending_ == 0) send();
}

void CreateSpaceView::uploaded(const CreatespaceUploadEvent& event) {
  if (!event.picture) return failed(core::tr(app_, "PictureNotSent"));
  // Sent once: a save that fails after this keeps the picture's address.
  if (event.type == SpacePicture::background) {
    bgi_ = event.picture->url;
    indexBgi_ = event.picture->indexUrl;
    theme_ = GroupSpaceRecord::kOwnPicture;
    backgroundChanged_ = false;
  } else {
    iconUrl_ = event.picture->url;
    iconChanged_ = false;
  }
  if (++answered_ == pending_) send();
}

void CreateSpaceView::send() {
  std::optional<std::string> info;
  if (info_) info = core::url_encode(*info_);
  const std::string title = core::url_encode(nameBox_ ? nameBox_->name() : "");
  app_.get<core::Vxanalysis>().session(mode_ == CreateMode::publicSpace ? "finish_making_open"
                                                                        : "finish_making_group");
  switch (mode_) {
    case CreateMode::publicSpace:
      return model_->postSpace({.url = "/openspace/create.php",
                                .title = title,
                                .detail = info,
                                .type = theme_,
                                .bgi = theme_ == 0 ? bgi_ : std::nullopt,
                                .index_bgi = theme_ == 0 ? indexBgi_ : std::nullopt,
                                .permission = access_,
                                .date = 0});
    case CreateMode::newGroup:
      return model_->postSpace({.url = "/closespace/create.php", .type = theme_});
    case CreateMode::editGroup:
      if (theme_ != 0) bgi_ = indexBgi_ = std::nullopt;
      return model_->postSpace({.url = "/closespace/update.php",
                                .sid = app_.G.closespace_id,
                                .title = title,
                                .detail = info,
                                .type = theme_,
                                .bgi = bgi_,
                                .index_bgi = indexBgi_,
                                .icon = iconUrl_});
  }
}

void CreateSpaceView::posted(const std::optional<Json>& reply) {
  // The request frame tells of a request that it gave up.
  if (!reply) return failed({});
  if ((*reply)["result"].textOr() != "success")
    return failed(core::tr(app_, textsOf(mode_).failed));
  loading_.removeSelf();
  space_ = *reply;
  if (mode_ == CreateMode::publicSpace) {
    app_.get<openspace::OpenspacelistModel>().updateRequired = true;
    const auto space = openspace::OpenSpaceRecord::read(*reply);
    form_.close();
    if (space) announceSpace(app_, *space, (*reply)["space_url"].textOr(), [] { return true; });
    return;
  }
  app_.get<ClosespacelistModel>().updateRequired = true;
  if (const auto sid = (*reply)["sid"].id<SpaceId>()) app_.G.closespace_id = sid;
  if (isEdit()) {
    saving_ = false;
    if (afterEdit_) afterEdit_();
    return;
  }
  loading_ = ui::loadingModal(app_, {.passTouches = true, .owner = visit_});
  model_->inviteUser(members_);
}

void CreateSpaceView::invited(const InviteReply& reply) {
  const auto group = space_ ? GroupSpaceRecord::read(*space_) : std::nullopt;
  if (!group) return;
  reportInvitation(app_, reply, group->sid);
  // The page goes back to where it was opened from, and the group is entered from there.
  const ui::Sheet page = form_;
  page.close();
  App& app = app_;
  app.timers().performWithDelay(
      app.get<core::Session>().lifetime(), kGroupEntryDelay,
      [&app, group = *group] { enterGroup(app, group, Effect::fromRight, 0); });
}

void CreateSpaceView::failed(const std::string& message) {
  saves_.renew();
  loading_.removeSelf();
  saving_ = false;
  if (memberPage_) memberPage_->unblock();
  if (!message.empty()) ui::toast(app_, message);
}

// The member page.

ui::Sheet CreateSpaceView::inviteUser() {
  form_ = openPage([&app = app_] { app.G.groupMemberNum.reset(); });
  memberPage_ = std::make_unique<MemberPage>(
      app_, form_,
      [this](const std::vector<UserId>& members) {
        members_ = members;
        theme_ = 1;
        save();
      },
      ui::BackStyle::cross);
  return form_;
}

}  // namespace vx::groupspace
