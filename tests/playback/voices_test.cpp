// The play queue, the overlaid tracks and the media cards.
#include <gmock/gmock.h>

#include "playback/media_card.h"
#include "playback/player.h"
#include "playback/player_set_comment.h"
#include "recording/post_comment.h"
#include "support/test_app.h"

namespace vx::test {
namespace {

using namespace playback;
using testing::ElementsAre;

std::string url(const std::string& name) { return "http://server.test/" + name; }

struct Voices : AppTest {
  Voices() {
    signIn();
    for (const char* name : {"/a.wav", "/b.wav", "/c.wav"}) http().serve(name, toneWav(1));
    http().serve("/long.wav", toneWav(2));
    http().serve("/broken.wav", "no sound");
    http().reply("/missing.wav", Reply::httpError(404));
    http().fail("/unreachable.wav");
  }
};

struct Queue : Voices {
  Ref<VoicePlayer> voice(const std::string& name, std::optional<Lifetime> owner = {},
                         VoicePlayerOptions options = {}) {
    const auto listener = [this, name](VoicePhase phase) {
      heard.push_back(name + std::array{" started", " finished", " failed"}[int(phase)]);
    };
    return queue.newPlayer(owner.value_or(lifetime()), url(name + ".wav"), listener, options);
  }
  void playInTurn(const std::vector<Ref<VoicePlayer>>& voices) {
    queue.stopPlayerTable();
    for (const auto& voice : voices) queue.addPlayTable(voice->uniqueId());
    queue.tapPlayerBtn();
  }

  Player& queue = get<Player>();
  std::vector<std::string> heard;
};

TEST_F(Queue, ArrivalsPlayInTurnPastThoseThatFail) {
  for (const char* name : {"a", "missing", "unreachable", "broken", "b"}) {
    queue.addPlayTable(voice(name)->uniqueId(), true);
  }
  wait(500);
  EXPECT_EQ(speaker().sounding(), 1);
  EXPECT_TRUE(queue.checkIsRecording());
  wait(3000);
  EXPECT_THAT(heard, ElementsAre("a started", "a finished", "missing failed", "unreachable failed",
                                 "broken failed", "b started", "b finished"));
  EXPECT_EQ(http().count("/unreachable.wav"), 6);
  EXPECT_FALSE(queue.checkIsRecording());
}

TEST_F(Queue, AStoppedVoiceDoesNotMoveTheNextQueue) {
  const auto a = voice("a");
  playInTurn({a});
  wait(500);
  playInTurn({a, voice("b")});
  wait(3000);
  EXPECT_THAT(heard, ElementsAre("a started", "a finished", "a started", "a finished", "b started",
                                 "b finished"));
  EXPECT_EQ(http().count("/a.wav"), 1);
}

TEST_F(Queue, AStopDuringADownloadStallsNothing) {
  playInTurn({voice("slow")});
  wait(100);
  playInTurn({voice("a"), voice("b")});
  wait(500);
  http().last("/slow.wav").reply(toneWav(1));
  wait(3000);
  EXPECT_THAT(heard,
              ElementsAre("a started", "slow finished", "a finished", "b started", "b finished"));
}

TEST_F(Queue, GoesOnWhenTheHeadsOwnerEnds) {
  Scope bubble;
  playInTurn({voice("a", bubble), voice("b")});
  wait(300);
  bubble.end();
  wait(100);
  EXPECT_FALSE(speaker().isPlaying("a.wav"));
  EXPECT_TRUE(speaker().isPlaying("b.wav"));
}

TEST_F(Queue, WaitsForASinglePlayerAndYieldsToARecording) {
  const auto single = voice("long", {}, {.notPlayerTable = true});
  single->play();
  wait(300);
  queue.stopPlayerTable();
  single->play();
  queue.addPlayTable(voice("a")->uniqueId(), true);
  wait(3000);
  EXPECT_THAT(heard, ElementsAre("long started", "long started", "long finished"));

  get<recording::PostComment>().is_Recoding.hold(lifetime());
  queue.tapPlayerBtn();
  settle();
  EXPECT_EQ(speaker().timesPlayed("a.wav"), 0);
  EXPECT_FALSE(queue.checkIsRecording());
}

TEST_F(Queue, SkipsAGonePlayerAndCallsAnUnknownOneAMistake) {
  Scope bubble;
  const VoicePlayerId gone = voice("a", bubble)->uniqueId();
  bubble.end();
  queue.addPlayTable(gone, true);
  queue.addPlayTable(VoicePlayerId(), true);
  EXPECT_TRUE(takeErrors().empty());
  EXPECT_FALSE(queue.checkIsRecording());
  queue.addPlayTable(VoicePlayerId(gone.value + 1), true);
  EXPECT_THAT(takeErrors(), ElementsAre(testing::HasSubstr("ERROR : uniqueId is not found!")));
}

TEST_F(Queue, StopAllSilencesEveryVoiceAndTheQueueGoesOn) {
  playInTurn({voice("a"), voice("b")});
  voice("long", {}, {.notPlayerTable = true})->play();
  wait(300);
  EXPECT_EQ(speaker().sounding(), 2);
  queue.stopAll();
  wait(100);
  EXPECT_FALSE(speaker().isPlaying("long.wav"));
  EXPECT_FALSE(speaker().isPlaying("a.wav"));
  EXPECT_TRUE(speaker().isPlaying("b.wav"));
}

struct SecondQueue : Voices {
  Ref<CommentVoice> voice(const std::string& name) {
    const auto added =
        queue.newPlayer(lifetime(), url(name + ".wav"), [this, name](VoicePhase phase) {
          heard.push_back(name + std::array{" started", " finished", " failed"}[int(phase)]);
        });
    queue.addPlayTable(added->uniqueId());
    return added;
  }

