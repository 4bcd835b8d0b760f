#include "timeline/home/home_model.h"

namespace vx::timeline {
namespace {

constexpr auto kFile = "home.txt";

bool isTab(HomeTab tab) { return tab >= HomeTab::portal && tab <= HomeTab::timeline; }

}  // namespace

std::optional<HomeTab> readHomeTab(const Json& number) {
  const auto tab = static_cast<HomeTab>(number.intOr());
  if (!isTab(tab)) return std::nullopt;
  return tab;
}

HomeTab HomeModel::getId() {
  const std::string text = app_.files().readText(app_.userInfoData.file(kFile)).value_or("");
  id = readHomeTab(Json::parse(text)).value_or(HomeTab::spaces);
  dispatchEvent({HomeModelEvent::Name::getId, id});
  return id;
}

void HomeModel::setId(HomeTab tab) {
  if (!isTab(tab)) {
    id = HomeTab::spaces;
  } else if (tab != id) {
    saveId(tab);
    id = tab;
  }
  dispatchEvent({HomeModelEvent::Name::setId, tab});
}

void HomeModel::saveId(HomeTab tab) {
  const HomeTab saved = isTab(tab) ? tab : HomeTab::spaces;
  app_.files().writeText(app_.userInfoData.file(kFile), std::to_string(static_cast<int>(saved)));
  dispatchEvent({HomeModelEvent::Name::saveId, saved});
}

}  // namespace vx::timeline
