// Every kind of post cell: in a group's room, and by themselves in the forms that other pages use.
#include <algorithm>

#include "postcells/comment_overlay.h"
#include "postcells/large_picture.h"
#include "postcells/set_comment.h"
#include "postcells/single_post_scene.h"
#include "support/groups.h"
#include "support/journey_posts.h"
#include "tour/tour.h"
#include "ui/palette.h"

namespace vx::test {
namespace {

// Fills a new group with one post of each kind, and answers its sid.
std::string chat(Journey& journey, const Account& ann, const Account& ben,
                 const std::string& title) {
  const std::string sid = newGroup(journey, ann, {ben});
  const std::string linked =
      journey.post(ann, "/openspace/create.php", {{"title", title}, {"type", "1"}})["sid"].textOr();
  const auto say = [&](const Account& user, const char* type, Fields fields) {
    fields.insert({{"sid", sid}, {"type", type}});
    EXPECT_EQ(journey.post(user, "/closespace/post.php", fields)["result"].textOr(), "success");
  };

  const std::string picture = uploadSamplePicture(journey, ben);
  say(ben, "0", {{"status", uploadVoice(journey, ben, 11.5)}});
  say(ann, "0", {{"status", uploadVoice(journey, ann, 3.5)}, {"tags", "camp,coffee"}});
  say(ben, "3", {{"status", uploadVoice(journey, ben, 5.5)}, {"sub_status", picture}});
  say(ann, "1", {{"status", "102"}});
  say(ben, "4", {{"status", linked}});
  return sid;
}

TEST_P(Tour, GroupCells) {
  Phone& phone = newUser(say("あかり", "Ann"));
  phone.openLink(groupLink(chat(*this, phone, newAccount(say("けんた", "Benjamin")), "Campfire")));
  phone.waitFor("stamp");
  shot("cells-group", 1500);
  phone.drag({320, 800}, {0, -500});
  phone.tap(nth(1, "Btn/normalLongPlayBtn.png"));
  shot("cells-group-playing");
  phone.tap("picture");
  shot("cells-group-picture");
  phone.tap("svReplyBtn.png");
  shot("cells-reply-box");
}

TEST_P(Tour, PostCells) {
  staged = true;
  const Account ann = newAccount(say("あかり", "Ann"));
  Phone& phone = newPhone();
  phone.signIn(ann.profile);
  const std::string sid = chat(*this, ann, newAccount(say("けんた", "Benjamin")), "Campfire");
  auto posts =
      PostRecord::readList(post(ann, "/closespace/get_tweets_desc.php", {{"sid", sid}})["tweets"]);
  std::ranges::reverse(posts);
  ASSERT_EQ(posts.size(), 5u);

  App& app = phone.app();
  auto& cells = phone.get<postcells::SetComment>();
  Owned<Group> page;
  const auto show = [&](const char* nowPage, double x, const auto& makeCell) {
    app.G.nowPage = nowPage;
    page = phone.stage().sceneLayer().newGroup();
    page.newRect(app.screen(), ui::kBackground);
    double y = 24;
    for (const PostPtr& post : posts) {
      const postcells::PostCell cell = makeCell(post);
      cell.group.setPosition({x, std::exchange(y, y + cell.height + 16)});
    }
    phone.settle();
  };
  const auto wide = [&](const PostPtr& post) {
    return cells.create(page, post, {.widthType = postcells::WidthType::wide});
  };

  show("closeSpaceTweet", 0, [&](const PostPtr& post) { return cells.createReply(page, post); });
  shot("cells-thread");

  posts[0]->revoiced_user_name = say("さくら", "Sakura");
  show("tweet", 85, [&](const PostPtr& post) { return cells.create(page, post); });
  shot("cells-narrow");

  show("allCommentList", 0, wide);
  phone.tap(nth(0, "icon/good.png"));
  shot("cells-comment-list", 2000);
  phone.tap("picture");
  shot("cells-large-picture");
  phone.tap("menuBtnBg.png");
  shot("cells-menu");
}

// The older page and overlay of one post, which nothing opens, put up by hand.
TEST_P(Tour, OlderPostPages) {
  staged = true;
  const Account account = newAccount(say("あん", "Ann"));
  Phone& phone = newPhone();
  phone.signIn(account.profile);
  const auto posts = PostRecord::readList(post(account, "/timeline/home_timeline.php")["tweets"]);
  const auto of = [&](PostType type) {
    const auto found = std::ranges::find(posts, type, [](auto& post) { return post->type; });
    return found == posts.end() ? nullptr : *found;
  };
  const PostPtr voice = of(PostType::voice);
  const PostPtr picture = of(PostType::pictureWithVoice);
  if (!voice || !picture) return void(ADD_FAILURE() << "no sample voice or picture");
  phone.scenes().add(postcells::SinglePostScene::kName, [&phone] {
    return std::make_unique<postcells::SinglePostScene>(phone.app());
  });
  fromHome(phone);
  phone.open(postcells::SinglePostScene::kName, Json::object({{"mid", voice->mid}}));
  shot("older-post-page", 2000);
  phone.tap("Btn/svReplyBtn.png");
  shot("older-post-page-reply");
  phone.back();
  settle();
  fromHome(phone);
  phone.open(postcells::SinglePostScene::kName, Json::object({{"mid", picture->mid}}));
  shot("older-post-page-picture", 2000);
  fromHome(phone);
  postcells::CommentOverlay overlay(phone.app());
  overlay.show(voice);
  shot("older-voice-overlay", 1500);
  overlay.close();
}

}  // namespace
}  // namespace vx::test
