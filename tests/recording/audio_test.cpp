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
  ASSERT_EQ(voice->play(), kAudioOk);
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

TEST_F(AudioFacade, WhatIsNoSoundIsRefusedAfterTheCallWithTheImplementationsAnswer) {
  std::vector<std::string> reasons;
  const AudioPlayerPtr voice = vxaudio().newPlayerWithFile(
      fileOutside("page.m4a", "<html>"), lifetime(),
      [&](const AudioPlayerEvent& event) { reasons.push_back(event.reason); });
  EXPECT_EQ(voice->play(), kAudioNotLoaded);
  EXPECT_TRUE(reasons.empty());
  wait(1);
  EXPECT_THAT(reasons, ElementsAre(std::string(kAudioNotLoaded)));
  EXPECT_FALSE(voice->isPlaying());
  EXPECT_EQ(voice->playerId(), "");
}

TEST_F(AudioFacade, APlayerThatNeverPlayedAnswersWithoutAPlayback) {
  const AudioPlayerPtr voice = newPlayer(toneWav(1));
  EXPECT_FALSE(voice->isPlaying());
  EXPECT_EQ(voice->currentTime(), 0);
  EXPECT_FALSE(voice->pause());
  EXPECT_FALSE(voice->resume());
  EXPECT_FALSE(voice->seekTo(0.5));
  voice->stop();
  settle();
  EXPECT_TRUE(phases.empty());
  EXPECT_FALSE(vxaudio().checkAudioDownloadStatus);
}

TEST_F(AudioFacade, AnEventGoesToTheHandlerThePlayerHoldsWhenItIsDelivered) {
  const AudioPlayerPtr voice = newPlayer(toneWav(1));
  std::vector<Phase> later;
  voice->sendEvent(AudioPlayerEvent{Phase::finished});
  voice->setEventHandler(lifetime(),
                         [&](const AudioPlayerEvent& event) { later.push_back(event.phase); });
  wait(1);
  EXPECT_THAT(later, ElementsAre(Phase::finished));
  voice->play();
  voice->setEventHandler({}, {});
  wait(1);
  EXPECT_TRUE(phases.empty());
  EXPECT_THAT(later, ElementsAre(Phase::finished));
}

