#include "core/downloads.h"

#include "core/library.h"
#include "platform/display/graphics.h"

namespace vx::core {
namespace {

// The documents outlast the run: a picture that came broken would stay so for good.
bool dropIfBroken(App& app, const std::string& name, Dir dir) {
  const bool isPicture = name.ends_with(".png") || name.ends_with(".jpg");
  if (dir != Dir::documents || !isPicture || app.stage().loadImage(name, dir)) return false;
  app.files().deleteDocument(name, dir);
  return true;
}

}  // namespace

void Downloads::checkDownload(Lifetime owner, const std::string& url, Listener onDone) {
  fetch(std::move(owner), url, "", Dir::temporary, std::move(onDone));
}

void Downloads::checkDownload2(Lifetime owner, const std::string& url, const std::string& folder,
                               Listener onDone) {
  fetch(std::move(owner), url, folder.empty() ? "" : folder + '/', Dir::documents,
        std::move(onDone));
}

void Downloads::fetch(Lifetime owner, const std::string& url, const std::string& prefix, Dir dir,
                      Listener onDone) {
  const std::string base = basename(url);
  const std::string name = prefix + base;
  const bool legal = !base.empty() && app_.files().pathForFile(name, dir);
  const bool cached = legal && app_.files().checkDocument(name, dir);
  if (cached || !legal || !isWebAddress(url)) {
    if (owner && onDone) onDone({name, dir, cached});
    return;
  }

  const auto [entry, isFirst] = waiting_.try_emplace({dir, name});
  entry->second.add(std::move(owner), std::move(onDone));
  if (!isFirst) return;
  app_.network().download(
      app_.lifetime(), url, name, dir, [this, name, dir](const NetworkEvent& event) {
        const bool ok = event.ok() && !dropIfBroken(app_, name, dir);
        waiting_.extract({dir, name}).mapped()({name, dir, ok, !event.isError()});
      });
}

Group newImage(App& app, ImageOptions options) {
  constexpr std::string_view kLocal = "local://";
  const Group holder = options.group.newGroup().at(options.position);
  const auto complete = [&app, holder, onComplete = options.onComplete](Image image) {
    if (!onComplete) return;
    app.timers().performWithDelay(holder.lifetime(), 1, [=] { onComplete(image); });
  };

  if (isWebAddress(options.image)) {
    app.get<Downloads>().checkDownload(holder.lifetime(), options.image, [=](const Download& file) {
      complete(holder.newImage(file.name, file.dir));
    });
    return holder;
  }
  if (options.image.starts_with(kLocal)) {
    options.image.erase(0, kLocal.size());
    options.dir = Dir::resource;
  }
  // A name that the server made up is not a defect of ours.
  const bool unknown = options.dir == Dir::resource && !app.graphics().picture(options.image);
  complete(unknown ? Image() : holder.newImage(options.image, options.dir));
  return holder;
}

}  // namespace vx::core
