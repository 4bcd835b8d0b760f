#include <algorithm>
#include <set>

#include "server/fixture.h"
#include "server/model/relations.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class Timeline : public ServerTest {
 protected:
  Timeline() {
    server_->transact([&](const World& world) { follow(world, ann_.uid, bob_.uid); });
  }

  Json home(const Account& user, Form form = {}) {
    return ok(user, "/timeline/home_timeline.php", std::move(form));
  }
  Json show(const Account& user, Id mid) {
    return ok(user, "/timeline/show.php", {{"mid", mid}})["data"];
  }
  Id revoice(const Account& user, Id mid) {
    return ok(user, "/timeline/update.php", {{"type", 5}, {"status", mid}})["tweet_id"];
  }

  // Oldest first.
  std::vector<Id> postMany(const Account& user, int count) {
    const Form form = {{"type", 2}, {"status", uploadPicture(user)}};
    std::vector<Id> ids;
    while (std::ssize(ids) < count)
      ids.push_back(ok(user, "/timeline/update.php", form)["tweet_id"]);
    return ids;
  }

  std::vector<std::string> noticesOf(const Account& user) {
    std::vector<std::string> types;
    server_->transact([&](const World& world) {
      for (const Row& row :
           world.db.query("SELECT type FROM notices WHERE user_id = ? ORDER BY id", user.uid)) {
        types.push_back(row.text("type"));
      }
    });
    return types;
  }

  // Ann follows Bob.
  Account ann_ = signUp("Ann");
  Account bob_ = signUp("Bob");
  Account cat_ = signUp("Cat");
};

TEST_F(Timeline, APostKeepsItsMediaTagsAndMeasuredDuration) {
  const std::string voice = uploadVoice(ann_);
  const std::string picture = uploadPicture(ann_);
  const Form form = {{"type", 3},      {"status", voice},     {"sub_status", picture},
                     {"duration", 99}, {"tags", "a, ねこ,a"}, {"comment", "1+1 = 100%"}};
  const Json reply = ok(ann_, "/timeline/update.php", form);
  const Json post = show(bob_, reply["tweet_id"]);
  EXPECT_EQ(post["status"], voice);
  EXPECT_EQ(post["sub_status"], picture);
  EXPECT_NEAR(post["duration"], 0.5, 0.05);
  EXPECT_EQ(post["comment"], "1+1 = 100%");
  EXPECT_EQ(column(post["tags"], "title"), Json::array({"a", "ねこ"}));
  EXPECT_EQ(post["link"], reply["share_url"]);

  EXPECT_EQ(reply["today_first_comment"], true);
  EXPECT_EQ(ok(ann_, "/timeline/update.php", form)["today_first_comment"], false);
  server_->clock().advance(25h);
  EXPECT_EQ(ok(ann_, "/timeline/update.php", form)["today_first_comment"], true);
}

TEST_F(Timeline, APostNamesOnlyItsOwnUsersUploads) {
  for (const std::string& url :
       {uploadVoice(bob_), uploadPicture(ann_), std::string("http://example.com/a.m4a")}) {
    EXPECT_EQ(refusal(ann_, "/timeline/update.php", {{"type", 0}, {"status", url}}),
              "invalid status");
  }
  EXPECT_EQ(refusal(ann_, "/timeline/update.php", {{"type", 77}, {"status", 1}}), "invalid type");
}

TEST_F(Timeline, HomePagesBothWaysWithoutGaps) {
  const Json empty = home(ann_);
  EXPECT_EQ(empty["tweets"], Json::array());
  EXPECT_FALSE(empty.contains("popup"));
  postVoice(cat_);
  const std::vector<Id> ids = postMany(bob_, 25);
  const auto falling = [&](int from, int to) {
    return Json(std::vector(ids.rend() - to, ids.rend() - from));
  };

  const Json first = home(ann_);
  const Json older = home(ann_, {{"max_id", first["max_id"]}});
  EXPECT_EQ(column(first["tweets"], "original_mid"), falling(5, 25));
  EXPECT_EQ(column(older["tweets"], "original_mid"), falling(0, 5));
  EXPECT_EQ(home(ann_, {{"max_id", older["max_id"]}})["max_id"], older["max_id"]);

  const Json newer = home(ann_, {{"since_id", empty["since_id"]}});
  const Json newest = home(ann_, {{"since_id", newer["since_id"]}});
  EXPECT_EQ(column(newer["tweets"], "original_mid"), falling(0, 20));
  EXPECT_EQ(column(newest["tweets"], "original_mid"), falling(20, 25));
  EXPECT_EQ(home(ann_, {{"since_id", newest["since_id"]}})["since_id"], ids.back());
}

