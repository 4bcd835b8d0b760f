// Videos, which are posted by the server itself: the app uploads one with the fields of its post,
// the upload is answered at once, and the server then sends the post to its own timeline.
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include <httplib.h>

#include "server/endpoints/groups.h"
#include "server/media/video.h"
#include "server/model/sessions.h"
#include "server/model/uploads.h"

namespace server {
namespace {

constexpr auto kCallbackPath = "/timeline/update.php";
constexpr int kVideoType = 6;
// The app's own fields of the post; whatever else the argument holds is not passed on.
constexpr const char* kPassedOn[] = {"language", "tags", "comment", "additional_status"};

struct Callback {
  std::string url;
  httplib::Params fields;
};

// Sends the posts one after another, each once the request that asked for it has been answered.
class Poster {
 public:
  Poster() : worker_([this] { run(); }) {}

  ~Poster() {
    {
      const std::scoped_lock lock(mutex_);
      stopping_ = true;
    }
    changed_.notify_all();
    worker_.join();
  }

  void send(Callback callback) {
    {
      const std::scoped_lock lock(mutex_);
      queue_.push_back(std::move(callback));
    }
    changed_.notify_all();
  }

 private:
  void run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      const Callback callback = std::move(queue_.front());
      queue_.pop_front();
      lock.unlock();
      post(callback);
      lock.lock();
    }
  }

  static void post(const Callback& callback) {
    const auto path = callback.url.find('/', callback.url.find("://") + 3);
    httplib::Client client(callback.url.substr(0, path));
    client.set_connection_timeout(5);
    // A post that fails is lost, as it would be for the app's own post.
    client.Post(callback.url.substr(path), callback.fields);
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Callback> queue_;
  bool stopping_ = false;
  std::thread worker_;
};

std::string textOf(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number_integer()) return std::to_string(value.get<std::int64_t>());
  return "";
}

Json uploadVideo(Call& call, Poster& poster) {
  // Only a post to this server's own timeline; the token never travels in the clear fields.
  if (!call.flag("callback-enabled")) throw Failure("invalid callback-enabled");
  const std::string callbackUrl = call.url(kCallbackPath);
  if (call.text("callback-url") != callbackUrl) throw Failure("invalid callback-url");
  const Json arg = Json::parse(call.text("callback-arg"), nullptr, false);
  if (!arg.is_object()) throw Failure("invalid callback-arg");
  const std::string token = textOf(arg.value("token", Json()));
  const Id uid = sessionUser(call, token);
  if (uid == 0 || textOf(arg.value("uid", Json())) != std::to_string(uid) ||
      call.text("userId") != std::to_string(uid)) {
    throw Failure("invalid token");
  }
  if (textOf(arg.value("type", Json())) != std::to_string(kVideoType))
    throw Failure("invalid type");

  const std::string& video = call.bytes("video");
  const auto [videoPath, stillPath] = call.unlocked([&] {
    const auto still = firstFrameJpeg(video);
    if (!still) throw Failure("not a video");
    return std::pair(call.media.put(video, ".mp4"), call.media.put(*still, ".jpg"));
  });
  recordUpload(call, uid, MediaKind::video, {.path = videoPath});
  recordUpload(call, uid, MediaKind::picture, {.path = stillPath});

  Callback callback{callbackUrl,
                    {{"token", token},
                     {"uid", std::to_string(uid)},
                     {"type", std::to_string(kVideoType)},
                     {"status", call.url(videoPath)},
                     {"sub_status", call.url(stillPath)}}};
  for (const char* name : kPassedOn) {
    if (const std::string value = textOf(arg.value(name, Json())); !value.empty()) {
      callback.fields.emplace(name, value);
    }
  }
  poster.send(std::move(callback));
  return {{"status", "OK"}, {"sub_status", call.url(stillPath)}};
}

}  // namespace

void addVideoUploads(Api& api) {
  const auto poster = std::make_shared<Poster>();
  api.post(
      "/voice/uploadvideo.php", [poster](Call& call) { return uploadVideo(call, *poster); },
      Access::open);
}

}  // namespace server
