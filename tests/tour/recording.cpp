#include "recording/rec_button.h"
#include "recording/text_voice.h"
#include "tour/tour.h"

namespace vx::test {
namespace {

TEST_P(Tour, Recording) {
  Phone& phone = newUser(say("はな", "Hana"));
  App& app = phone.app();
  app.G.nowPage = "openspace";
  const Group page = app.stage().sceneLayer().newGroup();
  page.newRect(app.screen(), {236, 240, 241}).swallowInput();
  phone.get<recording::RecButton>().create(page).setPosition({20, app.H - 156});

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

  phone.tap("recButton");
  shot("record-switch");
  app.userInfoData.recLimit = 4000;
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

}  // namespace
}  // namespace vx::test