TEST_F(Timeline, AUsersListsPageToTheirEnd) {
  const std::vector<Id> pictures = postMany(bob_, 5);
  const Id voice = postVoice(bob_);
  const auto list = [&](const char* path, Field field) {
    return ok(cat_, path, {{"target_uid", bob_.uid}, std::move(field)});
  };
  const Json first = list("/timeline/user_timeline.php", {"count", 4});
  EXPECT_EQ(first["max_id"], voice);
  const Json rest = list("/timeline/user_timeline.php", {"since_id", first["since_id"]});
  EXPECT_EQ(column(rest["tweets"], "mid"), Json({pictures[1], pictures[0]}));
  EXPECT_FALSE(rest.contains("since_id"));
  EXPECT_EQ(list("/timeline/get_pictures.php", {"count", 20})["tweets"].size(), 5);
  EXPECT_EQ(list("/timeline/get_pictures.php", {"since_id", pictures[2]})["tweets"].size(), 2);
}

TEST_F(Timeline, WhoFollowsNobodyHearsPopularPosts) {
  const Id own = postVoice(cat_);
  const Json reply = home(cat_);
  EXPECT_EQ(reply["popup"], true);
  EXPECT_EQ(reply["tweets"][0]["mid"], own);
  EXPECT_GT(reply["tweets"].size(), 10);
  for (const Json& post : reply["tweets"]) {
    if (post["status"].is_array()) {  // the pages of a flip book
      for (const Json& page : post["status"]) {
        EXPECT_EQ(get(page["voice"]).status, 200);
        EXPECT_EQ(get(page["image"]).status, 200);
      }
      continue;
    }
    EXPECT_EQ(get(post["status"]).status, 200);
    EXPECT_EQ(get(post.value("sub_status", post["userbackground_url"])).status, 200);
  }
}

// Sample names, texts, tags, spaces and voices come in the request's language, else the user's.
TEST_F(Timeline, EachLanguageMeetsASampleWorldOfItsOwn) {
  const Account eve = signUp("Eve", "en");
  const Account jun = signUp("Jun", "ja");
  const auto world = [&](const Account& user, Form form) {
    std::string texts;
    std::set<std::string> voices;
    const Json posts = home(user, form)["tweets"];
    for (const Json& post : posts) {
      texts += post["user_name"].get<std::string>() + " " + post["comment"].get<std::string>();
      for (const Json& tag : post["tags"]) texts += " #" + tag["title"].get<std::string>();
      if (!post["status"].is_array()) voices.insert(post["status"]);
      for (const Json& page : post["status"]) {  // of a flip book
        if (page.is_object()) voices.insert(page["voice"]);
      }
    }
    const Json spaces = ok(user, "/openspace/new_spaces.php", form)["spaces"];
    for (const Json& space : spaces) {
      texts += " " + space["title"].get<std::string>() + " " + space["detail"].get<std::string>();
    }
    return std::pair{texts, voices};
  };
  const auto [english, englishVoices] = world(eve, {});
  const auto [japanese, japaneseVoices] = world(jun, {});
  EXPECT_THAT(english, HasSubstr("Hana (sample) The cherry trees in the park are in bloom."));
  EXPECT_THAT(english, HasSubstr("#sample"));
  EXPECT_THAT(english, HasSubstr("Coffee break (sample)"));
  EXPECT_TRUE(std::ranges::all_of(english, [](unsigned char c) { return c < 0x80; })) << english;
  EXPECT_THAT(japanese, HasSubstr("レオ (サンプル)"));
  EXPECT_THAT(japanese, HasSubstr("コーヒーブレイク (サンプル)"));
  EXPECT_THAT(japanese, Not(HasSubstr("(sample)")));
  for (const std::string& voice : englishVoices) EXPECT_FALSE(japaneseVoices.contains(voice));

  EXPECT_EQ(world(jun, {{"language", "en"}}).first, english);
  Id hana = 0;
  const Json posts = home(eve)["tweets"];
  for (const Json& post : posts) {
    if (post["user_name"] == "Hana (sample)") hana = post["user_id"];
  }
  EXPECT_EQ(ok(eve, "/users/show.php", {{"my_uid", eve.uid}, {"uid", hana}})["profile"]["profile"],
            "A sample user. I love walks and flowers.");
}

TEST_F(Timeline, ALikeCountsOnceAndIsTheViewersOwn) {
  const Id mid = postVoice(bob_);
  for (const char* path :
       {"post_good", "delete_good", "post_good", "favorite_destroy", "post_good", "post_good"}) {
    EXPECT_EQ(ok(ann_, std::string("/timeline/") + path + ".php", {{"mid", mid}})["mid"], mid);
  }
  EXPECT_EQ(refusal(bob_, "/timeline/post_good.php", {{"mid", mid}}), "own post");
  EXPECT_EQ(show(ann_, mid)["favorited"], true);
  EXPECT_EQ(show(cat_, mid)["favorited"], false);
  EXPECT_EQ(show(cat_, mid)["favorite_count"], 1);
  EXPECT_THAT(noticesOf(bob_), ElementsAre("timeline_favorite"));
}

