// Flip books, whose pages each carry a picture and a voice, and dubs: voices that users record over
// a post or over one page of a flip book. A dub is its own post too, and shows what it dubbed.
#pragma once

#include <optional>
#include <string>

#include "server/model/post_content.h"

namespace server {

inline constexpr int kMangaType = 7;
inline constexpr int kDubType = 8;

inline constexpr char kFlipBookSchema[] = R"sql(
-- The pages that a user sends under the id that the app made for the book, before and after it
-- is published. A page sent again replaces the earlier one.
CREATE TABLE IF NOT EXISTS manga_pages (
  user_id INTEGER NOT NULL REFERENCES users,
  manga TEXT NOT NULL,
  sort INTEGER NOT NULL,
  image TEXT NOT NULL,
  voice TEXT NOT NULL,
  duration REAL NOT NULL,
  PRIMARY KEY (user_id, manga, sort));

-- A published book. One that dubs another shows that book's pages with its own voices over them.
CREATE TABLE IF NOT EXISTS mangas (
  post_id INTEGER PRIMARY KEY REFERENCES posts ON DELETE CASCADE,
  user_id INTEGER NOT NULL REFERENCES users,
  manga TEXT NOT NULL,
  parent_id INTEGER REFERENCES posts ON DELETE CASCADE,
  UNIQUE (user_id, manga));

-- The voices dubbed over the pages of a book.
CREATE TABLE IF NOT EXISTS manga_dubs (
  post_id INTEGER NOT NULL REFERENCES posts ON DELETE CASCADE,
  sort INTEGER NOT NULL,
  voice TEXT NOT NULL,
  dub_id INTEGER NOT NULL REFERENCES posts ON DELETE CASCADE);
CREATE INDEX IF NOT EXISTS manga_dubs_by_post ON manga_dubs (post_id, sort);
)sql";

struct MangaPage {
  int sort = 0;
  std::string image;
  std::string voice;
  double duration = 0;
};

// Stores or replaces a page of the user's book.
void putMangaPage(const World& world, Id uid, const std::string& manga, const MangaPage& page);

// Publishes the user's book as a post; with `parent` it is a dub of that book, and its voices are
// laid over the parent's pages. Refuses a book without pages.
Id publishManga(const World& world, Id uid, const std::string& manga, PostContent content,
                std::optional<Id> parent, std::optional<Time> time = std::nullopt);

// The post that a dub of `mid` goes to: the post itself, or what a dub of it dubbed.
Id dubbedPost(const Call& call, Id mid);

// Adds to a post record what flip books and dubs give it: the pages of a book, the dubs over a
// post, and for a dub the media of what it dubbed.
void addDubbing(const Call& call, Json& record, const Row& post);

}  // namespace server
