#include "recording/vxaudio2.h"

#include <gmock/gmock.h>

#include "support/test_app.h"

namespace vx::test {
namespace {

using namespace recording;
using Phase = AudioPlayer2Event::Phase;
using testing::ElementsAre;

constexpr auto kUrl = "http://server.test/media/voice.wav";

struct SecondAudioDoor : AppTest {
  Vxaudio2& audio() { return get<Vxaudio2>(); }
  Audio2Handler handler() {
    return [this](const AudioPlayer2Event& event) {
      phases.push_back(event.phase);
      player = event.player;
    };
  }
  std::vector<Phase> phases;
  AudioPlayer2Ptr player;
};

TEST_F(SecondAudioDoor, ADownloadWaitsUntilItIsAllowedAndThenPlays) {
  http().serve("/media/voice.wav", toneWav(1));
  audio().preparePlayerWithURL(lifetime(), kUrl, handler());
  wait(5);
  EXPECT_EQ(http().count(), 0);
  EXPECT_THAT(phases, ElementsAre(Phase::predownload));
  const AudioPlayer2Ptr waiting = player;
  waiting->download();
  wait(5);
  EXPECT_EQ(http().count(), 0);
  EXPECT_NE(player, waiting);  // a new player again

  audio().checkAudioDownloadStatus = true;
  player->download();
  settle();
  EXPECT_EQ(http().count("/media/voice.wav"), 1);
  EXPECT_EQ(phases.back(), Phase::downloaded);
  EXPECT_EQ(audio().downloadCount(), 1);
  player->play();
  wait(100);
  EXPECT_EQ(phases.back(), Phase::started);
  EXPECT_TRUE(player->isPlaying());
  wait(1000);
  EXPECT_EQ(phases.back(), Phase::finished);
  EXPECT_FALSE(player->isPlaying());
}

TEST_F(SecondAudioDoor, AFailureIsToldAfterOneTryAndAnErrorStatusGivesNoPlayer) {
  audio().checkAudioDownloadStatus = true;
  for (const Reply& reply : {Reply::transportError(), Reply::httpError(404)}) {
    http().replyOnce("/media/voice.wav", reply);
    audio().preparePlayerWithURL(lifetime(), kUrl, handler());
    settle();
    EXPECT_EQ(phases.back(), Phase::erroroccurred);
    EXPECT_EQ(player, nullptr);
  }
  EXPECT_EQ(http().count("/media/voice.wav"), 2);
}

TEST_F(SecondAudioDoor, APlayerWithoutAHandlerDropsItsEvents) {
  http().serve("/media/voice.wav", toneWav(1));
  audio().checkAudioDownloadStatus = true;
  audio().preparePlayerWithURL(lifetime(), kUrl, handler());
  settle();
  player->setEventHandler(lifetime(), nullptr);
  player->play();
  wait(1500);
  EXPECT_EQ(phases.back(), Phase::downloaded);
}

}  // namespace
}  // namespace vx::test
