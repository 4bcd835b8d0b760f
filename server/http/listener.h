// The HTTP socket on the loopback address. Every connection has a thread, so held polls starve
// nobody.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "server/http/api.h"

namespace server {

struct HttpRequest {
  std::string method;
  std::string path;
  // "http://host:port" as the client addressed us.
  std::string origin;
  Fields fields;
  // The Authorization header, for the services that sign their requests, percent-decoded.
  std::string authorization;
  // The Accept-Language header, which the device's HTTP client sends with every request.
  std::string acceptLanguage;
  // The Cookie header, which the app's web view sends to this server's pages.
  std::string cookies;
};

class Listener {
 public:
  // Listens once it is made, and throws when the port is taken. Port 0 picks a free one.
  Listener(int port, std::function<Page(const HttpRequest&)> answer);
  // Waits for the requests under way.
  ~Listener();

  int port() const { return port_; }
  // "http://127.0.0.1:PORT"
  std::string address() const;

 private:
  class Http;

  std::unique_ptr<Http> http_;
  int port_;
  std::thread thread_;
};

}  // namespace server
