// The themes of spaces, and the pictures that users upload in their place.
#include "server/spaces/styles.h"

#include "server/endpoints/groups.h"
#include "server/model/uploads.h"
#include "server/util/crypto.h"

namespace server {
namespace {

constexpr Cutout kIconCutout{.size = {200, 200}};

Json oneStyle(Call& call) {
  return {{"style", Json::array({styleJson(call, requireStyle(call.integer("type")))})}};
}

Json everyStyle(Call& call) {
  Json styles = Json::array();
  for (const Style& style : allStyles()) styles.push_back(styleJson(call, style));
  return {{"style", styles}, {"reload_hash", sha256Hex(styles.dump())}};
}

// The app draws these pictures at their own size. Returns the URL.
std::string receiveCutout(Call& call, const Cutout& cutout) {
  const auto picture = call.unlocked([&] { return cutPicture(call.bytes("data"), cutout); });
  if (!picture) throw Failure("not a picture");
  const std::string path = call.media.put(*picture, ".png");
  recordUpload(call, call.uid(), MediaKind::picture, {.path = path});
  return call.url(path);
}

Json uploadBackground(Call& call) {
  const std::string room = receiveCutout(call, kRoomCutout);
  const std::string cell = receiveCutout(call, kCellCutout);
  return {{"url", room}, {"indexUrl", cell}};
}

Json uploadGroupIcon(Call& call) {
  const std::string icon = receiveCutout(call, kIconCutout);
  return {{"url", icon}};
}

}  // namespace

void addStyles(Api& api) {
  api.seed("styles", seedStyles);
  api.post("/style/get_background.php", oneStyle);
  api.post("/style/get_all_background.php", everyStyle);
  api.post("/upload/bg_upload.php", uploadBackground);
  api.post("/upload/groupspace_icon.php", uploadGroupIcon);
}

}  // namespace server
