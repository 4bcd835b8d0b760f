// Small text and date helpers.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vx {
class App;
}

namespace vx::core {

// The number of code points, and the first `count` of them.
int utf8len(std::string_view text);
std::string utf8Prefix(std::string_view text, int count);

// Whether `word` stands anywhere in `text`, as the ad pages mark their links.
inline bool mentions(std::string_view text, std::string_view word) {
  return text.find(word) != std::string_view::npos;
}

// Line breaks become CR LF, blanks "+", and every byte but a letter or digit "%XX".
std::string url_encode(std::string_view text);
std::string url_decode(std::string_view text);
// A value for a query as written by hand: only what could change the query is escaped, so letters,
// digits, "-", ".", "_" and "~" stay as they are.
std::string queryValue(std::string_view text);

// The text after the last "/", without a trailing ".dds": the name a download is cached under.
std::string basename(std::string_view path);

// Keeps empty fields; a text without the separator is one field.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string join(const std::vector<std::string>& parts, std::string_view separator);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string trim(std::string_view text);

// The text on one line, cut and given the suffix when it is not narrower than `maxWidth`.
std::string textTruncate(App& app, std::string_view text, std::string_view suffix, double maxWidth,
                         double fontSize, bool bold = false);
double getTextHeight(App& app, double width, std::string_view text, double fontSize,
                     bool bold = false);

// Dates are local times written "2026-12-26 17:30:00", as the server sends them.
std::optional<double> parseDate(std::string_view date);  // seconds since 1970
std::string formatDate(double seconds);
// The age of a date, such as "5分前"; empty for what is no date.
std::string diffTime(App& app, std::string_view date);
// "2026/12/26"
std::string date_cast(std::string_view date);
// "1:05"
std::string changeSeconds(double seconds);

// Prints only in a debug build. Never give it a token or a password.
void vxprint(App& app, std::string_view line);

// A call that breaks a module's rules: the calling code's fault, never the user's or the server's.
// A debug build stops there, as an assertion would; a release writes it to the log as an error and
// the caller goes on without doing what was asked.
void programmingError(App& app, std::string_view text);

}  // namespace vx::core
