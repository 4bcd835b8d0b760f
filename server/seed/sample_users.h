// The sample users that a new database starts with, and their voices.
#pragma once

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
// database, so several may speak at once; `keepSampleVoice` then records the pair.
SampleVoice sampleVoice(const World& world, const User& user, const Localized& text);

}  // namespace server
