#include "server/model/uploads.h"

#include <cmath>

namespace server {

Upload storeVoice(const MediaStore& media, const Sound& sound) {
  return {.path = media.put(encodeSound(sound), ".m4a"),
          .duration = std::round(sound.seconds() * 100) / 100};
}

void recordUpload(const World& world, Id owner, MediaKind kind, const Upload& upload) {
  world.db.run("INSERT INTO uploads VALUES (?, ?, ?, ?)", upload.path, owner, kind,
               upload.duration);
}

std::string receivePicture(Call& call, PictureWidths widths) {
  const auto path =
      call.unlocked([&] { return storePicture(call.media, call.bytes("data"), widths); });
  if (!path) throw Failure("not a picture");
  recordUpload(call, call.uid(), MediaKind::picture, {.path = *path});
  return *path;
}

Upload ownUpload(const Call& call, std::string_view field, MediaKind kind) {
  const auto row =
      call.db.first("SELECT * FROM uploads WHERE path = ? AND user_id = ? AND kind = ?",
                    MediaStore::pathIn(call.text(field)), call.uid(), kind);
  if (!row) throw Failure("invalid " + std::string(field));
  return {.path = row->text("path"), .duration = row->real("duration")};
}

}  // namespace server
