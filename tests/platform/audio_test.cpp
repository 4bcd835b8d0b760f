#include "platform/audio/audio.h"

#include <algorithm>

#include <gmock/gmock.h>

#include "platform/audio/mixer.h"
#include "platform/audio/notes.h"
#include "platform/audio/sound_reader.h"
#include "support/test_platform.h"

namespace vx::test {
namespace {

constexpr int kRate = SoundReader::kRate;

struct AudioTest : PlatformTest {
  Playback play(const std::string& path, bool loop = false) {
    return audio().startPlay(owner, path, {.loop = loop, .onEnd = [this](bool) { ++ends; }});
  }
  // One second of A4, then one of A5.
  std::string twoNotes() {
    return fileOutside("notes.wav", wavFile(synthesize("A4:1000 A5:1000", kRate), kRate));
  }

  const std::string recording = *files().pathForFile("voice.m4a", Dir::temporary);
  Scope owner;
  int ends = 0;
};

TEST_F(AudioTest, ARecordedToneKeepsItsPitchItsLengthAndBothEnds) {
  sayIntoMicrophone(toneWav(3, 440));
  ASSERT_EQ(audio().startRecord(recording), RecordResult::ok);
  EXPECT_EQ(audio().startRecord(recording), RecordResult::alreadyRecording);
  wait(1234);
  ASSERT_EQ(audio().stopRecord(), RecordResult::ok);
  EXPECT_FALSE(microphone().isOpen());

  EXPECT_NEAR(audio().durationOfFile(recording).value_or(0), 1.234, 0.002);
  const std::vector<float> samples = samplesOf(recording);
  ASSERT_NEAR(samples.size(), 1.234 * kRate, 100);
  EXPECT_NEAR(pitchOf(samples), 440, 2);
  EXPECT_NEAR(pitchOf(std::span(samples).first(kRate / 50)), 440, 60);
  EXPECT_NEAR(pitchOf(std::span(samples).last(kRate / 50)), 440, 60);
}

TEST_F(AudioTest, RecordingReportsWhatGoesWrong) {
  EXPECT_EQ(audio().stopRecord(), RecordResult::notRecording);
  audio().startRecord(recording + "/no/such/folder.m4a");
  EXPECT_EQ(audio().stopRecord(), RecordResult::writeFailed);
  audio().startRecord(recording);
  EXPECT_EQ(audio().stopRecord(), RecordResult::ok);
  EXPECT_TRUE(play(recording)) << "even an instant's recording plays";
  microphone().setFile("");
  EXPECT_EQ(audio().startRecord(recording), RecordResult::noMicrophone);
  EXPECT_FALSE(audio().isRecording());
}

TEST_F(AudioTest, APlaybackFollowsTheClockThroughPausesAndSeeks) {
  const Playback playback = play(fileOutside("tone.m4a", toneM4a(2)));
  wait(500);
  playback.pause();
  wait(5000);
  EXPECT_NEAR(playback.currentTime(), 0.5, 1e-6);
  EXPECT_TRUE(playback && !playback.isPlaying() && !speaker().isPlaying());
  playback.seekTo(1.5);
  playback.resume();
  wait(490);
  EXPECT_TRUE(speaker().isPlaying("tone.m4a") && ends == 0);
  wait(20);
  EXPECT_FALSE(playback);
  playback.stop();
  settle();
  EXPECT_EQ(ends, 1);
}

TEST_F(AudioTest, AStopEndsOnceAndLaterAndAnEndedOwnerOnlySilences) {
  const std::string tone = fileOutside("tone.wav", toneWav(1));
  const Playback stopped = play(tone);
  const Playback looping = play(tone, true);
  stopped.stop();
  stopped.stop();
  EXPECT_EQ(ends, 0);
  wait(3250);
  EXPECT_NEAR(looping.currentTime(), 0.25, 1e-6);
  EXPECT_EQ(speaker().sounding(), 1);
  owner.end();
  settle();
  EXPECT_EQ(speaker().sounding(), 0);
  EXPECT_EQ(ends, 1);
}

TEST_F(AudioTest, FilesAreToldByContentAndCanNameNoOther) {
  const std::string tone = fileOutside("tone.wav", toneWav());
  for (const std::string& bytes :
       {std::string(), std::string("<html>Not found</html>"), png(), toneM4a().substr(0, 2000),
        "ffconcat version 1.0\nfile tone.wav\n" + std::string(),
        "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\n" + tone + "\n#EXT-X-ENDLIST\n"}) {
    EXPECT_FALSE(play(fileOutside("bad.m4a", bytes))) << bytes.substr(0, 20);
  }
  EXPECT_NEAR(play(fileOutside("cut.mp3", toneWav(2).substr(0, 16044))).duration(), 1, 0.01);

  std::string silentMp3;  // 100 empty frames of 1152 samples
  for (int i = 0; i < 100; ++i) silentMp3 += "\xff\xfb\x90\xc4" + std::string(413, '\0');
  EXPECT_NEAR(play(fileOutside("sound", silentMp3)).duration(), 100 * 1152.0 / kRate, 0.03);
}

TEST_F(AudioTest, AScoreStandsInForAMissingFile) {
  std::string path = fileOutside("pop.notes", "A4:300 -:100\nC#5+E5:100\n");
  path.replace(path.rfind('.'), path.npos, ".mp3");
  EXPECT_NEAR(play(path).duration(), 0.5, 0.001);
  EXPECT_TRUE(synthesize("H4:100", kRate).empty());
}

TEST_F(AudioTest, TheMixerSeeksLoopsAndAddsVoices) {
  sayIntoMicrophone(*readFile(twoNotes()));
  audio().startRecord(recording);
  wait(2000);
  audio().stopRecord();
  std::vector<float> out(kRate / 2);
  for (const std::string& path : {twoNotes(), recording}) {
    Mixer mixer;
    const auto sound = SoundReader::open(path);
    mixer.play({.sound = sound, .from = 1, .loop = true});
    mixer.mix(out);
    EXPECT_NEAR(pitchOf(out), 880, 10) << path;
    mixer.mix(out);
    mixer.mix(out);
    EXPECT_NEAR(pitchOf(out), 440, 25) << path;
    mixer.stop(*sound);
    EXPECT_TRUE(mixer.isSilent());
  }

  Mixer mixer;
  const std::string tone = fileOutside("tone.wav", toneWav(0.4));
  mixer.play({.sound = SoundReader::open(tone)});
  mixer.play({.sound = SoundReader::open(tone), .volume = 0.5});
  mixer.mix(out);
  EXPECT_NEAR(std::ranges::max(out), 0.75, 0.05);
  EXPECT_TRUE(mixer.isSilent());
}

}  // namespace
}  // namespace vx::test
