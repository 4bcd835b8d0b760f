#include "platform/network.h"

#include <gmock/gmock.h>

#include "support/test_platform.h"

namespace vx::test {
namespace {

using testing::ElementsAre;

struct NetworkTest : PlatformTest {
  RequestHandle get(const std::string& url, double timeout = 0) {
    return platform().network().request(owner, {.url = url, .timeout = timeout}, note());
  }
  void download(const std::string& url, const std::string& name) {
    platform().network().download(owner, url, name, Dir::temporary, note());
  }
  NetworkListener note() {
    return [this](const NetworkEvent& event) {
      answers.push_back(event.timedOut ? "timed out"
                                       : std::to_string(event.status) + event.response);
    };
  }

  Scope owner;
  std::vector<std::string> answers;
};

TEST(HostOf, IsTheAuthorityWithoutTheUserAndNothingElse) {
  for (const auto& [url, host] : {std::pair{"http://Ads.Test:8080/wall?x=1", "ads.test:8080"},
                                  {"https://user:pw@ads.test/open", "ads.test"},
                                  {"http://other.test/ads.test/x", "other.test"},
                                  {"http://other.test?to=http://ads.test", "other.test"},
                                  {"voxiro://reward?solt=1", "reward"},
                                  {"ads.test/wall", ""}}) {
    EXPECT_EQ(hostOf(url), host) << url;
  }
}

TEST_F(NetworkTest, AnswersComeLaterOnceAndInAnyOrder) {
  const RequestHandle first = get("http://h/a", 500);
  get("http://h/b");
  get("file:///etc/passwd");
  EXPECT_TRUE(first && answers.empty());
  http().last("/b").reply({"B", 404});
  http().last("/a").reply("A");
  settle();
  EXPECT_THAT(answers, ElementsAre("-1", "404B", "200A"));
  EXPECT_FALSE(first);
  EXPECT_EQ(http().count(), 2);
}

TEST_F(NetworkTest, EveryRequestSaysTheDevicesLanguageUnlessItSaysOneItself) {
  device().facts.language = "en";
  get("http://h/a");
  platform().network().request(owner, {.url = "http://h/b", .headers = {{"Accept-Language", "fr"}}},
                               note());
  device().facts.language = "ja";
  download("http://h/c", "c.txt");
  EXPECT_EQ(http().last("/a").headers.at("Accept-Language"), "en");
  EXPECT_EQ(http().last("/b").headers.at("Accept-Language"), "fr");
  EXPECT_EQ(http().last("/c").headers.at("Accept-Language"), "ja");
}

TEST_F(NetworkTest, TimeOutsAndCancelsCutTheRequestButAnEndedOwnerDoesNot) {
  get("http://h/slow", 500);
  get("http://h/cancelled", 500).cancel();
  get("http://h/orphan");
  wait(500);
  owner.end();
  EXPECT_TRUE(http().last("/slow").cancelled && http().last("/cancelled").cancelled);
  EXPECT_TRUE(http().last("/orphan").isPending());
  http().last("/orphan").reply("late");
  EXPECT_THAT(answers, ElementsAre("timed out"));
}

TEST_F(NetworkTest, OnlyAWholeGoodDownloadBecomesAFile) {
  http().serve("/good", "bytes");
  http().reply("/gone", {"Not found", 404});
  download("http://h/good", "../outside");
  download("http://h/good", "good");
  download("http://h/gone", "gone");
  download("http://h/stalled", "stalled");
  wait(60'000);
  EXPECT_THAT(answers, ElementsAre("-1", "200", "404", "timed out"));
  EXPECT_THAT(files().list("", Dir::temporary), ElementsAre("good"));
  EXPECT_EQ(files().readText("good", Dir::temporary), "bytes");
}

}  // namespace
}  // namespace vx::test
