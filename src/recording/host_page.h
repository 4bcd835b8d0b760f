// What the recording tools do to the page beneath them: its dimming filters, its reply box and
// the prompt of a picture that waits for its voice.
#pragma once

#include <string>

#include "contracts/app.h"

namespace vx::recording {

// The page that a recording was begun on, and so where it is posted.
struct HostPage {
  static HostPage now(const App& app) { return {app.G.nowPage, app.G.place(), app.G.sid()}; }

  bool isHome() const { return name == "home"; }
  bool isTutorial() const { return name == "tutorial_tweet"; }
  // A user's page or the like, whose tools only show for a reply.
  bool isUserPage() const { return place == Place::timeline && !isHome() && !isTutorial(); }

  std::string name;
  Place place = Place::timeline;
  SpaceId sid;
};

void onFilter(App& app);
// The filters stay while a picture waits for its voice.
void offFilter(App& app);

// Closes the reply box; the next post answers nothing.
void abandonReply(App& app);
// Hides a user page's row of reply tools, and its reply box.
void hideReplyTools(App& app);
// Gives up the picture that waits for its voice, if one does.
void dropPicture(App& app);

}  // namespace vx::recording
