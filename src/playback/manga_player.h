// The flip-book player: one page at a time, its voice with the voices dubbed over it, then the next
// page, and after the last the first again, until it is stopped. Also the card of a flip-book post.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "playback/media_card.h"
#include "playback/sound.h"

namespace vx::playback {

struct MangaPlayerOptions {
  Group group;
  std::vector<std::string> path;       // the page voices, by page
  std::vector<std::string> thumbnail;  // the page pictures; their number is the page count
  std::vector<std::vector<std::string>> add_data;  // the voices dubbed over each page
  double width = 640;
  double height = 640;
  double x = 0;  // of the top left corner of the page area
  double y = 0;
  bool tapAction = true;
  std::function<void(Sound::Phase)> hundler;  // hears the page voices
};

// Dispatched on the player for every event of a page voice.
struct VxmangaPlayerHandler {
  static constexpr auto name = "vxmanga-playerHandler";
  Sound::Phase phase;
};

// What the player tells its tapHundler of a tap that it takes.
struct VxmangaTap {
  static constexpr auto name = "vxmanga-tap";
};

class MangaPlayer : public MediaCard, public EventDispatcher {
 public:
  enum class State { initialized, prepared, started, finished };

  MangaPlayer(App& app, Group group, MangaPlayerOptions options);
  ~MangaPlayer() override;

  // The first page is built already.
  void show() override {}
  // Stops, and lets no page start by itself again; the page stays in view, deaf to taps.
  void remove() override;
  Status status() const override;
  // Accepted once the page's voice is in. A page whose dubbed voices are still on their way
  // starts when they are, unless a stop comes first.
  void play() override;
  void stop() override;
  void pause() override { stop(); }
  // A flip book takes no voices besides those of its pages.
  TrackId addAudio(AudioTrack /*track*/) override { return {}; }
  void popAudio(TrackId /*id*/) override {}
  void prepare() override;

  // Back to page 1, with every page voice to be fetched again. Nothing in the app calls it.
  void finalize();

  State state() const { return status_; }
  int order() const { return order_; }
  int contentsNum() const { return static_cast<int>(options_.thumbnail.size()); }

  // Told of every tap that the player takes.
  std::function<void(const VxmangaTap&)> tapHundler;

 private:
  struct Page;

  Page& page(int number);
  void showPage();
  void showPicture(const Group& frame, const std::string& name, Dir dir);
  void pictureMissing(const Group& frame);
  void next();
  void tapPlayer();
  // Stops a page that plays, and plays any other.
  void tapPlayBtn();
  // Page 1 again, then shown.
  void initialize() { order_ = 1; }
  void reload();
  // Forgets the page voices, to be fetched again.
  void refresh();
  void handleVoice(int number, Sound::Phase phase);
  void showWaiting(bool waiting);

  App& app_;
  Group group_;
  MangaPlayerOptions options_;
  State status_ = State::initialized;
  int order_ = 1;
  bool call_stop_ = false;    // the coming end is not a natural one
  bool autoStart_ = false;    // pages follow one another by themselves
  bool removed_ = false;      // taps are no longer heard
  bool hearsItself_ = false;  // its own "downloaded" starts a page
  std::map<int, std::unique_ptr<Page>> pages_;
  Group page_;
  Group cover_;
  Image picture_;
  Image loading_;
  Image playButton_;
  Scope recheck_;  // the waits for dubbed voices that are still coming
};

}  // namespace vx::playback
