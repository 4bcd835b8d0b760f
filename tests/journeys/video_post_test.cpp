#include "platform/crypto.h"
#include "support/journey.h"

namespace vx::test {
namespace {

// The name under which the app keeps a fetched video.
std::string cachedVideo(const std::string& url) { return sha1(url) + ".mp4"; }

TEST_F(JourneyTest, APickedVideoIsPostedByTheServerAndLoopsInItsCardWithItsSound) {
  Phone& ann = newUser("Ann");
  ann.tap("HomeTabTimeline");
  // One who follows nobody is told what they see instead.
  ann.waitFor("ShowingPopularPosts");
  ann.waitUntilGone("ShowingPopularPosts");
  ann.device().pick(ann.fileOutside("holiday.mp4", videoMp4(2, {320, 320})));
  ann.tap("postVideo");
  ann.tap("ChooseFromAlbum");
  ann.waitFor("PostDetails");
  ann.tap("EnterComment");
  ann.settle();
  ann.type("Our day at the sea");
  ann.tap("Done");
  ann.settle();
  ann.tap("sample");
  ann.wait(1500);  // for the toast
  ann.tap("Post");
  ann.waitFor("VideoBeingProcessed");

  // The server makes the post by itself, a moment after it answered.
  Json posted;
  waitUntil([&] {
    const Json tweets = post(ann, "/timeline/user_timeline.php", {{"target_uid", ann.uid()}});
    posted = tweets["tweets"].at(0);
    return posted.exists();
  });
  EXPECT_EQ(posted["type"].intOr(), 6);
  EXPECT_EQ(posted["comment"].textOr(), "Our day at the sea");
  EXPECT_EQ(posted["tags"].at(0)["title"].textOr(), "sample");
  const std::string sound = cachedVideo(posted["status"].textOr());

  ann.restart();
  ann.tap("HomeTabTimeline");
  ann.waitFor("Our day at the sea");
  ann.waitUntilGone("ShowingPopularPosts");
  // The newest card starts by itself.
  waitUntil([&] { return ann.speaker().isPlaying(sound); });
  // To its end, and after a pause it plays again from the start.
  waitUntil([&] { return ann.speaker().timesPlayed(sound) >= 2; }, 6000);
  EXPECT_TRUE(ann.speaker().isPlaying(sound));
  EXPECT_GE(ann.app().videos().openDecoders(), 1);
}

}  // namespace
}  // namespace vx::test
