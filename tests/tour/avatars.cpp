// The avatars side by side, as the server dresses them: standing, and in each of their motions.
#include "avatar/avatar.h"
#include "tour/tour.h"

namespace vx::test {
namespace {

constexpr int kSampleUsers = 8;
constexpr int kColumns = 3;

TEST_P(Tour, Avatars) {
  staged = true;
  using avatar::Avatar;
  Phone& phone = newPhone();
  phone.signIn(newAccount(say("あん", "Ann")).profile);
  const Group page = phone.stage().newGroup();
  page.newRect(phone.app().screen(), Color::grey(240));

  std::vector<Ref<Avatar>> actors;
  for (int i = 0; i <= kSampleUsers; ++i) {
    const Point place(115 + i % kColumns * 205, 190 + i / kColumns * 360);
    actors.push_back(page.attach<Avatar>(
        phone.app(), Avatar::Options{.scale = 0.19, .position = place, .avatarShadow = true}));
    actors.back()->create(page, {.uid = UserId(i + 1)});
  }
  waitUntil([&] { return phone.count("avatar/head.png") == std::ssize(actors); });
  shot("avatars");

  actors[0]->motions().grin();
  actors[1]->motions().laugh();
  actors[2]->motions().bleah();
  actors[3]->motions().yawn();
  actors[4]->motions().sing();
  actors[5]->chat();
  actors[6]->walkToTarget(150);
  actors[7]->motions().sing();
  actors[8]->lookUpCenter();
  shot("avatar-motions", 420);
}

}  // namespace
}  // namespace vx::test
