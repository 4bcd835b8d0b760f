// The only kind of placeholder: marks a call into something that is not written yet.
#pragma once

#include <string_view>

namespace vx {

class App;

// Logs.
void notBuiltYet(std::string_view what);
// For something that the user asked for: also tells them that it is not there yet.
void notBuiltYet(std::string_view what, App& app);

}  // namespace vx
