// Hand-driven time over a real network. The clock stands still while a real answer is due, so
// however slow the machine is, no request times out and every answer takes the same few ms.
#pragma once

#include <chrono>
#include <list>

#include "platform/network.h"
#include "support/test_clock.h"

namespace vx::test {

class LiveClock : public TestClock {
 public:
  LiveClock();

  // A real client whose requests this clock waits for.
  std::unique_ptr<HttpClient> newClient(Timers& timers);

  bool hurried = false;  // see JourneyOptions

 protected:
  void catchUp() override;
  void linger(double waited) override;

 private:
  class Client;
  using RealTime = std::chrono::steady_clock::time_point;
  struct Awaited {
    Lifetime request;
    RealTime until;
  };

  std::list<Awaited> awaited_;
};

}  // namespace vx::test
