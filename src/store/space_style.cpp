#include "store/space_style.h"

#include "core/downloads.h"

namespace vx::store {
namespace {

constexpr double kFadeTime = 1500;

}  // namespace

SpaceStyle::SpaceStyle(App& app) : app_(app) { app.files().createDirectory("spaceStyle"); }

Group SpaceStyle::showBgi(const Group& parent, int type) {
  const Group group = parent.newGroup();
  if (const auto found = data.find(type); found != data.end()) {
    draw(group, found->second.bgi, false);
  } else {
    ask(group, type, false);
  }
  return group;
}

Group SpaceStyle::showIndexBgi(const Group& parent, int type) {
  const Group group = parent.newGroup();
  ask(group, type, true);
  return group;
}

void SpaceStyle::ask(const Group& group, int type, bool cell) {
  const auto answer = [this, group, type, cell](const StyleRecord& style) {
    data[type] = {style.bgi, style.bgm, style.index_bgi};
    draw(group, cell ? style.index_bgi : style.bgi, cell);
  };
  app_.get<core::Vxnetwork>().networkRequest2(group.lifetime(),
                                              styleRequest(app_, type, answer, true));
}

void SpaceStyle::draw(const Group& group, const std::string& url, bool fade) const {
  app_.get<core::Downloads>().checkDownload(
      group.lifetime(), url, [group, fade](const core::Download& file) {
        if (!file.ok) return;
        const Image picture = group.newImage(file.name, file.dir).at(Anchor::topLeft, {0, 0});
        if (fade) picture.faded(0).transitionTo({.time = kFadeTime, .alpha = 1});
      });
}

}  // namespace vx::store
