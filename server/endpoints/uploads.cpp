// Voices, spoken texts and pictures, which reach the server before the post that names them.
#include "server/model/uploads.h"

#include "server/endpoints/groups.h"
#include "server/media/speech.h"

namespace server {
namespace {

constexpr std::size_t kMaxSpokenLength = 140;

Json acceptVoice(Call& call, const std::function<Sound()>& make) {
  const Upload voice = call.unlocked([&] { return storeVoice(call.media, make()); });
  recordUpload(call, call.uid(), MediaKind::voice, voice);
  return {{"status", "OK"}, {"abs_url", call.url(voice.path)}, {"duration", voice.duration}};
}

Json uploadVoice(Call& call) {
  const std::string effect = call.optionalText("effect").value_or("no");
  return acceptVoice(call, [&] {
    const auto recorded = decodeSound(call.bytes("voice"));
    if (!recorded) throw Failure("not a sound");
    auto changed = applyEffect(*recorded, effect);
    if (!changed) throw Failure("invalid effect");
    return std::move(*changed);
  });
}

Json textToVoice(Call& call) {
  const std::string text = call.freeText("text", kMaxSpokenLength);
  const std::string voice = call.text("voice");
  if (voice != "male" && voice != "mei") throw Failure("invalid voice");
  const Speaker speaker{.language = call.optionalText("lang").value_or("ja"),
                        .female = voice == "mei"};
  return acceptVoice(call, [&] {
    auto spoken = speak(text, speaker);
    if (!spoken) throw Failure("nothing to say");
    return std::move(*spoken);
  });
}

Json uploadPicture(Call& call) {
  return {{"status", "OK"}, {"abs_url", call.url(receivePicture(call))}};
}

// The app shows these as they are named, so the normal size is the one it needs.
Api::Endpoint profilePicture(PictureWidths widths, ProfileFault fault) {
  return [widths, fault](Call& call) -> Json {
    misbehave(call, fault);
    const std::string url = call.url(receivePicture(call, widths));
    if (fault == ProfileFault::noUrl) return {{"status", "OK"}};
    return {{"status", "OK"}, {"url", url}};
  };
}

}  // namespace

void addUploads(Api& api, ProfileFault fault) {
  api.post("/voice/upload.php", uploadVoice);
  api.post("/voice/tts.php", textToVoice);
  api.post("/upload/postPicture.php", uploadPicture);
  api.post("/upload/postPictureTimeline.php", uploadPicture);
  api.post("/upload/userimage_upload.php", profilePicture({.normal = 200}, fault));
  api.post("/upload/header_upload.php", profilePicture({.normal = 640}, fault));
}

}  // namespace server
