// The real local server, as a child process with a new database and a free port.
#pragma once

#include <memory>
#include <vector>

#include "platform/json.h"
#include "support/fake_views.h"
#include "support/folders.h"
#include "support/form.h"

class QProcess;

namespace vx::test {

class LocalServer {
 public:
  explicit LocalServer(std::vector<std::string> options = {});
  ~LocalServer();

  const std::string& url() const { return url_; }
  // Kills it, and brings it back with the same address and data.
  void stop();
  void start();
  // Kills it, and brings it back on the same data at another port: apps that know the old
  // address no longer reach it.
  void startOnAnotherPort();

  // These two go straight to the server and wait for its answer.
  Json post(const std::string& path, const Fields& fields,
            const std::map<std::string, FormFile>& files = {}) const;
  // With a cookie ("name=value") as a web view sends it.
  WebPage get(const std::string& pathOrUrl, const std::string& cookie = "") const;
  // A form as a browser sends it, answered by a page or a redirect.
  WebPage postPage(const std::string& path, const Fields& fields) const;

 private:
  void copySamples();

  std::vector<std::string> options_;
  TempFolder data_;
  std::unique_ptr<QProcess> process_;
  std::string url_;
};

}  // namespace vx::test
