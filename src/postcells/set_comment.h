// The door to the post cells for the lists that show them: it builds the cells, stops their voices,
// opens the reply box and holds the hooks of the list on show.
#pragma once

#include "contracts/app.h"
#include "contracts/post_record.h"
#include "contracts/postcells.h"
#include "postcells/post_cell.h"
#include "postcells/reply_box.h"

namespace vx::postcells {

class SetComment : public contracts::Postcells {
 public:
  explicit SetComment(App& app) : app_(app) {}

  // A cell chooses its controls by `nowPage`, so set that first. `post` must not be null.
  PostCell create(const Group& parent, const PostPtr& post, const CellOptions& options = {});
  // At normal width, and only for the kinds of post that have a cell of their own: any other gets
  // one without a group.
  PostCell t_create(const Group& parent, const PostPtr& post, Action replyBtn = {});
  // The smaller cell of a reply thread. It is 470 wide and brings its own indent.
  PostCell createReply(const Group& parent, const PostPtr& post);

  void playStop() override;

  void replyBox(const ReplyTarget& target);
  void replyRemove(bool atOnce) override;
  Group replyGroup() override;
  void cancelBtnVisible(bool visible) override;
  Group newLocalCell(const Group& parent, const PostRecord& post) override;

  void setLiked(PostId mid, bool liked) override;
  void setRevoiced(PostId mid, bool revoiced) override;

  // The list on show sets these. Reply cells run none of the first three.
  Hook<PostId> playerStartAction;
  Hook<PostId> playerStopAction;        // the voice ended by itself, or failed
  Hook<PostId> forcedPlayerStopAction;  // it was stopped, or another voice took its place
  Hook<PostId> deleteAction;            // the post is about to be deleted: take its cell away

  // Each of these runs once and empties itself.
  Hook<> deleteActionEnd;          // a delete has been sent: the viewer that showed the post closes
  Hook<> menuAction;               // the menu has led to the post's own page: the viewer closes
  Hook<> tlPostGoodListener;       // at the answer to a good on a timeline post
  Hook<> tlDeleteGoodListener;     // to its undo
  Hook<> tlDeleteRevoiveListener;  // to the undo of a revoice

 private:
  App& app_;
};

}  // namespace vx::postcells
