// The record button in a room and on home, with every popup that it leads to.
#include "contracts/stamps.h"
#include "openspace/room/room_scene.h"
#include "recording/contributor.h"
#include "recording/post_comment.h"
#include "recording/rec_button.h"
#include "recording/record_setting_view.h"
#include "timeline/side/tl_right_menu.h"
#include "tour/tour.h"
#include "ui/palette.h"

namespace vx::test {
namespace {

void enterSampleRoom(Journey& journey, Phone& phone) {
  const Json space = journey.post(phone, "/openspace/new_spaces.php")["spaces"].at(0);
  openspace::enterRoom(phone.app(), {.sid = space["sid"].id<SpaceId>()});
  phone.waitFor("avatar/head.png");
  journey.settle();
}

TEST_P(Tour, Recording) {
  staged = true;
  Phone& phone = newUser(say("はな", "Hana"));
  enterSampleRoom(*this, phone);

  phone.press("recButton");
  shot("record-hold", 2200);
  phone.moveBy({178, -205});
  shot("record-hold-effect");
  phone.moveBy({210, 110});
  phone.release();
  phone.tap("ForSong");
  shot("record-settings");
  phone.back();
  settle();

  phone.get<recording::RecButton>().recTimeLimit = 5000;
  phone.tap("recButton");
  shot("record-switch");
  phone.tap("Recording_Start");
  shot("record-switch-running", 2000);
  phone.waitFor("Post_2");
  shot("record-time-over");
  phone.tap("Post_2");
  phone.tap("ver3_image/robo.png");
  shot("record-effect-screen");
  phone.back();
  settle();

  phone.tap("recButton");
  phone.tap("Recording_Start");
  phone.tap("Recording_Stop");
  shot("record-too-short");
  wait(2000);

  phone.tap("textVoiceBtn.png");
  settle();
  phone.tap("Post");
  shot("text-voice-empty");
  phone.type(say("こんにちは。今日はいい天気ですね。", "Hello! What a lovely day it is."));
  shot("text-voice");
}

TEST_P(Tour, RecordingOnHome) {
  Phone& phone = newUser(say("はな", "Hana"));
  phone.tap("icon/timeline.png");
  wait(3000);  // a newcomer is greeted by a toast, which takes all touches
  phone.tap("recButton");
  phone.tap("Recording_Start");
  shot("record-home", 3000);
  phone.tap("Recording_Stop");
  shot("record-home-effect-screen", 1000);
  phone.tap("AddNewTag");
  phone.type(say("さくら", "cherry blossom"));
  phone.tap("Done");
  wait(2000);
  phone.tap("AddNewTag");
  phone.type(say("はる", "spring"));
  shot("record-home-effect-tags", 500);
}

TEST_P(Tour, RecordingAReply) {
  staged = true;
  Phone& phone = newUser(say("はな", "Hana"));
  enterSampleRoom(*this, phone);
  phone.tap(nth(0, "Images/replyIcon.png"));
  settle();
  phone.press("recButton");
  shot("record-reply-hold", 2200);
  phone.moveBy({256, -14});
  phone.release();
  settle();
  recording::writeMicType(phone.app(), MicType::switched);
  phone.tap("recButton");
  shot("record-reply-switch");
}

TEST_P(Tour, RecordingForAPicture) {
  Phone& phone = newUser(say("はな", "Hana"));
  enterSampleRoom(*this, phone);
  phone.device().pick(phone.fileOutside("photo.png", photo({800, 600})));
  phone.get<contracts::Stamps>().openCameraMenu();
  phone.tap("ChooseFromAlbum");
  phone.tap("AddSound");
  settle();
  phone.press("recButton");
  shot("record-picture-hold", 2200);
  phone.moveBy({256, -14});
  phone.release();
  settle();
  recording::writeMicType(phone.app(), MicType::switched);
  phone.tap("recButton");
  shot("record-picture-switch");
}

TEST_P(Tour, MicrophonePermission) {
  Phone& phone = newPhone(PlatformKind::ios);
  phone.storeSession(newAccount(say("はな", "Hana")).profile);
  phone.start();
  settle();
  phone.get<recording::PostComment>().createMicPermission();
  shot("record-permission", 1600);
}

// The older recorders and the timeline's side panel, which no screen shows, put up by hand.
TEST_P(Tour, OlderRecorders) {
  staged = true;
  Phone& phone = newUser(say("はな", "Hana"));
  fromHome(phone);
  const Group page = phone.stage().newGroup();
  page.newRect(phone.app().screen(), ui::kBackground).swallowInput();
  phone.get<timeline::TlRightMenu>().create(page).setPosition({460, 140});
  phone.get<timeline::TlRightMenu>().set();
  recording::Contributor bar(phone.app());
  bar.setting({.place = Place::timeline});
  bar.create(page).setPosition({0, phone.app().H - 150});
  recording::MicForSong song(phone.app());
  song.create(page).setPosition({40, 300});
  shot("older-posting-bar", 2000);
  phone.tap("recordingBtnForSong.png");
  shot("older-recorder-tap", 500);
  phone.tap("Cancel");
  settle();
  phone.sayIntoMicrophone(spokenWav(4));
  phone.press("recordingBtn.png");
  shot("older-recorder-held", 1000);
  phone.release();
  settle();
  page.removeSelf();
}

}  // namespace
}  // namespace vx::test
