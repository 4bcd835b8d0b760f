#include "store/stamps/stamp_preview.h"

#include "core/downloads.h"
#include "core/translations.h"
#include "playback/sound.h"
#include "ui/btn.h"
#include "ui/loading.h"
#include "ui/screen_helpers.h"
#include "ui/vxpopup.h"

namespace vx::store {
namespace {

// All from the middle of the screen.
constexpr Size kPopupSize{540, 625};
constexpr Point kPicture{0, -150};
constexpr Size kTitleBox{500, 88};
constexpr Rect kListen{-250, 55, 240, 140};
constexpr Rect kPost{10, 55, 240, 140};
constexpr Rect kCancel{-250, 217.5, 500, 75};

constexpr double kLoadingTop = 120;

class StampSound {
 public:
  StampSound(App& app, const Lifetime& owner, std::string url)
      : app_(app),
        owner_(owner),
        url_(std::move(url)),
        sound_(app, owner, [this](playback::Sound::Phase phase) {
          phase == playback::Sound::Phase::downloaded ? sound_.play() : loading_.removeSelf();
        }) {}

  void listen() {
    if (!loading_) {
      loading_ = ui::loadingModal(
          app_, {.frame = Rect(0, kLoadingTop, W, app_.H - kLoadingTop), .owner = owner_});
    }
    sound_.download(url_);
  }

 private:
  App& app_;
  Lifetime owner_;
  std::string url_;
  Group loading_;
  playback::Sound sound_;
};

void addTitle(App& app, const Group& box, const std::string& name) {
  TextOptions title{.text = name, .size = 24, .color = ui::kTextColor, .align = Align::center};
  if (app.stage().measureText(title).width <= kTitleBox.width) {
    title.size = 28;
    return ui::shrinkToWidth(kTitleBox.width, box.newText(title).at({0, 10}));
  }
  title.size = 25;
  title.width = kTitleBox.width;
  title.height = kTitleBox.height;
  box.newText(title).at({0, 0});
}

void addTile(App& app, const Group& box, const char* key, Rect frame, bool primary, Action action) {
  ui::newRect(app, {.group = box,
                    .str = core::tr(app, key),
                    .frame = frame,
                    .rounded = ui::kCardRadius,
                    .color = primary ? ui::kGreen : ui::kPaleGreen,
                    .fontSize = 36,
                    .fontColor = primary ? kWhite : ui::kDarkGreen,
                    .action = std::move(action)});
}

}  // namespace

ui::Sheet openStampPreview(App& app, const StampRecord& stamp, const Action& onPost) {
  const ui::Sheet sheet(app, {.time = 300, .closeTime = 200, .filter = Color::grey(0, 220)});
  const Group box = ui::vxpopup::create(
      app, {.group = sheet.group(), .size = kPopupSize, .position = app.screen().center()});
  const Group picture = box.newGroup();
  app.get<core::Downloads>().checkDownload(sheet.lifetime(), stamp.fullPathImage,
                                           [picture](const core::Download& file) {
                                             picture.newImage(file.name, file.dir).at(kPicture);
                                           });
  addTitle(app, box, stamp.name);

  const auto sound = box.attach<StampSound>(app, sheet.lifetime(), stamp.sound_url);
  addTile(app, box, "Listen", kListen, false, [sound] { sound->listen(); });
  addTile(app, box, "Post", kPost, true, sheet.lifetime().guard([sheet, onPost] {
    sheet.close();
    onPost();
  }));
  ui::newRect(app, {.group = box,
                    .str = core::tr(app, "Cancel"),
                    .frame = kCancel,
                    .rounded = kCancel.height / 2,
                    .color = ui::kBackground,
                    .fontSize = 30,
                    .fontColor = ui::kTextColor,
                    .action = sheet.closer()});
  return sheet;
}

}  // namespace vx::store
