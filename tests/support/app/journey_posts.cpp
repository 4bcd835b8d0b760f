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

}  // namespace vx::test
