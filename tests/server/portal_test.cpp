#include "server/fixture.h"

namespace server {
namespace {

using testing::Contains;
using Portal = ServerTest;

TEST_F(Portal, APlaylistComesInBatchesThatAddUp) {
  const Account ann = signUp("Ann");
  const Json listed = ok(ann, "/playlist/playlist_listview.php")["playlist"].at(0);
  EXPECT_EQ(ok(ann, "/playlist/playlist_listview.php", {{"page", 2}})["playlist"], Json::array());
  const Field id{"playlist_id", listed["playlist_id"]};

  const Json first =
      ok(ann, "/playlist/playlist_play.php", {id, {"num", 0}, {"update", 1}})["playlist"];
  EXPECT_GE(first["voice"].size(), 6);
  EXPECT_EQ(first["voice_num"], listed["track_num"]);
  const int count = first["voice_num"];
  const Json last =
      ok(ann, "/playlist/playlist_play.php", {id, {"num", count - 1}})["playlist"]["voice"];
  EXPECT_EQ(column(last, "track"), Json::array({count}));
  EXPECT_NEAR(last[0]["duration_count"].get<double>() + last[0]["duration"].get<double>(),
              listed["duration_num"], 1);
  EXPECT_EQ(ok(ann, "/playlist/playlist_view.php", {id})["playlist"][0]["play_count"], 1);
}

TEST_F(Portal, SpeaksTheUsersLanguageAndLeadsToThePlaylistsAndTheMakingOfSpaces) {
  for (const auto& [language, heading] : {std::pair{"ja", "プレイリスト"}, {"en", "Playlists"}}) {
    const Json layout = ok(signUp("Ann", language), "/portal/get.php");
    EXPECT_THAT(column(layout, "text"), Contains(heading));
    std::vector<std::string> scenes;
    for (const Json& element : layout) {
      EXPECT_LE(element["x"].get<int>() + element["width"].get<int>(), 640) << element;
      if (element.contains("image")) {
        EXPECT_EQ(get(element["image"]).status, 200) << element;
      }
      if (!element.contains("action")) continue;
      const Json& action = element["action"];
      scenes.push_back(action.value("page", ""));
      // The own ads' product pop-up opens the page that the action names.
      if (action["type"] == "affiliate") {
        EXPECT_EQ(get(action["url"]).status, 200) << element;
      }
      if (action["type"] == "stampDL") scenes.back() = "stampDL " + scenes.back();
    }
    EXPECT_THAT(scenes, testing::IsSupersetOf({"Controller.playlist", "lib.createOpenSpacePage",
                                               "lib.createCloseSpacePage",
                                               "stampDL leftMenu_lib.storePage"}));
    int slots = 0;
    for (const Json& element : layout) {
      if (element["type"] == "ads") slots += element["name"] == "banner" ? 1 : 0;
    }
    EXPECT_EQ(slots, 1);
  }
}

TEST_F(Portal, ListsIllustrationsMaterialsAndAPostsTree) {
  const Account ann = signUp("Ann");
  const auto post = [&](const char* comment, Id replyTo) -> Id {
    return ok(ann, "/timeline/update.php",
              {{"type", 2},
               {"status", uploadPicture(ann)},
               {"comment", comment},
               {"reply_to", replyTo}})["tweet_id"];
  };
  const Id root = post("root", 0);
  post("answer", root);
  const Id stranger = post("stranger", 0);
  // A post that nobody has answered ends on where its answers would come.
  constexpr auto kNote = "ここにつながって表示されます。";
  const Json tree = column(ok(ann, "/timeline/get_tree.php", {{"mid", root}}), "text");
  EXPECT_THAT(
      tree, testing::AllOf(Contains("root"), Contains("answer"), testing::Not(Contains("stranger")),
                           testing::Not(Contains(kNote))));
  EXPECT_THAT(column(ok(ann, "/timeline/get_tree.php", {{"mid", stranger}}), "text"),
              Contains(kNote));
  EXPECT_THAT(column(ok(ann, "/timeline/get_material.php"), "text"), Contains("root"));

  const Json pictures = ok(ann, "/timeline/get_illust.php");
  EXPECT_THAT(column(pictures, "mid"), Contains(root));
  for (const Json& picture : pictures) EXPECT_EQ(get(picture["bgi"]).status, 200) << picture;
}

}  // namespace
}  // namespace server
