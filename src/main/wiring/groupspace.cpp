#include "core/links.h"
#include "groupspace/closespace_model.h"
#include "groupspace/creation/create_space_pages.h"
#include "groupspace/list/ended_spaces.h"
#include "groupspace/list/os_select_spaces.h"
#include "groupspace/list/spaces_tab.h"
#include "groupspace/room/close_space_tweet.h"
#include "main/wiring.h"

namespace vx {

void wireGroupspace(App& app) {
  using namespace groupspace;
  app.provide<contracts::SpacesTab, SpacesTab>();
  app.provide<contracts::GroupPicker, GroupPicker>();
  addScene<CloseSpaceTweet>(app, kGroupScene);
  addScene<MySpaceManagePage>(app, kMySpaceManagePage);
  addCreateSpacePages(app);
  for (const char* page : {"closespace", kGroupScene}) {
    app.get<core::Links>().addRoute(page, [&app](const core::DeepLink& link) {
      if (const auto sid = link.status<SpaceId>()) enterGroup(app, sid);
    });
  }
}

}  // namespace vx
