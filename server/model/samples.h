// The sample content in both languages. A seed writes a sample's Japanese into its own tables and
// keeps the English here; a reply then gives each text and voice in the request's language, so
// that each language meets a world of its own.
#pragma once

#include <string>
#include <string_view>

#include "server/model/uploads.h"
#include "server/model/world.h"
#include "server/util/text.h"

namespace server {

// Keeps the English of a sample text and gives back the Japanese, which the seed stores.
std::string keepSampleText(const World& world, const Localized& text);
// The same for each of a sample's tags, joined by ",".
void keepSampleTags(const World& world, const Localized& tags);
// Keeps the English voice of a sample voice, and gives back the Japanese one.
Upload keepSampleVoice(const World& world, const Upload& ja, const Upload& en);
// Keeps the picture that a sample picture with a caption has in English.
void keepSamplePicture(const World& world, const std::string& ja, const std::string& en);

// Tells the log that the sample that says these words is left out: the synthesiser could not say
// them in time.
void logLeftOut(std::string_view words);

// Whether the reply goes to an English reader. Outside a request, as in a seed, it does not.
bool readsEnglish(const World& world);

// The stored text in the reader's language: a sample text's English for an English reader, and
// any other text as it is.
std::string forReader(const World& world, std::string text);
// The same for a stored voice, with its duration.
Upload voiceForReader(const World& world, Upload voice);
// The same for a stored picture's path.
std::string pictureForReader(const World& world, std::string path);

}  // namespace server
