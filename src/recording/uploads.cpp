#include "recording/uploads.h"

#include <array>

#include "core/library.h"
#include "core/multipart_form_data.h"

namespace vx::recording {
namespace {

using core::MultipartFormData;
using Outcome = UploadResult::Outcome;

enum class Medium { voice, picture };

const char* effectName(VoiceEffect effect) {
  constexpr std::array kNames{"no", "female", "male", "robot", "echo"};
  return kNames.at(static_cast<std::size_t>(effect));
}

const char* bucketOf(std::string_view page) {
  if (page == "tweet") return "openvx";
  return page == "closeSpaceTweet" ? "groupvx" : "timelinevx";
}

std::int64_t secondsNow(App& app) { return static_cast<std::int64_t>(app.timers().wallTime()); }

UploadResult readResult(const Json& reply, Medium medium) {
  if (!reply.isObject()) return {};
  const std::string url = reply["abs_url"].textOr();
  const bool accepted = medium == Medium::picture || reply["status"].textOr() == "OK";
  if (!accepted || url.empty()) return {Outcome::refused};
  return {Outcome::stored, url, reply["duration"].numberOr()};
}

void send(App& app, Lifetime owner, HttpRequest request, Medium medium, UploadListener done) {
  request.timeout = kUploadTimeout;
  app.network().request(std::move(owner), request, [&app, medium, done](const NetworkEvent& event) {
    if (event.isError()) core::vxprint(app, "Network error!!");
    UploadResult result = readResult(Json::parse(event.response), medium);
    result.answered = !event.isError();
    done(result);
  });
}

}  // namespace

bool uploadVoice(App& app, Lifetime owner, const VoiceUpload& upload, UploadListener done) {
  auto bytes = app.files().readText(upload.name, Dir::temporary);
  if (!bytes) return false;
  const UserInfoData& user = app.userInfoData;
  MultipartFormData form({{"userId", user.id},
                          {"token", user.token},
                          {"language", app.isLanguage},
                          {"userImage", user.userImageUrl},
                          {"userName", core::url_encode(user.username)},
                          {"time", secondsNow(app)},
                          {"effect", effectName(upload.effect)},
                          {"thread", upload.thread},
                          {"bucket", bucketOf(app.G.nowPage)}},
                         MultipartFormData::Variant::binary);
  form.addFile("voice", std::move(*bytes), "audio/aac", "original.m4a");
  send(app, std::move(owner), form.post(app.config.urlBaseAudio + "/voice/upload.php"),
       Medium::voice, std::move(done));
  return true;
}

bool uploadPicture(App& app, Lifetime owner, const PictureUpload& upload, UploadListener done) {
  auto bytes = app.files().readText(kPictureFile, Dir::temporary);
  if (!bytes) return false;
  MultipartFormData form({{"token", app.userInfoData.token},
                          {"userId", app.userInfoData.id},
                          {"language", app.isLanguage},
                          {"time", secondsNow(app)}},
                         MultipartFormData::Variant::binary);
  form.addFile("data", std::move(*bytes), "image/jpeg", kPictureFile);
  form.addField("spaceID", upload.sid);
  const std::string path =
      upload.place == Place::timeline ? "/upload/postPictureTimeline.php" : upload.url;
  send(app, std::move(owner), form.post(app.config.urlBaseImage + path), Medium::picture,
       std::move(done));
  return true;
}

void uploadTextVoice(App& app, Lifetime owner, const PostOption& option, UploadListener done) {
  const MultipartFormData form(
      {{"userId", app.userInfoData.id},
       {"token", app.userInfoData.token},
       {"language", app.isLanguage},
       {"time", secondsNow(app)},
       {"voice", option.sex == Sex::male ? "male" : "mei"},
       {"lang", app.isLanguage.empty() || app.isLanguage == "ja" ? "ja" : "en"},
       {"thread", option.sid.value_or(SpaceId())},
       {"text", core::url_encode(option.postStr.value_or(""))}});
  send(app, std::move(owner), form.post(app.config.urlBaseAudio + "/voice/tts.php"), Medium::voice,
       std::move(done));
}

}  // namespace vx::recording
