#include "core/translations.h"

#include "contracts/app.h"

namespace vx::core {
namespace {

std::map<std::string, std::string, std::less<>> readTexts(const Files& files, std::size_t column) {
  std::map<std::string, std::string, std::less<>> texts;
  for (const std::string& name : files.list("json/texts", Dir::resource)) {
    const auto file = files.readText("json/texts/" + name, Dir::resource);
    for (const auto& [key, both] : Json::parse(file.value_or("")).members()) {
      texts.emplace(key, both.at(column).textOr());
    }
  }
  return texts;
}

}  // namespace

Translations::Translations(App& app)
    : app_(app), texts_([&files = app.files(), column = app.isLanguage == "en" ? 1u : 0u] {
        return readTexts(files, column);
      }) {}

std::string Translations::get(std::string_view key) const {
  if (key.empty()) return {};
  const Texts& all = texts_.get();
  if (const auto found = all.find(key); found != all.end()) return found->second;
  app_.log().error("missing text key: " + std::string(key));
  return std::string(key);
}

std::string tr(App& app, std::string_view key) { return app.get<Translations>().get(key); }

}  // namespace vx::core
