// The sample users that a new database starts with, and their voices.
#pragma once

#include <optional>
#include <string_view>

#include "server/model/uploads.h"
#include "server/model/users.h"
#include "server/util/text.h"

namespace server {

// Eight users, Japanese and English speakers in turn; `sampleUsers` lists them afterwards. Each has
// a name and a bio in both languages.
void seedSampleUsers(const World& world);

struct SampleVoice {
  Upload ja;
  Upload en;
};

// Stores the text as this sample user speaks it in each language, in their own voice. It writes no
// database, so several may speak at once; `keepSampleVoice` then records the pair. Nothing when the
// synthesiser could not say it in time, which the log then tells: the sample that needed it is left
// out, and the first start goes on.
std::optional<SampleVoice> sampleVoice(const World& world, const User& user, const Localized& text);
// The words as this sample user says them in "ja" or "en", unstored; nothing as above.
std::optional<Sound> sampleSpeech(const User& user, const std::string& words, const char* language);

}  // namespace server
