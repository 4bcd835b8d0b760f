// Picking a video and uploading it with the post that the media server is to make.
#include <filesystem>

#include <gmock/gmock.h>

#include "recording/post_comment.h"
#include "recording/video_uploader.h"
#include "support/test_app.h"

namespace vx::test {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

struct VideoUpload : AppTest {
  explicit VideoUpload(const TestOptions& options = {}) : AppTest(options) {
    signIn();
    http().reply("/messagetag/get_trend_tags.php", R"({"tags":[{"tag":"cats"}]})");
    auto& pipeline = get<recording::PostComment>();
    pipeline.postingAction.add(lifetime(), [this] { hooks.push_back("posting"); });
    pipeline.postedAction.add(lifetime(), [this] { hooks.push_back("posted"); });
    pipeline.failAction.set(lifetime(), [this] { hooks.push_back("failed"); });
  }

  // Picks the video through the menu and leaves the details sheet open.
  void pickVideo() {
    get<recording::VideoUploader>().open(lifetime());
    tap("ChooseFromAlbum");
    device().pick(picked);
    waitFor("PostDetails");
    EXPECT_EQ(device().pickers.back(), MediaSource::videoLibrary);
  }
  SentRequest& postIt() {
    tap("Post");
    wait(600);
    return http().last("/voice/uploadvideo.php");
  }