  PlayerSetComment& queue = get<PlayerSetComment>();
  std::vector<std::string> heard;
};

TEST_F(SecondQueue, PlaysInTurnOnceDownloadedAndTracksItsVoices) {
  int starts = 0;
  queue.startAction.set(lifetime(), [&] { ++starts; });
  const auto a = voice("a");
  voice("b");
  voice("c");
  EXPECT_EQ(queue.playingCheck(), std::nullopt);
  EXPECT_FALSE(a->isPlaying());
  queue.tapPlaylayBtn();
  wait(200);
  EXPECT_TRUE(a->downloaded());
  EXPECT_TRUE(a->isPlaying());
  EXPECT_TRUE(queue.is_playing);
  EXPECT_EQ(queue.playingCheck(), true);
  wait(3500);
  EXPECT_THAT(heard, ElementsAre("a started", "a finished", "b started", "b finished", "c started",
                                 "c finished"));
  EXPECT_EQ(starts, 3);
  EXPECT_FALSE(queue.is_playing);

  // The queue is empty now.
  queue.tapPlaylayBtn();
  wait(1500);
  EXPECT_EQ(speaker().timesPlayed(), 3);
}

TEST_F(SecondQueue, ATapRestartsTheHeadAndARecordingHoldsItBack) {
  voice("long");
  voice("a");
  queue.tapPlaylayBtn();
  wait(500);
  queue.tapPlaylayBtn();
  wait(20);
  EXPECT_FALSE(speaker().isPlaying());
  wait(50);
  EXPECT_TRUE(speaker().isPlaying("long.wav"));
  EXPECT_THAT(heard, ElementsAre("long started", "long finished", "long started"));

  get<recording::PostComment>().is_Recoding.hold(lifetime());
  queue.tapPlaylayBtn();
  wait(3000);
  EXPECT_EQ(speaker().timesPlayed(), 2);
  EXPECT_EQ(queue.playingCheck(), std::nullopt);
}

TEST_F(SecondQueue, PlaysOnPastVoicesThatFailAndATapDoesNotReplayThem) {
  for (const char* name : {"missing", "a", "unreachable", "broken", "b"}) voice(name);
  queue.tapPlaylayBtn();
  wait(4000);
  EXPECT_THAT(heard, ElementsAre("missing failed", "a started", "a finished", "unreachable failed",
                                 "broken failed", "b started", "b finished"));
  EXPECT_EQ(http().count("/unreachable.wav"), 6);

  // A broken head has left, so a tap plays nothing again.
  heard.clear();
  voice("broken");
  queue.tapPlaylayBtn();
  wait(500);
  queue.tapPlaylayBtn();
  wait(500);
  EXPECT_THAT(heard, ElementsAre("broken failed"));
  EXPECT_EQ(speaker().timesPlayed(), 2);
}

struct Tracks : Voices {
  Tracks() {
    files().writeText("take.m4a", toneM4a(1), Dir::temporary);
    tracks->addHundler([this](OverlaidPlayer::Status status) {
      heard.push_back(
          std::array{"none", "initialized", "prepared", "started", "finished"}[int(status)]);
    });
    tracks->addEventListener<OverlaidTrackDownloaded>(
        lifetime(),
        [this](const OverlaidTrackDownloaded& event) { downloaded.push_back(event.id); });
    tracks->addEventListener<OverlaidPlayerCardDownload>(
        lifetime(),
        [this](const OverlaidPlayerCardDownload& event) { errors.push_back(event.reason); });
  }
  ~Tracks() override { owner.end(); }

