#include "postcells/cells/cell_state.h"

#include <algorithm>

#include "core/session.h"
#include "core/translations.h"
#include "postcells/page_rule.h"
#include "postcells/post_actions.h"
#include "postcells/post_menu.h"
#include "postcells/reply_box.h"
#include "postcells/set_comment.h"
#include "postcells/vx_voice.h"
#include "ui/menu.h"
#include "ui/response_popup.h"

namespace vx::postcells {
namespace {

bool isSpaceLink(const CellState& cell) { return cell.post->type == PostType::spaceLink; }

// The tutorial's practice post is there to be looked at.
bool isPractice(const CellState& cell, From from) {
  return pageOnShow(cell.app) == Page::tutorial && from == From::cell && !isSpaceLink(cell) &&
         cell.post->type != PostType::stamp;
}

void change(CellState& cell, Reaction& reaction, bool on) {
  reaction = {.on = on, .count = std::max(0, reaction.count + (on ? 1 : -1))};
  if (cell.writesRecord) {
    cell.post->favorited = cell.good.on;
    cell.post->revoiced = cell.revoice.on;
  }
  if (cell.writesCounts) {
    cell.post->favorite_count = cell.good.count;
    cell.post->revoice_count = cell.revoice.count;
  }
  cell.redraw();
}

void toggleGood(CellState& cell) {
  App& app = cell.app;
  const bool on = !cell.good.on;
  if (on) ui::toast(app, ui::Toast::favorited);
  if (cell.ownRequests) {
    auto& viewer = app.get<VxVoice>();
    on ? viewer.tlPostGood(cell.post->mid) : viewer.tlDeleteGood(cell.post->mid);
  } else if (showsOpenspacePosts(pageOnShow(app))) {
    openspaceGood(app, cell.post->tweet_id, on);
  } else {
    app.get<SetComment>().setLiked(cell.post->mid, on);
  }
  change(cell, cell.good, on);
}

void revoice(CellState& cell) {
  const PostId id = isSpaceLink(cell) && !cell.isReply ? cell.post->original_mid : cell.post->mid;
  if (!id) return;  // a space's post has no place on the timeline
  ui::toast(cell.app, ui::Toast::revoiced);
  tlPostRevoice(cell.app, id);
  change(cell, cell.revoice, true);
}

void offerRevoiceUndo(const CellPtr& cell) {
  ui::newMenu(
      cell->app, cell->owner,
      {{.str = core::tr(cell->app, "DeleteRevoice"), .fontColor = ui::kRed, .action = [cell] {
          const PostId id = firstId({cell->post->original_mid, cell->post->mid});
          if (cell->ownRequests) {
            cell->app.get<VxVoice>().tlDeleteRevoive(id);
          } else {
            tlDeleteRevoive(cell->app, id);
          }
          change(*cell, cell->revoice, false);
        }}});
}

void react(const CellPtr& cell, From from, std::string_view event, const Action& toggle) {
  core::guestPermission(cell->app, [&] {
    if (!cell->quiet) logTap(cell->app, event, *cell->post);
    if (!isOwn(cell->app, *cell->post) && !isPractice(*cell, from)) toggle();
  });
}

}  // namespace

CellPtr newCellState(App& app, const Group& group, const PostPtr& post) {
  return std::make_shared<CellState>(CellState{.app = app,
                                               .post = post,
                                               .group = group,
                                               .owner = group.lifetime(),
                                               .good = {post->favorited, post->favorite_count},
                                               .revoice = {post->revoiced, post->revoice_count}});
}

void tapGood(const CellPtr& cell, From from) {
  react(cell, from, "goodIconTap", [&] { toggleGood(*cell); });
}

void tapRevoice(const CellPtr& cell, From from) {
  react(cell, from, "revoiceIconTap",
        [&] { cell->revoice.on ? offerRevoiceUndo(cell) : revoice(*cell); });
}

void tapReply(const CellPtr& cell, From from) {
  const Page page = pageOnShow(cell->app);
  const bool skipsHook = page == Page::closeSpaceTweet ||
                         (page == Page::tweet && (from == From::viewer || isSpaceLink(*cell)));
  if (cell->replyBtn && !skipsHook) cell->replyBtn();
  const PostId id = replyIdOf(cell->app, *cell->post);
  if (!cell->ownRequests) return replyTo(cell->app, *cell->post, id, cell->replyClosed);
  cell->app.get<ReplyBox>().open({.replyId = id,
                                  .imageUrl = cell->post->user_image,
                                  .userName = cell->post->user_name,
                                  .onClose = cell->replyClosed,
                                  .quiet = true});
}

void tapShare(const CellPtr& cell) {
  App& app = cell->app;
  sharePost(app, *cell->post, app.G.place() == Place::openspace, app.config.defaultCommentUrl);
}

void tapMenu(const CellPtr& cell, From from, Action menuAction, Lifetime menuOwner) {
  if (isPractice(*cell, from)) return;
  if (cell->ownRequests)
    return cell->app.get<VxVoice>().openMenu(cell->owner, cell->post, menuAction);
  openMenu(cell->app, cell->owner, cell->post,
           {.onReply = cell->replyBtn, .onReplyClosed = cell->replyClosed});
  if (menuAction) cell->app.get<SetComment>().menuAction.set(menuOwner, std::move(menuAction));
}

}  // namespace vx::postcells
