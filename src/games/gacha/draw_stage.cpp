#include "games/gacha/draw_stage.h"

#include <array>

#include "core/translations.h"
#include "platform/particles/emitter.h"
#include "recording/vxaudio.h"
#include "ui/response_popup.h"

namespace vx::games {
namespace {

// The draw's sounds lie beside its pictures.
constexpr std::array<LadderStep, 8> kLadder{{
    {"Images/gacha/animation/stage1.png", 100, 5806, "Images/gacha/animation/sounds/c1.wav"},
    {"Images/gacha/animation/stage2.png", -100, 5454, "Images/gacha/animation/sounds/d.wav"},
    {"Images/gacha/animation/stage3.png", 0, 4700, "Images/gacha/animation/sounds/e.wav"},
    {"Images/gacha/animation/stage2.png", 100, 3424, "Images/gacha/animation/sounds/f.wav"},
    {"Images/gacha/animation/stage3.png", 0, 2673, "Images/gacha/animation/sounds/g.wav"},
    {"Images/gacha/animation/stage1.png", -120, 1716, "Images/gacha/animation/sounds/a.wav"},
    {"Images/gacha/animation/stage2.png", 130, 1432, "Images/gacha/animation/sounds/b.wav"},
    {"Images/gacha/animation/stage4.png", 0, 630, "Images/gacha/animation/sounds/c2.wav"},
}};

constexpr double kSlideTime = 200;
constexpr double kSway = 3;
constexpr double kSwayTime = 800;
constexpr double kBob = 14;
constexpr double kBobTime = 800;
constexpr double kMelodyRise = 410;
constexpr double kMunchTime = 300;
constexpr double kCoinTime = 1700;
constexpr double kCoinDelay = 230;
constexpr double kFlightTime = 1400;
constexpr double kFlightTop = -546;
constexpr double kHopRise = 150;
constexpr double kFloat = 50;
constexpr double kFloatTime = 1200;
constexpr double kSquashTime = 40;
constexpr double kUnsquashTime = 30;
constexpr double kSparkleFade = 800;
constexpr double kFlashTime = 440;
constexpr double kResetTime = 300;
constexpr double kResetLift = 45;
constexpr double kSkyWidth = 644;
constexpr Color kMunchColor{71, 28, 19};
constexpr double kShakeDelay = 100;
constexpr double kShakeTime = 45;
constexpr double kShakeStep = 5;
constexpr double kShakeAngle = 4;
constexpr double kShakeRest = 110;
constexpr char kMelodySound[] = "Images/gacha/animation/sounds/melody.wav";

// Goes through the moves one after the other and then again, without end, while the object lives.
// Only the first move waits for its delay.
void cycle(const DisplayObject& object, std::vector<TransitionOptions> moves, std::size_t next = 0,
           bool first = true) {
  TransitionOptions move = moves[next];
  if (!first) move.delay = 0;
  move.onComplete = [object, moves, next] {
    cycle(object, moves, (next + 1) % moves.size(), false);
  };
  object.transitionTo(move);
}

void swing(const DisplayObject& object, TransitionOptions there, TransitionOptions back) {
  cycle(object, {std::move(there), std::move(back)});
}

// Half the way out of its start and half the way into its end, as a move that slows down in the
// middle: the bob of the message.
std::vector<TransitionOptions> outIn(double time, double rise) {
  const TransitionOptions out{
      .time = time / 2, .y = rise / 2, .delta = true, .easing = Easing::outQuad};
  TransitionOptions in = out;
  in.easing = Easing::inQuad;
  return {out, in};
}

void sway(App& app, const Image& melody) {
  const double delay = app.random().between(0, int(kSwayTime));
  swing(melody, {.time = kSwayTime, .delay = delay, .rotation = kSway, .easing = Easing::inOutSine},
        {.time = kSwayTime, .rotation = -kSway, .easing = Easing::inOutSine});
}

double stepY(double screenHeight, const LadderStep& step) {
  return screenHeight - DrawStage::kSkyHeight + step.offset;
}

}  // namespace

double DrawStage::hopStart(int k) {
  return (kHopTime + kHopGap) * (k - 1) + kTierPause * ((k >= 4) + (k >= 6));
}

double DrawStage::endTime(int reality) {
  const int steps = stepsFor(reality);
  return (kHopTime + kHopGap) * steps + kTierPause * ((steps >= 4) + (steps >= 6)) + kEndDelay;
}

Group DrawStage::create(const Group& parent, std::int64_t genre_id) {
  genre_id_ = genre_id;
  const double H = app_.H;
  group_ = parent.newGroup();
  group_.newRect(app_.screen(), kWhite).swallowInput();
  bg_ = group_.newImage("Images/gacha/bg.jpg").at(Anchor::bottomCenter, {W / 2, H});
  tree_ = group_.newImage("Images/gacha/animation/tree1.png").at(Anchor::bottomLeft, {0, H});

  const double top = tree_.bounds().y - kMelodyRise;
  melodies_ = group_.newGroup().at({0, top});
  message_ = group_.newGroup().at({0, top});
  const std::array<std::pair<double, double>, 3> places{
      {{W / 2 - 210, 720}, {W / 2 + 210, 720}, {W / 2, 630}}};
  for (std::size_t i = 0; i < places.size(); ++i) {
    const auto [x, y] = places[i];
    const Image melody =
        melodies_.newImage("Images/gacha/animation/melody" + std::to_string(i + 1) + ".png")
            .at(Anchor::topCenter, {x, y})
            .named("melody" + std::to_string(i + 1));
    melody.onTap([this, melody] { tapMelody(melody); });
    melodyImages_.push_back(melody);
    restY_.push_back(y);
    sway(app_, melody);
    melodyNames_.push_back("Images/gacha/animation/melody" + std::to_string(i + 1) + ".png");
    message_.newImage("Images/gacha/animation/arrow.png")
        .at(Anchor::center, {x, y - (i == 2 ? 60 : 80)});
  }
  message_.newImage("Images/gacha/animation/message1.png").at(Anchor::topCenter, {W / 2, 380});
  std::vector<TransitionOptions> bob = outIn(kBobTime, -kBob);
  for (const TransitionOptions& down : outIn(kBobTime, kBob)) bob.push_back(down);
  cycle(message_, bob);

  group_.setX(W);
  group_.transitionTo({.time = kSlideTime, .x = 0, .easing = Easing::outQuad});
  return group_;
}

void DrawStage::tapMelody(const Image& melody) {
  if (picked_) return;
  picked_ = true;
  pickedMelody_ = melody;
  for (std::size_t i = 0; i < melodyImages_.size(); ++i) {
    if (melodyImages_[i] == melody) pickedName_ = melodyNames_[i];
  }
  setTree("Images/gacha/animation/tree2.png");
  app_.get<recording::Vxaudio>().playSound(kMelodySound);
  play();
}

void DrawStage::play() { dispatchEvent(StagePlay{genre_id_}); }

void DrawStage::setTree(const char* picture) {
  if (!tree_) return;
  const Point corner = tree_.bounds().at(Anchor::bottomLeft);
  Owned<Image> old = tree_;
  const Image next = group_.newImage(picture).at(Anchor::bottomLeft, corner);
  group_.insert(2, next);
  tree_ = next;
}

void DrawStage::cardLoadingAction() { setTree("Images/gacha/animation/tree2.png"); }

void DrawStage::defaultTree() { setTree("Images/gacha/animation/tree1.png"); }

void DrawStage::flyCoin() {
  const double H = app_.H;
  const auto fly = [&](const char* picture, Point corner, double scale, Point to, double delay,
                       Action then) {
    const Image coin = group_.newImage(picture).at(Anchor::topLeft, corner);
    coin.setReferencePoint(Anchor::center);
    coin.setScale(scale);
    coin.transitionTo({.time = kCoinTime,
                       .delay = delay,
                       .x = to.x,
                       .y = to.y,
                       .xScale = 0,
                       .yScale = 0,
                       .easing = Easing::outExpo,
                       .onComplete = [coin, then] {
                         coin.removeSelf();
                         if (then) then();
                       }});
  };
  fly("Images/gacha/animation/melo1.png", {-400, H + 20}, 5, {W / 2, H - 270}, kCoinDelay,
      run_.lifetime().guard([this] { mogumogu(); }));
  fly("Images/gacha/animation/melo2.png", {W + 100, H - 20}, 4, {W / 2 + 10, H - 290}, 0, {});
}

void DrawStage::getCard(const GachaCardRecord& card) { card_ = card; }

void DrawStage::mogumogu() {
  const double H = app_.H;
  munch_.removeSelf();
  munch_ =
      group_
          .newText(
              {.text = core::tr(app_, "Munch"), .size = 50, .color = kMunchColor, .bold = true})
          .at(Anchor::topLeft, {W / 2 - 250 + 400 * (munches_ % 2),
                                double(app_.random().between(int(H - 290), int(H - 120)))});
  munch_.setRotation(app_.random().between(-20, 20));
  setTree("Images/gacha/animation/tree1.png");
  if (card_ && munches_ >= 3) return flyAbove();
  ++munches_;
  app_.timers().performWithDelay(run_.lifetime(), kMunchTime, [this] { mogumogu(); });
}

void DrawStage::flyAbove() {
  pickedMelody_.cancelTransitions();
  pickedMelody_.transitionTo({.time = kFlightTime,
                              .y = kFlightTop,
                              .easing = Easing::inBack,
                              .onComplete = run_.lifetime().guard([this] { createSkyPage(); })});
}

void DrawStage::createSkyPage() {
  const double H = app_.H;
  munch_.removeSelf();
  tree_.removeSelf();
  // The sky covers the whole screen, and what it covers need not be painted.
  for (const DisplayObject& covered :
       {DisplayObject(bg_), DisplayObject(melodies_), DisplayObject(message_)}) {
    covered.setVisible(false);
  }
  if (!sky_) sky_ = group_.newGroup();
  skyContent_ = sky_.newGroup();
  double bottom = H;
  for (const char* picture : {"Images/gacha/animation/bg1.jpg", "Images/gacha/animation/bg2.jpg",
                              "Images/gacha/animation/bg3.jpg"}) {
    const Image sky = skyContent_.newImage(picture);
    sky.setSize({kSkyWidth, sky.height()});
    sky.at(Anchor::bottomCenter, {W / 2, bottom});
    sky.swallowInput();
    bottom -= sky.height();
  }
  for (const auto& [picture, corner] :
       {std::pair{"Images/gacha/animation/man.png", Point{20, H / 2 - 5553}},
        {"Images/gacha/animation/bro.png", Point{60, H / 2 - 3492}}}) {
    const Image floater = skyContent_.newImage(picture).at(Anchor::topLeft, corner);
    swing(floater, {.time = kFloatTime, .y = -kFloat, .delta = true, .easing = Easing::inOutSine},
          {.time = kFloatTime, .y = kFloat, .delta = true, .easing = Easing::inOutSine});
  }
  for (const LadderStep& step : kLadder) {
    skyContent_.newImage(step.image).at(Anchor::center, {W / 2 + step.x, stepY(H, step)});
  }
  climber_ = skyContent_.newImage(pickedName_).named("climber");
  climber_.at(Anchor::centerLeft, {0, H});
  climber_.setReferencePoint(Anchor::bottomCenter);

  const int steps = stepsFor(card_ ? card_->reality : 1);
  melodyHop(1);
  for (int k = 2; k <= steps; ++k) {
    app_.timers().performWithDelay(run_.lifetime(), hopStart(k), [this, k] { melodyHop(k); });
  }
  app_.timers().performWithDelay(run_.lifetime(), endTime(card_ ? card_->reality : 1),
                                 [this] { animEnd(); });
}

// The landing is timed from the start of the hop, not from the end of the fall, which the frames
// may bring a little late: the next hop follows only 10 ms after it and must not take its place.
void DrawStage::melodyHop(int k) {
  const LadderStep& step = kLadder[k - 1];
  const double y = stepY(app_.H, step);
  stopShaking();
  climber_.setRotation(0);
  climber_.setReferencePoint(Anchor::bottomCenter);
  hop_ = {climber_.transitionTo({.time = kHopTime, .x = W / 2 + step.x}),
          climber_.transitionTo(
              {.time = kHopTime * 2 / 3, .y = y - kHopRise, .easing = Easing::outQuad}),
          climber_.transitionTo(
              {.time = kHopTime / 3, .delay = kHopTime * 2 / 3, .y = y, .easing = Easing::inQuad})};
  app_.timers().performWithDelay(run_.lifetime(), kHopTime, [this, k] { land(k); });
  if (y < 0) {
    camera_ = skyContent_.transitionTo(
        {.time = kHopTime, .y = app_.H / 2 - y, .easing = Easing::outQuint});
  }
}

void DrawStage::land(int k) {
  const LadderStep& step = kLadder[k - 1];
  for (const Transition& move : hop_) move.cancel();
  climber_.setPosition({W / 2 + step.x, stepY(app_.H, step)});
  app_.get<recording::Vxaudio>().playSound(step.sound);
  const Emitter stars = newEmitter(skyContent_, "Emitter/stars.json", climber_.position());
  stars.setName("stars");
  climber_.transitionTo(
      {.time = kSquashTime, .xScale = 1.5, .yScale = 2.0 / 3, .easing = Easing::outCirc});
  app_.timers().performWithDelay(run_.lifetime(), kSquashTime, [this, stars, k] {
    climber_.transitionTo(
        {.time = kUnsquashTime, .xScale = 1, .yScale = 1, .easing = Easing::inCirc});
    if (k == 8) return;
    stars.transitionTo(
        {.time = kSparkleFade, .alpha = 0, .onComplete = [stars] { stars.removeSelf(); }});
  });
  if (k == 3 || k == 5) shake();
}

void DrawStage::shake() {
  const Lifetime shaking = shaking_.renew();
  app_.timers().performWithDelay(shaking, kShakeDelay, [this, shaking] { shakeOnce(shaking); });
}

void DrawStage::stopShaking() {
  shaking_.renew();
  shakeMove_.cancel();
}

// Left and turned one way, right and turned the other, a rest, and again.
void DrawStage::shakeOnce(const Lifetime& shaking) {
  const double x = climber_.x();
  shakeMove_ = climber_.transitionTo({.time = kShakeTime,
                                      .x = x - kShakeStep,
                                      .rotation = kShakeAngle,
                                      .onComplete = shaking.guard([this, x, shaking] {
                                        shakeMove_ = climber_.transitionTo(
                                            {.time = kShakeTime,
                                             .x = x,
                                             .rotation = -kShakeAngle,
                                             .onComplete = shaking.guard([this, shaking] {
                                               app_.timers().performWithDelay(
                                                   shaking, kShakeRest,
                                                   [this, shaking] { shakeOnce(shaking); });
                                             })});
                                      })});
}

void DrawStage::animEnd() {
  camera_.cancel();
  const Shape flash = group_.newRect(app_.screen(), kWhite);
  flash.setAlpha(0);
  flash.transitionTo({.time = kFlashTime, .alpha = 1, .onComplete = alive([this, flash] {
                                                        flash.removeSelf();
                                                        if (card_)
                                                          app_.get<DrawnCards>().createCard(group_,
                                                                                            *card_);
                                                      })});
}

void DrawStage::showResPopup() { ui::toast(app_, core::tr(app_, "GachaAlreadyPurchased")); }

void DrawStage::defaultView() {
  picked_ = false;
  run_.renew();
  for (const DisplayObject& covered :
       {DisplayObject(bg_), DisplayObject(melodies_), DisplayObject(message_)}) {
    covered.setVisible(true);
  }
  stopShaking();
  for (std::size_t i = 0; i < melodyImages_.size(); ++i) {
    const Image& melody = melodyImages_[i];
    melody.cancelTransitions();
    melody.setRotation(0);
    melody.transitionTo({.time = kResetTime,
                         .y = restY_[i] + melody.width() / 2 - kResetLift,
                         .easing = Easing::outQuad,
                         .onComplete = alive([this, melody] { sway(app_, melody); })});
  }
  if (tree_) {
    setTree("Images/gacha/animation/tree1.png");
  } else {
    tree_ = group_.newImage("Images/gacha/animation/tree1.png").at(Anchor::bottomLeft, {0, app_.H});
    group_.insert(2, tree_);
  }
  munch_.removeSelf();
  skyContent_.removeSelf();
  munches_ = 1;
}

void DrawStage::close() {
  message_.cancelTransitions();
  group_.transitionTo(
      {.time = kSlideTime, .x = W, .easing = Easing::outQuad, .onComplete = alive([this] {
                                                                destroy();
                                                              })});
}

void DrawStage::destroy() { group_.removeSelf(); }

}  // namespace vx::games
