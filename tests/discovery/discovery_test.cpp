#include "contracts/discovery.h"

#include "core/scene_library.h"
#include "discovery/portal_section.h"
#include "discovery/portal_view.h"
#include "discovery/tag_model.h"
#include "playback/playlist_list_model.h"
#include "support/test_app.h"
#include "timeline/timeline_model.h"

namespace vx::test {
namespace {

using Tags = std::vector<std::string>;

struct TagSection : AppTest {
  TagSection() {
    signIn();
    http().reply("/messagetag/get_trend_tags.php",
                 R"({"events":[{"tag":"party"}],"tags":[{"tag":"cats"},{},{"tag":"dogs"}]})");
    picked() = {"left over"};
    get<contracts::Discovery>().newTagSection(
        {.group = stage().newGroup(), .onResize = [this](double now) { height = now; }});
    settle();
  }

  Tags& picked() { return get<contracts::Discovery>().data; }

  void pick(const Target& chip) {
    tap(chip);
    wait(1500);  // for the toast
  }

  double height = 0;
};

TEST_F(TagSection, ChipsCloseRanksWhenOneIsTakenOff) {
  const double empty = height;
  pick("cats");
  const Point firstSlot = find(nth(0, "cats")).contentBounds().center();
  pick("dogs");
  EXPECT_EQ(height, empty + 130);

  tap(firstSlot);
  pick("party");
  EXPECT_EQ(picked(), (Tags{"dogs", "party"}));
  tap(firstSlot);
  tap(firstSlot);
  EXPECT_EQ(picked(), Tags());
  EXPECT_NEAR(height, empty, 0.01);
}

TEST_F(TagSection, ThirtyTagsEndTheSuggestionsButNotTheTypedOnes) {
  picked().assign(29, "x");
  pick("cats");
  tap("dogs");
  EXPECT_TRUE(shows("TagLimit"));
  EXPECT_EQ(picked().size(), 30);

  tap("AddNewTag");
  type(std::string(140, 'y'));
  tap("Done");
  EXPECT_TRUE(shows("TooManyCharacters"));
  EXPECT_EQ(picked().size(), 30);
  tap(containing("yyy"));
  type(std::string(139, 'y'));
  tap("Done");
  EXPECT_EQ(picked().back(), std::string(139, 'y'));
}

TEST_F(TagSection, ThePickerPicksUntilThirtyAndAPickedChipTakesItsTagOff) {
  auto& model = get<discovery::TagModel>();
  picked().assign(29, "x");
  std::vector<std::string> taps;
  int refusals = 0;
  const Group page = stage().newGroup();
  model.create({.group = page,
                .action = [&](const std::string& tag) { taps.push_back(tag); },
                .overAction = [&] { ++refusals; }});
  settle();
  tap(nth(1, "cats"));
  tap(nth(1, "dogs"));
  // The refused tag is not kept, yet the caller hears of both taps.
  EXPECT_EQ(picked().size(), 30);
  EXPECT_EQ(picked().back(), "cats");
  EXPECT_EQ(taps, (Tags{"cats", "dogs"}));
  EXPECT_EQ(refusals, 1);

  // Only the newest tag's chip is drawn, in the slot that the length of the list gives it.
  picked() = {"a", "b", "c", "d"};
  const Group four = model.createOnly(picked(), {.group = page, .position = {0, 900}});
  EXPECT_EQ(four.numChildren(), 1);
  EXPECT_EQ(find("d").contentBounds().center(), Point(420 + 64.5, 900 + 26.5));
  picked() = {"a", "b", "c", "d", "e"};
  model.createOnly(picked(), {.group = page, .position = {0, 900}});
  EXPECT_EQ(find("e").contentBounds().center(), Point(64.5, 964 + 26.5));

  // The same tag twice: the chip takes the earlier entry off.
  picked() = {"x", "b", "x"};
  model.createOnly(picked(), {.group = page, .position = {0, 1100}});
  tap(nth(0, "x"));
  EXPECT_EQ(picked(), (Tags{"b", "x"}));
  EXPECT_FALSE(shows("x"));
}

struct PostTags : AppTest {};

TEST_F(PostTags, StandFourToARowAndATapCarriesTheWholeTag) {
  const std::string lengthy(40, 'y');
  std::string tapped;
  get<discovery::TagModel>().singleComment(
      {"a", "b", "c", lengthy, "a"},
      {.group = stage().newGroup(), .action = [&](const std::string& tag) { tapped = tag; }});
  const auto placeOf = [&](int index) { return find(nth(index, "a")).contentBounds().center(); };
  EXPECT_EQ(placeOf(1) - placeOf(0), Point(0, 60));
  tap(containing("y..."));
  EXPECT_EQ(tapped, lengthy);
}

TEST_F(PostTags, APostsChipHandsTheTimelineItsTagAndThePost) {
  signIn();
  const Json post = Json::object({{"mid", 7}, {"comment", "hello"}});
  get<contracts::Discovery>().newPostTags(stage().newGroup(), {55, 300}, {"cats"}, post);
  tap("cats");
  settle();
  const core::SceneEntry& top = get<core::SceneLibrary>().sceneTable.back();
  EXPECT_EQ(top.page, "lib.messageTagList");
  EXPECT_EQ(top.params["tags"].textOr(), "cats");
  EXPECT_EQ(top.params["data"], post);
  EXPECT_EQ(top.params["voiceData"], post);
}

TEST_F(PostTags, RedrawnChipsTakeTheirTagOffAndTheTypedTextComesBack) {
  auto& model = get<discovery::TagModel>();
  Tags& picked = get<contracts::Discovery>().data;
  picked = {"a", "b", "a"};
  const Group page = stage().newGroup();
  int taps = 0;
  const discovery::ChipOptions options{.group = page, .action = [&](auto&) { ++taps; }};
  model.replace("typed", options);
  EXPECT_EQ(count("a"), 2);
  EXPECT_EQ(picked, (Tags{"a", "b", "a"}));
  tap(nth(1, "a"));
  EXPECT_EQ(picked, (Tags{"b", "a", "typed"}));
  EXPECT_FALSE(shows("b"));
  EXPECT_EQ(taps, 1);
  tap("typed");
  EXPECT_EQ(picked, (Tags{"b", "a"}));
  EXPECT_FALSE(shows("typed"));
  EXPECT_EQ(taps, 2);

  EXPECT_EQ(model.textTag("", options).numChildren(), 0);
  EXPECT_EQ(model.word, std::nullopt);
  const std::string lengthy(30, 'z');
  http().reply("/messagetag/get_trend_tags.php",
               Json::object({{"tags", Json::array({Json::object({{"tag", lengthy}})})}}));
  model.inputTag(options);
  tap(containing("#zzz"));
  EXPECT_EQ(model.word, "#" + lengthy);
  EXPECT_EQ(picked.size(), 2);
  EXPECT_EQ(model.createHash("cats"), "#cats");
  EXPECT_EQ(model.createHash2("cats"), " #cats");
}

struct Portal : AppTest {};

TEST_F(Portal, TheLoadingEndsWhateverTheServerSays) {
  signIn();
  const auto page = R"([{"type":"text","text":"Welcome","x":20,"y":20,"size":30}])";
  for (const char* body : {"[]", "<html>", R"({"result":"failure"})", "7", page}) {
    const Owned<Group> tab = stage().newGroup();
    get<contracts::Discovery>().createPortal(tab);
    EXPECT_TRUE(shows("Loading"));
    // The tab may be out of sight while the page comes.
    tab.setVisible(false);
    http().last("/portal/get.php").reply(body);
    settle();
    tab.setVisible(true);
    EXPECT_FALSE(shows("Loading")) << body;
    EXPECT_EQ(static_cast<bool>(shows("Welcome")), body == page);
  }
}

TEST_F(Portal, AReplyThatIsNoListLeavesTheLastPageOnShow) {
  signIn();
  auto& model = get<discovery::PortalModel>();
  using Result = discovery::PortalEvent::Result;
  std::vector<Result> results;
  model.addEventListener(lifetime(), [&](const discovery::PortalEvent& event) {
    if (event.phase == discovery::PortalEvent::Phase::ended) {
      results.push_back(event.result);
      EXPECT_EQ(event.data.has_value(), event.result == Result::success);
    }
  });
  const Group tab = stage().newGroup();
  const auto view = tab.attach<discovery::PortalView>(app(), tab);
  const double middle = find("Loading").contentBounds().center().y;
  for (const char* body : {R"([{"type":"text","text":"Welcome","x":20,"y":20,"size":30}])",
                           "<html>", R"({"result":"failure"})", "7"}) {
    model.getInfo();
    http().last("/portal/get.php").reply(body);
    settle();
  }
  EXPECT_EQ(results,
            (std::vector{Result::success, Result::failure, Result::failure, Result::failure}));
  EXPECT_EQ(model.data.size(), 1);
  EXPECT_TRUE(shows("Welcome"));
  EXPECT_FALSE(shows("Loading"));

  view->loading();
  EXPECT_TRUE(shows("Loading"));
  // The top of the page stays free.
  EXPECT_NEAR(find("Loading").contentBounds().center().y - middle, 50, 1);

  // A new page takes the place of the old one; a second create starts the tab afresh.
  model.getInfo();
  http().last("/portal/get.php").reply(R"([{"type":"text","text":"Again","x":20,"y":20}])");
  settle();
  EXPECT_TRUE(shows("Again"));
  EXPECT_FALSE(shows("Welcome"));
  view->create();
  EXPECT_FALSE(shows("Again"));
  EXPECT_NEAR(find("Loading").contentBounds().center().y, middle, 1);
}

TEST_F(Portal, ASectionFillsWithThreePicturesOnlyOnceItShows) {
  signIn();
  for (const char* name : {"/1.png", "/2.png", "/3.png", "/4.png"}) {
    http().serve(name, png({392, 200}));
  }
  const auto record = [](int id) {
    return playback::PlaylistRecord{.playlist_id = PlaylistId(id),
                                    .title = "List " + std::to_string(id),
                                    .bgi = "http://server.test/" + std::to_string(id) + ".png"};
  };
  const playback::PlaylistListEvent event{{record(1), record(2), record(3), record(4)}};
  discovery::PortalSection playlists(
      app(), {.titleKey = "PortalOnAir",
              .contents = discovery::PortalSectionOptions::Contents::playlists});
  app().runtime().dispatchEvent(event);
  settle();
  EXPECT_EQ(http().count("/1.png"), 0);

  const Group band = playlists.show(stage().newGroup());
  EXPECT_TRUE(shows("PortalOnAir"));
  EXPECT_TRUE(shows("PortalMore"));
  app().runtime().dispatchEvent(event);
  settle();
  EXPECT_TRUE(shows("List 3"));
  EXPECT_FALSE(shows("List 4"));
  const Rect picture = find("2.png").contentBounds();
  EXPECT_EQ(picture.x, 220);
  EXPECT_EQ(picture.width, 196);
  EXPECT_EQ(picture.height, 100);

  discovery::PortalSection illusts(
      app(), {.titleKey = "PortalIllusts",
              .bandHeight = 290,
              .contents = discovery::PortalSectionOptions::Contents::illusts});
  illusts.show(stage().newGroup().at({0, 400}));
  get<timeline::TimelineModel>().dispatchEvent(
      timeline::GetIllustEvent{Json::parse(R"([{"bgi":"http://server.test/4.png"}])")});
  settle();
  EXPECT_EQ(find("4.png").contentBounds().y, 490);
}

}  // namespace
}  // namespace vx::test
