#include "support/live_clock.h"

#include <QCoreApplication>
#include <QThread>
#include <algorithm>
#include <cmath>

#include "platform/log.h"
#include "platform/qt/http_client.h"
#include "support/form.h"

namespace vx::test {
namespace {

using namespace std::chrono_literals;
using std::chrono::steady_clock;

constexpr double kLatency = 10;
constexpr auto kLongestAnswer = 60s;
// A poll that has news answers about this soon; after that it is taken to be held.
constexpr auto kPollGrace = 100ms;
// A wait that has lasted this long may depend on a poll, and slows down to real time.
constexpr double kHurriedWait = 2000;

bool mayBeHeld(const HttpRequest& request) {
  const std::string path = pathOf(request.url);
  return path.ends_with("polling.php") || path == "/notification/get_app_notification.php";
}

void serveNetwork() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

class LiveClock::Client : public HttpClient {
 public:
  Client(LiveClock& clock, Timers& timers) : clock_(clock), timers_(timers) {}

  Action send(const HttpRequest& request, NetworkListener done) override {
    const bool held = mayBeHeld(request);
    const auto out = std::make_shared<Scope>();
    const auto wanted = std::make_shared<Scope>();
    clock_.awaited_.push_back({*out, steady_clock::now() + (held ? kPollGrace : kLongestAnswer)});
    const Action cancel = real_.send(request, [=, this](const NetworkEvent& event) {
      out->end();
      timers_.performWithDelay(*wanted, kLatency, [wanted, done, event] { done(event); });
    });
    return [=] {
      out->end();
      wanted->end();
      cancel();
    };
  }

 private:
  LiveClock& clock_;
  Timers& timers_;
  Log log_;
  qt::QtHttpClient real_{log_};
};

LiveClock::LiveClock() {
  // The server dates its posts by the real calendar.
  const std::chrono::duration<double> sinceEpoch =
      std::chrono::system_clock::now().time_since_epoch();
  setWallTime(sinceEpoch.count());
}

std::unique_ptr<HttpClient> LiveClock::newClient(Timers& timers) {
  return std::make_unique<Client>(*this, timers);
}

void LiveClock::catchUp() {
  for (;; QThread::usleep(300)) {
    serveNetwork();
    awaited_.remove_if([](const Awaited& awaited) { return !awaited.request; });
    const RealTime now = steady_clock::now();
    if (std::ranges::none_of(awaited_, [&](const Awaited& a) { return a.until > now; })) return;
  }
}

void LiveClock::linger(double waited) {
  if (!hurried && waited > kHurriedWait && !awaited_.empty())
    QThread::msleep(std::lround(Timers::kFrameTime));
}

}  // namespace vx::test
