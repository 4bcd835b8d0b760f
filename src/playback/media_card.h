// The playable media area of one post: the voice, picture and video cards. A card lives in the
// group that it was given, and falls silent when that goes.
#pragma once

#include <optional>
#include <string>

#include "contracts/app.h"
#include "contracts/post_record.h"
#include "playback/overlaid_player_card.h"

namespace vx::playback {

// Sent app-wide when a card is tapped, before it plays or stops.
struct ContentsCardTap {
  static constexpr auto name = "contents_card-tap";
  std::string_view type;  // "audio_card", "phote_card", "video_card" or "manga_card"
};

struct CardEvent {
  enum class Phase {
    downloaded,
    loading,
    started,
    paused,
    finished,  // at the end of every play-through
    ended,     // a picture card has its final size; may come inside show()
  };
  Phase phase;
  double height = 0;  // these two only with `ended`
  double width = 0;
};

struct CardOptions {
  Group group;
  double y = 0;  // of the top edge; the card is centred on the screen's width
  double width = W;
  std::optional<double> height;  // 320 for a voice and 640 for a picture unless given
  bool tapAction = false;        // taps play and stop the card
  bool is_loop = false;
  bool fullsize = false;  // the picture keeps its own height
  std::string picUrl;     // shown in place of the post's picture
  bool ownPick = false;   // the video is a local file that the user picked, not a post's
  std::function<void(const CardEvent&)> hundler;
};

class MediaCard {
 public:
  enum class Status { initialized, prepared, started, paused };

  virtual ~MediaCard() = default;

  // Draws the card and downloads its voice.
  virtual void show() = 0;
  // Ends the card: every Ref to it turns null.
  virtual void remove() = 0;
  virtual Status status() const = 0;

  // Ignored before the card is prepared, while it plays, and within 300 ms of the last play.
  virtual void play() = 0;
  // A voice or picture card ignores a stop within 80 ms of the last one, unless it played between.
  virtual void stop() = 0;
  virtual void pause() = 0;

  // Adds a voice that sounds together with the post's own. The card then needs a prepare().
  virtual TrackId addAudio(AudioTrack track) = 0;
  virtual void popAudio(TrackId id) = 0;
  virtual void prepare() = 0;
};

Ref<MediaCard> newAudioCard(App& app, const PostRecord& post, CardOptions options);
Ref<MediaCard> newPhoteCard(App& app, const PostRecord& post, CardOptions options);
// Plays the post's video (`status`, an address) over its thumbnail (`sub_status`).
Ref<MediaCard> newVideoCard(App& app, const PostRecord& post, CardOptions options);
// Null for a flip book without pages.
Ref<MediaCard> newMangaCard(App& app, const PostRecord& post, CardOptions options);

}  // namespace vx::playback
