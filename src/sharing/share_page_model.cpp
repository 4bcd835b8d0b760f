#include "sharing/share_page_model.h"

#include "core/session.h"
#include "sharing/share_model.h"

namespace vx::sharing {

SharePageModel::SharePageModel(App& app) : app_(app) {
  app.get<core::Session>().logoutActions.add(app.lifetime(), [this] { insentiveData_.reset(); });
}

void SharePageModel::getSharePageData(Lifetime owner, const std::string& page, Listener onReady) {
  if (insentiveData_ && insentiveData_->page == page) {
    if (onReady) onReady(insentiveData_->layout);
    return;
  }
  const auto onReply = [=, this](const core::ServerReply& reply) {
    if (!reply["src"].isArray()) return;
    insentiveData_ = {page, reply["src"].dump()};
    if (owner && onReady) onReady(insentiveData_->layout);
  };
  app_.get<core::Vxnetwork>().networkRequest2(app_.lifetime(),
                                              {.url = "/page/share_page.php",
                                               .fields = core::userFields(app_, {{"page", page}}),
                                               .listener = onReply});
}

void SharePageModel::postedShare(const std::string& page) {
  const auto onReply = [this](const core::ServerReply& reply) {
    if (reply.succeeded()) {
      insentiveData_.reset();  // it still offers the present
      app_.get<ShareModel>().announce({ui::Toast::gotPresent});
    } else if (reply.reason() == "already geted") {
      app_.get<ShareModel>().announce({ui::Toast::alreadyGot});
    }
  };
  app_.get<core::Vxnetwork>().request(
      app_.lifetime(),
      {.url = "/share/ended.php",
       .fields = {{"uid", app_.userInfoData.id}, {"language", app_.isLanguage}, {"page", page}},
       .listener = onReply});
}

}  // namespace vx::sharing
