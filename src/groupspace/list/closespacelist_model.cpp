#include "groupspace/list/closespacelist_model.h"

namespace vx::groupspace {

void ClosespacelistModel::send(Lifetime owner, Mode /*mode*/, core::Request request) {
  request.url = "/closespace/joined_spaces.php";
  app_.get<core::Vxnetwork>().networkRequest2(std::move(owner), std::move(request));
}

void ClosespacelistModel::receive(Mode mode, const Json& reply, Records records) {
  if (mode == Mode::first) clear();
  take(mode, std::move(records));
  if (reply.isObject()) setNextPage(reply["next_page"]);
}

}  // namespace vx::groupspace
