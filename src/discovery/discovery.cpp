#include "discovery/discovery.h"

#include "core/scene_library.h"
#include "core/session.h"
#include "discovery/message_tag_list.h"
#include "discovery/portal_view.h"
#include "discovery/search/search_lists.h"
#include "discovery/tag_model.h"
#include "discovery/tag_section.h"
#include "openspace/list/pastspacelist_view.h"

namespace vx::discovery {

Discovery::Discovery(App& app) : app_(app) {
  app.get<core::Session>().logoutActions.add(app.lifetime(), [this] {
    data.clear();
    tagParam.clear();
  });
}

Group Discovery::newTagSection(TagSectionOptions options) {
  const Group section = options.group.newGroup().at({0, options.y});
  section.attach<TagSection>(app_, section, data, std::move(options));
  return section;
}

void Discovery::createPortal(const Group& page) {
  portal_ = page.attach<PortalView>(app_, page);
  app_.get<PortalModel>().getInfo();
}

void Discovery::scrollPortalToTop() {
  if (portal_) portal_->scrollToTop();
}

void Discovery::openTagTimeline(const std::string& tag) {
  app_.get<core::SceneLibrary>().gotoScene(kMessageTagList, Json::object({{"tags", tag}}));
}

Group Discovery::newPostTags(const Group& group, Point position,
                             const std::vector<std::string>& tags) {
  return app_.get<TagModel>().singleComment(tags, {.group = group, .position = position});
}

Group Discovery::newPostTags(const Group& group, Point position,
                             const std::vector<std::string>& tags, const Json& post) {
  return app_.get<TagModel>().singleComment(
      tags, {.group = group, .position = position, .data = post, .voiceData = post});
}

Group Discovery::newPastSpaceList(const Group& parent, UserId target) {
  const Group group = parent.newGroup();
  const auto model = group.attach<PastspacelistModel>(app_);
  const auto view = group.attach<openspace::PastspacelistView>(app_);
  app_.runtime().addEventListener<PastFirstEvent>(
      group.lifetime(), [group, model, view](const PastFirstEvent& event) {
        if (model && event.model == model.get()) view->createList(group, event.data);
      });
  model->setTargetUid(target);
  model->first();
  return group;
}

}  // namespace vx::discovery
