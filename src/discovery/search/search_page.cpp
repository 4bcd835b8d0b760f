#include "discovery/search/search_page.h"

#include "core/scene_library.h"
#include "core/services.h"
#include "core/vxanalysis.h"
#include "discovery/search/search_view.h"

namespace vx::discovery {

SearchPage::SearchPage(App& app) : app_(app) {}
SearchPage::~SearchPage() = default;

// Built anew at every entry, under the remembered word. The screen has one back entry, which goes
// with the visit.
void SearchPage::willEnterScene(const Json& /*params*/) {
  auto& scenes = app_.get<core::SceneLibrary>();
  scenes.saveScene({kSearchPage});
  const Group group = view().newGroup();
  visit().onEnd([group] { group.removeSelf(); });
  view_ = std::make_unique<SearchView>(app_, group);
  view_->defaultSet();
  app_.get<core::BackLibrary>().save(visit(), [this] {
    app_.stage().dismissKeyboard();
    app_.get<core::SceneLibrary>().goScene({.type = Effect::crossFade, .time = 0});
  });
}

void SearchPage::enterScene(const Json& /*params*/) {
  app_.get<core::Analytics>().logEvent("searchPage");
  app_.get<core::Vxanalysis>().session("search");
  app_.G.nowPage = "searchPage";
}

void SearchPage::exitScene() {
  app_.stage().dismissKeyboard();
  view_.reset();
  app_.G.nowPage.clear();
}

}  // namespace vx::discovery
