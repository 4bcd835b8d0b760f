#include "platform/json.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

namespace vx {
namespace {

using Value = nlohmann::json;

// Copying, comparing and printing recurse.
constexpr int kMaxDepth = 100;
constexpr double kPlainLimit = 1e9;
constexpr double kIntegerLimit = 0x1p63;

bool nestsTooDeep(std::string_view text) {
  int depth = 0;
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      quoted = !quoted;
    } else if (quoted) {
      if (c == '\\') ++i;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxDepth) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

template <class Number>
std::optional<Number> readNumber(std::string_view text) {
  Number number{};
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, number);
  if (error != std::errc() || end != last) return std::nullopt;
  return number;
}

}  // namespace

struct JsonAccess {
  // The absent value reads as null.
  static const Value& of(const Json& json) {
    static const Value kNull;
    return json.value_ ? *static_cast<const Value*>(json.value_.get()) : kNull;
  }
  static Json own(Value value) {
    Json json;
    json.value_ = std::make_shared<const Value>(std::move(value));
    return json;
  }
  static Json inside(const Json& parent, const Value& child) {
    Json json;
    json.value_ = std::shared_ptr<const void>(parent.value_, &child);
    return json;
  }
};

Json::Json(bool value) : Json(JsonAccess::own(value)) {}
Json::Json(std::int64_t value) : Json(JsonAccess::own(value)) {}
Json::Json(double value) : Json(JsonAccess::own(value)) {}
Json::Json(std::string_view value) : Json(JsonAccess::own(std::string(value))) {}

Json Json::object(const Members& members) {
  Value object = Value::object();
  for (const auto& [key, member] : members) {
    if (member.value_) object[key] = JsonAccess::of(member);
  }
  return JsonAccess::own(std::move(object));
}

Json Json::array(const std::vector<Json>& items) {
  Value array = Value::array();
  for (const Json& item : items) array.push_back(JsonAccess::of(item));
  return JsonAccess::own(std::move(array));
}

Json Json::parse(std::string_view text) {
  if (nestsTooDeep(text)) return {};
  Value value = Value::parse(text, nullptr, /*allow_exceptions=*/false);
  return value.is_discarded() ? Json() : JsonAccess::own(std::move(value));
}

bool Json::exists() const { return !JsonAccess::of(*this).is_null(); }
bool Json::isObject() const { return JsonAccess::of(*this).is_object(); }
bool Json::isArray() const { return JsonAccess::of(*this).is_array(); }
bool Json::isText() const { return JsonAccess::of(*this).is_string(); }
bool Json::isNumber() const { return JsonAccess::of(*this).is_number(); }

Json Json::operator[](std::string_view key) const {
  const Value& value = JsonAccess::of(*this);
  const auto member = value.find(key);
  return member == value.end() ? Json() : JsonAccess::inside(*this, *member);
}

Json Json::at(std::size_t index) const {
  if (!isArray() || index >= size()) return {};
  return JsonAccess::inside(*this, JsonAccess::of(*this)[index]);
}

std::size_t Json::size() const {
  const Value& value = JsonAccess::of(*this);
  return value.is_structured() ? value.size() : 0;
}

std::vector<Json> Json::items() const {
  std::vector<Json> items;
  if (!isArray()) return items;
  items.reserve(size());
  for (const Value& item : JsonAccess::of(*this)) items.push_back(JsonAccess::inside(*this, item));
  return items;
}

Json::Members Json::members() const {
  Members members;
  if (!isObject()) return members;
  for (const auto& [key, member] : JsonAccess::of(*this).get_ref<const Value::object_t&>()) {
    members.emplace_back(key, JsonAccess::inside(*this, member));
  }
  return members;
}

std::optional<std::string> Json::text() const {
  if (isText()) return JsonAccess::of(*this).get<std::string>();
  if (const auto whole = integer()) return std::to_string(*whole);
  if (number()) return dump();
  return std::nullopt;
}

std::optional<double> Json::number() const {
  const Value& value = JsonAccess::of(*this);
  std::optional<double> number;
  if (value.is_number()) number = value.get<double>();
  if (value.is_string()) number = readNumber<double>(value.get_ref<const std::string&>());
  return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<std::int64_t> Json::integer() const {
  const Value& value = JsonAccess::of(*this);
  if (value.is_number_unsigned() && !std::in_range<std::int64_t>(value.get<std::uint64_t>())) {
    return std::nullopt;
  }
  if (value.is_number_integer()) return value.get<std::int64_t>();
  if (value.is_string()) {
    if (const auto whole = readNumber<std::int64_t>(value.get_ref<const std::string&>())) {
      return whole;
    }
  }
  const auto real = number();
  if (!real || *real != std::floor(*real) || std::abs(*real) >= kIntegerLimit) return std::nullopt;
  return static_cast<std::int64_t>(*real);
}

std::optional<bool> Json::boolean() const {
  const Value& value = JsonAccess::of(*this);
  return value.is_boolean() ? std::optional(value.get<bool>()) : std::nullopt;
}

bool Json::truthy() const {
  return boolean().value_or(false) || number().value_or(0) != 0 || text() == "true";
}

std::string Json::textOr(std::string_view fallback) const {
  return text().value_or(std::string(fallback));
}

double Json::numberOr(double fallback) const {
  const auto value = number();
  return value && std::abs(*value) <= kPlainLimit ? *value : fallback;
}

int Json::intOr(int fallback) const { return toInt(numberOr(fallback), fallback); }

std::optional<int> toInt(std::optional<double> value) {
  if (!value) return std::nullopt;
  // Compared as doubles, which hold every int exactly; NaN fails both tests.
  const double whole = std::trunc(*value);
  if (!(whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max())) {
    return std::nullopt;
  }
  return static_cast<int>(whole);
}

int toInt(double value, int fallback) { return toInt(std::optional(value)).value_or(fallback); }

std::optional<int> toInt(std::optional<std::int64_t> value) {
  if (!value || !std::in_range<int>(*value)) return std::nullopt;
  return static_cast<int>(*value);
}

Json Json::with(std::string_view key, const Json& value) const {
  Value object = isObject() ? JsonAccess::of(*this) : Value::object();
  if (value.value_) {
    object[std::string(key)] = JsonAccess::of(value);
  } else {
    object.erase(std::string(key));
  }
  return JsonAccess::own(std::move(object));
}

std::string Json::dump() const {
  return JsonAccess::of(*this).dump(-1, ' ', false, Value::error_handler_t::replace);
}

bool Json::operator==(const Json& other) const {
  return JsonAccess::of(*this) == JsonAccess::of(other);
}

}  // namespace vx
