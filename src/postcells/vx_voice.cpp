#include "postcells/vx_voice.h"

namespace vx::postcells {

void setComment_picture(App& app, Lifetime owner, const PostPtr& post, LargePicOptions hooks) {
  hooks.wholeScreen = true;
  hooks.writesCounts = true;
  showLargePic(app, std::move(owner), post, hooks);
}

}  // namespace vx::postcells
