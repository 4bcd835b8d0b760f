#include "server/model/samples.h"

#include <iostream>

#include "server/http/call.h"

namespace server {

std::string keepSampleText(const World& world, const Localized& text) {
  world.db.run("INSERT OR REPLACE INTO sample_texts VALUES (?, ?)", text.ja, text.en);
  return text.ja;
}

void keepSampleTags(const World& world, const Localized& tags) {
  const std::vector<std::string> ja = split(tags.ja, ','), en = split(tags.en, ',');
  for (std::size_t i = 0; i < ja.size() && i < en.size(); ++i)
    keepSampleText(world, {ja[i], en[i]});
}

Upload keepSampleVoice(const World& world, const Upload& ja, const Upload& en) {
  world.db.run("INSERT OR REPLACE INTO sample_voices VALUES (?, ?, ?)", ja.path, en.path,
               en.duration);
  return ja;
}

void keepSamplePicture(const World& world, const std::string& ja, const std::string& en) {
  world.db.run("INSERT OR REPLACE INTO sample_pictures VALUES (?, ?)", ja, en);
}

bool readsEnglish(const World& world) { return world.call && world.call->language() == "en"; }

std::string forReader(const World& world, std::string text) {
  if (text.empty() || !readsEnglish(world)) return text;
  const auto row = world.db.first("SELECT en FROM sample_texts WHERE ja = ?", text);
  return row ? row->text("en") : text;
}

Upload voiceForReader(const World& world, Upload voice) {
  if (voice.path.empty() || !readsEnglish(world)) return voice;
  const auto row = world.db.first("SELECT * FROM sample_voices WHERE path = ?", voice.path);
  if (!row) return voice;
  return {.path = row->text("en_path"), .duration = row->real("en_duration")};
}

std::string pictureForReader(const World& world, std::string path) {
  if (path.empty() || !readsEnglish(world)) return path;
  const auto row = world.db.first("SELECT en_path FROM sample_pictures WHERE path = ?", path);
  return row ? row->text("en_path") : path;
}

void logLeftOut(std::string_view words) {
  std::cerr << "left out of the samples, as it could not be spoken in time: \"" << words << "\"\n";
}

}  // namespace server
