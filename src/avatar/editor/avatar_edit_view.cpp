#include "avatar/editor/avatar_edit_view.h"

#include <algorithm>
#include <cmath>

#include "account/tutorial.h"
#include "avatar/figure/figure.h"
#include "contracts/drawers.h"
#include "contracts/users.h"
#include "core/downloads.h"
#include "core/scene_library.h"
#include "core/session.h"
#include "core/translations.h"
#include "recording/uploader_model.h"
#include "ui/btn.h"
#include "ui/loading.h"
#include "ui/response_popup.h"
#include "ui/screen_helpers.h"
#include "ui/sheet.h"
#include "ui/vxpopup.h"

namespace vx::avatar {
namespace {

constexpr int kCellsPerPage = 8;
constexpr double kCellWidth = 160;
constexpr Size kFrame{318, 332};
constexpr Size kHalfFrame{159, 166};
constexpr double kSwipe = 15;
constexpr Point kThumbnailOffset{0, 15};
// A save's toast stands over the grid, clear of the figure that it is about and of the loading box
// of the redraw that follows it.
constexpr double kToastFromBottom = 290;
constexpr double kDotGap = 35;
constexpr const char* kGachaList = "Controller.gachaList";

Point cellCenter(const App& app, std::size_t index) {
  const auto page = static_cast<double>(index / kCellsPerPage);
  const std::size_t place = index % kCellsPerPage;
  return {kCellWidth * static_cast<double>(place % 4) + 80 + W * page,
          app.H - (place < 4 ? 377 : 197)};
}

bool wornInList(const App& app, const Json& pid) {
  for (const Json& item : app.userInfoData.avatar_data.items()) {
    if (item["id"].exists() && item["id"] == pid) return true;
  }
  return false;
}

}  // namespace

AvatarEditView::AvatarEditView(App& app, EditorOptions options)
    : app_(app), options_(std::move(options)), model_(app, options_.type) {}

Group AvatarEditView::create(const Group& parent) {
  group_.removeSelf();
  group_ = parent.newGroup();
  const Image upper = group_.newImage(options_.upper)
                          .at(Anchor::bottomCenter, {W / 2, options_.upperBottom.value_or(app_.H)});
  upper.swallowInput();
  holder_ = group_.newGroup();
  this_ = group_.newGroup();
  this_.newImage(options_.lower).at(Anchor::bottomCenter, {W / 2, app_.H}).swallowInput();

  actor_ = group_.attach<Avatar>(app_, Avatar::Options{.scale = options_.scale});
  listenForFigure();
  actor_->create(holder_, {.uid = app_.userInfoData.id});

  for (std::size_t i = 0; i < options_.category->size(); ++i) {
    const AvatarCategoryRecord& category = (*options_.category)[i];
    const Group tab = ui::newPushImage(app_, {.group = group_,
                                              .image = category.image,
                                              .position = {category.x, app_.H - 548},
                                              .action = [this, i] {
                                                if (!listLoaded_) return;
                                                listLoaded_ = false;
                                                focusCategory(i);
                                              }});
    tab.setName("tab-" + category.type);
    tabs_.push_back(tab);
  }
  ui::newPushImage(app_, {.group = group_,
                          .image = "Images/btn/backBtn.png",
                          .position = {20, SH},
                          .filter = Rect{0, 0, 170, SH + 90},
                          .action =
                              [this] {
                                if (options_.type == "fashion" && app_.userInfoData.mainTutorial &&
                                    *app_.userInfoData.mainTutorial >= 1 &&
                                    *app_.userInfoData.mainTutorial <= 2) {
                                  return showTutorialPopupGroup(app_);
                                }
                                back();
                              }})
      .setName("back");
  ui::newPushImage(app_, {.group = this_,
                          .image = "Images/btn/allResetBtn.jpg",
                          .position = {500, app_.H - 55 - 35},
                          .action = [this] { reset(); }});
  ui::newPushImage(
      app_, {.group = this_,
             .image = "Images/btn/saveBtn.jpg",
             .focus = Point{W / 2, app_.H - 55},
             .action = [this] { app_.get<AvatarEditModule>().dispatchEvent(SaveTapEvent{}); }});
  if (!app_.get<AvatarPartsModule>().mode) {
    ui::newPushImage(app_, {.group = this_,
                            .image = "Images/gacha/gachaBtn.png",
                            .position = {W - 195, SH},
                            .action = [this] { tapShopBtn(); }});
  }
  grid_ = group_.newGroup();
  focusCategory(0);
  saveEntry();
  return group_;
}

void AvatarEditView::loading() const {
  ui::loadingModal(app_, {.group = group_,
                          .frame = Rect{0, 120, W, app_.H - 120},
                          .centre = Point{W / 2, app_.H / 2 + 80},
                          .owner = group_.lifetime()});
}

void AvatarEditView::focusCategory(std::size_t index) {
  focus_ = index;
  for (std::size_t i = 0; i < tabs_.size(); ++i) tabs_[i].setAlpha(i == index ? 1 : 0.01);
  palette_.removeSelf();
  const std::string type = (*options_.category)[index].type;
  if (type == "mainHair" || type == "subHair") setPartsColor();
  loading();
  const Lifetime listening = parts_.renew();
  model_.addEventListener<GetPartsEvent>(listening, [this, type](const GetPartsEvent& event) {
    // A late answer for a category left meanwhile is not this grid's.
    if (event.type != type) return;
    parts_.renew();
    halfSize_ = event.data["halfSize"].truthy();
    listLoaded_ = true;
    settingData(AvatarPartOfferRecord::readList(event.data["contents"])
                    .value_or(std::vector<AvatarPartOfferRecord>{}));
  });
  model_.getParts(type);
}

void AvatarEditView::settingData(const std::vector<AvatarPartOfferRecord>& offers) {
  const Lifetime grid = gridScope_.renew();
  grid_.removeChildren();
  offers_ = std::make_shared<std::vector<AvatarPartOfferRecord>>(offers);
  marks_.assign(offers.size(), {});
  for (std::size_t i = 0; i < kCellsPerPage; ++i) {
    const Image none = grid_.newImage("Images/avatar/noitem.png").at(cellCenter(app_, i));
    if (i < offers.size()) none.setVisible(false);
  }
  row_ = grid_.newGroup();
  row_.setAlpha(0);
  pages_ = offers.empty() ? 1 : static_cast<int>((offers.size() - 1) / kCellsPerPage) + 1;
  for (int page = 0; page < pages_; ++page) {
    row_.newHitArea({W * page + 14, app_.H - 440, W, 380});
  }
  row_.onTouch([this](const TouchEvent& touch) {
    if (touch.phase == TouchPhase::began) row_.takeFocus();
    const double home = -W * page_;
    if (!touch.isOver()) {
      if (page_ < pages_ - 1 || touch.travel().x > 0) row_.setX(home + touch.travel().x);
      return true;
    }
    int page = page_;
    if (touch.travel().x < -kSwipe) page = std::min(page_ + 1, pages_ - 1);
    if (touch.travel().x > kSwipe) page = std::max(page_ - 1, 0);
    showPage(page, true);
    return true;
  });
  dots_.removeSelf();
  dots_ = grid_.newGroup();
  page_ = 0;
  showPage(0, false);

  pending_ = offers.size();
  for (std::size_t i = 0; i < offers.size(); ++i) {
    const AvatarPartOfferRecord& offer = offers[i];
    if (!offer.thumbnail) {
      addCell(offers_, i, "", grid);
      continue;
    }
    app_.get<core::Downloads>().checkDownload2(
        grid, offer.thumbnail->image_url, std::string(kAvatarFolder),
        [this, i, grid, offers = offers_](const core::Download& file) {
          addCell(offers, i, file.ok ? file.name : "", grid);
        });
  }
  if (offers.empty()) placed();
}

void AvatarEditView::showPage(int page, bool slide) {
  page_ = page;
  if (slide) {
    row_.transitionTo({.time = 50, .x = -W * page});
  } else {
    row_.setX(-W * page);
  }
  dots_.removeChildren();
  const double left = W / 2 - kDotGap * (pages_ - 1) / 2;
  for (int i = 0; i < pages_; ++i) {
    const char* colour = i == page ? "pointGreen" : "pointGray";
    ui::Func(colour, dots_.newCircle({left + kDotGap * i, app_.H - 110}, 7).named(colour));
  }
}

void AvatarEditView::addCell(const std::shared_ptr<std::vector<AvatarPartOfferRecord>>& offers,
                             std::size_t index, const std::string& file, const Lifetime& grid) {
  if (!grid.alive()) return;
  AvatarPartOfferRecord& offer = (*offers)[index];
  const Point center = cellCenter(app_, index);
  const Group cell = row_.newGroup();
  const Image selected = cell.newImage("Images/avatar/selectedBg.png").at(center);
  if (offer.having_num && *offer.having_num != 0) {
    cell.newText({.text = std::to_string(*offer.having_num), .size = 25, .color = Color::grey(50)})
        .at(Anchor::topCenter, {center.x - 50, center.y - 85});
  }
  const Size frame = halfSize_ ? kHalfFrame : kFrame;
  const Image thumbnail =
      file.empty()
          ? Image()
          : displayImage({.group = cell,
                          .filePath = file,
                          .directory = Dir::documents,
                          .size = frame,
                          .frameIndex = offer.thumbnail->frameIndex,
                          .contentSize = {offer.thumbnail->contentWidth.value_or(frame.width),
                                          offer.thumbnail->contentHeight.value_or(frame.height)},
                          .scale = halfSize_ ? 1 : 0.5});
  if (thumbnail) {
    thumbnail.place(Anchor::center, center + kThumbnailOffset);
    if (offer.color) thumbnail.setFillColor(*offer.color);
  }
  offer.put_on = wornInList(app_, offer.pid);
  if (offer.rarity && *offer.rarity >= 1 && *offer.rarity <= 5) {
    cell.newImage("Images/avatar/star" + std::to_string(*offer.rarity) + ".png")
        .at(Anchor::topRight, {center.x + 72, center.y - 85});
  }
  // The thumbnail takes the taps; a part whose thumbnail could not be had gets an area of the
  // thumbnail's size in its place, so that it can still be put on.
  DisplayObject target = thumbnail;
  if (!thumbnail) {
    target = cell.newHitArea({center.x - kHalfFrame.width / 2,
                              center.y + kThumbnailOffset.y - kHalfFrame.height / 2,
                              kHalfFrame.width, kHalfFrame.height});
  }
  target.setName("part-" + offer.pid.dump());
  target.onTap([this, offers, index] { tapPart(offers, index); });
  const Image check =
      cell.newImage("Images/avatar/selectedIcon.png").at({center.x + 50, center.y - 50});
  marks_[index] = {selected, check};
  showMarks(index, offer.put_on);
  if (--pending_ == 0) placed();
}

void AvatarEditView::placed() {
  row_.transitionTo({.time = 500, .alpha = 1});
  if (figureReady_ || figureGivenUp_) ui::removeLoadingModal(app_);
}

void AvatarEditView::showMarks(std::size_t index, bool shown) {
  if (index >= marks_.size()) return;
  marks_[index].first.setVisible(shown);
  marks_[index].second.setVisible(shown);
}

bool AvatarEditView::checkChangeParts(bool putOn) const {
  if (putOn || !(*options_.category)[focus_].overlap) return true;
  const std::size_t goods = actor_->view().figure().goodsTable.size();
  return goods < static_cast<std::size_t>(app_.userInfoData.avata_item_limit);
}

void AvatarEditView::tapPart(const std::shared_ptr<std::vector<AvatarPartOfferRecord>>& offers,
                             std::size_t index) {
  if (offers != offers_) return;
  AvatarPartOfferRecord& offer = (*offers)[index];
  const AvatarCategoryRecord& category = (*options_.category)[focus_];
  if (!checkChangeParts(offer.put_on)) {
    ui::responsePopup(app_, {.type = ui::Toast::twoLines,
                             .text = core::tr(app_, "AccessoryLimit"),
                             .subText = core::tr(app_, "AccessoryLimitSub")});
    return;
  }
  if (actor_->view().figure().viewType == "setup" && offer.type == "bottoms")
    model_.changeParts("tops", -1);
  model_.changeParts(offer.type, offer.clothType);
  const bool absent = !wornInList(app_, offer.pid);
  showMarks(index, true);
  offer.put_on = !absent;

  bool changed = false;
  const auto unmarkOthers = [&] {
    for (std::size_t i = 0; i < offers->size(); ++i) {
      if (i == index) continue;
      (*offers)[i].put_on = false;
      showMarks(i, false);
    }
  };
  if (!offer.hasContents) {
    std::vector<Json> list = app_.userInfoData.avatar_data.items();
    for (Json& item : list) {
      if (item["name"].textOr() != "skinColor") continue;
      item = item.with("id", offer.pid);
      if (offer.color) {
        item = item.with("r", offer.color->r).with("g", offer.color->g).with("b", offer.color->b);
      }
    }
    app_.userInfoData.avatar_data = Json::array(list);
    unmarkOthers();
    changed = true;
  }
  const std::size_t count = app_.userInfoData.avatar_data.size();
  for (std::size_t at = 0; at < count && at < app_.userInfoData.avatar_data.size(); ++at) {
    const std::string slot = app_.userInfoData.avatar_data.at(at)["name"].textOr();
    for (const Json& piece : offer.pieces) {
      if (piece["name"].textOr() != slot) continue;
      const Json item = app_.userInfoData.avatar_data.at(at);
      if (absent && !category.overlap) {
        unmarkOthers();
        model_.removeParts(offer.pid, slot);
        showMarks(index, true);
        // The removal may have moved the item; it is written where it now stands.
        const std::vector<Json> list = app_.userInfoData.avatar_data.items();
        const auto found = std::ranges::find(list, item);
        model_.setParts(
            offer, piece,
            found == list.end() ? std::nullopt : std::optional<std::size_t>(found - list.begin()));
        changed = true;
      } else if (absent && category.overlap && !wornInList(app_, offer.pid)) {
        showMarks(index, true);
        model_.setParts(offer, piece);
        changed = true;
      } else if (!absent && !category.required && item["id"] == offer.pid) {
        showMarks(index, false);
        offer.put_on = false;
        model_.removeParts(offer.pid);
      }
    }
  }
  app_.userInfoData.avatar_data =
      Json::array(AvatarPartsModel::createUniqArray(app_.userInfoData.avatar_data.items()));
  if (changed) offer.put_on = true;
  if (!offer.put_on) showMarks(index, false);
  this->changed();
}

void AvatarEditView::changed() {
  isSaved_ = false;
  avatarRecreate();
  loading();
}

void AvatarEditView::setPartsColor() {
  palette_ = group_.newGroup();
  palette_.newImage("Images/avatar/colorArea.png").at({W / 2, app_.H - 610});
  for (std::size_t i = 0; i < AvatarPartsModel::getHairColorData().size(); ++i) {
    palette_.newHitArea({95 + 39.0 * static_cast<double>(i), app_.H - 645, 39, 70})
        .named("swatch-" + std::to_string(i + 1))
        .onTap([this, i] { tapSwatch(i); });
  }
  const Lifetime listening = colors_.renew();
  model_.addEventListener<GetColorEvent>(listening, [this](const GetColorEvent& event) {
    colors_.renew();
    model_.setColorID(event.data["contents"]);
  });
  model_.getColor("hairColor");
}

void AvatarEditView::tapSwatch(std::size_t index) {
  const Color color = AvatarPartsModel::getHairColorData()[index];
  const auto& ids = app_.get<AvatarPartsModule>().hairColorIds;
  const Json id = index < ids.size() ? ids[index] : Json();
  std::vector<Json> list = app_.userInfoData.avatar_data.items();
  for (Json& item : list) {
    if (item["name"].textOr() != "hairColor") continue;
    item = item.with("id", id).with("r", color.r).with("g", color.g).with("b", color.b);
  }
  app_.userInfoData.avatar_data = Json::array(list);
  changed();
}

void AvatarEditView::listenForFigure() {
  const Lifetime listening = figureScope_.renew();
  figureGivenUp_ = false;
  actor_->addEventListener<AvatarCreatedEvent>(
      listening, [this](const AvatarCreatedEvent& event) { createdAvatar(event); });
  figureAwaited_ = listening;
  actor_->addEventListener<AvatarFailedEvent>(listening, [this](const AvatarFailedEvent&) {
    app_.get<AvatarEditModule>().saving = {};
    holder_.removeChildren();
    if (!recoveryAsked_) {
      recoveryAsked_ = true;
      actor_->recovery(holder_, app_.userInfoData.id);
      return;
    }
    // The server's own list could not be built either: stop waiting, and let the user try again.
    figureScope_.renew();
    figureGivenUp_ = redrawAllowed_ = resetEnabled_ = true;
    ui::removeLoadingModal(app_);
  });
}

void AvatarEditView::createdAvatar(const AvatarCreatedEvent& event) {
  if (!group_) return event.group.removeSelf();
  figureScope_.renew();
  recoveryAsked_ = false;
  figure_ = event.group;
  figure_.setReferencePoint(Anchor::bottomCenter);
  figure_.setPosition(options_.position);
  figureReady_ = redrawAllowed_ = resetEnabled_ = true;
  ui::removeLoadingModal(app_);
  app_.get<AvatarEditModule>().saving = {};
}

void AvatarEditView::avatarRecreate() {
  if (!redrawAllowed_) return;
  redrawAllowed_ = false;
  actor_->stopEvent(true);
  figure_.removeSelf();
  figureReady_ = false;
  holder_.removeChildren();
  listenForFigure();
  const std::string list = app_.userInfoData.avatar_data.dump();
  actor_->create(holder_, {.data = list});
  app_.userInfoData.avatar_data = Json::parse(list);
}

void AvatarEditView::reset() {
  if (!resetEnabled_) return;
  resetEnabled_ = false;
  loading();
  actor_->stopEvent(true);
  figure_.removeSelf();
  holder_.removeChildren();
  figureReady_ = false;
  isSaved_ = true;
  listenForFigure();
  actor_->create(holder_, {.uid = app_.userInfoData.id});
  focusCategory(focus_);
}

void AvatarEditView::saveEntry() {
  if (entry_) return;
  entry_ = app_.get<core::BackLibrary>().save(group_.lifetime(), [this] { back(); });
}

void AvatarEditView::back() {
  entry_.remove();
  if (isSaved_) return callTutorial();
  askToLeave([this] { callTutorial(); });
}

void AvatarEditView::tapShopBtn() {
  const auto shop = [&app = app_] { app.get<AvatarEditModule>().dispatchEvent(ShopTapEvent{}); };
  if (isSaved_) return shop();
  askToLeave(shop);
}

void AvatarEditView::askToLeave(Action leave) {
  // However it closes, the editor has its one back entry again, which leaves the same way.
  const ui::Sheet sheet(app_, {.owner = group_.lifetime(),
                               .filter = Color::grey(0, 220),
                               .onClose = [this] { saveEntry(); }});
  ui::vxpopup::create(
      app_, {.group = sheet.group(), .size = {W - 130, 250}, .position = app_.screen().center()});
  const double top = app_.H / 2 - 80;
  sheet.group()
      .newText({.text = core::tr(app_, "AvatarUnsaved"),
                .size = 32,
                .color = Color::grey(50),
                .width = W - 180,
                .height = 135,
                .align = Align::center})
      .at(Anchor::topCenter, {W / 2, top});
  const auto button = [&](const char* key, double x, Color color, std::optional<Color> edge,
                          Action action) {
    ui::newRect(app_,
                {.group = sheet.group(),
                 .str = core::tr(app_, key),
                 .frame = {x, app_.H / 2 + 30, 190, 60},
                 .rounded = 5,
                 .color = color,
                 .pushedColor = Color{std::min(color.r + 10, 255), std::min(color.g + 10, 255),
                                      std::min(color.b + 10, 255)},
                 .edgeColor = edge,
                 .fontSize = 26,
                 .fontColor = kWhite,
                 .action = std::move(action)});
  };
  button("Cancel", W / 2 - 205, ui::rgbFunction(14), std::nullopt, sheet.closer());
  constexpr Color kLeaveEdge{145, 208, 95};
  button("CommentReachedLimitBtn", W / 2 + 20, ui::rgbFunction(1), kLeaveEdge, [sheet, leave] {
    sheet.close();
    leave();
  });
}

void AvatarEditView::callTutorial() {
  auto& tutorial = app_.get<account::Tutorial>();
  tutorial.setInfo();
  const std::optional<int> stage = app_.userInfoData.mainTutorial;
  if (stage == 1) tutorial.create2();
  if (stage == 2) tutorial.create3();
  app_.get<core::SceneLibrary>().goScene();
}

void AvatarEditView::showTutorialPopupGroup(App& app) {
  AvatarEditModule& module = app.get<AvatarEditModule>();
  if (module.tutorialPopupGroup) return;
  // It stands at once, and fades away in 300 ms.
  const ui::Sheet sheet(
      app, {.time = 0, .closeTime = 300, .easeOut = Easing::inBack, .filter = Color::grey(0, 200)});
  module.tutorialPopupGroup = sheet;
  const Point center = app.screen().center();
  sheet.group().newImage("Images/avatar/window.png").at(center);
  const auto answer = [&app](bool yes) {
    return [&app, yes] {
      closeTutorialPopupGroup(app);
      if (yes) app.get<AvatarEditModule>().dispatchEvent(TutorialYesEvent{});
    };
  };
  ui::newPushImage(app, {.group = sheet.group(),
                         .image = "Images/billing/yesBtn.png",
                         .focus = center + Point{125, 95},
                         .action = answer(true)});
  ui::newPushImage(app, {.group = sheet.group(),
                         .image = "Images/billing/noBtn.png",
                         .focus = center + Point{-125, 95},
                         .action = answer(false)});
}

void AvatarEditView::closeTutorialPopupGroup(App& app) {
  std::exchange(app.get<AvatarEditModule>().tutorialPopupGroup, {}).close();
}

// The answers of a save come in any order, and the last ones may come after the editor has gone:
// they belong to the session. The profile takes the new icon only once the parts are saved, so that
// a refused save keeps the old one.
struct AvatarEditView::Save {
  Save(App& app, AvatarEditView& view)
      : app(app),
        view(view),
        viewLifetime(view.group_.lifetime()),
        scope(app.get<core::Session>().lifetime()) {}

