// The stamps. Every user owns the first two sets; presents give more.
#include <algorithm>
#include <future>
#include <regex>

#include "server/endpoints/groups.h"
#include "server/media/picture.h"
#include "server/media/speech.h"
#include "server/model/belongings.h"
#include "server/model/samples.h"
#include "server/model/uploads.h"

namespace server {
namespace {

struct Size {
  const char* suffix;
  int pixels;
};

// The app draws each at its own size: in the panel's grid, in the preview and in a space's cell.
constexpr Size kThumbnailSize{"-thumbnail.png", 132};
constexpr Size kPreviewSize{"-preview.png", 260};
constexpr Size kPostSize{"-normal.png", 190};
// The timeline's picture card finds this one by the suffix.
constexpr Size kCardSize{"-large.png", 640};

struct Genre {
  Id id;
  const char* drawing;
  int pitch;
  bool everyones = false;  // else a present or product gives it
};

struct Stamp {
  Id id;
  Id genre;
  const char* drawing;
  // The Japanese name is also what the stamp says.
  const char* ja;
  const char* en;
};

constexpr Genre kGenres[] = {{1, "bird", 99, true}, {2, "cat", 78, true}, {3, "frog", 60}};

// Apps keep these ids in their lists of recent stamps, so an id is never given to another stamp.
constexpr Stamp kStamps[] = {
    {101, 1, "bird_hello", "おはよう！", "Good morning!"},
    {102, 1, "bird_like", "いいね！", "Nice!"},
    {103, 1, "bird_thanks", "ありがとう", "Thank you"},
    {104, 1, "bird_listen", "きいたよ！", "I heard it!"},
    {105, 1, "bird_sing", "ラララー", "La la la"},
    {106, 1, "bird_wow", "えーっ！？", "What!?"},
    {107, 1, "bird_congrats", "おめでとう", "Congratulations"},
    {108, 1, "bird_night", "おやすみ", "Good night"},
    {201, 2, "cat_hi", "やっほー", "Hi there"},
    {202, 2, "cat_ok", "オッケー！", "OK!"},
    {203, 2, "cat_love", "だいすき", "Love it"},
    {204, 2, "cat_laugh", "あはは！", "Ha ha ha!"},
    {205, 2, "cat_cheer", "ファイト！", "You can do it!"},
    {206, 2, "cat_cry", "えーん", "Boo hoo"},
    {207, 2, "cat_sorry", "ごめんね", "Sorry"},
    {208, 2, "cat_tea", "おつかれ", "Time for a break"},
    {301, 3, "frog_hello", "ケロケロ", "Ribbit!"},
    {302, 3, "frog_yes", "いいよ！", "Sure!"},
    {303, 3, "frog_rain", "あめだね", "Rainy day"},
    {304, 3, "frog_jump", "ジャンプ！", "Jump!"},
};

constexpr char kSchema[] = R"sql(
CREATE TABLE IF NOT EXISTS stamp_sounds (
  stamp_id INTEGER PRIMARY KEY,
  path TEXT NOT NULL,
  duration REAL NOT NULL);
)sql";

// The caption of the English form is as wide as this at most, in the drawing's units.
constexpr double kCaptionWidth = 210;
// The average advance of a bold Latin letter, in em.
constexpr double kLatinAdvance = 0.62;

// The English form's name ends as the Japanese one does.
std::string pictureName(const Stamp& stamp, Size size, bool english = false) {
  return std::string(english ? "en-" : "") + "stamp-" + stamp.drawing + size.suffix;
}

std::string picturePath(const Stamp& stamp, Size size) {
  return MediaStore::pathOf(pictureName(stamp, size));
}

// The drawing with the stamp's English name as its caption, made smaller where it is long.
std::string withEnglishCaption(const std::string& svg, const Stamp& stamp) {
  static const std::regex caption(
      R"((<text[^>]*font-size=")(\d+)("[^>]*stroke-width=")(\d+)("[^>]*>)[^<]*</text>)");
  const double width = kLatinAdvance * static_cast<double>(std::string_view(stamp.en).size());
  std::string drawn;
  auto rest = svg.cbegin();
  for (std::sregex_iterator it(svg.cbegin(), svg.cend(), caption), end; it != end; ++it) {
    const std::smatch& text = *it;
    const double size = std::min(std::stod(text[2]), std::floor(kCaptionWidth / width));
    const double outline = std::stod(text[4]) * size / std::stod(text[2]);
    drawn.append(rest, text[0].first);
    drawn += text[1].str() + std::to_string(static_cast<int>(size)) + text[3].str() +
             std::to_string(outline) + text[5].str() + stamp.en + "</text>";
    rest = text[0].second;
  }
  return drawn.append(rest, svg.cend());
}

std::string tabName(const Genre& genre, const char* state) {
  return std::string("stamp-") + genre.drawing + state + ".png";
}

std::string drawingOf(const std::string& name) { return readArt("stamps/" + name + ".svg"); }

// What the stamp says, in each language. Nothing when the synthesiser could not say it: the stamp
// is then left out.
std::optional<std::pair<Upload, Upload>> recordSounds(const MediaStore& media, const Stamp& stamp) {
  const int pitch = std::ranges::find(kGenres, stamp.genre, &Genre::id)->pitch;
  const auto say = [&](const char* words, const char* language) {
    auto sound = speak(words, {.language = language, .female = true, .pitch = pitch});
    if (!sound) logLeftOut(words);
    return sound;
  };
  const auto ja = say(stamp.ja, "ja");
  const auto en = ja ? say(stamp.en, "en") : std::nullopt;
  if (!en) return std::nullopt;
  return std::pair(storeVoice(media, *ja), storeVoice(media, *en));
}

void seedStamps(const World& world) {
  // Speech comes from other processes, which can all work while the pictures are drawn.
  std::vector<std::pair<Id, std::future<std::optional<std::pair<Upload, Upload>>>>> sounds;
  for (const Stamp& stamp : kStamps) {
    sounds.emplace_back(
        stamp.id, std::async(std::launch::async, recordSounds, std::cref(world.media), stamp));
  }
  for (const Genre& genre : kGenres) {
    for (const char* state : {"_tab", "_tab_pushed"}) {
      world.media.putAs(tabName(genre, state),
                        renderSvg(drawingOf(std::string(genre.drawing) + state)));
    }
  }
  for (const Stamp& stamp : kStamps) {
    const std::string svg = drawingOf(stamp.drawing);
    const std::string english = withEnglishCaption(svg, stamp);
    for (const Size size : {kThumbnailSize, kPreviewSize, kPostSize, kCardSize}) {
      const PixelSize pixels{size.pixels, size.pixels};
      world.media.putAs(pictureName(stamp, size), renderSvg(svg, pixels));
      world.media.putAs(pictureName(stamp, size, true), renderSvg(english, pixels));
      keepSamplePicture(world, picturePath(stamp, size),
                        MediaStore::pathOf(pictureName(stamp, size, true)));
    }
  }
  for (auto& [id, pending] : sounds) {
    const auto recorded = pending.get();
    if (!recorded) continue;
    const Upload sound = keepSampleVoice(world, recorded->first, recorded->second);
    world.db.run("INSERT INTO stamp_sounds VALUES (?, ?, ?)", id, sound.path, sound.duration);
  }
}

// Nothing for a stamp that was left out, as it could not be spoken.
std::optional<StampMedia> mediaOf(const Call& call, const Stamp& stamp) {
  const auto sound = call.db.first("SELECT * FROM stamp_sounds WHERE stamp_id = ?", stamp.id);
  if (!sound) return std::nullopt;
  return StampMedia{.image = picturePath(stamp, kPostSize),
                    .sound = sound->text("path"),
                    .duration = sound->real("duration")};
}

std::optional<StampMedia> anyStamp(const Call& call, Id id) {
  const auto* stamp = std::ranges::find(kStamps, id, &Stamp::id);
  if (stamp == std::end(kStamps)) return std::nullopt;
  return mediaOf(call, *stamp);
}

std::optional<StampMedia> findStamp(const Call& call, Id id) {
  const auto* stamp = std::ranges::find(kStamps, id, &Stamp::id);
  if (stamp == std::end(kStamps) || !owns(call, call.uid(), kStampSet, stamp->genre)) {
    return std::nullopt;
  }
  return mediaOf(call, *stamp);
}

std::vector<std::string> genrePictures(const Call& call, Id genre) {
  std::vector<std::string> pictures;
  for (const Stamp& stamp : kStamps) {
    if (stamp.genre == genre) {
      pictures.push_back(pictureForReader(call, picturePath(stamp, kThumbnailSize)));
    }
  }
  return pictures;
}

void giveEveryonesGenres(const World& world, Id uid) {
  for (const Genre& genre : kGenres) {
    if (genre.everyones) give(world, uid, kStampSet, genre.id);
  }
}

Json stampJson(const Call& call, const Stamp& stamp, const StampMedia& media) {
  const Upload sound = voiceForReader(call, {.path = media.sound});
  // A request that says neither who asks nor in which language gets a name in both.
  const std::string name = !call.knowsLanguage() ? std::string(stamp.ja) + " / " + stamp.en
                           : readsEnglish(call)  ? stamp.en
                                                 : stamp.ja;
  return {{"id", stamp.id},
          {"name", name},
          {"thumbnail", call.url(pictureForReader(call, picturePath(stamp, kThumbnailSize)))},
          {"fullPathImage", call.url(pictureForReader(call, picturePath(stamp, kPreviewSize)))},
          {"image", call.url(pictureForReader(call, media.image))},
          {"sound_url", call.url(sound.path)}};
}

// Of one genre, or of all.
Json stampsJson(const Call& call, std::optional<Id> genre) {
  Json records = Json::array();
  for (const Stamp& stamp : kStamps) {
    const auto media = !genre || stamp.genre == genre ? mediaOf(call, stamp) : std::nullopt;
    if (media) records.push_back(stampJson(call, stamp, *media));
  }
  return records;
}

// With `id` one stamp, which the older stamp cache asks for; with `genreId` a genre's.
Json stampData(Call& call) {
  if (!call.has("id")) return stampsJson(call, call.integer("genreId"));
  const auto* stamp = std::ranges::find(kStamps, call.integer("id"), &Stamp::id);
  const auto media = stamp == std::end(kStamps) ? std::nullopt : mediaOf(call, *stamp);
  if (!media) throw Failure("invalid id");
  return stampJson(call, *stamp, *media);
}

// The older panel's list of one of the user's genres.
Json genreStamps(Call& call) {
  const Id genre = call.integer("gid");
  if (!owns(call, call.uid(), kStampSet, genre)) throw Failure("invalid gid");
  return {{"data", stampsJson(call, genre)}};
}

Json myGenres(Call& call) {
  Json genres = Json::array();
  for (const Id id : owned(call, call.uid(), kStampSet)) {
    const auto* found = std::ranges::find(kGenres, id, &Genre::id);
    if (found == std::end(kGenres)) continue;
    const Genre& genre = *found;
    genres.push_back(
        {{"id", genre.id},
         {"normalImage", call.url(MediaStore::pathOf(tabName(genre, "_tab")))},
         {"pushedImage", call.url(MediaStore::pathOf(tabName(genre, "_tab_pushed")))}});
  }
  return {{"data", genres}, {"refreshFlag", 0}};
}

}  // namespace

void addStamps(Api& api) {
  api.schema(kSchema);
  api.schema(kBelongingSchema);
  // Users of a data folder from before the presents own the first sets too.
  api.schema(
      "INSERT OR IGNORE INTO belongings SELECT id, 'stamp', 1 FROM users;"
      "INSERT OR IGNORE INTO belongings SELECT id, 'stamp', 2 FROM users;");
  api.seed("stamps", seedStamps);
  api.hooks.findStamp = findStamp;
  api.hooks.anyStamp = anyStamp;
  api.hooks.genrePictures = genrePictures;
  api.hooks.newAccount.push_back(giveEveryonesGenres);
  api.post("/stamp/my_genre_data.php", myGenres);
  api.post("/stamp/getMyStampGenre.php", myGenres);
  api.post("/stamp/getStampGenre.php", genreStamps);
  api.get("/stampData.php", stampData);
  api.get("/getStampData.php", [](Call& call) { return stampsJson(call, std::nullopt); });
}

}  // namespace server
