// An immutable JSON value that never throws: whatever is missing or of the wrong type reads as
// an empty optional. Copies are cheap.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/id.h"

namespace vx {

class Json {
 public:
  using Members = std::vector<std::pair<std::string, Json>>;

  // The absent value.
  Json() = default;
  Json(bool value);
  Json(std::int64_t value);
  template <std::integral Integer>
  Json(Integer value) : Json(static_cast<std::int64_t>(value)) {}
  Json(double value);
  Json(std::string_view value);
  Json(const std::string& value) : Json(std::string_view(value)) {}
  Json(const char* value) : Json(std::string_view(value)) {}
  template <class Tag>
  Json(Id<Tag> id) : Json(id.value) {}

  // Absent members are left out.
  static Json object(const Members& members = {});
  static Json array(const std::vector<Json>& items = {});
  // Absent when the text is not JSON or is nested absurdly deep.
  static Json parse(std::string_view text);

  // Whether there is a value other than null.
  bool exists() const;
  bool isObject() const;
  bool isArray() const;
  bool isText() const;
  bool isNumber() const;

  Json operator[](std::string_view key) const;
  Json at(std::size_t index) const;
  std::size_t size() const;
  std::vector<Json> items() const;  // empty unless an array
  Members members() const;          // empty unless an object

  // The server sends numbers as numbers or as text, so these take either.
  std::optional<std::string> text() const;
  std::optional<double> number() const;         // finite
  std::optional<std::int64_t> integer() const;  // whole and in range
  // Only true and false themselves.
  std::optional<bool> boolean() const;
  // True for true, "true" and any number but 0, as a number or as text.
  bool truthy() const;

  std::string textOr(std::string_view fallback = "") const;
  // These two also fall back beyond a thousand million either way, so that sums cannot overflow.
  double numberOr(double fallback = 0) const;
  int intOr(int fallback = 0) const;
  template <class IdType>
  IdType id() const {
    return IdType(integer().value_or(0));
  }

  // A copy with one member set, or taken out when `value` is absent. A non-object counts as {}.
  Json with(std::string_view key, const Json& value) const;
  // Compact text; bytes that are not UTF-8 are replaced.
  std::string dump() const;
  bool operator==(const Json& other) const;

 private:
  friend struct JsonAccess;
  std::shared_ptr<const void> value_;  // points into the parsed document and keeps it alive
};

// A number that came from outside (a reply, a stored file) as an int: its whole part, or
// `fallback` when it is not a number or lies outside int's range. Every such number becomes an
// int through here, since a plain cast of a huge, infinite or NaN value is undefined.
int toInt(double value, int fallback = 0);
std::optional<int> toInt(std::optional<double> value);
std::optional<int> toInt(std::optional<std::int64_t> value);

}  // namespace vx
