// The back stack, the scene history, links and the session start.
#include "core/links.h"
#include "core/scene_library.h"
#include "core/session.h"
#include "support/test_app.h"

namespace vx::test {
namespace {

struct Navigation : AppTest {
  struct Page : Scene {
    Page(App& app, std::string name) : app(app), name(std::move(name)) {}
    void createScene(const Json& params) override {
      view().newText({.text = name + params["id"].textOr()});
    }
    void enterScene(const Json& params) override {
      app.get<core::SceneLibrary>().enterPage(visit(), {name, params});
    }
    App& app;
    std::string name;
  };

  Navigation() {
    signIn();
    for (const std::string name : {"home", "list", "detail"}) {
      scenes().add(name, [this, name] { return std::make_unique<Page>(app(), name); });
    }
    open("home");
  }
};

TEST_F(Navigation, BackRemovesTheEntryThatItRanAndKeepsTheBottomOne) {
  auto& stack = get<core::BackLibrary>();
  stack.initFunc();
  std::string ran;
  stack.saveBottom(lifetime(), [&] { ran += "home "; });
  stack.save(lifetime(), [&] {
    ran += "menu ";
    stack.save(lifetime(), [&] { ran += "sheet "; });
  });
  stack.save(lifetime(), [&] { ran += "removed "; }).remove();
  stack.save(Scope(), [&] { ran += "orphan "; });

  app().G.isCheckRecording = true;
  back();
  app().G.isCheckRecording = false;
  for (int i = 0; i < 4; ++i) back();
  EXPECT_EQ(ran, "menu sheet home home ");
}

TEST_F(Navigation, WhatIsSavedWhileTheStackIsAsideWaitsForItsReturn) {
  auto& stack = get<core::BackLibrary>();
  stack.initFunc();
  std::string ran;
  stack.saveBottom(lifetime(), [&] { ran += "home "; });
  stack.setAside();
  EXPECT_TRUE(stack.save(lifetime(), [&] { ran += "popup "; }));
  back();
  EXPECT_EQ(ran, "") << "the back key is dead meanwhile";
  stack.putBack();
  back();
  back();
  EXPECT_EQ(ran, "popup home ");
}

TEST_F(Navigation, GoingBackBuildsThePreviousPageFromItsSavedParameters) {
  open("list", Json::object({{"id", 1}}));
  open("detail");
  open("list", Json::object({{"id", 2}}));
  for (const char* page : {"detail", "list1", "home", "home"}) {
    back();
    settle();
    EXPECT_EQ(texts(), std::vector<std::string>{page});
  }
}

TEST_F(Navigation, APageAloneInTheHistoryGoesHome) {
  get<core::SceneLibrary>().sceneTable.clear();  // as a new sign-in leaves it
  open("detail");
  back();
  settle();
  EXPECT_EQ(scene(), "home");
  back();
  settle();
  EXPECT_EQ(scene(), "home");
}

TEST_F(Navigation, ALinkLeavesOnlyHomeBehindItsPage) {
  get<core::Links>().addRoute("thing", [this](const core::DeepLink& link) {
    get<core::SceneLibrary>().gotoScene("detail", Json::object({{"id", link.status<PostId>()}}));
  });
  open("list");
  open("detail");
  openLink("voxiro://open?page=thing&status=12");
  settle();
  EXPECT_TRUE(shows("detail12"));

  openLink("voxiro://open?page=nowhere");
  waitFor("res_PageNotFound");
  EXPECT_EQ(scene(), "detail");
  wait(2000);
  back();
  settle();
  EXPECT_EQ(scene(), "home");
}

TEST_F(Navigation, OnlyWebAndStoreAddressesLeaveTheAppAndNeverTheSession) {
  openLink("voxiro://login?app=thief");
  for (const char* url : {"file:///etc/passwd", "thief://x", "https://a.test/", "market://b"}) {
    get<core::Links>().openURL(url);
  }
  EXPECT_EQ(device().openedUrls, (std::vector<std::string>{"https://a.test/", "market://b"}));
}

TEST_F(Navigation, EveryLogoutRunsTheLogoutActions) {
  int runs = 0;
  auto& session = get<core::Session>();
  session.logoutActions.add(lifetime(), [&] { ++runs; });
  session.logout();
  signIn();
  session.logout();
  EXPECT_EQ(runs, 2);
  EXPECT_FALSE(app().userInfoData.signedIn());
}

using SessionStart = AppTest;

TEST_F(SessionStart, AStoredFileWithoutASessionIsReportedAndDeleted) {
  files().writeText("guestUserInfo.txt", R"({"uid":3})");
  start();
  settle();
  EXPECT_EQ(http().last("/error/init.php").field("code"), "EA01");
  EXPECT_FALSE(files().checkDocument("guestUserInfo.txt"));
  EXPECT_EQ(scene(), "firstEdit");
}

TEST_F(SessionStart, OnlyTheUsersOwnProfileReplacesTheStoredOne) {
  const struct {
    const char* reply;
    const char* name;
  } cases[] = {{"<html>", "Tester"},
               {R"({"result":"success","profile":{"uid":9,"username":"Other"}})", "Tester"},
               {R"({"result":"success","profile":{"uid":"1","username":"Renamed"}})", "Renamed"}};
  for (const auto& [reply, name] : cases) {
    storeSession(testProfile());
    start();
    EXPECT_EQ(app().userInfoData.username, "Tester");
    http().last("/users/customer_info.php").reply(reply);
    const Json stored = Json::parse(files().readText("guestUserInfo.txt").value_or(""));
    EXPECT_EQ(stored["username"].textOr(), name);
    EXPECT_EQ(stored["token"].textOr(), "test-token");
  }
}

}  // namespace
}  // namespace vx::test
