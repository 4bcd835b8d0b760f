#include "core/translations.h"

#include "contracts/app.h"

namespace vx::core {

Translations::Translations(App& app) : app_(app) {
  const std::size_t column = app.isLanguage == "en" ? 1 : 0;
  for (const std::string& name : app.files().list("json/texts", Dir::resource)) {
    const auto file = app.files().readText("json/texts/" + name, Dir::resource);
    for (const auto& [key, texts] : Json::parse(file.value_or("")).members()) {
      texts_.emplace(key, texts.at(column).textOr());
    }
  }
}

std::string Translations::get(std::string_view key) const {
  if (key.empty()) return {};
  if (const auto found = texts_.find(key); found != texts_.end()) return found->second;
  app_.log().error("missing text key: " + std::string(key));
  return std::string(key);
}

std::string tr(App& app, std::string_view key) { return app.get<Translations>().get(key); }

}  // namespace vx::core
