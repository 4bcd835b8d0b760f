#include "timeline/home/home_model.h"

namespace vx::timeline {
namespace {

constexpr auto kFile = "home.txt";

}  // namespace

std::optional<HomeTab> readHomeTab(const Json& number) {
  const auto tab = static_cast<HomeTab>(number.intOr());
  if (tab < HomeTab::portal || tab > HomeTab::timeline) return std::nullopt;
  return tab;
}

HomeTab HomeModel::getId() const {
  const std::string text = app_.files().readText(app_.userInfoData.file(kFile)).value_or("");
  return readHomeTab(Json::parse(text)).value_or(HomeTab::spaces);
}

void HomeModel::setId(HomeTab id) const {
  if (id == getId()) return;
  app_.files().writeText(app_.userInfoData.file(kFile), std::to_string(static_cast<int>(id)));
}

}  // namespace vx::timeline
