#include "core/server_watch.h"

#include "core/vxnetwork.h"

namespace vx::core {

void whenServerAnswers(App& app, Lifetime owner, Action action) {
  const auto knocked = [&app, owner, action = std::move(action)](const NetworkEvent& event) {
    event.isError() ? whenServerAnswers(app, owner, action) : action();
  };
  app.timers().performWithDelay(owner, kServerWatchInterval, [&app, owner, knocked] {
    app.network().request(owner, {.url = app.config.urlBase + "/", .timeout = Vxnetwork::kTimeout},
                          knocked);
  });
}

}  // namespace vx::core
