#include "server/seed/sample_spaces.h"

#include <algorithm>
#include <limits>

#include "server/seed/sample_users.h"
#include "server/spaces/space_posts.h"
#include "server/spaces/spaces.h"
#include "server/spaces/visit.h"

namespace server {
namespace {

constexpr Time kSecondsBetweenPosts = 240;

struct Line {
  const char* alias;
  const char* text;
  bool answersPrevious = false;
};

// The first speaker owns the space.
struct Talk {
  const char* title;
  const char* detail;
  Id style;
  std::vector<Line> lines;
};

std::vector<Talk> talks() {
  return {
      {"Stargazing camp (sample)",
       "A sample space for night owls.",
       5,
       {{"sample_leo", "The sky is so clear tonight."},
        {"sample_zoe", "I just saw a shooting star!"}}},
      {"海辺でひとやすみ (サンプル)",
       "サンプルのスペースです。波の音を聞きながら話しましょう。",
       4,
       {{"sample_sora", "きょうは、うみがきれいだよ。"},
        {"sample_ren", "いいなあ。およぎたいね。", true}}},
      {"Coffee break (sample)",
       "A sample space. Pull up a stool and say hello.",
       3,
       {{"sample_mia", "Welcome! What are you drinking?"},
        {"sample_max", "Espresso. I like it a latte.", true},
        {"sample_zoe", "Hold the button and say hello!"}}},
      {"はじめましての広場 (サンプル)",
       "サンプルのスペースです。気軽に声を聞かせてください。",
       2,
       {{"sample_hana", "ようこそ。さくらがまんかいです。"},
        {"sample_yui", "はじめまして。よろしくね。", true},
        {"sample_sora", "ボタンをおして、はなしてみてね。"}}},
  };
}

void seedTalk(const World& world, const std::vector<User>& users, const Talk& talk) {
  const auto speakerOf = [&](const Line& line) -> const User& {
    return *std::ranges::find(users, line.alias, &User::alias);
  };
  Time time = world.now() - kSecondsBetweenPosts * (std::ssize(talk.lines) + 1);
  const Space space = createSpace(world, {.owner = speakerOf(talk.lines.front()).id,
                                          .title = talk.title,
                                          .detail = talk.detail,
                                          .style = talk.style,
                                          .createdAt = time});
  Id previous = 0;
  for (const Line& line : talk.lines) {
    const User& speaker = speakerOf(line);
    const Upload voice = sampleVoice(world, speaker, line.text);
    time += kSecondsBetweenPosts;
    previous = createSpacePost(
        world, {.space = space.id,
                .author = speaker.id,
                .content = {.status = voice.path, .duration = voice.duration, .comment = line.text},
                .replyTo = line.answersPrevious ? previous : 0,
                .time = time});
    // The speakers stay, so that a newcomer sees who is talking.
    Visit(world, space.id, speaker.id).stayUntil(std::numeric_limits<Time>::max());
  }
}

}  // namespace

void seedSampleSpaces(const World& world) {
  const std::vector<User> users = sampleUsers(world);
  for (const Talk& talk : talks()) seedTalk(world, users, talk);
}

}  // namespace server
