#include "postcells/comment_overlay.h"

#include "support/test_app.h"

namespace vx::test {
namespace {

constexpr auto kShow = "/timeline/show.php";

Json voice(int mid, int replyTo, const std::string& name) {
  return Json::object({{"mid", mid},
                       {"type", 0},
                       {"status", "http://server.test/v" + std::to_string(mid) + ".wav"},
                       {"duration", 2.2},
                       {"user_id", 2},
                       {"user_name", name},
                       {"favorite_count", 4},
                       {"reply_to", std::to_string(replyTo)}});
}

struct OlderOverlay : AppTest {
  OlderOverlay() {
    signIn();
    app().G.nowPage = "home";
    http().serve("/v7.wav", toneWav(2));
    http().reply("/users/show.php", R"({"profile":{"username":"Ben","alias":"ben"}})");
    http().replyWith(kShow, [](const SentRequest& request) {
      const int mid = std::stoi(request.field("mid"));
      return Json::object(
          {{"data", voice(mid, mid == 5 ? 3 : 0, "Parent " + request.field("mid"))}});
    });
  }
  postcells::CommentOverlay overlay{app()};
};

TEST_F(OlderOverlay, ShowsAReplyWithItsThreadAndPlaysUntilItIsClosed) {
  overlay.show(PostRecord::read(voice(7, 5, "Ben")));
  settle();
  EXPECT_TRUE(shows("Ben"));
  EXPECT_TRUE(shows("3s"));
  EXPECT_TRUE(shows("@ben"));
  EXPECT_EQ(http().count(kShow), 2);
  EXPECT_LT(find("Parent 3").contentBounds().y, find("Parent 5").contentBounds().y);

  tap("play disc");
  wait(300);
  EXPECT_TRUE(speaker().isPlaying("v7.wav"));
  overlay.close();
  settle();
  EXPECT_FALSE(speaker().isPlaying());
  EXPECT_FALSE(shows("Ben"));
}

}  // namespace
}  // namespace vx::test
