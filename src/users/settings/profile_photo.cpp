#include "users/settings/profile_photo.h"

#include "core/library.h"
#include "core/multipart_form_data.h"
#include "core/translations.h"
#include "core/vxanalysis.h"
#include "recording/uploads.h"
#include "ui/photo_pick.h"
#include "ui/response_popup.h"
#include "ui/userimage.h"

namespace vx::users {
namespace {

constexpr double kPickDelay = 300;
constexpr double kPreviewDelay = 300;
constexpr double kFadeTime = 500;
constexpr double kBadgeSize = 90;  // the placeholder's side
// The badge is cut to a circle of this size and shown smaller.
constexpr double kBadgeCutSize = 100;
constexpr double kBadgeScale = 0.9;
constexpr double kHeaderSize = 100;
constexpr double kHeaderBoxHeight = 550;

struct KindInfo {
  const char* session;
  const char* suffix;
  const char* path;
  const char* event;
};

KindInfo infoOf(PhotoKind kind) {
  if (kind == PhotoKind::userimage) {
    return {"account_badge", "userImageShot.jpg", "/upload/userimage_upload.php", "C0102"};
  }
  return {"header_photo", "userHeaderShot.jpg", "/upload/header_upload.php", "C0103"};
}

}  // namespace

ProfilePhoto::ProfilePhoto(App& app, Lifetime owner, Group badgeRow, Group headerRow)
    : app_(app),
      owner_(std::move(owner)),
      badgeRow_(std::move(badgeRow)),
      headerRow_(std::move(headerRow)) {}

std::string& ProfilePhoto::field(PhotoKind kind) const {
  UserInfoData& user = app_.userInfoData;
  return kind == PhotoKind::userimage ? user.tmpUserImageFile : user.tmpUserHeaderFile;
}

void ProfilePhoto::choosePicture(PhotoKind kind) {
  app_.get<core::Vxanalysis>().session(infoOf(kind).session);
  ui::choosePhoto(app_, owner_, [this, kind](const std::string& path) {
    const bool saved = takePicture(kind, path);
    app_.timers().performWithDelay(owner_, kPickDelay, [this, kind, saved] {
      // A pick that saved nothing leaves the flag, so Save uploads no missing file.
      if (!saved) return ui::toast(app_, core::tr(app_, "PictureUnreadable")), void();
      field(kind) = at(names_, kind);
      setCompleteImage(field(kind));
      at(changed_, kind) = true;
    });
  });
}

bool ProfilePhoto::takePicture(PhotoKind kind, const std::string& path) {
  const Size box = kind == PhotoKind::userimage ? Size{W, app_.H} : Size{W, kHeaderBoxHeight};
  const auto seconds = static_cast<std::int64_t>(app_.timers().wallTime());
  const std::string name = std::to_string(seconds) + infoOf(kind).suffix;
  if (!ui::saveFittedPicture(app_, path, box, name)) return false;
  if (field(kind) != name) app_.files().deleteDocument(field(kind), Dir::temporary);
  field(kind) = name;
  at(names_, kind) = name;
  return true;
}

void ProfilePhoto::setCompleteImage(const std::string& fileName) {
  const UserInfoData& user = app_.userInfoData;
  if (fileName == user.tmpUserImageFile) {
    setUserImage(fileName);
  } else if (fileName == user.tmpUserHeaderFile) {
    setHeaderImage(fileName);
  }
}

void ProfilePhoto::setUserImage(const std::string& fileName) {
  badgePreview_.removeSelf();
  if (fileName.empty()) {
    badgePreview_ = badgeRow_.newGroup();
    badgePreview_.newRect({0, 0, kBadgeSize, kBadgeSize}, Color::grey(50));
    badgePreview_.faded(0.01).transitionTo({.time = kFadeTime, .alpha = 1});
    return;
  }
  badgePreview_ = badgeRow_.newGroup();
  app_.timers().performWithDelay(badgePreview_.lifetime(), kPreviewDelay,
                                 [this, holder = badgePreview_, fileName] {
                                   ui::newCircle(app_, {.group = holder,
                                                        .image_url = core::basename(fileName),
                                                        .size = kBadgeCutSize,
                                                        .notBackground = true})
                                       .setScale(kBadgeScale);
                                   holder.faded(0.01).transitionTo({.time = kFadeTime, .alpha = 1});
                                 });
}

void ProfilePhoto::setHeaderImage(const std::string& fileName) {
  headerPreview_.removeSelf();
  headerPreview_ = headerRow_.newGroup();
  if (fileName.empty()) {
    // The badge's placeholder, in the middle of the header's square.
    const double inset = (kHeaderSize - kBadgeSize) / 2;
    headerPreview_.newRect({inset, inset, kBadgeSize, kBadgeSize}, Color::grey(50));
    headerPreview_.faded(0.01).transitionTo({.time = kFadeTime, .alpha = 1});
    return;
  }
  app_.timers().performWithDelay(headerPreview_.lifetime(), kPreviewDelay,
                                 [this, holder = headerPreview_, fileName] {
                                   ui::newCenterSquare(app_, {.group = holder,
                                                              .image_url = core::basename(fileName),
                                                              .size = kHeaderSize,
                                                              .dir = Dir::temporary});
                                   holder.faded(0.01).transitionTo({.time = kFadeTime, .alpha = 1});
                                 });
}

void ProfilePhoto::uploadPicture(PhotoKind kind, Lifetime owner,
                                 std::function<void(const std::string&)> onUrl,
                                 std::function<void(const PhotoFailure&)> onFailed) const {
  const std::string& name = at(names_, kind);
  auto bytes = app_.files().readText(name, Dir::temporary);
  if (!bytes) {
    app_.timers().post(owner, [onFailed] { onFailed({}); });
    return;
  }
  core::MultipartFormData form({{"token", app_.userInfoData.token},
                                {"userId", app_.userInfoData.id},
                                {"language", app_.isLanguage}},
                               core::MultipartFormData::Variant::binary);
  form.addFile("data", std::move(*bytes), "image/jpeg", name);
  const KindInfo info = infoOf(kind);
  app_.get<core::Vxanalysis>().event({.name = info.event});
  // Around the request frame, so that a picture is never sent twice; the time-out still ends the
  // save that waits for it.
  app_.network().request(std::move(owner),
                         form.post(app_.config.urlBaseImage + info.path, recording::kUploadTimeout),
                         [&app = app_, onUrl, onFailed](const NetworkEvent& event) {
                           if (event.isError()) core::vxprint(app, "Network error!!");
                           const Json reply = Json::parse(event.response);
                           const std::string url = reply["url"].textOr();
                           if (event.ok() && isWebAddress(url)) return onUrl(url);
                           onFailed({reply["reason"].textOr()});
                         });
}

}  // namespace vx::users
