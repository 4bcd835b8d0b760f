#include "playback/playlist_list_model.h"

#include "core/vxnetwork.h"
#include "playback/playlist_model.h"

namespace vx::playback {

PlaylistListModel::PlaylistListModel(App& app) : app_(app), request_(app.lifetime()) {
  request_.end();
}

void PlaylistListModel::first() {
  pl_pageNum_ = 1;
  request(1, [this](const std::vector<PlaylistRecord>& playlists) {
    firstResponse(playlists);
    app_.runtime().dispatchEvent(PlaylistListEvent{playlists});
  });
}

void PlaylistListModel::newly() {
  request(1, [this](const std::vector<PlaylistRecord>& playlists) { newlyResponse(playlists); });
}

void PlaylistListModel::more() {
  if (request_.alive()) return;
  // Even an empty page counts; one that never came is asked again next time.
  request(
      ++pl_pageNum_,
      [this](const std::vector<PlaylistRecord>& playlists) { moreResponse(playlists); },
      [this] { --pl_pageNum_; });
}

void PlaylistListModel::request(int page, Listener listener, Action lost) {
  const auto answered = [this, listener = std::move(listener), lost](const Json& list) {
    request_.end();
    if (!list.isArray()) {
      if (lost) lost();
      return failed();
    }
    const auto playlists = PlaylistRecord::readList(list);
    app_.get<PlaylistModel>().createListTable(playlists);
    listener(playlists);
  };
  app_.get<core::Vxnetwork>().networkRequest2(
      request_.renew(),
      {.url = "/playlist/playlist_listview.php",
       .fields = core::userFields(app_, {{"page", page > 1 ? std::optional(page) : std::nullopt}}),
       .listener = [=](const core::ServerReply& reply) { answered(reply["playlist"]); },
       .gaveUp = [=] { answered({}); }});
}

}  // namespace vx::playback
