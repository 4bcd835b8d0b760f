#include "groupspace/wizard/wizard.h"

#include "contracts/players.h"
#include "core/services.h"
#include "core/translations.h"
#include "core/vxanalysis.h"
#include "core/vxnetwork.h"
#include "timeline/timeline.h"
#include "ui/response_popup.h"

namespace vx::groupspace {
namespace {

constexpr auto kPage = "editThread";

}  // namespace

void endEditedTherad(App& app, const std::string& openedOn) {
  app.stage().dismissKeyboard();
  app.G.groupMemberNum.reset();
  if (app.G.nowPage == kPage) app.G.nowPage = openedOn;
}

Wizard::Wizard(App& app, Kind kind) : app_(app), kind_(kind) {
  sheet_ = ui::Sheet(app, {.motion = ui::Motion::fromBottom,
                           .time = sceneTimer[1],
                           .filter = ui::kDim,
                           .onClose = std::bind_front(endEditedTherad, std::ref(app),
                                                      std::exchange(app.G.nowPage, kPage))});
  app.get<contracts::Players>().pl_bgGroup().toFront();
  app.G.groupMemberNum = 1;
  app.get<core::Vxanalysis>().session(kind.openedStep);
  logPage();
}

ui::PageView Wizard::formPage(const std::string& titleKey) const {
  return ui::newPageView(app_, {.group = sheet_.group(),
                                .title = core::tr(app_, titleKey),
                                .back = ui::BackStyle::cross,
                                .backAction = sheet_.closer()});
}

ui::Sheet Wizard::openPage(const char* page) const {
  logPage(page);
  const ui::Sheet sheet(app_, {.owner = sheet_.lifetime(),
                               .motion = ui::Motion::fromRight,
                               .time = sceneTimer[0],
                               .onClose = [wizard = *this] {
                                 wizard.app_.stage().dismissKeyboard();
                                 wizard.logPage();
                               }});
  app_.get<contracts::Players>().pl_bgGroup().toFront();
  return sheet;
}

void Wizard::logPage(const Json& page) const {
  app_.get<core::Analytics>().logEvent("createSpacePage",
                                       Json::object({{"type", kind_.type}, {"page", page}}));
}

void Wizard::create(const core::Fields& fields, std::function<void(const Json&)> onCreated,
                    Action onFailed) const {
  App& app = app_;
  const Action failed = sheet_.lifetime().guard(std::move(onFailed));
  const auto listener = [&app, onCreated, failed](const core::ServerReply& reply) {
    if (reply.succeeded() && reply["sid"].id<SpaceId>()) {
      app.get<timeline::Timeline>().isReload = true;
      return onCreated(reply.json);
    }
    ui::toast(app, core::tr(app, "CreationFailed"));
    failed();
  };
  app.get<core::Vxanalysis>().session(kind_.sentStep);
  app.get<core::Vxnetwork>().networkRequest2(app.lifetime(),
                                             {.url = kind_.path,
                                              .fields = core::userFields(app, fields),
                                              .listener = listener,
                                              .gaveUp = failed});
}

}  // namespace vx::groupspace
