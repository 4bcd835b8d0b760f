// What the voice card and the picture card share: the playing, and the signs that show it.
#pragma once

#include "playback/media_card.h"
#include "playback/sound.h"

namespace vx::playback {

class CardBase : public MediaCard {
 public:
  // `group` is the card's own, with its origin at the middle of the top edge.
  CardBase(App& app, Group group, const PostRecord& post, CardOptions options);

  void remove() override { group_.removeSelf(); }
  Status status() const override { return status_; }
  void play() override;
  void stop() override;
  void pause() override;
  TrackId addAudio(AudioTrack track) override;
  void popAudio(TrackId id) override { overlaid_card_.popAudio(id); }
  void prepare() override;

 protected:
  // A white cover with a spinner, in front of the card until uncover() has had its moment.
  void cover(Size size);
  void uncover();
  // The middle of the picture fills `size`; a plain backdrop stands in for one that is missing.
  void placePicture(Image picture, Size size) const;
  // The play icon, the loading icon and a microphone, in a group of their own.
  Group addSoundIcons(Point center, Point microphone);
  void listenForTaps(Size size, std::string_view type);
  void tell(const CardEvent& event) const;
  bool hasTracks() const { return overlaid_card_.count() > 0; }

  App& app_;
  const Group group_;
  const Group content_;
  const PostRecord post_;
  const CardOptions options_;

 private:
  enum class Sign { play, loading, sounding };

  void tapPlayer();
  void handleVoice(Sound::Phase phase);
  void handleTracks(OverlaidPlayer::Status status);
  void started();
  void endIfSilent(bool mayLoop);
  void closeListen();
  void showSign(Sign sign);

  Status status_ = Status::initialized;
  Sign sign_ = Sign::play;
  bool call_stop_ = false;  // the coming end is not a natural one
  bool listening_ = false;
  std::optional<double> lastPlay_;
  std::optional<double> lastStop_;
  Group cover_;
  Image stopIcon_;
  Image loading_icon_;
  OverlaidPlayer overlaid_card_;
  Sound voice_;
};

template <class Card>
Ref<MediaCard> newCard(App& app, const PostRecord& post, CardOptions options) {
  const Group group = options.group.newGroup().at({W / 2, options.y});
  return group.attach<Card>(app, group, post, std::move(options));
}

}  // namespace vx::playback
