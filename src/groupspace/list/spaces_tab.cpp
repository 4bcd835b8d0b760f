#include "groupspace/list/spaces_tab.h"

#include "groupspace/list/closespacelist_model.h"
#include "groupspace/list/spacelist_view.h"
#include "openspace/list/openspacelist_model.h"
#include "openspace/matching/matching.h"

namespace vx::groupspace {

using openspace::OpenspacelistModel;

void SpacesTab::create(const Group& page, const Group& tabMenu) {
  using Tab = SpacelistView::Tab;
  auto& spaces = app_.get<OpenspacelistModel>();
  auto& groups = app_.get<ClosespacelistModel>();
  const Lifetime home = page.lifetime();
  view_ = page.attach<SpacelistView>(
      app_, page, tabMenu,
      SpacelistView::Actions{
          .first = [&](Tab tab) { tab == Tab::openspace ? spaces.first() : groups.first(); },
          .more = [&](Tab tab) { tab == Tab::openspace ? spaces.more() : groups.more(); }});
  page.attach<openspace::MatchingHost>(app_, home);

  const auto toView = [this](auto method, auto... bound) {
    return std::bind_front(method, view_.get(), bound...);
  };
  spaces.init();
  spaces.firstResponse.set(home, toView(&SpacelistView::firstResponseOpenspace));
  spaces.moreResponse.set(home, toView(&SpacelistView::moreResponseOpenspace));
  spaces.updateResponse.set(home, toView(&SpacelistView::updateResponseOpenspace));
  spaces.firstGaveUp.set(home, toView(&SpacelistView::firstGaveUp, Tab::openspace));
  groups.init();
  groups.firstResponse.set(home, toView(&SpacelistView::firstResponseClosespace));
  groups.moreResponse.set(home, toView(&SpacelistView::moreResponseClosespace));
  groups.updateResponse.set(home, toView(&SpacelistView::updateResponseClosespace));
  groups.firstGaveUp.set(home, toView(&SpacelistView::firstGaveUp, Tab::closespace));
}

void SpacesTab::first() {
  app_.get<OpenspacelistModel>().first();
  if (view_) view_->loading();
}

void SpacesTab::homeEntered() {
  if (auto& groups = app_.get<ClosespacelistModel>(); groups.updateRequired) groups.first();
  if (auto& spaces = app_.get<OpenspacelistModel>(); spaces.updateRequired) spaces.first();
}

void SpacesTab::update() {
  app_.get<OpenspacelistModel>().update();
  app_.get<ClosespacelistModel>().update();
}

void SpacesTab::scrollToTop() {
  if (view_) view_->scrollToTop();
}

void SpacesTab::reloadUnreadNum(int count) {
  if (view_) view_->reloadUnreadNum(count);
}

}  // namespace vx::groupspace
