// Tags and their timelines.
#include "core/scene_library.h"
#include "discovery/search/hot_user_page.h"
#include "tour/tour.h"

namespace vx::test {
namespace {

TEST_P(Tour, TagTimeline) {
  Phone& phone = newUser(say("はなこ", "Hannah"));
  phone.openLink(std::string("voxiro://open?page=tag&status=") + say("おでかけ", "hello"));
  shot("tag-timeline", 2500);
  phone.drag({320, 900}, {0, -700});
  shot("tag-timeline-reading", 1500);
  phone.back();
  settle();
  phone.openLink("voxiro://open?page=tag&status=nothing-here-yet");
  shot("tag-timeline-empty", 1500);
}

TEST_P(Tour, Search) {
  Phone& phone = newUser(say("はなこ", "Hannah"));
  phone.tap("icon/leftMenuBtn.png");
  settle();
  phone.tap("Search");
  shot("search", 1000);
  phone.type(say("おでかけ", "hello"));
  shot("search-word", 1000);
  phone.tap(containing(say("すべて検索", "Search everything")));
  shot("search-results", 2000);
  phone.type(say("ぽぽぽ", "zzzq"));
  phone.tap(containing("Search_People"));
  shot("search-nothing", 1500);
}

TEST_P(Tour, SearchPastSpaces) {
  Phone& phone = newUser(say("はなこ", "Hannah"));
  phone.tap("icon/leftMenuBtn.png");
  settle();
  phone.tap("Search");
  settle();
  phone.type(say("サンプル", "sample"));
  phone.tap(containing("Search_PastSpaces"));
  shot("search-past-spaces", 2000);
}

TEST_P(Tour, TrendTags) {
  Phone& phone = newUser(say("はなこ", "Hannah"));
  phone.tap("icon/leftMenuBtn.png");
  settle();
  phone.tap("Search");
  settle();
  phone.tap("TrendTags");
  shot("trend-tags", 2000);
  phone.type(say("お", "o"));
  phone.submit();
  shot("trend-tags-search", 1500);
}

// Only server-driven screens open it, by name.
TEST_P(Tour, HotUsers) {
  Phone& phone = newUser(say("はなこ", "Hannah"));
  fromHome(phone);
  phone.get<core::SceneLibrary>().gotoScene(discovery::kHotUser);
  shot("hot-users", 2000);
}

}  // namespace
}  // namespace vx::test
