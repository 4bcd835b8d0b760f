// The sample users that a new database starts with, and their voices.
#pragma once

#include <string_view>

#include "server/model/uploads.h"
#include "server/model/users.h"

namespace server {

// Eight users, Japanese and English speakers in turn; `sampleUsers` lists them afterwards.
void seedSampleUsers(const World& world);

// The text as spoken by this sample user, in their language and their own voice.
Sound sampleSpeech(const User& user, std::string_view text);
// The same, stored.
Upload sampleVoice(const World& world, const User& user, std::string_view text);

}  // namespace server
