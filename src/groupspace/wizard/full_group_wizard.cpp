#include "groupspace/wizard/full_group_wizard.h"

#include "core/library.h"
#include "core/translations.h"
#include "groupspace/group_space_record.h"
#include "groupspace/wizard/edited_thread.h"
#include "groupspace/wizard/group_wizard.h"
#include "groupspace/wizard/info_page.h"
#include "groupspace/wizard/space_pictures.h"
#include "groupspace/wizard/theme_page.h"
#include "ui/loading.h"
#include "ui/menu.h"
#include "ui/photo_pick.h"
#include "ui/response_popup.h"
#include "ui/userimage.h"

namespace vx::groupspace {
namespace {

constexpr double kRowsTop = kSpaceNameBox.bottom() + 32;
constexpr double kIconX = 52;  // the middle of a row's picture
constexpr double kPhotoSize = 70;
constexpr double kPlaceholderScale = 0.7;
constexpr double kPhotoStep = 300;  // from the saved file to its mark, and on to its circle

// The members' chips, under their row.
constexpr double kChipHeight = 56;
constexpr double kChipGap = 12;
constexpr double kChipPadding = 22;
constexpr double kChipTextSize = 24;
constexpr double kChipsLeft = 24;
constexpr double kChipsRight = W - 24;

}  // namespace

FullGroupWizard::FullGroupWizard(App& app, const Wizard& wizard)
    : app_(app),
      wizard_(wizard),
      page_(wizard.formPage("NewGroup")),
      nameBox_(app, page_.content, {.frame = kSpaceNameBox, .hint = nameHint(app, "GroupName")}),
      memberRow_(
          addFormRow(app, page_.content, kRowsTop, "memberIcon", [this] { toggleMemberPage(); })),
      chips_(page_.content.newGroup()),
      photoRow_(addFormRow(app, page_.content, 0, "", [this] { choosePhoto(); })),
      themeRow_(addFormRow(app, page_.content, 0, "styleIcon",
                           [this] {
                             showThemePage(
                                 app_, wizard_.openPage("style"),
                                 [this](int id, const std::string& name) { setTheme(id, name); });
                           })),
      detailRow_(addFormRow(app, page_.content, 0, "detailIcon", [this] { openDetailPage(); })),
      iconFile_(pictureFileName(app, "groupBg")) {
  ui::newNextButton(
      app,
      {.bar = page_.titleBarGroup, .str = core::tr(app, "Done2"), .action = [this] { check(); }});
  app.get<WizardHooks>().memberPage.set(wizard.sheet().lifetime(), [this] { toggleMemberPage(); });

  setRowText(app, photoRow_.text, core::tr(app, "Groupphoto"), ui::kTextColor);
  photo_ = photoRow_.group.newGroup().at({kIconX, kFormRowHeight / 2});
  showPhoto("");
  setTheme(Wizard::kNormalTheme, core::tr(app, "Normal"));
  setRowText(app, detailRow_.text, core::tr(app, "Spaceinfo"), ui::kSubTextColor);
  drawMembers();
}

void FullGroupWizard::layOut() const {
  const double chipsBottom = chips_.numChildren() == 0 ? 0 : chips_.size().height + kChipGap;
  double y = kRowsTop + kFormRowHeight + chipsBottom;
  for (const FormRow* row : {&photoRow_, &themeRow_, &detailRow_}) {
    row->group.setY(y);
    y += kFormRowHeight;
  }
}

void FullGroupWizard::drawMembers() {
  chips_.removeChildren();
  chips_.setPosition({0, kRowsTop + kFormRowHeight + kChipGap});
  Point at{kChipsLeft, 0};
  for (const MemberSelection::Member& member : selection_.members) {
    if (!member.TF) continue;
    const double room = kChipsRight - kChipsLeft - 2 * kChipPadding;
    const std::string name = core::textTruncate(app_, member.Name, "...", room, kChipTextSize);
    const Group chip = chips_.newGroup().named("member chip");
    const Text label = chip.newText({name, kChipTextSize, ui::kTextColor});
    const double width = label.width() + 2 * kChipPadding;
    if (at.x > kChipsLeft && at.x + width > kChipsRight) {
      at = {kChipsLeft, at.y + kChipHeight + kChipGap};
    }
    chip.at(at);
    label.at({width / 2, kChipHeight / 2});
    chip.newRoundedRect({0, 0, width, kChipHeight}, kChipHeight / 2, ui::rgbFunction(5)).toBack();
    chip.onTap([this, uid = member.ID] {
      ui::newMenu(
          app_, wizard_.sheet().lifetime(),
          {{.str = core::tr(app_, "Delete"), .action = [this, uid] { removeMember(uid); }}});
    });
    at.x += width + kChipGap;
  }
  const bool chosen = !selection_.chosen().empty();
  setRowText(app_, memberRow_.text, core::tr(app_, "Member"),
             chosen ? ui::kTextColor : ui::kSubTextColor);
  layOut();
}

void FullGroupWizard::removeMember(UserId uid) {
  for (MemberSelection::Member& member : selection_.members) {
    if (member.ID == uid) member.TF = false;
  }
  app_.G.groupMemberNum = 1 + static_cast<int>(selection_.chosen().size());
  drawMembers();
}

void FullGroupWizard::toggleMemberPage() {
  if (memberSheet_) return memberSheet_.close();
  if (pageOpen_) return;
  memberSheet_ = pageOpen_ = wizard_.openPage("member");
  memberPage_ = std::make_unique<MemberPage>(
      app_, memberSheet_,
      [this](const std::vector<UserId>&) {
        selection_ = memberPage_->selection();
        memberSheet_.close();
        drawMembers();
      },
      ui::BackStyle::chevron, MemberPageOptions{.table = selection_, .acceptsNobody = true});
}

void FullGroupWizard::choosePhoto() {
  ui::choosePhoto(app_, wizard_.sheet().lifetime(), [this](const std::string& path) {
    // A cancelled pick never comes here, so the row keeps what it showed.
    if (!ui::saveFittedPicture(app_, path, pictureBox(app_), iconFile_)) {
      return ui::toast(app_, core::tr(app_, "PictureUnreadable")), void();
    }
    const Lifetime owner = wizard_.sheet().lifetime();
    app_.timers().performWithDelay(owner, kPhotoStep, [this, owner] {
      iconPending_ = true;
      app_.timers().performWithDelay(owner, kPhotoStep, [this] { showPhoto(iconFile_); });
    });
  });
}

void FullGroupWizard::showPhoto(const std::string& fileName) const {
  photo_.removeChildren();
  if (!fileName.empty() && app_.files().checkDocument(fileName, Dir::temporary)) {
    ui::newCircle(app_, {.group = photo_,
                         .image_url = fileName,
                         .position = {-kPhotoSize / 2, -kPhotoSize / 2},
                         .size = kPhotoSize});
    return;
  }
  photo_.newImage("Images/image/userBackground.png").at({0, 0}).scaled(kPlaceholderScale);
}

void FullGroupWizard::setTheme(int id, const std::string& name) {
  theme_ = id;
  setRowText(app_, themeRow_.text, core::tr(app_, "Theme") + name, ui::kTextColor);
}

void FullGroupWizard::openDetailPage() {
  if (pageOpen_) return;
  pageOpen_ = wizard_.openPage("detail");
  showDetailPage(app_, pageOpen_, detailDraft_, detail_, detailRow_.text);
}

void FullGroupWizard::check() {
  app_.stage().dismissKeyboard();
  if (submitting_) return;
  const int nameLength = core::utf8len(nameBox_.name());
  const bool namePasses = nameLength > 0 && nameLength <= kLongestSpaceName;
  const bool detailPasses = core::utf8len(detail_.value_or("")) <= kLongestSpaceInfo;
  const bool membersPass = !selection_.chosen().empty();
  if (!namePasses) {
    nameBox_.showError(
        core::tr(app_, nameLength == 0 ? "PleaseInputGroupname" : "Groupname_CharactersOrLess"));
  }
  if (!detailPasses) {
    setRowText(app_, detailRow_.text, core::tr(app_, "Groupinfo_CharactersOrLess"), ui::kRed);
  }
  if (!membersPass) {
    setRowText(app_, memberRow_.text, core::tr(app_, "PleaseChooseMembers"), ui::kRed);
  }
  if (namePasses && detailPasses && membersPass) submit();
}

void FullGroupWizard::submit() {
  submitting_ = true;
  loading_ = ui::loadingModal(app_, {.owner = wizard_.sheet().lifetime()});
  if (!iconPending_) return create();
  uploadSpacePicture(app_, wizard_.sheet().lifetime(), SpacePicture::icon, iconFile_,
                     [this](const std::optional<UploadedPicture>& uploaded) {
                       if (!uploaded) return failed(core::tr(app_, "GroupPhotoNotSent"));
                       // Sent once: a create that fails after this keeps the photo's address.
                       icon_ = uploaded->url;
                       iconPending_ = false;
                       create();
                     });
}

void FullGroupWizard::create() {
  std::optional<std::string> detail;
  if (detail_) detail = core::url_encode(*detail_);
  std::optional<std::string> icon;
  if (!icon_.empty()) icon = icon_;
  const std::vector<UserId> members = selection_.chosen();
  wizard_.create(
      {{"title", core::url_encode(nameBox_.name())},
       {"detail", detail},
       {"type", theme_},
       {"icon", icon},
       {"bgm", 1}},
      [&app = app_, sheet = wizard_.sheet(), members](const Json& reply) {
        if (const auto group = GroupSpaceRecord::read(reply))
          inviteAndEnter(app, sheet, *group, members);
      },
      [this] { failed(""); });
}

void FullGroupWizard::failed(const std::string& message) {
  loading_.removeSelf();
  submitting_ = false;
  if (!message.empty()) ui::toast(app_, message);
}

}  // namespace vx::groupspace
