#include "recording/video_uploader.h"

#include <filesystem>

#include "contracts/players.h"
#include "contracts/timeline.h"
#include "core/back_library.h"
#include "core/downloads.h"
#include "core/multipart_form_data.h"
#include "core/scene_library.h"
#include "core/translations.h"
#include "platform/device.h"
#include "recording/post_comment.h"
#include "recording/uploads.h"
#include "recording/vxaudio.h"
#include "ui/menu.h"
#include "ui/response_popup.h"

namespace vx::recording {
namespace {

constexpr double kMenuCloseTime = 110;
constexpr double kUploadDelay = 500;
constexpr int kVideoPostType = 6;

// A reply that says it failed, or says nothing; a 200 with any other body went through.
bool isRefusal(const NetworkEvent& reply) {
  if (!reply.ok() || reply.response.empty()) return true;
  const Json body = Json::parse(reply.response);
  const auto status = body["status"].text();
  return (status && *status != "OK") || body["result"].text() == "failure";
}

}  // namespace

void VideoUploaderModel::upload(const std::string& path, const VideoUploadOptions& options) {
  if (!isWebAddress(path)) return send(path, options);
  app_.get<core::Downloads>().checkDownload(
      app_.lifetime(), path, [this, options](const core::Download& file) {
        const auto local = app_.files().pathForFile(file.name, file.dir);
        if (!file.ok || !local) return failed();
        send(*local, options);
      });
}

void VideoUploaderModel::send(const std::string& file, const VideoUploadOptions& options) {
  auto& pipeline = app_.get<PostComment>();
  const auto copy = app_.get<Vxaudio>().copyMediaFile(file);
  const auto bytes = copy ? readFile(copy->path) : std::nullopt;
  // The copy is the upload's alone; what a killed run leaves behind goes at the next start.
  const std::string name = copy ? std::filesystem::path(copy->path).filename().string() : "";
  const auto dropCopy = [this, name] {
    if (!name.empty()) app_.files().deleteDocument("video/" + name, Dir::temporary);
  };
  if (!bytes) {
    dropCopy();
    return failed();
  }
  pipeline.postingActionStart();
  tell("VideoUploading", "DoNotCloseTheApp");

  const UserInfoData& user = app_.userInfoData;
  const auto given = [](const std::optional<std::string>& value) {
    return value ? Json(*value) : Json();
  };
  const Json data = Json::object({{"uid", user.id},
                                  {"token", user.token},
                                  {"language", app_.isLanguage},
                                  {"type", kVideoPostType},
                                  {"tags", given(options.tags)},
                                  {"comment", given(options.comment)},
                                  {"additional_status", given(options.additional_status)}});

  core::MultipartFormData form({{"userId", user.id},
                                {"thread", user.id},
                                {"time", 0},
                                {"format", "mp4"},
                                {"effect", "no"},
                                {"lifetime", "temp"},
                                {"callback-enabled", "true"},
                                {"callback-url", app_.config.urlBase + "/timeline/update.php"},
                                {"callback-arg", data.dump()},
                                {"debug", "true"}},
                               core::MultipartFormData::Variant::binary);
  form.addFile("video", *bytes, "video/mp4", std::filesystem::path(copy->path).filename());
  app_.network().request(
      app_.lifetime(),
      form.post(app_.config.urlBaseAudio + "/voice/uploadvideo.php", kUploadTimeout),
      [this, dropCopy](const NetworkEvent& reply) {
        dropCopy();
        if (isRefusal(reply)) return failed();
        tell("VideoUploaded", "VideoBeingProcessed");
        app_.get<PostComment>().postedActionEnd();
      });
}

void VideoUploaderModel::tell(std::string_view text, std::string_view subText) {
  toast_ = ui::responsePopup(app_, {.type = subText.empty() ? ui::Toast::text : ui::Toast::twoLines,
                                    .text = core::tr(app_, text),
                                    .subText = core::tr(app_, subText)});
}

void VideoUploaderModel::failed() {
  tell("VideoUploadFailed");
  auto& pipeline = app_.get<PostComment>();
  pipeline.failAction();
  pipeline.postedActionEnd();
}

void VideoUploader::open(Lifetime owner) {
  ui::newMenu(app_, owner, {{.str = core::tr(app_, "ChooseFromAlbum"), .action = [this, owner] {
                               app_.timers().performWithDelay(owner, kMenuCloseTime,
                                                              [this, owner] { newMedia(owner); });
                             }}});
}

void VideoUploader::newMedia(Lifetime owner) {
  if (app_.device().info().platform == PlatformKind::simulator) {
    return postFlow(app_.config.sampleVideoUrl);
  }
  app_.device().pickMedia(owner, MediaSource::videoLibrary,
                          [this](const std::optional<std::string>& path) {
                            if (path) postFlow(*path);
                          });
  app_.get<VideoUploaderModel>().tell("VideoProcessing", "PleaseWaitAMoment");
}

void VideoUploader::postFlow(const std::string& path) {
  // The sheet's own closing, by its button, the back key or a post, ends the flow with it.
  openDetails(path).onEnd([this] { app_.get<contracts::Timeline>().stopAllCard(); });
}

Lifetime VideoUploader::openDetails(const std::string& path, Action posted) {
  return app_.get<contracts::Timeline>().openPostDetails(
      [this, path, posted](const contracts::Timeline::PostDetails& details) {
        app_.get<VideoUploaderModel>().tell("VideoProcessing", "PleaseWaitAMoment");
        const VideoUploadOptions options{.tags = details.tags, .comment = details.comment};
        app_.timers().performWithDelay(app_.lifetime(), kUploadDelay, [this, path, options] {
          app_.get<VideoUploaderModel>().upload(path, options);
        });
        if (posted) posted();
      });
}

void VideoUploader::preview(const std::string& picked) {
  // The dubbing screen takes only the copy for the user's own video, so the copy is made first.
  const auto copy = app_.get<Vxaudio>().copyMediaFile(picked);
  if (!copy) return app_.get<VideoUploaderModel>().tell("VideoUploadFailed");
  const std::string path = copy->path;
  preview_.removeSelf();
  preview_ = app_.get<contracts::Players>().newVideoUploaderView(
      path, "", [this, path](contracts::VideoPreviewChoice choice) {
        switch (choice) {
          case contracts::VideoPreviewChoice::back:
            return app_.get<core::BackLibrary>().action();
          case contracts::VideoPreviewChoice::afreco:
            app_.get<core::SceneLibrary>().gotoScene(
                "Controller.afreco", Json::object({{"type", "video_upload"}, {"path", path}}),
                Effect::fromRight, sceneTimer[0]);
            return endPreview();
          case contracts::VideoPreviewChoice::upload:
            // Closing the sheet leads back to the preview; a post ends the flow.
            openDetails(path, [this] { endPreview(); });
            return;
        }
      });
  // Ends the flow, by the back key or the view's back button.
  app_.get<core::BackLibrary>().save(preview_.lifetime(), [this] { endPreview(); });
}

void VideoUploader::endPreview() {
  preview_.removeSelf();
  app_.get<contracts::Timeline>().stopAllCard();
}

}  // namespace vx::recording
