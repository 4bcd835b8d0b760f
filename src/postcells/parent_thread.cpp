#include "postcells/parent_thread.h"

#include <algorithm>
#include <memory>

#include "core/vxnetwork.h"
#include "postcells/set_comment.h"

namespace vx::postcells {
namespace {

constexpr std::size_t kLongestThread = 30;

struct Walk {
  App& app;
  Lifetime owner;
  std::function<void(std::vector<PostPtr>)> done;
  std::vector<PostPtr> parents;  // from the direct parent up

  void ask(const std::shared_ptr<Walk>& self, PostId mid) {
    const auto finish = [self] {
      std::ranges::reverse(self->parents);
      self->done(std::move(self->parents));
    };
    app.get<core::Vxnetwork>().networkRequest2(
        owner, {.url = "/timeline/show.php",
                .fields = core::userFields(app, {{"mid", mid}}),
                .listener =
                    [self, finish](const core::ServerReply& reply) {
                      const PostPtr parent = PostRecord::read(reply["data"]);
                      if (!parent) return finish();
                      self->parents.push_back(parent);
                      if (!parent->reply_to || self->parents.size() >= kLongestThread) {
                        return finish();
                      }
                      self->ask(self, parent->reply_to);
                    },
                .gaveUp = finish});
  }
};

}  // namespace

void loadParentThread(App& app, Lifetime owner, PostId replyTo,
                      std::function<void(std::vector<PostPtr>)> done) {
  if (!replyTo) return done({});
  const auto walk = std::make_shared<Walk>(Walk{app, std::move(owner), std::move(done), {}});
  walk->ask(walk, replyTo);
}

double addThreadCells(App& app, const Group& group, const std::vector<PostPtr>& thread, double gap,
                      const Action& replyBtn) {
  double y = 0;
  for (const PostPtr& post : thread) {
    const PostCell cell = app.get<SetComment>().t_create(group, post, replyBtn);
    if (!cell.group) continue;
    cell.group.setY(y);
    y += cell.height + gap;
  }
  return y;
}

}  // namespace vx::postcells
