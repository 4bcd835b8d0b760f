#include "openspace/list/openspacelist_model.h"

#include <algorithm>

#include "core/library.h"
#include "core/set_user_info.h"
#include "openspace/room/openspace_model.h"

namespace vx::openspace {

void OpenspacelistModel::first() {
  clear();
  ListPager::first();
}

void OpenspacelistModel::send(Lifetime owner, Mode mode, core::Request request) {
  request.url = "/openspace/new_spaces.php";
  // The word goes ahead of the pager's sort.
  if (searchWord_) {
    auto& fields = request.fields;
    const auto sort = std::ranges::find(fields, "sort", &core::Field::name);
    fields.insert(sort, {"word", core::url_encode(*searchWord_)});
  }
  if (mode == Mode::update) {
    std::vector<std::string> sids;
    for (const OpenSpaceRecord& record : list_) sids.push_back(record.sid.text());
    request.url = "/openspace/selected_spaces.php";
    request.fields.push_back({"sid", core::join(sids, ",")});
  }
  app_.get<core::Vxnetwork>().request(std::move(owner), std::move(request));
}

void OpenspacelistModel::receive(Mode mode, const Json& reply, Records records) {
  const Records taken = take(mode, records);
  if (mode == Mode::first) app_.runtime().dispatchEvent(SpaceListFirstEvent{taken, this});
  if (mode == Mode::more) app_.runtime().dispatchEvent(SpaceListMoreEvent{taken, this});

  for (const OpenSpaceRecord& record : records) app_.get<LiveSpaces>().setData(record);
  if (reply["next_page"].exists()) setNextPage(reply["next_page"]);
  for (const char* flag : {"tutorial_avatar", "face_edit"}) {
    if (reply[flag].exists()) app_.get<core::SetUserInfo>().reload();
  }
}

}  // namespace vx::openspace
