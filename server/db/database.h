// SQLite behind a few calls. Values are always bound to "?" or "?1", "?2", ..., never pasted in.
#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "server/util/json.h"

namespace SQLite {
class Database;
}

namespace server {

using Id = std::int64_t;

// What a column holds. Booleans and enums are integers, an empty optional is NULL.
struct Value {
  Value(std::nullopt_t) {}
  template <typename T>
  requires std::integral<T> || std::is_enum_v<T> Value(T number)
      : held(static_cast<std::int64_t>(number)) {}
  Value(double number) : held(number) {}
  Value(std::string text) : held(std::move(text)) {}
  Value(std::string_view text) : held(std::string(text)) {}
  Value(const char* text) : held(std::string(text)) {}
  template <typename T>
  Value(const std::optional<T>& value) : Value(value ? Value(*value) : Value(std::nullopt)) {}

  std::variant<std::monostate, std::int64_t, double, std::string> held;
};

// One row of a result, read by column name. NULL reads as 0 or "".
class Row {
 public:
  std::int64_t integer(std::string_view column) const;
  double real(std::string_view column) const;
  std::string text(std::string_view column) const;
  bool flag(std::string_view column) const { return integer(column) != 0; }
  bool isNull(std::string_view column) const;

  // An object of the columns that are not NULL, under their names.
  Json json() const;

 private:
  friend class Database;
  const Value& at(std::string_view column) const;

  std::vector<std::pair<std::string, Value>> columns_;
};

// Not thread-safe: the server lets one request at a time use it.
class Database {
 public:
  explicit Database(const std::filesystem::path& file);
  ~Database();

  std::vector<Row> query(const std::string& sql, const auto&... values) {
    return execute(sql, {Value(values)...});
  }

  std::optional<Row> first(const std::string& sql, const auto&... values) {
    auto rows = query(sql, values...);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
  }

  bool exists(const std::string& sql, const auto&... values) {
    return !query(sql, values...).empty();
  }

  // The first column of every row.
  std::vector<std::int64_t> integers(const std::string& sql, const auto&... values) {
    return firstColumn(query(sql, values...));
  }

  // The first column of the first row; 0 when there is none.
  std::int64_t integer(const std::string& sql, const auto&... values) {
    const auto column = integers(sql, values...);
    return column.empty() ? 0 : column.front();
  }

  // Returns the number of rows changed.
  int run(const std::string& sql, const auto&... values) {
    query(sql, values...);
    return changes();
  }

  // Returns the id of the new row.
  Id insert(const std::string& sql, const auto&... values) {
    query(sql, values...);
    return lastId();
  }

  // Several statements without values.
  void script(const std::string& sql);

  // Grows with every row that is inserted, changed or deleted.
  int totalChanges() const;

 private:
  struct Statements;

  std::vector<Row> execute(const std::string& sql, std::initializer_list<Value> values);
  static std::vector<std::int64_t> firstColumn(const std::vector<Row>& rows);
  int changes() const;
  Id lastId() const;

  std::unique_ptr<SQLite::Database> sqlite_;
  std::unique_ptr<Statements> statements_;
};

}  // namespace server
