// The one view of a timeline post. A card knows its height without drawing anything, and can be
// laid out and taken down any number of times. Lists hold their cards in a CardList.
#pragma once

#include "timeline/card/timeline_comment_view.h"

namespace vx::playback {
class MediaCard;
struct CardEvent;
}  // namespace vx::playback

namespace vx::timeline {

// The poster's icon stands this far above the card's top. A list whose first card would meet the
// edge of its view leaves this room above it, so that the icon shows whole.
inline constexpr double kIconRise = 6;

class CardButtons;

struct CardOptions {
  // Whether the menu leads to the post's own page. It also offers delete on an own post or else
  // the report sheet, the content tree, and adding a tag.
  bool offersPostPage = true;
  bool fullsize = false;  // a picture shows at its own height
  Action onResize;        // a tag or the picture has changed the card's height
};

// The height of a post's picture on a card, as its address tells it; of a flip book, that of its
// tallest page.
double getPhoteHeight(const PostRecord& post);

class PostCard {
 public:
  PostCard(App& app, PostPtr record, CardOptions options = {});
  ~PostCard();

  const PostPtr& record() const { return record_; }
  double height() const;
  // The height at which a full-size picture shows, once its card has placed it.
  std::optional<double> shownPictureHeight() const { return shownPictureHeight_; }

  // Lays the card out with its top at `y`, unless it is shown already.
  void show(const Group& parent, double y = 0);
  void remove();
  // Moves the layout, if there is one; at once when `time` is 0.
  void moveTo(double y, double time);
  // The layout; false while the card is not shown.
  Group group() const { return group_; }

  // Whether the card is shown and has something to play by itself.
  bool hasPlayer() const;
  // False while its voice is still on its way.
  bool isPrepared() const;
  void play() const;
  void stop() const;

 private:
  void addHeader(double top);
  void addRevoiceBar();
  void addMedia(double top);
  void addContents();
  void addFooter();
  void placeFooter();
  void modelHandler(const PostRecord& changed);
  void card_hundler(const playback::CardEvent& event);

  App& app_;
  const PostPtr record_;
  const CardOptions options_;
  double mediaHeight_;
  double tagsHeight_;
  std::optional<double> shownPictureHeight_;
  Owned<Group> group_;
  Shape background_;
  Group footer_;
  Owned<Group> tags_;
  Line separator_;
  Ref<CardButtons> buttons_;
  Ref<playback::MediaCard> contents_;
  Transition move_;
  Scope scope_;
};

}  // namespace vx::timeline
