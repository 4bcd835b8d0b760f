#include "server/http/call.h"

#include <algorithm>
#include <utility>

namespace server {
namespace {

template <typename T>
T valid(std::optional<T> value, std::string_view name) {
  if (!value) throw Failure("invalid " + std::string(name));
  return *value;
}

std::string checked(std::string text, std::string_view name, std::size_t maxLength) {
  if (valid(utf8Length(text), name) > maxLength) throw Failure(std::string(name) + " too long");
  return text;
}

}  // namespace

Call::Call(const World& world, Transaction& transaction, const Fields& fields, std::string origin)
    : World(world), transaction_(transaction), fields_(fields), origin_(std::move(origin)) {
  call = this;
}

std::string Call::language() const {
  bool english = false;
  if (isFilled("language")) {
    english = bytes("language") == "en";
  } else if (uid_ != 0) {
    english = db.exists("SELECT 1 FROM users WHERE id = ? AND language = 'en'", uid_);
  } else {
    // The first range of "en-GB,en;q=0.9", without its region.
    const std::string first = acceptLanguage_.substr(0, acceptLanguage_.find_first_of(",;"));
    english = first.substr(0, first.find('-')) == "en";
  }
  return english ? "en" : "ja";
}

bool Call::knowsLanguage() const {
  return isFilled("language") || uid_ != 0 || !acceptLanguage_.empty();
}

std::string Call::url(std::string_view path) const {
  return path.starts_with('/') ? origin_ + std::string(path) : std::string(path);
}

std::string Call::cookie(std::string_view name) const {
  std::string_view rest = cookies_;
  while (!rest.empty()) {
    const std::string_view pair = rest.substr(0, rest.find(';'));
    rest.remove_prefix(std::min(rest.size(), pair.size() + 1));
    const std::string_view trimmed =
        pair.substr(std::min(pair.size(), pair.find_first_not_of(' ')));
    if (trimmed.starts_with(name) && trimmed.substr(name.size()).starts_with('=')) {
      return std::string(trimmed.substr(name.size() + 1));
    }
  }
  return "";
}

bool Call::isFilled(std::string_view name) const { return has(name) && !bytes(name).empty(); }

const std::string& Call::bytes(std::string_view name) const {
  const auto field = fields_.find(name);
  if (field == fields_.end()) throw Failure("missing " + std::string(name));
  return field->second;
}

std::string Call::text(std::string_view name, std::size_t maxLength) const {
  return checked(bytes(name), name, maxLength);
}

std::string Call::freeText(std::string_view name, std::size_t maxLength) const {
  return checked(urlDecode(bytes(name)), name, maxLength);
}

std::int64_t Call::integer(std::string_view name) const {
  return valid(parseInteger(bytes(name)), name);
}

double Call::number(std::string_view name) const { return valid(parseNumber(bytes(name)), name); }

std::optional<std::string> Call::optionalText(std::string_view name, std::size_t maxLength) const {
  if (!isFilled(name)) return std::nullopt;
  return text(name, maxLength);
}

std::optional<std::string> Call::optionalFreeText(std::string_view name,
                                                  std::size_t maxLength) const {
  if (!isFilled(name)) return std::nullopt;
  return freeText(name, maxLength);
}

std::optional<std::int64_t> Call::optionalInteger(std::string_view name) const {
  if (!isFilled(name)) return std::nullopt;
  return integer(name);
}

bool Call::flag(std::string_view name) const {
  return has(name) && (bytes(name) == "1" || bytes(name) == "true");
}

}  // namespace server
