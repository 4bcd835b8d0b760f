#include "timeline/contents/illust.h"

#include <algorithm>
#include <cmath>

#include "core/downloads.h"
#include "core/scene_library.h"
#include "core/services.h"
#include "core/translations.h"
#include "core/vxanalysis.h"
#include "timeline/replies/single_comment.h"
#include "timeline/timeline_model.h"
#include "ui/loading.h"
#include "ui/page_view.h"

namespace vx::timeline {
namespace {

constexpr double kSide = W / 3.0;
constexpr double kFadeTime = 230;
constexpr int kTicksPerCheck = 5;
constexpr double kEndSpace = 90;
constexpr double kTitleSize = 36;

}  // namespace

void Illust::willEnterScene(const Json& params) {
  const ui::PageView page = ui::newPageView(
      app_,
      {.group = view(), .title = core::tr(app_, "PopularIllustrations"), .titleSize = kTitleSize});
  page_ = page.group;
  scrollView_ = ScrollView(page.content, {.frame = page.body, .endPadding = kEndSpace});
  loading_ = ui::loadingModal(
      app_, {.group = scrollView_.content(), .passTouches = true, .name = "illust_view"});
  illust_.clear();
  auto& model = app_.get<TimelineModel>();
  model.addEventListener<GetIllustEvent>(visit(), [this](const auto& event) {
    if (page_) setContents(event.data);
  });
  model.getIllust(params["url"].textOr());
  app_.get<IllustView>().addEventListener<IllustView::TapImageEvent>(
      visit(), [this](const IllustView::TapImageEvent& event) {
        app_.get<core::SceneLibrary>().gotoScene(SingleComment::kName,
                                                 Json::object({{"mid", event.mid}}));
      });
  app_.get<core::Analytics>().logEvent("illustPage");
}

void Illust::enterScene(const Json& params) {
  app_.get<core::SceneLibrary>().enterPage(visit(), {kName, params});
  app_.get<core::Vxanalysis>().session("enter_illust");
  frames_ = app_.timers().onEnterFrame(visit(), [this] {
    if (++ticks_ % kTicksPerCheck == 0) scrollListener();
  });
}

void Illust::exitScene() {
  app_.get<core::Vxanalysis>().session("leave_illust");
  frames_.cancel();
  illust_.clear();
  page_.removeSelf();
}

void Illust::setContents(const Json& records) {
  if (!records.isArray()) return;
  tiles_ = scrollView_.content().newGroup();
  int i = 0;
  for (const PostPtr& post : PostRecord::readList(records)) {
    const Point corner((i % 3) * kSide, std::floor(i / 3.0) * kSide);
    tiles_.newRect({corner.x, corner.y, kSide, kSide}, kWhite);
    const std::string& url =
        post->type == PostType::pictureWithVoice ? post->sub_status : post->status;
    illust_.push_back(
        {.url = url, .mid = post->original_mid ? post->original_mid : post->mid, .corner = corner});
    ++i;
  }
  scrollView_.setContentLength(std::ceil(i / 3.0) * kSide);
  for (int n = 0; n < std::min<int>(kFirstTiles, std::ssize(illust_)); ++n) show(illust_[n]);
  loading_.removeSelf();
}

// A tile asks for its file once at a time. After a failure it asks again only when it has
// left the window and come back.
void Illust::show(IllustTile& tile) {
  if (tile.picture || tile.loading || tile.failed || tile.url.empty()) return;
  tile.loading = true;
  const std::size_t index = static_cast<std::size_t>(&tile - illust_.data());
  app_.get<core::Downloads>().checkDownload(
      tiles_.lifetime(), tile.url, [this, index](const core::Download& file) {
        if (index >= illust_.size()) return;
        IllustTile& tile = illust_[index];
        tile.loading = false;
        if (!file.ok) {
          tile.failed = true;
          return;
        }
        if (tile.picture || !isNear(tile)) return;
        const Group cell =
            tiles_.newContainer({tile.corner.x, tile.corner.y, kSide - 2, kSide - 2});
        const Image picture = cell.newImage(file.name, file.dir);
        if (!picture) return cell.removeSelf();
        // As wide as its cell, from its corner; the cell cuts off what a tall one has below.
        picture.setScale((W - 2) / 3 / picture.width());
        picture.at(Anchor::topLeft, tile.corner);
        cell.setAlpha(0);
        cell.transitionTo({.time = kFadeTime, .alpha = 1});
        cell.onTap([this, mid = tile.mid] {
          app_.get<IllustView>().dispatchEvent(IllustView::TapImageEvent{mid});
        });
        tile.picture = cell;
      });
}

bool Illust::isNear(const IllustTile& tile) const {
  const double p = scrollView_.getContentPosition();
  const double visible = app_.H - ui::kTitleBarHeight;
  return tile.corner.y + kSide + p > -kReach && tile.corner.y + p < visible + kReach;
}

void Illust::scrollListener() {
  for (IllustTile& tile : illust_) {
    if (isNear(tile)) {
      show(tile);
    } else {
      tile.picture.removeSelf();
      tile.failed = false;
    }
  }
}

}  // namespace vx::timeline
