#include "server/seed/sample_flip_books.h"

#include <future>

#include "server/media/picture.h"
#include "server/model/flip_books.h"
#include "server/model/samples.h"
#include "server/seed/sample_users.h"

namespace server {
namespace {

struct SamplePage {
  const char* drawing;
  Localized text;  // spoken over the page
};

struct SampleBook {
  std::size_t author;  // in the order of the sample users
  const char* key;
  Localized comment;
  Localized tag;
  SamplePage pages[3];
};

const SampleBook kBooks[] = {
    {4,
     "sample-book-cat",
     {"ねこの一日をパラパラ投稿にしました。", "A day in the life of my cat, as a flip book."},
     {"ねこ", "cats"},
     {{"cat_morning", {"おはよう！今日もいい天気だね。", "Good morning! What a lovely day."}},
      {"cat_noon", {"お昼はひなたでおひるね。", "At noon, a nap in the sun."}},
      {"cat_night", {"おやすみなさい。また明日ね。", "Good night. See you tomorrow."}}}},
    {1,
     "sample-book-seed",
     {"たねから花まで、3枚で。", "From a seed to a flower, in three pages."},
     {"にわ", "garden"},
     {{"seed_plant", {"今日、小さなたねをまきました。", "Today I planted a little seed."}},
      {"seed_sprout", {"見て、芽が出たよ！", "Look, it is growing!"}},
      {"seed_flower", {"あなたに、お花をどうぞ。", "A flower, just for you."}}}},
};

struct MadePage {
  MangaPage page;
  SampleVoice voice;
};

// Nothing when its voice could not be spoken.
std::optional<MadePage> makePage(const World& world, const User& author, const SamplePage& page,
                                 int sort) {
  const auto voice = sampleVoice(world, author, page.text);
  if (!voice) return std::nullopt;
  const std::string drawing = readArt(std::string("flipbooks/") + page.drawing + ".svg");
  return MadePage{.page = {.sort = sort,
                           .image = storePicture(world.media, renderSvg(drawing)).value(),
                           .voice = voice->ja.path,
                           .duration = voice->ja.duration},
                  .voice = *voice};
}

}  // namespace

void seedSampleFlipBooks(const World& world, Time time) {
  const std::vector<User> users = sampleUsers(world);
  for (const SampleBook& book : kBooks) {
    const User& author = users.at(book.author);
    std::vector<std::future<std::optional<MadePage>>> pages;
    for (int sort = 1; sort <= 3; ++sort) {
      pages.push_back(std::async(std::launch::async, [&, sort] {
        return makePage(world, author, book.pages[sort - 1], sort);
      }));
    }
    // A book is published whole or not at all.
    std::vector<MadePage> made;
    for (auto& page : pages) {
      if (auto done = page.get()) made.push_back(std::move(*done));
    }
    if (made.size() != pages.size()) continue;
    for (const MadePage& page : made) {
      keepSampleVoice(world, page.voice.ja, page.voice.en);
      putMangaPage(world, author.id, book.key, page.page);
    }
    publishManga(
        world, author.id, book.key,
        {.comment = keepSampleText(world, book.comment), .tags = {keepSampleText(world, book.tag)}},
        std::nullopt, time++);
  }
}

}  // namespace server
