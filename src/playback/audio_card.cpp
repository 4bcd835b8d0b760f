// The voice card: the poster's background picture under a play icon.
#include "core/downloads.h"
#include "playback/card_base.h"

namespace vx::playback {
namespace {

constexpr double kDefaultHeight = 320;
constexpr Point kPictureOffset{320, 275};

class AudioCard : public CardBase {
 public:
  using CardBase::CardBase;

  void show() override {
    const Size size{options_.width, options_.height.value_or(kDefaultHeight)};
    addSoundIcons({0, size.height / 2}, {260, size.height - 60});
    cover(size);
    prepare();
    app_.get<core::Downloads>().checkDownload(
        group_.lifetime(), post_.userbackground_url, [this, size](const core::Download& file) {
          if (const Image picture = file.ok ? content_.newImage(file.name, file.dir) : Image()) {
            // At its own size, its top-left corner up and left of the card's middle.
            picture.place(Anchor::topLeft, Point{0, size.height / 2} - kPictureOffset);
            picture.toBack();
            content_.setClip({-size.width / 2, 0, size.width, size.height});
          } else {
            placePicture({}, size);
          }
          listenForTaps(size, "audio_card");
          uncover();
        });
  }
};

}  // namespace

Ref<MediaCard> newAudioCard(App& app, const PostRecord& post, CardOptions options) {
  return newCard<AudioCard>(app, post, std::move(options));
}

}  // namespace vx::playback
