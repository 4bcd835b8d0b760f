#include "platform/qt/window/window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <fstream>
#include <iterator>

#include <gmock/gmock.h>

#include "platform/audio/sound_reader.h"
#include "platform/qt/audio_devices.h"
#include "platform/qt/event_loop.h"
#include "platform/qt/qt_graphics.h"
#include "platform/qt/window/controls.h"
#include "platform/qt/window/desktop_device.h"
#include "support/test_platform.h"

namespace vx::test {
namespace {

using testing::ElementsAre;

// The real window and native views, off screen. It shows the content at half size, with a bar of
// 40 pixels on either side.
struct WindowTest : PlatformTest {
  WindowTest() {
    window.attach(&desktop);
    window.resize(400, 568);
    window.show();
    QApplication::processEvents();
  }
  ~WindowTest() override { window.attach(nullptr); }

  Backend withControls() {
    const Backend fakes = backend();
    return {fakes.log, fakes.files, fakes.timers, fakes.graphics,
            controls,  fakes.http,  fakes.audio,  fakes.device};
  }
  void mouse(QEvent::Type type, QPointF at, Qt::KeyboardModifiers keys = {}) {
    QMouseEvent event(type, at, at, Qt::LeftButton, Qt::LeftButton, keys);
    QApplication::sendEvent(&window, &event);
  }
  void click(QPointF at) {
    mouse(QEvent::MouseButtonPress, at);
    mouse(QEvent::MouseButtonRelease, at);
  }
  void key(int code, const QString& text = {}) {
    QKeyEvent event(QEvent::KeyPress, code, {}, text);
    QApplication::sendEvent(window.focusWidget(), &event);
  }
  void awaitFrame() {
    while (desktop.stage().needsPaint()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  TextField addField(const std::string& name, Rect frame) {
    return newTextField(
        group,
        {.frame = frame, .listener = [this, name](const TextFieldEvent& event) {
           constexpr const char* kPhases[] = {"began", "editing", "ended", "submitted"};
           events.push_back(name + " " + kPhases[static_cast<int>(event.phase)] + event.text);
         }});
  }

  std::vector<std::string> events;
  qt::Window window{{640, 1136}, static_cast<qt::QtGraphics&>(platform().graphics())};
  qt::Controls controls{window, timers(), platform().log()};
  Platform desktop{withControls()};
  Group group = desktop.stage().newGroup();
};

TEST_F(WindowTest, LetterboxesThePictureAndTheMouseAlike) {
  const Shape button = group.newRect({0, 0, 100, 100}, {255, 0, 0});
  button.onTap([&] { events.push_back("tap"); });
  awaitFrame();
  const QImage shown = window.grab().toImage();
  EXPECT_EQ(shown.pixelColor(40, 0), Qt::red);
  EXPECT_EQ(shown.pixelColor(89, 49), Qt::red);
  EXPECT_EQ(shown.pixelColor(90, 49), Qt::white);
  EXPECT_LT(shown.pixelColor(39, 0).lightness(), 50);

  for (const double x : {30, 85, 95}) click({x, 20});
  EXPECT_THAT(events, ElementsAre("tap"));
}

// At 608 x 1080 the content would end 0.8 pixels above the bottom, and that row stayed unpainted.
TEST_F(WindowTest, TheContentReachesAnEdgeThatItAlmostFills) {
  group.newRect({0, 0, 640, 1136}, {255, 0, 0});
  const struct {
    QSize window;
    int left, right;  // the first and last columns of the content
  } cases[] = {{{608, 1080}, 0, 607}, {{400, 568}, 40, 359}};
  for (const auto& [size, left, right] : cases) {
    window.resize(size);
    QApplication::processEvents();
    awaitFrame();
    const QImage shown = window.grab().toImage();
    for (const int x : {left, right}) {
      EXPECT_EQ(shown.pixelColor(x, size.height() - 1), Qt::red) << size.width() << " " << x;
      EXPECT_EQ(shown.pixelColor(x, 0), Qt::red) << size.width() << " " << x;
    }
  }
}

TEST_F(WindowTest, CtrlDragSpreadsTwoFingers) {
  const Shape photo = group.newRect({0, 0, 640, 1136});
  desktop.stage().setMultitouch(true);
  Point fingers[2];
  photo.onTouch([&](const TouchEvent& event) {
    photo.takeFocus();
    fingers[event.id] = event.position;
    return true;
  });
  mouse(QEvent::MouseButtonPress, {200, 300}, Qt::ControlModifier);
  const Point before = fingers[0] - fingers[1];
  mouse(QEvent::MouseMove, {235, 265}, Qt::ControlModifier);
  EXPECT_EQ(fingers[0] - fingers[1], before * 2);
}

TEST_F(WindowTest, MinimisingSuspends) {
  using enum SystemEvent::Type;
  std::vector<SystemEvent::Type> types;
  desktop.runtime().addEventListener<SystemEvent>(
      lifetime(), [&](const SystemEvent& event) { types.push_back(event.type); });
  window.setWindowState(Qt::WindowMinimized);
  window.setWindowState(Qt::WindowNoState);
  window.setWindowState(Qt::WindowMaximized);
  EXPECT_THAT(types, ElementsAre(applicationSuspend, applicationResume));
}

TEST_F(WindowTest, FieldsTellWhatTheUserDoes) {
  desktop.runtime().addEventListener<BackKeyEvent>(
      lifetime(), [&](const BackKeyEvent&) { events.push_back("back"); });
  const TextField first = addField("first", {0, 0, 300, 60});
  const TextField second = addField("second", {0, 100, 300, 60});
  group.newRect({0, 500, 640, 100}).onTap([&] { events.push_back("send"); });
  awaitFrame();

  first.setKeyboardFocus();
  first.setText(":");
  key(Qt::Key_A, "あ");
  key(Qt::Key_Return);
  key(Qt::Key_Escape);
  second.setKeyboardFocus();
  click({200, 270});
  EXPECT_THAT(events, ElementsAre("first began", "first editing:あ", "first submitted:あ", "back",
                                  "first ended:あ", "second began", "send", "second ended"));
}

TEST_F(WindowTest, AFieldFollowsItsGroupAndKeepsAFocusGivenByATap) {
  const TextField field = addField("field", {0, 0, 300, 60});
  group.newRect({0, 0, 640, 1000}).onTap([&] { field.setKeyboardFocus(); });
  group.setPosition({100, 200});
  awaitFrame();
  const auto* editor = window.findChild<QLineEdit*>();
  EXPECT_EQ(editor->geometry(), QRect(90, 100, 150, 30));

  click({200, 400});
  EXPECT_THAT(events, ElementsAre("field began"));
  group.setVisible(false);
  awaitFrame();
  EXPECT_TRUE(editor->isHidden());
  EXPECT_THAT(events, ElementsAre("field began", "field ended"));

  group.removeSelf();
  wait(1);
  EXPECT_EQ(window.findChild<QLineEdit*>(), nullptr);
}

// Whether a shared library of that name is loaded into this process.
bool isLoaded(const std::string& library) {
  std::ifstream maps("/proc/self/maps");
  const std::string all{std::istreambuf_iterator<char>(maps), {}};
  return all.find(library) != std::string::npos;
}

// The web engine costs a launch tens of MiB; a view in a tab that is not shown must not start it.
TEST_F(WindowTest, AWebViewThatIsNotSeenStartsNoEngine) {
  ASSERT_FALSE(isLoaded("libvoxiro-web.so"));
  group.setVisible(false);
  bool asked = false;
  newWebView(group, {.frame = {0, 0, 640, 400},
                     .url = "http://127.0.0.1:9/ad",
                     .shouldLoad = [&](const std::string&) { return asked = true; }});
  wait(1);
  group.setPosition({0, 10});
  awaitFrame();
  wait(1);
  EXPECT_FALSE(asked);
  EXPECT_FALSE(isLoaded("libvoxiro-web.so"));
}

// Qt's sound library and the sound server's client would cost every launch a dozen libraries: they
// come with the first sound, and a speaker or microphone that has done nothing loads nothing.
TEST_F(WindowTest, TheSoundLibraryComesWithTheFirstSound) {
  ASSERT_FALSE(isLoaded("libQt6Multimedia"));
  const auto speaker = qt::newSpeaker(platform().log());
  const auto microphone = qt::newMicrophone(platform().log());
  // A score stands in for a sound file that is not there.
  std::string tick = fileOutside("tick.notes", "A4:20\n");
  tick.replace(tick.rfind('.'), tick.npos, ".mp3");
  const auto sound = SoundReader::open(tick);
  ASSERT_TRUE(sound);
  speaker->stop(*sound);
  EXPECT_TRUE(microphone->read().empty());
  EXPECT_TRUE(microphone->close().empty());
  EXPECT_FALSE(isLoaded("libQt6Multimedia"));

  speaker->play({.sound = sound});
  EXPECT_TRUE(isLoaded("libQt6Multimedia"));
}

TEST_F(WindowTest, AnAlertAnswersOnlyWhileItsOwnerLives) {
  qt::DesktopDevice device(window, platform().log(), PlatformKind::android, "en");
  std::vector<int> choices;
  Scope owner;
  const auto alert = [&] {
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    device.showAlert(owner, {.buttons = {"No", "Yes"},
                             .onChoice = [&](int button) { choices.push_back(button); }});
    return window.findChild<QDialog*>();
  };
  alert()->findChildren<QPushButton*>().at(1)->click();
  alert()->reject();
  QDialog* late = alert();
  owner.end();
  late->reject();
  EXPECT_THAT(choices, ElementsAre(1, -1));
}

TEST(TimerDriver, WakesForATimerThatIsEarlierThanTheOneItSleepsFor) {
  const Log log;
  const qt::SystemClock clock;
  Timers timers(clock, log);
  const qt::TimerDriver driver(timers, clock);
  const Scope scope;
  QEventLoop loop;
  int ticks = 0;
  timers.performWithDelay(scope, 60'000, [&] { loop.exit(1); });
  timers.performWithDelay(
      scope, 1,
      [&] {
        if (++ticks == 3) loop.quit();
      },
      3);
  EXPECT_EQ(loop.exec(), 0);
}

}  // namespace
}  // namespace vx::test
