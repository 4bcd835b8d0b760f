#include "postcells/set_comment.h"

#include "postcells/cells/cells.h"
#include "postcells/post_actions.h"

namespace vx::postcells {

PostCell SetComment::create(const Group& parent, const PostPtr& post, const CellOptions& options) {
  const CellPtr cell = newCellState(app_, parent.newGroup(), post);
  cell->wide = options.widthType == WidthType::wide;
  if (options.replyBtn)
    cell->replyBtn = cell->replyClosed = parent.lifetime().guard(options.replyBtn);
  switch (post->type) {
    case PostType::stamp:
      return t_stamp(cell);
    case PostType::picture:
    case PostType::pictureWithVoice:
      return t_picture(cell);
    case PostType::spaceLink:
      return t_openspace(cell);
    default:
      return t_normal(cell);
  }
}

PostCell SetComment::t_create(const Group& parent, const PostPtr& post, Action replyBtn) {
  // The older entry: nothing for a record without a type, and no cell for a kind it does not know.
  if (!post->hasType) return {};
  if (post->type < PostType::voice || post->type > PostType::spaceLink) return {};
  return create(parent, post, {.replyBtn = std::move(replyBtn)});
}

Group SetComment::newLocalCell(const Group& parent, const PostRecord& post) {
  return t_create(parent, std::make_shared<PostRecord>(post)).group;
}

PostCell SetComment::createReply(const Group& parent, const PostPtr& post) {
  const CellPtr cell = newCellState(app_, parent.newGroup(), post);
  cell->isReply = true;
  switch (post->type) {
    case PostType::stamp:
      return reply_stamp(cell);
    case PostType::picture:
    case PostType::pictureWithVoice:
      return reply_picture(cell);
    case PostType::spaceLink:
      return replace_openspace(cell);
    default:
      return reply_normal(cell);
  }
}

void SetComment::playStop() { app_.get<CellPlayers>().allStop(); }

void SetComment::replyBox(const ReplyTarget& target) { app_.get<ReplyBox>().open(target); }

void SetComment::replyRemove(bool atOnce) { app_.get<ReplyBox>().remove(atOnce); }

Group SetComment::replyGroup() { return app_.get<ReplyBox>().group(); }

void SetComment::cancelBtnVisible(bool visible) { app_.get<ReplyBox>().setCancelVisible(visible); }

void SetComment::setLiked(PostId mid, bool liked) {
  liked ? tlPostGood(app_, mid) : tlDeleteGood(app_, mid);
}

void SetComment::setRevoiced(PostId mid, bool revoiced) {
  revoiced ? tlPostRevoice(app_, mid) : tlDeleteRevoive(app_, mid);
}

}  // namespace vx::postcells
