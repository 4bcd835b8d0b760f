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

// Ten thousand users and ten thousand tagged posts: each search answers well within 50 ms.
TEST_F(Search, AnswersQuicklyOverALargeWorld) {
  // Written straight into the tables: made one by one, with their pictures, they would take
  // minutes.
  server_->transact([&](const World& world) {
    world.db.run(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 9999)"
        " INSERT INTO users (alias, username, icon, header, language, is_sample, created_at)"
        " SELECT 'crowd_' || i, 'crowd ' || i, 'icon.png', 'header.png', 'en', 0, 0 FROM n");
    world.db.run(
        "INSERT INTO posts (user_id, type, status, created_at)"
        " SELECT id, 0, '', 0 FROM users WHERE alias LIKE 'crowd\\_%' ESCAPE '\\'");
    world.db.run(
        "INSERT INTO post_tags (post_id, title) SELECT p.id, 'tag' || substr(u.alias, 7)"
        " FROM posts p JOIN users u ON u.id = p.user_id WHERE u.alias LIKE 'crowd\\_%' ESCAPE "
        "'\\'");
  });
  // The best of ten, so that a busy machine measures the search and not its own load.
  const auto timed = [&](const std::string& path, const std::string& word) {
    auto best = std::chrono::steady_clock::duration::max();
    for (int i = 0; i < 10; ++i) {
      const auto start = std::chrono::steady_clock::now();
      const Json reply = ok(ann_, path, {{"word", word}});
      best = std::min(best, std::chrono::steady_clock::now() - start);
      EXPECT_EQ(reply["result"], "success");
    }
    return std::chrono::duration_cast<std::chrono::milliseconds>(best).count();
  };
  for (const auto& [path, word] : {std::pair{"/users/search.php", "crowd 99"},
                                   std::pair{"/messagetag/tag_search.php", "tag99"},
                                   std::pair{"/openspace/past_spaces.php", "nothing"}}) {
    const auto ms = timed(path, word);
    std::cout << path << " over 10000: " << ms << " ms\n";
    EXPECT_LT(ms, 50) << path;
  }
}

}  // namespace
}  // namespace server
