#include "playback/manga_player.h"

#include "core/downloads.h"
#include "playback/card_marks.h"
#include "playback/overlaid_player_card.h"
#include "ui/loading.h"
#include "ui/palette.h"
#include "ui/screen_helpers.h"

namespace vx::playback {
namespace {

constexpr double kRecheckDelay = 100;
constexpr double kUncoverDelay = 300;
constexpr Point kMangaIconFromBottomRight{55, 90};

}  // namespace

struct MangaPlayer::Page {
  Page(App& app, Lifetime owner, std::function<void(Sound::Phase)> listener)
      : voice(app, owner, std::move(listener)), tracks(app, owner) {}

  Sound voice;
  OverlaidPlayer tracks;  // none when the page has no dubbed voices
};

MangaPlayer::MangaPlayer(App& app, Group group, MangaPlayerOptions options)
    : app_(app), group_(group), options_(std::move(options)) {
  showPage();
}

MangaPlayer::~MangaPlayer() = default;

MangaPlayer::Page& MangaPlayer::page(int number) {
  auto& slot = pages_[number];
  if (!slot) {
    slot = std::make_unique<Page>(app_, group_.lifetime(), [this, number](Sound::Phase phase) {
      handleVoice(number, phase);
    });
    const auto index = static_cast<std::size_t>(number - 1);
    if (index < options_.add_data.size()) {
      for (const std::string& url : options_.add_data[index]) slot->tracks.addAudio({.url = url});
    }
  }
  return *slot;
}

MediaCard::Status MangaPlayer::status() const {
  switch (status_) {
    case State::initialized:
      return Status::initialized;
    case State::started:
      return Status::started;
    default:
      return Status::prepared;
  }
}

void MangaPlayer::showPage() {
  const Size size{options_.width, options_.height};
  page_.removeSelf();
  page_ = group_.newGroup().at({options_.x, options_.y});
  const Group frame = page_.newGroup();
  frame.setClip({0, 0, size.width, size.height});

  const Point center{size.width / 2, size.height / 2};
  playButton_ = page_.newImage("Images/icons/play.png").at(center);
  loading_ = newLoadingIcon(app_, page_, center);
  loading_.setVisible(false);
  page_.newImage("Images/icons/manga.png")
      .at({size.width - kMangaIconFromBottomRight.x, size.height - kMangaIconFromBottomRight.y});
  cover_ = page_.newGroup().named("card cover");
  cover_.newRect({0, 0, size.width, size.height});
  newGreySpinner(app_, cover_, center);

  const auto index = static_cast<std::size_t>(order_ - 1);
  const std::string& url = options_.thumbnail.at(index < options_.thumbnail.size() ? index : 0);
  app_.get<core::Downloads>().checkDownload(frame.lifetime(), largePictureUrl(url),
                                            [this, frame](const core::Download& file) {
                                              if (!file.ok) return pictureMissing(frame);
                                              showPicture(frame, file.name, file.dir);
                                            });
  prepare();
}

void MangaPlayer::showPicture(const Group& frame, const std::string& name, Dir dir) {
  picture_ = frame.newImage(name, dir);
  picture_.setScale(options_.width / picture_.width());
  picture_.place(Anchor::center, {options_.width / 2, options_.height / 2});
  picture_.named("manga_card");
  if (!removed_) picture_.onTap([this] { tapPlayer(); });
  app_.timers().performWithDelay(cover_.lifetime(), kUncoverDelay, [this] { cover_.removeSelf(); });
}

// The spinner would turn for ever: a tap tries the page again.
void MangaPlayer::pictureMissing(const Group& frame) {
  cover_.removeSelf();
  picture_ = frame.newImage("Images/card/backdrop.png");
  picture_.setSize({options_.width, options_.height});
  picture_.place(Anchor::topLeft, {0, 0});
  picture_.named("manga_card");
  if (removed_) return;
  picture_.onTap([this] {
    if (options_.tapAction) showPage();
  });
}

void MangaPlayer::prepare() {
  if (status_ != State::initialized) return;
  Page& current = page(order_);
  const auto index = static_cast<std::size_t>(order_ - 1);
  const std::string voice = index < options_.path.size() ? options_.path[index] : "";
  switch (current.voice.state()) {
    case Sound::State::empty:
    case Sound::State::failed:
      current.voice.download(voice);
      break;
    case Sound::State::loading:
      break;
    default:
      // Heard before: a page that comes round again needs no second download.
      status_ = State::prepared;
      if (autoStart_) app_.timers().post(recheck_, [this] { play(); });
  }
  current.tracks.prepare();
  showWaiting(status_ == State::initialized || autoStart_);
}

void MangaPlayer::play() {
  if (status_ != State::prepared && status_ != State::finished) return;
  Page& current = page(order_);
  if (current.tracks.status() == OverlaidPlayer::Status::initialized) {
    if (!call_stop_) app_.timers().performWithDelay(recheck_, kRecheckDelay, [this] { play(); });
    return;
  }
  current.voice.play();
  current.tracks.play();
  playButton_.setVisible(false);
  call_stop_ = false;
}

void MangaPlayer::stop() {
  autoStart_ = false;
  recheck_.renew();
  for (const auto& [number, kept] : pages_) {
    if (kept->voice.isRunning()) {
      kept->voice.stop();
      call_stop_ = true;
    }
    kept->tracks.stop();
  }
  if (!call_stop_) showWaiting(false);
}

void MangaPlayer::remove() {
  stop();
  status_ = State::initialized;
  removed_ = true;
  picture_.removeInputListeners();
}

void MangaPlayer::finalize() {
  autoStart_ = false;
  recheck_.renew();
  refresh();
  status_ = State::initialized;
  reload();
}

void MangaPlayer::refresh() { pages_.clear(); }

void MangaPlayer::reload() {
  initialize();
  showPage();
}

void MangaPlayer::next() {
  const OverlaidPlayer::Status tracks = page(order_).tracks.status();
  if (tracks != OverlaidPlayer::Status::finished && tracks != OverlaidPlayer::Status::none) {
    if (!call_stop_) app_.timers().performWithDelay(recheck_, kRecheckDelay, [this] { next(); });
    return;
  }
  order_ = order_ < contentsNum() ? order_ + 1 : 1;
  status_ = State::initialized;
  autoStart_ = true;
  // From now on every page starts as its voice arrives, until a stop calls that off.
  if (!std::exchange(hearsItself_, true)) {
    addEventListener<VxmangaPlayerHandler>(
        group_.lifetime(), [this](const VxmangaPlayerHandler& event) {
          if (event.phase == Sound::Phase::downloaded && autoStart_ && status_ == State::prepared) {
            play();
          }
        });
  }
  showPage();
}

void MangaPlayer::tapPlayer() {
  if (!options_.tapAction) return;
  if (tapHundler) tapHundler(VxmangaTap{});
  tapPlayBtn();
}

void MangaPlayer::tapPlayBtn() {
  if (status_ == State::started) {
    stop();
  } else if (status_ == State::initialized) {
    prepare();  // a voice that could not be had is asked for again
  } else {
    play();
  }
}

void MangaPlayer::handleVoice(int number, Sound::Phase phase) {
  if (number == order_) {
    switch (phase) {
      case Sound::Phase::downloaded:
        status_ = State::prepared;
        showWaiting(autoStart_);
        break;
      case Sound::Phase::started:
        status_ = State::started;
        loading_.setVisible(false);
        playButton_.setVisible(false);
        break;
      case Sound::Phase::finished:
        status_ = State::finished;
        if (!std::exchange(call_stop_, false)) {
          next();
        } else {
          showWaiting(false);
        }
        break;
      case Sound::Phase::erroroccurred:
        // A voice that never comes must not leave the page spinning.
        if (page(number).voice.state() != Sound::State::failed) status_ = State::finished;
        autoStart_ = false;
        showWaiting(false);
        break;
    }
  }
  if (options_.hundler) options_.hundler(phase);
  dispatchEvent(VxmangaPlayerHandler{phase});
}

void MangaPlayer::showWaiting(bool waiting) {
  loading_.setVisible(waiting);
  playButton_.setVisible(!waiting);
}

Ref<MediaCard> newMangaCard(App& app, const PostRecord& post, CardOptions options) {
  MangaPlayerOptions player{.group = options.group,
                            .width = options.width,
                            .height = options.height.value_or(options.width),
                            .x = (W - options.width) / 2,
                            .y = options.y,
                            .tapAction = true,
                            .hundler = [](Sound::Phase) {}};
  for (const MangaPageRecord& page : post.pages) {
    player.path.push_back(page.voice);
    player.thumbnail.push_back(page.image);
    player.add_data.push_back(page.additional_data);
  }
  if (player.thumbnail.empty()) return {};
  const Group group = options.group.newGroup();
  const Ref<MangaPlayer> card = group.attach<MangaPlayer>(app, group, std::move(player));
  card->tapHundler = [&app](const VxmangaTap&) {
    app.runtime().dispatchEvent(ContentsCardTap{"manga_card"});
  };
  return card;
}

}  // namespace vx::playback
