#include "playback/afreco_view.h"

#include <algorithm>
#include <cmath>

#include "core/back_library.h"
#include "core/translations.h"
#include "ui/btn.h"
#include "ui/palette.h"
#include "ui/vxpopup.h"

namespace vx::playback {
namespace {

using Phase = AfrecoViewEvent::Phase;
using Name = AfrecoViewEvent::Name;

constexpr double kParentTop = ui::kTitleBarHeight;
constexpr double kPictureHeight = 400;
constexpr double kVideoHeight = 640;
constexpr Color kLowerBackground = Color::grey(246);
constexpr Color kTimerColor = Color::grey(90);
constexpr Color kRecordRed{235, 53, 35};
constexpr double kRecButtonReach = 94;   // half the record button, and a margin under it
constexpr double kPostButtonReach = 54;  // half the post button, and a margin under it
constexpr Color kPopupFilter = Color::grey(0, 220);
constexpr Size kPopupSize{W - 130, 250};
constexpr double kPopupTextY = -45;  // from the box's middle
constexpr double kPopupButtonY = 72;
constexpr Size kPopupButton{kPopupSize.width - 60, 76};
constexpr double kButtonGap = 20;
constexpr Color kButtonEdge{145, 208, 95};

// The popups' keys: flat, with white bold words.
ui::RectButton popupButton(App& app, const Group& box, const char* key, Rect frame, Color color,
                           Action action) {
  const bool green = color == ui::rgbFunction(1);
  return ui::newRect(app, {.group = box,
                           .str = core::tr(app, key),
                           .frame = frame,
                           .rounded = 6,
                           .color = color,
                           .edgeColor = green ? std::optional(kButtonEdge) : std::nullopt,
                           .fontSize = 28,
                           .fontColor = kWhite,
                           .action = std::move(action)});
}

bool isPictureLike(PostType type) {
  return type == PostType::picture || type == PostType::pictureWithVoice || type == PostType::manga;
}

}  // namespace

AfrecoView::AfrecoView(App& app, const Group& group,
                       std::function<void(const AfrecoViewEvent&)> listener)
    : app_(app),
      group_(group),
      listener_(std::move(listener)),
      recLimit_(toInt(app.userInfoData.recLimit / 1000)) {
  page_ = ui::newPageView(app, {.group = group,
                                .title = core::tr(app, "Afreco_Title"),
                                .titleSize = 36,
                                .backAction = [this] { send({.name = Name::back}); }});
  parentArea_ = page_.content.newGroup();
}

AfrecoParent AfrecoView::parentOf(const PostRecord& post) {
  AfrecoParent parent{.post = post};
  parent.voices = post.additional_data;
  // One more voice comes with the earlier dubs, and only with them.
  if (!parent.voices.empty() && !post.additional_status.empty()) {
    parent.voices.push_back(post.additional_status);
  }
  if (post.type == PostType::manga && !post.pages.empty()) {
    const MangaPageRecord& first = post.pages.front();
    parent.post.type = PostType::pictureWithVoice;
    parent.post.sub_status = first.image;
    parent.post.status = first.voice;
    parent.voices = first.additional_data;
  }
  return parent;
}

void AfrecoView::showParentConetns(const AfrecoParent& parent) {
  type_ = parent.post.type;
  parentArea_.removeSelf();
  parentArea_ = page_.content.newGroup();
  CardOptions options{
      .group = parentArea_,
      .y = kParentTop,
      .height = kPictureHeight,
      .picUrl = parent.picUrl,
      .hundler = group_.lifetime().guard([this](const CardEvent& event) { hundler(event); })};
  if (type_ == PostType::voice) {
    card_ = newAudioCard(app_, parent.post, std::move(options));
  } else if (type_ == PostType::video && !parent.post.status.empty()) {
    // The video stays still until recording or listening starts it.
    options.height = kVideoHeight;
    options.ownPick = parent.ownPick;
    card_ = newVideoCard(app_, parent.post, std::move(options));
  } else if (isPictureLike(type_)) {
    card_ = newPhoteCard(app_, parent.post, std::move(options));
  } else {
    card_ = {};
  }
  contentHeight_ = type_ == PostType::video ? kVideoHeight : kPictureHeight;
  if (card_) {
    card_->show();
    addContents(parent);
  } else {
    // Nothing that this screen can play, and so nothing to record over: say so.
    parentArea_
        .newText(
            {.text = core::tr(app_, "Afreco_NoParent"), .size = 26, .color = ui::kSubTextColor})
        .at(Anchor::center, {W / 2, kParentTop + contentHeight_ / 2});
    return;
  }
  showAfrecoView();
}

void AfrecoView::addContents(const AfrecoParent& parent) {
  for (const std::string& voice : parent.voices) {
    card_->addAudio({.url = voice});
    card_->prepare();
  }
}

void AfrecoView::hundler(const CardEvent& event) {
  switch (event.phase) {
    case CardEvent::Phase::ended:
      send({.name = Name::listeningEnd,
            .phase = Phase::ended,
            .is_video = type_ == PostType::video});
      return listening(Phase::finished);
    case CardEvent::Phase::finished:
      // The video card tells the end of its video this way.
      if (type_ == PostType::video) {
        send({.name = Name::listeningEnd, .phase = Phase::ended, .is_video = true});
      }
      return listening(Phase::finished);
    case CardEvent::Phase::started:
      return listening(Phase::started);
    default:
      return;
  }
}

Group AfrecoView::newLowerArea() {
  afrecoArea_.removeSelf();
  const double top = kParentTop + contentHeight_;
  afrecoArea_ = page_.content.newGroup().at({0, top});
  afrecoArea_.newRect({0, 0, W, app_.H - top}, kLowerBackground).swallowInput();
  checkBtn_ = checkStopBtn_ = {};
  return afrecoArea_;
}

void AfrecoView::showAfrecoView() {
  const Group area = newLowerArea();
  const double height = app_.H - kParentTop - contentHeight_;
  area.newText({.text = core::tr(app_, "Afreco_EarphoneHint"),
                .size = 30,
                .color = ui::kSubTextColor,
                .width = W - 80,
                .align = Align::center})
      .at(Anchor::topCenter, {W / 2, 34});
  recTimer(area, {W / 2, 150});
  // Under a video the area is short: the button then stands as low as it can and still be whole.
  const Point button{W / 2, std::min(std::max(300.0, height - 150), height - kRecButtonReach)};
  const auto tapped = [this] { send({.name = Name::recBtn}); };
  recordingBtn_ = area.newImage("Images/afreco/rec_start.png").at(button).named("rec_start");
  recordingBtn_.onTap(tapped);
  recordingStopBtn_ = area.newImage("Images/afreco/rec_stop.png").at(button).named("rec_stop");
  recordingStopBtn_.onTap(tapped);
  recordingStopBtn_.setVisible(false);
}

void AfrecoView::showCheckView() {
  const Group area = newLowerArea();
  page_.titleBarGroup.setTitle(core::tr(app_, "Afreco_Check"));
  const auto button = [&](const char* image, Point focus, Name name, Phase phase) {
    return ui::newPushImage(app_, {.group = area,
                                   .image = std::string("Images/afreco/") + image,
                                   .focus = focus,
                                   .action = [this, name, phase] {
                                     if (name == Name::post && card_) card_->stop();
                                     send({.name = name, .phase = phase});
                                   }});
  };
  checkBtn_ = button("play_start.jpg", {W / 2 + 130, 130}, Name::listening, Phase::started);
  checkStopBtn_ = button("play_stop.jpg", {W / 2 + 130, 130}, Name::listening, Phase::finished);
  checkStopBtn_.setVisible(false);
  button("retake.jpg", {W / 2 - 130, 130}, Name::retake, Phase::finished);
  // Under a video the area is short, and the post button rises to stay whole.
  const double height = app_.H - kParentTop - contentHeight_;
  button("post.jpg", {W / 2, std::min(330.0, height - kPostButtonReach)}, Name::post,
         Phase::finished);
}

void AfrecoView::recTimer(const Group& area, Point at) {
  const Group timer = area.newGroup().at(at);
  timer.newImage("Images/stampArea/recordIcon.png").at({-150, 0}).setFillColor(kRecordRed);
  recTimerText_ = timer.newText({.text = "0", .size = 55, .color = kTimerColor})
                      .at(Anchor::centerRight, {-10, 0});
  const std::string limit = "/ " + std::to_string(recLimit_) + "s";
  timer.newText({.text = limit, .size = 55, .color = kTimerColor}).at(Anchor::centerLeft, {10, 0});
}

void AfrecoView::startRecTimer() {
  recStart_ = std::floor(app_.timers().now() / 1000);
  timeover_ = false;
  recTimerText_.setText("0");
  frames_ = app_.timers().onEnterFrame(afrecoArea_.lifetime(), [this] { recTimerHundler(); });
}

// A frame can come late, so time over is told when the limit is reached or passed, and once.
void AfrecoView::recTimerHundler() {
  if (!recStart_) return;
  const int elapsed = static_cast<int>(std::floor(app_.timers().now() / 1000) - *recStart_);
  recTimerText_.setText(std::to_string(std::min(elapsed, recLimit_)));
  if (elapsed >= recLimit_ && !std::exchange(timeover_, true)) {
    send({.name = Name::timeover, .rectime = elapsed});
  }
}

void AfrecoView::stopRecTimer() {
  recStart_.reset();
  frames_.cancel();
}

void AfrecoView::recording(const std::string& state) {
  if (state == "recorded") return;
  recordingBtn_.setVisible(state == "prepared");
  recordingStopBtn_.setVisible(state == "recording");
}

void AfrecoView::listening(Phase phase) {
  checkBtn_.setVisible(phase != Phase::started);
  checkStopBtn_.setVisible(phase == Phase::started);
}

Group AfrecoView::newPopupBox(const ui::Sheet& sheet, const char* message) {
  const Group box = ui::vxpopup::create(
      app_, {.group = sheet.group(), .size = kPopupSize, .position = {W / 2, app_.H / 2}});
  box.newText({.text = core::tr(app_, message),
               .size = 32,
               .color = ui::kTextColor,
               .width = kPopupSize.width - 60,
               .align = Align::center})
      .at(Anchor::center, {0, kPopupTextY});
  return box;
}

void AfrecoView::earphonePopup() {
  if (app_.osIos()) return;
  popup_ = ui::Sheet(app_, {.owner = group_.lifetime(), .filter = kPopupFilter});
  const Group box = newPopupBox(popup_, "Afreco_EarphoneWarning");
  popupButton(app_, box, "CommentReachedLimitBtn", Rect::around({0, kPopupButtonY}, kPopupButton),
              ui::rgbFunction(1), popup_.closer());
}

// The answer goes to the scene, which closes the popup.
void AfrecoView::confirmPopup() {
  const auto answer = [this](const char* action) {
    return [this, action] { send({.name = Name::confirm, .action = action}); };
  };
  popup_ = ui::Sheet(app_, {.owner = group_.lifetime(),
                            .motion = ui::Motion::none,
                            .filter = kPopupFilter,
                            .backEntry = false});
  app_.get<core::BackLibrary>().save(popup_.lifetime(), [popup = popup_] { popup.remove(); });
  const Group box = newPopupBox(popup_, "Afreco_DiscardQuestion");
  const Size half{(kPopupButton.width - kButtonGap) / 2, kPopupButton.height};
  const double offset = (half.width + kButtonGap) / 2;
  popupButton(app_, box, "Cancel", Rect::around({-offset, kPopupButtonY}, half),
              ui::rgbFunction(14), answer("cancel"));
  popupButton(app_, box, "CommentReachedLimitBtn", Rect::around({offset, kPopupButtonY}, half),
              ui::rgbFunction(1), answer("back"));
}

void AfrecoView::closePopup() { popup_.remove(); }

}  // namespace vx::playback
