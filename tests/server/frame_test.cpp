#include <filesystem>
#include <future>
#include <latch>
#include <set>

#include "server/endpoints/groups.h"
#include "server/fixture.h"

namespace server {
namespace {

using namespace std::chrono_literals;

constexpr int kPolls = 40;

// The real endpoints, and a few that show what the frame does.
class Frame : public ServerTest {
 protected:
  Frame() {
    Api api = makeApi();
    api.schema("CREATE TABLE marks (id INTEGER PRIMARY KEY)");
    api.post("/mark", [](Call& call) -> Json {
      call.db.run("INSERT INTO marks DEFAULT VALUES");
      if (call.flag("fail")) throw Failure("as asked");
      return {{"marks", call.db.integer("SELECT count(*) FROM marks")}};
    });
    api.post("/poll", [this](Call& call) -> Json {
      polling_.count_down();
      return {
          {"marked", call.holdUntil(50s, [&] { return call.db.exists("SELECT 1 FROM marks"); })}};
    });
    server_.reset();
    server_ = std::make_unique<Server>(std::move(api), Server::Options{.data = folder_.path()});
    ann_ = signUp("Ann");
  }

  std::vector<std::future<Json>> holdPolls() {
    std::vector<std::future<Json>> polls;
    for (int i = 0; i < kPolls; ++i) {
      polls.push_back(std::async(std::launch::async, [this] { return ok(ann_, "/poll"); }));
    }
    polling_.wait();
    return polls;
  }

  std::latch polling_{kPolls};
  Account ann_;
};

TEST_F(Frame, TheTokenMustBelongToTheUser) {
  const Account bob = signUp("Bob");
  EXPECT_EQ(refusal(ann_, "/mark", {{"token", ann_.token}}), "");
  EXPECT_EQ(refusal(ann_, "/mark", {{"my_uid", ann_.uid}, {"uid", bob.uid}}), "");
  for (const char* field : {"uid", "my_uid", "userId"}) {
    EXPECT_EQ(refusal(ann_, "/mark", {{field, bob.uid}}), "invalid token") << field;
  }
  EXPECT_EQ(refusal({.uid = ann_.uid, .token = "' OR 1 --"}, "/mark"), "invalid token");
  EXPECT_EQ(post("/mark", {{"uid", ann_.uid}})["reason"], "invalid token");
}

TEST_F(Frame, ARefusedRequestLeavesNothingBehind) {
  EXPECT_EQ(refusal(ann_, "/mark", {{"fail", 1}}), "as asked");
  EXPECT_EQ(ok(ann_, "/mark")["marks"], 1);
}

TEST_F(Frame, BadInputIsNamed) {
  EXPECT_EQ(refusal(ann_, "/timeline/show.php"), "missing mid");
  for (const char* mid : {"", "1x", "1.5", "99999999999999999999"}) {
    EXPECT_EQ(refusal(ann_, "/timeline/show.php", {{"mid", mid}}), "invalid mid") << mid;
  }
  for (const char* name : {"%FF", "a%00b", "+", "a%0Ab"}) {
    EXPECT_EQ(post("/account/create.php", {{"username", name}})["reason"], "invalid username");
  }
  EXPECT_EQ(refusal(ann_, "/voice/upload.php", {{"voice", std::string(17 << 20, 'x')}}),
            "too large");
  EXPECT_EQ(refusal(ann_, "/mark", {{std::string(200'000, 'x'), "long name"}}), "bad request");
}

TEST_F(Frame, OnlyMediaFilesAreServed) {
  EXPECT_EQ(get(uploadPicture(ann_)).contentType, "image/png");
  for (const char* path : {"/nowhere.php", "/media/", "/media/none.png", "/media/../voxiro.sqlite",
                           "/media/..%2Fvoxiro.sqlite", "/mark"}) {
    EXPECT_EQ(get(path).status, 404) << path;
  }
  EXPECT_EQ(get("/" + std::string(8000, 'x')).status, 404);
}

// The database and the media are the users' own, so nobody else on the machine may read them.
TEST_F(Frame, TheDataIsTheOwnersAlone) {
  namespace fs = std::filesystem;
  const auto modes = [this] {
    std::set<std::string> found;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder_.path())) {
      const auto mode = static_cast<int>(entry.status().permissions());
      found.insert((entry.is_directory() ? "folder " : "file ") + std::to_string(mode));
    }
    return found;
  };
  uploadPicture(ann_);
  EXPECT_EQ(modes(), (std::set<std::string>{"folder 448", "file 384"}));  // 0700 and 0600

  // A folder of an older version is mended at the start.
  fs::permissions(folder_.path() / "media", fs::perms::all);
  fs::permissions(folder_.path() / "voxiro.sqlite", fs::perms::others_read, fs::perm_options::add);
  restart();
  EXPECT_EQ(fs::status(folder_.path()).permissions(), fs::perms::owner_all);
  EXPECT_EQ(modes(), (std::set<std::string>{"folder 448", "file 384"}));
}

TEST_F(Frame, HeldPollsStarveNobodyAndWakeOnAChange) {
  auto polls = holdPolls();
  ok(ann_, "/mark");
  for (auto& poll : polls) EXPECT_EQ(poll.get()["marked"], true);
}

TEST_F(Frame, StoppingAnswersTheHeldPolls) {
  auto polls = holdPolls();
  const auto start = std::chrono::steady_clock::now();
  server_.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
  for (auto& poll : polls) EXPECT_EQ(poll.get()["marked"], false);
}

TEST_F(Frame, ATakenPortIsAnError) {
  EXPECT_THROW(Server(makeApi(), {.data = folder_.path(), .port = server_->port()}),
               std::runtime_error);
}

}  // namespace
}  // namespace server
