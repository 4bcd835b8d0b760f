#include "server/seed/sample_spaces.h"

#include <algorithm>
#include <limits>

#include "server/model/samples.h"
#include "server/seed/sample_users.h"
#include "server/spaces/space_posts.h"
#include "server/spaces/spaces.h"
#include "server/spaces/visit.h"

namespace server {
namespace {

constexpr Time kSecondsBetweenPosts = 240;
constexpr Time kDay = 24 * 60 * 60;

struct Line {
  const char* alias;
  Localized text;
  bool answersPrevious = false;
};

// The first speaker owns the space. One that ended, some days ago, is there for the lists of
// past spaces.
struct Talk {
  Localized title;
  Localized detail;
  Id style;
  std::vector<Line> lines;
  int endedDaysAgo = 0;  // 0 while it goes on
};

std::vector<Talk> talks() {
  return {
      {{"星空キャンプ (サンプル)", "Stargazing camp (sample)"},
       {"サンプルのスペースです。夜ふかしさん、集まれ。", "A sample space for night owls."},
       5,
       {{"sample_leo", {"今夜は空がすごく澄んでいるね。", "The sky is so clear tonight."}},
        {"sample_zoe", {"いま、流れ星を見たよ！", "I just saw a shooting star!"}}}},
      {{"海辺でひとやすみ (サンプル)", "A rest by the sea (sample)"},
       {"サンプルのスペースです。波の音を聞きながら話しましょう。",
        "A sample space. Let us talk to the sound of the waves."},
       4,
       {{"sample_sora", {"きょうは、うみがきれいだよ。", "The sea is beautiful today."}},
        {"sample_ren", {"いいなあ。およぎたいね。", "Lucky you. I want to swim."}, true}}},
      {{"コーヒーブレイク (サンプル)", "Coffee break (sample)"},
       {"サンプルのスペースです。いすに座って、あいさつしてね。",
        "A sample space. Pull up a stool and say hello."},
       3,
       {{"sample_mia", {"ようこそ！なにを飲んでる？", "Welcome! What are you drinking?"}},
        {"sample_max", {"エスプレッソ。毎日これだね。", "Espresso. I like it a latte."}, true},
        {"sample_zoe", {"ボタンを押して、あいさつしてね！", "Hold the button and say hello!"}}}},
      {{"はじめましての広場 (サンプル)", "The welcome square (sample)"},
       {"サンプルのスペースです。気軽に声を聞かせてください。",
        "A sample space. Feel free to let us hear your voice."},
       2,
       {{"sample_hana",
         {"ようこそ。さくらがまんかいです。", "Welcome. The cherry trees are in full bloom."}},
        {"sample_yui", {"はじめまして。よろしくね。", "Nice to meet you. Hello, everyone."}, true},
        {"sample_sora",
         {"ボタンをおして、はなしてみてね。", "Press the button and try talking."}}}},
      {{"お花見の相談 (サンプル)", "Planning a picnic (sample)"},
       {"サンプルのスペースです。週末のお花見について話しました。",
        "A sample space. We planned a picnic under the cherry trees."},
       2,
       {{"sample_hana",
         {"土曜日、公園でお花見しない？", "Shall we have a picnic in the park on Saturday?"}},
        {"sample_yui",
         {"いいね！おにぎりを持っていくね。", "Sounds great! I'll bring rice balls."},
         true},
        {"sample_ren",
         {"じゃあ、ぼくはレジャーシートを持っていくよ。", "Then I'll bring a blanket."}}},
       1},
      {{"うちのねこ自慢 (サンプル)", "Show off your cat (sample)"},
       {"サンプルのスペースです。みんなのねこの話をしました。",
        "A sample space. We talked about our cats."},
       3,
       {{"sample_yui",
         {"うちのねこ、きょうも箱に入ってるよ。", "My cat is sitting in a box again."}},
        {"sample_zoe",
         {"かわいい！うちの子は一日中寝てる。", "So cute! Mine sleeps all day."},
         true}},
       3},
      {{"夜のしりとり (サンプル)", "Late-night word chain (sample)"},
       {"サンプルのスペースです。眠れない夜に、しりとりをしました。",
        "A sample space. We played word chain on a sleepless night."},
       5,
       {{"sample_max", {"しりとりしよう。りんご！", "Let's play word chain. Apple!"}},
        {"sample_leo", {"ごりら。", "Elephant."}, true},
        {"sample_mia", {"らっぱ！", "Tiger!"}, true}},
       6},
  };
}

void seedTalk(const World& world, const std::vector<User>& users, const Talk& talk) {
  const auto speakerOf = [&](const Line& line) -> const User& {
    return *std::ranges::find(users, line.alias, &User::alias);
  };
  const Time end = world.now() - talk.endedDaysAgo * kDay;
  Time time = end - kSecondsBetweenPosts * (std::ssize(talk.lines) + 1);
  const Space space = createSpace(world, {.owner = speakerOf(talk.lines.front()).id,
                                          .title = keepSampleText(world, talk.title),
                                          .detail = keepSampleText(world, talk.detail),
                                          .style = talk.style,
                                          .createdAt = time});
  Id previous = 0;
  for (const Line& line : talk.lines) {
    const User& speaker = speakerOf(line);
    const auto spoken = sampleVoice(world, speaker, line.text);
    time += kSecondsBetweenPosts;
    if (!spoken) continue;
    const Upload voice = keepSampleVoice(world, spoken->ja, spoken->en);
    previous = createSpacePost(world, {.space = space.id,
                                       .author = speaker.id,
                                       .content = {.status = voice.path,
                                                   .duration = voice.duration,
                                                   .comment = keepSampleText(world, line.text)},
                                       .replyTo = line.answersPrevious ? previous : 0,
                                       .time = time});
    // The speakers stay, so that a newcomer sees who is talking.
    if (!talk.endedDaysAgo) {
      Visit(world, space.id, speaker.id).stayUntil(std::numeric_limits<Time>::max());
    }
  }
  if (talk.endedDaysAgo) endSpace(world, space.id, end);
}

}  // namespace

void seedSampleSpaces(const World& world) {
  const std::vector<User> users = sampleUsers(world);
  for (const Talk& talk : talks()) seedTalk(world, users, talk);
}

}  // namespace server
