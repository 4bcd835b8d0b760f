// The media cards by themselves, and a playlist from its list to its bar.
#include <algorithm>

#include "playback/auto_player.h"
#include "playback/media_card.h"
#include "tour/tour.h"

namespace vx::test {
namespace {

TEST_P(Tour, Playlists) {
  Phone& phone = newUser(say("あん", "Ann"));
  fromHome(phone);
  phone.open("Controller.playlist");
  shot("playlist-list", 1500);
  phone.press({400, 400});
  phone.moveBy({0, 320});
  shot("playlist-refresh", 400);
  phone.release();
  phone.settle();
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

// The panel put up on a space by hand: one with posts and one without.
TEST_P(Tour, PastSpacePlayer) {
  staged = true;
  const Account account = newAccount(say("あん", "Ann"));
  Phone& phone = newPhone();
  phone.signIn(account.profile);
  const auto open = [&](const std::string& sid) {
    const Json space = post(account, "/openspace/get_info.php", {{"sid", sid}});
    auto& player = phone.get<playback::AutoPlayer>();
    player.destroy();
    player.setSid(SpaceId(std::stoll(sid)));
    player.create(phone.stage().sceneLayer(), {.title = space["title"].textOr(),
                                               .detail = space["detail"].textOr(),
                                               .link = space["link"].textOr(),
                                               .comment_count = space["comment_count"].intOr(),
                                               .user_id = space["user_id"].id<UserId>(),
                                               .user_name = space["user_name"].textOr(),
                                               .user_alias = space["user_alias"].textOr(),
                                               .user_image = space["user_image"].textOr(),
                                               .following = space["following"].truthy()});
  };
  const Json spaces = post(account, "/openspace/new_spaces.php", {{"page", "1"}})["spaces"];
  open(spaces.at(spaces.size() - 1)["sid"].textOr());
  shot("past-space-player", 3000);
  phone.tap("autoplayStopBtn.png");
  shot("past-space-player-paused");

  const Account owner = newAccount(say("べん", "Ben"));
  open(post(owner, "/openspace/create.php",
            {{"title", say("はじめての集まり", "A first get-together")}, {"type", "3"}})["sid"]
           .textOr());
  shot("past-space-player-empty", 2000);
}

}  // namespace
}  // namespace vx::test
