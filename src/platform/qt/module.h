// Loads the parts of the back end that are too heavy to link into the program.
#pragma once

namespace vx {
class Log;
}

namespace vx::qt {

// The address of a symbol in a library beside the program, which then stays loaded. Null, and an
// error in the log, when there is none.
const void* loadSymbol(const char* library, const char* symbol, const Log& log);

template <class Module>
const Module* loadModule(const Log& log) {
  return static_cast<const Module*>(loadSymbol(Module::kLibrary, Module::kSymbol, log));
}

}  // namespace vx::qt
