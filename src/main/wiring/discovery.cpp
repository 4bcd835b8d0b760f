#include "discovery/discovery.h"

#include "core/links.h"
#include "discovery/message_tag_list.h"
#include "discovery/search/hot_user_page.h"
#include "discovery/search/search_page.h"
#include "discovery/tag_sign_page.h"
#include "main/wiring.h"

namespace vx {

void wireDiscovery(App& app) {
  using namespace discovery;
  app.provide<contracts::Discovery, Discovery>();
  addScene<MessageTagList>(app, kMessageTagList);
  addScene<SearchPage>(app, kSearchPage);
  addScene<HotUserPage>(app, kHotUser);
  addScene<TagSignPage>(app, kTagSignPage);
  app.get<core::Links>().addRoute("tag", [&app](const core::DeepLink& link) {
    app.get<contracts::Discovery>().openTagTimeline(link["status"]);
  });
}

}  // namespace vx
