// Every other test trusts these tools to see and do what a user would.
#include <QProcess>
#include <filesystem>

#include <gmock/gmock.h>

#include "platform/display/scroll_view.h"
#include "support/live_clock.h"
#include "support/local_server.h"
#include "support/test_platform.h"

namespace vx::test {
namespace {

using testing::ElementsAre;

struct TestSupport : PlatformTest {
  Text button(const Group& parent, const std::string& text, Point position, std::string note) {
    const Text label = parent.newText({.text = text}).at(position);
    label.onTap([this, note] { notes.push_back(note); });
    return label;
  }

  Group group = stage().newGroup();
  std::vector<std::string> notes;
};

TEST_F(TestSupport, TheFingerFindsOnlyWhatCanBeSeen) {
  button(group, "OK", {320, 100}, "top");
  button(group, "OK", {320, 300}, "front");
  button(group, "OK", {320, 500}, "hidden").setVisible(false);
  button(group, "OK", {320, 2000}, "off screen");
  button(group.newContainer({0, 0, 100, 100}), "OK", {320, 700}, "clipped");
  group.newHitArea({0, 900, 100, 100}).named("corner").onTap([this] { notes.push_back("area"); });
  tap("OK");
  tap(nth(0, "OK"));
  tap("corner");
  drag("OK", {0, 100});
  EXPECT_THAT(notes, ElementsAre("front", "top", "area"));
  EXPECT_THAT(texts(), ElementsAre("OK", "OK"));
  EXPECT_THAT(shows("Cancel").message(), testing::HasSubstr(R"(320,300 "OK")"));
}

TEST_F(TestSupport, TheFingerWaitsForASheetAndScrollsToARow) {
  const ScrollView list(group, {.frame = {0, 0, 640, 1136}});
  list.content().newRect({0, 0, 640, 4000});
  button(list.content(), "Near", {320, 100}, "near");
  button(list.content(), "Far", {320, 3000}, "far");
  group.setY(1136);
  group.transitionTo({.time = 300, .y = 0, .onComplete = [this] { notes.push_back("in"); }});
  tap("Near");
  scrollTo("Far");
  tap("Far");
  EXPECT_THAT(notes, ElementsAre("in", "near", "far"));
}

TEST_F(TestSupport, TypingAndWebPagesReachTheirListeners) {
  newTextField(group, {.frame = {0, 0, 600, 80},
                       .placeholder = "Name",
                       .listener = [this](const TextFieldEvent& e) { notes.push_back(e.text); }});
  typeInto("Name", "Ann");
  stage().dismissKeyboard();
  EXPECT_THAT(notes, ElementsAre("", "Ann", "Ann"));

  views().fetch = [](const std::string& url) {
    return url == "http://h/" ? WebPage{.html = R"(<a href="/go?a=1&amp;b=2">Allow</a>)"}
                              : WebPage{.status = 302, .location = "app://done"};
  };
  newWebView(group, {.frame = {0, 100, 640, 900}, .url = "http://h/"});
  webView().click("Allow");
  EXPECT_THAT(webView().asked, ElementsAre("http://h/", "http://h/go?a=1&b=2", "app://done"));
}

TEST_F(TestSupport, ReadsMultipartForms) {
  const Form form = Form::of(
      {.url = "http://h/?q=a%20b",
       .body = "--B\r\nContent-Disposition: form-data; name=\"uid\"\r\n\r\n7\r\n"
               "--B\r\nContent-Disposition: form-data; name=\"file\"; filename=\"a.m4a\"\r\n"
               "Content-Type: audio/aac\r\n\r\nx\r\n\r\ny\r\n--B--\r\n"});
  EXPECT_EQ(form.fields, (Fields{{"q", "a b"}, {"uid", "7"}}));
  EXPECT_EQ(form.files.at("file").bytes, "x\r\n\r\ny");
  EXPECT_EQ(form.files.at("file").contentType, "audio/aac");
}

TEST(LiveClock, WaitsForRealAnswersAcrossARestartOfTheServer) {
  LocalServer server;
  LiveClock clock;
  TestPlatform phone(
      {.clock = &clock, .newHttpClient = [&](Timers& timers) { return clock.newClient(timers); }});
  const std::string icon =
      server.post("/account/create.php", {{"username", "Ann"}})["profile"]["userimage_url"]
          .textOr();
  std::vector<int> statuses;
  const auto fetch = [&] {
    phone.platform().network().request(
        phone.lifetime(), {.url = icon, .timeout = 20},
        [&](const NetworkEvent& e) { statuses.push_back(e.status); });
    phone.wait(20);
  };
  fetch();
  server.stop();
  fetch();
  server.start();
  fetch();
  EXPECT_THAT(statuses, ElementsAre(200, -1, 200));
}

// Run only by the test below, in a program of its own: the server that its fixture starts refuses
// its command line.
struct UnstartableServer : testing::Test {
  LocalServer server{{"--no-such-option", "1"}};
};
TEST_F(UnstartableServer, DISABLED_FailsItsTest) {}

TEST(LocalServerHarness, AServerThatDoesNotStartFailsItsTestAndNothingElse) {
  QProcess program;
  program.setProcessChannelMode(QProcess::MergedChannels);
  program.start(QString::fromStdString(std::filesystem::read_symlink("/proc/self/exe").string()),
                {"--gtest_also_run_disabled_tests", "--gtest_filter=UnstartableServer.*"});
  ASSERT_TRUE(program.waitForFinished(120'000));
  const std::string output = program.readAll().toStdString();
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << output;
  EXPECT_EQ(program.exitCode(), 1) << output;
  EXPECT_THAT(output, testing::HasSubstr("voxiro-server did not start"));
  EXPECT_THAT(output, testing::HasSubstr("[  FAILED  ] UnstartableServer.DISABLED_FailsItsTest"));
}

}  // namespace
}  // namespace vx::test
