// The post card, and the pages and sheets of one post.
#include "contracts/discovery.h"
#include "core/back_library.h"
#include "core/library.h"
#include "core/session.h"
#include "core/translations.h"
#include "recording/post_comment.h"
#include "timeline/card/card_buttons.h"
#include "timeline/card/post_card.h"
#include "timeline/card/tag_field.h"
#include "timeline/details/timeline_comment_option.h"
#include "timeline/fixture.h"
#include "timeline/replies/timeline_reply.h"
#include "timeline/replies/timeline_reply_cell_view.h"
#include "timeline/replies/timeline_reply_model.h"
#include "timeline/timeline_model.h"
#include "ui/palette.h"

namespace vx::test {
namespace {

using timeline::TimelineModel;

constexpr auto kTag = "/messagetag/update.php";
constexpr auto kGetReplies = "/timeline_reply/get.php";
constexpr auto kPostReply = "/timeline_reply/post.php";

std::string kana(int count) {
  std::string text;
  while (count-- > 0) text += "あ";
  return text;
}

Json reply(int id, const std::string& comment) {
  return Json::object({{"id", id}, {"username", "Cy"}, {"alias", "cy"}, {"comment", comment}});
}

Json replies(const std::vector<Json>& list) { return Json::object({{"data", Json::array(list)}}); }

struct Card : HomeTest {};

TEST_F(Card, IsAsHighAsWhatItDraws) {
  constexpr auto kPages = R"([{"image":"a?w=640&h=480"},{"image":"b?w=320&h=450"}])";
  const auto picture = [](const char* url) { return post(1, {{"type", 2}, {"status", url}}); };
  const std::vector<std::pair<Json, double>> cases{
      {post(1), 720},
      {post(1, {{"revoiced_user_name", "Cy"}}), 780},
      {picture("a-w=320-h=480.png"), 1140},
      {post(1, {{"type", "3"}, {"sub_status", "a?h=100&w=200"}}), 500},
      {picture("a-w=0-h=480.png"), 820},
      {picture("a-w=wide-h=480.png"), 820},
      {picture("a-w=320-h=0.png"), 820},
      {post(1, {{"type", 6}}), 820},
      {post(1, {{"type", 7}, {"status", Json::parse(kPages)}}), 1080},
      {post(1, {{"tags", Json::parse(R"([{},{"title":"after the end"}])")}}), 720},
      {post(1, {{"type", 99}}), 820},
      {post(1, {{"type", -1}}), 745},
  };
  for (const auto& [json, height] : cases) {
    EXPECT_EQ(timeline::PostCard(app(), PostRecord::read(json)).height(), height) << json.dump();
  }
}

// The six buttons by their reference points 50, 150, 250, 350, 470 and 580: each icon's left
// edge 46 before it (the share icon 16), each count 40 after it.
TEST_F(Card, TheButtonsStandAtTheirReferencePoints) {
  http().serve("/ben.png", png({100, 100}));
  openTimeline({post(1, {{"user_image", "http://server.test/ben.png"}})});
  const double left = find("post 1").contentBounds().x - 110;  // the card's left edge
  const std::vector<std::pair<const char*, double>> icons{
      {"timeline/goodicon.png", 4},      {"timeline/revoiceicon.png", 104},
      {"timeline/commenticon.png", 204}, {"timeline/microphoneicon.png", 304},
      {"timeline/shareicon.jpg", 454},   {"timeline/menueicon.png", 534}};
  for (const auto& [picture, x] : icons) {
    EXPECT_EQ(find(picture).contentBounds().x - left, x) << picture;
  }
  for (const auto& [count, x] : {std::pair{"30", 90.0}, {"40", 190.0}, {"50", 290.0}}) {
    EXPECT_EQ(find(count).contentBounds().x - left, x) << count;
  }
  EXPECT_TRUE(shows("ben.png"));
  const Rect icon = find("ben.png").contentBounds();
  EXPECT_NEAR(icon.width, 104 * 0.94, 0.5);
  EXPECT_NEAR(icon.x - left, 0, 0.5);
  EXPECT_NEAR(icon.y, find("post 1").contentBounds().y - 41 - 6, 0.5);
  // The first card's icon shows whole under the list's top edge.
  EXPECT_NEAR(icon.y, SH + 104, 0.5);
}

TEST_F(Card, ALikeShowsAtOnceOnEveryRowOfThePost) {
  openTimeline({post(7, {{"original_mid", 9}}), post(7)});
  tap(nth(0, "timeline/goodicon.png"));
  EXPECT_TRUE(shows("31"));
  EXPECT_EQ(http().last("/timeline/post_good.php").field("mid"), "7");

  wait(1500);  // for the toast
  drag({320, 1000}, {0, -900});
  tap("timeline/goodiconpushed.png");
  EXPECT_TRUE(shows("30"));
  EXPECT_EQ(http().count("/timeline/delete_good.php"), 1);
}

TEST_F(Card, ARevoiceIsUndoneThroughASheet) {
  openTimeline({post(7)});
  tap("timeline/revoiceicon.png");
  EXPECT_EQ(http().last("/timeline/update.php").field("status"), "7");
  wait(1500);  // for the toast
  tap("timeline/revoiceiconpushed.png");
  tap("Cancel");
  settle();
  EXPECT_TRUE(shows("41"));

  tap("timeline/revoiceiconpushed.png");
  tap("DeleteRevoice");
  EXPECT_TRUE(shows("40"));
  EXPECT_EQ(http().count("/timeline/destroy.php"), 1);
  EXPECT_TRUE(get<TimelineModel>().find(PostId(7)));
}

TEST_F(Card, AnOwnPostCannotBeLikedOrReported) {
  openTimeline({ownPost(7)});
  tap("timeline/goodicon.png");
  tap("timeline/revoiceicon.png");
  EXPECT_TRUE(shows("30"));
  EXPECT_TRUE(shows("40"));
  tap(kMenu);
  waitFor("DeleteVoice");
  EXPECT_FALSE(shows("ReportInappropriate_3"));
}

TEST_F(Card, ANewTagJoinsTheSharedRecordAndMakesRoomForItself) {
  openTimeline({post(7), post(6)});
  const PostPtr record = get<TimelineModel>().find(PostId(7));
  const double next = yOf("post 6");
  choose("タグ付け");
  type("x");  // typed, and then erased
  for (const std::string& refused : {std::string(), kana(21)}) {
    type(refused);
    tap("RegisterTag");
  }
  wait(1500);  // for the toast
  EXPECT_EQ(http().count(kTag), 0);

  type(kana(20));
  tap("RegisterTag");
  tap("RegisterTag");
  EXPECT_EQ(http().count(kTag), 1);
  http().last(kTag).reply(Json::object({{"result", "success"}, {"tag", kana(20)}}));
  EXPECT_EQ(count(kana(20)), 2);
  tap("close");
  settle();
  EXPECT_EQ(get<TimelineModel>().find(PostId(7)), record);
  EXPECT_EQ(record->tags->size(), 1);
  EXPECT_GT(yOf("post 6"), next + 40);
}

TEST_F(Card, ATagThePostHasAlreadyIsNotShownTwice) {
  openTimeline({post(7, {{"tags", Json::array({Json::object({{"title", "night"}})})}})});
  choose("タグ付け");
  type(" night ");
  tap("RegisterTag");
  EXPECT_EQ(http().last(kTag).field("tag"), "night");
  http().last(kTag).reply(Json::object({{"result", "success"}, {"tag", "night"}}));
  EXPECT_EQ(get<TimelineModel>().find(PostId(7))->tags->size(), 1);
  EXPECT_EQ(count("night"), 2);  // in the popup and on the card
}

// The popup's own layout; it tells when it has grown, and its placeholder goes at the first input.
TEST_F(Card, TheTagPopupStandsAsDrawnAndTellsWhenItIsOpen) {
  const PostPtr record = PostRecord::read(post(7, {{"tags", Json::parse(R"([{"title":"one"},
      {"title":"two"}])")}}));
  int shown = 0;
  const auto popup = timeline::openTagField(app(), lifetime(), *record);
  popup->addEventListener<timeline::TagFieldShowEvent>(lifetime(), [&](const auto&) { ++shown; });
  wait(290);
  EXPECT_EQ(shown, 0);
  settle();
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(find("RegisterTag").contentBounds().center(), Point(W - 80, 130));
  EXPECT_EQ(find("TagPlaceholder").contentBounds().center(), Point(W / 2 - 30, 130));
  const Rect one = find("one").contentBounds();
  EXPECT_EQ(one.x, 50);
  EXPECT_EQ(one.center().y, 200);
  EXPECT_EQ(find("two").contentBounds().x, one.right() + 30);

  type("x");
  type("");
  EXPECT_FALSE(shows("TagPlaceholder"));

  // It fades out in 200 ms with an in-back easing, which holds it opaque for the first half.
  const DisplayObject sheet = find("RegisterTag").parent().parent().parent();
  tap("close");
  wait(100);
  EXPECT_EQ(sheet.alpha(), 1);
  wait(110);
  EXPECT_FALSE(shows("RegisterTag"));
}

// The answer of a tag request reaches only the popups that are open when it comes.
TEST_F(Card, ATagAnswerThatComesAfterThePopupHasClosedShowsNothing) {
  openTimeline({post(7, {{"tags", Json::array()}})});
  choose("タグ付け");
  type("night");
  tap("RegisterTag");
  EXPECT_EQ(http().last(kTag).order,
            std::vector<std::string>({"token", "token", "uid", "tag", "mid"}));
  const PostPtr cached = get<TimelineModel>().find(PostId(7));
  ASSERT_EQ(cached->tags->size(), 1);  // before any answer
  EXPECT_EQ(cached->tags->back().message_id, PostId(7));
  tap("close");
  settle();
  http().last(kTag).reply(Json::object({{"result", "failure"}, {"reason", "invalid string"}}));
  EXPECT_FALSE(shows("TagRefused"));

  get<timeline::TagField>().post(PostId(7), "day");
  EXPECT_EQ(get<TimelineModel>().find(PostId(7))->tags->size(), 2);
}

TEST_F(Card, TheTreeButtonLeadsToTheContentTreeExceptOfAVideo) {
  for (const int type : {6, 0}) {
    const Group row = stage().sceneLayer().newGroup().at({320, 600});
    const auto buttons = row.attach<timeline::CardButtons>(
        app(), row, PostRecord::read(post(7, {{"type", type}})), true);
    EXPECT_EQ(buttons->creaetTreeBtn().isVisible(), type != 6);
  }
  tap("timeline/contentstreeicon.png");
  waitForScene("Controller.contentsTree");
  EXPECT_EQ(http().last("/timeline/get_tree.php").field("mid"), "7");
}

TEST_F(Card, TheCacheForgetsItsPostsAtLogout) {
  openTimeline({post(7)});
  get<core::Session>().logout();
  EXPECT_FALSE(get<TimelineModel>().find(PostId(7)));
}

struct PostModel : HomeTest {
  TimelineModel& model() { return get<TimelineModel>(); }
};

TEST_F(PostModel, TheIllustrationsAreAskedOfTheOwnServerOnly) {
  std::size_t announced = 0;
  model().addEventListener<timeline::GetIllustEvent>(
      lifetime(), [&](const auto& event) { announced = event.data.size(); });
  for (const char* url : {"", "http://evil.test/cats.php", "http://server.test.evil/cats.php",
                          "http://server.test@evil.test/cats.php"}) {
    model().getIllust(url);
  }
  EXPECT_EQ(http().count("/timeline/get_illust.php"), 4);
  EXPECT_EQ(http().count("/cats.php"), 0);

  model().getIllust("http://server.test/cats.php");
  http().last("/cats.php").reply(Json::array({post(1), post(2)}));
  EXPECT_EQ(announced, 2);
}

TEST_F(PostModel, ALayoutIsAnnouncedOnlyWhenTheReplyHasABody) {
  std::string heard;
  model().addEventListener<timeline::GetTreeEvent>(lifetime(), [&](auto) { heard += "tree "; });
  model().addEventListener<timeline::GetMaterialEvent>(lifetime(),
                                                       [&](auto) { heard += "material"; });
  for (const char* body : {"", "[]"}) {
    model().getTree(PostId(7));
    model().getMaterial();
    EXPECT_EQ(http().last("/timeline/get_tree.php").field("mid"), "7");
    http().last("/timeline/get_tree.php").reply(body);
    http().last("/timeline/get_material.php").reply(body);
  }
  EXPECT_EQ(heard, "tree material");
}

TEST_F(PostModel, ADubbingGoesOutWithItsTagsJoinedByCommas) {
  model().post(
      {.status = "voice.m4a", .subStatus = "7", .statusType = recording::StatusType::dubbing},
      {"a", "b"});
  EXPECT_EQ(http().last("/timeline/update.php").field("type"), "8");
  EXPECT_EQ(http().last("/timeline/update.php").field("tags"), "a,b");
}

// The request frame puts its own token first; the reading of one post names the user before it.
TEST_F(PostModel, ReadingAPostNamesTheUserBeforeItsToken) {
  model().getComment(PostId(9));
  EXPECT_EQ(http().last("/timeline/show.php").order,
            std::vector<std::string>({"token", "uid", "token", "language", "mid"}));
  model().postLike(PostId(9));
  EXPECT_EQ(http().last("/timeline/post_good.php").order,
            std::vector<std::string>({"token", "token", "uid", "language", "mid"}));
}

TEST_F(PostModel, ActionsAnnounceTheirRepliesAndTakeThePostFromTheLists) {
  model().putComment(PostId(7), PostRecord::read(post(7)));
  std::vector<std::string> heard;
  const auto hear = [&](const char* what) {
    return [&heard, what](const auto& event) { heard.push_back(what + event.mid.text()); };
  };
  model().addEventListener<timeline::TakeCommentEvent>(lifetime(), hear("take "));
  model().addEventListener<timeline::PostLikeEvent>(lifetime(), hear("like "));
  model().addEventListener<timeline::PostUnlikeEvent>(lifetime(), hear("unlike "));
  model().addEventListener<timeline::DeleteCommentEvent>(lifetime(), hear("deleted "));

  model().postLike(PostId(7));
  model().postUnlike(PostId(7));
  http().last("/timeline/post_good.php").reply(Json::object({{"mid", "7"}}));
  http().last("/timeline/delete_good.php").reply(Json::object({{"mid", 7}}));
  model().postUnrevoice(PostId(7));
  EXPECT_TRUE(model().find(PostId(7)));  // still there for the count that follows
  http().last("/timeline/destroy.php").reply(Json::object({{"mid", 7}}));
  model().destroyComment(PostId(7));
  EXPECT_EQ(heard,
            std::vector<std::string>({"like 7", "unlike 7", "take 7", "deleted 7", "take 7"}));
}

TEST_F(PostModel, APostIsReadFromTheCacheOrElseFromTheServer) {
  std::vector<PostId> announced;
  model().addEventListener<timeline::GetCommentEvent>(
      lifetime(), [&](const timeline::GetCommentEvent& event) { announced.push_back(event.mid); });
  EXPECT_FALSE(model().getCommentFromCache(PostId(8)));
  EXPECT_EQ(http().count("/timeline/show.php"), 0);

  model().getCommentFromServer(PostId(8));
  http()
      .last("/timeline/show.php")
      .reply(Json::object({{"data", Json::object({{"comment", "x"}})}}));
  EXPECT_TRUE(announced.empty());  // a post without its id is kept nowhere
  model().getCommentFromServer(PostId(8));
  http().last("/timeline/show.php").reply(Json::object({{"data", post(8)}}));
  const PostPtr cached = model().getCommentFromCache(PostId(8));
  ASSERT_TRUE(cached);
  EXPECT_EQ(cached->comment, "post 8");
  EXPECT_EQ(announced, std::vector<PostId>({PostId(8), PostId(8)}));
}

TEST_F(PostModel, TheHomeTimelineIsReadIntoTheCacheWithTheWidestCursors) {
  model().getTimeline();
  SentRequest& first = http().last(kFeed);
  EXPECT_EQ(first.order, std::vector<std::string>({"token", "uid", "token"}));
  first.reply(Json::object({{"tweets", Json::array({post(9, {{"original_mid", 19}}), post(8)})},
                            {"since_id", 19},
                            {"max_id", "8"}}));
  EXPECT_TRUE(model().find(PostId(9)));
  EXPECT_FALSE(model().find(PostId(19)));

  model().getTimeline({.max_id = PostId(8), .since_id = PostId(19)});
  EXPECT_EQ(http().last(kFeed).field("max_id"), "8");
  EXPECT_FALSE(http().last(kFeed).has("since_id"));
  http().last(kFeed).reply(feed({post(5)}).with("since_id", 5));
  model().getTimeline({.since_id = PostId(19)});
  EXPECT_EQ(http().last(kFeed).field("since_id"), "19");
  EXPECT_EQ(model().since_id, PostId(19));
  EXPECT_EQ(model().max_id, PostId(5));
  EXPECT_TRUE(model().find(PostId(5)));
}

struct PostPage : HomeTest {};

// Under a full-size picture the replies start at the picture's height, the status bar, 150 and
// the tags; the card's buttons stand 120 below the picture's height.
TEST_F(PostPage, RepliesStandUnderAFullSizePicture) {
  http().serve("/wide.png", png({640, 320}));
  openTimeline({post(7, {{"type", 2}, {"status", "http://server.test/wide.png?w=640&h=320"}})});
  choose("VoicePage");
  http().last(kGetReplies).reply(replies({reply(1, "ours")}));
  settle();
  // The list leaves room above the card for its icon, which shows whole under the header.
  const double top = ui::kTitleBarHeight + timeline::kIconRise;
  EXPECT_NEAR(yOf("ours"), top + 320 + SH + 150 + 50, 0.5);
  EXPECT_NEAR(find(kMenu).contentBounds().center().y, top + 320 + 120 + 24, 0.5);
  EXPECT_NEAR(find(nth(0, "image/no_userimage.png")).contentBounds().y, ui::kTitleBarHeight, 0.5);
}

TEST_F(PostPage, ShowsOnlyItsOwnRepliesAndEachOnce) {
  openTimeline({post(7)});
  open("Controller.singleComment", Json::object({{"mid", 3}}));
  back();
  settle();
  choose("VoicePage");
  back();
  settle();
  choose("VoicePage");
  const auto asked = http().pending(kGetReplies);
  ASSERT_EQ(asked.size(), 3);
  asked[1]->reply(replies({reply(1, "ours")}));
  asked[2]->reply(replies({reply(1, "ours")}));
  asked[0]->reply(replies({reply(2, "theirs")}));
  EXPECT_EQ(count("ours"), 1);
  EXPECT_FALSE(shows("theirs"));
  EXPECT_GT(yOf("ours"), yOf(kMenu));

  tap("ReplyToReply");
  waitForScene("Controller.timelineReply");
  EXPECT_TRUE(shows("ours"));
  EXPECT_EQ(http().count(kGetReplies), 3);
}

TEST_F(PostPage, DeletingGoesBackAndTakesThePostOutOfHomeAndTheCache) {
  openTimeline({ownPost(7), post(6)});
  choose("VoicePage");
  tap(nth(0, kMenu));
  tap("DeleteVoice");
  wait(450);  // the page leaves at once, and home's cell half a second later
  EXPECT_EQ(scene(), "home");
  EXPECT_GT(yOf("post 6"), 200);
  settle();
  EXPECT_LT(yOf("post 6"), 200);
  EXPECT_FALSE(get<TimelineModel>().find(PostId(7)));
}

TEST_F(PostPage, WithoutAPostIdItIsEmptyAndLeadsBack) {
  openTimeline({post(7)});
  for (const char* query : {"singleComment&status=x7", "single&type=openspace&status=7"}) {
    openLink(std::string("voxiro://open?page=") + query);
    waitForScene("Controller.singleComment");
    EXPECT_FALSE(shows("post 7"));
    tap("back");
    waitForScene("home");
  }
  EXPECT_EQ(http().count("/timeline/show.php") + http().count(kGetReplies), 0);
}

struct Thread : HomeTest {
  Thread() {
    openTimeline({post(7)});
    tap("timeline/commenticon.png");
    waitForScene("Controller.timelineReply");
  }

  void send(const std::string& text) {
    wait(2000);
    type(text);
    submit();
  }

  void accept(const std::string& text) {
    const Json sent = reply(100 + http().count(kPostReply), text);
    http().last(kPostReply).reply(Json::object({{"mid", 7}, {"data", sent}}));
  }
};

// "Reply" is announced on the cells' module and the text to send on the view's; the cell stands as
// drawn: the name and the line of the date from 10, the comment from 50, "Reply" 10 before the
// date and the date 10 from the right edge.
TEST_F(Thread, ACellAndTheViewAnnounceWhatTheUserDoes) {
  std::vector<std::string> heard;
  get<timeline::TimelineReplyCellView>()
      .addEventListener<timeline::TimelineReplyCellView::ReplyEvent>(
          lifetime(), [&](const auto& event) {
            heard.push_back(event.reply_id.text() + " " + event.reply_user_alias);
          });
  get<timeline::TimelineReplyView>().addEventListener<timeline::TimelineReplyView::PostReplyEvent>(
      lifetime(), [&](const auto& event) { heard.push_back(event.comment); });
  http().last(kGetReplies).reply(replies({reply(4, "first").with("date", "2020-01-02 03:04:05")}));
  settle();
  const Rect name = find("Cy").contentBounds();
  const double top = name.y - 10;
  EXPECT_NEAR(name.x, 120, 0.01);
  EXPECT_NEAR(find("first").contentBounds().x, 120, 0.01);
  EXPECT_NEAR(find("first").contentBounds().y, top + 50, 0.01);
  const Rect date = find("01.02").contentBounds();
  EXPECT_NEAR(date.right(), W - 10, 0.01);
  EXPECT_NEAR(find("ReplyToReply").contentBounds().right(), date.x - 10, 0.01);
  EXPECT_FALSE(shows("NoReplies"));

  tap("ReplyToReply");
  send("@cy hello");
  EXPECT_EQ(heard, std::vector<std::string>({"4 cy", "@cy hello"}));
  EXPECT_EQ(http().last(kPostReply).field("reply_id"), "4");
}

TEST_F(Thread, AReplyJoinsTheListAndRaisesTheCardsCount) {
  http().last(kGetReplies).reply(replies({reply(4, "first")}));
  tap("ReplyToReply");
  EXPECT_TRUE(shows("@cy "));
  send("a & b");
  EXPECT_EQ(http().last(kPostReply).field("comment"), "a+%26+b");
  EXPECT_EQ(http().last(kPostReply).field("reply_id"), "4");
  accept("a & b");
  EXPECT_GT(yOf("a & b"), yOf("first"));

  for (const std::string& refused : {std::string("a & b"), std::string(), kana(141)}) send(refused);
  EXPECT_TRUE(shows("-1"));
  EXPECT_EQ(http().count(kPostReply), 1);
  send(kana(140));
  EXPECT_FALSE(http().last(kPostReply).has("reply_id"));

  // The count follows even when the answer comes after the user has left.
  back();
  accept(kana(140));
  waitFor("52");
}

TEST_F(Thread, ARefusedReplyComesBackToBeSentAgain) {
  http().last(kGetReplies).reply(Reply::failure());
  EXPECT_TRUE(shows("NoReplies"));
  send("hello");
  http().last(kPostReply).reply(Reply::failure());
  EXPECT_FALSE(shows("Loading"));
  waitFor("FailedToPost");
  EXPECT_TRUE(shows("hello"));

  send("hello");
  accept("hello");
  http().last(kGetReplies).reply(replies({reply(1, "first"), reply(2, "hello")}));
  EXPECT_TRUE(shows("first"));
  EXPECT_FALSE(shows("NoReplies"));
}

TEST_F(HomeTest, RepliesAreReadFromTheCacheOnceTheServerHasGivenThem) {
  using timeline::TimelineReplyModel;
  auto& model = get<TimelineReplyModel>();
  std::vector<std::size_t> heard;
  model.addEventListener<TimelineReplyModel::GetEvent>(
      lifetime(), [&](const auto& event) { heard.push_back(event.data.size()); });
  EXPECT_FALSE(model.getReplyCommentFromCache(PostId(7)));
  model.getReplyCommentFromServer(PostId(7));
  EXPECT_EQ(http().last(kGetReplies).order,
            std::vector<std::string>({"token", "uid", "token", "mid"}));
  http().last(kGetReplies).reply(replies({reply(1, "first"), reply(2, "second")}));
  const auto cached = model.getReplyCommentFromCache(PostId(7));
  ASSERT_TRUE(cached);
  EXPECT_EQ(cached->back().comment, "second");
  EXPECT_EQ(heard, std::vector<std::size_t>({2, 2}));
  EXPECT_EQ(http().count(kGetReplies), 1);
}

struct Details : HomeTest {
  using Sheet = timeline::TimelineCommentOption;

  Details() {
    http().reply("/messagetag/get_trend_tags.php", R"({"tags":[{"tag":"a"},{"tag":"b"}]})");
    sheet = get<Sheet>().open();
    get<Sheet>().addEventListener<Sheet::PostEvent>(sheet, [this](auto event) { posted = event; });
  }

  Lifetime sheet;
  std::optional<Sheet::PostEvent> posted;
};

TEST_F(Details, HandsOverTheCommentAndTheTags) {
  tap("EnterComment");
  settle();
  type(kana(141));
  back();
  EXPECT_TRUE(shows("CommentTooLong"));
  type(kana(140));
  tap("Done");
  settle();
  for (const char* tag : {"b", "a"}) {
    tap(tag);
    wait(1500);  // for the toast
  }
  tap("Post");
  ASSERT_TRUE(posted);
  EXPECT_EQ(posted->comment, kana(140));
  EXPECT_EQ(posted->tags, "b, a");
  EXPECT_TRUE(get<contracts::Discovery>().data.empty());
}

// Both headers carry a 43-point title and the push image at their right, whose touch area is the
// header's last 160 by 90 units; the row shows the comment cut, in bold, to leave 140 units.
TEST_F(Details, TheHeadersAndTheCommentRowHaveTheirOwnFigures) {
  const auto titleHeight = [this](const char* key) {
    const Text probe = stage().sceneLayer().newGroup().newText(
        {.text = core::tr(app(), key), .size = 43, .color = kWhite, .bold = true});
    const double height = probe.height();
    probe.parent().removeSelf();
    return height;
  };
  settle();
  EXPECT_EQ(find("PostDetails").height(), titleHeight("PostDetails"));
  EXPECT_TRUE(shows("icon/nextBtn.png"));
  EXPECT_EQ(find("Btn/pushed1.png").size(), Size(100, 70));

  tap("EnterComment");
  settle();
  EXPECT_EQ(find("EnterComment").height(), titleHeight("EnterComment"));
  const std::string comment(100, 'w');
  type(comment);
  tap({W - 150, SH + 45});  // Done, beside its picture
  settle();
  const std::string cut = core::textTruncate(app(), comment, "...", W - 140, 30, true);
  EXPECT_TRUE(shows(cut));
  EXPECT_LT(find(cut).width(), W - 140);

  tap({W - 150, SH / 2});  // the status bar's strip, above the header
  settle();
  EXPECT_FALSE(posted);
  tap({W - 150, SH + 45});  // Post
  ASSERT_TRUE(posted);
  EXPECT_EQ(posted->comment, comment);
}

TEST_F(Details, AShareOffersOnlyTheTagsOfItsOwnPostAndReportsItsEnd) {
  tap("a");
  wait(1500);  // for the toast
  tap("Post");
  std::string heard;
  get<Sheet>().addEventListener<Sheet::ShareEvent>(
      lifetime(), [&](const auto& event) { heard += event.shareId.text() + event.share_url; });
  get<Sheet>().share({.status = PostId(7), .share_url = " link", .tag = {"own"}, .onComplete = [&] {
                        heard += " done";
                      }});
  settle();
  EXPECT_TRUE(shows(containing("#own")));
  EXPECT_FALSE(shows(containing("#a")));
  back();
  settle();
  EXPECT_EQ(heard, "7 link done");
}

// As the flip-book composer shares the book that it has just posted.
TEST_F(Details, AShareRightAfterAPostOffersThatPostsTags) {
  tap("a");
  wait(1500);  // for the toast
  tap("Post");
  settle();
  get<contracts::Timeline>().share(PostId(7), "link");
  settle();
  EXPECT_TRUE(shows(containing("#a")));
}

// It fades in over 200 ms as it slides up over 299.7, and goes 200 ms after it has slid down.
TEST_F(Details, FadesInAsItSlidesUpAndOutOnceItIsDown) {
  wait(100);
  const DisplayObject title = find("PostDetails");
  const auto shownAlpha = [title] {
    double alpha = 1;
    for (DisplayObject object = title; object; object = object.parent()) alpha *= object.alpha();
    return alpha;
  };
  EXPECT_GT(shownAlpha(), 0.3);
  EXPECT_LT(shownAlpha(), 0.7);
  wait(120);
  EXPECT_EQ(shownAlpha(), 1);
  settle();
  back();
  wait(310);
  EXPECT_GT(shownAlpha(), 0);
  EXPECT_TRUE(title.parent());
  settle();
  EXPECT_FALSE(title.parent());
}

TEST_F(Details, TheBackKeyPostsNothingAndLetsGoOfAllItHeld) {
  EXPECT_TRUE(get<recording::PostComment>().is_Recoding);
  EXPECT_TRUE(get<contracts::Timeline>().scrollControllerPause);
  back();
  EXPECT_FALSE(posted);
  EXPECT_FALSE(get<recording::PostComment>().is_Recoding);
  EXPECT_FALSE(get<contracts::Timeline>().scrollControllerPause);
  EXPECT_EQ(get<core::BackLibrary>().check(), 0);
}

}  // namespace
}  // namespace vx::test