  const std::string video = videoMp4(1);
  const std::string picked = fileOutside("holiday.mp4", video);
  std::vector<std::string> hooks;
};

TEST_F(VideoUpload, TheVideoGoesUpWithTheCallbackThatMakesItsPost) {
  pickVideo();
  tap("cats");
  wait(1500);  // for the toast
  SentRequest& upload = postIt();
  EXPECT_FALSE(shows("PostDetails"));
  EXPECT_EQ(upload.url, "http://server.test/voice/uploadvideo.php");
  EXPECT_EQ(upload.method, "POST");
  for (const auto& [name, value] : std::vector<std::pair<std::string, std::string>>{
           {"userId", "1"},
           {"thread", "1"},
           {"time", "0"},
           {"format", "mp4"},
           {"effect", "no"},
           {"lifetime", "temp"},
           {"callback-enabled", "true"},
           {"callback-url", "http://server.test/timeline/update.php"},
           {"debug", "true"}}) {
    EXPECT_EQ(upload.field(name), value) << name;
  }
  EXPECT_FALSE(upload.has("token"));
  const Json arg = Json::parse(upload.field("callback-arg"));
  EXPECT_EQ(arg["token"].textOr(), app().userInfoData.token);
  EXPECT_EQ(arg["type"].intOr(), 6);
  EXPECT_EQ(arg["tags"].textOr(), "cats");
  EXPECT_FALSE(arg["comment"].exists());
  const FormFile& file = upload.files.at("video");
  EXPECT_EQ(file.bytes, video);
  EXPECT_EQ(file.contentType, "video/mp4");
  EXPECT_THAT(file.filename, MatchesRegex("[a-z0-9]{7}\\.mp4"));
  EXPECT_EQ(upload.headers.at("Content-Length"), std::to_string(upload.body.size()));
  EXPECT_TRUE(shows("VideoUploading"));
  EXPECT_THAT(app().files().list("video", Dir::temporary), ElementsAre(file.filename));

  upload.reply(R"({"status":"OK","sub_status":"http://server.test/media/t.jpg"})");
  wait(300);
  EXPECT_TRUE(shows("VideoUploaded"));
  EXPECT_THAT(app().files().list("video", Dir::temporary), testing::IsEmpty());
  EXPECT_THAT(hooks, ElementsAre("posting", "posted"));
}

TEST_F(VideoUpload, ABareSheetSendsOnlyWhoAndWhat) {
  pickVideo();
  const Json arg = Json::parse(postIt().field("callback-arg"));
  EXPECT_EQ(arg.members().size(), 4u);
  for (const char* key : {"uid", "token", "language", "type"}) EXPECT_TRUE(arg[key].exists());
}

TEST_F(VideoUpload, WhatIsNotAnOkIsAFailure) {
  const std::vector<std::pair<Reply, bool>> replies{
      {Reply(R"({"status":"OK"})", 500), false},
      {Reply::transportError(), false},
      {Reply(""), false},
      {Reply(R"({"status":"NG"})"), false},
      {Reply::failure("not a video"), false},
      {Reply("accepted"), true},
  };
  for (const auto& [reply, works] : replies) {
    hooks.clear();
    pickVideo();
    postIt().reply(reply);
    wait(300);
    EXPECT_EQ(shows("VideoUploadFailed"), !works) << reply.body;
    const std::vector<std::string> expected =
        works ? std::vector<std::string>{"posting", "posted"}
              : std::vector<std::string>{"posting", "failed", "posted"};
    EXPECT_EQ(hooks, expected) << reply.body;
    EXPECT_THAT(app().files().list("video", Dir::temporary), testing::IsEmpty()) << reply.body;
    wait(3000);
  }
}

TEST_F(VideoUpload, OneCloseEndsTheFlowAndTheSheet) {
  pickVideo();
  back();
  settle();
  EXPECT_FALSE(shows("PostDetails"));
  pickVideo();
  tap("close");
  settle();
  EXPECT_FALSE(shows("PostDetails"));
  EXPECT_EQ(http().count("/voice/uploadvideo.php"), 0);
}

TEST_F(VideoUpload, AVideoThatCannotBeCopiedSendsNothing) {
  pickVideo();
  std::filesystem::remove(picked);
  tap("Post");
  wait(600);
  EXPECT_EQ(http().count("/voice/uploadvideo.php"), 0);
  wait(300);
  EXPECT_TRUE(shows("VideoUploadFailed"));
  EXPECT_THAT(hooks, ElementsAre("failed", "posted"));
}

TEST_F(VideoUpload, AClosedPickerStartsNothing) {
  get<recording::VideoUploader>().newMedia(lifetime());
  wait(300);
  EXPECT_TRUE(shows("VideoProcessing"));
  device().pick(std::nullopt);
  settle();
  EXPECT_FALSE(shows("PostDetails"));
}

// The other form of the flow: the picked video on a screen of its own.
struct VideoPreview : VideoUpload {
  VideoPreview() {
    http().reply("/voice/upload.php",
                 R"({"status":"OK","abs_url":"http://m/dub.m4a","duration":"1.5"})");
  }

  void openPreview() {
    get<recording::VideoUploader>().preview(picked);
    settle();
  }
};

TEST_F(VideoPreview, TheVideoStandsStillUntilItIsTapped) {
  openPreview();
  EXPECT_TRUE(shows("VideoPreview_Title"));
  EXPECT_FALSE(shows("loading"));
  EXPECT_FALSE(speaker().isPlaying(".mp4"));
  EXPECT_TRUE(shows("icons/play.png"));
  tap("icons/play.png");
  wait(300);
  EXPECT_TRUE(speaker().isPlaying(".mp4"));
  tap("VideoPreview_Title");  // the page takes the touch
  tap(nth(0, "icons/video_black.png"));
  wait(100);
  EXPECT_FALSE(speaker().isPlaying(".mp4"));
}

TEST_F(VideoPreview, DubbingItLeadsToTheDubbingScreenWithTheVideo) {
  openPreview();
  tap("VideoPreview_Dub");
  settle();
  EXPECT_FALSE(shows("VideoPreview_Title"));
  EXPECT_EQ(scene(), "Controller.afreco");
  EXPECT_TRUE(shows("video_card"));
  EXPECT_FALSE(shows("Afreco_NoParent"));
  EXPECT_FALSE(speaker().isPlaying(".mp4"));
  // The area under the tall video is short, and the record button stays whole in it.
  EXPECT_LE(find("rec_start").contentBounds().bottom(), app().H);
}

TEST_F(VideoPreview, PostingItAsItIsSendsTheVideoAndEndsTheFlow) {
  openPreview();
  tap("VideoPreview_AsItIs");
  waitFor("PostDetails");
  // Closing the sheet leads back to the choice.
  tap("close");
  settle();
  EXPECT_TRUE(shows("VideoPreview_Title"));
  tap("VideoPreview_AsItIs");
  waitFor("PostDetails");
  SentRequest& upload = postIt();
  settle();
  EXPECT_FALSE(shows("PostDetails"));
  EXPECT_FALSE(shows("VideoPreview_Title"));
  EXPECT_EQ(upload.files.at("video").bytes, video);
  const Json arg = Json::parse(upload.field("callback-arg"));
  EXPECT_FALSE(arg["additional_status"].exists());
  upload.reply(R"({"status":"OK"})");
  wait(300);
  EXPECT_THAT(hooks, ElementsAre("posting", "posted"));
}

TEST_F(VideoPreview, BackEndsTheFlowAndSendsNothing) {
  openPreview();
  back();
  settle();
  EXPECT_FALSE(shows("VideoPreview_Title"));
  openPreview();
  tap("back");
  settle();
  EXPECT_FALSE(shows("VideoPreview_Title"));
  back();  // nothing of the flow is left on the back stack
  EXPECT_EQ(http().count("/voice/uploadvideo.php"), 0);
}

TEST_F(VideoPreview, AVideoThatCannotBeCopiedOpensNothing) {
  std::filesystem::remove(picked);
  get<recording::VideoUploader>().preview(picked);
  wait(300);
  EXPECT_FALSE(shows("VideoPreview_Title"));
  EXPECT_TRUE(shows("VideoUploadFailed"));
}

struct SimulatorUpload : VideoUpload {
  SimulatorUpload() : VideoUpload({.platform = PlatformKind::simulator}) {}
};

TEST_F(SimulatorUpload, TheSampleVideoStandsInForThePick) {
  http().serve("/media/sample-video.mp4", video);
  get<recording::VideoUploader>().newMedia(lifetime());
  waitFor("PostDetails");
  EXPECT_TRUE(device().pickers.empty());
  SentRequest& upload = postIt();
  EXPECT_EQ(upload.files.at("video").bytes, video);
}

}  // namespace
}  // namespace vx::test
