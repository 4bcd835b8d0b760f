// The list of live open spaces. Home shows the app's own, `app.get<OpenspacelistModel>()`.
#pragma once

#include "openspace/list/list_pager.h"
#include "openspace/open_space_record.h"

namespace vx::openspace {

// These two are sent app-wide by every such list, after its hook.
// `model` is the list that answered.
struct SpaceListFirstEvent {
  static constexpr auto name = "openspacelist_model-firstResponse-finish";
  std::vector<OpenSpaceRecord> data;
  const void* model = nullptr;
};

struct SpaceListMoreEvent {
  static constexpr auto name = "openspacelist_model-moreResponse-finish";
  std::vector<OpenSpaceRecord> data;
  const void* model = nullptr;
};

class OpenspacelistModel : public ListPager<OpenSpaceRecord> {
 public:
  using ListPager::ListPager;

  // Empties the list at once.
  void first() override;

 private:
  void send(Lifetime owner, Mode mode, core::Request request) override;
  void receive(Mode mode, const Json& reply, Records records) override;
};

}  // namespace vx::openspace
