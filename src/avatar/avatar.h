// The avatar actor, through which every screen shows a user's avatar. It fetches the item list,
// has the figure built, carries labels and balloons on it, and runs its motions and walks.
//
//   const auto actor = parent.attach<Avatar>(app, Avatar::Options{.scale = 0.15});
//   actor->addEventListener<AvatarCreatedEvent>(parent.lifetime(),
//                                               [actor](auto&) { actor->randomActionOnPage(); });
//   actor->create(parent, {.uid = uid});
//
// The figure belongs to the display tree: destroying the actor only stops it.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "avatar/figure/avatar_motions.h"
#include "avatar/figure/avatar_view.h"

namespace vx::avatar {

// A walk has started.
struct ChangePositionEvent {
  static constexpr auto name = "change-position";
};

// Asks whoever shows the actor to walk it somewhere.
struct RandomWalkEvent {
  static constexpr auto name = "random-walk";
};

// Dispatches AvatarCreatedEvent or AvatarFailedEvent for each build, ChangePositionEvent and
// RandomWalkEvent.
class Avatar : public EventDispatcher {
 public:
  struct Options {
    double scale = 1;  // at 0.15 a figure is 165 wide and about 250 high
    Point position;    // of the figure's centre, in its holder
    bool avatarShadow = false;
  };

  // The first of `uid`, `url` and `data` that is given counts.
  struct Source {
    UserId uid;
    std::optional<std::string> scale;  // sent along with `uid`
    std::string url;
    std::string data;  // an item list of the signed-in user's, as JSON text
  };

  Avatar(App& app, Options options);

  // Returns a new holder in `parent`, which receives the figure. Removing the holder, or another
  // call, abandons the build. An earlier figure stays until its caller removes it.
  Group create(const Group& parent, const Source& source);
  // The same from the server's recovery list; the figure arrives with every loop stopped.
  Group recovery(const Group& parent, UserId uid);

  // The figure, once it has arrived. Its reference point is its centre.
  Group group() const { return view_->figure().group; }
  // That of the latest build; before the first, one without a figure.
  AvatarView& view() const { return *view_; }
  UserId uid() const { return uid_; }

  // Puts an object on top of the figure, to scale and move with it but never read mirrored.
  // `at` counts from the top-left corner of the head picture, which is 1099 wide. Returns an id.
  std::string setObject(const DisplayObject& object, Point at = {});
  // False for an unknown id.
  bool removeObject(const std::string& id);
  void removeAllObjects();

  // Walks sideways for three seconds, then faces the middle of the screen. The figure keeps its
  // height in the room, so `targetY` is taken and not used.
  void walkToTarget(double targetX, double targetY = 0);
  void startWalk() { dispatchEvent(RandomWalkEvent{}); }
  // The light-mode picture keeps to this area; a figure goes wherever it is walked, so it is
  // taken and not used.
  void setMoveArea(double /*maxX*/, double /*maxY*/, double /*minX*/, double /*minY*/) {}
  void lookUpCenter();

  void randomActionOnSpace() { motions_.randomActionOnSpace(); }
  void randomActionOnPage() { motions_.randomActionOnPage(); }
  void chat() { motions_.chat(); }
  void endedEventOfChat() { motions_.endedEventOfChat(); }
  bool talking() const { return motions_.talking(); }
  void stopEvent(bool stopLoops = false) { motions_.stopEvent(stopLoops); }
  // The single motions.
  AvatarMotions& motions() { return motions_; }

 private:
  Group newView(const Group& parent, UserId uid, bool isOwn, bool stopsLoops = false);
  void fetch(const char* path, UserId uid, const std::optional<std::string>& scale);
  // `uid` is that of the source, none for a URL or a text.
  void receive(const Json& contents, UserId uid = {});
  void handOver(const AvatarCreatedEvent& event);
  void turnTowards(double x);
  void keepReadable(const DisplayObject& object) const;

  App& app_;
  Options options_;
  UserId uid_;
  std::string requestId_;  // travels with the list to the figure's event
  bool isOwn_ = false;
  std::unique_ptr<AvatarView> view_;
  std::map<std::string, DisplayObject> carried_;
  AvatarMotions motions_;
  Scope build_;
};

}  // namespace vx::avatar
