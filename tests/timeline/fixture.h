// A signed-in user at home, with a scripted timeline.
#pragma once

#include "support/test_app.h"

namespace vx::test {

inline constexpr auto kFeed = "/timeline/home_timeline.php";
inline constexpr auto kMenu = "timeline/menueicon.png";
inline constexpr Point kMiddle{320, 600};

// A voice post of user 2 with the comment "post N", and the members of `changes` put over it.
inline Json post(int id, const Json::Members& changes = {}) {
  const std::string number = std::to_string(id);
  Json post = Json::object({{"mid", id},
                            {"original_mid", id},
                            {"type", 0},
                            {"status", "http://server.test/voice" + number + ".wav"},
                            {"user_id", 2},
                            {"user_name", "Ben"},
                            {"comment", "post " + number},
                            {"favorite_count", 30},
                            {"revoice_count", 40},
                            {"reply_count", 50},
                            {"tags", Json::array()}});
  for (const auto& [key, value] : changes) post = post.with(key, value);
  return post;
}

inline Json ownPost(int id) { return post(id, {{"user_id", 1}}); }

inline std::vector<Json> postsFrom(int newest, int count) {
  std::vector<Json> posts;
  for (int id = newest; id > newest - count; --id) posts.push_back(post(id));
  return posts;
}

inline Json feed(const std::vector<Json>& posts) {
  return Json::object({{"tweets", Json::array(posts)},
                       {"since_id", posts.front()["original_mid"]},
                       {"max_id", posts.back()["original_mid"]}});
}

struct HomeTest : AppTest {
  HomeTest() { signIn(); }

  // Later requests for the feed stay pending.
  void openTimeline(const std::vector<Json>& posts) {
    http().replyOnce(kFeed, feed(posts));
    open("home", Json::object({{"showTab", 3}}));
    settle();
  }

  double yOf(const Target& what) { return find(what).contentBounds().y; }

  // From the menu of the first card on screen.
  void choose(const char* entry) {
    tap(nth(0, kMenu));
    tap(entry);
    settle();
  }
};

}  // namespace vx::test
