// A group's room: its posts and threads, the users present, the posting tools and the invitation.
#include "support/groups.h"

#include "support/media.h"
#include "tour/tour.h"

namespace vx::test {
namespace {

TEST_P(Tour, GroupRoom) {
  Phone& ann = newUser(say("あかり", "Ann"));
  Phone& ben = newUser(say("けんた", "Benjamin"));
  const Account cleo = newAccount(say("さくら", "Cleo"));
  const std::string sid =
      newGroup(*this, ann, {ben, cleo}, say("週末キャンプ部", "Weekend campers"));
  follow(*this, ann, newAccount(say("だいち", "Dan")));
  const auto speak = [&](const Account& user, const std::string& replyTo = "0") {
    const Json file = post(user, "/voice/upload.php", {{"effect", "no"}},
                           {{"voice", {"a.wav", "audio/wav", spokenWav(4)}}});
    const Fields fields{
        {"sid", sid}, {"type", "0"}, {"status", file["abs_url"].textOr()}, {"reply_to", replyTo}};
    return post(user, "/closespace/post.php", fields)["tweet_id"].textOr();
  };
  speak(cleo, speak(ann, speak(ben)));

  for (Phone* phone : {&ann, &ben}) phone->openLink(groupLink(sid));
  waitUntil([&] { return ann.count("presentUser") >= 2; });
  shot("group-room", 1500);
  ann.tap(nth(0, "hiddenConversationBtn.png"));
  shot("group-thread", 1000);
  ann.tap("showConversationBtn.png");

  ben.press("recButton");
  ann.waitFor("bubbleOnloginUser.png");
  shot(ben, "group-recording", 1500);
  speak(cleo);
  ann.waitFor("autoPlayStopBtn.png");
  shot("group-playing");
  ben.release();

  ann.tap(nth(0, "icon/reply.png"));
  shot("group-reply");
  ann.back();
  settle();
  ann.tap("closespaceInvite.png");
  ann.tap(say("だいち", "Dan"));
  shot("group-invitation");
  ann.tap("Done");
  ann.waitUntilGone("Done");
  EXPECT_EQ(post(ann, "/closespace/get_info.php", {{"sid", sid}})["member_count"].intOr(), 4);
}

TEST_P(Tour, GroupDetail) {
  Phone& ann = newUser(say("あかり", "Ann"));
  const Account ben = newAccount(say("けんた", "Benjamin"));
  const Account cleo = newAccount(say("さくら", "Cleo"));
  const std::string sid =
      newGroup(*this, ann, {ben, cleo}, say("週末キャンプ部", "Weekend campers"));
  post(ann, "/closespace/update.php",
       {{"sid", sid},
        {"title", say("週末キャンプ部", "Weekend campers")},
        {"type", "2"},
        {"detail", say("月に一度、近くの山でキャンプをします。道具の話も歓迎！",
                       "Once a month we camp in the hills nearby. Gear talk welcome!")}});

  ann.openLink(groupLink(sid));
  ann.waitFor("menuBtnBg.png");
  settle();
  ann.tap("menuBtnBg.png");
  ann.waitFor("LeaveTheGroup");
  shot("group-detail");
  ann.tap("LeaveTheGroup");
  shot("group-leave");
  ann.back();
  settle();

  ann.tap("Edit");
  ann.waitFor("GroupEdit");
  shot("group-edit");
  ann.tap(containing("Theme"));
  ann.waitFor(nth(2, "theme"));
  shot("group-edit-theme", 1800);
  ann.back();
  settle();
  ann.tap("Save");
  ann.waitUntilGone("GroupEdit");
  ann.back();
  ann.waitUntilGone("DescriptionAboutGroup");
  settle();

  ann.tap("members");
  ann.waitFor("Member");
  ann.waitFor(
      "@" + post(ann, "/users/show.php", {{"target_uid", ben.uid()}})["profile"]["alias"].textOr());
  shot("group-members");
}

}  // namespace
}  // namespace vx::test
