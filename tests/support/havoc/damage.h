// The ways in which a reply can go wrong.
#pragma once

#include <optional>
#include <string>

#include "platform/network.h"
#include "support/havoc/dice.h"

namespace vx::test {

// Every address that tries to leave the data folder names a file that begins with this.
inline constexpr std::string_view kEscapee = "voxiro-escapee";

struct Damage {
  std::optional<NetworkEvent> reply;  // nothing: no answer ever comes
  std::string what;
};

// Spoils an answer with status 200 in one way. `origin` is the server's address.
Damage damage(const std::string& body, const std::string& origin, Dice& dice);

// A popup such as a server may send, with any elements, and a button to any scene.
std::string strangeLayout(const std::string& origin, Dice& dice);

// Empty, endless, not UTF-8, full of markup, and so on.
std::string awkwardText(Dice& dice);

}  // namespace vx::test
