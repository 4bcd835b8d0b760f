#include "support/journey.h"

namespace vx::test {
namespace {

TEST_F(JourneyTest, APlaylistFromThePortalPlaysItsTracksInTurn) {
  Phone& ann = newUser("Ann");
  const Json playlist =
      post(ann, "/playlist/playlist_listview.php", {{"language", "en"}})["playlist"].at(0);
  const Json tracks =
      post(ann, "/playlist/playlist_play.php",
           {{"playlist_id", playlist["playlist_id"].textOr()}})["playlist"]["voice"];
  ASSERT_GE(tracks.size(), 3);

  ann.tap("icon/closespace.png");
  ann.scrollTo(playlist["title"].textOr());
  ann.tap(playlist["title"].textOr());
  ann.waitFor("playlist knob");
  for (const Json& track : tracks.items()) {
    const std::string url = track["status"].textOr();
    const std::string file = url.substr(url.rfind('/') + 1);
    waitUntil([&] { return ann.speaker().isPlaying(file); }, 1500);
    EXPECT_EQ(ann.speaker().sounding(), 1);
    // Leaving the page does not stop it.
    if (track["track"].intOr() == 2) ann.back();
    wait(track["duration"].numberOr() * 1000 - 300);
    EXPECT_TRUE(ann.speaker().isPlaying(file));
  }

  ann.tap("PlaylistStoping");
  settle();
  EXPECT_FALSE(ann.speaker().isPlaying());
}

}  // namespace
}  // namespace vx::test
