// The media of posts that a journey makes straight on the server. Each answers the file's address.
#pragma once

#include <string>

#include "support/journey.h"

namespace vx::test {

std::string uploadVoice(Journey& journey, const Account& user, double seconds);
// A copy of one of the sample posts' pictures.
std::string uploadSamplePicture(Journey& journey, const Account& user);

// Brings the first card of this kind into view, and answers the dub button under it.
DisplayObject dubButtonUnder(Phone& phone, const std::string& card);

}  // namespace vx::test
