// The avatar loader: fetches the pictures of an item list and turns the list into a parts record.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "avatar/figure/avatar_records.h"
#include "contracts/app.h"

namespace vx::avatar {

// An item list has come for a drawing: `id` names the request, and `uid` is none for a list that
// came by URL or as text.
struct AvatarInfoEvent {
  static constexpr auto name = "avatar-getAvatarInfo-finish";
  Json data;
  std::string id;
  UserId uid;
};

struct PartsLoadedEvent {
  static constexpr auto name = "imageManager-ResourceManager-finish";
  AvatarPartsRecord response;
  std::string id;
  UserId uid;
};

// Sent app-wide after each item that a loader has taken: `count` is the items done plus one.
struct PartsProgressEvent {
  static constexpr auto name = "imageManager-ResourceManager-finish-loading";
  std::size_t count = 0;
  std::size_t countNum = 0;
};

class ImageManager : public Vxobject<PartsLoadedEvent> {
 public:
  explicit ImageManager(App& app) : app_(app) {}

  // Starts all downloads together, then takes the items in order, one a frame. A picture that
  // cannot be had never holds a build up. False, and no event follows, when `list` has no items.
  // Several builds may run at once, each ending in its own event.
  bool ResourceManager(const Json& list, std::string id = "0", UserId uid = {});
  bool getAvatarInfoEventHandler(const AvatarInfoEvent& event) {
    return ResourceManager(event.data, event.id, event.uid);
  }

 private:
  struct Build;

  void fetch(const std::shared_ptr<Build>& build, std::size_t index);
  void step(Build& build);

  App& app_;
  Scope scope_;
};

struct PartImageOptions {
  Group group;
  std::string filePath;  // in the avatar folder, unless `directory` is given
  std::optional<Dir> directory;
  Size size;                     // of one frame as it is shown at a `scale` of 1 or 2
  int frameIndex = 1;            // counts from 1, as the server does
  Size contentSize{2048, 2048};  // of the whole sheet
  double scale = 1;
  Point position;  // of the top-left corner
};

// One frame of a part's sheet, as for a thumbnail. Nothing for an empty slot, a missing file or a
// frame that the sheet lacks.
Image displayImage(const PartImageOptions& options);

}  // namespace vx::avatar
