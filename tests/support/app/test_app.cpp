#include "support/test_app.h"

#include "core/set_user_info.h"
#include "main/start.h"

namespace vx::test {
namespace {

void markCoachMarksSeen(const Files& files, const Json& profile) {
  files.writeText(profile["uid"].textOr("0") + "/tutorial.txt",
                  R"({"talk":"1","tweet":"1","message":"1","tag":"1","editAccount":"1"})");
}

}  // namespace

Json testProfile(const Json& changes) {
  Json profile = Json::parse(R"({
    "uid": 1, "token": "test-token", "status": "1", "username": "Tester", "alias": "tester",
    "profile": "", "userimage_url": "http://server.test/media/tester.png",
    "userbackground_url": "http://server.test/media/tester-header.png",
    "tweets_count": 0, "follow_count": 0, "followers_count": 0, "point": 100,
    "sub_icons": [], "blocked_users": []})");
  for (const auto& [key, value] : changes.members()) profile = profile.with(key, value);
  return profile;
}

TestApp::TestApp(const TestOptions& options)
    : TestPlatform(options), config_(Vxconfig::forServer(options.serverUrl)) {
  configure([](Vxconfig&) {});
}

void TestApp::configure(const std::function<void(Vxconfig&)>& change) {
  change(config_);
  makeApp();
  wireApp(app());
}

void TestApp::makeApp() {
  shutDown();
  run(std::make_shared<App>(backend(), config_));
}

void TestApp::signIn(const Json& changes) {
  markCoachMarksSeen(files(), testProfile(changes));
  get<core::SetUserInfo>().set(testProfile(changes));
  wait(0);
}

void TestApp::open(const std::string& scene, Json params, Here where) {
  if (!scenes().gotoScene(scene, {.params = std::move(params)})) {
    failTest("There is no scene \"" + scene + "\".", where);
  }
  waitUntil([this] { return !scenes().isChanging(); }, kPatience, where);
}

void TestApp::start(const std::string& link) {
  makeApp();
  startApp(app(), link);
  wait(0);
}

void TestApp::startSignedIn(const Json& changes, const std::string& link) {
  const Json profile = testProfile(changes);
  storeSession(profile);
  http().reply("/users/customer_info.php",
               Json::object({{"result", "success"}, {"profile", profile}}));
  start(link);
  settle();
}

void TestApp::storeSession(const Json& profile) {
  markCoachMarksSeen(files(), profile);
  files().writeText("guestUserInfo.txt", profile.dump());
}

}  // namespace vx::test
