#include "playback/playlist_list_model.h"

#include "playback/playlist_model.h"

namespace vx::playback {

PlaylistListModel::PlaylistListModel(App& app) : app_(app), request_(app.lifetime()) {
  request_.end();
}

void PlaylistListModel::first() {
  request("first", [this](const std::vector<PlaylistRecord>& playlists) {
    firstResponse(playlists);
    app_.runtime().dispatchEvent(PlaylistListEvent{playlists});
  });
}

void PlaylistListModel::newly() {
  request("new",
          [this](const std::vector<PlaylistRecord>& playlists) { newlyResponse(playlists); });
}

void PlaylistListModel::more() {
  if (request_.alive()) return;
  request("more",
          [this](const std::vector<PlaylistRecord>& playlists) { moreResponse(playlists); });
}

void PlaylistListModel::request(std::string_view type, Listener listener) {
  auto& model = app_.get<PlaylistModel>();
  model.request({.owner = request_.renew(),
                 .type = type,
                 .view = "list",
                 .listener = [this, &model, listener = std::move(listener)](const Json& reply) {
                   request_.end();
                   const Json& list = reply["playlist"];
                   if (!list.isArray()) return failed();
                   const auto playlists = PlaylistRecord::readList(list);
                   model.createListTable(playlists);
                   listener(playlists);
                 }});
}

}  // namespace vx::playback
