#include "contracts/app.h"

#include <stdexcept>

#include "platform/device.h"

namespace vx {

App::App(const Backend& backend, Vxconfig config)
    : Platform(backend),
      config(std::move(config)),
      H(backend.screen.height),
      isLanguage(backend.device.info().language == "en" ? "en" : "ja"),
      isCountry(backend.device.info().country) {}

App::~App() {
  // Screens go first, while the modules that they say goodbye to are still there.
  scenes().clear();
  stage().clear();
  scope_.end();
  stage().clear();
  while (!modules_.empty()) {
    const auto module = std::move(modules_.back());
    modules_.pop_back();
  }
}

bool App::osAndroid() const { return device().info().platform == PlatformKind::android; }

bool App::osIos() const { return device().info().platform == PlatformKind::ios; }

void* App::find(const void* key) const {
  const auto found = index_.find(key);
  return found == index_.end() ? nullptr : found->second;
}

void* App::make(const void* key, Factory factory) {
  if (!index_.emplace(key, nullptr).second) {
    throw std::logic_error("ERROR : a module's constructor needs the module itself");
  }
  const auto provider = providers_.find(key);
  auto module = (provider == providers_.end() ? factory : provider->second)(*this);
  if (!module) throw std::logic_error("ERROR : nothing provides a contract");
  return index_[key] = modules_.emplace_back(std::move(module)).get();
}

}  // namespace vx
