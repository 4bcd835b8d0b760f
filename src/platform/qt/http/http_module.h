// What the app sees of the network module. Qt's network library brings its own dozen libraries
// (name lookup, proxies, Kerberos), which would add a millisecond to every start before the first
// line of the program runs, so it lives in a library of its own that the network thread loads at
// the first request.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

#include "platform/network.h"

namespace vx::qt {

// HTTP requests, started, answered and aborted on the thread that made the lanes, which runs an
// event loop.
class HttpLanes {
 public:
  virtual ~HttpLanes() = default;

  // `done` is called on this thread with the answer, or with a transport error, unless the
  // request is aborted first. The result stands for the request until it has been answered.
  virtual QPointer<QObject> start(const HttpRequest& request,
                                  std::function<void(NetworkEvent)> done) = 0;
  virtual void abort(QObject* request) = 0;
};

// The module exports one of these under the name kSymbol.
struct HttpModule {
  static constexpr auto kLibrary = "voxiro-http";
  static constexpr auto kSymbol = "voxiroHttpModule";

  std::unique_ptr<HttpLanes> (*newLanes)();
};

}  // namespace vx::qt
