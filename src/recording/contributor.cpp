#include "recording/contributor.h"

namespace vx::recording {

Group Contributor::create(const Group& parent) {
  const Group group = parent.newGroup();
  const Image background =
      group.newImage("Images/contributionBackGround.png").at(Anchor::topLeft, {});
  const double middle = background.height() / 2;
  mic_.settingPlace(options_.place);
  const Group mic = mic_.create(group);
  mic.setPosition({15, middle - mic.bounds().height / 2});
  // Pictures only: they answer no touch.
  group.newImage("Images/motionBtn.png").at(Anchor::centerLeft, {135, middle});
  group.newImage("Images/textVoiceBtn.png").at(Anchor::centerLeft, {245, middle});
  group.newImage("Images/stampBtn.png").at(Anchor::centerLeft, {355, middle});
  return group;
}

}  // namespace vx::recording
