// The avatar loader: fetches the pictures of an item list and turns the list into a parts record.
#pragma once

#include <memory>
#include <string>

#include "avatar/figure/avatar_records.h"
#include "contracts/app.h"

namespace vx::avatar {

struct PartsLoadedEvent {
  static constexpr auto name = "imageManager-ResourceManager-finish";
  AvatarPartsRecord response;
};

class ImageManager : public Vxobject<PartsLoadedEvent> {
 public:
  explicit ImageManager(App& app) : app_(app) {}

  // Starts all downloads together, then takes the items in order, one a frame. A picture that
  // cannot be had never holds a build up. False, and no event follows, when `list` has no items.
  bool ResourceManager(const Json& list);

 private:
  struct Build;

  void fetch(const std::shared_ptr<Build>& build, std::size_t index);
  void step(Build& build);

  App& app_;
  Scope scope_;
};

}  // namespace vx::avatar
