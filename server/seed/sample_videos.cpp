#include "server/seed/sample_videos.h"

#include <QImage>
#include <QPainter>
#include <cmath>
#include <future>
#include <numbers>

#include "server/media/picture.h"
#include "server/media/video.h"
#include "server/model/posts.h"
#include "server/seed/sample_users.h"

namespace server {
namespace {

constexpr int kSide = 320;
constexpr int kFps = 12;
constexpr double kTail = 0.6;  // seconds of picture after the voice
constexpr Time kSecondsBetweenPosts = 37 * 60;
constexpr auto kSimulatorClip = "sample-video.mp4";

struct SampleVideo {
  const char* alias;
  const char* text;
  const char* tags;
  const char* room;
  const char* poses[2];
  int likes;
};

// Newest last; they fall between the newest of the other sample posts.
constexpr SampleVideo kVideos[] = {
    {"sample_ren",
     "海で、鳥が歌っています。",
     "動画, おでかけ",
     "beach",
     {"bird_sing", "bird_hello"},
     4},
    {"sample_max",
     "Our cat learned to dance. Watch this!",
     "video, cats",
     "lounge",
     {"cat_ok", "cat_laugh"},
     5},
    {"sample_yui",
     "ねこが、こんにちはって言ってます。",
     "動画, ねこ",
     "park",
     {"cat_hi", "cat_love"},
     6},
    {"sample_mia",
     "Good morning from the café! Say hello.",
     "video, hello",
     "cafe",
     {"bird_hello", "bird_wow"},
     5},
};

constexpr int kPoseSide = 180;
// Of a stamp, the part above its caption, which is in Japanese.
constexpr int kUncaptionedHeight = 138;

QImage drawing(const std::string& name, int width, int height) {
  const std::string png = renderSvg(readArt(name), {width, height});
  return QImage::fromData(reinterpret_cast<const uchar*>(png.data()), int(png.size()))
      .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The room drifts by while the character bobs and changes pose twice a second.
Clip animate(const SampleVideo& sample, Sound voice, bool captioned) {
  const QImage room = drawing(std::string("rooms/") + sample.room + ".svg", kSide * 3 / 2, kSide);
  const auto pose = [captioned](const char* name) {
    const QImage whole = drawing(std::string("stamps/") + name + ".svg", kPoseSide, kPoseSide);
    return captioned ? whole : whole.copy(0, 0, kPoseSide, kUncaptionedHeight);
  };
  const QImage poses[] = {pose(sample.poses[0]), pose(sample.poses[1])};
  const int frames = int(std::ceil((voice.seconds() + kTail) * kFps));
  Clip clip{
      .width = kSide, .height = kSide, .fps = kFps, .frames = frames, .voice = std::move(voice)};
  clip.draw = [=](int frame, std::uint8_t* rgb, int stride) {
    QImage target(rgb, kSide, kSide, stride, QImage::Format_RGB888);
    QPainter painter(&target);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const double progress = double(frame) / std::max(1, frames - 1);
    painter.drawImage(QPointF(-(room.width() - kSide) * progress, 0), room);
    const double bob = std::abs(std::sin(frame * std::numbers::pi / kFps * 2)) * 18;
    const QImage& pose = poses[(frame / (kFps / 2)) % 2];
    painter.drawImage(QPointF((kSide - pose.width()) / 2.0, kSide - pose.height() - 20 - bob),
                      pose);
  };
  return clip;
}

struct Made {
  std::string video;
  std::string still;
  double seconds = 0;
};

Made make(const User& author, const SampleVideo& sample) {
  const Clip clip = animate(sample, sampleSpeech(author, sample.text), author.language == "ja");
  std::string video = encodeVideo(clip);
  auto still = firstFrameJpeg(video);
  if (!still) throw std::runtime_error("a sample video has no picture");
  return {std::move(video), std::move(*still), double(clip.frames) / clip.fps};
}

}  // namespace

void seedSampleVideos(const World& world) {
  const std::vector<User> users = sampleUsers(world);
  const auto author = [&](const char* alias) {
    const auto found = std::ranges::find(users, std::string(alias), &User::alias);
    if (found == users.end()) throw std::logic_error(std::string(alias) + " is no sample user");
    return *found;
  };
  std::vector<std::future<Made>> made;
  for (const SampleVideo& sample : kVideos) {
    made.push_back(
        std::async(std::launch::async, [&] { return make(author(sample.alias), sample); }));
  }
  Time time = world.now() - std::ssize(kVideos) * kSecondsBetweenPosts - kSecondsBetweenPosts / 2;
  for (std::size_t i = 0; i < made.size(); ++i, time += kSecondsBetweenPosts) {
    const SampleVideo& sample = kVideos[i];
    const User poster = author(sample.alias);
    const Made clip = made[i].get();
    if (i == 0) world.media.putAs(kSimulatorClip, clip.video);
    PostContent content{.type = PostType::video,
                        .status = world.media.put(clip.video, ".mp4"),
                        .subStatus = world.media.put(clip.still, ".jpg"),
                        .duration = clip.seconds,
                        .comment = sample.text,
                        .tags = split(sample.tags, ',')};
    const Id mid = createPost(world, {.author = poster.id, .content = content, .time = time});
    for (int step = 1; step <= sample.likes; ++step) {
      const Id fan = users[(i + step) % users.size()].id;
      if (fan != poster.id) world.db.run("INSERT OR IGNORE INTO likes VALUES (?, ?)", mid, fan);
    }
  }
}

}  // namespace server
