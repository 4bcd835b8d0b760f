#include <gmock/gmock.h>

#include "recording/post_comment.h"
#include "recording/posting_bar.h"
#include "recording/text_voice.h"
#include "recording/uploader_model.h"
#include "support/test_app.h"

namespace vx::test {
namespace {

using namespace recording;
using Phase = PostCommentEvent::Phase;
using testing::ElementsAre;

constexpr auto kVoice = "/voice/upload.php";
constexpr auto kSpeech = "/voice/tts.php";
constexpr auto kPicture = "/upload/postPicture.php";
constexpr auto kPost = "/timeline/update.php";

struct Posting : AppTest {
  explicit Posting(TestOptions options = {}) : AppTest(std::move(options)) {
    signIn(Json::object({{"username", "Tom & Jo"}}));
    app().G.nowPage = "home";
    app().userInfoData.tweet = 4;
    app().runtime().addEventListener<PostCommentEvent>(lifetime(),
                                                       [this](const PostCommentEvent& event) {
                                                         phases.push_back(event.phase);
                                                         successes.push_back(event.isSuccess);
                                                       });

    const PostingBar bar(app(), stage().sceneLayer());
    pipeline().postingAction.add(lifetime(), [bar] { bar.show(); });
    pipeline().failAction.set(lifetime(), [bar] { bar.close(); });
    pipeline().postEndAction.set(lifetime(), [bar] { bar.close(); });

    const char* stored = R"({"status":"OK","abs_url":"http://m/v.m4a","duration":2.5})";
    http().reply(kVoice, stored);
    http().reply(kSpeech, stored);
    http().reply(kPicture, R"({"status":"OK","abs_url":"http://m/p.png"})");
    http().reply(kPost, R"({"result":"success","tweet_id":9,"share_url":"http://s/9"})");
    files().writeText(kPictureFile, "jpeg", Dir::temporary);
  }

  PostComment& pipeline() { return get<PostComment>(); }
  void post(PostOption option = {}) {
    files().writeText("take.m4a", "sound", Dir::temporary);
    pipeline().post(std::move(option), "take.m4a");
  }

  std::vector<Phase> phases;
  std::vector<std::string> successes;
};

TEST_F(Posting, AVoiceWithAPictureIsUploadedAndThenPosted) {
  std::string shared;
  pipeline().voicePic = true;
  app().G.replyID = PostId(7);
  post({.replyID = PostId(7),
        .effect = VoiceEffect::robot,
        .endAction = [&](const std::string& url, PostId) { shared = url; }});
  EXPECT_FALSE(app().G.replyID);
  settle();

  const SentRequest& voice = http().last(kVoice);
  EXPECT_EQ(voice.field("effect"), "robot");
  EXPECT_EQ(voice.field("userName"), "Tom+%26+Jo");
  EXPECT_EQ(voice.files.at("voice").bytes, "sound");
  using testing::Pair;
  EXPECT_THAT(http().last(kPost).fields,
              testing::IsSupersetOf({Pair("type", "3"), Pair("status", "http://m/v.m4a"),
                                     Pair("sub_status", "http://m/p.png"), Pair("duration", "2.5"),
                                     Pair("reply_to", "7")}));
  EXPECT_THAT(phases, ElementsAre(Phase::started, Phase::finished));
  EXPECT_THAT(successes, ElementsAre("ture", "ture"));
  EXPECT_EQ(shared, "http://s/9");
  EXPECT_EQ(app().userInfoData.tweet, 5);
  EXPECT_FALSE(pipeline().voicePic);
  EXPECT_FALSE(files().checkDocument("take.m4a", Dir::temporary));
}

TEST_F(Posting, EveryFailureClosesTheBarAndForgetsThePicture) {
  struct Case {
    const char* path;
    Reply reply;
    bool toast;
  };
  const std::vector<Case> cases{
      {kVoice, Reply::transportError(), true},
      {kVoice, Reply("<html>", 502), true},
      {kVoice, R"({"status":"NG"})", true},
      {kVoice, R"({"status":"OK","abs_url":"http://m/v.m4a","duration":0.2})", false},
      {kSpeech, Reply::transportError(), true},
      {kSpeech, R"({"status":"OK"})", true},
      {kPicture, Reply::transportError(), true},
      {kPicture, R"({"status":"OK"})", false},
      {kPost, Reply::failure(), true},
      {kPost, "<html>", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.path) + ' ' + c.reply.body);
    phases.clear();
    pipeline().voicePic = true;
    http().replyOnce(c.path, c.reply);
    post({.type = c.path == std::string(kSpeech) ? PostKind::textVoice : PostKind::voice});
    wait(600);
    EXPECT_THAT(phases, ElementsAre(Phase::started, Phase::erroroccurred));
    EXPECT_EQ(count("FailedToPost"), c.toast);
    EXPECT_FALSE(shows("Loading_2"));
    EXPECT_FALSE(pipeline().voicePic);
    EXPECT_EQ(app().userInfoData.tweet, 4);
    wait(2000);
  }
}

TEST_F(Posting, TheBarShowsUntilTheAnswerAndARevoiceShowsNone) {
  http().stall(kPost);
  int refreshes = 0;
  app().G.nowPage = "favoriteTimeline";
  pipeline().revoiceAction.set(lifetime(), [&] { ++refreshes; });
  post({.type = PostKind::revoice, .status = "12"});
  settle();
  EXPECT_EQ(http().last(kPost).field("type"), "5");
  EXPECT_EQ(refreshes, 1);
  EXPECT_FALSE(shows("Loading_2"));

  post({.type = PostKind::stamp, .status = "3"});
  settle();
  EXPECT_TRUE(shows("Loading_2"));
  PostingBar::stopAll(app());
  settle();
  EXPECT_FALSE(shows("Loading_2"));
}

TEST_F(Posting, TheBarSlidesItsStripFromAboveTheBandIntoIt) {
  const Group page = stage().sceneLayer().newGroup().at({0, 300});
  PostingBar bar(app(), page);
  EXPECT_EQ(bar.setting(app()), bar.group());
  bar.show();
  bar.show();
  settle();
  const Rect icon = find("loading/loadingIcon.png").contentBounds();
  // 74 high, 78 above the origin, and 75 down when shown.
  EXPECT_NEAR(icon.center().y, 300 - 78 + 37 + 75, 0.5);
  EXPECT_NEAR(icon.center().x, W / 2 - 120, 0.5);
  EXPECT_NEAR(find("Loading_2").contentBounds().center().y, icon.center().y, 0.5);
  bar.close();
  settle();
  EXPECT_FALSE(shows("Loading_2"));
}

TEST_F(Posting, TheComposerPostsOnlyOneTo140Characters) {
  app().G.nowPage = "closeSpaceTweet";
  app().G.closespace_id = SpaceId(31);
  http().reply("/closespace/post.php", Reply::success());
  get<TextVoice>().create();
  settle();
  tap("Post");
  EXPECT_TRUE(shows("PleaseInputYourPost"));

  std::string text;
  for (int i = 0; i < 139; ++i) text += "あ";
  type(text + "〜!");
  tap("Post");
  EXPECT_TRUE(shows("TextVoice_OverCharacters"));
  EXPECT_EQ(http().count(kSpeech), 0);

  type(text + "~");
  tap("ver3_textvoice/woman.png");
  tap("Post");
  settle();
  EXPECT_EQ(http().last(kSpeech).field("voice"), "mei");
  EXPECT_EQ(http().last("/closespace/post.php").field("tweetText"), text + "ー");
  EXPECT_EQ(http().last("/closespace/post.php").field("sid"), "31");
  EXPECT_EQ(app().userInfoData.tweet, 4);
  EXPECT_FALSE(shows("Post"));
}

TEST_F(Posting, TheComposerKeepsItsVoiceAndTellsItsHostInOrder) {
  TextVoice& composer = get<TextVoice>();
  std::vector<std::string> told;
  for (const char* hook : {"start", "cancel", "end", "post", "close"}) {
    Hook<>& of = hook == std::string("start")    ? composer.recStartAction
                 : hook == std::string("cancel") ? composer.recCancelAction
                 : hook == std::string("end")    ? composer.recEndAction
                 : hook == std::string("post")   ? composer.postAction
                                                 : composer.closeAction;
    of.set(lifetime(), [&told, hook] { told.push_back(hook); });
  }
  pipeline().postingAction.add(lifetime(), [&told] { told.push_back("posting"); });

  composer.create();
  settle();
  tap("ver3_textvoice/woman.png");
  tap("×");
  settle();
  // A host that closes it is not told it closed.
  composer.create();
  settle();
  composer.remove();
  settle();
  EXPECT_THAT(told, ElementsAre("start", "cancel", "close", "start", "cancel"));

  told.clear();
  composer.create();
  settle();
  EXPECT_FALSE(shows("ver3_textvoice/woman.png"));
  type("hello");
  tap("Post");
  settle();
  EXPECT_THAT(told, ElementsAre("start", "end", "cancel", "close", "posting", "post"));
  EXPECT_EQ(http().last(kSpeech).field("voice"), "mei");
  EXPECT_EQ(http().last(kSpeech).field("text"), "hello");
  EXPECT_EQ(http().last(kPost).field("sid"), "0");
}

TEST_F(Posting, TheUploadModelsTellOfFailuresToo) {
  std::vector<bool> results;
  UploaderModel& uploader = get<UploaderModel>();
  uploader.addEventListener<VoiceUploadEvent>(
      lifetime(), [&](const VoiceUploadEvent& event) { results.push_back(event.is_success); });
  app().runtime().addEventListener<UploadFinishEvent>(
      lifetime(), [&](const UploadFinishEvent& event) { results.push_back(!!event.url); });
  // Only a voice that never reached the server is kept for another try.
  for (const auto& [reply, kept] :
       {std::pair(Reply::transportError(), true), std::pair(Reply("<html>", 500), false),
        std::pair(Reply(R"({"status":"OK","abs_url":"u","url":"u","duration":1})"), false)}) {
    files().writeText("take.m4a", "sound", Dir::temporary);
    http().reply(kVoice, reply);
    http().reply("/upload/header_upload.php", reply);
    uploader.voiceUpload({}, "take.m4a");
    get<UploadModel>().upload(kPictureFile, ProfileImage::headerimage);
    settle();
    EXPECT_EQ(files().checkDocument("take.m4a", Dir::temporary), kept);
  }
  EXPECT_THAT(results, ElementsAre(false, false, false, false, true, true));
}

struct PostingOnIos : Posting {
  PostingOnIos() : Posting({.platform = PlatformKind::ios}) {}
};

TEST_F(PostingOnIos, AMissingRecordingNeverStartsAndAsksForTheMicrophone) {
  pipeline().post({}, "missing.m4a");
  wait(2000);
  EXPECT_THAT(phases, ElementsAre(Phase::erroroccurred));
  EXPECT_THAT(successes, ElementsAre("false"));
  EXPECT_TRUE(shows("background/micPermission.jpg"));
  tap("Close");
  settle();
  EXPECT_FALSE(shows("background/micPermission.jpg"));
  EXPECT_TRUE(pipeline().closeMicPermission());
  EXPECT_FALSE(shows("Loading_2"));
}

}  // namespace
}  // namespace vx::test
