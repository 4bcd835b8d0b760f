// The bands that the portal drew before the server laid it out: a heading and room for three
// pictures. The portal still makes them, and shows none.
#pragma once

#include <string>
#include <vector>

#include "contracts/app.h"
#include "playback/playlist_list_model.h"
#include "timeline/timeline_model.h"

namespace vx::discovery {

struct PortalPicture {
  std::string bgi;
  std::string title;  // shown under the picture when there is one
};

struct PortalSectionOptions {
  enum class Contents { none, playlists, illusts };
  std::string_view titleKey;
  double bandHeight = 382;
  Contents contents = Contents::none;
};

class PortalSection {
 public:
  // The picture sections listen from here on.
  PortalSection(App& app, PortalSectionOptions options);

  Group show(const Group& parent);
  // Fills the band with the first three pictures, while it is on screen.
  void setConetns(const std::vector<PortalPicture>& list);
  // The lists that the picture sections hear: playlists, and illustrations.
  void eventHundler(const playback::PlaylistListEvent& event);
  void eventHundler(const timeline::GetIllustEvent& event);

 private:
  App& app_;
  const PortalSectionOptions options_;
  Group group_;
  Group contentsArea_;
  Scope scope_;
};

}  // namespace vx::discovery
