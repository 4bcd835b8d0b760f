// The first start on an empty data folder, on a machine whose synthesiser does not always answer.
#include <chrono>
#include <cstdlib>
#include <fstream>

#include <httplib.h>

#include "server/fixture.h"
#include "server/media/speech.h"

namespace server {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Puts a synthesiser first on the path that never finishes the texts that hold `hung`, and speaks
// the others with the real one.
class HangingSynthesiser {
 public:
  explicit HangingSynthesiser(const std::vector<std::string>& hung)
      : path_(std::getenv("PATH") ? std::getenv("PATH") : "") {
    const std::string real = onPath("espeak-ng");
    std::string cases;
    for (const std::string& words : hung) cases += "*\"" + words + "\"*) exec sleep 600 ;;\n";
    fs::create_directories(folder_.path());
    const fs::path program = folder_.path() / "espeak-ng";
    std::ofstream(program) << "#!/bin/sh\nwords=$(cat)\ncase \"$words\" in\n"
                           << cases << "esac\nprintf '%s\\n' \"$words\" | exec " << real
                           << " \"$@\"\n";
    fs::permissions(program, fs::perms::owner_all);
    ::setenv("PATH", (folder_.path().string() + ':' + path_).c_str(), 1);
  }
  ~HangingSynthesiser() { ::setenv("PATH", path_.c_str(), 1); }
  HangingSynthesiser(const HangingSynthesiser&) = delete;
  HangingSynthesiser& operator=(const HangingSynthesiser&) = delete;

 private:
  std::string onPath(const std::string& name) const {
    for (std::size_t at = 0; at <= path_.size();) {
      const std::size_t end = std::min(path_.find(':', at), path_.size());
      const fs::path candidate = fs::path(path_.substr(at, end - at)) / name;
      if (fs::exists(candidate)) return candidate.string();
      at = end + 1;
    }
    return name;
  }

  TemporaryFolder folder_;
  std::string path_;
};

// The samples that need a voice that could not be spoken are left out, and the server starts with
// the rest: a stamp whose sound is missing is neither listed nor posted.
TEST(FirstStart, GoesOnWithoutTheSamplesWhoseVoiceHangs) {
  const HangingSynthesiser synthesiser({"Good night", "Let me hear your voice"});
  setSpeechTimeLimit(3s);
  const TemporaryFolder data;
  const auto began = std::chrono::steady_clock::now();
  std::optional<Server> server;
  testing::internal::CaptureStderr();
  EXPECT_NO_THROW(server.emplace(makeApi(), Server::Options{.data = data.path()}));
  const std::string log = testing::internal::GetCapturedStderr();
  setSpeechTimeLimit(20s);
  ASSERT_TRUE(server);
  std::cout << "first start: "
            << std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count()
            << " s\n";

  EXPECT_THAT(log, testing::HasSubstr("did not finish within 3000 ms; trying again"));
  EXPECT_THAT(log, testing::HasSubstr("did not finish within 6000 ms\n"));
  EXPECT_THAT(log, testing::HasSubstr("could not be spoken in time: \"Good night\""));
  EXPECT_THAT(log, testing::HasSubstr("could not be spoken in time: \"Hello! Let me hear"));
  std::vector<Id> stamps;
  int posts = 0;
  int hung = 0;
  server->transact([&](const World& world) {
    for (const Row& row : world.db.query("SELECT stamp_id FROM stamp_sounds ORDER BY stamp_id")) {
      stamps.push_back(row.integer("stamp_id"));
    }
    posts = static_cast<int>(world.db.integer("SELECT COUNT(*) FROM posts"));
    hung = static_cast<int>(world.db.integer(
        "SELECT COUNT(*) FROM posts WHERE comment = 'こんにちは！あなたの声を聞かせてね。'"));
  });
  EXPECT_THAT(stamps, testing::Not(testing::Contains(108)));
  EXPECT_THAT(stamps, testing::Contains(107));
  EXPECT_GT(posts, 5);
  EXPECT_EQ(hung, 0);

  // The app lists the stamps that are there, and does not find the one that is not.
  httplib::Client client("http://127.0.0.1:" + std::to_string(server->port()));
  const auto genre = client.Get("/stampData.php?genreId=1");
  ASSERT_TRUE(genre);
  EXPECT_EQ(Json::parse(genre->body).size(), 7u) << genre->body;
  EXPECT_THAT(client.Get("/stampData.php?id=108")->body, testing::HasSubstr("invalid id"));
}

}  // namespace
}  // namespace server
