#include "server/seed/sample_posts.h"

#include <future>
#include <optional>

#include "server/model/playlists.h"
#include "server/model/posts.h"
#include "server/model/samples.h"
#include "server/seed/sample_flip_books.h"
#include "server/seed/sample_users.h"
#include "server/seed/sample_videos.h"

namespace server {
namespace {

constexpr Time kSecondsBetweenPosts = 37 * 60;
// The sample flip books come among the last few voices, so that home opens on a voice.
constexpr std::size_t kVoicesAboveFlipBooks = 4;
// The samples that a video follows: home opens on two voices, then a video.
constexpr std::size_t kVideosAfter[] = {7, 10, 13};

enum Author { hana, leo, sora, mia, yui, max, ren, zoe };

struct Sample {
  Author author;
  // Both spoken and shown as the caption.
  Localized text;
  // Joined by ",".
  Localized tags;
  int likes;
  const char* picture = nullptr;
  // By the next sample user but one, who speaks the same language.
  std::optional<Localized> reply = std::nullopt;
};

// Oldest first.
const Sample kSamples[] = {
    {ren,
     {"山の上は、空気がおいしいです。", "The air is so fresh up on the mountain."},
     {"おでかけ", "outdoors"},
     2},
    {zoe,
     {"今日、頭から離れない歌はなに？", "Which song is stuck in your head today?"},
     {"音楽", "music"},
     3,
     nullptr,
     Localized{"いつも口ずさんでいるあの歌！", "The one you keep humming!"}},
    {sora,
     {"今日の海は、とても静かです。", "The sea is very calm today."},
     {"おでかけ", "outdoors"},
     3},
    {max,
     {"マイクにジョークを言ったら、反応なし。", "I told my microphone a joke. No feedback."},
     {"ジョーク", "jokes"},
     5,
     nullptr,
     Localized{"ひどい。もっと聞かせて。", "That is terrible. More, please."}},
    {yui,
     {"おやすみなさい。また明日。", "Good night. See you tomorrow."},
     {"あいさつ", "hello"},
     2},
    {leo,
     {"今夜は晴れ。空を見上げてみて！", "Clear skies tonight. Look up!"},
     {"おでかけ", "outdoors"},
     3},
    {hana,
     {"公園で、桜が咲いていました。", "The cherry trees in the park are in bloom."},
     {"おでかけ", "outdoors"},
     4,
     nullptr,
     Localized{"いいですね！見に行きたいです。", "Lovely! I want to go and see them."}},
    {mia,
     {"きれいな夕日。みんな、おやすみ。", "What a sunset. Good night, everyone."},
     {"あいさつ", "hello"},
     2},
    {ren,
     {"今夜はキャンプ。星がきれいです。", "Camping tonight. The stars are beautiful."},
     {"おでかけ", "outdoors"},
     5,
     "camp"},
    {max,
     {"ロボットの声を試してみて。きっと気に入るよ。", "Try the robot voice. You will love it."},
     {"使い方", "tips"},
     3},
    {sora,
     {"ボタンを長押しすると、録音できます。", "Hold the button down to record."},
     {"使い方", "tips"},
     4},
    {zoe,
     {"スペースに来て、あいさつしてね！", "Come and say hello in an open space!"},
     {"使い方,あいさつ", "tips,hello"},
     4},
    {mia,
     {"おはよう！コーヒーがはいったよ。", "Good morning! Coffee is ready."},
     {"あいさつ", "hello"},
     6,
     "coffee",
     Localized{"一杯とっておいて！", "Save me a cup!"}},
    {yui,
     {"うちのねこです。かわいいでしょう？", "This is my cat. Cute, isn't she?"},
     {"ねこ", "cats"},
     7,
     "cat",
     Localized{"かわいい！名前はなんですか？", "So cute! What is her name?"}},
    {leo,
     {"Voxiroへようこそ！ボタンを押して、あいさつしよう。",
      "Welcome to Voxiro! Hold the button and say hello."},
     {"あいさつ,使い方", "hello,tips"},
     5},
    {hana,
     {"こんにちは！あなたの声を聞かせてね。", "Hello! Let me hear your voice."},
     {"あいさつ", "hello"},
     6,
     nullptr,
     Localized{"はじめまして！", "Nice to meet you!"}},
};

struct Made {
  PostContent content;
  SampleVoice voice;
};

// Nothing when its voice could not be spoken.
std::optional<Made> makeContent(const World& world, const User& author, const Sample& sample) {
  const auto voice = sampleVoice(world, author, sample.text);
  if (!voice) return std::nullopt;
  Made made{.voice = *voice};
  PostContent& content = made.content;
  content = {.status = made.voice.ja.path,
             .duration = made.voice.ja.duration,
             .comment = sample.text.ja,
             .tags = split(sample.tags.ja, ',')};
  content.tags.push_back("サンプル");
  if (sample.picture) {
    const std::string drawing = readArt(std::string("pictures/") + sample.picture + ".svg");
    content.type = PostType::pictureWithVoice;
    content.subStatus = storePicture(world.media, renderSvg(drawing)).value();
  }
  return made;
}

// The English of the texts that the content holds.
void keepEnglish(const World& world, const Sample& sample, const Made& made) {
  keepSampleText(world, sample.text);
  keepSampleVoice(world, made.voice.ja, made.voice.en);
  keepSampleTags(world, sample.tags);
  keepSampleText(world, {"サンプル", "sample"});
  if (sample.reply) keepSampleText(world, *sample.reply);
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
      neighbour(2), sample.reply->ja, time + kSecondsBetweenPosts / 3);
}

std::string cover(const World& world, const char* drawing) {
  return world.media.put(renderSvg(readArt(drawing)), ".png");
}

}  // namespace

void seedSamplePosts(const World& world) {
  const std::vector<User> users = sampleUsers(world);
  // Speaking is most of a first start's work and needs no database, so all speak at once.
  SampleVideos videos(world);
  std::vector<std::future<std::optional<Made>>> contents;
  for (const Sample& sample : kSamples) {
    contents.push_back(std::async(
        std::launch::async, [&] { return makeContent(world, users.at(sample.author), sample); }));
  }

  NewPlaylist japanese{.title = {"みんなのひとこと (サンプル)", "Everyone's moments (sample)"},
                       .language = "ja",
                       .cover = cover(world, "covers/radio.svg")};
  NewPlaylist english{.title = {"ちいさなひととき (サンプル)", "Little Moments (sample)"},
                      .language = "en",
                      .cover = cover(world, "covers/headphones.svg")};
  Time time = world.now() - std::ssize(kSamples) * kSecondsBetweenPosts;
  for (std::size_t i = 0; i < contents.size(); ++i, time += kSecondsBetweenPosts) {
    const User& author = users.at(kSamples[i].author);
    if (const auto made = contents[i].get()) {
      keepEnglish(world, kSamples[i], *made);
      const Id mid =
          createPost(world, {.author = author.id, .content = made->content, .time = time});
      addReactions(world, users, kSamples[i], mid, time);
      std::vector<Id>& tracks = (author.language == "en" ? english : japanese).posts;
      tracks.insert(tracks.begin(), mid);
    }
    if (std::ranges::count(kVideosAfter, i)) videos.postNext(time + kSecondsBetweenPosts / 2);
    if (i + 1 == contents.size() - kVoicesAboveFlipBooks) {
      seedSampleFlipBooks(world, time + kSecondsBetweenPosts / 3);
    }
  }
  createPlaylist(world, japanese);
  createPlaylist(world, english);
}

}  // namespace server
