#include "avatar/figure/image_manager.h"

#include <algorithm>
#include <cmath>

#include "core/downloads.h"
#include "core/library.h"

namespace vx::avatar {
namespace {

// The folder and the file names are the server's words.
bool hasSafePaths(const Files& files, const AvatarItemRecord& item) {
  return std::ranges::all_of(item.urls, [&](const std::string& url) {
    const std::string file = core::basename(url);
    return !item.folder.empty() && !file.empty() && files.pathForFile(item.folder + '/' + file);
  });
}

}  // namespace

struct ImageManager::Build {
  std::vector<AvatarItemRecord> items;
  std::vector<std::size_t> downloadsOut;  // for each item
  std::size_t position = 0;
  AvatarPartsRecord record;
  std::string id;
  UserId uid;
  Timer walk;
};

bool ImageManager::ResourceManager(const Json& list, std::string id, UserId uid) {
  const auto build = std::make_shared<Build>();
  build->id = std::move(id);
  build->uid = uid;
  build->items = AvatarItemRecord::readList(list);
  if (build->items.empty()) return false;

  std::erase_if(build->items, [&](const auto& item) { return !hasSafePaths(app_.files(), item); });
  build->downloadsOut.resize(build->items.size());
  for (std::size_t index = 0; index < build->items.size(); ++index) fetch(build, index);
  build->walk = app_.timers().onEnterFrame(scope_, [this, build] { step(*build); });
  return true;
}

void ImageManager::fetch(const std::shared_ptr<Build>& build, std::size_t index) {
  const AvatarItemRecord& item = build->items[index];
  build->downloadsOut[index] = item.urls.size();
  for (const std::string& url : item.urls) {
    app_.get<core::Downloads>().checkDownload2(
        scope_, url, item.folder, [=](const core::Download&) { --build->downloadsOut[index]; });
  }
}

void ImageManager::step(Build& build) {
  if (build.position == build.items.size()) {
    const PartsLoadedEvent event{std::move(build.record), build.id, build.uid};
    build.walk.cancel();
    dispatchEvent(event);
  } else if (build.downloadsOut[build.position] == 0) {
    build.record.apply(build.items[build.position++]);
    app_.runtime().dispatchEvent(
        PartsProgressEvent{.count = build.position + 1, .countNum = build.items.size()});
  }
}

Image displayImage(const PartImageOptions& options) {
  // In the avatar folder, "0" is an empty slot; a folder of the caller's takes the name as it is.
  if (options.filePath.empty() || (!options.directory && options.filePath == "0")) return {};
  // Sheets that are shown at scale 2 are drawn at half size.
  const Size frame = options.scale == 2 ? Size{std::floor(options.size.width / 2),
                                               std::floor(options.size.height / 2)}
                                        : options.size;
  const double frames = std::floor(options.contentSize.width / frame.width) *
                        std::floor(options.contentSize.height / frame.height);
  if (!std::isfinite(frames) || options.frameIndex < 1 || options.frameIndex > frames) return {};

  const Image image = options.group.newImageSheet(
      options.directory ? options.filePath : partPath(options.filePath),
      options.directory.value_or(Dir::documents),
      {.frame = frame, .numFrames = options.frameIndex, .sheet = options.contentSize});
  image.setFrame(options.frameIndex - 1);
  return image.scaled(options.scale).at(Anchor::topLeft, options.position);
}

}  // namespace vx::avatar
