// The detail panel that slides over a room: the open space's title, description, counts, link and
// owner, with its actions (follow the owner, the space's notices, all its comments, sharing,
// posting it into a group, and deleting or reporting it). One panel is open at a time.
#pragma once

#include <memory>

#include "openspace/room/openspace_model.h"
#include "ui/sheet.h"

namespace vx::openspace {

class OsDetail {
 public:
  explicit OsDetail(App& app) : app_(app) {}

  // Opens the panel of the space that `openspace_id` names. It goes at once when `room` ends, and
  // whichever way it goes, it leaves nothing behind: no back entry, listener or banner hook.
  void show(Lifetime room);
  void close() const { sheet_.close(); }
  bool isOpen() const { return static_cast<bool>(sheet_); }

  // Shows the notices switch from `record`, or from the cached record of `sid`.
  void settingData(SpaceId sid, const OpenSpaceRecord* record = nullptr) const;

 private:
  class Panel;

  OpenSpaceRecord* cachedRecord(SpaceId sid) const;

  App& app_;
  // The panel's own, made anew for each opening; its changes of the record outlive the panel.
  std::unique_ptr<OpenspaceModel> osmodel_;
  ui::Sheet sheet_;
  Ref<Panel> panel_;
};

}  // namespace vx::openspace
