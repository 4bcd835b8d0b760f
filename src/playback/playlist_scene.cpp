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
constexpr Rect kThumbnail{10, 8, 176, 176};
constexpr Rect kBadge{85, 135, 90, 40};
constexpr double kTitleWidth = 400;
constexpr double kRefreshPull = 140;

void addThumbnail(App& app, const Group& row, const std::string& url) {
  row.newImage("Images/playlist/playlist_nothing.jpg").at(kThumbnail.center());
  const Group frame = row.newGroup().at(kThumbnail.center());
  frame.setMask("Images/Mask/playlistMask.png");
  app.get<core::Downloads>().checkDownload(frame.lifetime(), url, [frame](const auto& file) {
    if (!file.ok) return;
    const Image cover = frame.newImage(file.name, file.dir).faded(0);
    ui::vxscale(kThumbnail.size(), cover);
    cover.at(Anchor::center, {0, 0}).transitionTo({.time = 1000, .alpha = 1});
  });
}

Group newRow(App& app, const Group& parent, const PlaylistRecord& playlist) {
  const Group row = parent.newGroup();
  row.newRect({0, 0, W, kRowHeight});
  row.newRect({0, kRowHeight - 2, W, 2}, ui::kHairline);
  addThumbnail(app, row, playlist.bgi);

  row.newRoundedRect(kBadge, 10, Color::grey(0, 150));
  std::string seconds = playlist.duration_text;
  if (!seconds.empty()) seconds += core::tr(app, "playlist_seconds");
  const Text duration = row.newText({.text = seconds, .size = 26, .color = kWhite});
  ui::shrinkToWidth(kBadge.width - 10, duration.at(kBadge.center()));

  // Two lines hold a little less than twice the width, since they break between words.
  const std::string title =
      core::textTruncate(app, playlist.title.value_or("??"), "...", 1.8 * kTitleWidth, 30, true);
  row.newText(
         {.text = title, .size = 30, .color = ui::kTextColor, .bold = true, .width = kTitleWidth})
      .at(Anchor::centerLeft, {220, kRowHeight / 2});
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
    appendRows(playlists);
  });
  model.moreResponse.set(visit(), [this](const auto& playlists) { appendRows(playlists); });
  model.failed.set(visit(), [this] { endLoading(); });
  model.first();
  app_.get<core::SceneLibrary>().enterPage(visit(), {kName});
}

void PlaylistScene::enterScene(const Json& /*params*/) {
  app_.get<core::Vxanalysis>().session("enter_playlist");
  app_.get<core::Analytics>().logEvent("playlistPage");
}

void PlaylistScene::exitScene() { app_.get<core::Vxanalysis>().session("leave_playlist"); }

void PlaylistScene::create() {
  view().removeChildren();
  const ui::PageView page =
      ui::newPageView(app_, {.group = view(), .title = core::tr(app_, "playlist_listTitle")});
  const auto onScroll = [this](const ScrollEvent& event) {
    if (event.phase == ScrollEvent::Phase::endLimit) app_.get<PlaylistListModel>().more();
  };
  // The padding lets the last row clear the mini-player bar.
  const ScrollView list(page.content,
                        {.frame = page.body, .endPadding = 100, .listener = onScroll});
  rows_ = list.content().newGroup();
  pullArrow_ =
      ui::pullToRefresh(app_, {.scrollView = list, .threshold = kRefreshPull, .onRefresh = [this] {
                                 app_.get<PlaylistListModel>().first();
                               }});
  loading_ =
      ui::loadingModal(app_, {.group = page.content, .frame = page.body, .passTouches = true});
}

void PlaylistScene::appendRows(const std::vector<PlaylistRecord>& playlists) {
  for (const PlaylistRecord& playlist : playlists) {
    const double y = rows_.numChildren() * kRowHeight;
    newRow(app_, rows_, playlist).setY(y);
  }
  // The list ends on what a playlist is for, so that a short one does not end in a bare field.
  ending_.removeSelf();
  if (rows_.numChildren() == 0) return;
  ending_ = rows_.parent().newGroup();
  ui::newEndingNote(ending_, rows_.numChildren() * kRowHeight, core::tr(app_, "playlist_listNote"),
                    Align::center);
}

void PlaylistScene::endLoading() const {
  loading_.removeSelf();
  pullArrow_.setLoading(false);
}

}  // namespace vx::playback
