#include "server/util/text.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <charconv>
#include <cmath>

namespace server {
namespace {

template <typename Number>
std::optional<Number> parse(std::string_view text) {
  Number value{};
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  if (result.ec != std::errc{} || result.ptr != end) return std::nullopt;
  return value;
}

QByteArray bytesOf(std::string_view text) { return {text.data(), std::ssize(text)}; }

}  // namespace

std::string urlDecode(std::string_view text) {
  const QByteArray encoded = bytesOf(text).replace('+', ' ');
  return QByteArray::fromPercentEncoding(encoded).replace("\r\n", "\n").toStdString();
}

std::string urlEncode(std::string_view text) {
  return bytesOf(text).toPercentEncoding().toStdString();
}

std::optional<std::size_t> utf8Length(std::string_view text) {
  const QByteArray bytes = bytesOf(text);
  if (bytes.contains('\0') || !bytes.isValidUtf8()) return std::nullopt;
  return QString::fromUtf8(bytes).toUcs4().size();
}

std::string trim(std::string_view text) {
  return QString::fromUtf8(bytesOf(text)).trimmed().toStdString();
}

std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (const QByteArray& raw : bytesOf(text).split(separator)) {
    if (auto piece = trim(raw.toStdString()); !piece.empty()) pieces.push_back(std::move(piece));
  }
  return pieces;
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
  for (auto at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

std::optional<std::int64_t> parseInteger(std::string_view text) {
  return parse<std::int64_t>(text);
}

std::optional<double> parseNumber(std::string_view text) {
  const auto number = parse<double>(text);
  return number && std::isfinite(*number) ? number : std::nullopt;
}

}  // namespace server
