// Asynchronous HTTP. Answers always come later, on the event thread, never inside a call.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "platform/files.h"
#include "platform/lifetime.h"

namespace vx {

class Timers;

using Headers = std::map<std::string, std::string>;

struct HttpRequest {
  std::string url;
  std::string method = "GET";
  Headers headers;
  std::string body;
  double timeout = 0;  // ms until the request is cut off as a transport error; 0 never
};

struct NetworkEvent {
  int status = -1;  // below 0: no answer came
  std::string response;
  bool timedOut = false;

  bool isError() const { return status < 0; }
  bool ok() const { return status == 200; }
};

using NetworkListener = std::function<void(const NetworkEvent&)>;

// What a back end supplies. `send` returns the function that cancels the request, after which
// `done` is not called; it is harmless after the answer.
class HttpClient {
 public:
  virtual ~HttpClient() = default;
  virtual Action send(const HttpRequest& request, NetworkListener done) = 0;
};

// A handle to a request that is out. It tests false once that is answered or cancelled.
class RequestHandle {
 public:
  RequestHandle() = default;
  // The listener is not called.
  void cancel() const;
  explicit operator bool() const;

 private:
  friend class Network;
  struct State;
  std::weak_ptr<State> state_;
};

// Whether the text begins with "http://" or "https://". Nothing else is ever fetched.
bool isWebAddress(std::string_view url);
// The host and port of an address with a scheme, lower-case and without a user: "" for others.
std::string hostOf(std::string_view url);

class Network {
 public:
  // Like a phone's HTTP stack, every request says the device's language in its Accept-Language
  // header, unless it gives one of its own.
  Network(HttpClient& client, Timers& timers, const Files& files,
          std::function<std::string()> language = {});
  ~Network();

  // When `owner` ends the listener is dropped, but the request still goes through.
  RequestHandle request(Lifetime owner, HttpRequest request, NetworkListener listener);

  // GETs `url` into a file, which appears under its name only when complete and only for status
  // 200. A refused name, a failed write or a minute without an answer is a transport error.
  RequestHandle download(Lifetime owner, std::string url, std::string name, Dir dir,
                         NetworkListener listener);

 private:
  friend class RequestHandle;

  HttpClient& client_;
  Timers& timers_;
  const Files& files_;
  std::function<std::string()> language_;
  std::set<std::shared_ptr<RequestHandle::State>> open_;
  Scope scope_;
};

}  // namespace vx
