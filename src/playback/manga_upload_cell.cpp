#include "playback/manga_upload_cell.h"

#include <utility>

#include "core/downloads.h"
#include "core/library.h"
#include "core/translations.h"
#include "ui/btn.h"
#include "ui/loading.h"
#include "ui/palette.h"
#include "ui/screen_helpers.h"

namespace vx::playback {
namespace {

constexpr Rect kPicture{20, 44, 200, 180};
constexpr Point kUpper{W - 130, 80};
constexpr Point kLower{W - 130, 170};
constexpr Size kButton{200, 64};
constexpr double kTurnTime = 1000;  // one turn of the loading mark

}  // namespace

MangaUploadCell::MangaUploadCell(
    App& app, const Group& group, MangaPageRecord page, bool afreco,
    std::function<void(const std::string& value, const MangaPageRecord&)> listener)
    : app_(app),
      group_(group),
      page_(std::move(page)),
      listener_(std::move(listener)),
      tracks_(app, group.lifetime()),
      voice_(app, group.lifetime(), [this](Sound::Phase phase) {
        switch (phase) {
          case Sound::Phase::downloaded:
            status_ = Status::prepared;
            // A play tapped while the voice was on its way starts now; its mark lies over the
            // button, so no second tap could reach it.
            if (std::exchange(playWanted_, false)) play();
            return;
          case Sound::Phase::started:
            return loadingStop();
          case Sound::Phase::finished:
            voiceEnded_ = true;
            return ended();
          case Sound::Phase::erroroccurred:
            // A voice that could not be had must not leave a spinner behind.
            playWanted_ = false;
            loadingStop();
            if (voice_.state() != Sound::State::failed) {
              voiceEnded_ = true;
              ended();
            }
            return;
        }
      }) {
  tracks_.addHundler([this](OverlaidPlayer::Status status) {
    if (status != OverlaidPlayer::Status::finished) return;
    tracksEnded_ = true;
    ended();
  });
  show(afreco);
}

void MangaUploadCell::show(bool afreco) {
  group_.newRect({0, 0, W, kHeight}).swallowInput();
  const std::string number =
      core::replaceAll(core::tr(app_, "Manga_PageNumber"), "%d", std::to_string(page_.id));
  group_.newText({.text = number, .size = 22, .color = Color::grey(120), .bold = true})
      .at(Anchor::topLeft, {20, 10});

  const Group frame = group_.newGroup();
  frame.setClip(kPicture);
  frame.newRect(kPicture, ui::kBackground);
  app_.get<core::Downloads>().checkDownload(
      frame.lifetime(), page_.image, [frame](const core::Download& file) {
        if (!file.ok) return;
        const Image picture = frame.newImage(file.name, file.dir);
        ui::vxscale(kPicture.size(), picture);
        picture.place(Anchor::center, kPicture.center());
      });

  play_ = button("Images/manga/play.jpg", "play", kUpper);
  stop_ = button("Images/manga/stop.jpg", "stop", kUpper);
  stop_.setVisible(false);
  // Someone else's page is dubbed; one's own, or one already dubbed, is retaken.
  const Group retake = button("Images/manga/retake.jpg", "retake", kLower);
  const Group dub = button("Images/manga/retake_rec.jpg", "retake", kLower).hidden();
  if (afreco) {
    retake.setVisible(false);
    dub.setVisible(true);
  }
  if (!page_.add_voice.empty()) {
    retake.setVisible(true);
    dub.setVisible(false);
  }
  group_.newRect({0, kHeight - 2, W, 2}, ui::kHairline);

  if (!page_.add_voice.empty()) tracks_.addAudio({.url = page_.add_voice});
  for (const std::string& url : page_.additional_data) tracks_.addAudio({.url = url});
  prepare();
}

Group MangaUploadCell::button(const char* image, const char* value, Point center) {
  return ui::newPushImage(
      app_, {.group = group_,
             .image = image,
             .focus = center,
             .action = [this, value = std::string(value)] { listener_(value, page_); }});
}

void MangaUploadCell::prepare() {
  if (status_ != Status::initialized) return;
  const Sound::State state = voice_.state();
  if (!page_.voice.empty() && (state == Sound::State::empty || state == Sound::State::failed)) {
    voice_.download(page_.voice);
  }
  tracks_.prepare();
}

void MangaUploadCell::play() {
  if (status_ != Status::prepared) {
    // A voice on its way keeps the mark turning until it starts.
    if (voice_.state() == Sound::State::loading) {
      playWanted_ = true;
      return;
    }
    // The voice could not be had: ask again rather than spin.
    loadingStop();
    return prepare();
  }
  voiceEnded_ = false;
  tracksEnded_ = tracks_.count() == 0;
  voice_.play();
  play_.setVisible(false);
  stop_.setVisible(true);
  tracks_.play();
}

void MangaUploadCell::stop() {
  playWanted_ = false;
  voice_.stop();
  stopAction();
  tracks_.stop();
}

void MangaUploadCell::ended() {
  if (!voiceEnded_ || !tracksEnded_) return;
  voiceEnded_ = tracksEnded_ = false;
  stopAction();
}

void MangaUploadCell::stopAction() {
  play_.setVisible(true);
  stop_.setVisible(false);
}

void MangaUploadCell::loadingAction() {
  loading_.removeSelf();
  loading_ = group_.newGroup();
  loading_.newRoundedRect(Rect::around(kUpper, kButton), kButton.height / 2, ui::kGreen)
      .swallowInput();
  ui::spin(app_, loading_.newImage("Images/icon/loadingIcon.png").at(kUpper), kTurnTime);
}

void MangaUploadCell::loadingStop() { loading_.removeSelf(); }

}  // namespace vx::playback
