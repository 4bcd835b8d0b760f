// The presence panel: the faces of the users in a room, with a bubble on those who are speaking.
#pragma once

#include <vector>

#include "contracts/app.h"
#include "openspace/open_space_record.h"

namespace vx::openspace {

class OsRightArea {
 public:
  // An open space has a panel at its side, which is tall when the user may not post. A group has
  // a strip at its foot.
  enum class Background { panel, longPanel, image };

  // Draws into `group`, from its origin, and lives in it: see DisplayObject::attach.
  OsRightArea(App& app, const Group& group, Background background);

  // For open spaces: everyone, in rows of four.
  void setLoginUser(const std::vector<PresenceRecord>& users);
  // For groups: the first eight, of whom those who have left are dimmed.
  void loginUsers(const std::vector<PresenceRecord>& users);

  // A row of at most three of a group's users, asked for on its own, to be placed by the caller.
  // All but the signed-in user are dimmed.
  Group loginUsers2(SpaceId sid);

  // Runs at every draw that shows the signed-in user as having posted.
  Hook<> postedAction;

 private:
  struct Style;

  void draw(const std::vector<PresenceRecord>& users, const Style& style);
  void drawFace(const PresenceRecord& user, Point corner, const Style& style) const;
  void releaseBubble(Point corner, const Style& style) const;

  App& app_;
  Group panel_;
  Group container_;
  Group faces_;
  std::vector<PresenceRecord> drawn_;
};

}  // namespace vx::openspace
