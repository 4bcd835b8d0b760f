// The request frame, the forms and the download cache.
#include "core/downloads.h"
#include "core/session.h"
#include "core/vxanalysis.h"
#include "core/vxnetwork.h"
#include "support/test_app.h"

namespace vx::test {
namespace {

struct Requests : AppTest {
  Requests() { signIn(); }

  void ask(Lifetime owner, std::string url = "/x.php") {
    get<core::Vxnetwork>().request(std::move(owner),
                                   {.url = std::move(url),
                                    .fields = {{"n", 1.5}, {"none", std::optional<int>()}},
                                    .listener = [this](const core::ServerReply&) { ++replies; },
                                    .gaveUp = [this] { ++giveUps; }});
  }

  int replies = 0;
  int giveUps = 0;
};

TEST_F(Requests, TheTokenComesFirstAndOnlyTheOwnServerGetsIt) {
  ask(lifetime());
  const SentRequest& sent = http().last("/x.php");
  EXPECT_EQ(sent.fields, (Fields{{"token", "test-token"}, {"n", "1.5"}}));
  EXPECT_LT(sent.body.find("token"), sent.body.find("\"n\""));

  for (const char* url : {"http://server.test.evil/x", "http://server.test@evil/x", "file:///x"}) {
    ask(lifetime(), url);
  }
  settle();
  EXPECT_EQ(http().count(), 1);
  EXPECT_EQ(giveUps, 3);
}

TEST_F(Requests, RetriesAreCountedAndEndInThePopup) {
  const struct {
    const char* path;
    Reply reply;
    int attempts;
    double delay;
  } cases[] = {{"/down.php", Reply::transportError(), 100, 50},
               {"/broken.php", Reply::httpError(500), 10, 6000}};
  for (const auto& [path, reply, attempts, delay] : cases) {
    giveUps = 0;
    http().reply(path, reply);
    ask(lifetime(), path);
    wait(100'000);
    const auto sent = http().sent(path);
    ASSERT_EQ(std::ssize(sent), attempts);
    EXPECT_NEAR(sent[1]->time - sent[0]->time, delay + FakeHttp::kLatency, 1e-6);
    EXPECT_EQ(giveUps, 1);
    tap("Refresh");
    waitUntilGone("ConnectionError");
  }
  EXPECT_EQ(replies, 0);
}

TEST_F(Requests, AnAttemptThatTimesOutIsGivenUpAndNotSentAgain) {
  ask(lifetime());
  wait(60'000);
  EXPECT_EQ(http().count(), 1);
  EXPECT_EQ(giveUps, 1);
}

TEST_F(Requests, ARequestOutlivesItsOwnerButNotTheSession) {
  http().replyOnce("/x.php", Reply::transportError());
  http().reply("/x.php", R"({"time_is_money":"120"})");
  ask(Scope());
  settle();
  EXPECT_EQ(app().userInfoData.point, 120);

  ask(lifetime(), "/late.php");
  get<core::Session>().logout();
  signIn(Json::object({{"uid", 2}, {"point", 5}}));
  http().last("/late.php").reply(R"({"time_is_money":999})");
  EXPECT_EQ(app().userInfoData.point, 5);
  EXPECT_EQ(replies + giveUps, 0);
}

TEST_F(Requests, AForcedLogoutOverridesTheOtherFlags) {
  http().reply("/x.php", R"({"forced_logout":true,"remote_popup":"http://server.test/p.php"})");
  ask(lifetime());
  settle();
  EXPECT_EQ(replies, 1);
  EXPECT_FALSE(app().userInfoData.signedIn());
  EXPECT_EQ(http().count("/p.php"), 0);
}

TEST(MultipartFormData, FilesGoUnchangedAndTextsGetCrLf) {
  using core::MultipartFormData;
  const std::string bytes("\0\n\r\xff", 4);
  MultipartFormData form({{"text", "a\nb"}}, MultipartFormData::Variant::binary);
  form.addFile("data", bytes, "audio/aac", "x\".m4a");
  const HttpRequest request = form.post("http://server.test/up");
  const Form read = Form::of(request);
  EXPECT_EQ(read.fields.at("text"), "a\r\nb");
  EXPECT_EQ(read.files.at("data").bytes, bytes);
  EXPECT_EQ(read.files.at("data").filename, "x.m4a");
  EXPECT_EQ(request.headers.at("Content-Length"), std::to_string(request.body.size()));

  // A comment is often the last field, and keeps its lines.
  const HttpRequest text = MultipartFormData({{"a", "1"}, {"comment", "x\ny"}}).post("http://s/");
  EXPECT_EQ(Form::of(text).fields, (Fields{{"a", "1"}, {"comment", "x\r\ny"}}));
}

TEST_F(Requests, ADownloadIsSharedCachedAndAlwaysAnswered) {
  std::vector<bool> results;
  const auto fetch = [&](const std::string& url) {
    get<core::Downloads>().checkDownload(lifetime(), url,
                                         [&](const core::Download& d) { results.push_back(d.ok); });
  };
  http().serve("/a.png", "picture");
  fetch("https://server.test/a.png");
  fetch("https://server.test/a.png");
  settle();
  fetch("https://server.test/a.png");
  EXPECT_EQ(std::exchange(results, {}), std::vector(3, true));
  EXPECT_EQ(http().count(), 1);

  http().reply("/gone.png", Reply::httpError(404));
  http().fail("/cut.png");
  for (const char* name : {"gone.png", "cut.png", "", ".", ".."}) {
    fetch(std::string("http://server.test/") + name);
  }
  settle();
  EXPECT_EQ(results, std::vector(5, false));
  EXPECT_EQ(files().list("", Dir::temporary), std::vector<std::string>{"a.png"});
}

TEST_F(Requests, UsageRecordsGoInTensAndWaitOutASuspend) {
  auto& analysis = get<core::Vxanalysis>();
  for (int i = 0; i < 8; ++i) analysis.session("step");
  suspend();
  EXPECT_TRUE(files().checkDocument("sessionEvent.txt"));
  resume();
  EXPECT_EQ(http().count("/event/post_event.php"), 0);
  analysis.session("tenth");
  EXPECT_EQ(http().count("/event/post_event.php"), 1);

  analysis.event({.name = "E1", .direct = true});
  EXPECT_NE(http().last("/event/post.php").field("data").find("E1"), std::string::npos);
}

}  // namespace
}  // namespace vx::test
