// The voice card: the poster's background picture under a play icon.
#include "core/downloads.h"
#include "playback/card_base.h"

namespace vx::playback {
namespace {

constexpr double kDefaultHeight = 320;
constexpr double kMicrophoneScale = 1.6;

class AudioCard : public CardBase {
 public:
  using CardBase::CardBase;

  void show() override {
    const Size size{options_.width, options_.height.value_or(kDefaultHeight)};
    addSoundIcons({0, size.height / 2}, {260, size.height - 60}, kMicrophoneScale);
    cover(size);
    prepare();
    app_.get<core::Downloads>().checkDownload(
        group_.lifetime(), post_.userbackground_url, [this, size](const core::Download& file) {
          placePicture(file.ok ? content_.newImage(file.name, file.dir) : Image(), size);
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
