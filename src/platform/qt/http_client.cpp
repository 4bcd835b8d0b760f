#include "platform/qt/http_client.h"

#include <QThread>

#include "platform/log.h"
#include "platform/qt/http/http_module.h"
#include "platform/qt/module.h"
#include "platform/threads.h"

namespace vx::qt {

// What runs on the network thread: the module's lanes are loaded, used and deleted there only.
struct QtHttpClient::Transport {
  Transport(QObject& home, const Log& log) : home(home), log(log), folder(moduleFolder()) {
    thread.setObjectName("http");
    context.moveToThread(&thread);
    thread.start();
    run([processor = currentProcessor()] { keepOff(processor); });
  }

  ~Transport() {
    QMetaObject::invokeMethod(
        &context, [this] { lanes.reset(); }, Qt::BlockingQueuedConnection);
    thread.quit();
    thread.wait();
  }

  void run(std::function<void()> task) {
    QMetaObject::invokeMethod(&context, std::move(task), Qt::QueuedConnection);
  }

  QPointer<QObject> start(const HttpRequest& request, std::function<void(NetworkEvent)> done) {
    if (HttpLanes* open = opened()) return open->start(request, std::move(done));
    done({});
    return nullptr;
  }

  // Loaded with the first request, not as the thread starts: loading maps a dozen libraries, and
  // while it did, the main thread, then making the window, took 1.5 ms longer.
  HttpLanes* opened() {
    if (std::exchange(loaded, true)) return lanes.get();
    std::string error;
    if (const auto* module = loadModule<HttpModule>(folder, error)) lanes = module->newLanes();
    if (!lanes) QMetaObject::invokeMethod(&home, [&log = log, error] { log.error(error); });
    return lanes.get();
  }

  QObject& home;
  const Log& log;
  const std::string folder;
  QThread thread;
  QObject context;
  bool loaded = false;
  std::unique_ptr<HttpLanes> lanes;
};

QtHttpClient::QtHttpClient(const Log& log) : transport_(std::make_unique<Transport>(home_, log)) {}

QtHttpClient::~QtHttpClient() { transport_.reset(); }

Action QtHttpClient::send(const HttpRequest& request, NetworkListener done) {
  const std::uint64_t id = ++sent_;
  pending_.emplace(id, std::move(done));
  // Touched on the network thread only: set when the request starts, read by a cancel after it.
  const auto reply = std::make_shared<QPointer<QObject>>();
  Transport* transport = transport_.get();
  transport->run([this, transport, request, id, reply] {
    *reply = transport->start(request, [this, id](NetworkEvent answer) {
      QMetaObject::invokeMethod(&home_, [this, id, answer = std::move(answer)] {
        const auto found = pending_.find(id);
        if (found == pending_.end()) return;
        if (const NetworkListener listener = std::exchange(found->second, nullptr)) {
          listener(answer);
        }
        answered(id);
      });
    });
  });
  return [this, transport, reply, id] {
    const auto found = pending_.find(id);
    if (found == pending_.end() || !found->second) return;
    transport->run([transport, reply] {
      if (*reply) transport->lanes->abort(*reply);
    });
    answered(id);
  };
}

void QtHttpClient::whenAnswered(std::function<void()> done) {
  lastAwaited_ = sent_;
  answeredAll_ = std::move(done);
  answered(0);
}

void QtHttpClient::answered(std::uint64_t request) {
  pending_.erase(request);
  if (!answeredAll_ || (!pending_.empty() && pending_.begin()->first <= lastAwaited_)) return;
  std::exchange(answeredAll_, nullptr)();
}

}  // namespace vx::qt
