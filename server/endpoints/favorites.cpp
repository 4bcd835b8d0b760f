// What a user has liked, page by page, and a space's posts as numbered tracks for the player that
// plays a space from its start, with the clips that stand in for posts without a voice.
#include <algorithm>
#include <limits>
#include <ranges>

#include "server/endpoints/groups.h"
#include "server/endpoints/wings.h"
#include "server/media/speech.h"
#include "server/model/posts.h"
#include "server/model/relations.h"
#include "server/model/users.h"
#include "server/spaces/space_posts.h"

namespace server {
namespace {

constexpr int kFavoritesPage = 20;
constexpr int kTracksBatch = 10;
constexpr Id kAboveAll = std::numeric_limits<Id>::max();

// Older than the cursor. The app sends `max_id`, and `last_id` once it has read one; an empty
// or 0 cursor means from the newest.
Id olderThan(const Call& call) {
  Id before = kAboveAll;
  for (const char* cursor : {"max_id", "last_id"}) {
    const Id value = call.optionalInteger(cursor).value_or(0);
    if (value > 0) before = std::min(before, value);
  }
  return before;
}

// An empty page repeats the cursors that it was asked with, and so ends the list.
Json favoritesPage(const Call& call, Json tweets, const std::vector<Id>& ids) {
  const Id before = olderThan(call);
  const Json echoed = before == kAboveAll ? Json(0) : Json(before);
  return {{"tweets", std::move(tweets)},
          {"max_id", ids.empty() ? echoed : Json(ids.back())},
          {"last_id", ids.empty() ? echoed : Json(ids.back())},
          {"since_id", ids.empty() ? echoed : Json(ids.front())}};
}

Id favoritesOwner(const Call& call) {
  const Id target = requireUser(call, call.integer("target_uid")).id;
  return areEstranged(call, call.uid(), target) ? 0 : target;
}

Json timelineFavorites(Call& call) {
  const Id target = favoritesOwner(call);
  const std::vector<Id> ids = call.db.integers(
      "SELECT post_id FROM likes JOIN posts ON posts.id = post_id"
      " WHERE likes.user_id = ?1 AND post_id < ?2"
      " AND posts.user_id NOT IN (SELECT other_id FROM estranged WHERE user_id = ?3)"
      " ORDER BY post_id DESC LIMIT ?4",
      target, olderThan(call), call.uid(), kFavoritesPage);
  return favoritesPage(call, postsJson(call, ids), ids);
}

// Only the posts of open spaces that the caller may enter.
Json spaceFavorites(Call& call) {
  const Id target = favoritesOwner(call);
  std::vector<Id> ids;
  for (Id before = olderThan(call); std::ssize(ids) < kFavoritesPage;) {
    const std::vector<Id> batch = call.db.integers(
        "SELECT post_id FROM space_likes WHERE user_id = ? AND post_id < ?"
        " ORDER BY post_id DESC LIMIT ?",
        target, before, kFavoritesPage);
    for (const Id id : batch) {
      const auto post = findSpacePost(call, id);
      if (post && findAccessibleSpace(call, Wing::open, post->space) && ids.size() < kFavoritesPage)
        ids.push_back(id);
    }
    if (std::ssize(batch) < kFavoritesPage) break;
    before = batch.back();
  }
  return favoritesPage(call, spacePostsJson(call, ids), ids);
}

// Track n is the space's n-th post, oldest first. A batch is the tracks after `num`.
Json tracks(Call& call, Wing wing) {
  const Space space = requireSpace(call, wing);
  std::vector<Id> all = spacePosts(call, space.id, {});
  std::ranges::reverse(all);
  const auto after =
      std::clamp<std::int64_t>(call.optionalInteger("num").value_or(0), 0, std::ssize(all));
  const auto batch =
      std::vector<Id>(all.begin() + after,
                      all.begin() + std::min<std::int64_t>(after + kTracksBatch, std::ssize(all)));
  Json records = spacePostsJson(call, batch);
  Json list = Json::array();
  for (std::size_t i = 0; i < batch.size(); ++i) {
    const Json& post = records[i];
    list.push_back({{"track", after + static_cast<std::int64_t>(i) + 1},
                    {"tweet_id", batch[i]},
                    {"status", post.value("status", "")},
                    {"user_image", post.value("user_image", "")},
                    {"user_name", post.value("user_name", "")},
                    {"duration", post.value("duration", 0.0)},
                    {"type", post.value("type", 0)}});
  }
  return {{"tweets", std::move(list)}, {"comment_num", std::ssize(all)}};
}

// The clips, spoken once at the first start. Ours: their words and their voice.
struct Clip {
  const char* file;
  const char* language;
  const char* words;
};
constexpr Clip kClips[] = {
    {"image_voice.mp3", "ja", "写真の投稿です"},
    {"image_voice_en.mp3", "en", "A picture was posted here."},
    {"space_voice.mp3", "ja", "スペースの投稿です"},
    {"space_voice_en.mp3", "en", "A space was shared here."},
};

std::string clipName(const Clip& clip) { return std::string("autoplayer-") + clip.file; }

void seedClips(const World& world) {
  for (const Clip& clip : kClips) {
    const auto spoken = speak(clip.words, {.language = clip.language, .female = true});
    if (spoken) world.media.putAs(clipName(clip), encodeSound(*spoken));
  }
}

}  // namespace

void addFavorites(Api& api) {
  api.post("/timeline/get_favorites.php", timelineFavorites);
  api.post("/openspace/get_favorite_tweets.php", spaceFavorites);
  for (const Wing wing : {Wing::open, Wing::closed}) {
    api.post(pathIn(wing, "get_tweets_num"), inWing(wing, tracks));
  }

  api.seed("autoplayer clips", seedClips);
  for (const Clip& clip : kClips) {
    // The names say MP3, as the app asks for them; the sound inside is AAC, which it reads alike.
    api.page(std::string("/3.0/autoplayer/") + clip.file, [&clip](Call& call) {
      const auto bytes = call.media.read(MediaStore::pathOf(clipName(clip)));
      if (!bytes) return Page{.body = "not found", .contentType = "text/plain", .status = 404};
      return Page{.body = *bytes, .contentType = "audio/mp4"};
    });
  }
}

}  // namespace server
