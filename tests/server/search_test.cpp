#include <algorithm>
#include <chrono>

#include "server/fixture.h"

namespace server {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class Search : public ServerTest {
 protected:
  Json users(const std::string& word, Form more = {}) {
    more.push_back({"word", word});
    return ok(ann_, "/users/search.php", std::move(more));
  }

  Account ann_ = signUp("あんず", "ja");
};

TEST_F(Search, FindsAPartOfANameOrAliasInEitherScriptAndCase) {
  const Account bob = signUp("Bobby Tables", "en");
  EXPECT_THAT(column(users("bobby")["users"], "uid"), Contains(bob.uid));
  EXPECT_THAT(column(users("TABLES")["users"], "name"), Contains("Bobby Tables"));
  EXPECT_THAT(column(users("んず")["users"], "uid"), Contains(ann_.uid));
  // The English of the samples: "はな" is "Hana".
  EXPECT_THAT(column(users("hana")["users"], "alias"), Not(testing::IsEmpty()));
  // A word is a word, never a pattern.
  EXPECT_TRUE(users("%")["users"].empty());
}

TEST_F(Search, PagesUsersByCursorAndTagsByPage) {
  for (int i = 0; i < 25; ++i) signUp("pager " + std::to_string(i), "en");
  const Json first = users("pager");
  ASSERT_EQ(first["users"].size(), 20u);
  const Json rest = users("pager", {{"cursor", first["cursor"]}});
  EXPECT_EQ(rest["users"].size(), 5u);
  EXPECT_FALSE(rest.contains("cursor"));

  for (int i = 0; i < 35; ++i) postVoice(ann_, {{"tags", "walk" + std::to_string(i)}});
  const Json tags = ok(ann_, "/messagetag/tag_search.php", {{"word", "walk"}});
  EXPECT_EQ(tags["tags"].size(), 30u);
  EXPECT_EQ(tags["next_page"], 2);
  const Json more = ok(ann_, "/messagetag/tag_search.php", {{"word", "walk"}, {"page", 2}});
  EXPECT_EQ(more["tags"].size(), 5u);
  EXPECT_EQ(more["next_page"], 0);
}

TEST_F(Search, TheHotListLeavesTheCallerOutAndRecommendsTagsByCategory) {
  const Json hot = post(ann_, "/friendships/get_hot_list.php");
  ASSERT_TRUE(hot.is_array());
  EXPECT_THAT(column(hot, "uid"), Not(Contains(ann_.uid)));
  const Json categories = post(ann_, "/messagetag/recommend.php");
  ASSERT_EQ(categories.size(), 2u);
  EXPECT_EQ(categories[0]["color"].size(), 3u);
  EXPECT_FALSE(categories[0]["data"].empty());
}

// A new user of each language finds a full sample world in their own language on the screens of
// gacha, presents, store and search, each word typed as that user would.
TEST_F(Search, EachLanguageFindsASampleWorldOfItsOwnOnEveryList) {
  struct Reader {
    Account user;
    const char* sample;
    const char* cat;
  };
  const Reader readers[] = {{signUp("Eve", "en"), "sample", "cat"}, {ann_, "サンプル", "ねこ"}};
  for (const Reader& reader : readers) {
    const bool english = &reader == &readers[0];
    SCOPED_TRACE(english ? "en" : "ja");
    std::vector<std::string> texts;
    // Every entry of a list, with at least `fewest` entries, gives its texts at these keys.
    const auto collect = [&](const Json& list, std::size_t fewest,
                             std::initializer_list<const char*> keys) {
      EXPECT_GE(list.size(), fewest) << list.dump();
      for (const Json& entry : list) {
        for (const char* key : keys) texts.push_back(entry.value(key, ""));
      }
    };
    const auto ask = [&](const std::string& path, Form form = {}) {
      return ok(reader.user, path, std::move(form));
    };
    collect(ask("/gacha/get_gacha_list.php")["data"], 2, {"name"});
    collect(ask("/gacha/get_gacha_info.php", {{"id", 1}})["gachas"], 8, {"name"});
    const Json presents = ask("/presents/present_list.php")["presents"];
    collect(presents, 3, {"comment", "condition"});
    const Json products = ask("/store/list.php")["purchases"];
    collect(products, 6, {"comment", "price"});
    for (const Json& product : products) {
      const Json shown = ask("/store/show.php", {{"type", product["purchaseType"]},
                                                 {"type_id", product["purchaseID"]}});
      collect(Json::array({shown["product"]}), 1, {"name", "detail", "price"});
    }
    for (const Json& present : presents) {
      const Json shown = ask("/presents/show.php",
                             {{"type", present["presentType"]}, {"type_id", present["presentID"]}});
      collect(Json::array({shown["presents"]}), 1, {"name", "detail", "condition"});
    }
    collect(ask("/users/search.php", {{"word", reader.sample}})["users"], 8, {"name", "profile"});
    collect(ask("/timeline/tag_search.php", {{"tag", reader.sample}})["messages"], 8,
            {"user_name", "comment"});
    collect(ask("/openspace/past_spaces.php", {{"word", reader.sample}})["spaces"], 3,
            {"title", "detail"});
    collect(ask("/messagetag/tag_search.php", {{"word", reader.cat}})["tags"], 1, {"tag"});

    for (const std::string& text : texts) {
      const bool ascii = std::ranges::all_of(text, [](unsigned char c) { return c < 0x80; });
      EXPECT_FALSE(text.empty());
      EXPECT_EQ(ascii, english) << text;
    }
  }
}

// A search of a world ten times larger costs less than thirty times as much: a scan grows with the
// rows, a search that met each row with every other would grow a hundredfold. The time itself is
// the machine's, and no test's business.
TEST_F(Search, CostGrowsNoFasterThanTheWorld) {
  // Written straight into the tables: made one by one, with their pictures, they would take
  // minutes.
  const auto addCrowd = [&](int from, int to) {
    server_->transact([&](const World& world) {
      world.db.run("WITH RECURSIVE n(i) AS (SELECT " + std::to_string(from) +
                   " UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(to - 1) +
                   ")"
                   " INSERT INTO users (alias, username, icon, header, language, is_sample,"
                   " created_at) SELECT 'crowd_' || i, 'crowd ' || i, 'icon.png', 'header.png',"
                   " 'en', 0, 0 FROM n");
      world.db.run(
          "INSERT INTO posts (user_id, type, status, created_at)"
          " SELECT id, 0, '', 0 FROM users WHERE alias LIKE 'crowd\\_%' ESCAPE '\\'"
          " AND id NOT IN (SELECT user_id FROM posts)");
      world.db.run(
          "INSERT INTO post_tags (post_id, title) SELECT p.id, 'tag' || substr(u.alias, 7)"
          " FROM posts p JOIN users u ON u.id = p.user_id WHERE u.alias LIKE 'crowd\\_%'"
          " ESCAPE '\\' AND p.id NOT IN (SELECT post_id FROM post_tags)");
    });
  };
  // The best of ten, so that a busy machine measures the search and not its own load.
  const auto timed = [&](const std::string& path, const std::string& word) {
    auto best = std::chrono::steady_clock::duration::max();
    for (int i = 0; i < 10; ++i) {
      const auto start = std::chrono::steady_clock::now();
      const Json reply = ok(ann_, path, {{"word", word}});
      best = std::min(best, std::chrono::steady_clock::now() - start);
      EXPECT_EQ(reply["result"], "success");
    }
    return best;
  };
  const std::pair<const char*, const char*> searches[] = {
      {"/users/search.php", "crowd 99"},
      {"/messagetag/tag_search.php", "tag99"},
      {"/openspace/past_spaces.php", "nothing"}};
  std::vector<std::chrono::steady_clock::duration> small;
  addCrowd(0, 1000);
  for (const auto& [path, word] : searches) small.push_back(timed(path, word));
  addCrowd(1000, 10000);
  for (std::size_t i = 0; i < std::size(searches); ++i) {
    EXPECT_LT(timed(searches[i].first, searches[i].second), 30 * small[i]) << searches[i].first;
  }
}

}  // namespace
}  // namespace server
