#include "server/model/flip_books.h"

#include "server/model/posts.h"
#include "server/model/samples.h"

namespace server {
namespace {

Json voicesJson(const Call& call, const std::vector<Row>& rows) {
  Json voices = Json::array();
  for (const Row& row : rows) voices.push_back(call.url(row.text("voice")));
  return voices;
}

// A sample book speaks the reader's language.
std::string pageVoice(const Call& call, const Row& page) {
  return call.url(voiceForReader(call, {.path = page.text("voice")}).path);
}

// A book's pages as the app reads them: picture, voice and the voices dubbed over each.
Json pagesJson(const Call& call, Id mid) {
  Json pages = Json::array();
  const auto book = call.db.first("SELECT * FROM mangas WHERE post_id = ?", mid);
  if (!book) return pages;
  const auto pagesOf = [&](const Row& of) {
    return call.db.query("SELECT * FROM manga_pages WHERE user_id = ? AND manga = ? ORDER BY sort",
                         of.integer("user_id"), of.text("manga"));
  };
  const Id parentId = book->integer("parent_id");
  const auto parent =
      parentId ? call.db.first("SELECT * FROM mangas WHERE post_id = ?", parentId) : std::nullopt;
  if (parent) {
    // A dub shows the pages that it dubbed, with its own voices over them.
    for (const Row& page : pagesOf(*parent)) {
      pages.push_back(
          {{"image", call.url(page.text("image"))},
           {"voice", pageVoice(call, page)},
           {"additional_data",
            voicesJson(call, call.db.query("SELECT voice FROM manga_pages WHERE"
                                           " user_id = ? AND manga = ? AND sort = ?",
                                           book->integer("user_id"), book->text("manga"),
                                           page.integer("sort")))}});
    }
    return pages;
  }
  for (const Row& page : pagesOf(*book)) {
    const auto dubs =
        call.db.query("SELECT voice FROM manga_dubs WHERE post_id = ? AND sort = ? ORDER BY rowid",
                      mid, page.integer("sort"));
    pages.push_back({{"image", call.url(page.text("image"))},
                     {"voice", pageVoice(call, page)},
                     {"additional_data", voicesJson(call, dubs)}});
  }
  return pages;
}

std::optional<Row> postRow(const Call& call, Id mid) {
  return call.db.first("SELECT * FROM posts WHERE id = ? AND source_id IS NULL", mid);
}

}  // namespace

void putMangaPage(const World& world, Id uid, const std::string& manga, const MangaPage& page) {
  world.db.run("INSERT OR REPLACE INTO manga_pages VALUES (?, ?, ?, ?, ?, ?)", uid, manga,
               page.sort, page.image, page.voice, page.duration);
}

Id publishManga(const World& world, Id uid, const std::string& manga, PostContent content,
                std::optional<Id> parent, std::optional<Time> time) {
  // The app may send its closing post again; the book is published once.
  if (const Id published = world.db.integer(
          "SELECT post_id FROM mangas WHERE user_id = ? AND manga = ?", uid, manga)) {
    return published;
  }
  const auto pages = world.db.query(
      "SELECT * FROM manga_pages WHERE user_id = ? AND manga = ? ORDER BY sort", uid, manga);
  if (pages.empty()) throw Failure("no pages");
  content.type = static_cast<PostType>(kMangaType);
  content.status = pages.front().text("voice");
  content.subStatus = pages.front().text("image");
  content.duration = 0;
  for (const Row& page : pages) content.duration += page.real("duration");
  const Id mid = createPost(world, {.author = uid, .content = std::move(content), .time = time});
  world.db.run("INSERT INTO mangas VALUES (?, ?, ?, ?)", mid, uid, manga, parent);
  if (parent) {
    for (const Row& page : pages) {
      world.db.run("INSERT INTO manga_dubs VALUES (?, ?, ?, ?)", *parent, page.integer("sort"),
                   page.text("voice"), mid);
    }
  }
  return mid;
}

Id dubbedPost(const Call& call, Id mid) {
  const Post post = requirePost(call, mid);
  const auto row = postRow(call, post.id);
  if (row && row->integer("type") == kDubType) {
    return requirePost(call, std::stoll(row->text("sub_status"))).id;
  }
  return post.id;
}

void addDubbing(const Call& call, Json& record, const Row& post) {
  const Id mid = post.integer("id");
  switch (post.integer("type")) {
    case kMangaType:
      record["status"] = pagesJson(call, mid);
      return;
    case kDubType: {
      // A dub is shown as what it dubbed, with its voice laid over.
      record["additional_data"] = Json::array({{{"status", call.url(post.text("status"))}}});
      const auto parent = postRow(call, std::stoll(post.text("sub_status")));
      record.erase("sub_status");
      if (!parent) {
        record["type"] = 0;
        return;
      }
      Json media = postContentJson(call, *parent);
      if (parent->integer("type") == kMangaType)
        media["status"] = pagesJson(call, parent->integer("id"));
      for (const char* key : {"type", "status", "sub_status", "duration"}) {
        if (media.contains(key)) record[key] = media[key];
      }
      return;
    }
    default: {
      Json dubs = Json::array();
      for (const Row& dub :
           call.db.query("SELECT status FROM posts WHERE type = ? AND sub_status = ? ORDER BY id",
                         kDubType, std::to_string(mid))) {
        dubs.push_back({{"status", call.url(dub.text("status"))}});
      }
      record["additional_data"] = std::move(dubs);
      // A video's own voice over it, which its poster recorded as they posted it.
      if (const auto own = call.db.first("SELECT voice FROM video_voices WHERE post_id = ?", mid)) {
        record["additional_status"] = call.url(own->text("voice"));
      }
    }
  }
}

}  // namespace server
