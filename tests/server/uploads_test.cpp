#include <cmath>
#include <numeric>

#include "server/fixture.h"
#include "server/media/picture.h"
#include "server/media/sound.h"
#include "server/media/speech.h"

namespace server {
namespace {

using testing::EndsWith;

class Uploads : public ServerTest {
 protected:
  Sound download(const Json& reply) { return decodeSound(get(reply.at("abs_url")).body).value(); }

  Sound say(const std::string& text, const char* voice, const char* language) {
    return download(ok(ann_, "/voice/tts.php",
                       {{"text", urlEncode(text)}, {"voice", voice}, {"lang", language}}));
  }

  Account ann_ = signUp("Ann");
};

// The frequency of a tone, from its rising zero crossings in the half second after its onset.
double pitchOf(const Sound& sound) {
  int crossings = 0;
  for (int i = sound.rate / 4; i < sound.rate * 3 / 4; ++i) {
    crossings += sound.samples[i - 1] < 0 && sound.samples[i] >= 0;
  }
  return crossings * 2;
}

double likeness(const Sound& a, const Sound& b) {
  double ab = 0, aa = 0, bb = 0;
  for (std::size_t i = 0; i < std::min(a.samples.size(), b.samples.size()); ++i) {
    ab += a.samples[i] * b.samples[i];
    aa += a.samples[i] * a.samples[i];
    bb += b.samples[i] * b.samples[i];
  }
  return std::abs(ab) / std::sqrt(aa * bb);
}

TEST_F(Uploads, EffectsChangeTheSoundAndTheDurationIsMeasured) {
  const auto upload = [&](const char* effect, double seconds) {
    const Json reply = ok(ann_, "/voice/upload.php", {{"voice", toneFile(1)}, {"effect", effect}});
    const Sound sound = download(reply);
    EXPECT_EQ(reply["status"], "OK");
    EXPECT_NEAR(reply["duration"], seconds, 0.05) << effect;
    EXPECT_NEAR(sound.seconds(), seconds, 0.07) << effect;
    return sound;
  };
  const Sound plain = upload("no", 1);
  EXPECT_NEAR(pitchOf(plain), 440, 5);
  EXPECT_GT(pitchOf(upload("female", 1)), 550);
  EXPECT_LT(pitchOf(upload("male", 1)), 350);
  EXPECT_LT(likeness(upload("robot", 1), plain), 0.5);
  upload("echo", 1.39);
}

TEST(Effects, KeepAVoiceAboutAsLoud) {
  const auto loudness = [](const Sound& sound) {
    return std::sqrt(
        std::inner_product(sound.samples.begin(), sound.samples.end(), sound.samples.begin(), 0.0));
  };
  const Sound spoken = speak("How loud is this voice?", {.language = "en"}).value();
  for (const char* effect : {"female", "male", "robot", "echo"}) {
    EXPECT_NEAR(loudness(applyEffect(spoken, effect).value()) / loudness(spoken), 1, 0.35)
        << effect;
  }
}

TEST_F(Uploads, TextIsSpokenInTwoVoicesAndTwoLanguages) {
  const Sound male = say("Good morning, everybody", "male", "en");
  EXPECT_GT(male.seconds(), 1);
  EXPECT_LT(likeness(male, say("Good morning, everybody", "mei", "en")), 0.5);
  // Kanji are read as words and not spelled out.
  EXPECT_NEAR(say("明日の天気", "mei", "ja").seconds(),
              say("アシタノテンキ", "mei", "ja").seconds(), 0.2);
  EXPECT_GT(say("--version", "male", "en").seconds(), 0.3);
}

TEST_F(Uploads, APictureComesInTwoSizesThatItsUrlAnnounces) {
  const std::string url =
      ok(ann_, "/upload/postPictureTimeline.php",
         {{"data", renderSvg(readArt("plain_icon.svg"), {1280, 960})}})["abs_url"];
  EXPECT_THAT(url, EndsWith("-w=640-h=480-normal.png"));
  EXPECT_EQ(pictureSize(get(url).body).value().width, 320);
  EXPECT_EQ(pictureSize(get(replaceAll(url, "-normal", "-large")).body).value().width, 640);
}

TEST_F(Uploads, WhatIsNoSoundOrNoPictureIsRefused) {
  const std::string png = renderSvg(readArt("plain_icon.svg"));
  const std::string playlist = "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\nfile:///etc/passwd\n";
  for (const std::string& bytes : {std::string(), png, playlist, toneFile(1).substr(0, 900)}) {
    EXPECT_EQ(refusal(ann_, "/voice/upload.php", {{"voice", bytes}}), "not a sound");
  }
  for (const std::string& bytes : {std::string(), toneFile(1), readArt("plain_icon.svg")}) {
    EXPECT_EQ(refusal(ann_, "/upload/postPicture.php", {{"data", bytes}}), "not a picture");
  }
  EXPECT_EQ(refusal(ann_, "/voice/upload.php", {{"voice", toneFile(1)}, {"effect", "anull"}}),
            "invalid effect");
  EXPECT_EQ(refusal(ann_, "/voice/tts.php", {{"text", "+"}, {"voice", "mei"}}), "nothing to say");
  EXPECT_EQ(refusal(ann_, "/voice/tts.php", {{"text", std::string(141, 'a')}, {"voice", "mei"}}),
            "text too long");
}

}  // namespace
}  // namespace server
