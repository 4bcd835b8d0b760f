#include "core/library.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <ctime>
#include <ranges>
#include <stdexcept>

#include "contracts/app.h"
#include "core/translations.h"

namespace vx::core {
namespace {

constexpr int kLongestTruncated = 600;  // code points; no line on screen holds more

bool isLeadByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

bool isAlphanumeric(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

int utf8len(std::string_view text) {
  return static_cast<int>(std::ranges::count_if(text, isLeadByte));
}

std::string utf8Prefix(std::string_view text, int count) {
  const auto end =
      std::ranges::find_if(text, [&](char c) { return isLeadByte(c) && count-- <= 0; });
  return {text.begin(), end};
}

std::string url_encode(std::string_view text) {
  constexpr std::string_view kHex = "0123456789ABCDEF";
  std::string encoded;
  for (const char c : replaceAll(replaceAll(text, "\r\n", "\n"), "\n", "\r\n")) {
    const auto byte = static_cast<unsigned char>(c);
    if (isAlphanumeric(c)) {
      encoded += c;
    } else if (c == ' ') {
      encoded += '+';
    } else {
      encoded += {'%', kHex[byte / 16], kHex[byte % 16]};
    }
  }
  return encoded;
}

std::string queryValue(std::string_view text) {
  constexpr std::string_view kHex = "0123456789ABCDEF";
  constexpr std::string_view kUnreserved = "-._~";
  std::string escaped;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (isAlphanumeric(c) || kUnreserved.find(c) != kUnreserved.npos) {
      escaped += c;
    } else {
      escaped += {'%', kHex[byte / 16], kHex[byte % 16]};
    }
  }
  return escaped;
}

std::string url_decode(std::string_view text) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned char byte = 0;
    const char* digits = text.data() + i + 1;
    if (text[i] == '%' && i + 2 < text.size() &&
        std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
      decoded += static_cast<char>(byte);
      i += 2;
    } else {
      decoded += text[i] == '+' ? ' ' : text[i];
    }
  }
  return decoded;
}

std::string basename(std::string_view path) {
  path.remove_prefix(path.rfind('/') + 1);
  if (path.ends_with(".dds")) path.remove_suffix(4);
  return std::string(path);
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
  std::vector<std::string> fields;
  while (!separator.empty()) {
    const auto found = text.find(separator);
    if (found == text.npos) break;
    fields.emplace_back(text.substr(0, found));
    text.remove_prefix(found + separator.size());
  }
  fields.emplace_back(text);
  return fields;
}

std::string join(const std::vector<std::string>& parts, std::string_view separator) {
  std::string joined;
  for (const std::string& part : parts) {
    if (&part != parts.data()) joined += separator;
    joined += part;
  }
  return joined;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
  return join(split(text, from), to);
}

std::string trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const auto first = text.find_first_not_of(kBlanks);
  if (first == text.npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

std::string textTruncate(App& app, std::string_view text, std::string_view suffix, double maxWidth,
                         double fontSize, bool bold) {
  std::string line = utf8Prefix(text, kLongestTruncated);
  std::erase_if(line, [](char c) { return c == '\n' || c == '\r'; });
  const auto fits = [&](const std::string& candidate) {
    return app.stage().measureText({.text = candidate, .size = fontSize, .bold = bold}).width <
           maxWidth;
  };
  if (fits(line)) return line;

  const auto cut = [&](int count) { return utf8Prefix(line, count) + std::string(suffix); };
  const auto counts = std::views::iota(0, utf8len(line));
  const auto tooLong = std::ranges::partition_point(counts, [&](int n) { return fits(cut(n)); });
  return tooLong == counts.begin() ? std::string() : cut(*(tooLong - 1));
}

double getTextHeight(App& app, double width, std::string_view text, double fontSize, bool bold) {
  return app.stage()
      .measureText({.text = std::string(text), .size = fontSize, .bold = bold, .width = width})
      .height;
}

std::optional<double> parseDate(std::string_view date) {
  std::tm parts{};
  if (!strptime(std::string(date).c_str(), "%Y-%m-%d %H:%M:%S", &parts)) return std::nullopt;
  parts.tm_isdst = -1;
  return static_cast<double>(std::mktime(&parts));
}

std::string formatDate(double seconds) {
  const auto time = static_cast<std::time_t>(seconds);
  std::tm parts{};
  localtime_r(&time, &parts);
  std::array<char, 32> text{};
  return {text.data(), std::strftime(text.data(), text.size(), "%Y-%m-%d %H:%M:%S", &parts)};
}

std::string diffTime(App& app, std::string_view date) {
  const auto then = parseDate(date);
  if (!then) return {};
  const auto minutes = static_cast<std::int64_t>((app.timers().wallTime() - *then) / 60);
  const auto hours = minutes / 60;
  const auto days = hours / 24;
  if (minutes < 1) return tr(app, "FewSeconds");
  if (hours < 1) return std::to_string(minutes) + tr(app, "Minute");
  if (days < 1) return std::to_string(hours) + tr(app, "Hours");
  if (days <= 10) return std::to_string(days) + tr(app, "Day");
  const auto parts = split(date.substr(0, date.find(' ')), "-");
  return parts.size() == 3 ? parts[1] + '.' + parts[2] : std::string();
}

std::string date_cast(std::string_view date) { return replaceAll(date.substr(0, 10), "-", "/"); }

std::string changeSeconds(double seconds) {
  const int whole = seconds > 0 ? static_cast<int>(std::min(seconds, 1e9)) : 0;
  return std::to_string(whole / 60 % 60) + (whole % 60 < 10 ? ":0" : ":") +
         std::to_string(whole % 60);
}

void vxprint(App& app, std::string_view line) {
  if (app.config.isDebug) app.log().debug(line);
}

void programmingError(App& app, std::string_view text) {
  if (app.config.isDebug) throw std::logic_error(std::string(text));
  app.log().error(text);
}

}  // namespace vx::core
