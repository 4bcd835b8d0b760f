// The media cards by themselves, and a playlist from its list to its bar.
#include <algorithm>

#include "playback/media_card.h"
#include "tour/tour.h"

namespace vx::test {
namespace {

TEST_P(Tour, Playlists) {
  Phone& phone = newUser(say("あん", "Ann"));
  fromHome(phone);
  phone.open("Controller.playlist");
  shot("playlist-list", 1500);
  phone.tap({400, 220});
  shot("playlist-page", 9000);
  phone.tap("playlist_stop.jpg");
  phone.drag({320, 500}, {0, -300});
  shot("playlist-paused");
  phone.tap("playlist_play.jpg");
  phone.back();
  shot("playlist-bar");
}

TEST_P(Tour, MediaCards) {
  staged = true;
  const Account account = newAccount(say("あん", "Ann"));
  Phone& phone = newPhone();
  phone.signIn(account.profile);
  const auto posts = PostRecord::readList(post(account, "/timeline/home_timeline.php")["tweets"]);
  const auto show = [&](PostType type, auto newCard, double y) {
    const auto found = std::ranges::find(posts, type, [](auto& post) { return post->type; });
    if (found == posts.end()) return void(ADD_FAILURE() << "no sample of type " << int(type));
    newCard(phone.app(), **found,
            {.group = phone.stage().newGroup(), .y = y, .height = 550, .tapAction = true})
        ->show();
  };
  show(PostType::voice, playback::newAudioCard, 0);
  show(PostType::pictureWithVoice, playback::newPhoteCard, 580);
  shot("media-cards");
  phone.tap("audio_card");
  shot("media-cards-playing");
}

}  // namespace
}  // namespace vx::test
