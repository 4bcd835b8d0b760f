#include "recording/uploader_model.h"

#include "core/multipart_form_data.h"
#include "core/session.h"

namespace vx::recording {

void UploaderModel::photeUpload(const PictureUpload& options) {
  const auto done = [this](const UploadResult& result) {
    dispatchEvent(PhoteUploadEvent{result.stored(), result});
  };
  if (!uploadPicture(app_, app_.get<core::Session>().lifetime(), options, done)) done({});
}

void UploaderModel::voiceUpload(const VoiceUploadOptions& options, const std::string& voiceName) {
  const VoiceUpload upload{voiceName, options.effect,
                           options.sid ? options.sid->value : app_.userInfoData.id.value};
  const auto done = [this, hundler = options.hundler, voiceName](const UploadResult& result) {
    const VoiceUploadEvent event{result.stored() && result.duration >= kShortestVoice, result};
    dispatchEvent(event);
    if (hundler) hundler(event);
    if (result.answered) app_.files().deleteDocument(voiceName, Dir::temporary);
  };
  if (!uploadVoice(app_, app_.get<core::Session>().lifetime(), upload, done)) {
    dispatchEvent(VoiceUploadEvent{});
  }
}

void UploadModel::upload(const std::string& file, ProfileImage type) {
  auto bytes = app_.files().readText(file, Dir::temporary);
  if (!bytes) return app_.runtime().dispatchEvent(UploadFinishEvent{});

  core::MultipartFormData form({{"token", app_.userInfoData.token},
                                {"userId", app_.userInfoData.id},
                                {"language", app_.isLanguage}},
                               core::MultipartFormData::Variant::binary);
  form.addFile("data", std::move(*bytes), "image/jpeg", file);
  const char* path = type == ProfileImage::userimage ? "/upload/userimage_upload.php"
                                                     : "/upload/header_upload.php";
  app_.network().request(app_.get<core::Session>().lifetime(),
                         form.post(app_.config.urlBaseImage + path, kUploadTimeout),
                         [this](const NetworkEvent& event) {
                           UploadFinishEvent finish{Json::parse(event.response)["url"].text()};
                           if (finish.url == "") finish.url.reset();
                           app_.runtime().dispatchEvent(finish);
                         });
}

}  // namespace vx::recording
