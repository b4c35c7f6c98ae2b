#include "engine/io/Store.h"

#include <sqlite3.h>

#include <filesystem>
#include <set>
#include <utility>

#include "engine/host/Options.h"
#include "engine/io/Log.h"
#include "engine/scene/Frame.h"

namespace calm {
namespace {

namespace fs = std::filesystem;
using Values = std::map<std::string, Json>;

constexpr const char* kFileName = "save.sqlite";
/// How long a write waits for a second copy of the game to finish its own.
constexpr int kBusyMilliseconds = 250;

struct DatabaseError : std::runtime_error {
  DatabaseError(int code, const std::string& what) : std::runtime_error(what), code(code) {}

  /// As opposed to out of reach. The statements are fixed, so a plain error means that the table is not ours.
  bool damaged() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

  int code;
};

class Database {
 public:
  enum class Access { ReadWrite, ReadOnly };

  Database(const fs::path& file, Access access) {
    sqlite3* opened = nullptr;
    const int result = access == Access::ReadWrite ? sqlite3_open(file.c_str(), &opened)
                                                   : sqlite3_open_v2(unchangingUri(file).c_str(), &opened,
                                                                     SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    database_.reset(opened);
    check(result);
    sqlite3_busy_timeout(opened, kBusyMilliseconds);
    if (access == Access::ReadOnly) return;
    // With a write-ahead log, a durable write costs one flush in place of three.
    check(sqlite3_exec(opened,
                       "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
                       "CREATE TABLE IF NOT EXISTS saved (key TEXT PRIMARY KEY, value) WITHOUT ROWID",
                       nullptr, nullptr, nullptr));
  }

  Values readAll() {
    const Statement verdict = prepare("PRAGMA quick_check(1)");
    if (!step(verdict) || text(verdict, 0) != "ok") throw DatabaseError(SQLITE_CORRUPT, "its pages are inconsistent");
    Values values;
    for (const Statement rows = prepare("SELECT key, value FROM saved"); step(rows);) {
      values[text(rows, 0)] = value(rows, 1);
    }
    return values;
  }

  void write(const std::string& key, const Json& value) {
    const Statement insert = prepare("REPLACE INTO saved VALUES (?, ?)");
    bindText(insert, 1, key);
    if (value.isText()) {
      bindText(insert, 2, value.asText());
    } else {
      check(value.isInteger() ? sqlite3_bind_int(insert.get(), 2, value.asInt())
                              : sqlite3_bind_double(insert.get(), 2, value.asDouble()));
    }
    step(insert);
  }

  void eraseAll() { step(prepare("DELETE FROM saved")); }

 private:
  using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

  /// Opens without the side files that a folder closed to writing cannot take.
  static std::string unchangingUri(const fs::path& file) {
    std::string uri = "file:";
    for (const unsigned char c : file.string()) uri += format("%{:02X}", c);
    return uri + "?immutable=1";
  }

  static std::string text(const Statement& row, int column) {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(row.get(), column)) : "";
  }

  static Json value(const Statement& row, int column) {
    switch (sqlite3_column_type(row.get(), column)) {
      case SQLITE_INTEGER:
        return sqlite3_column_int(row.get(), column);
      case SQLITE_FLOAT:
        return float(sqlite3_column_double(row.get(), column));
      case SQLITE_TEXT:
        return text(row, column);
      default:
        return {};
    }
  }

  void check(int result) const {
    if (result != SQLITE_OK) throw DatabaseError(result & 0xff, sqlite3_errmsg(database_.get()));
  }

  Statement prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
  }

