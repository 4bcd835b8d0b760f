#include "support/journey_posts.h"

#include "contracts/post_record.h"
#include "support/media.h"

namespace vx::test {

std::string uploadVoice(Journey& journey, const Account& user, double seconds) {
  const FormFile file{"a.wav", "audio/wav", spokenWav(seconds)};
  return journey.post(user, "/voice/upload.php", {{"effect", "no"}}, {{"voice", file}})["abs_url"]
      .textOr();
}

std::string uploadSamplePicture(Journey& journey, const Account& user) {
  FormFile file{"a.png", "image/png", png({640, 400})};
  const Json timeline = journey.post(user, "/timeline/home_timeline.php");
  for (const PostPtr& post : PostRecord::readList(timeline["tweets"])) {
    if (post->type != PostType::pictureWithVoice) continue;
    file = {"a.png", "image/png", journey.server().get(largePictureUrl(post->sub_status)).html};
  }
  return journey.post(user, "/upload/postPicture.php", {}, {{"data", file}})["abs_url"].textOr();
}

DisplayObject dubButtonUnder(Phone& phone, const std::string& card) {
  constexpr auto kDubButton = "timeline/microphoneicon.png";
  phone.scrollTo(card);
  // The card has come in at the bottom: bring its buttons above the recorder bar too.
  phone.drag({320, 900}, {0, -500});
  phone.wait(1000);
  const double top = phone.find(nth(0, card)).contentBounds().y;
  for (int i = 0; phone.shows(nth(i, kDubButton)); ++i) {
    const DisplayObject button = phone.find(nth(i, kDubButton));
    if (button.contentBounds().y > top) return button;
  }
  ADD_FAILURE() << "no dub button under " << card;
  return {};
}

}  // namespace vx::test
