#include "ui/ui_services.h"

#include "core/translations.h"
#include "ui/resource_maneger.h"
#include "ui/response_popup.h"
#include "ui/vxpopup.h"

namespace vx::ui {

void UiServices::showConnectionError() {
  if (connectionError_) return connectionError_.toFront();
  connectionError_ = showDialog(app_, {.icon = "Images/background/networkError.png",
                                       .title = core::tr(app_, "ConnectionError"),
                                       .message = core::tr(app_, "PleaseRefreshInBetterReception"),
                                       .buttons = {{.str = core::tr(app_, "Refresh")}}});
}

void UiServices::showPageNotFound() { toast(app_, Toast::pageNotFound); }

void UiServices::showLayout(const std::string& layout) {
  if (!app_.get<ResourceManeger>().popup(layout)) app_.log().debug("A popup's layout is damaged");
}

}  // namespace vx::ui
