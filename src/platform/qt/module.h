// Loads the parts of the back end that are too heavy to link into the program.
#pragma once

#include <string>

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

// The folder of the modules, asked for on the thread of Qt's application.
std::string moduleFolder();

// As above, but safe on any thread: the library is looked for in `folder`, and where it or the
// symbol is missing, `error` says so.
const void* loadSymbol(const std::string& path, const char* symbol, std::string& error);

template <class Module>
const Module* loadModule(const std::string& folder, std::string& error) {
  return static_cast<const Module*>(
      loadSymbol(folder + "/" + Module::kLibrary, Module::kSymbol, error));
}

}  // namespace vx::qt
