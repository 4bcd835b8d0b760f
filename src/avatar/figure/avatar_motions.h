// What makes a figure look alive: facial motions, blink, sway, talking mouth and walk. All that
// runs is registered here, so that one stopEvent ends it at a known point.
#pragma once

#include <vector>

#include "avatar/figure/figure.h"
#include "platform/crypto.h"
#include "platform/timers.h"

namespace vx::avatar {

class AvatarMotions {
 public:
  AvatarMotions(Timers& timers, Random& random) : timers_(timers), random_(random) {}
  ~AvatarMotions();

  // The figure to move from now on; the pose it has is its rest pose.
  void setFigure(Figure figure);

  // A random motion now and every ten seconds. The room's loop leaves a talking figure alone.
  void randomActionOnSpace();
  void randomActionOnPage();

  // Each holds its face for a second, then calls `done`.
  void grin(Action done = {});
  void laugh(Action done = {});
  void bleah(Action done = {});
  void yawn(Action done = {});
  void sing(Action done = {});

  // These go on until stopEvent.
  void winkEyes();
  void armRotation();
  void chat();
  void endedEventOfChat();
  bool talking() const { return talking_; }

  // Moves the figure sideways with a step in its legs; `arrived` runs once it stands still.
  void walk(double targetX, Action arrived);

  void logout();
  void encount();
  // The head leans 30 to the side and back, over and over. Nothing starts it.
  void swayHeadSideways();

  // Ends all that runs and puts the figure back in its rest pose, with `stopLoops` for good.
  void stopEvent(bool stopLoops = false);
  // The three parts of stopEvent: the timers, the transitions and the pictures laid over the face.
  void endedEventOfTimer();
  void endedEventOfTransition();
  void endedEventOfMotionImage();

 private:
  struct Expression;

  void pick();
  void backToIdle();
  void show(const Expression& expression, Action done);
  void unshow(const Expression& expression, Action done);
  void spreadArms(double degrees);
  void moveHand(Point shoulder, double degrees, Easing easing);
  void nod(const Image& laughingMouth, double depth);
  Image flyNote();
  void blink(const Image& wink);
  void moveMouth(const Image& shown, const Image& hidden);
  void bob();

  // The face and the back hair, which lies behind the body, always move together.
  void turnHead(double degrees, double faceTime, double hairTime);
  // Turns to `degrees`, then to the opposite angle, over and over.
  void swing(const DisplayObject& object, double degrees, double time, Easing easing);
  void animate(const DisplayObject& object, TransitionOptions options);
  void after(double delay, Action step);
  Image addImage(const char* name, Point spot);

  Timers& timers_;
  Random& random_;
  Figure figure_;
  Image eyes_, mouth_, backHair_;
  Point faceRest_, backHairRest_, frontArmRest_;
  bool talking_ = false;
  bool bobbedUp_ = false;
  Image talkingMouth_;
  std::vector<Transition> transitions_;
  std::vector<Image> motionImages_;
  Scope running_;  // of the timers that stopEvent ends
  Scope loops_;
};

}  // namespace vx::avatar
