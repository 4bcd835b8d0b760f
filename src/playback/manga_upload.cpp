#include "playback/manga_upload.h"

#include <algorithm>

#include "contracts/players.h"
#include "contracts/timeline.h"
#include "core/scene_library.h"
#include "core/translations.h"
#include "playback/afreco.h"
#include "recording/picked_picture.h"
#include "recording/post_comment.h"
#include "recording/posting_bar.h"
#include "ui/btn.h"
#include "ui/loading.h"

namespace vx::playback {
namespace {

using recording::MangaModel;

constexpr double kListTop = 350;
// Once the tile has gone, the list moves up to just below the title bar.
constexpr double kUploadHeight = kListTop - ui::kTitleBarHeight - 10;
constexpr Point kUploadTile{W / 2, ui::kTitleBarHeight + 90};
constexpr double kLoadingTop = 120;
constexpr int kPagesToPost = 2;
constexpr double kRowPitch = 260;  // a row and the gap under it

// The composer's posting bar, which outlives it: it lies just below the title bar of whatever page
// comes back, until the home list shows the new post or the post fails.
struct MangaPostingBar {
  Owned<Group> layer;
};

void showPostingBar(App& app) {
  Owned<Group>& layer = app.get<MangaPostingBar>().layer;
  layer = app.stage().newGroup().at({0, ui::kTitleBarHeight});
  const recording::PostingBar pb(app, layer);
  app.runtime().addEventListener<recording::PostCommentEvent>(
      pb.lifetime(), [pb](const recording::PostCommentEvent& event) {
        if (event.phase == recording::PostCommentEvent::Phase::erroroccurred) pb.close();
      });
  pb.show();
}

}  // namespace

void MangaUpload::willEnterScene(const Json& params) {
  auto& model = app_.get<MangaModel>();
  parent_mid_ = params["mid"].id<PostId>();
  create();
  model.addEventListener<recording::MangaGetDataEvent>(
      visit(), [this](const recording::MangaGetDataEvent& event) { showContents(*event.data); });
  if (!model.hasPending()) model.init();
  model_ = model.newManga();
  model.inherit();
  id_ = model_->getMid();
  afreco() ? model.getComment(parent_mid_) : model.getData();

  app_.get<core::SceneLibrary>().saveScene({kName, params});
  back_ = app_.get<core::BackLibrary>().save(visit(), [this] { leave(); });
}

void MangaUpload::exitScene() {
  for (const auto& [number, cell] : cell_) {
    if (cell) cell->stop();
  }
  cell_.clear();
}

void MangaUpload::create() {
  view().removeChildren();
  cell_.clear();
  uploadHidden_ = false;
  const std::string title = core::tr(app_, afreco() ? "Afreco_Title" : "Manga_Title");
  page_ = ui::newPageView(
      app_, {.group = view(), .title = title, .titleSize = 38, .back = ui::BackStyle::cross});
  post_ = ui::newNextButton(
      app_,
      {.bar = page_.titleBarGroup, .str = core::tr(app_, "Post"), .x = W - 76, .action = [this] {
         app_.get<contracts::Timeline>().openPostDetails(
             visit().guard([this](const auto& details) { closingPost(details); }));
       }});
  post_.setVisible(false);

  upload_ = page_.content.newGroup();
  upload_.newImage("Images/manga/image.jpg").at(kUploadTile).named("manga upload").onTap([this] {
    upload();
  });
  const double listHeight = app_.H - kListTop + (afreco() ? kUploadHeight : 0);
  scrollView_ =
      ScrollView(page_.content, {.frame = {0, kListTop, W, listHeight}, .endPadding = 40});
  contents_ = scrollView_.content().newGroup();
  if (afreco()) {
    const Rect below{0, kLoadingTop, W, app_.H - kLoadingTop};
    loading_ = ui::loadingModal(app_, {.group = page_.content, .frame = below});
  } else {
    showNoContents();
  }
}

void MangaUpload::showContents(const recording::MangaPages& pages) {
  if (!view()) return;
  contents_.removeSelf();
  contents_ = scrollView_.content().newGroup();
  cell_.clear();
  if (!pages.empty()) hideNoContents();
  post_.setVisible(std::ssize(pages) >= kPagesToPost);
  for (const MangaPageRecord& page : pages) {
    const double top = (page.id - 1) * kRowPitch;
    const Group row = contents_.newGroup().at({0, top});
    cell_[page.id] = row.attach<MangaUploadCell>(
        app_, row, page, afreco(), [this](const std::string& value, const MangaPageRecord& tapped) {
          rowTapped(value, tapped);
        });
  }
  if (afreco()) {
    loading_.removeSelf();
    hideUpload();
  }
}

void MangaUpload::showNoContents() {
  noImage_ = page_.content.newGroup();
  noImage_.newImage("Images/manga/tutorial.jpg").at(Anchor::topCenter, {W / 2, kListTop});
}

void MangaUpload::hideUpload() {
  if (std::exchange(uploadHidden_, true)) return;
  upload_.removeSelf();
  scrollView_.setY(scrollView_.y() - kUploadHeight);
}

void MangaUpload::upload() {
  auto& model = app_.get<MangaModel>();
  model_->setSort(static_cast<int>(model.data()->size()) + 1);
  recording::pickPicture(app_, visit(), MediaSource::photoLibrary, [this] {
    app_.get<core::SceneLibrary>().gotoScene(Afreco::kName, Json::object({{"mid", id_}}),
                                             Effect::crossFade);
  });
}

void MangaUpload::rowTapped(const std::string& value, const MangaPageRecord& page) {
  const Ref<MangaUploadCell> cell = cell_[page.id];
  if (!cell) return;
  if (value == "play") {
    cell->loadingAction();
    cell->play();
  } else if (value == "stop") {
    cell->stop();
    cell->loadingStop();
  } else if (value == "retake") {
    model_->setSort(page.id);
    app_.get<MangaModel>().retake = page;
    Json params = Json::object({{"mid", id_}});
    // Someone else's page keeps its voice, and the new one is stored as a dub over it.
    if (afreco()) params = params.with("type", "manga_afreco");
    app_.get<core::SceneLibrary>().gotoScene(Afreco::kName, params, Effect::crossFade);
  }
}

void MangaUpload::closingPost(const contracts::Timeline::PostDetails& details) {
  auto& model = app_.get<MangaModel>();
  model_->complete();
  // The book has its address once the server has published it.
  const auto share = [&app = app_](const recording::MangaPostEvent& reply) {
    if (!reply.share_url.empty()) app.get<contracts::Timeline>().share(reply.mid, reply.share_url);
  };
  model_->post({.parent_id = afreco() ? std::optional(parent_mid_) : std::nullopt,
                .tags = details.tags,
                .comment = details.comment},
               share);
  model.forget();
  showPostingBar(app_);
  // The sheet closes itself; the composer goes with it.
  app_.timers().post(visit(), [this] {
    if (back_) back_.run();
  });
}

void MangaUpload::leave() const {
  app_.get<MangaModel>().init();
  app_.get<core::SceneLibrary>().goScene({.type = Effect::fromBottom});
}

}  // namespace vx::playback
