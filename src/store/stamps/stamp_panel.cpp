#include "store/stamps/stamp_panel.h"

#include <algorithm>

#include "core/library.h"
#include "ui/btn.h"
#include "ui/screen_helpers.h"

namespace vx::store {
namespace {

constexpr double kSlideTime = 100;
constexpr double kTabHeight = 40;
constexpr double kGuardHeight = 60;  // a near miss of a tab must not reach the page
constexpr double kStampTabX = 147;
constexpr double kPictureTabX = 273;
constexpr double kBarHeight = 70;
constexpr double kGenreWidth = 96;
constexpr double kGenrePushTime = 400;
constexpr std::int64_t kRecent = 0;

class StampPanel {
 public:
  StampPanel(App& app, const ui::Sheet& sheet, const StampPanelOptions& options)
      : app_(app), model_(app.get<StampModel>()), onStamp_(options.onStamp) {
    const Group group = sheet.group();
    const double top = app.H - kStampPanelHeight;
    ui::createBlackFilter(group, {0, top - kGuardHeight, W, kGuardHeight}, kClear);
    ui::createBlackFilter(group, {0, top, W, kStampPanelHeight}, kWhite);
    group.newRect({0, top, W, 5}, ui::kGreen);
    addTabs(sheet, top - kTabHeight, options.onPictureTab);
    pages_ = group.newGroup();
    addGenreBar(group);
    select(kRecent);
  }

 private:
  struct Mark {
    std::int64_t genre;
    Image pushed;
  };

  void addTabs(const ui::Sheet& sheet, double top, const Action& onPictureTab) const {
    const Group group = sheet.group();
    ui::createObject2(app_,
                      {.group = group,
                       .image = "Images/ver3_image/closeIcon2.png",
                       .position = {30, top},
                       .action = sheet.closer()},
                      {100, 100});
    // The picture tab leaves the panel, so the stamp tab is always the selected one, and a tap on
    // it, the current tab, changes nothing.
    ui::createObject(app_, {.group = group,
                            .image = "Images/ver3_stampArea/stampBtn.png",
                            .pushed = "Images/ver3_stampArea/stampPushed.png",
                            .position = {kStampTabX, top},
                            .action = [] {}});
    group.newImage("Images/ver3_stampArea/stampPushed.png").at(Anchor::topLeft, {kStampTabX, top});
    ui::createObject(app_, {.group = group,
                            .image = "Images/ver3_stampArea/pictureBtn.png",
                            .pushed = "Images/ver3_stampArea/picturePushed.png",
                            .position = {kPictureTabX, top},
                            .action = onPictureTab});
  }

  void addGenreBar(const Group& parent) {
    const Group bar = parent.newGroup().at({0, app_.H - kBarHeight - 1});
    bar.newRect({0, 0, W, kBarHeight + 1}, ui::rgbFunction(2));
    const Group slots = bar.newGroup();
    addGenre(slots.newGroup(), kRecent, "Images/stamp/StampBtnPast.jpg",
             "Images/stamp/StampBtnPastPushed.jpg", Dir::resource);

    // A user who has none yet may just have been given some.
    const auto& genres = model_.stampGenreData();
    if (!genres || genres->empty()) return model_.genreDownload();
    double x = 0;
    for (const StampGenreRecord& genre : *genres) {
      addGenre(slots.newGroup().at({x += kGenreWidth, 0}), genre.id,
               core::basename(genre.normalImage), core::basename(genre.pushedImage),
               Dir::temporary);
    }
    const double reach = std::max(0.0, x - 2 * kGenreWidth);
    bar.onDrag(Axis::horizontal, [slots, reach, start = 0.0](const TouchEvent& touch) mutable {
      if (touch.phase == TouchPhase::began) start = slots.x();
      slots.setX(std::clamp(start + touch.travel().x, -reach, 0.0));
    });
  }

  // A genre whose icon has not been downloaded yet leaves its slot empty.
  void addGenre(const Group& slot, std::int64_t genre, const std::string& normal,
                const std::string& pushed, Dir dir) {
    if (!slot.newImage(normal, dir)) return;
    const Image mark = slot.newImage(pushed, dir).hidden();
    marks_.push_back({genre, mark});
    ui::makeButton(
        app_, slot, [=, this](bool down) { mark.setVisible(down || genre == genreID_); },
        [=, this] { select(genre); }, kGenrePushTime);
  }

  void select(std::int64_t genre) {
    genreID_ = genre;
    for (const Mark& mark : marks_) mark.pushed.setVisible(mark.genre == genre);
    pages_.removeChildren();
    const Group area = pages_.newGroup();
    const auto setStamp = [this, area](const StampList& stamps) {
      newStampPages(app_, area, stamps, onStamp_);
    };
    if (genre != kRecent) return model_.getStamps(area.lifetime(), genre, setStamp);
    if (const auto log = model_.openStampIDLog()) return setStamp(*log);
    area.newImage("Images/stamp/StumpNothingUsed.png").at({W / 2, app_.H - 260});
  }

  App& app_;
  StampModel& model_;
  StampListener onStamp_;
  Group pages_;
  std::vector<Mark> marks_;
  std::int64_t genreID_ = kRecent;
};

}  // namespace

ui::Sheet openStampPanel(App& app, const StampPanelOptions& options) {
  const ui::Sheet sheet(app, {.motion = ui::Motion::fromBottom,
                              .time = kSlideTime,
                              .distance = kStampPanelHeight + kTabHeight,
                              .filter = std::nullopt,
                              .holdNotices = false,
                              .onClose = [&app] { app.stage().dismissKeyboard(); }});
  sheet.group().attach<StampPanel>(app, sheet, options);
  return sheet;
}

}  // namespace vx::store
