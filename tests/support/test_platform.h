// The platform on a phone made of fakes, and a user's finger on it. Whatever cannot be done (a tap
// on something that is not there) ends the test and lists what is on screen. An error in the log
// fails the test.
#pragma once

#include <gtest/gtest.h>

#include "platform/audio/audio.h"
#include "platform/audio/file_microphone.h"
#include "platform/platform.h"
#include "support/fake_device.h"
#include "support/fake_http.h"
#include "support/fake_views.h"
#include "support/folders.h"
#include "support/media.h"
#include "support/screen.h"

namespace vx::test {

struct TestOptions {
  std::string language = "en";
  PlatformKind platform = PlatformKind::android;
  Size screen{640, 1136};
  std::string serverUrl = "http://server.test";
  // A journey's own, in place of the hand-driven clock and the scripted client.
  TestClock* clock = nullptr;
  std::function<std::unique_ptr<HttpClient>(Timers&)> newHttpClient;
};

class TestPlatform {
 public:
  // How long, in ms, a user waits for something to appear.
  static constexpr double kPatience = 20'000;

  explicit TestPlatform(TestOptions options = {});
  virtual ~TestPlatform();

  Platform& platform() const { return *platform_; }
  Stage& stage() const { return platform_->stage(); }
  Scenes& scenes() const { return platform_->scenes(); }
  const std::string& scene() const { return scenes().getCurrentSceneName(); }
  Timers& timers() { return timers_; }
  const Files& files() const { return files_; }
  Audio& audio() { return audio_; }
  // An owner for the test's own callbacks.
  Lifetime lifetime() const { return scope_; }

  TestClock& clock() { return clock_; }
  FakeHttp& http() { return http_; }
  FakeDevice& device() { return device_; }
  FakeSpeaker& speaker() { return speaker_; }
  FakeViews& views() { return views_; }
  // It hears spokenWav() unless told otherwise.
  FileMicrophone& microphone() { return microphone_; }
  void sayIntoMicrophone(std::string_view soundFile);
  // Stores a file outside the app's folders and answers its path: for device().pick().
  std::string fileOutside(const std::string& name, std::string_view bytes) const;

  // Time, in ms. Nothing happens between these calls.
  void wait(double time) { clock_.wait(time); }
  // Lets replies arrive and transitions end: one second.
  void settle() { wait(1000); }
  void waitUntil(const std::function<bool()>& condition, double limit = kPatience,
                 Here where = Here::current());
  void waitFor(const Target& what, Here where = Here::current());
  void waitUntilGone(const Target& what, Here where = Here::current());
  void waitForScene(std::string_view name, Here where = Here::current());

  // Looking takes no time. What lies behind a popup still counts as shown.
  testing::AssertionResult shows(const Target& what);
  int count(const Target& what) { return static_cast<int>(findAll(what).size()); }
  DisplayObject find(const Target& what, Here where = Here::current());
  std::vector<std::string> texts() const;  // in reading order
  // The translation of a key.
  std::string tr(std::string_view key) const;
  void screenshot(const std::string& path);

  // The finger first waits for its target to appear and come to rest. It then comes down on the
  // target's middle, and so on whatever covers that.
  void tap(const Target& what, Here where = Here::current());
  void press(const Target& what, Here where = Here::current());
  void moveBy(Point offset, double time = 100);
  void release();
  void hold(const Target& what, double time, Here where = Here::current());
  // Comes to rest before it lifts, where flick() throws.
  void drag(const Target& from, Point offset, Here where = Here::current());
  void flick(const Target& from, Point offset, Here where = Here::current());
  // Drags up from `from` until `what` shows.
  void scrollTo(const Target& what, Point from = {320, 700}, Here where = Here::current());

  // Replaces the text of the field that has the focus, or else of the top one on screen.
  void type(const std::string& text, Here where = Here::current());
  void typeInto(const Target& field, const std::string& text, Here where = Here::current());
  void submit(Here where = Here::current());  // the Return key
  void back();
  void suspend() { send({SystemEvent::Type::applicationSuspend}); }
  void resume() { send({SystemEvent::Type::applicationResume}); }
  void openLink(std::string url) { send({SystemEvent::Type::applicationOpen, std::move(url)}); }
  // The open web view, once it has asked for its first page.
  FakeWebView& webView(Here where = Here::current());
  // The newest open one whose address holds `address`, once there is one.
  FakeWebView& webView(const std::string& address, Here where = Here::current());

  // Takes the errors logged so far, which then do not fail the test.
  std::vector<std::string> takeErrors() { return std::exchange(errors_, {}); }
  const std::vector<std::string>& debugLines() const { return debugLines_; }

 protected:
  Backend backend();
  // Ends what runs on the phone, as when its process ends.
  void shutDown();
  void run(std::shared_ptr<Platform> platform) { platform_ = std::move(platform); }

 private:
  std::vector<Sight> findAll(const Target& what);
  std::string translationOf(const std::string& word);
  Sight reach(const Target& what, Here where);
  void touch(TouchPhase phase);
  void send(const SystemEvent& event);
  std::string onScreen() const;

  TestOptions options_;
  TempFolder folder_;
  std::vector<std::string> errors_;
  std::vector<std::string> debugLines_;
  Log log_;
  Files files_;
  std::unique_ptr<Graphics> graphics_;
  TestClock ownClock_;
  TestClock& clock_;
  Timers timers_;
  FakeHttp http_;
  std::unique_ptr<HttpClient> otherHttp_;
  FakeDevice device_;
  FakeViews views_;
  FakeSpeaker speaker_;
  FileMicrophone microphone_;
  Audio audio_;
  Point finger_;
  std::shared_ptr<Platform> platform_;
  Scope scope_;
};

// As a fixture, so that a test can say tap("OK") and wait(200).
struct PlatformTest : testing::Test, TestPlatform {
  explicit PlatformTest(TestOptions options = {}) : TestPlatform(std::move(options)) {}
};

}  // namespace vx::test
