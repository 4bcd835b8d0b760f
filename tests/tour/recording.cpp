#include "postcells/reply_box.h"
#include "recording/rec_button.h"
#include "recording/record_setting_view.h"
#include "recording/text_voice.h"
#include "tour/tour.h"

namespace vx::test {
namespace {

// A bare page that passes for a room.
void showRoomPage(Phone& phone) {
  App& app = phone.app();
  app.G.nowPage = "openspace";
  const Group page = app.stage().sceneLayer().newGroup();
  page.newRect(app.screen(), {236, 240, 241}).swallowInput();
  phone.get<recording::RecButton>().create(page).setPosition({20, app.H - 156});
}

TEST_P(Tour, Recording) {
  Phone& phone = newUser(say("はな", "Hana"));
  showRoomPage(phone);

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

  phone.app().userInfoData.recLimit = 5000;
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

  phone.get<recording::TextVoice>().create();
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
}

TEST_P(Tour, RecordingAReply) {
  Phone& phone = newUser(say("はな", "Hana"));
  showRoomPage(phone);
  phone.get<postcells::ReplyBox>().open({.replyId = PostId(1), .userName = say("そら", "Sora")});
  phone.press("recButton");
  shot("record-reply-hold", 2200);
  phone.moveBy({256, -14});
  phone.release();
  settle();
  recording::writeMicType(phone.app(), MicType::switched);
  phone.tap("recButton");
  shot("record-reply-switch");
}

}  // namespace
}  // namespace vx::test
