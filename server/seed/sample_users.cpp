#include "server/seed/sample_users.h"

#include <algorithm>
#include <stdexcept>

#include "server/media/speech.h"
#include "server/model/relations.h"
#include "server/model/samples.h"

namespace server {
namespace {

struct Sample {
  const char* alias;
  Localized username;
  const char* language;
  bool female;
  int pitch;
  Localized profile;
};

const Sample kSamples[] = {
    {"sample_hana",
     {"はな (サンプル)", "Hana (sample)"},
     "ja",
     true,
     62,
     {"サンプルユーザーです。お散歩とお花が好き。", "A sample user. I love walks and flowers."}},
    {"sample_leo",
     {"レオ (サンプル)", "Leo (sample)"},
     "en",
     false,
     42,
     {"サンプルユーザーです。夜ふかしで、星を見るのが好き。",
      "A sample user. Night owl and stargazer."}},
    {"sample_sora",
     {"そら (サンプル)", "Sora (sample)"},
     "ja",
     false,
     55,
     {"サンプルユーザーです。海の近くに住んでいます。", "A sample user. I live by the sea."}},
    {"sample_mia",
     {"ミア (サンプル)", "Mia (sample)"},
     "en",
     true,
     55,
     {"サンプルユーザーです。まずコーヒー、それから夕日。",
      "A sample user. Coffee first, then sunsets."}},
    {"sample_yui",
     {"ゆい (サンプル)", "Yui (sample)"},
     "ja",
     true,
     75,
     {"サンプルユーザーです。ねこと暮らしています。", "A sample user. I live with my cat."}},
    {"sample_max",
     {"マックス (サンプル)", "Max (sample)"},
     "en",
     false,
     30,
     {"サンプルユーザーです。くだらないジョークを集めています。",
      "A sample user. I collect terrible jokes."}},
    {"sample_ren",
     {"れん (サンプル)", "Ren (sample)"},
     "ja",
     false,
     36,
     {"サンプルユーザーです。週末は山にいます。",
      "A sample user. At weekends I am in the mountains."}},
    {"sample_zoe",
     {"ゾーイ (サンプル)", "Zoe (sample)"},
     "en",
     true,
     70,
     {"サンプルユーザーです。いつも何か口ずさんでいます。",
      "A sample user. Always humming something."}},
};

}  // namespace

void seedSampleUsers(const World& world) {
  std::vector<Id> ids;
  for (const Sample& sample : kSamples) {
    ids.push_back(createUser(world, {.username = keepSampleText(world, sample.username),
                                     .alias = sample.alias,
                                     .profile = keepSampleText(world, sample.profile),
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

std::optional<SampleVoice> sampleVoice(const World& world, const User& user,
                                       const Localized& text) {
  const auto ja = sampleSpeech(user, text.ja, "ja");
  const auto en = ja ? sampleSpeech(user, text.en, "en") : std::nullopt;
  if (!en) return std::nullopt;
  return SampleVoice{.ja = storeVoice(world.media, *ja), .en = storeVoice(world.media, *en)};
}

std::optional<Sound> sampleSpeech(const User& user, const std::string& words,
                                  const char* language) {
  const auto* sample = std::ranges::find(kSamples, user.alias, &Sample::alias);
  if (sample == std::end(kSamples)) throw std::logic_error(user.alias + " is no sample user");
  auto sound =
      speak(words, {.language = language, .female = sample->female, .pitch = sample->pitch});
  if (!sound) logLeftOut(words);
  return sound;
}

}  // namespace server