TEST_F(AudioFacade, OnlyAFinishedEndIsReportedAndEveryEndFreesThePlayer) {
  const struct {
    std::string phase;
    bool isSuccess;
    std::vector<Phase> told;
  } ends[] = {{"finished", true, {Phase::finished}},
              {"finished", false, {Phase::erroroccurred}},
              {"erroroccurred", false, {}}};
  for (const auto& end : ends) {
    const AudioPlayerPtr voice = newPlayer(toneWav(1));
    ASSERT_EQ(voice->play(), kAudioOk);
    wait(1);
    phases.clear();
    const std::string id = voice->playerId();
    app().runtime().dispatchEvent(
        PlayingFinishEvent{.playerId = id, .phase = end.phase, .isSuccess = end.isSuccess});
    wait(1);
    EXPECT_EQ(phases, end.told) << end.phase << end.isSuccess;
    EXPECT_EQ(voice->playerId(), "");
    // The playback is the player's no more: its real end goes unreported.
    wait(1100);
    EXPECT_EQ(phases, end.told);
  }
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

TEST_F(AudioFacade, AUrlKeepsItsFailuresUntilItsLastTry) {
  http().serve(kUrl, toneM4a(1));
  for (int i = 0; i < 3; ++i) http().replyOnce(kUrl, Reply::transportError());
  vxaudio().preparePlayerWithURL(lifetime(), kUrl, handler());
  settle();
  ASSERT_THAT(phases, ElementsAre(Phase::downloaded));
  for (const int attempts : {3, 6}) {
    phases.clear();
    const int before = http().count(kUrl);
    http().reply(kUrl, Reply::transportError());
    vxaudio().preparePlayerWithURL(lifetime(), kUrl, handler());
    settle();
    EXPECT_THAT(phases, ElementsAre(Phase::erroroccurred));
    EXPECT_EQ(player, nullptr);
    EXPECT_EQ(http().count(kUrl) - before, attempts);
  }
  EXPECT_TRUE(files().list("", Dir::temporary).empty());
}

TEST_F(AudioFacade, AnErrorStatusIsAFailedDownloadAtOnce) {
  http().reply(kUrl, Reply("not here", 404));
  vxaudio().preparePlayerWithURL(lifetime(), kUrl, handler());
  settle();
  EXPECT_THAT(phases, ElementsAre(Phase::erroroccurred));
  EXPECT_EQ(player, nullptr);
  EXPECT_EQ(http().count(kUrl), 1);
  EXPECT_TRUE(files().list("", Dir::temporary).empty());
}

TEST_F(AudioFacade, CopiesAVideoByPathOrUrlAndReportsAFailure) {
  const std::string path = fileOutside("clip.mp4", "frames");
  // A plain path is the implementation's to copy; an address to a file, the door's own.
  for (const auto& [source, native] : {std::pair(path, true), std::pair("file://" + path, false)}) {
    const auto copy = vxaudio().copyMediaFile(source);
    ASSERT_TRUE(copy);
    EXPECT_EQ(readFile(copy->path), "frames");
    EXPECT_EQ(copy->native, native) << source;
    EXPECT_THAT(copy->path, testing::MatchesRegex(".*/video/[a-z0-9]{7}\\.mp4"));
  }
  EXPECT_FALSE(vxaudio().copyMediaFile(path + ".gone"));
  EXPECT_FALSE(vxaudio().copyMediaFile("file://" + path + ".gone"));
}

TEST_F(AudioFacade, TheImplementationCopiesAPickedFileByPathOrAddress) {
  const std::string path = fileOutside("clip.mp4", "frames");
  const std::string copy = files().pathForFile("video/copy.mp4", Dir::temporary).value();
  const AudioImpl impl(app());
  for (const std::string& source : {path, "file://" + path}) {
    files().deleteDocument("video", Dir::temporary);
    EXPECT_TRUE(impl.copyFile(source, copy)) << source;
    EXPECT_EQ(readFile(copy), "frames");
  }
  EXPECT_FALSE(impl.copyFile(path + ".gone", copy));
}

struct SimulatorAudio : AudioFacade {
  SimulatorAudio() : AudioFacade({.platform = PlatformKind::simulator}) {}
};

TEST_F(SimulatorAudio, FindsASoundByItsNameAndRefusesItWhenNoChannelIsFree) {
  files().writeText("tone.wav", toneWav(1));
  const AudioPlayerPtr voice = vxaudio().newPlayerWithFile("tone.wav");
  for (std::size_t i = 0; i < VxaudioAurexImpl::kChannels; ++i) {
    ASSERT_EQ(voice->play(), kAudioOk);
  }
  EXPECT_NE(voice->play(), kAudioOk);
  wait(1100);
  EXPECT_EQ(voice->play(), kAudioOk);
  EXPECT_EQ(VxaudioAurexImpl(app()).currentTimeOfPlay(voice->playerId()), -1);
}

TEST_F(SimulatorAudio, RecordsOneAtATimeInMonoAtMost48000Hz) {
  VxaudioAurexImpl impl(app());
  EXPECT_EQ(impl.stopRecord(), "ERR: No on going recording exists");
  const std::string path = files().pathForFile("take.m4a", Dir::temporary).value();
  EXPECT_EQ(impl.startRecord(path, 96000, 2), kAudioOk);
  EXPECT_EQ(impl.startRecord(path, 44100, 1), "ERR: On going recording exists");
  EXPECT_TRUE(impl.isRecording());
  wait(1000);
  EXPECT_EQ(impl.stopRecord(), kAudioOk);
  EXPECT_NEAR(impl.durationOfFile(path), 1, 0.1);
}

TEST_F(SimulatorAudio, CopiesAVideoItselfOnEveryPlatform) {
  const std::string path = fileOutside("clip.mp4", "frames");
  const auto copy = vxaudio().copyMediaFile("file://" + path);
  ASSERT_TRUE(copy);
  EXPECT_FALSE(copy->native);
  EXPECT_EQ(readFile(copy->path), "frames");
}

}  // namespace
}  // namespace vx::test
