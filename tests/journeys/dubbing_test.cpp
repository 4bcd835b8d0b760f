#include <gmock/gmock.h>

#include "core/library.h"
#include "platform/crypto.h"
#include "recording/video_uploader.h"
#include "support/journey.h"
#include "support/journey_posts.h"
#include "support/media.h"

namespace vx::test {
namespace {

constexpr auto kDubButton = "timeline/microphoneicon.png";

struct Dubbing : JourneyTest {
  Dubbing() { ann.sayIntoMicrophone(spokenWav(6)); }

  // After a restart home comes back on its timeline.
  void openHome() {
    settle();
    if (ann.shows("icon/timeline.png")) ann.tap("icon/timeline.png");
    wait(3000);  // a newcomer is greeted by a toast, which takes all touches
  }

  // Records over what is on show, and posts it.
  void recordAndPost(double time) {
    ann.tap("rec_start");
    wait(time);
    ann.tap("rec_stop");
    ann.tap("afreco/post.jpg");
    settle();
  }

  void closeEarphoneNote() {
    ann.tap("CommentReachedLimitBtn");
    settle();
  }

  Json show(const Account& viewer, const Json& mid) {
    return post(viewer, "/timeline/show.php", {{"mid", mid.textOr()}})["data"];
  }

  Json annsPosts() {
    return post(ann, "/timeline/user_timeline.php", {{"target_uid", ann.uid()}})["tweets"];
  }

  // Waits until the sound of this address is heard.
  void waitToHear(const std::string& url) {
    waitUntil([&] { return ann.speaker().isPlaying(core::basename(url)); });
  }

  Phone& ann = newUser("Ann");
};

TEST_F(Dubbing, AVoicePostIsDubbedAndItsCardPlaysBothVoices) {
  const Account ben = newAccount("Ben");
  const std::string voice = uploadVoice(*this, ben, 4);
  const Json mid =
      post(ben, "/timeline/update.php", {{"type", "0"}, {"status", voice}})["tweet_id"];

  openHome();
  ann.tap(nth(0, kDubButton));
  closeEarphoneNote();
  recordAndPost(2500);
  ann.tap("Post");  // the post details sheet's
  waitUntil([&] { return show(ben, mid)["additional_data"].size() > 0; });

  const Json dubbed = show(ben, mid);
  ASSERT_EQ(dubbed["additional_data"].size(), 1u);
  const std::string dub = dubbed["additional_data"].at(0)["status"].textOr();
  EXPECT_THAT(dub, testing::EndsWith(".m4a"));
  // The dub is a post of its own, which shows what it dubbed.
  const Json own = annsPosts().at(0);
  EXPECT_EQ(own["status"].textOr(), voice);
  EXPECT_EQ(own["additional_data"].at(0)["status"].textOr(), dub);

  // Ben's card, below Ann's dub, starts by itself when it comes into view, with both voices.
  ann.restart();
  openHome();
  ann.drag({320, 800}, {0, -400});
  waitToHear(dub);
  EXPECT_TRUE(ann.speaker().isPlaying(core::basename(voice)));
}

TEST_F(Dubbing, AVideoOfTheUsersOwnIsDubbedAndItsCardPlaysTheVideoWithTheVoice) {
  openHome();
  // The preview is the one way to dub one's own video, and nothing in the app leads to it.
  ann.get<recording::VideoUploader>().preview(
      ann.fileOutside("holiday.mp4", videoMp4(4, {320, 320})));
  settle();
  ann.tap("VideoPreview_Dub");
  settle();
  if (ann.shows("CommentReachedLimitBtn")) closeEarphoneNote();
  recordAndPost(2000);
  ann.tap("Post");  // the post details sheet's
  waitUntil([&] { return annsPosts().size() == 1; });

  const Json video = annsPosts().at(0);
  EXPECT_EQ(video["type"].intOr(), 6);
  const std::string voice = video["additional_status"].textOr();
  EXPECT_THAT(voice, testing::EndsWith(".m4a"));

  // On home the newest card starts by itself, the video with the voice over it.
  ann.restart();
  openHome();
  waitToHear(voice);
  EXPECT_TRUE(ann.speaker().isPlaying(sha1(video["status"].textOr()) + ".mp4"));
}

TEST_F(Dubbing, AFlipBookOfThreePagesIsPostedAndPlaysPageByPage) {
  openHome();
  ann.tap("postFlipBook");
  settle();
  for (int page = 1; page <= 3; ++page) {
    ann.device().pick(ann.fileOutside("page.png", png({800, 600.0 + 100 * page})));
    ann.tap("manga upload");
    settle();
    recordAndPost(1500 + 300 * page);
    ann.waitFor("manga/play.jpg");
  }
  ann.tap("Post");
  settle();
  ann.tap("Post");  // the post details sheet's
  waitUntil([&] { return annsPosts().size() == 1; });

  const Json book = annsPosts().at(0);
  EXPECT_EQ(book["type"].intOr(), 7);
  const Json pages = book["status"];
  ASSERT_EQ(pages.size(), 3u);
  std::vector<std::string> voices;
  for (const Json& page : pages.items()) voices.push_back(page["voice"].textOr());
  EXPECT_NE(voices[0], voices[1]);
  EXPECT_NE(voices[1], voices[2]);

  // On home it plays its pages one after the other, and then the first again.
  ann.restart();
  openHome();
  for (const std::string& voice : voices) waitToHear(voice);
  waitUntil([&] { return ann.speaker().timesPlayed(core::basename(voices[0])) == 2; });
}

TEST_F(Dubbing, APageOfTheSampleFlipBookIsDubbed) {
  openHome();
  ann.tap(dubButtonUnder(ann, "manga_card"));
  ann.waitFor("manga/play.jpg");
  ann.tap(nth(0, "manga/retake_rec.jpg"));
  settle();
  closeEarphoneNote();
  recordAndPost(2000);
  ann.waitFor("manga/retake.jpg");
  ann.tap("Post");
  settle();
  ann.tap("Post");  // the post details sheet's
  waitUntil([&] { return annsPosts().size() == 1; });

  // Ann's dub shows the sample's pages with her voice over the first.
  const Json dub = annsPosts().at(0);
  ASSERT_EQ(dub["status"].size(), 3u);
  const Json dubbedPage = dub["status"].at(0);
  ASSERT_EQ(dubbedPage["additional_data"].size(), 1u);
  EXPECT_EQ(dub["status"].at(1)["additional_data"].size(), 0u);

  // And the sample itself now carries that voice over its first page.
  Json sample;
  for (const Json& book : post(ann, "/timeline/home_timeline.php")["tweets"].items()) {
    if (book["type"].intOr() == 7 && !(book["user_id"] == dub["user_id"])) {
      sample = book;
      break;
    }
  }
  EXPECT_EQ(sample["status"].at(0)["additional_data"], dubbedPage["additional_data"]);
}

}  // namespace
}  // namespace vx::test
