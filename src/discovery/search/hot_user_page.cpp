#include "discovery/search/hot_user_page.h"

#include "core/scene_library.h"
#include "core/services.h"
#include "core/translations.h"
#include "core/vxanalysis.h"
#include "discovery/search/search_lists.h"
#include "discovery/search/user_cell_view.h"
#include "platform/display/scroll_view.h"
#include "ui/loading.h"
#include "ui/page_view.h"

namespace vx::discovery {
namespace {

constexpr double kLoadingTop = 120;
constexpr double kEndRoom = 90;

UserCellRecord cellOf(const HotUserRecord& user) {
  return {.uid = user.uid,
          .name = user.username,
          .alias = user.alias,
          .profile = user.profile,
          .userimage = user.userimage_url,
          .following = user.is_followed};
}

}  // namespace

HotUserPage::HotUserPage(App& app) : app_(app) {}
HotUserPage::~HotUserPage() = default;

// Each entry asks the server anew, and only this visit's answer fills this visit's list.
void HotUserPage::willEnterScene(const Json& /*params*/) {
  const Group group = view().newGroup();
  visit().onEnd([group] { group.removeSelf(); });
  const ui::PageView page =
      ui::newPageView(app_, {.group = group, .title = core::tr(app_, "HotUsers"), .titleSize = 36});
  const ScrollView list(page.content, {.frame = page.body, .endPadding = kEndRoom});
  const Group loading = ui::loadingModal(
      app_, {.group = group, .frame = Rect{0, kLoadingTop, W, app_.H - kLoadingTop}});
  model_ = std::make_unique<UserlistModel>(app_);
  app_.runtime().addEventListener<HotUsersEvent>(
      visit(), [this, list, loading](const HotUsersEvent& event) {
        loading.removeSelf();
        double y = 0;
        for (const HotUserRecord& user : event.data) {
          y += showUserCell(app_, list.content(), y, cellOf(user));
        }
      });
  model_->getHotUser();
  app_.get<core::SceneLibrary>().enterPage(visit(), {kHotUser});
}

void HotUserPage::enterScene(const Json& /*params*/) {
  app_.get<core::Vxanalysis>().session("enter_hotuser");
  app_.get<core::Analytics>().logEvent("hotuserPage");
}

void HotUserPage::exitScene() {
  app_.get<core::Vxanalysis>().session("leave_hotuser");
  model_.reset();
}

}  // namespace vx::discovery
