#include "store/presents/item_page.h"

#include "core/downloads.h"
#include "core/library.h"
#include "core/scene_library.h"
#include "core/translations.h"
#include "core/vxanalysis.h"
#include "ui/btn.h"
#include "ui/loading.h"
#include "ui/page_view.h"
#include "ui/screen_helpers.h"
#include "ui/vxpopup.h"

namespace vx::store {
namespace {

constexpr Point kPictureCenter{160, 150};
constexpr Size kPictureSize{220, 220};
constexpr Point kListenButton{160, 300};
constexpr double kStampScale = 0.9;
constexpr double kStampStep = 117;
constexpr double kStampRowStep = 130;
constexpr double kStampLeft = 20;

constexpr Size kPopupSize{W - 80, 460};
constexpr double kPopupPictureRise = 110;
constexpr double kPopupTextWidth = 500;

}  // namespace

void ItemPage::build() {
  const ui::PageView page = ui::newPageView(
      app_, {.group = view(), .title = core::tr(app_, setup_.title), .background = kWhite});
  body_ = ScrollView(page.content,
                     {.frame = {0, setup_.bodyTop, W, app_.H - setup_.bodyTop}, .endPadding = 40});
  page_ = body_.content().newGroup();
  page_.setY(setup_.bodyInset);
  content_ = page_.newGroup();
  listenButton_ = ui::newPushImage(app_, {.group = page_,
                                          .image = "Images/present/listenBtn.png",
                                          .focus = kListenButton,
                                          .action = [this] {
                                            if (sample_) toggleSamplePopup(*sample_);
                                          }});
  listenButton_.setVisible(false);
  page.titleBarGroup.toFront();
}

void ItemPage::willEnterScene(const Json& params) {
  app_.get<core::SceneLibrary>().enterPage(visit(), {setup_.scene, params});
  // A global that is set wins over the params.
  if (!app_.G.DownloadType && params["downloadType"].text()) {
    app_.G.DownloadType = params["downloadType"].textOr();
  }
  if (!app_.G.DownloadID && params["downloadID"].text()) {
    app_.G.DownloadID = params["downloadID"].textOr();
  }
}

void ItemPage::enterScene(const Json& /*params*/) {
  if (named()) load();
}

void ItemPage::exitScene() {
  app_.G.DownloadType.reset();
  app_.G.DownloadID.reset();
}

void ItemPage::destroyScene() {
  loading_.removeSelf();
  samplePopup_.remove();
}

core::Fields ItemPage::itemFields() const {
  return {{"token", app_.userInfoData.token},
          {"uid", app_.userInfoData.id},
          {"language", app_.isLanguage},
          {"type", app_.G.DownloadType},
          {"type_id", app_.G.DownloadID}};
}

Group ItemPage::showLoading(bool wholeScreen) {
  loading_.removeSelf();
  const Lifetime owner = lifetime();
  loading_ =
      wholeScreen
          ? ui::loadingModal(app_, {.owner = owner})
          : ui::loadingModal(
                app_,
                {.group = view(), .frame = body_.bounds(), .passTouches = true, .owner = owner});
  return loading_;
}

ItemSample ItemSample::read(const Json& record) {
  return {.image = record["image"].textOr(),
          .name = record["name"].textOr(),
          .sound = record["sound"].text()};
}

void ItemPage::requestItem(const char* event, const char* url, ItemListener listener) {
  app_.get<core::Vxanalysis>().event(
      {.name = event, .status1 = *app_.G.DownloadType, .status2 = *app_.G.DownloadID});
  showLoading(false);
  app_.get<core::Vxnetwork>().networkRequest2(
      requests_.renew(), {.url = url,
                          .fields = itemFields(),
                          .listener =
                              [this, listener](const core::ServerReply& reply) {
                                loading_.removeSelf();
                                content_.removeSelf();
                                content_ = page_.newGroup();
                                listenButton_.toFront();
                                listener(reply, content_);
                              },
                          .gaveUp = [this] { loading_.removeSelf(); }});
}

void ItemPage::keepSample(const ItemSample& sample) {
  sample_ = sample;
  listenButton_.setVisible(sample.sound.has_value());
}

void ItemPage::addPictureAndName(const Group& content, const ItemSample& sample) const {
  content.newRect({0, 0, W, 350}, ui::kBackground);
  const Group picture = content.newGroup();
  app_.get<core::Downloads>().checkDownload(
      picture.lifetime(), sample.image, [picture](const core::Download& file) {
        if (!file.ok) return;
        const Image image = picture.newImage(file.name, file.dir);
        image.setSize(kPictureSize);
        image.at(kPictureCenter);
      });
  content
      .newText({.text = sample.name,
                .size = 30,
                .color = ui::kTextColor,
                .bold = true,
                .width = 250,
                .height = 100})
      .at(Anchor::topLeft, {290, 40});
  content.newRect({290, 148, W - 310, 2}, ui::kHairline);
}

void ItemPage::addStamps(const Group& content, const Json& sub, double top) const {
  int k = 0;
  for (const Json& stamp : sub.items()) {
    const Point corner{(k % 5) * kStampStep + kStampLeft, top + (k / 5) * kStampRowStep};
    ++k;
    const Group holder = content.newGroup();
    app_.get<core::Downloads>().checkDownload(
        holder.lifetime(), stamp["image"].textOr(), [holder, corner](const core::Download& file) {
          if (!file.ok) return;
          const Image image = holder.newImage(file.name, file.dir);
          image.setScale(kStampScale);
          image.at(Anchor::topLeft, corner);
        });
  }
}

void ItemPage::toggleSamplePopup(const ItemSample& sample) {
  if (samplePopup_) return samplePopup_.close();
  player_.reset();
  samplePopup_ = ui::Sheet(app_, {.motion = ui::Motion::fade,
                                  .time = 300,
                                  .closeTime = 200,
                                  .filter = Color::grey(0, 160),
                                  .holdNotices = setup_.holdsNotices,
                                  .onClose = [this] {
                                    if (player_) player_->stop();
                                    player_.reset();
                                  }});
  const Group popup = samplePopup_.group();
  const Point middle = app_.screen().center();
  ui::vxpopup::create(app_, {.group = popup, .size = kPopupSize, .position = middle});
  const Group picture = popup.newGroup();
  app_.get<core::Downloads>().checkDownload(
      picture.lifetime(), sample.image, [picture, middle](const core::Download& file) {
        if (!file.ok) return;
        const Image image = picture.newImage(file.name, file.dir);
        ui::scaleToFit({200, 200}, image);
        image.at(middle - Point(0, kPopupPictureRise));
      });
  const double oneLine = app_.stage().measureText({.text = sample.name, .size = 24}).width;
  const TextOptions text =
      oneLine > kPopupTextWidth
          ? TextOptions{.text = sample.name,
                        .size = 25,
                        .color = ui::kTextColor,
                        .width = kPopupTextWidth,
                        .height = 88}
          : TextOptions{.text = sample.name, .size = 28, .color = ui::kTextColor};
  popup.newText(text).at(Anchor::topCenter, middle + Point(0, 20));

  const Rect listen = Rect::around(middle + Point(-130, 170), {220, 70});
  ui::newButton(app_, {.group = popup,
                       .str = core::tr(app_, "Listen"),
                       .frame = listen,
                       .action = [this, sound = sample.sound.value_or("")] {
                         if (player_) return;
                         const Group loading =
                             ui::loadingModal(app_, {.owner = samplePopup_.lifetime()});
                         app_.get<recording::Vxaudio>().preparePlayerWithURL(
                             samplePopup_.lifetime(), sound,
                             [this, loading](const recording::AudioPlayerEvent& event) {
                               using Phase = recording::AudioPlayerEvent::Phase;
                               if (event.phase == Phase::downloaded) {
                                 player_ = event.player;
                                 if (player_) player_->play();
                               } else if (event.phase == Phase::started) {
                                 loading.removeSelf();
                               } else if (event.phase == Phase::erroroccurred) {
                                 core::vxprint(app_, "sample: " + event.reason);
                                 loading.removeSelf();
                               }
                             });
                       }});
  ui::newButton(app_, {.group = popup,
                       .str = core::tr(app_, "Cancel"),
                       .frame = Rect::around(middle + Point(130, 170), {220, 70}),
                       .style = ui::ButtonStyle::quiet,
                       .action = [this] { samplePopup_.close(); }});
}

}  // namespace vx::store
