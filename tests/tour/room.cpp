// The live room: a sample space, a crowded one with every kind of comment, and a timed space.
#include "core/scene_library.h"
#include "openspace/comment_list/all_comment_list.h"
#include "openspace/room/last_match.h"
#include "openspace/room/room_scene.h"
#include "support/journey_posts.h"
#include "tour/tour.h"

namespace vx::test {
namespace {

constexpr char kPlay[] = "avatarComment/playIcon.png";
constexpr double kBackgroundFadeTime = 2000;

void enter(Phone& phone, const openspace::RoomParams& params, int people) {
  fromHome(phone);
  openspace::enterRoom(phone.app(), params);
  phone.waitUntil([&] { return phone.count("avatar/head.png") == people; });
}

// One poll is enough to stand a user in the room for a while.
void visit(Journey& journey, const Account& user, SpaceId sid) {
  journey.post(user, "/openspace/polling.php", {{"sid", sid.text()}});
}

TEST_P(Tour, Room) {
  Phone& phone = newUser(say("あかり", "Ann"));
  const Json spaces = post(phone, "/openspace/new_spaces.php")["spaces"];
  const auto sid = spaces.at(language() == "ja" ? 0 : 1)["sid"].id<SpaceId>();
  // The user's name in the room then stands beside a badge.
  post(phone, "/users/update_profile.php", {{"badge_url", uploadSamplePicture(*this, phone)}});
  enter(phone, {.sid = sid}, 4);
  shot("room", kBackgroundFadeTime);
  phone.tap(nth(0, kPlay));
  phone.waitFor("playingIconOnAvatar.png");
  shot("room-playing", 300);
  phone.tap("avatarComment/detail.png");
  shot("room-comment-menu");
  phone.tap("ShareVoice");
  shot("room-share");
  phone.back();
  settle();
  phone.tap("avatar/head.png");
  shot("room-mini-profile");
  phone.back();
  settle();
  phone.tap("replyIcon.png");
  shot("room-reply");
  phone.back();
  settle();
  phone.tap("textVoiceBtn.png");
  shot("room-text-voice");
  phone.back();
  settle();
  phone.press("recordingBtn.png");
  shot("room-recording", 1200);
}

TEST_P(Tour, CrowdedRoom) {
  constexpr int kPeople = 20;
  Phone& phone = newUser(say("あかり", "Ann"));
  const Account ben = newAccount(say("けんた", "Benjamin Franklin Junior"));
  const auto sid =
      post(ben, "/openspace/create.php", {{"title", "Party"}, {"type", "5"}})["sid"].id<SpaceId>();
  const auto comment = [&](const char* type, Fields fields) {
    fields.insert({{"sid", sid.text()}, {"type", type}});
    return post(ben, "/openspace/post.php", fields)["tweet_id"].textOr();
  };
  const std::string picture = uploadSamplePicture(*this, ben);
  const std::string stamp = comment("1", {{"status", "102"}});
  const std::string talk = comment(
      "3",
      {{"status", uploadVoice(*this, ben, 11.5)}, {"sub_status", picture}, {"reply_to", stamp}});
  comment("1", {{"status", "103"}, {"reply_to", talk}});
  post(phone, "/openspace/favorite.php", {{"tweet_id", talk}});

  // Accounts are slow to make, and the first guest must not time out before the last is in.
  std::vector<Account> guests{ben};
  for (int i = 2; i < kPeople; ++i) {
    guests.push_back(newAccount(say("ゲスト", "Guest ") + std::to_string(i)));
  }
  for (const Account& guest : guests) visit(*this, guest, sid);
  post(ben, "/openspace/user_status.php", {{"sid", sid.text()}, {"status", "recording"}});
  enter(phone, {.sid = sid}, kPeople);
  shot("room-crowded", kBackgroundFadeTime);
  phone.tap("picture");
  phone.waitFor("largePicture");
  shot("room-picture-viewer");
}

TEST_P(Tour, TimedRoom) {
  Phone& phone = newUser(say("あかり", "Ann"));
  const Account ben = newAccount(say("けんた", "Benjamin"));
  const auto sid =
      post(ben, "/openspace/create.php", {{"title", "Talk"}, {"type", "4"}})["sid"].id<SpaceId>();
  visit(*this, ben, sid);
  phone.get<openspace::LastMatch>() = {ProfileRecord::read(ben.profile), {890}};
  enter(phone, {.sid = sid, .permission = openspace::RoomParams::kTimed}, 2);
  shot("timed-room", kBackgroundFadeTime);
  phone.waitFor("matching/followBtn.png");
  shot("timed-room-follow");
  phone.tap("knock/close.png");
  phone.tap("backBtn.png");
  shot("timed-room-leave");
  // Only the confirmation leads out of a timed room, so the monkey that follows starts at home.
  phone.tap("openspace/ok.png");
  phone.waitForScene("home");
}

TEST_P(Tour, Knock) {
  Phone& phone = newUser(say("あかり", "Ann"));
  const auto sid = post(phone, "/openspace/create.php",
                        {{"title", say("お茶会", "Tea party")}, {"type", "2"}})["sid"]
                       .id<SpaceId>();
  enter(phone, {.sid = sid}, 1);
  phone.tap("knock");
  shot("knock-no-followers");
  phone.tap("knock/close.png");
  settle();

  const std::vector<std::string> followers{say("けんた", "Ben"), say("みさき", "Misaki Tanaka"),
                                           say("ゆうと", "Yuto")};
  for (const std::string& name : followers) {
    const Account follower = newAccount(name);
    post(follower, "/friendships/create.php", {{"my_uid", follower.uid()}, {"uid", phone.uid()}});
  }
  phone.tap("knock");
  phone.waitUntil([&] { return phone.count("knockRow") == 3; });
  phone.tap(nth(0, "knockRow"));
  phone.tap(nth(2, "knockRow"));
  shot("knock-sheet");
  phone.tap("knock/knock.png");
  shot("knock-sent", 300);
}

TEST_P(Tour, CommentList) {
  Phone& phone = newUser(say("あかり", "Ann"));
  const Json spaces = post(phone, "/openspace/new_spaces.php")["spaces"];
  const auto sid = spaces.at(language() == "ja" ? 0 : 1)["sid"].id<SpaceId>();
  enter(phone, {.sid = sid}, 4);
  phone.get<core::SceneLibrary>().gotoScene(openspace::AllCommentList::kName,
                                            Json::object({{"sid", sid}}));
  phone.waitFor("icon/reply.png");
  shot("comment-list");
  phone.tap(nth(0, "icon/reply.png"));
  shot("comment-list-reply");
  phone.back();
  settle();
  phone.back();
  phone.waitForScene(openspace::RoomScene::kName);
}

}  // namespace
}  // namespace vx::test
