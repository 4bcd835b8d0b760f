#include <gmock/gmock.h>

#include "recording/audio_impl.h"
#include "recording/vxaudio.h"
#include "support/test_app.h"

namespace vx::test {
namespace {

using namespace recording;
using Phase = AudioPlayerEvent::Phase;
using testing::ElementsAre;

constexpr auto kUrl = "http://server.test/media/voice.m4a";

struct AudioFacade : AppTest {
  using AppTest::AppTest;

  Vxaudio& vxaudio() { return get<Vxaudio>(); }
  AudioHandler handler() {
    return [this](const AudioPlayerEvent& event) {
      phases.push_back(event.phase);
      player = event.player;
    };
  }
  AudioPlayerPtr newPlayer(std::string_view bytes) {
    return vxaudio().newPlayerWithFile(fileOutside("sound.wav", bytes), lifetime(), handler());
  }

  std::vector<Phase> phases;
  AudioPlayerPtr player;
};

TEST_F(AudioFacade, AStoppedVoiceFinishesOnceAfterTheCallAndWithinMilliseconds) {
  const AudioPlayerPtr voice = newPlayer(toneWav(2));
  ASSERT_TRUE(voice->play());
  EXPECT_TRUE(phases.empty());
  wait(500);
  EXPECT_NEAR(voice->currentTime(), 0.5, 0.02);
  voice->stop();
  voice->stop();
  EXPECT_THAT(phases, ElementsAre(Phase::started));
  wait(5);
  EXPECT_THAT(phases, ElementsAre(Phase::started, Phase::finished));
  wait(3000);
  EXPECT_EQ(phases.size(), 2);
  EXPECT_FALSE(voice->pause());
}

TEST_F(AudioFacade, TheEndOfAnOlderPlaybackLeavesTheNewerOneStoppable) {
  const AudioPlayerPtr voice = newPlayer(toneWav(1));
  voice->play();
  wait(600);
  voice->play();
  wait(600);
  ASSERT_TRUE(voice->isPlaying());
  voice->stop();
  EXPECT_FALSE(speaker().isPlaying());
}

TEST_F(AudioFacade, WhatIsNoSoundIsRefused) {
  EXPECT_FALSE(newPlayer("<html>")->play());
  wait(5);
  EXPECT_THAT(phases, ElementsAre(Phase::erroroccurred));
}

TEST_F(AudioFacade, ADownloadIsRetriedAndItsFileGoesWithItsPlayer) {
  http().serve(kUrl, toneM4a(1));
  for (int i = 0; i < 5; ++i) http().replyOnce(kUrl, Reply::transportError());
  vxaudio().preparePlayerWithURL(lifetime(), kUrl, handler());
  settle();
  ASSERT_THAT(phases, ElementsAre(Phase::downloaded));
  EXPECT_NEAR(player->duration(), 1, 0.1);
  player.reset();
  EXPECT_TRUE(files().list("", Dir::temporary).empty());
}

TEST_F(AudioFacade, AFailedDownloadGivesNoPlayerAndKeepsNoFile) {
  for (const auto& [reply, attempts] :
       {std::pair(Reply::transportError(), 6), std::pair(Reply("not here", 404), 1)}) {
    phases.clear();
    const int before = http().count(kUrl);
    http().reply(kUrl, reply);
    vxaudio().preparePlayerWithURL(lifetime(), kUrl, handler());
    settle();
    EXPECT_THAT(phases, ElementsAre(Phase::erroroccurred));
    EXPECT_EQ(player, nullptr);
    EXPECT_EQ(http().count(kUrl) - before, attempts);
    EXPECT_TRUE(files().list("", Dir::temporary).empty());
  }
}

TEST_F(AudioFacade, CopiesAVideoByPathOrUrlAndReportsAFailure) {
  const std::string path = fileOutside("clip.mp4", "frames");
  for (const std::string& source : {path, "file://" + path}) {
    const auto copy = vxaudio().copyMediaFile(source);
    ASSERT_TRUE(copy);
    EXPECT_EQ(readFile(copy->path), "frames");
  }
  EXPECT_FALSE(vxaudio().copyMediaFile(path + ".gone"));
}

struct SimulatorAudio : AudioFacade {
  SimulatorAudio() : AudioFacade({.platform = PlatformKind::simulator}) {}
};

TEST_F(SimulatorAudio, FindsASoundByItsNameAndRefusesItWhenNoChannelIsFree) {
  files().writeText("tone.wav", toneWav(1));
  const AudioPlayerPtr voice = vxaudio().newPlayerWithFile("tone.wav");
  for (std::size_t i = 0; i < VxaudioAurexImpl::kChannels; ++i) ASSERT_TRUE(voice->play());
  EXPECT_FALSE(voice->play());
  wait(1100);
  EXPECT_TRUE(voice->play());
}

}  // namespace
}  // namespace vx::test
