#include "support/test_platform.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/display/graphics.h"
#include "platform/display/input.h"
#include "platform/display/node.h"
#include "platform/qt/qt_graphics.h"

namespace vx::test {
namespace {

constexpr double kLongestMotion = 1500;
constexpr double kRestBeforeLifting = 300;

std::string nameOf(const Target& target) {
  return target.object ? "The object" : "\"" + target.word + "\"";
}

bool isInTransition(const DisplayObject& object) {
  for (const Node* node = object.node(); node; node = node->parent) {
    if (std::ranges::any_of(node->transitions, [](const auto& t) { return bool(t); })) return true;
  }
  return false;
}

}  // namespace

TestPlatform::TestPlatform(TestOptions options)
    : options_(std::move(options)),
      log_([this](Log::Level level, std::string_view line) {
        (level == Log::Level::error ? errors_ : debugLines_).emplace_back(line);
      }),
      files_(folder_.path() + "/data", programFolder() + "/assets"),
      graphics_(std::make_unique<qt::QtGraphics>(files_, log_)),
      clock_(options_.clock ? *options_.clock : ownClock_),
      timers_(clock_, log_),
      http_(clock_, timers_),
      otherHttp_(options_.newHttpClient ? options_.newHttpClient(timers_) : nullptr),
      device_({.platform = options_.platform,
               .model = "Test phone",
               .osVersion = "12",
               .language = options_.language,
               .country = options_.language == "ja" ? "JP" : "US"},
              clock_, timers_),
      views_(clock_, timers_),
      speaker_(clock_),
      microphone_(clock_, ""),
      audio_(timers_, speaker_, microphone_) {
  clock_.drive({timers_, scope_});
  sayIntoMicrophone(spokenWav());
  run(std::make_shared<Platform>(backend()));
}

TestPlatform::~TestPlatform() {
  scope_.end();
  shutDown();
  for (const std::string& error : errors_) ADD_FAILURE() << "Logged error: " << error;
}

Backend TestPlatform::backend() {
  return {.log = log_,
          .files = files_,
          .timers = timers_,
          .graphics = *graphics_,
          .nativeViews = views_,
          .http = otherHttp_ ? *otherHttp_ : http_,
          .audio = audio_,
          .device = device_,
          .screen = options_.screen,
          .waitForVideoPictures = true};
}

void TestPlatform::shutDown() {
  platform_.reset();
  graphics_->translate = nullptr;
  audio_.stopRecord();
  device_.alerts.clear();
}

void TestPlatform::sayIntoMicrophone(std::string_view soundFile) {
  microphone_.setFile(fileOutside("microphone", soundFile));
}

std::string TestPlatform::fileOutside(const std::string& name, std::string_view bytes) const {
  return folder_.write(name, bytes);
}

void TestPlatform::waitUntil(const std::function<bool()>& condition, double limit, Here where) {
  if (!clock_.waitUntil(condition, limit)) failTest("Waited in vain." + onScreen(), where);
}

void TestPlatform::waitFor(const Target& what, Here where) {
  if (!clock_.waitUntil([&] { return count(what) > 0; }, kPatience)) {
    failTest(nameOf(what) + " did not appear." + onScreen(), where);
  }
}

void TestPlatform::waitUntilGone(const Target& what, Here where) {
  if (!clock_.waitUntil([&] { return count(what) == 0; }, kPatience)) {
    failTest(nameOf(what) + " did not go." + onScreen(), where);
  }
}

void TestPlatform::waitForScene(std::string_view name, Here where) {
  waitUntil([&] { return scene() == name && !scenes().isChanging(); }, kPatience, where);
}

testing::AssertionResult TestPlatform::shows(const Target& what) {
  if (count(what) > 0) return testing::AssertionSuccess() << nameOf(what) << " is shown.";
  return testing::AssertionFailure() << nameOf(what) << " is not shown." << onScreen();
}

DisplayObject TestPlatform::find(const Target& what, Here where) {
  const auto found = findAll(what);
  if (found.empty()) failTest(shows(what).message(), where);
  return found.back().object;
}

std::vector<Sight> TestPlatform::findAll(const Target& what) {
  return matching(sightsOn(stage()), what, translationOf(what.word));
}

// Most words are no keys, which is nothing to complain of.
std::string TestPlatform::translationOf(const std::string& word) {
  const std::size_t errorsBefore = errors_.size();
  std::string translation = word.empty() ? "" : tr(word);
  errors_.resize(errorsBefore);
  return translation;
}

std::string TestPlatform::tr(std::string_view key) const {
  return graphics_->translate ? graphics_->translate(key) : std::string(key);
}

std::vector<std::string> TestPlatform::texts() const {
  std::vector<Sight> sights = sightsOn(stage());
  sortInReadingOrder(sights);
  std::vector<std::string> texts;
  for (const Sight& sight : sights) {
    if (!sight.text.empty()) texts.push_back(sight.text);
  }
  return texts;
}

std::string TestPlatform::onScreen() const {
  return " On screen, in scene \"" + scene() + "\":" + describe(sightsOn(stage()));
}

void TestPlatform::screenshot(const std::string& path) {
  const auto picture = graphics_->render(stage().root(), stage().screen(), 1);
  std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
  EXPECT_TRUE(picture && writeFile(path, graphics_->encode(*picture, Graphics::Format::png)))
      << "Cannot write " << path;
}

Sight TestPlatform::reach(const Target& what, Here where) {
  clock_.waitUntil([&] { return !scenes().isChanging(); }, kLongestMotion);
  if (what.point) return {.bounds = Rect::around(*what.point, {})};
  const double start = clock_.now();
  std::optional<std::pair<Rect, double>> before;
  for (;; wait(2 * Timers::kFrameTime)) {
    waitFor(what, where);
    const Sight sight = findAll(what).back();
    const std::pair now(sight.object.contentBounds(), sight.object.alpha());
    const bool moving = scenes().isChanging() || (isInTransition(sight.object) && before != now);
    if (!moving || clock_.now() - start > (before ? kLongestMotion : kPatience)) return sight;
    before = now;
  }
}

void TestPlatform::touch(TouchPhase phase) {
  log_.guarded([&] { stage().input().touch(phase, finger_); });
  wait(0);
}

void TestPlatform::tap(const Target& what, Here where) {
  press(what, where);
  release();
}

void TestPlatform::press(const Target& what, Here where) {
  const Sight sight = reach(what, where);
  finger_ = sight.bounds.center();
  // A text field lies above all that is drawn, and keeps the touch to itself.
  if (sight.field) return sight.field->focus();
  touch(TouchPhase::began);
}

void TestPlatform::moveBy(Point offset, double time) {
  const Point start = finger_;
  const int steps = std::max(2, static_cast<int>(std::ceil(time / Timers::kFrameTime)));
  for (int step = 1; step <= steps; ++step) {
    wait(time / steps);
    finger_ = start + offset * (double(step) / steps);
    touch(TouchPhase::moved);
  }
}

void TestPlatform::release() { touch(TouchPhase::ended); }

void TestPlatform::hold(const Target& what, double time, Here where) {
  press(what, where);
  wait(time);
  release();
}

void TestPlatform::drag(const Target& from, Point offset, Here where) {
  press(from, where);
  moveBy(offset, 200);
  wait(kRestBeforeLifting);
  release();
}

void TestPlatform::flick(const Target& from, Point offset, Here where) {
  press(from, where);
  moveBy(offset);
  release();
}

void TestPlatform::scrollTo(const Target& what, Point from, Here where) {
  constexpr int kMostDrags = 60;
  constexpr Point kStroke{0, -250};
  for (int drags = 0; count(what) == 0 && drags < kMostDrags; ++drags) drag(from, kStroke, where);
  // Clear of whatever bar lies over the bottom of the list.
  if (find(what, where).contentBounds().bottom() > from.y) drag(from, kStroke, where);
  settle();
}

void TestPlatform::type(const std::string& text, Here where) {
  const auto topField = [&]() -> std::shared_ptr<FakeTextField> {
    std::vector<Sight> sights = sightsOn(stage());
    std::erase_if(sights, [](const Sight& sight) { return !sight.field; });
    sortInReadingOrder(sights);
    return sights.empty() ? nullptr : sights.front().field;
  };
  if (!clock_.waitUntil([&] { return views_.focused() || topField(); }, kPatience)) {
    failTest("There is no text field." + onScreen(), where);
  }
  const auto field = views_.focused() ? views_.focused() : topField();
  if (!field->options.isEditable) failTest("The text field is read-only.", where);
  field->focus();
  field->setText(text);
  field->tell(TextFieldEvent::Phase::editing);
  wait(0);
}

void TestPlatform::typeInto(const Target& field, const std::string& text, Here where) {
  reach(field, where);
  const auto found = findAll(field);
  const auto sight = std::ranges::find_if(found, [](const Sight& s) { return bool(s.field); });
  if (sight == found.end()) failTest(nameOf(field) + " is no text field." + onScreen(), where);
  sight->field->focus();
  type(text, where);
}

void TestPlatform::submit(Here where) {
  const auto field = views_.focused();
  if (!field) failTest("No text field has the focus.", where);
  field->tell(TextFieldEvent::Phase::submitted);
  wait(0);
}

void TestPlatform::back() {
  clock_.waitUntil([&] { return !scenes().isChanging(); }, kLongestMotion);
  log_.guarded([&] { platform_->runtime().dispatchEvent(BackKeyEvent{}); });
  wait(0);
}

void TestPlatform::send(const SystemEvent& event) {
  log_.guarded([&] { platform_->runtime().dispatchEvent(event); });
  wait(0);
}

FakeWebView& TestPlatform::webView(const std::string& address, Here where) {
  const auto showing = [&] {
    const auto view = views_.openWebView(address);
    return view && view->url.find(address) != std::string::npos;
  };
  waitUntil(showing, kPatience, where);
  const auto view = views_.openWebView(address);
  wait(0);
  return *view;
}

FakeWebView& TestPlatform::webView(Here where) {
  waitUntil([&] { return views_.openWebView() != nullptr; }, kPatience, where);
  const auto view = views_.openWebView();
  wait(0);
  return *view;
}

}  // namespace vx::test
