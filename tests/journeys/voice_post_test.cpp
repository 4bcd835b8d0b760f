#include <algorithm>

#include <gmock/gmock.h>

#include "contracts/stamps.h"
#include "contracts/users.h"
#include "core/back_library.h"
#include "core/library.h"
#include "openspace/room/room_scene.h"
#include "platform/audio/sound_reader.h"
#include "recording/post_comment.h"
#include "recording/rec_button.h"
#include "recording/record_setting_view.h"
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

  void visitUserWithPictures() {
    ann.get<contracts::Users>().openUserPage(UserId(5));
    wait(3000);
    ann.scrollTo("AllFavorites");
  }

  void replyToPicture() {
    constexpr Point kViewersReplyButton{68, 1096};
    ann.tap("strip picture");
    settle();
    ann.tap(kViewersReplyButton);
    settle();
  }

  // Leaves a picture waiting for its voice.
  void addPicture() {
    ann.device().pick(ann.fileOutside("photo.png", png({800, 600})));
    ann.get<contracts::Stamps>().openCameraMenu();
    ann.tap("ChooseFromAlbum");
    ann.tap("AddSound");
    settle();
  }

  Phone& ann = newUser("Ann");
};

TEST_F(VoicePost, AHeldRecordingWithAnEffectReachesTheServerAndPlays) {
  // Home's button never records by holding; that of a user's page does.
  visitUserWithPictures();
  replyToPicture();
  const DisplayObject button = ann.find("recButton");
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
  ann.waitFor(containing("#song #morning"));  // in the share sheet
}

TEST_F(VoicePost, ARoomHearsEachVoiceInTurnAndAPictureGoesWithOnlyOne) {
  Phone& ben = newUser("Ben");
  const Json space = post(ben, "/openspace/create.php", {{"title", "Party"}, {"type", "5"}});
  for (Phone* phone : {&ann, &ben}) {
    openspace::enterRoom(phone->app(), {.sid = space["sid"].id<SpaceId>()});
  }
  waitUntil([&] { return ben.count("avatar/head.png") == 2; });
  addPicture();
  ann.hold("recButton", 5000);
  waitUntil([&] { return ben.speaker().isPlaying(".m4a"); });

  // The second voice arrives while Ben still hears the first.
  const double start = ben.timers().now();
  ann.waitUntilGone("PleaseRecordVoice");
  ann.hold("recButton", 2000);
  waitUntil([&] { return ben.speaker().timesPlayed(".m4a") == 2; });
  EXPECT_GT(ben.timers().now() - start, 4800);
  EXPECT_EQ(ben.speaker().sounding(), 1);

  std::vector<int> types;
  for (const Json& comment :
       post(ben, "/openspace/get_tweets_desc2.php", {{"sid", space["sid"].textOr()}})["tweets"]
           .items()) {
    types.push_back(comment["type"].intOr());
  }
  EXPECT_THAT(types, testing::UnorderedElementsAre(3, 0));
}

TEST_F(VoicePost, EveryEndOfAReplyOnAUsersPageGivesThePageBack) {
  visitUserWithPictures();
  const int overlays = ann.stage().overlay().numChildren();
  const int backEntries = ann.get<core::BackLibrary>().check();

  const auto sing = [&] {
    recording::writeMicType(ann.app(), MicType::switched);
    ann.tap("recButton");
    ann.tap("Recording_Start");
    wait(2000);
  };
  const auto write = [&] {
    ann.tap("textVoiceBtn.png"), settle(), ann.type("Hi"), ann.tap("Post");
  };
  struct Way {
    const char* name;
    std::optional<int> postedType;
    Action go;
  };
  const Way ways[] = {
      {"hold", 0, [&] { ann.hold("recButton", 2000); }},
      {"text", 0, write},
      {"picture, hold", 3, [&] { addPicture(), ann.hold("recButton", 2000); }},
      {"picture, text", 3, [&] { addPicture(), write(); }},
      {"picture, switch", 3,
       [&] { addPicture(), sing(), ann.tap("Recording_Stop"), ann.tap("icon/nextBtn.png"); }},
      {"switch, cancelled", {}, [&] { sing(), ann.back(); }},
      {"picture, switch, cancelled", {}, [&] { addPicture(), sing(), ann.back(); }},
      {"picture, effect screen closed",
       {},
       [&] { addPicture(), sing(), ann.tap("Recording_Stop"), settle(), ann.back(); }},
      {"settings", {}, [&] { sing(), ann.tap("MicrophoneSettings"), settle(), ann.back(); }},
      {"switch", 0, [&] { sing(), ann.tap("Recording_Stop"), ann.tap("icon/nextBtn.png"); }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    const int posts = ann.app().userInfoData.tweet.value_or(0);
    replyToPicture();
    const PostId target = ann.app().G.replyID;
    ASSERT_TRUE(target);
    way.go();
    wait(4000);

    EXPECT_EQ(ann.app().userInfoData.tweet.value_or(0), posts + way.postedType.has_value());
    if (way.postedType) {
      const Json reply =
          post(ann, "/timeline/user_timeline.php", {{"target_uid", ann.uid()}})["tweets"].at(0);
      EXPECT_EQ(reply["type"].intOr(), way.postedType);
      EXPECT_EQ(reply["reply_to"].id<PostId>(), target);
      // The share sheet, and the popup of the day's first post.
      while (ann.get<core::BackLibrary>().check() > backEntries) ann.back(), settle();
    }
    EXPECT_FALSE(ann.shows("recButton"));
    EXPECT_FALSE(ann.shows("replyBox"));
    EXPECT_FALSE(ann.app().G.replyID);
    EXPECT_FALSE(ann.get<recording::PostComment>().voicePic);
    EXPECT_EQ(ann.stage().overlay().numChildren(), overlays);
    ASSERT_EQ(ann.get<core::BackLibrary>().check(), backEntries);
  }
}

}  // namespace
}  // namespace vx::test
