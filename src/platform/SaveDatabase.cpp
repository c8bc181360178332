#include "platform/SaveDatabase.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>

#include "platform/SaveLog.h"

namespace zib {
namespace {

namespace fs = std::filesystem;

// The value column has no type, so SQLite keeps each value in the type that it was given.
constexpr const char* schema = "CREATE TABLE preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID";
constexpr const char* insertSql = "INSERT OR REPLACE INTO preferences VALUES (?, ?)";
// Keeps the WAL's index in memory. A shared one is a mapped file, which a bad disk cannot provide.
constexpr const char* exclusiveSql = "PRAGMA locking_mode = EXCLUSIVE";
constexpr std::uintmax_t smallestPage = 512;
// What the system or the moment refuses, whatever the file holds.
constexpr std::array refusals = {SQLITE_PERM,      SQLITE_BUSY,     SQLITE_LOCKED, SQLITE_NOMEM,
                                 SQLITE_READONLY,  SQLITE_IOERR,    SQLITE_FULL,   SQLITE_CANTOPEN,
                                 SQLITE_INTERRUPT, SQLITE_PROTOCOL, SQLITE_AUTH};

std::string UriOf(const fs::path& file) {
  std::string uri = "file://";
  for (const char c : fs::absolute(file).string()) {
    uri += c == '%' || c == '?' || c == '#' ? fmt::format("%{:02x}", c) : std::string(1, c);
  }
  return uri;
}

// SQLite reads a file whose header asks for a later writer, but would refuse every write to it.
bool NeedsLaterWriter(const fs::path& file) {
  constexpr int writeVersionOffset = 18;
  constexpr int walWriteVersion = 2;
  return std::ifstream(file, std::ios::binary).seekg(writeVersionOffset).get() > walWriteVersion;
}

std::string TextAt(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : "";
}

std::optional<SavedValue> ValueAt(sqlite3_stmt* row, int column) {
  const int type = sqlite3_column_type(row, column);
  if (type == SQLITE_TEXT) return TextAt(row, column);
  if (type == SQLITE_INTEGER) {
    const sqlite3_int64 number = sqlite3_column_int64(row, column);
    if (std::in_range<int>(number)) return static_cast<int>(number);
  }
  if (type == SQLITE_FLOAT) {
    const double number = sqlite3_column_double(row, column);
    if (std::abs(number) <= std::numeric_limits<float>::max()) return static_cast<float>(number);
  }
  return std::nullopt;
}

int Bind(sqlite3_stmt* to, int place, int value) { return sqlite3_bind_int(to, place, value); }
int Bind(sqlite3_stmt* to, int place, float value) { return sqlite3_bind_double(to, place, value); }
int Bind(sqlite3_stmt* to, int place, const std::string& value) {
  return sqlite3_bind_text64(to, place, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

SaveDatabase::Contents SaveDatabase::Read(const fs::path& file) {
  if (!fs::is_regular_file(fs::symlink_status(file))) throw Damaged("it is not a file");
  // SQLite would take an empty file for a new database, and delete the WAL beside it.
  const std::uintmax_t size = fs::file_size(file);
  if (size < smallestPage) throw Damaged("it is cut short");
  if (NeedsLaterWriter(file)) throw Damaged("it has a damaged header");

  const fs::path wal = WalOf(file);
  const SaveLog log = fs::exists(wal) ? InspectLog(wal) : SaveLog::Whole;
  // Unless told that the file is immutable, SQLite creates the missing WAL even to read, and reads a WAL that
  // is there: one whose header is damaged is left out.
  const bool hasWal = fs::exists(wal) && log != SaveLog::Unusable;
  SaveDatabase database(UriOf(file) + (hasWal ? "" : "?immutable=1"), SQLITE_OPEN_READONLY, "unix-none");
  sqlite3_db_config(database.connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  database.Execute(exclusiveSql);

  if (database.Ask("SELECT sql FROM sqlite_schema") != schema) throw Damaged("it is not a save");
  if (database.Ask("PRAGMA integrity_check(1)") != "ok") throw Damaged("it has a damaged page");
  // SQLite fills up a partial page with zeros, which can pass for values.
  if (!hasWal && size % std::stoul(database.Ask("PRAGMA page_size")) != 0) throw Damaged("it is cut short");
  // SQLite checks only the structure: a changed bit in a key or a value reads as another key or value.
  Contents contents{.values = database.Rows(), .hasLostFrames = log != SaveLog::Whole};
  const auto checksum = static_cast<std::uint32_t>(std::stoll(database.Ask("PRAGMA user_version")));
  contents.isChecked = checksum != SaveChecksum::none;
  if (contents.isChecked && checksum != SaveChecksum(contents.values).Value()) {
    throw Damaged("its values do not match their checksum");
  }
  return contents;
}

void SaveDatabase::Create(const fs::path& file, const SavedValues& values) {
  SaveDatabase database(UriOf(file), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  database.Execute(exclusiveSql);
  database.Execute("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; BEGIN");
  database.Execute(schema);
  const Statement insert = database.Prepare(insertSql);
  for (const auto& [key, value] : values) database.Put(insert, key, value);
  database.Keep(SaveChecksum(values));
  database.Execute("COMMIT; PRAGMA journal_mode = WAL");
}

fs::path SaveDatabase::WalOf(const fs::path& file) { return file.string() + "-wal"; }

SaveDatabase::SaveDatabase(const fs::path& file) : SaveDatabase(UriOf(file), SQLITE_OPEN_READWRITE) {
  Execute(exclusiveSql);
  Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
}

SaveDatabase::SaveDatabase(const std::string& name, int flags, const char* fileSystem) {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open_v2(name.c_str(), &opened, flags | SQLITE_OPEN_URI, fileSystem);
  connection.reset(opened);
  Check(result);
}

void SaveDatabase::Write(const SavedValues& values, const SavedKeys& keys, const SaveChecksum& checksum) {
  const Statement insert = Prepare(insertSql);
  Execute("BEGIN");
  for (const std::string& key : keys) {
    if (const auto found = values.find(key); found != values.end()) {
      Put(insert, key, found->second);
    } else {
      const Statement remove = Prepare("DELETE FROM preferences WHERE key = ?");
      Check(Bind(remove.get(), 1, key));
      Step(remove);
    }
  }
  Keep(checksum);
  Execute("COMMIT");
}

void SaveDatabase::Put(const Statement& insert, const std::string& key, const SavedValue& value) {
  Check(Bind(insert.get(), 1, key));
  Check(std::visit([&](const auto& typed) { return Bind(insert.get(), 2, typed); }, value));
  Step(insert);
  sqlite3_reset(insert.get());
}

// In the header's field for the application's own use, so that it needs no table of its own.
void SaveDatabase::Keep(const SaveChecksum& checksum) {
  Execute(fmt::format("PRAGMA user_version = {}", std::bit_cast<std::int32_t>(checksum.Value())).c_str());
}

SavedValues SaveDatabase::Rows() {
  SavedValues values;
  const Statement rows = Prepare("SELECT key, value FROM preferences");
  while (Step(rows)) {
    if (auto value = ValueAt(rows.get(), 1)) values.emplace(TextAt(rows.get(), 0), *std::move(value));
  }
  return values;
}

int SaveDatabase::Check(int result) const {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
  const char* reason = sqlite3_errmsg(connection.get());
  // Any other verdict, from "unsupported file format" to a damaged page, is about what the file holds.
  if (std::ranges::find(refusals, result) == refusals.end()) throw Damaged(reason);
  // SQLite words a failed open or read for itself, without what the system refused.
  const int systemError = sqlite3_system_errno(connection.get());
  if ((result == SQLITE_CANTOPEN || result == SQLITE_IOERR) && systemError != 0) {
    throw std::system_error(systemError, std::generic_category());
  }
  throw std::runtime_error(reason);
}

void SaveDatabase::Execute(const char* sql) {
  Check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr));
}

SaveDatabase::Statement SaveDatabase::Prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
  return Statement(statement);
}

bool SaveDatabase::Step(const Statement& statement) {
  return Check(sqlite3_step(statement.get())) == SQLITE_ROW;
}

std::string SaveDatabase::Ask(const char* sql) {
  const Statement question = Prepare(sql);
  return Step(question) ? TextAt(question.get(), 0) : "";
}

void SaveDatabase::Closer::operator()(sqlite3* connection) const { sqlite3_close(connection); }
void SaveDatabase::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

}  // namespace zib
