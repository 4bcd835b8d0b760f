#include "groupspace/wizard/space_pictures.h"

#include "core/library.h"
#include "core/multipart_form_data.h"
#include "recording/uploads.h"

namespace vx::groupspace {

std::string pictureFileName(App& app, std::string_view prefix) {
  const auto seconds = static_cast<std::int64_t>(app.timers().wallTime());
  return std::string(prefix) + std::to_string(seconds) + ".jpg";
}

Size pictureBox(const App& app) { return {W, app.H}; }

void uploadSpacePicture(App& app, Lifetime owner, SpacePicture kind, const std::string& fileName,
                        std::function<void(const std::optional<UploadedPicture>&)> done) {
  auto bytes = app.files().readText(fileName, Dir::temporary);
  if (!bytes) {
    app.timers().post(owner, [done] { done(std::nullopt); });
    return;
  }
  core::MultipartFormData form({{"token", app.userInfoData.token},
                                {"uid", app.userInfoData.id},
                                {"language", app.isLanguage}},
                               core::MultipartFormData::Variant::binary);
  form.addFile("data", std::move(*bytes), "image/jpeg", fileName);
  const char* path =
      kind == SpacePicture::background ? "/upload/bg_upload.php" : "/upload/groupspace_icon.php";
  app.network().request(
      std::move(owner), form.post(app.config.urlBaseImage + path, recording::kUploadTimeout),
      [&app, kind, done](const NetworkEvent& event) {
        if (event.isError()) core::vxprint(app, "Network error!!");
        const Json reply = Json::parse(event.response);
        UploadedPicture picture{reply["url"].textOr(), reply["indexUrl"].textOr()};
        const bool complete = isWebAddress(picture.url) &&
                              (kind == SpacePicture::icon || isWebAddress(picture.indexUrl));
        if (event.ok() && complete) return done(picture);
        done(std::nullopt);
      });
}

}  // namespace vx::groupspace