  Scope owner;
  std::unique_ptr<OverlaidPlayer> tracks = std::make_unique<OverlaidPlayer>(app(), owner);
  std::vector<std::string> heard;
  std::vector<TrackId> downloaded;
  std::vector<std::string> errors;
};

TEST_F(Tracks, ATakeSoundsAtOnceThroughTheSimpleSoundAndTheGroupEndsWithTheLastTrack) {
  const TrackId voice = tracks->addAudio({url("long.wav")});
  const TrackId take = tracks->addAudio({.filename = "take.m4a"});
  tracks->prepare();
  EXPECT_THAT(downloaded, ElementsAre(take));
  wait(50);
  EXPECT_THAT(downloaded, ElementsAre(take, voice));
  heard.clear();

  tracks->play();
  EXPECT_TRUE(heard.empty());  // the voice has yet to start
  wait(50);
  EXPECT_THAT(heard, ElementsAre("started"));
  EXPECT_EQ(speaker().sounding(), 2);
  wait(1100);
  EXPECT_EQ(speaker().sounding("take.m4a"), 0);
  EXPECT_THAT(heard, ElementsAre("started"));
  wait(1000);
  EXPECT_THAT(heard, ElementsAre("started", "finished"));

  tracks->popAudio(voice);
  tracks->play();
  EXPECT_THAT(heard, ElementsAre("started", "finished", "started"));
  EXPECT_EQ(speaker().sounding("take.m4a"), 1);
  tracks->stop();
  wait(50);
  EXPECT_THAT(heard, ElementsAre("started", "finished", "started", "finished"));
  EXPECT_EQ(speaker().sounding(), 0);
}

TEST_F(Tracks, FailuresAreDispatchedAndTheRestPlays) {
  for (const char* name : {"a.wav", "missing.wav", "unreachable.wav", "broken.wav"}) {
    tracks->addAudio({url(name)});
  }
  tracks->prepare();
  EXPECT_EQ(tracks->downlaoded_count(), 0);
  EXPECT_EQ(tracks->url(), url("broken.wav"));
  wait(500);
  EXPECT_EQ(downloaded.size(), 2);
  EXPECT_EQ(tracks->downlaoded_count(), 2);
  EXPECT_EQ(errors.size(), 2);
  tracks->play();
  wait(50);
  EXPECT_EQ(errors.size(), 3);
  EXPECT_THAT(errors, testing::Each(testing::Not(testing::IsEmpty())));
  EXPECT_TRUE(speaker().isPlaying("a.wav"));
}

TEST_F(Tracks, SeekMovesEveryTrackAndATakenOffTrackPlaysOn) {
  const TrackId first = tracks->addAudio({url("long.wav")});
  tracks->addAudio({url("b.wav")});
  tracks->prepare();
  wait(50);
  tracks->play();
  wait(200);
  tracks->seek(1.8);
  wait(300);
  EXPECT_EQ(speaker().sounding(), 0);
  EXPECT_EQ(tracks->status(), OverlaidPlayer::Status::finished);

  tracks->play();
  wait(200);
  tracks->popAudio(first);
  EXPECT_EQ(tracks->count(), 1);
  EXPECT_EQ(tracks->status(), OverlaidPlayer::Status::started);
  wait(900);
  EXPECT_TRUE(speaker().isPlaying("long.wav"));
  EXPECT_EQ(tracks->status(), OverlaidPlayer::Status::finished);
  wait(1000);
  EXPECT_EQ(speaker().sounding(), 0);
}

struct Cards : Voices {
  Cards() {
    http().serve("/header.png", png({640, 550}));
    http().serve("/cat-large.png", png({640, 300}));
  }

