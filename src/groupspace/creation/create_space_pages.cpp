#include "groupspace/creation/create_space_pages.h"

#include "core/links.h"
#include "core/scene_library.h"
#include "core/translations.h"
#include "ui/palette.h"
#include "ui/response_popup.h"

namespace vx::groupspace {
namespace {

const char* pageOf(CreateMode mode) {
  switch (mode) {
    case CreateMode::publicSpace:
      return kCreateOpenSpacePage;
    case CreateMode::newGroup:
      return kCreateCloseSpacePage;
    case CreateMode::editGroup:
      return kEditCloseSpacePage;
  }
  return "";
}

}  // namespace

void CreateSpacePage::createScene(const Json& /*params*/) {
  view().newRect({0, 0, W, app_.H}, ui::kBackground);
}

void CreateSpacePage::enterScene(const Json& /*params*/) {
  app_.get<core::SceneLibrary>().saveScene({pageOf(mode_)});
  holder_.removeSelf();
  holder_ = view().newGroup();
  const auto page = holder_.attach<CreateSpaceView>(app_, visit(), mode_);
  if (mode_ == CreateMode::newGroup) {
    page->inviteUser();
    return page->runtimeEventHandler();
  }
  if (mode_ == CreateMode::editGroup && app_.config.testGroupId != 0) {
    app_.G.closespace_id = SpaceId(app_.config.testGroupId);
  }
  const ui::Sheet form = page->createMenu();
  if (mode_ == CreateMode::publicSpace) return page->runtimeEventHandler();
  page->runtimeEventHandler([&app = app_, form] {
    ui::toast(app, core::tr(app, "GroupSaved"));
    form.close();
  });
}

void addCreateSpacePages(App& app) {
  for (const CreateMode mode :
       {CreateMode::publicSpace, CreateMode::newGroup, CreateMode::editGroup}) {
    const std::string page = pageOf(mode);
    app.scenes().add(page, [&app, mode] { return std::make_unique<CreateSpacePage>(app, mode); });
    // The server's pages may lead here by a link as well as by the scene's name.
    app.get<core::Links>().addRoute(page, [&app, page](const core::DeepLink&) {
      app.get<core::SceneLibrary>().gotoScene(page);
    });
  }
}

}  // namespace vx::groupspace
