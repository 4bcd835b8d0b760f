#include "core/links.h"
#include "main/wiring.h"
#include "playback/afreco.h"
#include "playback/manga_upload.h"
#include "playback/players.h"
#include "playback/playlist_scene.h"

namespace vx {

void wirePlayback(App& app) {
  app.provide<contracts::Players, playback::Players>();
  addScene<playback::PlaylistScene>(app, playback::PlaylistScene::kName);
  addScene<playback::Afreco>(app, playback::Afreco::kName);
  addScene<playback::MangaUpload>(app, playback::MangaUpload::kName);
  app.get<core::Links>().addRoute("playlist", [&app](const core::DeepLink& link) {
    app.get<playback::PlaylistView>().open(link.status<PlaylistId>());
  });
}

}  // namespace vx
