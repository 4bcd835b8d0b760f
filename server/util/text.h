// Small helpers for the texts that travel in forms and replies.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace server {

// A text in both of the app's languages.
struct Localized {
  std::string ja;
  std::string en;

  // Every language other than "en" reads Japanese.
  const std::string& in(std::string_view language) const { return language == "en" ? en : ja; }
};

// Undoes the app's form encoding: "+" is a blank, "%XX" a byte and CR LF one line break.
std::string urlDecode(std::string_view text);
std::string urlEncode(std::string_view text);

// The number of characters, or nothing for malformed UTF-8 and for text that holds a NUL.
std::optional<std::size_t> utf8Length(std::string_view text);

// Without the blanks, line breaks and full-width blanks at both ends.
std::string trim(std::string_view text);

// The trimmed, non-empty pieces between separators.
std::vector<std::string> split(std::string_view text, char separator);

std::string replaceAll(std::string text, std::string_view from, std::string_view to);

// The whole text as a number, or nothing.
std::optional<std::int64_t> parseInteger(std::string_view text);
std::optional<double> parseNumber(std::string_view text);

}  // namespace server
