// The picture card: the post's picture, with the signs of sound only when there is some.
#include "core/downloads.h"
#include "playback/card_base.h"
#include "recording/post_option.h"

namespace vx::playback {
namespace {

constexpr double kDefaultHeight = 640;
constexpr double kIconsAboveBottom = 70;

class PhoteCard : public CardBase {
 public:
  using CardBase::CardBase;

  void show() override {
    if (hasOwnSound()) prepare();
    std::string url = pictureUrl();
    if (url == recording::kPictureFile) {
      // The next pick replaces that file, so the card takes a copy.
      url = randomText() + ".jpg";
      app_.files().copyFile(recording::kPictureFile, Dir::temporary, url, Dir::temporary);
    } else if (!options_.fullsize) {
      cover({W, fixedHeight()});
    }
    app_.get<core::Downloads>().checkDownload(group_.lifetime(), url,
                                              [this](const core::Download& file) { build(file); });
  }

  TrackId addAudio(AudioTrack track) override {
    soundIcons_.setVisible(true);
    return CardBase::addAudio(std::move(track));
  }

  void popAudio(TrackId id) override {
    CardBase::popAudio(id);
    soundIcons_.setVisible(hasOwnSound() || hasTracks());
  }

 private:
  bool hasOwnSound() const { return post_.type > PostType::picture; }
  double fixedHeight() const { return options_.height.value_or(kDefaultHeight); }

  std::string pictureUrl() const {
    if (!options_.picUrl.empty()) return options_.picUrl;
    const bool withVoice = post_.type == PostType::pictureWithVoice;
    return largePictureUrl(withVoice ? post_.sub_status : post_.status);
  }

  void build(const core::Download& file) {
    const Image picture = file.ok ? content_.newImage(file.name, file.dir) : Image();
    const Size size{W, options_.fullsize && picture ? picture.height() : fixedHeight()};
    const double iconsY = size.height - kIconsAboveBottom;
    placePicture(picture, size);
    content_.newImage("Images/icons/phote.png").at({260, iconsY});
    soundIcons_ = addSoundIcons({0, size.height / 2}, {220, iconsY});
    soundIcons_.setVisible(hasOwnSound() || hasTracks());
    listenForTaps(size, "phote_card");
    uncover();
    tell({.phase = CardEvent::Phase::ended, .height = size.height, .width = size.width});
  }

  Group soundIcons_;
};

}  // namespace

Ref<MediaCard> newPhoteCard(App& app, const PostRecord& post, CardOptions options) {
  return newCard<PhoteCard>(app, post, std::move(options));
}

}  // namespace vx::playback
