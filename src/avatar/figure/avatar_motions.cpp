#include "avatar/figure/avatar_motions.h"

#include <string>
#include <utility>

namespace vx::avatar {
namespace {

constexpr Point kEyesSpot = kHeadCorner + Point{240, 750};
constexpr Point kMouthSpot = kHeadCorner + Point{320, 900};
constexpr Point kArmRaise{30, 200};
constexpr Point kNoteFlight{-300, -300};
constexpr double kNoteScale = 100.0 / 18;
constexpr double kNodDepth = 5;
constexpr double kBobHeight = 10;

constexpr double kLoopTime = 10'000;
constexpr double kFadeTime = 100;
constexpr double kPoseTime = 300;
constexpr double kHoldTime = 1000;
constexpr double kNodTime = 250;
constexpr double kWobbleTime = 50;
constexpr double kBlinkFadeTime = 10;
constexpr double kBlinkTime = 100;
constexpr double kShortBlinkPause = 300;
constexpr double kLongBlinkPause = 1500;
constexpr double kSwayTime = 1000;
constexpr double kSyllableTime = 400;
constexpr double kWalkTime = 3000;
constexpr double kStepTime = 400;
constexpr double kBobTime = 600;
constexpr double kSideSway = 30;
constexpr double kSideSwayTime = 500;

}  // namespace

// One facial motion. Angles are degrees, clockwise.
struct AvatarMotions::Expression {
  const char* eyes = nullptr;  // without a picture, the figure's own eyes stay
  const char* mouth = nullptr;
  double headTurn = 0;
  double headReturnTime = 500;
  double hairReturnTime = 500;
  double armSpread = 0;
  double handRaise = 0;  // the front arm swings up to the face by this angle
  Easing handReturn = Easing::linear;
  bool nods = false;
  bool sings = false;
};

AvatarMotions::~AvatarMotions() { endedEventOfTransition(); }

void AvatarMotions::setFigure(Figure figure) {
  stopEvent();
  figure_ = std::move(figure);
  eyes_ = figure_.part("eyes");
  mouth_ = figure_.part("mouth");
  backHair_ = figure_.part("mainBackHair");
  faceRest_ = figure_.faceGroup.position();
  backHairRest_ = backHair_.position();
  frontArmRest_ = figure_.frontArmGroup.position();
}

void AvatarMotions::randomActionOnSpace() {
  const auto tick = [this] {
    if (talking_) return;
    stopEvent();
    pick();
  };
  timers_.performWithDelay(loops_, kLoopTime, tick, Timers::kForever);
  pick();
}

void AvatarMotions::randomActionOnPage() {
  timers_.performWithDelay(loops_, kLoopTime, [this] {
    stopEvent(true);
    randomActionOnPage();
  });
  pick();
}

void AvatarMotions::pick() {
  const Action done = [this] { backToIdle(); };
  switch (random_.between(1, 100) % 6) {
    case 0:
      return grin(done);
    case 1:
      return yawn(done);
    case 2:
      return sing(done);
    case 3:
      return bleah(done);
    case 4:
      return laugh(done);
    default:
      return backToIdle();
  }
}

void AvatarMotions::backToIdle() {
  stopEvent();
  winkEyes();
  armRotation();
}

void AvatarMotions::grin(Action done) {
  show({.eyes = "removeEyes", .mouth = "removeMouth", .headTurn = -3}, std::move(done));
}

void AvatarMotions::laugh(Action done) {
  show({.mouth = "laughMouth", .armSpread = 10, .nods = true}, std::move(done));
}

void AvatarMotions::bleah(Action done) {
  show({.mouth = "bleahMouth", .headTurn = 3, .handRaise = 190, .handReturn = Easing::outCubic},
       std::move(done));
}

void AvatarMotions::yawn(Action done) {
  show({.eyes = "yawnEyes",
        .mouth = "yawnMouth",
        .headTurn = 3,
        .hairReturnTime = kPoseTime,
        .handRaise = 160},
       std::move(done));
}

void AvatarMotions::sing(Action done) {
  show({.eyes = "singEyes",
        .mouth = "singMouth",
        .headTurn = 3,
        .headReturnTime = kPoseTime,
        .hairReturnTime = kPoseTime,
        .armSpread = 10,
        .sings = true},
       std::move(done));
}

void AvatarMotions::show(const Expression& expression, Action done) {
  if (!figure_.faceGroup) return stopEvent();

  const Image eyes = expression.eyes ? addImage(expression.eyes, kEyesSpot) : Image();
  const Image mouth = addImage(expression.mouth, kMouthSpot);
  const Image note = expression.sings ? flyNote() : Image();
  if (expression.eyes) {
    animate(eyes_, {.time = kFadeTime, .alpha = 0});
  } else {
    eyes_.setAlpha(1);
  }
  animate(mouth_, {.time = kFadeTime, .alpha = 0});
  turnHead(expression.headTurn, kPoseTime, kPoseTime);
  if (expression.armSpread != 0) spreadArms(expression.armSpread);
  if (expression.handRaise != 0) {
    moveHand(frontArmRest_ + kArmRaise, expression.handRaise, Easing::outCubic);
  }
  if (expression.nods) nod(mouth, kNodDepth);

  after(kFadeTime + kHoldTime, [=, this] {
    for (const Image& image : {eyes, mouth, note}) image.removeSelf();
    unshow(expression, done);
  });
}

void AvatarMotions::unshow(const Expression& expression, Action done) {
  animate(eyes_, {.time = kFadeTime, .alpha = 1});
  animate(mouth_, {.time = kFadeTime, .alpha = 1});
  turnHead(0, expression.headReturnTime, expression.hairReturnTime);
  if (expression.armSpread != 0) spreadArms(0);
  if (expression.handRaise != 0) {
    moveHand(frontArmRest_, 0, expression.handReturn);
    if (done) after(kPoseTime, std::move(done));
  } else if (done) {
    done();
  }
}

void AvatarMotions::turnHead(double degrees, double faceTime, double hairTime) {
  animate(figure_.faceGroup, {.time = faceTime, .rotation = degrees});
  animate(backHair_, {.time = hairTime, .rotation = degrees});
}

void AvatarMotions::spreadArms(double degrees) {
  animate(figure_.frontArmGroup, {.time = kPoseTime, .rotation = -degrees});
  animate(figure_.backArmGroup, {.time = kPoseTime, .rotation = degrees});
}

void AvatarMotions::moveHand(Point shoulder, double degrees, Easing easing) {
  animate(
      figure_.frontArmGroup,
      {.time = kPoseTime, .x = shoulder.x, .y = shoulder.y, .rotation = degrees, .easing = easing});
}

void AvatarMotions::nod(const Image& laughingMouth, double depth) {
  const auto next = [=, this] {
    // A nod that is down when the laugh ends still comes back up.
    if (laughingMouth || depth != 0) nod(laughingMouth, kNodDepth - depth);
  };
  animate(backHair_,
          {.time = kNodTime, .y = backHairRest_.y + depth, .easing = Easing::inOutCubic});
  animate(figure_.faceGroup, {.time = kNodTime,
                              .y = faceRest_.y + depth,
                              .easing = Easing::inOutCubic,
                              .onComplete = next});
}

Image AvatarMotions::flyNote() {
  const Image note = addImage("singIcon", kMouthSpot).scaled(kNoteScale);
  animate(note, {.time = kHoldTime, .x = kNoteFlight.x, .y = kNoteFlight.y, .delta = true});
  swing(note, 5, kWobbleTime, Easing::linear);
  return note;
}

void AvatarMotions::winkEyes() {
  if (!figure_.faceGroup) return stopEvent();
  blink(addImage("winkEyes", kEyesSpot));
}

void AvatarMotions::blink(const Image& wink) {
  if (!wink) return;
  wink.setVisible(true);
  if (!talkingMouth_) mouth_.setAlpha(1);
  animate(eyes_, {.time = kBlinkFadeTime, .alpha = 0});
  after(kBlinkFadeTime + kBlinkTime, [=, this] {
    wink.setVisible(false);
    animate(eyes_, {.time = kBlinkFadeTime, .alpha = 1});
    const double pause = random_.between(0, 100) % 2 ? kShortBlinkPause : kLongBlinkPause;
    after(kBlinkFadeTime + pause, [=, this] { blink(wink); });
  });
}

void AvatarMotions::armRotation() {
  swing(figure_.frontArmGroup, 3, kSwayTime, Easing::linear);
  swing(figure_.backArmGroup, -3, kSwayTime, Easing::linear);
  swing(figure_.faceGroup, 1, kSwayTime, Easing::linear);
  swing(backHair_, 1, kSwayTime, Easing::linear);
}

void AvatarMotions::chat() {
  if (!figure_.faceGroup || talkingMouth_) return;
  talking_ = true;
  talkingMouth_ = addImage("chatMouth2", kMouthSpot);
  const Image narrow = addImage("chatMouth1", kMouthSpot).hidden();
  animate(mouth_, {.time = kFadeTime, .alpha = 0});
  after(kFadeTime, [=, this] { moveMouth(talkingMouth_, narrow); });
}

void AvatarMotions::moveMouth(const Image& shown, const Image& hidden) {
  if (!shown) return;
  shown.setVisible(true);
  hidden.setVisible(false);
  after(kSyllableTime, [=, this] { moveMouth(hidden, shown); });
}

void AvatarMotions::endedEventOfChat() {
  talking_ = false;
  stopEvent();
}

void AvatarMotions::walk(double targetX, Action arrived) {
  stopEvent();
  const auto arrive = [this, arrived = std::move(arrived)] {
    backToIdle();
    arrived();
  };
  bob();
  animate(figure_.group, {.time = kWalkTime, .x = targetX, .onComplete = arrive});
  swing(figure_.frontLegGroup, 20, kStepTime, Easing::inOutCubic);
  swing(figure_.backLegGroup, -20, kStepTime, Easing::inOutCubic);
  swing(figure_.frontArmGroup, -5, kStepTime, Easing::inOutCubic);
  swing(figure_.backArmGroup, 5, kStepTime, Easing::inOutCubic);
}

void AvatarMotions::bob() {
  // Each move turns the direction first, so the figure goes up and down by turns, carried over from
  // one walk to the next. Out-in cubic: fast from the ends, slow through the middle.
  bobbedUp_ = !bobbedUp_;
  const double half = (bobbedUp_ ? -kBobHeight : kBobHeight) / 2;
  const auto secondHalf = [=, this] {
    animate(figure_.group, {.time = kBobTime / 2,
                            .y = half,
                            .delta = true,
                            .easing = Easing::inCubic,
                            .onComplete = [this] { bob(); }});
  };
  animate(figure_.group, {.time = kBobTime / 2,
                          .y = half,
                          .delta = true,
                          .easing = Easing::outCubic,
                          .onComplete = secondHalf});
}

void AvatarMotions::logout() {
  animate(figure_.group, {.time = 500, .y = figure_.group.y() - 100, .alpha = 0});
}

void AvatarMotions::encount() { animate(figure_.group, {.time = 300, .alpha = 1}); }

void AvatarMotions::swayHeadSideways() {
  const auto back = [this] {
    animate(figure_.faceGroup, {.time = kSideSwayTime,
                                .x = -kSideSway,
                                .delta = true,
                                .easing = Easing::inOutCubic,
                                .onComplete = [this] { swayHeadSideways(); }});
  };
  animate(figure_.faceGroup, {.time = kSideSwayTime,
                              .x = kSideSway,
                              .delta = true,
                              .easing = Easing::inOutCubic,
                              .onComplete = back});
}

void AvatarMotions::stopEvent(bool stopLoops) {
  endedEventOfTimer();
  endedEventOfTransition();
  endedEventOfMotionImage();
  if (stopLoops) loops_.renew();

  for (const Group& limb : {figure_.faceGroup, figure_.bodyGroup, figure_.backArmGroup,
                            figure_.frontArmGroup, figure_.backLegGroup, figure_.frontLegGroup}) {
    limb.setRotation(0);
  }
  backHair_.setRotation(0);
  backHair_.setPosition(backHairRest_);
  figure_.faceGroup.setPosition(faceRest_);
  figure_.frontArmGroup.setPosition(frontArmRest_);
  eyes_.setAlpha(1);
  mouth_.setAlpha(1);
}

void AvatarMotions::swing(const DisplayObject& object, double degrees, double time, Easing easing) {
  animate(object, {.time = time, .rotation = degrees, .easing = easing, .onComplete = [=, this] {
                     swing(object, -degrees, time, easing);
                   }});
}

void AvatarMotions::animate(const DisplayObject& object, TransitionOptions options) {
  std::erase_if(transitions_, [](const Transition& transition) { return !transition; });
  transitions_.push_back(object.transitionTo(std::move(options)));
}

void AvatarMotions::after(double delay, Action step) {
  timers_.performWithDelay(running_, delay, std::move(step));
}

Image AvatarMotions::addImage(const char* name, Point spot) {
  const std::string picture = std::string("Images/motion/") + name + ".png";
  return motionImages_.emplace_back(figure_.faceGroup.newImage(picture).at(Anchor::topLeft, spot));
}

void AvatarMotions::endedEventOfTimer() { running_.renew(); }

// From the last to the first, as they were started.
void AvatarMotions::endedEventOfTransition() {
  std::vector<Transition> transitions = std::exchange(transitions_, {});
  for (auto transition = transitions.rbegin(); transition != transitions.rend(); ++transition) {
    transition->cancel();
  }
}

void AvatarMotions::endedEventOfMotionImage() {
  std::vector<Image> images = std::exchange(motionImages_, {});
  for (auto image = images.rbegin(); image != images.rend(); ++image) image->removeSelf();
}

}  // namespace vx::avatar
