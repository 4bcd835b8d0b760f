// Plays every post of one space in order, like a recording of it, on a full-screen panel with its
// own seek bar, the space's description and link, and its owner. Posts without a voice of their
// own play a fixed clip. One panel at most, for the app's life.
#pragma once

#include <string>

#include "playback/track_queue.h"

namespace vx::playback {

// What the panel shows of its space. The host fills it from the space's record.
struct SpaceSummary {
  std::string title;
  std::string detail;
  std::string link;
  int comment_count = 0;
  UserId user_id;  // the owner
  std::string user_name;
  std::string user_alias;
  std::string user_image;
  bool following = false;
};

class AutoPlayer {
 public:
  static constexpr double kKnobStart = 65;

  explicit AutoPlayer(App& app);

  // For another space: forgets the tracks and starts from the first.
  void setSid(SpaceId sid);
  // Builds the panel in `parent` and starts with the first post, unless a panel is there.
  std::optional<Group> create(const Group& parent, const SpaceSummary& space);
  // Fades the panel out, then destroys it.
  void close();
  // Removes the panel at once and silences it, so that nothing it asked for plays on.
  void destroy();
  // The all-play toggle of an older room: one picture runs `open`, which makes the panel, and
  // the other goes back.
  Group setBtn(const Group& parent, Action open);

  void pause() { queue_.pause(); }
  void resume() { queue_.resume(); }
  // Plays the track after `cursor`: the buttons and the knob.
  void playFrom(int cursor);

  // The URL of what a post of that type plays.
  std::string soundOf(int type, const std::string& status) const;

  // Marks a post of the space as a favourite. Nothing offers it yet.
  void favorite(PostId tweet_id);
  // Keeps the record that a panel shows of its space; create() hands over its host's.
  void setData(SpaceSummary space) { data = std::move(space); }
  SpaceSummary data;

  SpaceId spaceID;
  std::string employ = "openspace";  // or "closespace"
  bool ended = false;
  Hook<> showAction;   // the content has been built: the host pauses its polling
  Hook<> closeAction;  // the panel has gone
  // What the panel's back entry does, while set: by default it leaves the page under the panel.
  Hook<> backAction;
  // Write the space's new count and the follow back into the host's record.
  Hook<int> commentCountChanged;
  Hook<bool> followingChanged;

  const TrackQueue& queue() const { return queue_; }
  // True from a knob release until the next answer or the next batch asked ahead.
  bool isSeek() const { return queue_.isSeek(); }
  // The download token, drawn at each post's start.
  std::uint32_t uniqID() const { return queue_.downloadToken(); }
  // The player of the last download of the current post that completed.
  const recording::AudioPlayerPtr& player() const { return queue_.player(); }
  bool hasPanel() const { return static_cast<bool>(group_); }

 private:
  class Panel;

  void buildPanel(const SpaceSummary& space);  // with the panel's own file
  void request(int num);
  void answered(int num, const Json& reply);

  App& app_;
  TrackQueue queue_;
  Group group_;
  Group playBtn_;
  Group stopBtn_;
  Scope scope_;
};

}  // namespace vx::playback
