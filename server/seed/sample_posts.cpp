#include "server/seed/sample_posts.h"

#include <future>

#include "server/model/playlists.h"
#include "server/model/posts.h"
#include "server/seed/sample_users.h"
#include "server/seed/sample_videos.h"

namespace server {
namespace {

constexpr Time kSecondsBetweenPosts = 37 * 60;
// The samples that a video follows: home opens on two voices, then a video.
constexpr std::size_t kVideosAfter[] = {5, 8, 11, 13};

enum Author { hana, leo, sora, mia, yui, max, ren, zoe };

struct Sample {
  Author author;
  // Both spoken and shown as the caption.
  const char* text;
  const char* tags;
  int likes;
  const char* picture = nullptr;
  // By the next sample user but one, who speaks the same language.
  const char* reply = nullptr;
};

// Oldest first.
constexpr Sample kSamples[] = {
    {ren, "山の上は、空気がおいしいです。", "おでかけ", 2},
    {zoe, "Which song is stuck in your head today?", "music", 3, nullptr,
     "The one you keep humming!"},
    {sora, "今日の海は、とても静かです。", "おでかけ", 3},
    {max, "I told my microphone a joke. No feedback.", "jokes", 5, nullptr,
     "That is terrible. More, please."},
    {yui, "おやすみなさい。また明日。", "あいさつ", 2},
    {leo, "Clear skies tonight. Look up!", "outdoors", 3},
    {hana, "公園で、桜が咲いていました。", "おでかけ", 4, nullptr,
     "いいですね！見に行きたいです。"},
    {mia, "What a sunset. Good night, everyone.", "hello", 2},
    {ren, "今夜はキャンプ。星がきれいです。", "おでかけ", 5, "camp"},
    {max, "Try the robot voice. You will love it.", "tips", 3},
    {sora, "ボタンを長押しすると、録音できます。", "使い方", 4},
    {zoe, "Come and say hello in an open space!", "tips, hello", 4},
    {mia, "Good morning! Coffee is ready.", "hello", 6, "coffee", "Save me a cup!"},
    {yui, "うちのねこです。かわいいでしょう？", "ねこ", 7, "cat", "かわいい！名前はなんですか？"},
    {leo, "Welcome to Voxiro! Hold the button and say hello.", "hello, tips", 5},
    {hana, "こんにちは！あなたの声を聞かせてね。", "あいさつ", 6, nullptr, "はじめまして！"},
};

PostContent makeContent(const World& world, const User& author, const Sample& sample) {
  const Upload voice = sampleVoice(world, author, sample.text);
  PostContent content{.status = voice.path,
                      .duration = voice.duration,
                      .comment = sample.text,
                      .tags = split(sample.tags, ',')};
  content.tags.push_back(author.language == "en" ? "sample" : "サンプル");
  if (sample.picture) {
    const std::string drawing = readArt(std::string("pictures/") + sample.picture + ".svg");
    content.type = PostType::pictureWithVoice;
    content.subStatus = storePicture(world.media, renderSvg(drawing)).value();
  }
  return content;
}

void addReactions(const World& world, const std::vector<User>& users, const Sample& sample, Id mid,
                  Time time) {
  const auto neighbour = [&](int step) { return users[(sample.author + step) % users.size()].id; };
  for (int step = 1; step <= sample.likes; ++step) {
    world.db.run("INSERT INTO likes VALUES (?, ?)", mid, neighbour(step));
  }
  if (!sample.reply) return;
  world.db.run(
      "INSERT INTO text_replies (post_id, user_id, comment, created_at) VALUES (?, ?, ?, ?)", mid,
      neighbour(2), sample.reply, time + kSecondsBetweenPosts / 3);
}

std::string cover(const World& world, const char* drawing) {
  return world.media.put(renderSvg(readArt(drawing)), ".png");
}

}  // namespace

void seedSamplePosts(const World& world) {
  const std::vector<User> users = sampleUsers(world);
  // Speaking is most of a first start's work and needs no database, so all speak at once.
  SampleVideos videos(world);
  std::vector<std::future<PostContent>> contents;
  for (const Sample& sample : kSamples) {
    contents.push_back(std::async(
        std::launch::async, [&] { return makeContent(world, users.at(sample.author), sample); }));
  }

  NewPlaylist japanese{.title = {"みんなのひとこと (サンプル)", "In Japanese (sample)"},
                       .language = "ja",
                       .cover = cover(world, "covers/radio.svg")};
  NewPlaylist english{.title = {"英語でひとこと (サンプル)", "Little Moments (sample)"},
                      .language = "en",
                      .cover = cover(world, "covers/headphones.svg")};
  Time time = world.now() - std::ssize(kSamples) * kSecondsBetweenPosts;
  for (std::size_t i = 0; i < contents.size(); ++i, time += kSecondsBetweenPosts) {
    const User& author = users.at(kSamples[i].author);
    const Id mid =
        createPost(world, {.author = author.id, .content = contents[i].get(), .time = time});
    addReactions(world, users, kSamples[i], mid, time);
    std::vector<Id>& tracks = (author.language == "en" ? english : japanese).posts;
    tracks.insert(tracks.begin(), mid);
    if (std::ranges::count(kVideosAfter, i)) videos.postNext(time + kSecondsBetweenPosts / 2);
  }
  createPlaylist(world, japanese);
  createPlaylist(world, english);
}

}  // namespace server
