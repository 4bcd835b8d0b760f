#include "platform/qt/desktop.h"

#include <QApplication>
#include <QBackingStore>
#include <QDBusConnection>
#include <QIcon>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTimer>
#include <filesystem>
#include <future>
#include <stdexcept>
#include <utility>

#include <fontconfig/fontconfig.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include "platform/audio/audio.h"
#include "platform/audio/file_microphone.h"
#include "platform/qt/audio_devices.h"
#include "platform/qt/event_loop.h"
#include "platform/qt/http_client.h"
#include "platform/qt/qt_graphics.h"
#include "platform/qt/window/controls.h"
#include "platform/qt/window/desktop_device.h"
#include "platform/qt/window/window.h"
#include "platform/threads.h"

namespace vx::qt {
namespace {

constexpr Size kScreen{640, 1136};
// How long the window waits for the replies to the start's requests before it shows anyway.
constexpr int kLongestWaitForReplies = 30;

// Where the session bus listens when nothing names it.
bool sessionBusSocketExists() {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  std::error_code error;
  return !runtime.isEmpty() && std::filesystem::exists(runtime.toStdString() + "/bus", error);
}

// Qt keeps the command line that it is given; it gets only a name, as the options are ours.
class Application {
 public:
  Application() : application_(prepare(), arguments_) {
    QApplication::setApplicationName("Voxiro");
  }

 private:
  int& prepare() {
    // Without a display Qt would abort.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
      throw std::runtime_error("no display to open a window on (DISPLAY is not set)");
    }
    // Nothing is drawn with OpenGL, whose driver would add to the start time and the memory.
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    // Where no session bus runs, the bus library would try to launch one for Qt's accessibility
    // bridge by forking the whole process, which takes milliseconds, can hang the child while
    // other threads hold locks, and is of no use: no assistive tool listens on a bus that one
    // program made. It is told that there is none.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") && !sessionBusSocketExists()) {
      qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    }
    return count_;
  }

  int count_ = 1;
  char name_[7] = "voxiro";
  char* arguments_[2] = {name_, nullptr};
  QApplication application_;
};

std::string dataFolderOf(const DesktopOptions& options) {
  if (!options.dataFolder.empty()) return options.dataFolder;
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString() +
         "/voxiro";
}

// Where the program is, told before Qt has started.
std::string programFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
}

std::unique_ptr<Microphone> microphoneOf(const DesktopOptions& options, const Clock& clock,
                                         const Log& log) {
  if (options.microphoneFile.empty()) return newMicrophone(log);
  return std::make_unique<FileMicrophone>(clock, options.microphoneFile);
}

}  // namespace

struct Desktop::Parts {
  explicit Parts(const DesktopOptions& options)
      : files(dataFolderOf(options), programFolder() + "/assets"),
        microphone(microphoneOf(options, clock, log)),
        device(window, log, options.platform, options.language) {}

  // The first font that Qt opens reads the system's font configuration first, 5 ms of parsing;
  // done here, that goes on while Qt starts, as does the reading of the pictures' catalogue.
  std::future<void> fontConfiguration = startAside([] { FcInit(); });
  Log log;
  Files files;
  QtGraphics graphics{files, log};
  Application application;
  // Qt's accessibility bridge asks for the session bus as the event loop starts, and waits for the
  // connection. Asked here, it is ready by then.
  std::future<void> sessionBus = startAside([] { QDBusConnection::sessionBus(); });
  SystemClock clock;
  Timers timers{clock, log};
  TimerDriver driver{timers, clock};
  QtHttpClient http{log};
  std::unique_ptr<Speaker> speaker = newSpeaker(log);
  std::unique_ptr<Microphone> microphone;
  Audio audio{timers, *speaker, *microphone};
  Window window{kScreen, graphics};
  Controls controls{window, timers, log};
  DesktopDevice device;
  QTimer firstShow;
  std::future<void> prefaulting;
  bool shown = false;
  Scope scope;
};

void keepLargeBlocksApart() {
  constexpr int kLargeBlock = 256 << 10;
  constexpr int kKeptFree = 1 << 20;  // at the top of the heap, before it is given back
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
  mallopt(M_TRIM_THRESHOLD, kKeptFree);
}

Desktop::Desktop(const DesktopOptions& options)
    : parts_((keepLargeBlocksApart(), std::make_unique<Parts>(options))) {
  if (!parts_->files.createDirectory("probe", Dir::temporary)) {
    throw std::runtime_error("cannot write to the data folder " + dataFolderOf(options));
  }
  parts_->files.deleteDocument("probe", Dir::temporary);
  prefaultWindow();
  parts_->fontConfiguration.get();
}

// The window's pixels are shared with the display server, and the first frame's fill would fault
// in each of their pages, about 2 ms for a window's worth. So the native window and its pixels are
// made now, unseen, and their pages are faulted in on a thread while home is built. Doing that
// writes nothing, so it cannot race with a paint, and were the pixels made anew meanwhile, it would
// only fail.
void Desktop::prefaultWindow() {
  parts_->window.winId();
  QBackingStore& store = *parts_->window.backingStore();
  store.resize(parts_->window.size());
  const auto* pixels = dynamic_cast<const QImage*>(store.paintDevice());
  if (!pixels || pixels->isNull()) return;
  const auto start = reinterpret_cast<std::uintptr_t>(pixels->constBits());
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const std::uintptr_t first = start / page * page;
  const auto length = static_cast<std::size_t>(start - first + pixels->sizeInBytes());
  parts_->prefaulting = startAside(
      [first, length] { madvise(reinterpret_cast<void*>(first), length, MADV_POPULATE_WRITE); });
}

Desktop::~Desktop() = default;

Backend Desktop::backend() const {
  return {.log = parts_->log,
          .files = parts_->files,
          .timers = parts_->timers,
          .graphics = parts_->graphics,
          .nativeViews = parts_->controls,
          .http = parts_->http,
          .audio = parts_->audio,
          .device = parts_->device,
          .screen = kScreen,
          .randomSeed = QRandomGenerator::system()->generate64()};
}

void Desktop::run(Platform& platform) {
  // Asked for once the app has made its first screen, for which the pictures' catalogue and the
  // app's texts were read meanwhile.
  if (const auto icon = parts_->graphics.picture("Images/appIcon.png")) {
    parts_->window.setWindowIcon(QPixmap::fromImage(QtGraphics::toImage(*icon)));
  }
  parts_->window.attach(&platform);
  showOnceAnswered();
  QApplication::exec();
  parts_->log.guarded(
      [&] { platform.runtime().dispatchEvent(SystemEvent{SystemEvent::Type::applicationExit}); });
  parts_->window.attach(nullptr);
}

// The local server answers the start's requests within a few milliseconds, but a window that is
// already shown paints its first frame before the replies are read, and that frame is slow, as its
// first texts load the faces of the font: what the replies fill in would come a frame or two
// later. So the window shows once the requests of the start have their replies, or soon anyway.
// The app is handed each reply by one of its timers, so the window shows after those have run.
void Desktop::showOnceAnswered() {
  const auto show = [this] {
    if (std::exchange(parts_->shown, true)) return;
    parts_->http.whenAnswered(nullptr);
    parts_->firstShow.stop();
    parts_->window.show();
  };
  parts_->http.whenAnswered([this, show] { parts_->timers.post(parts_->scope, show); });
  parts_->firstShow.setSingleShot(true);
  parts_->firstShow.callOnTimeout(show);
  parts_->firstShow.start(kLongestWaitForReplies);
}

void Desktop::quit() { QApplication::exit(); }

}  // namespace vx::qt
