#include "playback/playlist_scene.h"

#include "core/downloads.h"
#include "core/library.h"
#include "core/scene_library.h"
#include "core/services.h"
#include "core/translations.h"
#include "core/vxanalysis.h"
#include "playback/playlist_list_model.h"
#include "playback/playlist_view.h"
#include "ui/empty_state.h"
#include "ui/loading.h"
#include "ui/page_view.h"
#include "ui/screen_helpers.h"

namespace vx::playback {
namespace {

constexpr double kRowHeight = 195;
constexpr double kRowFace = 193;  // above the line that parts the rows
constexpr Point kPlaceholder{10, 8};
constexpr double kCoverHeight = 192;
constexpr double kCoverLeft = -20;
constexpr double kCoverMiddle = 95;
constexpr Rect kBadge{85, 135, 90, 40};
constexpr Rect kTitleBox{220, 0, 400, 72};
constexpr double kTitleCut = 800;
constexpr double kOneLineDrop = 20;
// 75 above the first row, as the list's top lies 195 above it.
constexpr Point kPullArrow{W / 2, 120 - kRowHeight};
constexpr double kArmPull = 80;
constexpr double kRefreshPull = 140;
constexpr double kLoadingTop = 100;

// The mask shows the cover where the placeholder stands.
void addCover(App& app, const Group& row, const std::string& url) {
  const Image placeholder =
      row.newImage("Images/playlist/playlist_nothing.jpg").at(Anchor::topLeft, kPlaceholder);
  const Point middle = kPlaceholder + Point{placeholder.width() / 2, placeholder.height() / 2};
  const Group frame = row.newGroup().at(middle);
  frame.setMask("Images/Mask/playlistMask.png");
  app.get<core::Downloads>().checkDownload(
      frame.lifetime(), url, [frame, middle](const auto& file) {
        if (!file.ok) return;
        const Image cover = frame.newImage(file.name, file.dir).faded(0);
        cover.setSize({cover.width() * kCoverHeight / cover.height(), kCoverHeight});
        cover.at(Anchor::centerLeft, Point{kCoverLeft, kCoverMiddle} - middle)
            .transitionTo({.time = 1000, .alpha = 1});
      });
}

void addTitle(App& app, const Group& row, const std::string& text) {
  const bool oneLine = app.stage().measureText({.text = text, .size = 28}).width <= kTitleBox.width;
  const std::string title = core::textTruncate(app, text, "...", kTitleCut, 30, true);
  row.newText({.text = title,
               .size = 30,
               .color = ui::kTextColor,
               .bold = true,
               .width = kTitleBox.width,
               .height = kTitleBox.height})
      .at(Anchor::centerLeft, {kTitleBox.x, kRowFace / 2 + (oneLine ? kOneLineDrop : 0)});
}

Group newRow(App& app, const Group& parent, const PlaylistRecord& playlist) {
  const Group row = parent.newGroup();
  row.newRect({0, 0, W, kRowFace});
  row.newRect({0, kRowFace, W, 2}, ui::kHairline);
  addCover(app, row, playlist.bgi);

  row.newRoundedRect(kBadge, 10, Color::grey(0, 150));
  const Text duration = row.newText({.text = playlist.duration_text, .size = 26, .color = kWhite});
  ui::shrinkToWidth(kBadge.width - 10, duration.at(kBadge.center()));

  addTitle(app, row, playlist.title.value_or("??"));
  row.onTap([&app, id = playlist.playlist_id] { app.get<PlaylistView>().openOrResume(id); });
  return row;
}

}  // namespace

void PlaylistScene::willEnterScene(const Json& /*params*/) {
  create();
  auto& model = app_.get<PlaylistListModel>();
  model.firstResponse.set(visit(), [this](const auto& playlists) {
    endLoading();
    rows_.removeChildren();
    cells_.clear();
    appendRows(playlists);
  });
  model.moreResponse.set(visit(), [this](const auto& playlists) { appendRows(playlists); });
  model.newlyResponse.set(visit(),
                          [this](const auto& playlists) { updateResponsePlaylist(playlists); });
  model.failed.set(visit(), [this] { endLoading(); });
  model.first();
  loading();
  app_.get<core::SceneLibrary>().enterPage(visit(), {kName});
}

void PlaylistScene::enterScene(const Json& /*params*/) {
  app_.get<core::Vxanalysis>().session("enter_playlist");
  app_.get<core::Analytics>().logEvent("playlistPage");
}

void PlaylistScene::exitScene() { app_.get<core::Vxanalysis>().session("leave_playlist"); }

void PlaylistScene::create() {
  view().removeChildren();
  const ui::PageView page = ui::newPageView(
      app_, {.group = view(), .title = core::tr(app_, "playlist_listTitle"), .titleSize = 36});
  const auto onScroll = [this](const ScrollEvent& event) { scrolled(event); };
  // The padding lets the last row clear the mini-player bar.
  page_ = page.content;
  body_ = page.body;
  list_ = ScrollView(page.content, {.frame = page.body, .endPadding = 100, .listener = onScroll});
  rows_ = list_.content().newGroup();
  pullArrow_ =
      ui::pullToRefresh(app_, {.scrollView = list_,
                               .position = kPullArrow,
                               .threshold = kRefreshPull,
                               .armAt = kArmPull,
                               .holdAt = kRefreshPull,
                               .onRefresh = [this] { app_.get<PlaylistListModel>().first(); },
                               .endAtNextScroll = true,
                               .arrowImage = "Images/reload/arrow.png",
                               .loadingImage = "Images/reload/loading.png"});
}

void PlaylistScene::loading() {
  loading_.removeSelf();
  Rect frame = body_;
  frame.y += kLoadingTop;
  frame.height -= kLoadingTop;
  loading_ = ui::loadingModal(app_, {.group = page_, .frame = frame, .passTouches = true});
}

void PlaylistScene::appendRows(const std::vector<PlaylistRecord>& playlists) {
  for (const PlaylistRecord& playlist : playlists) {
    const double y = rows_.numChildren() * kRowHeight;
    cells_[playlist.playlist_id] = newRow(app_, rows_, playlist).at({0, y});
  }
}

void PlaylistScene::scrolled(const ScrollEvent& event) {
  // The list only scrolls up and down: a sideways shift is put right at once.
  const Group content = list_.content();
  if (content.x() != 0 && focusSwipeFilter) {
    content.setX(0);
    focusSwipeFilter();
  }
  if (event.phase == ScrollEvent::Phase::endLimit) app_.get<PlaylistListModel>().more();
}

void PlaylistScene::endLoading() const {
  loading_.removeSelf();
  pullArrow_.setLoading(false);
}

}  // namespace vx::playback
