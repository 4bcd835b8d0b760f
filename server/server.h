// The running server: a data folder, the endpoints and a port.
#pragma once

#include <filesystem>
#include <optional>

#include "server/http/api.h"
#include "server/http/listener.h"

namespace server {

class Server {
 public:
  struct Options {
    std::filesystem::path data;
    // 0 picks a free one.
    int port = 0;
  };

  // Creates and seeds what the data folder lacks, then listens.
  Server(Api api, const Options& options);
  ~Server();

  int port() const { return listener_->port(); }
  Clock& clock() { return clock_; }

  // Runs `work` in a transaction of its own, between requests.
  void transact(const std::function<void(const World&)>& work);

 private:
  void prepare();
  Page answer(const HttpRequest& request);
  Page serveMedia(const std::string& path) const;

  const Api api_;
  MediaStore media_;
  Database db_;
  Turnstile turnstile_;
  Clock clock_;
  const World world_{db_, media_, clock_, api_.hooks};
  std::optional<Listener> listener_;
};

}  // namespace server
