// Files from the server, downloaded once and cached under the last part of their address.
#pragma once

#include <map>
#include <string>

#include "contracts/app.h"

namespace vx::core {

struct Download {
  std::string name;  // in `dir`
  Dir dir = Dir::temporary;
  bool ok = false;       // whether the file is there
  bool answered = true;  // false when the server gave no answer at all
};

class Downloads {
 public:
  using Listener = std::function<void(const Download&)>;

  explicit Downloads(App& app) : app_(app) {}

  // `onDone` always runs: at once when the file is cached or `url` is no web address (it then
  // names a cached file), otherwise when the download ends, well or not.
  void checkDownload(Lifetime owner, const std::string& url, Listener onDone);
  // The same into a folder of the documents, which outlasts the run.
  void checkDownload2(Lifetime owner, const std::string& url, const std::string& folder,
                      Listener onDone);

 private:
  void fetch(Lifetime owner, const std::string& url, const std::string& prefix, Dir dir,
             Listener onDone);

  App& app_;
  std::map<std::pair<Dir, std::string>, CallbackList<const Download&>> waiting_;
};

struct ImageOptions {
  Group group;
  // A web address, "local://" and a picture of the app, or a name in `dir`.
  std::string image;
  Point position;  // of the top-left corner
  Dir dir = Dir::resource;
  // Runs 1 ms after the picture is in place, with an empty handle when it could not be had.
  std::function<void(Image)> onComplete;
};

// A group that holds the picture, or will once it is downloaded. `image` may come from outside.
Group newImage(App& app, ImageOptions options);

}  // namespace vx::core
