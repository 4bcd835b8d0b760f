#include "groupspace/list/close_space.h"

#include "core/vxanalysis.h"
#include "core/vxnetwork.h"
#include "groupspace/list/create_close_cell.h"
#include "groupspace/list/os_select_spaces.h"
#include "groupspace/wizard/edited_thread.h"
#include "platform/crypto.h"
#include "recording/vxaudio.h"

namespace vx::groupspace {
namespace {

constexpr auto kSavedReply = "closeSpace.json";
constexpr auto kGroupsPage = "thread";  // where the list would have shown
constexpr double kToTopTime = 300;

}  // namespace

CloseSpace::CloseSpace(App& app, const ScrollView& scrollView)
    : app_(app), content_(scrollView.content()), table_(app, {.group = content_, .y = 0}) {
  app.get<CloseCells>().deleteAction.set(content_.lifetime(),
                                         [this](SpaceId sid) { table_.remove(sid.value); });
}

void CloseSpace::first() {
  page_ = 1;
  request(std::nullopt,
          [this](const std::vector<GroupSpaceRecord>& groups, const core::ServerReply& reply) {
            listed_.clear();
            empty_.removeSelf();
            table_.request(newRows(groups));
            if (!groups.empty()) {
              app_.files().writeText(app_.userInfoData.file(kSavedReply), reply.response);
              return;
            }
            empty_ = content_.newGroup();
            showNoGroups(app_, empty_, [&app = app_] {
              app.get<core::Vxanalysis>().session("group_setting");
              app.G.editThread = kNewGroup;
              createEditedThread(app);
            });
          });
}

void CloseSpace::newly(const ScrollView& scrollView, bool toTop) {
  const std::string token = token_ = randomText();
  request(std::nullopt, [this, scrollView, toTop, token](
                            const std::vector<GroupSpaceRecord>& groups, const core::ServerReply&) {
    std::vector<ui::TableCell> rows = newRows(groups);
    if (!rows.empty()) empty_.removeSelf();
    // Inserted one by one, the rows leave the reader where they were.
    for (std::size_t i = 0; i < rows.size(); ++i) table_.insert(i, rows[i]);
    if (!toTop || token != token_ || app_.G.nowPage != kGroupsPage || app_.G.home_tab != -1) {
      return;
    }
    scrollView.scrollToStart(kToTopTime);
    app_.get<recording::Vxaudio>().playSound("Audio/load.mp3");
  });
}

void CloseSpace::more() {
  request(++page_, [this](const std::vector<GroupSpaceRecord>& groups, const core::ServerReply&) {
    table_.more(newRows(groups));
  });
}

void CloseSpace::request(std::optional<int> page, Listener listener) {
  const auto answered = [listener = std::move(listener)](const core::ServerReply& reply) {
    std::vector<GroupSpaceRecord> groups;
    for (const Json& space : reply["spaces"].items()) {
      if (auto group = GroupSpaceRecord::read(space); group && group->sid) {
        groups.push_back(std::move(*group));
      }
    }
    listener(groups, reply);
  };
  app_.get<core::Vxnetwork>().networkRequest2(content_.lifetime(),
                                              {.url = "/closespace/joined_spaces.php",
                                               .fields = core::userFields(app_, {{"page", page}}),
                                               .listener = answered});
}

std::vector<ui::TableCell> CloseSpace::newRows(const std::vector<GroupSpaceRecord>& groups) {
  std::vector<ui::TableCell> rows;
  for (const GroupSpaceRecord& group : groups) {
    if (!listed_.insert(group.sid).second) continue;
    highest_ = std::max(highest_, group.sid);
    const Group row = table_.group().newGroup();
    row.attach<CreateCloseCell>(app_, row, group);
    rows.push_back({.group = row, .id = group.sid.value});
  }
  return rows;
}

}  // namespace vx::groupspace
