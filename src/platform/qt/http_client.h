// HTTP over Qt's network classes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "platform/network.h"

namespace vx::qt {

class QtHttpClient : public HttpClient {
 public:
  QtHttpClient();
  ~QtHttpClient() override;

  Action send(const HttpRequest& request, NetworkListener done) override;

  // Calls `done` once every request sent so far has had its reply handled, or been abandoned.
  void whenAnswered(std::function<void()> done);

 private:
  struct Lane;
  Lane& freeLane(bool loopback);

  void answered(std::uint64_t request);

  std::vector<std::unique_ptr<Lane>> lanes_;
  std::uint64_t sent_ = 0;
  std::set<std::uint64_t> awaited_;
  std::uint64_t lastAwaited_ = 0;
  std::function<void()> answeredAll_;
};

}  // namespace vx::qt