  CardOptions options(bool loop = false) {
    return {.group = page,
            .y = 100,
            .height = 550,
            .tapAction = true,
            .is_loop = loop,
            .hundler = [this](const CardEvent& event) {
              finishes += event.phase == CardEvent::Phase::finished;
              if (event.phase == CardEvent::Phase::ended) height = event.height;
            }};
  }
  Ref<MediaCard> voiceCard(const std::string& voice, const std::vector<std::string>& tracks = {},
                           bool loop = false, const std::string& background = "header.png") {
    const PostRecord post{.status = url(voice), .userbackground_url = url(background)};
    return shown(newAudioCard(app(), post, options(loop)), tracks);
  }
  Ref<MediaCard> shown(Ref<MediaCard> card, const std::vector<std::string>& tracks = {}) {
    card->show();
    for (const std::string& track : tracks) {
      card->addAudio({url(track)});
      card->prepare();
    }
    settle();
    return card;
  }

  Group page = stage().newGroup();
  int finishes = 0;
  double height = 0;
};

TEST_F(Cards, AVoiceLoopsUntilItIsTappedAgainOrRemoved) {
  const auto card = voiceCard("a.wav", {}, /*loop=*/true);
  // The timeline stops every card at a tap, the tapped one too.
  app().runtime().addEventListener<ContentsCardTap>(lifetime(), [&](auto&) { card->stop(); });
  tap("audio_card");
  wait(2500);
  EXPECT_EQ(finishes, 2);
  EXPECT_FALSE(shows("icons/play.png"));
  stage().painted();
  wait(100);
  EXPECT_FALSE(stage().needsPaint());

  tap("audio_card");
  settle();
  EXPECT_EQ(speaker().timesPlayed(), 3);
  EXPECT_TRUE(shows("icons/play.png"));

  tap("audio_card");
  EXPECT_TRUE(speaker().isPlaying());
  page.removeSelf();
  EXPECT_FALSE(speaker().isPlaying());
  settle();
  EXPECT_THAT(files().list("", Dir::temporary), ElementsAre("header.png"));
}

// The simple sound is the engine's one: a second stop of a card that was just stopped would also
// silence the take that another card has begun in the meantime.
TEST_F(Cards, AStopSoonAfterTheLastOneIsIgnoredUnlessTheCardPlayedBetween) {
  files().writeText("take.m4a", toneM4a(2), Dir::temporary);
  const auto card = voiceCard("long.wav");
  card->play();
  wait(400);
  card->stop();
  wait(20);
  ASSERT_EQ(card->status(), MediaCard::Status::prepared);
  card->play();
  wait(20);
  card->stop();
  wait(20);
  EXPECT_FALSE(speaker().isPlaying());

  const auto other = voiceCard("a.wav");
  other->addAudio({.filename = "take.m4a"});
  other->prepare();
  card->addAudio({.filename = "take.m4a"});
  card->prepare();
  wait(100);
  card->stop();
  other->play();
  wait(20);
  card->stop();
  EXPECT_TRUE(speaker().isPlaying("take.m4a"));
}

TEST_F(Cards, APlayThroughEndsWithTheLastTrackThatCouldPlay) {
  const auto card = voiceCard("a.wav", {"long.wav", "missing.wav", "broken.wav", "b.wav"});
  card->play();
  wait(500);
  EXPECT_EQ(speaker().sounding(), 3);
  card->pause();
  wait(5000);
  EXPECT_EQ(speaker().sounding(), 0);
  card->play();
  wait(1000);
  EXPECT_EQ(finishes, 0);
  wait(600);
  EXPECT_EQ(finishes, 1);
  EXPECT_EQ(card->status(), MediaCard::Status::prepared);
}

TEST_F(Cards, ALocalTakeSoundsWithTheVoiceUntilItIsTakenOff) {
  files().writeText("take.m4a", toneM4a(2), Dir::temporary);
  const auto card = voiceCard("a.wav");
  const TrackId take = card->addAudio({.filename = "take.m4a"});
  card->prepare();
  card->play();
  wait(500);
  EXPECT_EQ(speaker().sounding(), 2);
  wait(1000);
  EXPECT_EQ(finishes, 0);
  wait(1000);
  EXPECT_EQ(finishes, 1);

  card->popAudio(take);
  card->play();
  wait(500);
  EXPECT_EQ(speaker().sounding(), 1);
}

TEST_F(Cards, TracksThatAreNotAllThereNeitherPlayNorHoldUpTheEnd) {
  const auto card = voiceCard("a.wav", {"b.wav", "slow.wav"});
  card->play();
  wait(1100);
  EXPECT_EQ(speaker().timesPlayed(), 1);
  EXPECT_EQ(finishes, 1);

  http().last("/slow.wav").reply(toneWav(1));
  card->play();
  EXPECT_EQ(speaker().sounding(), 3);
}

TEST_F(Cards, ARefusedVoiceBringsThePlayIconBack) {
  voiceCard("broken.wav", {}, /*loop=*/true);
  tap("audio_card");
  settle();
  EXPECT_TRUE(shows("icons/play.png"));
  EXPECT_FALSE(shows("icons/loading.png"));
}

TEST_F(Cards, AVoiceCardDrawsItsPictureAtItsOwnSizeAboutItsMiddle) {
  http().serve("/small.png", png({300, 200}));
  for (const double height : {550.0, 400.0}) {
    CardOptions given = options();
    given.height = height;
    const PostRecord post{.status = url("a.wav"), .userbackground_url = url("small.png")};
    const auto card = newAudioCard(app(), post, given);
    card->show();
    settle();
    // Its top-left corner 320 left of and 275 above the middle of the card, which starts at 100.
    EXPECT_EQ(find("small.png").contentBounds(), (Rect{0, 100 + height / 2 - 275, 300, 200}));
    card->remove();
  }
}

TEST_F(Cards, TheirSpinnersAreTheirOwnAndTurnHalfATurnASecond) {
  http().stall("/slow.png");
  http().stall("/slow.wav");
  const auto card = voiceCard("slow.wav", {}, false, "slow.png");
  settle();
  const auto turned = [this](const char* picture) {
    const double from = find(picture).rotation();
    wait(500);
    return std::fmod(find(picture).rotation() - from + 360, 360);
  };
  EXPECT_NEAR(turned("icons/loading_grey.png"), 90, 4);  // to a frame
  http().last("/slow.png").reply(png({640, 550}));
  wait(400);
  EXPECT_FALSE(shows("icons/loading_grey.png"));
  // A second prepare while the voice downloads downloads it again.
  card->prepare();
  EXPECT_EQ(http().count("/slow.wav"), 2);
  http().last("/slow.wav").reply(toneWav(1));
  settle();
  tap("audio_card");
  EXPECT_TRUE(shows("icons/loading.png"));
}

TEST_F(Cards, TheSoundPlaysWithoutThePicture) {
  http().fail("/lost.png");
  voiceCard("a.wav", {}, false, "lost.png");
  tap("audio_card");
  EXPECT_TRUE(speaker().isPlaying("a.wav"));
  EXPECT_FALSE(shows("card cover"));

  page.removeChildren();
  const PostRecord post{
      .type = PostType::pictureWithVoice, .status = url("b.wav"), .sub_status = url("lost.png")};
  shown(newPhoteCard(app(), post, options()));
  tap("phote_card");
  EXPECT_TRUE(speaker().isPlaying("b.wav"));
  EXPECT_FALSE(shows("card cover"));
}

TEST_F(Cards, APictureLoadsItsLargeFormAndSoundsOnlyWithTracks) {
  CardOptions fullsize = options();
  fullsize.fullsize = true;
  const auto card = shown(
      newPhoteCard(app(), {.type = PostType::picture, .status = url("cat-normal.png")}, fullsize));
  EXPECT_EQ(height, 300);
  EXPECT_FALSE(shows("icons/play.png"));

  const TrackId track = card->addAudio({url("a.wav")});
  card->prepare();
  settle();
  tap("icons/play.png");
  wait(400);
  EXPECT_TRUE(speaker().isPlaying());
  tap("phote_card");
  wait(10);
  EXPECT_FALSE(speaker().isPlaying());
  EXPECT_TRUE(shows("icons/play.png"));
  card->popAudio(track);
  EXPECT_FALSE(shows("icons/play.png"));
}

}  // namespace
}  // namespace vx::test
