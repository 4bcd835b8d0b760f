#include "server/seed/sample_users.h"

#include <algorithm>
#include <stdexcept>

#include "server/media/speech.h"
#include "server/model/relations.h"

namespace server {
namespace {

struct Sample {
  const char* alias;
  const char* username;
  const char* language;
  bool female;
  int pitch;
  const char* profile;
};

constexpr Sample kSamples[] = {
    {"sample_hana", "はな (サンプル)", "ja", true, 62,
     "サンプルユーザーです。お散歩とお花が好き。"},
    {"sample_leo", "Leo (sample)", "en", false, 42, "A sample user. Night owl and stargazer."},
    {"sample_sora", "そら (サンプル)", "ja", false, 55,
     "サンプルユーザーです。海の近くに住んでいます。"},
    {"sample_mia", "Mia (sample)", "en", true, 55, "A sample user. Coffee first, then sunsets."},
    {"sample_yui", "ゆい (サンプル)", "ja", true, 75,
     "サンプルユーザーです。ねこと暮らしています。"},
    {"sample_max", "Max (sample)", "en", false, 30, "A sample user. I collect terrible jokes."},
    {"sample_ren", "れん (サンプル)", "ja", false, 36, "サンプルユーザーです。週末は山にいます。"},
    {"sample_zoe", "Zoe (sample)", "en", true, 70, "A sample user. Always humming something."},
};

}  // namespace

void seedSampleUsers(const World& world) {
  std::vector<Id> ids;
  for (const Sample& sample : kSamples) {
    ids.push_back(createUser(world, {.username = sample.username,
                                     .alias = sample.alias,
                                     .profile = sample.profile,
                                     .language = sample.language,
                                     .isSample = true}));
  }
  // Everybody follows both neighbours and one user further on.
  for (std::size_t i = 0; i < ids.size(); ++i) {
    for (const std::size_t step : {std::size_t{1}, std::size_t{2}, ids.size() - 1}) {
      follow(world, ids[i], ids[(i + step) % ids.size()]);
    }
  }
}

Upload sampleVoice(const World& world, const User& user, std::string_view text) {
  return storeVoice(world.media, sampleSpeech(user, text));
}

Sound sampleSpeech(const User& user, std::string_view text) {
  const auto* sample = std::ranges::find(kSamples, user.alias, &Sample::alias);
  if (sample == std::end(kSamples)) throw std::logic_error(user.alias + " is no sample user");
  const auto sound =
      speak(text, {.language = sample->language, .female = sample->female, .pitch = sample->pitch});
  if (!sound) throw std::runtime_error("cannot speak \"" + std::string(text) + '"');
  return *sound;
}

}  // namespace server
