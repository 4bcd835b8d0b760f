#include "discovery/message_tag_list.h"

#include "contracts/discovery.h"
#include "contracts/stamps.h"
#include "contracts/timeline.h"
#include "core/library.h"
#include "core/scene_library.h"
#include "core/services.h"
#include "core/translations.h"
#include "core/vxanalysis.h"
#include "discovery/tag_timeline.h"
#include "timeline/card/scroll_play_controller.h"
#include "ui/loading.h"
#include "ui/page_view.h"
#include "ui/palette.h"

namespace vx::discovery {
namespace {

constexpr double kListTop = 150;
constexpr double kLoadingTop = 120;
constexpr double kTitleSize = 38;
constexpr double kEmptySize = 40;
constexpr double kEmptyGap = 24;

}  // namespace

void MessageTagList::createScene(const Json& /*params*/) {
  const ui::PageView page = ui::newPageView(app_, {.group = view()});
  title_ = page.titleBarGroup.newText({.size = kTitleSize, .color = kWhite, .bold = true});
  scrollView_ = ScrollView(page.content, {.frame = {0, kListTop, W, app_.H - kListTop}});
}

void MessageTagList::willEnterScene(const Json& entered) {
  app_.get<contracts::Timeline>().stopAllCard();
  app_.G.is_tutorial = false;
  app_.G.nowPage = kMessageTagList;

  // A card may hand the tag over beside the params instead of in them.
  Json params = entered.isObject() ? entered : Json::object({});
  auto& discovery = app_.get<contracts::Discovery>();
  if (!params["tags"].exists() && !discovery.tagParam.empty()) {
    params = params.with("tags", std::exchange(discovery.tagParam, {}));
  }
  auto& scenes = app_.get<core::SceneLibrary>();
  scenes.saveScene({kMessageTagList, params});
  // The way back hands on the post and the tag, for a page beneath that saved no params.
  Json back = Json::object({});
  for (const char* key : {"data", "tags", "voiceData"}) {
    if (params[key].exists()) back = back.with(key, params[key]);
  }
  app_.get<core::BackLibrary>().save(visit(),
                                     [&scenes, back] { scenes.goScene({.params = back}); });
  const std::string tag = params["tags"].textOr();
  app_.get<core::Analytics>().logEvent("messageTagList", Json::object({{"tag", tag}}));

  title_.setText(tag.empty() ? core::tr(app_, "Tags")
                             : core::textTruncate(app_, tag, "...", W - 120, kTitleSize, true));
  title_.place(Anchor::center, {W / 2, ui::kTitleY});
  scrollView_.scrollToStart(150);
  empty_.removeSelf();

  // Each visit has a list of its own, which goes with the visit.
  const Group visitGroup = scrollView_.content().newGroup();
  visit().onEnd([visitGroup] { visitGroup.removeSelf(); });
  const auto list = visitGroup.attach<TagTimeline>(
      app_, scrollView_, timeline::CardListOptions{.offersPostPage = false});
  scrollView_.addListener(visit(), [list](const ScrollEvent& event) {
    if (event.phase == ScrollEvent::Phase::endLimit && list) list->moreRequest();
  });
  loading_ = ui::loadingModal(
      app_,
      {.group = view(), .frame = Rect{0, kLoadingTop, W, app_.H - kLoadingTop}, .owner = visit()});
  list->setTagTimeline(tag);
  list->firstTimeRequest([this, list](bool listed) {
    loading_.removeSelf();
    if (listed && list->list().empty()) showEmpty();
  });

  auto& listen = app_.get<core::Vxlisten>();
  listen.playType = "timeline";
  const auto controller = visitGroup.attach<timeline::ScrollPlayController>(app_, list->list());
  controller->start();
  visit().onEnd([controller] {
    if (controller) controller->stop();
  });
}

void MessageTagList::exitScene() {
  app_.get<contracts::Timeline>().stopAllCard();
  loading_.removeSelf();
  title_.setText("");
  app_.get<contracts::Stamps>().close();
}

// The picture stands on the middle of the screen, and the words under it.
void MessageTagList::showEmpty() {
  empty_ = scrollView_.content().newGroup();
  const Point middle{W / 2, app_.H / 2 - kListTop};
  empty_.newImage("Images/image/nothingInfo.png").at(Anchor::bottomCenter, middle);
  empty_
      .newText({.text = core::tr(app_, "NoPostsWithTag"),
                .size = kEmptySize,
                .color = ui::kSubTextColor,
                .width = W - 40,
                .align = Align::center})
      .at(Anchor::topCenter, middle + Point{0, kEmptyGap});
}

}  // namespace vx::discovery
