// One drawing of an avatar: it is given one item list, and builds its figure once that is loaded.
#pragma once

#include "avatar/figure/figure.h"
#include "avatar/figure/image_manager.h"

namespace vx::avatar {

struct AvatarCreatedEvent {
  static constexpr auto name = "avatar_view-create-finish";
  Group group;     // the figure
  UserId uid;      // none for a list that came by URL or as text
  std::string id;  // that of the request for the list
};

// The list could not be had, was empty, or described no face.
struct AvatarFailedEvent {
  static constexpr auto name = "avatar_view-create-failed";
  UserId uid;
};

class AvatarView : public EventDispatcher {
 public:
  struct Options {
    Group holder;  // when it has gone, nothing is built or announced
    FigureOptions figure;
    UserId uid;
    bool isOwn = false;  // the build completes `avatar_data` of the signed-in user
  };

  AvatarView(App& app, Options options);

  // Hands the list to the loader. One of the two events follows, never inside the call.
  void prepare(const AvatarInfoEvent& event);

  // Its handles are dead until the build, and after a failed one.
  const Figure& figure() const { return figure_; }
  // Removes `group`, as a figure that came too late, or else this figure.
  void destroy(const Group& group = {}) const { (group ? group : figure_.group).removeSelf(); }
  // Has a tap on the figure open that user's mini profile card, or close it again.
  void showUserMinipage(UserId uid) const;

 private:
  void create(const PartsLoadedEvent& loaded);
  void fail();

  App& app_;
  Options options_;
  Figure figure_;
  ImageManager manager_;
  Scope scope_;
};

}  // namespace vx::avatar
