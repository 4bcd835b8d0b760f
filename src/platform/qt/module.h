// Loads the parts of the back end that are too heavy to link into the program.
#pragma once

#include <string>

#include "platform/log.h"

namespace vx::qt {

// The folder of the modules, beside the program; asked for on the thread of Qt's application.
std::string moduleFolder();

// The address of a symbol in the library at `path`, which then stays loaded; safe on any thread.
// Null where the library or the symbol is missing, and `error` says which.
const void* loadSymbol(const std::string& path, const char* symbol, std::string& error);

template <class Module>
const Module* loadModule(const std::string& folder, std::string& error) {
  return static_cast<const Module*>(
      loadSymbol(folder + "/" + Module::kLibrary, Module::kSymbol, error));
}

// As above, from the modules' folder, with the error in the log.
template <class Module>
const Module* loadModule(const Log& log) {
  std::string error;
  const Module* module = loadModule<Module>(moduleFolder(), error);
  if (!module) log.error(error);
  return module;
}

}  // namespace vx::qt
