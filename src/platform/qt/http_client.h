// HTTP over Qt's network classes.
#pragma once

#include <memory>
#include <vector>

#include "platform/network.h"

namespace vx::qt {

class QtHttpClient : public HttpClient {
 public:
  QtHttpClient();
  ~QtHttpClient() override;

  Action send(const HttpRequest& request, NetworkListener done) override;

 private:
  struct Lane;
  Lane& freeLane(bool loopback);

  std::vector<std::unique_ptr<Lane>> lanes_;
};

}  // namespace vx::qt