  void bindText(const Statement& statement, int index, const std::string& text) {
    check(sqlite3_bind_text64(statement.get(), index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
  }

  bool step(const Statement& statement) {
    const int result = sqlite3_step(statement.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE) check(result);
    return result == SQLITE_ROW;
  }

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_{nullptr, sqlite3_close};
};

/// Renames the file and its side files to the first free "<file>.damaged-N".
fs::path moveAside(const fs::path& file) {
  std::string aside;
  for (int n = 1; aside.empty() || fs::exists(aside); ++n) aside = format("{}.damaged-{}", file.string(), n);
  for (const char* suffix : {"", "-wal", "-shm"}) {
    if (fs::exists(file.string() + suffix)) fs::rename(file.string() + suffix, aside + suffix);
  }
  return aside;
}

/// Every value is held in memory, and written through to the database when there is one.
class SavedValues {
 public:
  explicit SavedValues(const fs::path& folder) : file_(folder / kFileName) {
    try {
      fs::create_directories(folder);
      openOrStartFresh();
    } catch (const std::runtime_error& error) {
      Log::error("Cannot save in {}: {}. Progress will last for this run only.", folder.string(), error.what());
      readWithoutWriting();
    }
  }

  const Json& get(const std::string& key) const {
    static const Json nothing;
    const auto found = values_.find(key);
    return found == values_.end() ? nothing : found->second;
  }

  void set(const std::string& key, const Json& value) {
    values_[key] = value;
    try {
      if (database_) database_->write(key, value);
    } catch (const DatabaseError& error) {
      Log::error("Cannot save \"{}\" in {}: {}", key, file_.string(), error.what());
    }
  }

  void clear() {
    values_.clear();
    try {
      if (database_) database_->eraseAll();
    } catch (const DatabaseError& error) {
      Log::error("Cannot clear {}: {}", file_.string(), error.what());
    }
  }

 private:
  void open() {
    Database database(file_, Database::Access::ReadWrite);
    values_ = database.readAll();
    database_.emplace(std::move(database));
  }

  void openOrStartFresh() {
    try {
      open();
    } catch (const DatabaseError& error) {
      if (!error.damaged()) throw;
      Log::error("The save file is damaged ({}). It is kept as {}; starting fresh.", error.what(),
                 moveAside(file_).string());
      open();
    }
  }

  void readWithoutWriting() {
    try {
      values_ = Database(file_, Database::Access::ReadOnly).readAll();
    } catch (const DatabaseError&) {
      // There is no earlier save either, and the log has said why.
    }
  }

  fs::path file_;
  Values values_;
  std::optional<Database> database_;
};

std::optional<SavedValues> opened;
const FrameHook closeHook(Phase::Shutdown, [] { opened.reset(); });

SavedValues& saved() { return opened ? *opened : opened.emplace(options().dataFolder); }

std::function<void(const std::string&)> readWatcher;

const Json& read(const std::string& key) {
  if (readWatcher) readWatcher(key);
  return saved().get(key);
}

bool isFloat(const Json& value) { return value.isNumber() && !value.isInteger(); }

/// The value, or the fallback with a word in the log, once a key, when the value is of another type.
template <class T>
T typed(const std::string& key, bool (*fits)(const Json&), T (*convert)(const Json&), const char* kind, T fallback) {
  static std::set<std::string> warned;
  const Json& value = read(key);
  if (fits(value)) return convert(value);
  if (!value.isNull() && warned.insert(key).second)
    Log::warning("The saved value of \"{}\" is not {}, so it counts as unset: {}", key, kind, value.dump());
  return fallback;
}

}  // namespace

int Store::getInt(const std::string& key, int fallback) {
  return typed<int>(
      key, [](const Json& value) { return value.isInteger(); }, [](const Json& value) { return value.asInt(); },
      "an integer", fallback);
}

float Store::getFloat(const std::string& key, float fallback) {
  return typed<float>(
      key, isFloat, [](const Json& value) { return value.asFloat(); }, "a fraction", fallback);
}

std::string Store::getText(const std::string& key, const std::string& fallback) {
  return typed<std::string>(
      key, [](const Json& value) { return value.isText(); }, [](const Json& value) { return value.asText(); }, "a text",
      fallback);
}

void Store::setInt(const std::string& key, int value) { saved().set(key, value); }
void Store::setFloat(const std::string& key, float value) { saved().set(key, value); }
void Store::setText(const std::string& key, const std::string& value) { saved().set(key, value); }

void Store::watchReads(std::function<void(const std::string&)> watcher) { readWatcher = std::move(watcher); }

void Store::clear() { saved().clear(); }

Json Store::get(const std::string& key) { return read(key); }

void Store::set(const std::string& key, const Json& value) {
  if (value.isText()) {
    setText(key, value.asText());
  } else if (isFloat(value) && std::isfinite(value.asFloat())) {
    setFloat(key, value.asFloat());
  } else if (value.isInteger() && std::in_range<int>(value.asInteger())) {
    setInt(key, value.asInt());
  } else {
    throw DataError("only a 32-bit integer, a float or a text can be saved");
  }
}

}  // namespace calm
