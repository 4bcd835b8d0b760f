#include "ui/resource_maneger.h"

#include "core/session.h"
#include "core/vxanalysis.h"
#include "ui/layout/layout_view.h"
#include "ui/screen_helpers.h"
#include "ui/sheet.h"

namespace vx::ui {
namespace {

constexpr double kFadeTime = 100;

void announceShown(App& app, const Action& onShown) {
  app.get<core::Vxanalysis>().event({.name = "E001"});
  if (onShown) onShown();
}

}  // namespace

std::optional<Group> ResourceManeger::embed(const Group& parent, std::string_view text,
                                            Action onShown) {
  const auto layout = readRemoteLayout(text);
  if (!layout) return std::nullopt;
  const Group group = parent.newGroup().hidden();
  if (const auto view = group.attach<LayoutView>(app_, group, voice_)) {
    view->draw(*layout, [this, group, onShown] {
      group.setVisible(true);
      group.faded(0).transitionTo({.time = kFadeTime, .alpha = 1});
      announceShown(app_, onShown);
    });
  }
  return group;
}

bool ResourceManeger::popup(std::string_view text, Action onShown) {
  const auto layout = readRemoteLayout(text);
  if (!layout || layout->empty()) return layout.has_value();
  const Group group = app_.stage().newGroup().hidden();
  removeWith(app_.get<core::Session>().lifetime(), group);
  const auto view = group.attach<LayoutView>(app_, group, voice_);
  view->draw(*layout, [this, group, view, onShown] {
    const Sheet sheet(app_, {.time = kFadeTime, .filter = kDim, .holdAutoPlay = true});
    view->close = sheet.closer();
    sheet.group().insert(group);
    group.setVisible(true);
    announceShown(app_, onShown);
  });
  return true;
}

}  // namespace vx::ui
