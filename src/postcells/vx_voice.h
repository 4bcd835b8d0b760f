// The full-screen viewer of a picture on a user page. It is the large picture viewer with a
// picture that fills the whole screen, and a record that keeps its counts with its flags, since
// the page shows the same record again. Its bar always offers reply, revoice, good and menu.
//
// The viewer keeps requests and a menu of its own beside the cells': the requests carry no
// language, as the server has always had them from here, and the menu offers the same rows on
// every page and tells the analytics nothing.
#pragma once

#include "postcells/large_picture.h"

namespace vx::postcells {

// The page's hooks show its reply tools while the reply box is open, and hide them again.
void setComment_picture(App& app, Lifetime owner, const PostPtr& post, LargePicOptions hooks = {});

class VxVoice {
 public:
  explicit VxVoice(App& app) : app_(app) {}

  void tlPostGood(PostId mid);
  void tlDeleteGood(PostId mid);
  // Takes back one's own revoice; the post count drops when the server has answered.
  void tlDeleteRevoive(PostId mid);
  // Deletes one's own post from the space or the timeline, by the page on show.
  void deleteComment(PostId id);
  // Takes a good back by the endpoint's older name. Nothing calls it.
  void destroyFav(PostId mid);

  // Report or delete, the post's own page, and share. `menuAction` closes the viewer once the
  // post's page has opened. A guest gets the guest popup instead.
  void openMenu(const Lifetime& owner, const PostPtr& post, Action menuAction);

 private:
  App& app_;
};

}  // namespace vx::postcells
