#include "openspace/matching/matching_view.h"

#include "avatar/avatar.h"
#include "core/downloads.h"
#include "ui/btn.h"

namespace vx::openspace {
namespace {

constexpr double kShortScreen = 960;
constexpr int kMascots = 3;
constexpr double kMascotTime = 3000;
constexpr double kMascotFadeTime = 100;

// Shows mascot `index` in `holder`, then the others in turn for as long as that lasts.
void cycleMascots(App& app, const Group& holder, int index) {
  const Image mascot =
      holder.newImage("Images/matching/mascot" + std::to_string(index + 1) + ".png").at({0, 0});
  mascot.faded(0.3).transitionTo({.time = kMascotFadeTime, .alpha = 1});
  mascot.transitionTo({.time = kMascotFadeTime,
                       .delay = kMascotTime - kMascotFadeTime,
                       .alpha = 0,
                       .onComplete = [&app, holder, mascot, index] {
                         mascot.removeSelf();
                         cycleMascots(app, holder, (index + 1) % kMascots);
                       }});
}

}  // namespace

Group MatchingView::createCell(App& app, const Group& parent, const std::string& image_url) {
  const Group cell = parent.newGroup();
  const Action onTap = [&app] { app.get<MatchingViews>().dispatchEvent(MatchingTapCellEvent{}); };
  if (image_url.empty()) {
    cell.newImage("Images/matching/list.jpg").at(Anchor::topLeft, {10, 0}).onTap(onTap);
  } else {
    core::newImage(app,
                   {.group = cell, .image = image_url, .onComplete = [onTap](const Image& banner) {
                      if (banner) banner.onTap(onTap);
                    }});
  }
  return cell;
}

void MatchingView::createMatchingView() const {
  const Image background = replaceBackground("bg", Anchor::bottomCenter);
  view_.newImage("Images/matching/window.png").at(Anchor::topCenter, {W / 2, SH});
  cycleMascots(app_, view_.newGroup().at({W / 2, SH + 210}), 0);
  addAvatar(background.bounds().center() + Point(-160, 120));
  addButton("cancel", 116, close_);
}

void MatchingView::createFailedView() const {
  replaceBackground("fail", Anchor::topCenter);
  addButton("retry", isShortScreen() ? 288 : 298,
            [&app = app_] { app.get<MatchingViews>().dispatchEvent(MatchingRetryEvent{}); });
  addButton("homeBtn", 110, close_);
}

void MatchingView::createSuccessView() const { replaceBackground("success", Anchor::topCenter); }

bool MatchingView::isShortScreen() const { return app_.H <= kShortScreen; }

Image MatchingView::replaceBackground(const std::string& name, Anchor edge) const {
  view_.removeChildren();
  return view_.newImage("Images/matching/" + name + (isShortScreen() ? "_short.jpg" : ".jpg"))
      .at(edge, app_.screen().at(edge));
}

void MatchingView::addAvatar(Point position) const {
  const Group place = view_.newGroup().at(position);
  place.setScale(-1, 1);
  const auto actor = place.attach<avatar::Avatar>(
      app_, avatar::Avatar::Options{.scale = 0.15, .avatarShadow = true});
  if (!actor) return;
  actor->addEventListener<avatar::AvatarCreatedEvent>(
      place.lifetime(), [actor](const auto&) { actor->randomActionOnPage(); });
  actor->create(place, {.uid = app_.userInfoData.id});
}

void MatchingView::addButton(const std::string& image, double aboveBottom,
                             const Action& action) const {
  ui::newPushImage(app_, {.group = view_,
                          .image = "Images/matching/" + image + ".png",
                          .focus = Point(W / 2, app_.H - aboveBottom),
                          .action = action});
}

}  // namespace vx::openspace
