// Videos, which are posted by the server itself: the app uploads one with the fields of its post,
// the upload is answered at once, and the server then makes the post on its own timeline, in
// process. Each post that was promised is kept in the database until it is made, in the same
// transaction as the post, and is made after a restart if it was not, so that an upload once
// answered is posted once, wherever the server listens by then.
#include <condition_variable>
#include <deque>
#include <iostream>
#include <mutex>
#include <thread>

#include "server/endpoints/groups.h"
#include "server/media/video.h"
#include "server/model/sessions.h"
#include "server/model/uploads.h"
#include "server/util/crypto.h"

namespace server {
namespace {

// A promised post keeps its fields without the token and without any address, and only the
// digest of the session that asked for it: it is made while that session is open.
constexpr char kSchema[] = R"sql(
CREATE TABLE IF NOT EXISTS promised_video_posts (
  id INTEGER PRIMARY KEY,
  user_id INTEGER NOT NULL REFERENCES users,
  video TEXT NOT NULL,
  fields TEXT NOT NULL,
  session_hash TEXT NOT NULL);
)sql";

constexpr auto kCallbackPath = "/timeline/update.php";
constexpr int kVideoType = 6;
// The app's own fields of the post; whatever else the argument holds is not passed on.
constexpr const char* kPassedOn[] = {"language", "tags", "comment", "additional_status"};

// Makes the promised posts one after another, each once the request that promised it is over.
class Poster {
 public:
  Poster() : worker_([this] { run(); }) {}
  ~Poster() { stop(); }
  Poster(const Poster&) = delete;
  Poster& operator=(const Poster&) = delete;

  void send(Self& self, Id promise) {
    {
      const std::scoped_lock lock(mutex_);
      queue_.push_back({&self, promise});
    }
    changed_.notify_all();
  }

  // What is still queued stays promised, for the next start.
  void stop() {
    {
      const std::scoped_lock lock(mutex_);
      stopping_ = true;
    }
    changed_.notify_all();
    if (worker_.joinable()) worker_.join();
  }

 private:
  struct Job {
    Self* self;
    Id promise;
  };

  void run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      const Job job = queue_.front();
      queue_.pop_front();
      lock.unlock();
      make(*job.self, job.promise);
      lock.lock();
    }
  }

  // Its transaction waits for the one of the upload that promised it, and finds the promise only
  // once that has been committed.
  static void make(Self& self, Id promise) {
    Id uid = 0;
    Fields fields;
    self.transact([&](const World& world) {
      const auto row = world.db.first(
          "SELECT user_id, fields FROM promised_video_posts"
          " WHERE id = ? AND session_hash IN (SELECT token_hash FROM sessions)",
          promise);
      if (!row) {
        world.db.run("DELETE FROM promised_video_posts WHERE id = ?", promise);
        return;
      }
      uid = row->integer("user_id");
      const Json kept = Json::parse(row->text("fields"));
      for (const auto& [name, value] : kept.items()) {
        fields.emplace(name, value.get<std::string>());
      }
      fields["uid"] = std::to_string(uid);
    });
    if (uid == 0) return;
    // The post takes the promise back in its own transaction (see addVideoUploads).
    const Json reply = self.post(kCallbackPath, fields, uid);
    if (!reply.is_object() || reply.value("result", "") != "failure") return;
    const std::string reason = reply.value("reason", "");
    if (reason == "internal error") return;
    // It would be refused again at every start.
    std::cerr << "video post " << promise << " refused: " << reason << '\n';
    self.transact([&](const World& world) {
      world.db.run("DELETE FROM promised_video_posts WHERE id = ?", promise);
    });
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Job> queue_;
  bool stopping_ = false;
  std::thread worker_;
};

std::string textOf(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number_integer()) return std::to_string(value.get<std::int64_t>());
  return "";
}

// The app names the timeline of the server that it uploads to. Whichever name the request came
// by, only the place where this server listens is its own.
bool isOwnTimeline(const Call& call, const std::string& url) {
  const std::string own = call.self.address();
  if (own.empty()) return false;
  const std::string local = "http://localhost" + own.substr(own.rfind(':'));
  return url == own + kCallbackPath || url == local + kCallbackPath;
}

Json uploadVideo(Call& call, Poster& poster) {
  // Only a post to this server's own timeline; the token never travels in the clear fields.
  if (!call.flag("callback-enabled")) throw Failure("invalid callback-enabled");
  if (!isOwnTimeline(call, call.text("callback-url"))) throw Failure("invalid callback-url");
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

  Json fields = {
      {"type", std::to_string(kVideoType)}, {"status", videoPath}, {"sub_status", stillPath}};
  for (const char* name : kPassedOn) {
    if (const std::string value = textOf(arg.value(name, Json())); !value.empty()) {
      fields[name] = value;
    }
  }
  const Id promise = call.db.insert(
      "INSERT INTO promised_video_posts (user_id, video, fields, session_hash)"
      " VALUES (?, ?, ?, ?)",
      uid, videoPath, fields.dump(), sha256Hex(token));
  poster.send(call.self, promise);
  return {{"status", "OK"}, {"sub_status", call.url(stillPath)}};
}

// A promise of before kept the address of its post, which it was sent to with a session of its
// own at every start. Those sessions are closed, and the address forgotten.
void forgetAddresses(const World& world) {
  const auto has = [&](const char* column) {
    return world.db.exists("SELECT 1 FROM pragma_table_info('promised_video_posts') WHERE name = ?",
                           column);
  };
  if (has("resent_hash")) {
    world.db.run(
        "DELETE FROM sessions WHERE token_hash IN"
        " (SELECT resent_hash FROM promised_video_posts WHERE resent_hash IS NOT NULL)");
    world.db.run("ALTER TABLE promised_video_posts DROP COLUMN resent_hash");
  }
  if (has("url")) world.db.run("ALTER TABLE promised_video_posts DROP COLUMN url");
}

// Makes what was promised before the last stop and not made.
void sendPromised(const World& world, Poster& poster) {
  forgetAddresses(world);
  for (const Row& row : world.db.query("SELECT id FROM promised_video_posts ORDER BY id")) {
    poster.send(world.self, row.integer("id"));
  }
}

}  // namespace

void addVideoUploads(Api& api) {
  const auto poster = std::make_shared<Poster>();
  api.schema(kSchema);
  api.hooks.postMade.push_back([](const Call& call, Id mid) {
    call.db.run(
        "DELETE FROM promised_video_posts"
        " WHERE user_id = ? AND video = (SELECT status FROM posts WHERE id = ?)",
        call.uid(), mid);
  });
  api.onStart([poster](const World& world) { sendPromised(world, *poster); });
  api.onStop([poster] { poster->stop(); });
  api.post(
      "/voice/uploadvideo.php", [poster](Call& call) { return uploadVideo(call, *poster); },
      Access::open);
}

}  // namespace server
