#include "server/seed/sample_flip_books.h"

#include <future>

#include "server/media/picture.h"
#include "server/model/flip_books.h"
#include "server/seed/sample_users.h"

namespace server {
namespace {

struct SamplePage {
  const char* drawing;
  const char* text;  // spoken over the page
};

struct SampleBook {
  std::size_t author;  // in the order of the sample users
  const char* key;
  const char* comment;
  const char* tags;
  SamplePage pages[3];
};

constexpr SampleBook kBooks[] = {
    {4,
     "sample-book-ja",
     "ねこの一日をパラパラ投稿にしました。",
     "ねこ,サンプル",
     {{"cat_morning", "おはよう！今日もいい天気だね。"},
      {"cat_noon", "お昼はひなたでおひるね。"},
      {"cat_night", "おやすみなさい。また明日ね。"}}},
    {1,
     "sample-book-en",
     "From a seed to a flower, in three pages.",
     "garden,sample",
     {{"seed_plant", "Today I planted a little seed."},
      {"seed_sprout", "Look, it is growing!"},
      {"seed_flower", "A flower, just for you."}}},
};

MangaPage makePage(const World& world, const User& author, const SamplePage& page, int sort) {
  const Upload voice = sampleVoice(world, author, page.text);
  const std::string drawing = readArt(std::string("flipbooks/") + page.drawing + ".svg");
  return {.sort = sort,
          .image = storePicture(world.media, renderSvg(drawing)).value(),
          .voice = voice.path,
          .duration = voice.duration};
}

}  // namespace

void seedSampleFlipBooks(const World& world, Time time) {
  const std::vector<User> users = sampleUsers(world);
  for (const SampleBook& book : kBooks) {
    const User& author = users.at(book.author);
    std::vector<std::future<MangaPage>> pages;
    for (int sort = 1; sort <= 3; ++sort) {
      pages.push_back(std::async(std::launch::async, [&, sort] {
        return makePage(world, author, book.pages[sort - 1], sort);
      }));
    }
    for (auto& page : pages) putMangaPage(world, author.id, book.key, page.get());
    publishManga(world, author.id, book.key,
                 {.comment = book.comment, .tags = split(book.tags, ',')}, std::nullopt, time++);
  }
}

}  // namespace server
