#include "server/db/database.h"

#include <stdexcept>
#include <unordered_map>

#include <SQLiteCpp/SQLiteCpp.h>

namespace server {
namespace {

constexpr int kBusyTimeoutMs = 5000;

void bind(SQLite::Statement& statement, int index, const Value& value) {
  std::visit(
      [&]<typename T>(const T& held) {
        if constexpr (std::is_same_v<T, std::monostate>) {
          statement.bind(index);
        } else {
          statement.bind(index, held);
        }
      },
      value.held);
}

Value valueOf(const SQLite::Column& column) {
  if (column.isInteger()) return column.getInt64();
  if (column.isFloat()) return column.getDouble();
  if (column.isNull()) return std::nullopt;
  return column.getString();
}

template <typename Number>
Number numberOf(const Value& value) {
  if (const auto* whole = std::get_if<std::int64_t>(&value.held))
    return static_cast<Number>(*whole);
  if (const auto* real = std::get_if<double>(&value.held)) return static_cast<Number>(*real);
  return 0;
}

}  // namespace

const Value& Row::at(std::string_view column) const {
  for (const auto& [name, value] : columns_) {
    if (name == column) return value;
  }
  throw std::logic_error("no column " + std::string(column));
}

std::int64_t Row::integer(std::string_view column) const {
  return numberOf<std::int64_t>(at(column));
}

double Row::real(std::string_view column) const { return numberOf<double>(at(column)); }

std::string Row::text(std::string_view column) const {
  if (const auto* text = std::get_if<std::string>(&at(column).held)) return *text;
  return isNull(column) ? "" : std::to_string(integer(column));
}

bool Row::isNull(std::string_view column) const {
  return std::holds_alternative<std::monostate>(at(column).held);
}

Json Row::json() const {
  Json object = Json::object();
  for (const auto& column : columns_) {
    std::visit(
        [&]<typename T>(const T& held) {
          if constexpr (!std::is_same_v<T, std::monostate>) object[column.first] = held;
        },
        column.second.held);
  }
  return object;
}

// Each statement is compiled once; there are only as many as the source spells out.
struct Database::Statements : std::unordered_map<std::string, SQLite::Statement> {};

Database::Database(const std::filesystem::path& file)
    : sqlite_(std::make_unique<SQLite::Database>(
          file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyTimeoutMs)),
      statements_(std::make_unique<Statements>()) {
  script("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON");
}

Database::~Database() = default;

std::vector<Row> Database::execute(const std::string& sql, std::initializer_list<Value> values) {
  SQLite::Statement& statement = statements_->try_emplace(sql, *sqlite_, sql).first->second;
  statement.tryReset();
  if (statement.getBindParameterCount() != std::ssize(values)) {
    throw std::logic_error("wrong number of values for " + sql);
  }
  int index = 0;
  for (const Value& value : values) bind(statement, ++index, value);

  std::vector<Row> rows;
  while (statement.executeStep()) {
    Row& row = rows.emplace_back();
    for (int i = 0; i < statement.getColumnCount(); ++i) {
      row.columns_.emplace_back(statement.getColumnName(i), valueOf(statement.getColumn(i)));
    }
  }
  return rows;
}

std::vector<std::int64_t> Database::firstColumn(const std::vector<Row>& rows) {
  std::vector<std::int64_t> column;
  for (const Row& row : rows) column.push_back(numberOf<std::int64_t>(row.columns_.front().second));
  return column;
}

void Database::script(const std::string& sql) { sqlite_->exec(sql); }
int Database::totalChanges() const { return sqlite_->getTotalChanges(); }
int Database::changes() const { return sqlite_->getChanges(); }
Id Database::lastId() const { return sqlite_->getLastInsertRowid(); }

}  // namespace server
