// The app's texts. Each file of assets/json/texts/ is an object of "key": ["Japanese", "English"].
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace vx {
class App;
}

namespace vx::core {

class Translations {
 public:
  explicit Translations(App& app);

  // "" for no key. An unknown key is a defect: it is logged and shown as it is.
  std::string get(std::string_view key) const;
  bool has(std::string_view key) const { return texts_.contains(key); }

 private:
  App& app_;
  std::map<std::string, std::string, std::less<>> texts_;
};

// The text of a key in the current language.
std::string tr(App& app, std::string_view key);

}  // namespace vx::core
