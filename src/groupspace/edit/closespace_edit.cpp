#include "groupspace/edit/closespace_edit.h"

#include "core/downloads.h"
#include "core/library.h"
#include "core/services.h"
#include "core/session.h"
#include "core/translations.h"
#include "core/vxnetwork.h"
#include "groupspace/closespace_model.h"
#include "groupspace/list/closespacelist_model.h"
#include "groupspace/wizard/info_page.h"
#include "groupspace/wizard/space_pictures.h"
#include "groupspace/wizard/theme_page.h"
#include "ui/empty_state.h"
#include "ui/loading.h"
#include "ui/photo_pick.h"
#include "ui/response_popup.h"
#include "ui/userimage.h"

namespace vx::groupspace {
namespace {

constexpr double kRowsTop = kSpaceNameBox.bottom() + 32;
constexpr double kPhotoSize = 60;
constexpr double kPhotoDelay = 300;

// The group's record in the cache takes what was saved.
void keepSaved(App& app, SpaceId sid, const std::string& name,
               const std::optional<std::string>& info, const core::ServerReply& reply) {
  const auto saved = GroupSpaceRecord::read(reply["spaces"].at(0));
  GroupSpaceRecord* cached = app.get<ClosespaceModel>().find(sid);
  if (!saved || !cached) return;
  cached->title = name;
  if (info) cached->detail = *info;
  cached->type = saved->type;
  cached->bgi = saved->bgi;
  cached->bgm = saved->bgm;
  if (saved->type == GroupSpaceRecord::kOwnPicture) {
    app.get<core::Downloads>().checkDownload(app.get<core::Session>().lifetime(), saved->bgi,
                                             [](const core::Download&) {});
  }
}

}  // namespace

ui::Sheet ClosespaceEdit::show(App& app, EditOptions options) {
  const ui::Sheet sheet(
      app, {.owner = options.owner,
            .motion = options.fromBottom ? ui::Motion::fromBottom : ui::Motion::fromRight,
            .time = sceneTimer[options.fromBottom ? 1 : 0],
            .filter = ui::kDim,
            .onClose = [&app] { app.stage().dismissKeyboard(); }});
  // A sheet whose owner has already gone holds nothing to load into.
  const Ref<ClosespaceEdit> edit =
      sheet.group().attach<ClosespaceEdit>(app, sheet, std::move(options));
  if (edit.get()) edit->load();
  return sheet;
}

ClosespaceEdit::ClosespaceEdit(App& app, const ui::Sheet& sheet, EditOptions options)
    : app_(app),
      sheet_(sheet),
      options_(std::move(options)),
      sid_(app.G.closespace_id),
      photoFile_(pictureFileName(app, "editGroupBg")),
      page_(ui::newPageView(
          app, {.group = sheet.group(),
                .title = core::tr(app, "GroupEdit"),
                .back = options_.fromBottom ? ui::BackStyle::cross : ui::BackStyle::chevron,
                .backAction = sheet.closer(),
                .rightStr = core::tr(app, "Save"),
                .rightAction = [this] { save(); }})),
      nameBox_(app, page_.content,
               {.frame = kSpaceNameBox,
                .hint = core::tr(app, "Groupname_CharactersOrLess_2"),
                .required = false,
                .errorStays = false}),
      themeRow_(addFormRow(app, page_.content, kRowsTop, "styleIcon", [this] { openThemePage(); })),
      infoRow_(addFormRow(app, page_.content, kRowsTop + kFormRowHeight, "detailIcon",
                          [this] { openInfoPage(); })),
      photoRow_(addFormRow(app, page_.content, kRowsTop + 2 * kFormRowHeight, "",
                           [this] { choosePhoto(); })) {
  logPage();
  setRowText(app, themeRow_.text, core::tr(app, "Theme") + core::tr(app, "Normal"), ui::kTextColor);
  setRowText(app, infoRow_.text, core::tr(app, "Groupinfo"), ui::kSubTextColor);
  setRowText(app, photoRow_.text, core::tr(app, "Groupphoto"), ui::kTextColor);
  photo_ = photoRow_.group.newGroup().at({52 - kPhotoSize / 2, (kFormRowHeight - kPhotoSize) / 2});
  photo_.newImage("Images/editedSpace/groupPhoto.png").at({kPhotoSize / 2, kPhotoSize / 2});
  ui::newEndingNote(page_.content, kRowsTop + 3 * kFormRowHeight, core::tr(app, "GroupFormNote"));
  page_.titleBarGroup.rightButton.setAlpha(0.4);
}

void ClosespaceEdit::load() {
  if (!sid_) return failed(core::tr(app_, "GroupNotLoaded"));
  loading_ = ui::loadingModal(app_, {.owner = sheet_.lifetime()});
  auto& model = app_.get<ClosespaceModel>();
  model.requestInfo(sheet_.lifetime(), sid_, [this, &model](InfoOutcome outcome) {
    loading_.removeSelf();
    const GroupSpaceRecord* record = model.find(sid_);
    // A reply without the group's settings fills nothing, so that Save cannot overwrite them.
    if (outcome != InfoOutcome::received || !record || !record->type) {
      return ui::toast(app_, core::tr(app_, "GroupNotLoaded")), void();
    }
    fill(*record);
  });
}

void ClosespaceEdit::fill(const GroupSpaceRecord& record) {
  nameBox_.setName(record.title);
  theme_ = *record.type;
  const std::string themeName = theme_ == GroupSpaceRecord::kOwnPicture && record.style_name.empty()
                                    ? core::tr(app_, "Customize")
                                    : record.style_name;
  setRowText(app_, themeRow_.text, core::tr(app_, "Theme") + themeName, ui::kTextColor);
  iconUrl_ = record.icon;
  bgi_ = record.bgi;
  index_bgi_ = record.index_bgi;
  auto& downloads = app_.get<core::Downloads>();
  if (!bgi_.empty()) downloads.checkDownload(sheet_.lifetime(), bgi_, [](const core::Download&) {});
  info_ = record.detail;
  if (!record.detail.empty())
    setRowText(app_, infoRow_.text, record.detail, ui::kTextColor, kInfoCutSize);
  downloads.checkDownload(photo_.lifetime(), iconUrl_, [this](const core::Download& icon) {
    if (icon.ok && !photoChanged_) showPhoto(icon.name);
  });
  loaded_ = true;
  page_.titleBarGroup.rightButton.setAlpha(1);
}

void ClosespaceEdit::showPhoto(const std::string& fileName) const {
  photo_.removeChildren();
  ui::newCircle(app_, {.group = photo_, .image_url = fileName, .size = kPhotoSize});
}

ui::Sheet ClosespaceEdit::openSubPage(const char* page) {
  logPage(page);
  subPage_ = ui::Sheet(app_, {.owner = sheet_.lifetime(),
                              .motion = ui::Motion::fromRight,
                              .time = sceneTimer[0],
                              .onClose = [this] {
                                app_.stage().dismissKeyboard();
                                logPage();
                              }});
  return subPage_;
}

void ClosespaceEdit::openThemePage() {
  if (subPage_) return;
  showThemePage(app_, openSubPage("style"), [this](int id, const std::string& name) {
    theme_ = id;
    setRowText(app_, themeRow_.text, core::tr(app_, "Theme") + name, ui::kTextColor);
  });
}

void ClosespaceEdit::openInfoPage() {
  if (subPage_) return;
  const auto show = [this](const std::string& text) {
    if (text.empty())
      return setRowText(app_, infoRow_.text, core::tr(app_, "Groupinfo"), ui::kSubTextColor);
    setRowText(app_, infoRow_.text, text, ui::kTextColor, kInfoCutSize);
  };
  showInfoPage(app_, openSubPage("detail"),
               {.title = core::tr(app_, "Groupinfo"),
                .text = info_.value_or(""),
                .onEdited =
                    [this](const TextFieldEvent& event) {
                      if (event.phase == TextFieldEvent::Phase::ended) info_ = event.text;
                    },
                .onDone =
                    [this, show](const std::string& text) {
                      info_ = text;
                      show(text);
                    }});
}

void ClosespaceEdit::choosePhoto() {
  ui::choosePhoto(app_, sheet_.lifetime(), [this](const std::string& path) {
    // A cancelled pick never comes here, so the row keeps what it showed.
    if (!ui::saveFittedPicture(app_, path, pictureBox(app_), photoFile_)) {
      return ui::toast(app_, core::tr(app_, "PictureUnreadable")), void();
    }
    app_.timers().performWithDelay(sheet_.lifetime(), kPhotoDelay, [this] {
      photoChanged_ = true;
      showPhoto(photoFile_);
    });
  });
}

void ClosespaceEdit::logPage(const char* page) const {
  Json data = Json::object({{"type", "groupspace"}});
  if (page) data = data.with("page", page);
  app_.get<core::Analytics>().logEvent("editSpacePage", data);
}

bool ClosespaceEdit::check() const {
  const int nameLength = core::utf8len(nameBox_.name());
  const bool namePasses = nameLength > 0 && nameLength <= kLongestSpaceName;
  const bool infoPasses = core::utf8len(info_.value_or("")) <= kLongestSpaceInfo;
  if (!namePasses) {
    nameBox_.showError(
        core::tr(app_, nameLength == 0 ? "PleaseInputGroupname" : "Groupname_CharactersOrLess"));
  }
  if (!infoPasses) {
    setRowText(app_, infoRow_.text, core::tr(app_, "Groupinfo_CharactersOrLess"), ui::kRed);
  }
  return namePasses && infoPasses;
}

void ClosespaceEdit::save() {
  app_.stage().dismissKeyboard();
  if (!loaded_ || saving_ || !check()) return;
  saving_ = true;
  loading_ = ui::loadingModal(app_, {.owner = sheet_.lifetime()});
  if (!photoChanged_) return update();
  uploadSpacePicture(app_, sheet_.lifetime(), SpacePicture::icon, photoFile_,
                     [this](const std::optional<UploadedPicture>& uploaded) {
                       if (!uploaded) return failed(core::tr(app_, "GroupPhotoNotSent"));
                       // Sent once: a save that fails after this keeps the photo's address.
                       iconUrl_ = uploaded->url;
                       photoChanged_ = false;
                       update();
                     });
}

void ClosespaceEdit::update() {
  const bool ownPicture = theme_ == GroupSpaceRecord::kOwnPicture;
  const auto given = [](const std::string& value, bool send = true) {
    return send && !value.empty() ? std::optional(value) : std::nullopt;
  };
  std::optional<std::string> info;
  if (info_) info = core::url_encode(*info_);
  const std::string name = nameBox_.name();
  const auto saved = sheet_.lifetime().guard([this] {
    loading_.removeSelf();
    if (options_.action) options_.action();
    sheet_.close();
  });
  const auto refused = sheet_.lifetime().guard([this] { failed(core::tr(app_, "GroupNotSaved")); });
  // The cache follows the server even when the sheet has been closed meanwhile.
  app_.get<core::Vxnetwork>().networkRequest2(
      app_.get<core::Session>().lifetime(),
      {.url = "/closespace/update.php",
       .fields = core::userFields(app_, {{"sid", sid_},
                                         {"title", core::url_encode(name)},
                                         {"type", theme_},
                                         {"detail", info},
                                         {"icon", given(iconUrl_)},
                                         {"bgi", given(bgi_, ownPicture)},
                                         {"index_bgi", given(index_bgi_, ownPicture)}}),
       .listener =
           [&app = app_, sid = sid_, name, info = info_, saved,
            refused](const core::ServerReply& reply) {
             if (reply.failed()) return refused();
             keepSaved(app, sid, name, info, reply);
             saved();
           },
       .gaveUp = refused});
  app_.get<ClosespacelistModel>().updateRequired = true;
}

void ClosespaceEdit::failed(const std::string& message) {
  loading_.removeSelf();
  saving_ = false;
  ui::toast(app_, message);
}

}  // namespace vx::groupspace