TEST_F(Timeline, ARevoiceIsARowOfItsOwnAndIsUndoneByEitherId) {
  const Id mid = postVoice(cat_);
  const Id row = revoice(bob_, mid);
  EXPECT_EQ(revoice(bob_, mid), row);
  const Json entry = home(ann_)["tweets"].at(0);
  EXPECT_EQ(entry["mid"], mid);
  EXPECT_EQ(entry["original_mid"], row);
  EXPECT_EQ(entry["user_name"], "Cat");
  EXPECT_EQ(entry["revoiced_user_name"], "Bob");
  EXPECT_EQ(entry["revoiced"], false);

  EXPECT_EQ(refusal(ann_, "/timeline/destroy.php", {{"mid", row}}), "not your post");
  ok(bob_, "/timeline/destroy.php", {{"mid", row}});
  revoice(bob_, mid);
  EXPECT_EQ(show(bob_, mid)["revoiced"], true);
  ok(bob_, "/timeline/destroy.php", {{"mid", mid}});
  EXPECT_EQ(show(bob_, mid)["revoice_count"], 0);
  EXPECT_THAT(noticesOf(cat_), ElementsAre("timeline_revoice"));
}

TEST_F(Timeline, DeletingTakesRevoicesAndNoticesAlong) {
  const Id mid = postVoice(cat_, {{"tags", "gone"}});
  revoice(bob_, mid);
  ok(ann_, "/timeline_reply/post.php", {{"mid", mid}, {"comment", "hi"}});
  ok(cat_, "/timeline/destroy.php", {{"mid", mid}});
  EXPECT_EQ(home(ann_)["tweets"], Json::array());
  EXPECT_EQ(refusal(ann_, "/timeline/show.php", {{"mid", mid}}), "post not found");
  EXPECT_THAT(noticesOf(cat_), ElementsAre());
}

TEST_F(Timeline, ABlockHidesPostsEvenWhenRevoiced) {
  const Id mid = postVoice(cat_);
  revoice(bob_, mid);
  server_->transact([&](const World& world) { block(world, cat_.uid, ann_.uid); });
  EXPECT_EQ(home(ann_)["tweets"], Json::array());
  EXPECT_EQ(ok(ann_, "/timeline/user_timeline.php", {{"target_uid", cat_.uid}})["tweets"].size(),
            0);
  EXPECT_EQ(refusal(ann_, "/timeline/post_good.php", {{"mid", mid}}), "post not found");
}

TEST_F(Timeline, RepliesAreListedAndTellWhomTheyAnswer) {
  const Id mid = postVoice(bob_);
  const std::string longest = replaceAll(std::string(140, 'x'), "x", "あ");
  const auto path = "/timeline_reply/post.php";
  const Json first = ok(ann_, path, {{"mid", mid}, {"comment", "Hi+%26%0D%0Abye"}})["data"];
  ok(cat_, path, {{"mid", mid}, {"comment", urlEncode(longest)}, {"reply_id", first["id"]}});
  postVoice(cat_, {{"reply_to", mid}});
  EXPECT_EQ(refusal(cat_, path, {{"mid", mid}, {"comment", urlEncode(longest + "a")}}),
            "comment too long");

  const Json thread = ok(bob_, "/timeline_reply/get.php", {{"mid", mid}})["data"];
  EXPECT_EQ(column(thread, "comment"), Json::array({"Hi &\nbye", longest}));
  EXPECT_EQ(show(bob_, mid)["reply_count"], 2);
  EXPECT_THAT(noticesOf(ann_), ElementsAre("timeline_comment_reply"));
  EXPECT_THAT(noticesOf(bob_),
              ElementsAre("timeline_comment", "timeline_comment", "timeline_reply"));
}

TEST_F(Timeline, TagsAreAddedOnceAndTrend) {
  // More than the sample posts that share their tag.
  const std::vector<Id> ids = postMany(bob_, 17);
  const auto path = "/messagetag/update.php";
  for (const Id mid : ids)
    EXPECT_EQ(ok(ann_, path, {{"mid", mid}, {"tag", " c++ "}})["tag"], "c++");
  ok(bob_, path, {{"mid", ids[0]}, {"tag", "c++"}});
  EXPECT_EQ(refusal(ann_, path, {{"mid", ids[0]}, {"tag", "a,b"}}), "invalid string");
  EXPECT_EQ(show(ann_, ids[0])["tags"].size(), 1);
  EXPECT_EQ(ok(ann_, "/messagetag/get_trend_tags.php")["tags"][0]["tag"], "c++");
}

}  // namespace
}  // namespace server
