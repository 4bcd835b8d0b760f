#include "server/seed/sample_videos.h"

#include <QImage>
#include <QPainter>
#include <cmath>
#include <future>
#include <numbers>

#include "server/media/picture.h"
#include "server/media/video.h"
#include "server/model/posts.h"
#include "server/model/samples.h"
#include "server/seed/sample_users.h"

namespace server {
namespace {

constexpr int kSide = 320;
constexpr int kFps = 12;
constexpr double kTail = 0.6;  // seconds of picture after the voice
constexpr auto kSimulatorClip = "sample-video.mp4";

struct SampleVideo {
  const char* alias;
  Localized text;
  // Joined by ",".
  Localized tags;
  const char* room;
  const char* poses[2];
  int likes;
};

// Oldest first.
const SampleVideo kVideos[] = {
    {"sample_ren",
     {"海で、鳥が歌っています。", "A bird is singing by the sea."},
     {"動画,おでかけ", "video,outdoors"},
     "beach",
     {"bird_sing", "bird_hello"},
     4},
    {"sample_yui",
     {"ねこが、こんにちはって言ってます。", "My cat is saying hello to you."},
     {"動画,ねこ", "video,cats"},
     "park",
     {"cat_hi", "cat_love"},
     6},
    {"sample_mia",
     {"カフェからおはよう！あいさつしてね。", "Good morning from the cafe! Say hello."},
     {"動画,あいさつ", "video,hello"},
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

User authorOf(const std::vector<User>& users, const char* alias) {
  const auto found = std::ranges::find(users, std::string(alias), &User::alias);
  if (found == users.end()) throw std::logic_error(std::string(alias) + " is no sample user");
  return *found;
}

}  // namespace

// A clip for each language: in Japanese the stamps keep their captions.
struct SampleVideos::Made {
  std::string ja;
  std::string en;
  std::string still;  // of the clip without captions, for both
  double jaSeconds = 0;
  double enSeconds = 0;
};

// Nothing when its voice could not be spoken.
static std::optional<SampleVideos::Made> make(const User& author, const SampleVideo& sample) {
  const auto jaVoice = sampleSpeech(author, sample.text.ja, "ja");
  const auto enVoice = jaVoice ? sampleSpeech(author, sample.text.en, "en") : std::nullopt;
  if (!enVoice) return std::nullopt;
  const Clip ja = animate(sample, *jaVoice, true);
  const Clip en = animate(sample, *enVoice, false);
  SampleVideos::Made made{.ja = encodeVideo(ja),
                          .en = encodeVideo(en),
                          .jaSeconds = double(ja.frames) / ja.fps,
                          .enSeconds = double(en.frames) / en.fps};
  auto still = firstFrameJpeg(made.en);
  if (!still) throw std::runtime_error("a sample video has no picture");
  made.still = std::move(*still);
  return made;
}

SampleVideos::SampleVideos(const World& world) : world_(world) {
  const std::vector<User> users = sampleUsers(world);
  for (const SampleVideo& sample : kVideos) {
    made_.push_back(std::async(std::launch::async, [author = authorOf(users, sample.alias),
                                                    &sample] { return make(author, sample); }));
  }
}

SampleVideos::~SampleVideos() = default;

void SampleVideos::postNext(Time time) {
  if (next_ >= made_.size()) return;
  const std::vector<User> users = sampleUsers(world_);
  const SampleVideo& sample = kVideos[next_];
  const User poster = authorOf(users, sample.alias);
  const auto made = made_[next_++].get();
  if (!made) return;
  const Made& clip = *made;
  if (!simulatorClipMade_) world_.media.putAs(kSimulatorClip, clip.en);
  simulatorClipMade_ = true;
  // As for a voice, an English reader is given the English clip in place of the stored one.
  const Upload video = keepSampleVoice(
      world_, {.path = world_.media.put(clip.ja, ".mp4"), .duration = clip.jaSeconds},
      {.path = world_.media.put(clip.en, ".mp4"), .duration = clip.enSeconds});
  const PostContent content{.type = PostType::video,
                            .status = video.path,
                            .subStatus = world_.media.put(clip.still, ".jpg"),
                            .duration = video.duration,
                            .comment = keepSampleText(world_, sample.text),
                            .tags = split(sample.tags.ja, ',')};
  keepSampleTags(world_, sample.tags);
  const Id mid = createPost(world_, {.author = poster.id, .content = content, .time = time});
  const auto at = std::ranges::find(users, poster.id, &User::id) - users.begin();
  for (int step = 1; step <= sample.likes; ++step) {
    world_.db.run("INSERT INTO likes VALUES (?, ?)", mid, users[(at + step) % users.size()].id);
  }
}

}  // namespace server
