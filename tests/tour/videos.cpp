// A video from the library to its post, and video cards on home, still and playing.
#include "recording/video_uploader.h"
#include "tour/tour.h"

namespace vx::test {
namespace {

TEST_P(Tour, VideoPosts) {
  Phone& phone = newUser(say("そら", "Sora"));
  phone.tap("HomeTabTimeline");
  phone.waitFor("ShowingPopularPosts");
  phone.waitUntilGone("ShowingPopularPosts");
  // The library holds the server's sample clip.
  phone.device().pick(
      phone.fileOutside("sample.mp4", server().get("/media/sample-video.mp4").html));
  phone.tap("postVideo");
  shot("video-menu");
  phone.tap("ChooseFromAlbum");
  phone.waitFor("PostDetails");
  phone.tap("EnterComment");
  settle();
  phone.type(say("海の鳥が歌っています", "A bird singing by the sea"));
  phone.tap("Done");
  settle();
  phone.tap(say("動画", "video"));
  shot("video-details", 1500);
  phone.tap("Post");
  shot("video-uploading", 150);
  phone.waitFor("VideoBeingProcessed");
  shot("video-uploaded", 300);

  wait(3000);
  phone.restart();
  phone.tap("HomeTabTimeline");
  phone.waitFor(say("海の鳥が歌っています", "A bird singing by the sea"));
  phone.waitUntilGone("ShowingPopularPosts");
  // The newest card plays by itself.
  shot("video-card-playing", 2500);
  phone.tap(nth(0, "video_card"));
  shot("video-card-paused");
  // Down to the first of the sample videos.
  for (int i = 0; i < 3; ++i) phone.drag({320, 900}, {0, -620});
  phone.drag({320, 900}, {0, -480});
  shot("video-card-sample", 400);
}

// The preview of a picked video, which the app offers no way to: opened by hand from home.
TEST_P(Tour, VideoPreview) {
  Phone& phone = newUser(say("そら", "Sora"));
  fromHome(phone);
  phone.get<recording::VideoUploader>().preview(
      phone.fileOutside("sample.mp4", server().get("/media/sample-video.mp4").html));
  shot("video-preview", 1500);
  phone.tap("VideoPreview_Dub");
  phone.waitForScene("Controller.afreco");
  settle();
  if (phone.shows("CommentReachedLimitBtn")) phone.tap("CommentReachedLimitBtn");
  shot("video-preview-dubbing", 1000);
}

}  // namespace
}  // namespace vx::test
