// Flip books: gathered page by page under the id that the app made for the book, and published
// by the closing post, which may name a book that it dubs.
#include "server/model/flip_books.h"

#include "server/endpoints/groups.h"
#include "server/model/posts.h"
#include "server/model/uploads.h"

namespace server {
namespace {

constexpr std::size_t kMaxMangaIdLength = 80;
constexpr int kMaxPages = 100;

// A page's picture is the user's own, or, in a dub, that of a published book's page.
std::string pagePicture(const Call& call) {
  const std::string path = MediaStore::pathIn(call.text("image"));
  if (call.db.exists("SELECT 1 FROM uploads WHERE path = ? AND user_id = ? AND kind = ?", path,
                     call.uid(), MediaKind::picture) ||
      call.db.exists("SELECT 1 FROM manga_pages JOIN mangas USING (user_id, manga)"
                     " WHERE image = ? LIMIT 1",
                     path)) {
    return path;
  }
  throw Failure("invalid image");
}

int nextSort(const Call& call, const std::string& manga) {
  return static_cast<int>(call.db.integer(
             "SELECT coalesce(max(sort), 0) FROM manga_pages WHERE user_id = ? AND manga = ?",
             call.uid(), manga)) +
         1;
}

Json post(Call& call) {
  const std::string manga = call.text("mid", kMaxMangaIdLength);
  const auto sort = call.integer("sort");
  if (sort < 1 || sort > kMaxPages) throw Failure("invalid sort");
  const std::string state = call.text("state");

  Json reply = {{"share_url", ""}, {"mid", ""}};
  if (state == "prepare") {
    const Upload voice = ownUpload(call, "voice", MediaKind::voice);
    putMangaPage(call, call.uid(), manga,
                 {.sort = static_cast<int>(sort),
                  .image = pagePicture(call),
                  .voice = voice.path,
                  .duration = voice.duration});
  } else if (state == "complete") {
    std::optional<Id> parent;
    if (const auto parentId = call.optionalInteger("parent_id")) {
      parent = dubbedPost(call, *parentId);
      if (!call.db.exists("SELECT 1 FROM mangas WHERE post_id = ?", *parent)) {
        throw Failure("not a flip book");
      }
    }
    PostContent content;
    readCaption(call, content);
    const Id mid = publishManga(call, call.uid(), manga, std::move(content), parent);
    reply = {{"share_url", postLink(call, mid)}, {"mid", mid}};
  } else {
    throw Failure("invalid state");
  }
  reply["next_sort"] = nextSort(call, manga);
  return reply;
}

}  // namespace

void addFlipBooks(Api& api) {
  api.schema(kFlipBookSchema);
  api.post("/manga/post.php", post);
}

}  // namespace server
