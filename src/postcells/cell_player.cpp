#include "postcells/cell_player.h"

#include <algorithm>

#include "contracts/players.h"
#include "core/services.h"
#include "core/session.h"
#include "core/translations.h"
#include "playback/player.h"
#include "recording/post_comment.h"
#include "recording/vxaudio.h"
#include "ui/response_popup.h"

namespace vx::postcells {
namespace {

constexpr double kStartDelay = 40;  // lets the voice that was stopped report its end first
constexpr double kRetryTime = 100;

}  // namespace

CellPlayers::CellPlayers(App& app) : app_(app) {
  // The voices that are kept here need the audio facade until they go.
  app.get<recording::Vxaudio>();
  app.get<core::Session>().logoutActions.add(app.lifetime(), [this] { allStop(); });
  recordingChecker = [&app] { return bool(app.get<recording::PostComment>().is_Recoding); };
}

CellPlayerPtr CellPlayers::newPlayer(CellPlayerOptions options) {
  return std::make_shared<CellPlayer>(*this, std::move(options));
}

void CellPlayers::allStop() {
  pendingStart_.cancel();
  if (players_.empty()) return;
  for (const CellPlayerPtr& player : players_) {
    player->state_ = CellPlayer::State::stopping;
    player->audio_->stop();
  }
  app_.get<playback::Player>().outsideRecording = false;
}

CellPlayer::CellPlayer(CellPlayers& all, CellPlayerOptions options)
    : app_(all.app_), all_(all), options_(std::move(options)) {
  app_.get<recording::Vxaudio>().preparePlayerWithURL(
      scope_, options_.url, [this](const recording::AudioPlayerEvent& event) { handle(event); });
}

void CellPlayer::play() {
  if (state_ != State::playing) restart(!all_.players_.empty());
}

void CellPlayer::newCommentPlay() {
  if (!all_.playingCheck()) playOfBtn();
}

void CellPlayer::playOfBtn() {
  app_.get<core::Analytics>().logEvent("startIconTap");
  restart(all_.is_playing_);
}

void CellPlayer::stopOfBtn() {
  app_.get<core::Analytics>().logEvent("stopIconTap");
  stop();
}

void CellPlayer::restart(bool wait) {
  all_.allStop();
  if (!wait) return start();
  all_.pendingStart_ = app_.timers().performWithDelay(scope_, kStartDelay, [this] { start(); });
}

void CellPlayer::start() {
  all_.pendingStart_.cancel();
  if (error_) {
    ui::toast(app_, core::tr(app_, "BrokenVoice"));
    return;
  }
  if (state_ != State::idle) return;
  if (all_.recordingChecker && all_.recordingChecker()) return;
  if (!audio_) {
    retry_ = app_.timers().performWithDelay(scope_, kRetryTime, [this] { start(); });
    all_.pendingStart_ = retry_;
    return;
  }
  state_ = State::playing;
  all_.players_.push_back(shared_from_this());
  if (options_.onLoading) options_.onLoading();
  audio_->play();
}

void CellPlayer::handle(const recording::AudioPlayerEvent& event) {
  using Phase = recording::AudioPlayerEvent::Phase;
  const CellPlayerPtr self = shared_from_this();  // a hook may drop the cell
  switch (event.phase) {
    case Phase::downloaded:
      audio_ = event.player;
      break;
    case Phase::started:
      if (state_ == State::playing) startedAction();
      break;
    case Phase::finished:
      if (state_ != State::idle) stopedAction();
      break;
    case Phase::erroroccurred:
      failed();
      break;
  }
}

void CellPlayer::startedAction() {
  all_.is_playing_ = true;
  app_.get<playback::Player>().outsideRecording = true;
  if (options_.onStarted) options_.onStarted();
  app_.get<contracts::Players>().bgClose(true);
}

void CellPlayer::stopedAction() {
  const bool continue_play = std::exchange(state_, State::idle) != State::stopping;
  std::erase(all_.players_, shared_from_this());
  if (all_.playingCheck()) all_.is_playing_ = false;
  if (all_.players_.empty()) app_.get<playback::Player>().outsideRecording = false;
  if (options_.onStopped) options_.onStopped(continue_play);
  endedTutorialAction();
}

void CellPlayer::failed() {
  error_ = true;
  // A voice that nobody asked for must not disturb the one that plays.
  if (!retry_ && state_ == State::idle) return;
  // A play that waits for the download is answered now; a voice that was refused as it began is
  // only marked, and the next play tells the user.
  if (retry_) start();
  stopedAction();
}

}  // namespace vx::postcells
