// Videos, which are posted by the server itself: the app uploads one with the fields of its post,
// the upload is answered at once, and the server then sends the post to its own timeline. Each
// post that was promised is kept in the database until it is made, and is sent again after a
// restart, so that an upload once answered is not lost.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include <httplib.h>

#include "server/endpoints/groups.h"
#include "server/media/video.h"
#include "server/model/sessions.h"
#include "server/model/uploads.h"
#include "server/util/crypto.h"

namespace server {
namespace {

// A promised post keeps its fields without the token, and only the digest of the session that
// asked for it. Sent again, it goes with a session of its own, which its post then closes.
constexpr char kSchema[] = R"sql(
CREATE TABLE IF NOT EXISTS promised_video_posts (
  id INTEGER PRIMARY KEY,
  user_id INTEGER NOT NULL REFERENCES users,
  video TEXT NOT NULL,
  url TEXT NOT NULL,
  fields TEXT NOT NULL,
  session_hash TEXT NOT NULL,
  resent_hash TEXT);
)sql";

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
      post(callback, lock);
    }
  }

  // Called and left with the lock held. Tries again while the server is not listening yet, as after
  // its start. A post that the timeline refuses stays promised, and is tried again at the next
  // start.
  void post(const Callback& callback, std::unique_lock<std::mutex>& lock) {
    const auto path = callback.url.find('/', callback.url.find("://") + 3);
    httplib::Client client(callback.url.substr(0, path));
    client.set_connection_timeout(5);
    for (int tries = 0; tries < kTries && !stopping_; ++tries) {
      lock.unlock();
      const bool answered = client.Post(callback.url.substr(path), callback.fields) != nullptr;
      lock.lock();
      if (answered) return;
      changed_.wait_for(lock, kPause, [this] { return stopping_; });
    }
  }

  static constexpr int kTries = 50;
  static constexpr std::chrono::milliseconds kPause{100};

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
  Json fields = Json::object();
  for (const auto& [name, value] : callback.fields) {
    if (name != "token") fields[name] = value;
  }
  call.db.run(
      "INSERT INTO promised_video_posts (user_id, video, url, fields, session_hash)"
      " VALUES (?, ?, ?, ?, ?)",
      uid, videoPath, callbackUrl, fields.dump(), sha256Hex(token));
  poster.send(std::move(callback));
  return {{"status", "OK"}, {"sub_status", call.url(stillPath)}};
}

// Sends again what was promised before the last stop and not made, while the session that asked
// for it is open; the sessions of an earlier resend that made nothing are closed.
void sendPromised(const World& world, Poster& poster) {
  world.db.run(
      "DELETE FROM sessions WHERE token_hash IN"
      " (SELECT resent_hash FROM promised_video_posts WHERE resent_hash IS NOT NULL)");
  world.db.run(
      "DELETE FROM promised_video_posts"
      " WHERE session_hash NOT IN (SELECT token_hash FROM sessions)");
  for (const Row& row :
       world.db.query("SELECT id, user_id, url, fields FROM promised_video_posts")) {
    const std::string token = openSession(world, row.integer("user_id"));
    world.db.run("UPDATE promised_video_posts SET resent_hash = ? WHERE id = ?", sha256Hex(token),
                 row.integer("id"));
    Callback callback{row.text("url"), {{"token", token}}};
    const Json fields = Json::parse(row.text("fields"));
    for (const auto& [name, value] : fields.items()) {
      callback.fields.emplace(name, value.get<std::string>());
    }
    poster.send(std::move(callback));
  }
}

}  // namespace

void addVideoUploads(Api& api) {
  const auto poster = std::make_shared<Poster>();
  api.schema(kSchema);
  api.hooks.postMade.push_back([](const Call& call, Id mid) {
    const auto promised = call.db.first(
        "SELECT id, resent_hash FROM promised_video_posts"
        " WHERE user_id = ? AND video = (SELECT status FROM posts WHERE id = ?)",
        call.uid(), mid);
    if (!promised) return;
    call.db.run("DELETE FROM sessions WHERE token_hash = ?", promised->text("resent_hash"));
    call.db.run("DELETE FROM promised_video_posts WHERE id = ?", promised->integer("id"));
  });
  api.onStart([poster](const World& world) { sendPromised(world, *poster); });
  api.post(
      "/voice/uploadvideo.php", [poster](Call& call) { return uploadVideo(call, *poster); },
      Access::open);
}

}  // namespace server
