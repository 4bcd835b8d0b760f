#include "server/http/listener.h"

#include <future>
#include <list>
#include <stdexcept>

#include <httplib.h>

namespace server {
namespace {

constexpr char kHost[] = "127.0.0.1";
constexpr std::size_t kMaxRequestBytes = 16 << 20;
constexpr std::size_t kMaxConnections = 1024;
// A connection that sends nothing delays a stop by this long.
constexpr int kIdleSeconds = 2;

class ThreadPerConnection : public httplib::TaskQueue {
 public:
  void enqueue(std::function<void()> serve) override {
    using namespace std::chrono_literals;
    running_.remove_if([](auto& task) { return task.wait_for(0s) == std::future_status::ready; });
    if (running_.size() >= kMaxConnections) running_.pop_front();  // Waits for the oldest.
    running_.push_back(std::async(std::launch::async, std::move(serve)));
  }

  void shutdown() override { running_.clear(); }

 private:
  std::list<std::future<void>> running_;
};

HttpRequest read(const httplib::Request& request, int port) {
  const std::string host = request.has_header("Host") ? request.get_header_value("Host")
                                                      : kHost + (":" + std::to_string(port));
  HttpRequest result{.method = request.method, .path = request.path, .origin = "http://" + host};
  for (const auto& [name, part] : request.files) result.fields.emplace(name, part.content);
  for (const auto& [name, value] : request.params) result.fields.emplace(name, value);
  result.authorization = request.get_header_value("Authorization");
  result.acceptLanguage = request.get_header_value("Accept-Language");
  result.cookies = request.get_header_value("Cookie");
  return result;
}

void write(const Page& page, httplib::Response& response) {
  response.status = page.status;
  response.set_content(page.body, page.contentType);
  if (!page.location.empty()) response.set_redirect(page.location);
}

// The size limit only binds a body that states its length and is not compressed.
httplib::Server::HandlerResponse refuseUnboundedBody(const httplib::Request& request,
                                                     httplib::Response& response) {
  const bool bounded = request.has_header("Content-Length") &&
                       !request.has_header("Transfer-Encoding") &&
                       !request.has_header("Content-Encoding");
  if (request.method == "GET" || bounded) return httplib::Server::HandlerResponse::Unhandled;
  write(failurePage("length required", 411), response);
  return httplib::Server::HandlerResponse::Handled;
}

void explainError(const httplib::Request&, httplib::Response& response) {
  if (!response.body.empty()) return;
  write(failurePage(response.status == 413 ? "too large" : "bad request", response.status),
        response);
}

}  // namespace

class Listener::Http : public httplib::Server {
 public:
  Http() {
    new_task_queue = [] { return std::make_unique<ThreadPerConnection>().release(); };
    // The default would let a second server share the port unnoticed.
    set_socket_options([](socket_t socket) {
      const int on = 1;
      setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    set_tcp_nodelay(true);
    set_keep_alive_max_count(1);
    set_keep_alive_timeout(kIdleSeconds);
    set_payload_max_length(kMaxRequestBytes);
    set_pre_routing_handler(refuseUnboundedBody);
    set_error_handler(Handler(explainError));
  }

  int bind(int port) {
    const int bound = port == 0 ? bind_to_any_port(kHost) : bind_to_port(kHost, port) ? port : -1;
    if (bound < 0) throw std::runtime_error("cannot listen on port " + std::to_string(port));
    // The library's backlog of five makes a burst of downloads wait a second for a resend.
    ::listen(svr_sock_, SOMAXCONN);
    return bound;
  }
};

Listener::Listener(int port, std::function<Page(const HttpRequest&)> answer)
    : http_(std::make_unique<Http>()), port_(http_->bind(port)) {
  const httplib::Server::Handler handler = [this, answer](const auto& request, auto& response) {
    write(answer(read(request, port_)), response);
  };
  http_->Get(".*", handler).Post(".*", handler);
  thread_ = std::thread([this] { http_->listen_after_bind(); });
  // A stop that comes before the loop runs would be lost.
  while (!http_->is_running()) std::this_thread::yield();
}

std::string Listener::address() const {
  return std::string("http://") + kHost + ':' + std::to_string(port_);
}

Listener::~Listener() {
  http_->stop();
  thread_.join();
}

}  // namespace server
