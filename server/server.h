// The running server: a data folder, the endpoints and a port.
#pragma once

#include <filesystem>
#include <optional>

#include "server/http/api.h"
#include "server/http/listener.h"

namespace server {

class Server : public Self {
 public:
  struct Options {
    std::filesystem::path data;
    // 0 picks a free one.
    int port = 0;
  };

  // Creates and seeds what the data folder lacks, then listens.
  Server(Api api, const Options& options);
  ~Server();
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  int port() const { return listener_->port(); }
  Clock& clock() { return clock_; }

  void transact(const std::function<void(const World&)>& work) override;
  Json post(const std::string& path, const Fields& fields, Id uid) override;
  std::string address() const override;

 private:
  void prepare();
  Page answer(const HttpRequest& request);
  // With `uid`, for that user without a session.
  Page answer(const Api::Route& route, const HttpRequest& request, Id uid);
  Page serveMedia(const std::string& path) const;

  const Api api_;
  MediaStore media_;
  Database db_;
  Turnstile turnstile_;
  Clock clock_;
  const World world_{db_, media_, clock_, api_.hooks, *this};
  // Ends the endpoints' own work while the database is still there, also when the start fails.
  struct Stopping {
    const Api& api;
    ~Stopping();
  } stopping_{api_};
  std::optional<Listener> listener_;
};

}  // namespace server
