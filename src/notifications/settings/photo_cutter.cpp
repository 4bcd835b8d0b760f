#include "notifications/settings/photo_cutter.h"

#include <algorithm>

#include "core/scene_library.h"
#include "core/translations.h"
#include "platform/display/graphics.h"
#include "platform/display/stage.h"
#include "ui/btn.h"
#include "ui/page_view.h"
#include "ui/response_popup.h"

namespace vx::notifications {
namespace {

constexpr double kCaptureDelay = 100;
constexpr double kToastDelay = 300;
constexpr double kLeaveDelay = 1200;
constexpr Color kDimLayer = Color::grey(0, 178);

class PhotoCutter {
 public:
  // `func` is emptied by a crop, so that the close runs it only after a cancel.
  PhotoCutter(App& app, const ui::Sheet& sheet, CropOptions options, std::shared_ptr<Action> func);

 private:
  bool pan(const TouchEvent& event);
  void crop();
  bool save();
  void holdBack();

  App& app_;
  ui::Sheet sheet_;
  CropOptions options_;
  Rect frame_;
  Image picture_;
  Group frameGroup_;
  std::shared_ptr<Action> func_;
  Point grab_;
  bool cropped_ = false;
};

PhotoCutter::PhotoCutter(App& app, const ui::Sheet& sheet, CropOptions options,
                         std::shared_ptr<Action> func)
    : app_(app), sheet_(sheet), options_(std::move(options)), func_(std::move(func)) {
  const Group group = sheet_.group();
  group.newRect(app.screen(), kBlack).onTouch([](const TouchEvent&) { return true; });

  // The frame fills the screen below the title bar in one direction, centred on it.
  const double top = ui::kTitleBarHeight;
  const Size area{W, app.H - top};
  const double aspect = options_.aspect.width / options_.aspect.height;
  const Size size = area.width / area.height < aspect ? Size{W, W / aspect}
                                                      : Size{area.height * aspect, area.height};
  frame_ = Rect::around({W / 2, (app.H + top) / 2}, size);

  const Size own = options_.picture->size();
  const double scale = frame_.width / frame_.height > own.width / own.height
                           ? frame_.width / own.width
                           : frame_.height / own.height;
  picture_ = group.newImage(options_.picture).at(Anchor::center, frame_.center());
  picture_.setSize({own.width * scale, own.height * scale});
  picture_.onTouch([this](const TouchEvent& event) { return pan(event); });

  frameGroup_ = group.newGroup();
  const Shape outline =
      frameGroup_.newRect(Rect::around(frame_.center(), {size.width - 4, size.height - 4}), kClear);
  outline.setStroke(kWhite, 2);

  const ui::TitleBar title(
      app, {.group = group, .title = core::tr(app, "Crop"), .backAction = sheet_.closer()});
  ui::newNextButton(app,
                    {.bar = title, .str = core::tr(app, "Crop_2"), .action = [this] { crop(); }});
}

// The picture follows the finger, and always covers the frame.
bool PhotoCutter::pan(const TouchEvent& event) {
  if (cropped_) return true;
  const Point centre = picture_.position();
  if (event.phase == TouchPhase::began) {
    grab_ = event.position - centre;
    return true;
  }
  if (event.phase != TouchPhase::moved) return true;
  const Size size = picture_.size();
  Point next = event.position - grab_;
  const auto clamp = [](double value, double half, double low, double high) {
    if (value - half > low) return low + half;
    if (value + half < high) return high - half;
    return value;
  };
  next.x = clamp(next.x, size.width / 2, frame_.x, frame_.right());
  next.y = clamp(next.y, size.height / 2, frame_.y, frame_.bottom());
  picture_.setPosition(next);
  return true;
}

// While the crop runs the back key does nothing; the tool leaves by itself.
void PhotoCutter::holdBack() {
  app_.get<core::BackLibrary>().save(sheet_.lifetime(), [this] { holdBack(); });
}

void PhotoCutter::crop() {
  if (cropped_) return;
  cropped_ = true;
  *func_ = {};
  holdBack();
  sheet_.group().newRect(app_.screen(), kClear).onTouch([](const TouchEvent&) { return true; });
  frameGroup_.setAlpha(0.01);
  app_.timers().performWithDelay(sheet_.lifetime(), kCaptureDelay, [this] {
    const bool saved = save();
    app_.timers().performWithDelay(sheet_.lifetime(), kToastDelay, [this, saved] {
      if (saved) {
        ui::responsePopup(app_, {.type = ui::Toast::backgroundChanged, .size = 25});
      } else {
        ui::toast(app_, core::tr(app_, "res_BackgroundNotChanged"));
      }
      app_.timers().performWithDelay(sheet_.lifetime(), kLeaveDelay, [this] {
        app_.get<core::SceneLibrary>().goScene();
        sheet_.close();
      });
    });
  });
}

// The new picture is written before the old one goes, so that a failed save keeps the old.
bool PhotoCutter::save() {
  const auto capture = app_.stage().captureBounds(frame_);
  if (!capture) return false;
  UserInfoData& user = app_.userInfoData;
  const Owned<Group> canvas = app_.stage().newGroup();
  canvas.newImage(capture).at(Anchor::topLeft, {}).setSize(frame_.size());
  const std::string name = timelineBgName(app_);
  auto& files = app_.files();
  files.createDirectory(user.id.text());
  if (!app_.stage().save(canvas, user.file(name), Dir::documents)) return false;
  if (!files.writeText(user.file("timelineBg.txt"), name)) return false;
  if (!user.timelineBg.empty() && user.timelineBg != name) {
    files.deleteDocument(user.file(user.timelineBg));
  }
  user.timelineBg = name;
  return true;
}

}  // namespace

std::string timelineBgName(App& app) {
  return "timelineBg" + std::to_string(static_cast<std::int64_t>(app.timers().wallTime())) + ".png";
}

void photoCutter(App& app, CropOptions options) {
  if (!options.picture) return;
  auto func = std::make_shared<Action>(std::move(options.func));
  const ui::Sheet sheet(app, {.motion = ui::Motion::fromRight,
                              .time = sceneTimer[0],
                              .easeIn = Easing::outQuad,
                              .easeOut = Easing::outQuad,
                              .filter = kDimLayer,
                              .filterEasing = Easing::inQuad,
                              .closeOnBanner = true,
                              .onClose = [func] {
                                if (*func) (*func)();
                              }});
  sheet.group().attach<PhotoCutter>(app, sheet, std::move(options), func);
}

}  // namespace vx::notifications
