// Puts the app together and starts it.
#pragma once

#include <string>

namespace vx {

class App;

// Connects the contracts, scenes and deep-link routes of every folder. Sends and shows nothing.
void wireApp(App& app);

// Wires the app and runs its start-up. `link` is followed once home is there.
void startApp(App& app, const std::string& link = {});

}  // namespace vx
