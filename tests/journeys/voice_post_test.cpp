#include <algorithm>

#include "core/library.h"
#include "platform/audio/sound_reader.h"
#include "recording/rec_button.h"
#include "recording/text_voice.h"
#include "support/journey.h"

namespace vx::test {
namespace {

struct VoicePost : JourneyTest {
  VoicePost() { ann.sayIntoMicrophone(spokenWav(6)); }

  // Ann's newest post, once the server has it.
  Json newestPost() {
    waitUntil([&] { return ann.app().userInfoData.tweet == 1; });
    return post(ann, "/timeline/user_timeline.php", {{"target_uid", ann.uid()}})["tweets"].at(0);
  }

  // The stored file is as long as the post says, and is not silence.
  void expectServerHoldsSound(const Json& voice) {
    const std::string bytes = server().get(voice["status"].textOr()).html;
    const std::vector<float> samples = samplesOf(ann.fileOutside("stored.m4a", bytes));
    ASSERT_FALSE(samples.empty());
    EXPECT_NEAR(1.0 * samples.size() / SoundReader::kRate, voice["duration"].numberOr(), 0.1);
    EXPECT_GT(std::ranges::max(samples), 0.05);
  }

  // The top card of the timeline starts by itself.
  void expectCardPlaysToTheEnd(const Json& voice) {
    const std::string sound = core::basename(voice["status"].textOr());
    ann.restart();
    ann.tap("icon/timeline.png");
    waitUntil([&] { return ann.speaker().isPlaying(sound); });
    const double start = ann.timers().now();
    EXPECT_TRUE(ann.shows(nth(0, "audio_card")));
    waitUntil(
        [&] { return !ann.speaker().isPlaying(sound) || ann.speaker().timesPlayed(sound) > 1; });
    EXPECT_NEAR((ann.timers().now() - start) / 1000, voice["duration"].numberOr(), 0.15);
  }

  Phone& ann = newUser("Ann");
};

TEST_F(VoicePost, AHeldRecordingWithAnEffectReachesTheServerAndPlays) {
  // Home's button never records by holding, so the button gets a page of its own.
  App& app = ann.app();
  app.G.nowPage = "timelinePage";
  const Group button = ann.get<recording::RecButton>().create(app.stage().sceneLayer());
  button.setPosition({20, app.H - 156});

  ann.press(button);
  wait(2900);
  ann.moveBy(ann.find("recIcon/voice_filter_robot.png").contentBounds().center() -
             button.contentBounds().center());
  ann.release();

  const Json voice = newestPost();
  EXPECT_NEAR(voice["duration"].numberOr(), 3, 0.15);
  expectServerHoldsSound(voice);
  expectCardPlaysToTheEnd(voice);
}

TEST_F(VoicePost, ATypedTextIsSpokenByTheServerAndPlays) {
  ann.get<recording::TextVoice>().create();
  settle();
  ann.type("Good morning, everyone. It is a lovely day.");
  ann.tap("Post");

  const Json voice = newestPost();
  EXPECT_GT(voice["duration"].numberOr(), 1.5);
  expectServerHoldsSound(voice);
  expectCardPlaysToTheEnd(voice);
}

TEST_F(VoicePost, HomePostsARecordingWithItsCommentAndTags) {
  ann.tap("icon/timeline.png");
  wait(3000);  // a newcomer is greeted by a toast, which takes all touches
  ann.tap("recButton");
  ann.tap("Recording_Start");
  wait(2000);
  ann.tap("Recording_Stop");
  ann.tap("EnterComment");
  settle();
  ann.type("My first song");
  ann.tap("Done");
  settle();
  for (const char* tag : {"song", "morning"}) {
    ann.tap("AddNewTag");
    settle();
    ann.type(tag);
    ann.tap("Done");
    wait(2000);
  }
  ann.tap("icon/nextBtn.png");

  const Json voice = newestPost();
  EXPECT_EQ(voice["comment"], Json("My first song"));
  EXPECT_EQ(voice["tags"].size(), 2);
  EXPECT_NEAR(voice["duration"].numberOr(), 2, 0.2);
  ann.waitFor("My first song");
}

}  // namespace
}  // namespace vx::test
