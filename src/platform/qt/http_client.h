// HTTP over Qt's network classes, which run on a thread of their own.
#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "platform/network.h"

namespace vx {
class Log;
}

namespace vx::qt {

// Requests go out as soon as they are sent, even while the thread that sent them is busy, and
// replies are handed back on that thread's event loop.
class QtHttpClient : public HttpClient {
 public:
  explicit QtHttpClient(const Log& log);
  ~QtHttpClient() override;

  Action send(const HttpRequest& request, NetworkListener done) override;

  // Calls `done` once every request sent so far has had its reply handled, or been abandoned.
  void whenAnswered(std::function<void()> done);

 private:
  struct Transport;

  void answered(std::uint64_t request);

  QObject home_;  // the thread that replies are handed back to
  std::unique_ptr<Transport> transport_;
  std::uint64_t sent_ = 0;
  std::map<std::uint64_t, NetworkListener> pending_;  // by the order they were sent in
  std::uint64_t lastAwaited_ = 0;
  std::function<void()> answeredAll_;
};

}  // namespace vx::qt