  // Null once the editor has gone.
  AvatarEditView* editor() const { return viewLifetime.alive() ? &view : nullptr; }

  App& app;
  AvatarEditView& view;
  Lifetime viewLifetime;
  std::optional<bool> parts;       // whether the worn parts were saved
  std::optional<std::string> url;  // of the uploaded icon; empty when the upload failed
  bool updating = false;
  std::optional<bool> icon;  // whether the profile took the icon
  Scope scope;
};

void AvatarEditView::saveBtn() {
  AvatarEditModule& module = app_.get<AvatarEditModule>();
  if (module.saving.alive()) return;
  resetEnabled_ = figureReady_ = false;
  loading();
  const auto save = std::make_shared<Save>(app_, *this);
  AvatarPartsModule& parts = app_.get<AvatarPartsModule>();
  parts.addEventListener<PostPartsFinishEvent>(
      save->scope, [save](const PostPartsFinishEvent& event) {
        if (save->parts) return;
        save->parts = true;
        if (AvatarEditView* editor = save->editor(); editor && event.tutorial) {
          editor->isSaved_ = true;
          editor->back();
        }
        advanceSave(save);
      });
  parts.addEventListener<PostPartsFailedEvent>(save->scope, [save](const auto&) {
    if (save->parts) return;
    save->parts = false;
    advanceSave(save);
  });
  app_.runtime().addEventListener<recording::UploadFinishEvent>(
      save->scope, [save](const recording::UploadFinishEvent& event) {
        if (save->url) return;
        save->url = event.url.value_or("");
        advanceSave(save);
      });

  model_.checkParts(app_.userInfoData.avatar_data);
  figure_.setAlpha(1);
  // The icon shows the face.
  figure_.setReferencePoint(kFaceCenter);
  const std::string icon = app_.get<contracts::Users>().objSave(figure_);
  figure_ = {};
  app_.get<recording::UploadModel>().upload(icon, recording::ProfileImage::userimage);
  module.saving = save->scope.lifetime();
}

void AvatarEditView::advanceSave(const std::shared_ptr<Save>& save) {
  App& app = save->app;
  if (save->parts && save->url && !save->icon && !save->updating) {
    if (!*save->parts || save->url->empty()) {
      save->icon = false;
    } else {
      save->updating = true;
      app.runtime().addEventListener<UpdateProfileEvent>(
          save->scope, [save](const UpdateProfileEvent& answer) {
            if (save->icon) return;
            save->icon = answer.answered;
            // The drawer's header shows the new
            // icon, once it is the profile's.
            if (answer.answered) {
              save->app.get<contracts::Drawers>().createUserMenu();
            }
            advanceSave(save);
          });
      app.get<contracts::Users>().updateUserInfo({.userimage_url = *save->url});
      return;
    }
  }
  if (!save->parts || !save->icon) return;
  const bool saved = *save->parts && *save->icon;
  save->scope.renew();
  ui::responsePopup(app, {.text = core::tr(app, saved ? "AvatarSaved" : "AvatarNotSaved"),
                          .position = Point{W / 2, app.H - kToastFromBottom}});
  AvatarEditView* editor = save->editor();
  if (!editor) return;
  if (*save->parts) editor->isSaved_ = true;
  // The figure went into the icon; the list, saved or not, draws it again.
  ui::removeLoadingModal(app);
  editor->avatarRecreate();
  app.get<AvatarEditModule>().saving = editor->figureAwaited_;
  editor->loading();
}

}  // namespace vx::avatar
