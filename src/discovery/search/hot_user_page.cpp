#include "discovery/search/hot_user_page.h"

#include "core/scene_library.h"
#include "core/services.h"
#include "core/translations.h"
#include "core/vxanalysis.h"
#include "discovery/search/hot_user_view.h"
#include "discovery/search/search_lists.h"
#include "ui/loading.h"
#include "ui/page_view.h"

namespace vx::discovery {
namespace {

constexpr double kLoadingTop = 120;
constexpr double kEndRoom = 90;
constexpr double kTitleSize = 36;

UserCellRecord cellOf(const HotUserRecord& user) {
  return {.uid = user.uid,
          .name = user.username,
          .alias = user.alias,
          .profile = user.profile,
          .userimage = user.userimage_url,
          .following = user.is_followed};
}

}  // namespace

Group HotUserView::create(const Group& parent) {
  group = parent.newGroup();
  const ui::PageView page = ui::newPageView(
      app_, {.group = group, .title = core::tr(app_, "HotUsers"), .titleSize = kTitleSize});
  scrollView = ScrollView(page.content, {.frame = page.body, .endPadding = kEndRoom});
  nextRow_ = 0;
  loading_ = ui::loadingModal(
      app_, {.group = group, .frame = Rect{0, kLoadingTop, W, app_.H - kLoadingTop}});
  listening_.renew();
  app_.runtime().addEventListener<HotUsersEvent>(
      listening_, [this](const HotUsersEvent& event) { hundler(event); });
  return group;
}

void HotUserView::hundler(const HotUsersEvent& event) { setContents(event.data); }

void HotUserView::setContents(const std::vector<HotUserRecord>& list) {
  loading_.removeSelf();
  for (const HotUserRecord& user : list) {
    const UserCellView::Row row = cell_view.show(scrollView.content(), cellOf(user));
    row.group.setY(nextRow_);
    nextRow_ += row.height;
  }
}

HotUserPage::HotUserPage(App& app) : app_(app) {}
HotUserPage::~HotUserPage() = default;

// Each entry makes a new model and a new view, so the server is asked anew and only this visit's
// answer fills this visit's list.
void HotUserPage::willEnterScene(const Json& /*params*/) {
  model_ = std::make_unique<UserlistModel>(app_);
  view_ = std::make_unique<HotUserView>(app_);
  const Group group = view_->create(view());
  visit().onEnd([group] { group.removeSelf(); });
  model_->getHotUser();
  app_.get<core::SceneLibrary>().enterPage(visit(), {kHotUser});
}

void HotUserPage::enterScene(const Json& /*params*/) {
  app_.get<core::Vxanalysis>().session("enter_hotuser");
  app_.get<core::Analytics>().logEvent("hotuserPage");
}

void HotUserPage::exitScene() {
  app_.get<core::Vxanalysis>().session("leave_hotuser");
  if (view_) view_->destroy();
  model_.reset();
}

}  // namespace vx::discovery
