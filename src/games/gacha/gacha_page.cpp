#include "games/gacha/gacha_page.h"

#include "contracts/drawers.h"
#include "core/back_library.h"
#include "core/scene_library.h"
#include "core/services.h"
#include "core/translations.h"
#include "core/vxanalysis.h"
#include "games/gacha/gacha_cell.h"
#include "games/gacha/gacha_model.h"
#include "games/gacha/gacha_play.h"
#include "store/store_view.h"
#include "store/transaction.h"
#include "ui/btn.h"
#include "ui/loading.h"
#include "ui/response_popup.h"

namespace vx::games {
namespace {

constexpr double kPageTop = 90;
constexpr Point kTitleAt{10, 38};
constexpr double kPlayY = 38;
constexpr double kPriceSize = 26;
constexpr Point kGridAt{20, 160};
constexpr double kTitleGap = 20;
constexpr double kMoveTime = 100;
constexpr double kColumnWidth = 200;
constexpr double kRowHeight = 300;
constexpr double kFirstRow = 30;
constexpr Size kPrizePicture{162, 184};
constexpr double kPictureRise = 35;
constexpr Point kOwnedAt{-15, -15};
constexpr char kLoadingName[] = "gacha";

const char* frameOf(int reality) {
  if (reality == 1) return "Images/gacha/rality1.png";
  if (reality == 2) return "Images/gacha/rality2.png";
  return "Images/gacha/rality3.png";
}

}  // namespace

void GachaPage::willEnterScene(const Json& params) {
  auto& model = app_.get<GachaModel>();
  id_ = params["id"].integer().value_or(model.lastId);
  model.lastId = id_;
  model.getData(id_);

  page_ = view().newGroup();
  frame_.emplace(app_, page_, kPageTop, [this] { dispatchEvent(GachaBackTap{}); });
  addEventListener<GachaBackTap>(
      visit(), [this](const GachaBackTap&) { app_.get<core::BackLibrary>().action(); });
  addEventListener<GachaPlayTap>(visit(), [this](const GachaPlayTap& tap) { playTapped(tap); });
  const Group content = frame_->scroll.content();
  title_ = content.newGroup();
  playBtn_ = content.newGroup();
  const Group button = ui::newPushImage(
      app_, {.group = playBtn_, .image = "Images/gacha/playBtn.png", .action = [this] { play(); }});
  button.setName("play");
  playBtn_.newText({.text = "", .size = kPriceSize});  // a place for the price, left empty
  playBtn_.setPosition({W / 2 - button.width() / 2 + 8, kPlayY});
  grid_ = content.newGroup().at(kGridAt);
  ui::loadingModal(app_, {.group = page_, .name = kLoadingName, .owner = visit()});

  model.addEventListener<GachaInfoEvent>(visit(), [this](const GachaInfoEvent& event) {
    // A late reply for another gacha changes nothing here.
    if (event.id == id_) show(event.data);
  });
  app_.runtime().addEventListener<UserInfoReloadEvent>(visit(), [this](const UserInfoReloadEvent&) {
    app_.get<contracts::Drawers>().changeInfo();
    frame_->reloadMyPointView(app_);
  });
  app_.get<core::SceneLibrary>().enterPage(visit(), {kGachaPage, Json::object({{"id", id_}})});
}

void GachaPage::enterScene(const Json&) {
  app_.get<core::Vxanalysis>().session("in_open");
  app_.get<core::Analytics>().logEvent("gachaPage");
  frame_->reloadMyPointView(app_);
  app_.get<store::Transaction>().check();
}

void GachaPage::exitScene() {
  app_.get<core::Vxanalysis>().session("leave_gacha");
  page_.removeSelf();
  frame_.reset();
}

void GachaPage::show(const std::optional<GachaRecord>& record) {
  if (record) {
    deal_token_ = record->deal_token;
    if (record->play_count) app_.get<GachaModel>().playCount = *record->play_count;
    price_ = record->price;
  }
  if (!page_) return;
  ui::removeLoadingModal(app_, kLoadingName);
  if (!record) {
    ui::toast(app_, core::tr(app_, "GachaLoadFailed"));
    return;
  }
  createProducts(record->gachas);
  title_.removeChildren();
  const Group cell = title_.newGroup().at(kTitleAt);
  newGachaCell(app_, cell, *record, false);
  const double drop = cell.height() + kTitleGap;
  for (const Group& moved : {playBtn_, grid_}) {
    moved.transitionTo({.time = kMoveTime, .y = moved.y() + drop});
  }
  frame_->scroll.setContentLength(grid_.height());
}

void GachaPage::createProducts(const std::vector<GachaCardRecord>& prizes) {
  grid_.removeChildren();
  for (std::size_t i = 0; i < prizes.size(); ++i) {
    const Point origin{double(i % 3) * kColumnWidth, kFirstRow + double(i / 3) * kRowHeight};
    createProduct(grid_.newGroup().at(origin), prizes[i]);
  }
}

void GachaPage::createProduct(const Group& slot, const GachaCardRecord& card) {
  const Image frame = slot.newImage(frameOf(card.reality)).at(Anchor::topLeft, {0, 0});
  const Group picture = slot.newGroup();
  const Group holder = picture.newGroup();
  if (card.is_owned) picture.newImage("Images/gacha/geted.png").at(Anchor::topLeft, kOwnedAt);
  const Point middle = frame.bounds().center() - Point{0, kPictureRise};
  showGachaPicture(app_, holder, card.image_url, [middle](const Image& image) {
    image.setSize(kPrizePicture);
    image.at(Anchor::center, middle);
  });
}

void GachaPage::reload() {
  grid_.removeSelf();
  // The new grid is not on show: the page has no caller of this that puts it back.
  grid_ = frame_->scroll.content().newGroup().at(kGridAt).hidden();
}

void GachaPage::play() { dispatchEvent(GachaPlayTap{price_}); }

void GachaPage::playTapped(const GachaPlayTap& tap) {
  if (!tap.price || app_.userInfoData.point < *tap.price) {
    return app_.get<store::StoreView>().showShortPointPopup();
  }
  app_.get<core::SceneLibrary>().gotoScene(
      kGachaPlay, Json::object({{"id", id_}, {"deal_token", deal_token_}, {"price", *tap.price}}));
}

}  // namespace vx::games
