// A whole App on a phone made of fakes. See docs/testing.md.
#pragma once

#include "contracts/app.h"
#include "support/test_platform.h"

namespace vx::test {

// The profile of user 1, "Tester" (alias "tester", token "test-token"), as the server sends it,
// with the members of `changes` put over it.
Json testProfile(const Json& changes = {});

// It begins wired, with an empty stage and nobody signed in; the start-up has not run.
class TestApp : public TestPlatform {
 public:
  explicit TestApp(const TestOptions& options = {});

  // Changes the settings, which makes a new wired App: so do it first.
  void configure(const std::function<void(Vxconfig&)>& change);

  App& app() const { return static_cast<App&>(platform()); }
  template <class Module>
  Module& get() const {
    return app().get<Module>();
  }

  // Makes `testProfile(changes)` the user, without the start-up or any request.
  void signIn(const Json& changes = {});
  // Goes to a scene and waits until it has been entered.
  void open(const std::string& scene, Json params = {}, Here where = Here::current());

  // Starts the program as its user would: a new App on the same folders.
  void start(const std::string& link = "");
  void restart() { start(); }
  // The same, with a stored session of `testProfile(changes)` that the scripted server confirms.
  void startSignedIn(const Json& changes = {}, const std::string& link = "");
  // Leaves the session that the next start() will find.
  void storeSession(const Json& profile);

 private:
  void makeApp();

  Vxconfig config_;
};

// As a fixture, so that a test can say signIn(), tap("OK") and wait(200).
struct AppTest : testing::Test, TestApp {
  explicit AppTest(const TestOptions& options = {}) : TestApp(options) {}
};

}  // namespace vx::test
