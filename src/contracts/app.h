// One running app: the platform, the state that all screens share, and every app-lived module.
// Nothing is static, so a test makes a fresh App and two users can run in one process.
#pragma once

#include <map>
#include <memory>
#include <type_traits>
#include <vector>

#include "contracts/shared_state.h"
#include "contracts/user_info_data.h"
#include "contracts/vxconfig.h"
#include "platform/platform.h"

namespace vx {

class App : public Platform {
 public:
  App(const Backend& backend, Vxconfig config);
  ~App();

  const Vxconfig config;
  const double H;          // the content's height
  std::string isLanguage;  // "ja" or "en"
  std::string isCountry;
  std::string deviceID;
  UserInfoData userInfoData;
  SharedState G;

  Lifetime lifetime() const { return scope_; }
  Rect screen() const { return {0, 0, W, H}; }
  bool osAndroid() const;
  bool osIos() const;

  // The app's one T, made at first use from (App&) or from nothing.
  template <class T>
  T& get() {
    if (void* made = find(&kKey<T>)) return *static_cast<T*>(made);
    return *static_cast<T*>(make(&kKey<T>, [](App& app) -> std::shared_ptr<void> {
      if constexpr (std::is_constructible_v<T, App&>) {
        return std::make_shared<T>(app);
      } else if constexpr (std::is_default_constructible_v<T>) {
        return std::make_shared<T>();
      } else {
        return nullptr;
      }
    }));
  }

  // Has get<Contract>() answer with get<Module>().
  template <class Contract, class Module>
  void provide() {
    providers_[&kKey<Contract>] = [](App& app) {
      return std::shared_ptr<void>(std::shared_ptr<void>(),
                                   static_cast<Contract*>(&app.get<Module>()));
    };
  }

 private:
  using Factory = std::shared_ptr<void> (*)(App&);
  template <class T>
  static constexpr char kKey = 0;  // its address stands for T

  void* find(const void* key) const;
  void* make(const void* key, Factory factory);

  std::map<const void*, Factory> providers_;
  std::map<const void*, void*> index_;          // null while a module is being made
  std::vector<std::shared_ptr<void>> modules_;  // each after those it was made from
  Scope scope_;
};

}  // namespace vx
