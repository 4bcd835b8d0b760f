#include "groupspace/detail/closespace_members.h"

#include "contracts/users.h"
#include "core/services.h"
#include "core/translations.h"
#include "groupspace/detail/group_members.h"
#include "platform/display/scroll_view.h"
#include "ui/btn.h"
#include "ui/page_view.h"
#include "ui/userimage.h"

namespace vx::groupspace {
namespace {

constexpr Color kDimmer = Color::grey(0, 178);  // alpha 0.7
constexpr double kRowHeight = 120;
constexpr double kIconSize = 82;
constexpr double kTextLeft = 130;
constexpr double kTextSize = 22;
constexpr Color kAliasColor = Color::grey(189);
constexpr Color kPressed{145, 208, 95, 120};

void addRow(App& app, const ui::Sheet& sheet, const Group& list, int index,
            const MemberRecord& member) {
  const double top = index * kRowHeight;
  const Group row = ui::newRect(app, {.group = list,
                                      .frame = {0, top, W, kRowHeight},
                                      .color = kWhite,
                                      .pushedColor = kPressed,
                                      .edgeColor = Color::grey(225),
                                      .action = [&app, sheet, uid = member.uid] {
                                        sheet.close();
                                        app.get<contracts::Users>().openUserPage(uid);
                                      }});
  const double middle = kRowHeight / 2;
  ui::newCircle(app, {.group = row,
                      .image_url = member.userimage,
                      .position = {24, middle - kIconSize / 2},
                      .size = kIconSize});
  row.newText({member.name, kTextSize, kBlack}).at(Anchor::centerLeft, {kTextLeft, middle - 15});
  row.newText({"@" + member.alias, kTextSize, kAliasColor})
      .at(Anchor::centerLeft, {kTextLeft, middle + 15});
}

}  // namespace

ui::Sheet showClosespaceMembers(App& app, Lifetime owner, SpaceId sid) {
  app.get<core::Analytics>().logEvent("groupMemberPage");
  struct Shown {
    ui::Sheet sheet;
    Group list;
  };
  const auto shown = std::make_shared<Shown>();
  const Action load = [&app, shown, sid] {
    // The list's lifetime drops a reply that comes after the sheet has gone.
    requestMembers(app, shown->list.lifetime(), sid,
                   [&app, shown](const std::vector<MemberRecord>& members) {
                     for (std::size_t i = 0; i < members.size(); ++i) {
                       addRow(app, shown->sheet, shown->list, static_cast<int>(i), members[i]);
                     }
                   });
  };
  shown->sheet = ui::Sheet(app, {.owner = std::move(owner),
                                 .motion = ui::Motion::fromRight,
                                 .time = sceneTimer[0],
                                 .filter = kDimmer,
                                 .onShown = load});
  const ui::PageView page = ui::newPageView(app, {.group = shown->sheet.group(),
                                                  .title = core::tr(app, "Member"),
                                                  .titleSize = 40,
                                                  .backAction = shown->sheet.closer(),
                                                  .background = Color::grey(250)});
  shown->list = ScrollView(page.content, {.frame = page.body, .endPadding = 40}).content();
  return shown->sheet;
}

}  // namespace vx::groupspace
