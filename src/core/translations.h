// The app's texts. Each file of assets/json/texts/ is an object of "key": ["Japanese", "English"].
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/read_ahead.h"

namespace vx {
class App;
}

namespace vx::core {

class Translations {
 public:
  // Starts reading the texts of the app's language on a thread of its own.
  explicit Translations(App& app);

  // "" for no key. An unknown key is a defect: it is logged and shown as it is.
  std::string get(std::string_view key) const;
  bool has(std::string_view key) const { return texts_.get().contains(key); }

 private:
  using Texts = std::map<std::string, std::string, std::less<>>;

  App& app_;
  mutable ReadAhead<Texts> texts_;
};

// The text of a key in the current language.
std::string tr(App& app, std::string_view key);

}  // namespace vx::core
