// The app or the server is killed in the middle of its work.
#include <atomic>
#include <csignal>
#include <filesystem>
#include <future>

#include <httplib.h>
#include <sys/wait.h>

#include "core/downloads.h"
#include "recording/post_comment.h"
#include "store/transaction.h"
#include "support/journey.h"

namespace vx::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Unlike a restart, this lets nothing that the app does on its way out reach the disk.
void killAndStart(Phone& phone) {
  const fs::path documents = fs::path(*phone.files().pathForFile("x")).parent_path();
  const TempFolder atTheKill;
  fs::copy(documents, atTheKill.path(), fs::copy_options::recursive);
  phone.configure([](Vxconfig&) {});
  fs::remove_all(documents);
  fs::copy(atTheKill.path(), documents, fs::copy_options::recursive);
  phone.start();
}

struct Kill : JourneyTest {};

TEST_F(Kill, TheAppKeepsItsSessionItsJournalAndEveryConfirmedPost) {
  Phone& ann = newUser("Ann");
  const auto onServer = [&] {
    return post(ann, "/users/show.php", {{"my_uid", ann.uid()}})["profile"]["tweets_count"].intOr();
  };
  int confirmed = 0;
  // An answer takes 10 ms, so these fall before, between and after those of a start and a post.
  for (int moment = 5; moment < 50; moment += 10) {
    SCOPED_TRACE(moment);
    const std::string deal = "deal" + std::to_string(moment);
    killAndStart(ann);
    ASSERT_EQ(ann.app().userInfoData.token, ann.token());
    ASSERT_EQ(ann.scene(), "home");
    EXPECT_GE(onServer(), confirmed);

    ann.get<recording::PostComment>().post(
        {.type = recording::PostKind::textVoice, .postStr = "Hello, hello"});
    ann.get<recording::PostComment>().postEndAction.set(ann.app().lifetime(), [&] { ++confirmed; });
    wait(moment);
    ASSERT_TRUE(ann.get<store::Transaction>().save("transaction", deal));
    killAndStart(ann);
    EXPECT_TRUE(ann.files().checkDocument("deal/" + deal + ".json"));
  }
  EXPECT_GT(confirmed, 0);
  // Only the server's word crosses an entry out.
  waitUntil([&] { return ann.files().list("deal").empty(); });
}

TEST_F(Kill, TheServerKeepsEveryPostThatItConfirmed) {
  const Account ann = newAccount("Ann");
  const std::string voice = toneM4a(1.5);
  std::vector<std::string> confirmed;
  std::atomic<int> count = 0;

  const auto postUntilItDies = [&, url = server().url()] {
    httplib::Client client(url);
    client.set_read_timeout(60s);
    const auto send = [&](const char* path, httplib::MultipartFormDataItems items) {
      items.insert(items.end(),
                   {{"uid", ann.uid()}, {"userId", ann.uid()}, {"token", ann.token()}});
      const auto reply = client.Post(path, items);
      return reply ? Json::parse(reply->body) : Json();
    };
    for (;; ++count) {
      const Json stored = send("/voice/upload.php", {{"voice", voice, "voice.m4a", "audio/aac"}});
      const Json posted =
          send("/timeline/update.php", {{"type", "0"}, {"status", stored["abs_url"].textOr()}});
      if (!posted["tweet_id"].exists()) return;
      confirmed.push_back(posted["tweet_id"].textOr());
    }
  };
  for (int round = 0; round < 5; ++round) {
    const int before = count;
    auto poster = std::async(std::launch::async, postUntilItDies);
    while (count == before && poster.wait_for(100us) == std::future_status::timeout) {
    }
    poster.wait_for(round * round * 3ms);
    server().stop();
    poster.get();
    server().start();
  }

  EXPECT_GE(confirmed.size(), 5);
  for (const std::string& mid : confirmed) {
    const Json kept = post(ann, "/timeline/show.php", {{"mid", mid}})["data"];
    const TempFolder folder;
    EXPECT_FALSE(
        samplesOf(folder.write("kept.m4a", server().get(kept["status"].textOr()).html)).empty())
        << "post " << mid;
  }
}

TEST(KilledWriter, LeavesTheOldFileOrTheNewOneAndItsScrapsAreClearedAway) {
  const TempFolder data;
  const Files files(data.path(), "");
  const std::string versions[] = {std::string(2 << 20, 'a'), std::string(3 << 20, 'b')};
  const std::string path = *files.pathForFile("cached.png");
  ASSERT_TRUE(writeFile(path, versions[0]));

  for (int round = 1; round <= 10; ++round) {
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      for (int turn = 1; turn < 1000; ++turn) writeFile(path, versions[turn % 2]);
      ::_exit(0);
    }
    ::usleep(round * 500);
    ::kill(writer, SIGKILL);
    ::waitpid(writer, nullptr, 0);
    const auto found = files.readText("cached.png");
    ASSERT_TRUE(found == versions[0] || found == versions[1]);
    ASSERT_EQ(files.list(""), std::vector<std::string>{"cached.png"});
  }

  const fs::path documents = fs::path(path).parent_path();
  for (const auto& entry : fs::directory_iterator(documents)) {
    fs::last_write_time(entry, fs::file_time_type::clock::now() - 1h);
  }
  const Files nextRun(data.path(), "");
  EXPECT_EQ(std::distance(fs::directory_iterator(documents), {}), 1);
}

struct BrokenDownload : AppTest {};

TEST_F(BrokenDownload, DoesNotCountAsCached) {
  const std::string whole = png();
  http().replyOnce("/media/hair.png", whole.substr(0, whole.size() / 2));
  http().serve("/media/hair.png", whole);
  std::vector<bool> outcomes;
  for (int time = 0; time < 3; ++time) {
    get<core::Downloads>().checkDownload2(
        lifetime(), "http://server.test/media/hair.png", "avatar",
        [&](const core::Download& file) { outcomes.push_back(file.ok); });
    settle();
  }
  EXPECT_EQ(outcomes, (std::vector{false, true, true}));
  EXPECT_EQ(http().count("/media/hair.png"), 2);
}

}  // namespace
}  // namespace vx::test
