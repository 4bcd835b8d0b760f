// Dubbing a voice post, and a flip book from its empty composer to its card on home and its dub.
#include "support/journey_posts.h"
#include "support/media.h"
#include "tour/tour.h"

namespace vx::test {
namespace {

constexpr auto kDubButton = "timeline/microphoneicon.png";

void openTimeline(Journey& journey, Phone& phone) {
  phone.tap("icon/timeline.png");
  journey.wait(3000);  // a newcomer is greeted by a toast, which takes all touches
}

TEST_P(Tour, Dubbing) {
  const Account ben = newAccount(say("べん", "Ben"));
  const Json voice = post(ben, "/voice/tts.php",
                          {{"userId", ben.uid()},
                           {"text", say("こんにちは、いっしょにうたおう！", "Hello, sing along!")},
                           {"voice", "male"},
                           {"lang", language()}});
  post(ben, "/timeline/update.php", {{"type", "0"}, {"status", voice["abs_url"].textOr()}});
  Phone& phone = newUser(say("あん", "Ann"));
  phone.sayIntoMicrophone(spokenWav(8));
  phone.app().userInfoData.recLimit = 5000;
  openTimeline(*this, phone);

  phone.tap(nth(0, kDubButton));
  shot("dubbing-earphones");
  phone.tap("CommentReachedLimitBtn");
  shot("dubbing-ready");
  phone.tap("rec_start");
  shot("dubbing-recording", 2300);
  phone.waitFor("Afreco_Check");
  shot("dubbing-check");
  phone.tap("afreco/play_start.jpg");
  shot("dubbing-listening", 1000);
  phone.tap("afreco/play_stop.jpg");
  phone.tap("afreco/post.jpg");
  shot("dubbing-details");
  phone.back();
  settle();
  phone.tap("back");
  shot("dubbing-discard");
}

TEST_P(Tour, FlipBook) {
  Phone& phone = newUser(say("あん", "Ann"));
  phone.sayIntoMicrophone(spokenWav(8));
  openTimeline(*this, phone);
  phone.tap("postFlipBook");
  shot("flip-book-empty");
  for (int page = 1; page <= 2; ++page) {
    phone.device().pick(phone.fileOutside("page.png", photo({800, 500.0 + 200 * page})));
    phone.tap("manga upload");
    settle();
    if (page == 1) shot("flip-book-page");
    phone.tap("rec_start");
    wait(1500);
    phone.tap("rec_stop");
    phone.tap("afreco/post.jpg");
    phone.waitFor("manga/play.jpg");
    settle();
  }
  shot("flip-book-pages", 1500);
  phone.tap(nth(0, "manga/play.jpg"));
  shot("flip-book-playing", 300);
  phone.back();
  settle();

  const DisplayObject dub = dubButtonUnder(phone, "manga_card");
  // The card turns its pages as it plays, each behind a cover until its picture is in.
  wait(2000);
  phone.waitUntilGone("card cover");
  shot("flip-book-card", 0);
  phone.tap(dub);
  phone.waitFor("manga/retake_rec.jpg");
  shot("flip-book-dubbing", 1500);
}

}  // namespace
}  // namespace vx::test
