// The pages that make a space from the portal, and the page of a group's settings that a
// server's popup opens.
#include "contracts/ui.h"
#include "support/groups.h"
#include "tour/tour.h"

namespace vx::test {
namespace {

TEST_P(Tour, SpacePages) {
  Phone& ann = newUser(say("あかり", "Ann"));
  follow(*this, ann, newAccount(say("けんた", "Ben")));
  follow(*this, ann, newAccount(say("さくら", "Cleo")));
  const auto openPortalRow = [&](const std::string& detail) {
    // The portal's tab, whose picture follows the light mode.
    ann.tap(ann.shows("icon/closespace.png") ? "icon/closespace.png" : "icon/groupBtn.png");
    settle();
    ann.scrollTo(detail);
    ann.tap(detail);
    settle();
  };

  openPortalRow(
      say("だれでも入れる部屋。再生のみにもできます", "A room for all, or for listening only"));
  ann.tap("Done2");
  shot("space-page-checked");
  ann.tap("name box");
  ann.type(say("夜のおはなし会", "Bedtime stories"));
  ann.tap("detailIcon.png");
  settle();
  ann.type(say("みじかいお話を声でどうぞ", "Short stories, read aloud"));
  shot("space-page-info");
  ann.tap("Done");
  settle();
  ann.tap("styleIcon.png");
  ann.waitFor("theme");
  shot("space-page-theme", 2000);
  ann.tap("theme");
  settle();
  ann.tap("accessIcon.png");
  shot("space-page-access");
  ann.tap("PlayOnly_2");
  shot("space-page");
  ann.tap("close");
  ann.waitForScene("home");

  openPortalRow(say("えらんだメンバーだけの部屋", "A room for the members you choose"));
  ann.tap(say("けんた", "Ben"));
  shot("space-page-members");
  ann.tap("close");
  ann.waitForScene("home");

  const std::string sid = newGroup(*this, ann, {}, say("週末キャンプ部", "Weekend campers"));
  post(ann, "/closespace/update.php",
       {{"sid", sid},
        {"title", say("週末キャンプ部", "Weekend campers")},
        {"type", "2"},
        {"detail", say("湖のほとりで", "By the lake")}});
  ann.openLink(groupLink(sid));
  settle();
  ann.back();
  ann.waitForScene("home");
  // A server's popup with a button to the page.
  const std::string label = say("グループの設定", "Group settings");
  const Json frame = Json::object({{"x", 120}, {"y", 480}, {"width", 400}, {"height", 80}});
  const Json button = Json::array(
      {frame.with("type", "rect").with("rounded", 20).with("color", Json::array({152, 210, 77})),
       frame.with("type", "text").with("text", label).with("align", "center"),
       frame.with("type", "action")
           .with("action", Json::object({{"type", "scene"}, {"page", "lib.editCloseSpacePage"}}))});
  ann.get<contracts::Ui>().showLayout(button.dump());
  ann.tap(label);
  ann.waitFor(say("週末キャンプ部", "Weekend campers"));
  shot("group-settings", 1500);
  ann.tap("close");
  ann.waitForScene("home");
}

}  // namespace
}  // namespace vx::test
