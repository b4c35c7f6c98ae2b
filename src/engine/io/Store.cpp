#include "engine/io/Store.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include <cstring>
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
/// The one table, as the database keeps its definition.
constexpr const char* kTable = "CREATE TABLE saved (key TEXT PRIMARY KEY, value) WITHOUT ROWID";
/// How long a write waits for a second copy of the game to finish its own.
constexpr int kBusyMilliseconds = 250;
/// Links followed before a chain of them counts as leading nowhere.
constexpr int kMostLinks = 40;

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
    std::string setUp = "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;" + std::string(kTable);
    setUp.insert(setUp.find("TABLE ") + std::strlen("TABLE "), "IF NOT EXISTS ");
    check(sqlite3_exec(opened, setUp.c_str(), nullptr, nullptr, nullptr));
    // Another table of that name, a view, a trigger or a constraint would turn writes down, or drop them silently.
    if (!hasOwnShape()) throw DatabaseError(SQLITE_CORRUPT, "its table is not the game's");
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

  /// All of them or, after a failure or a kill, none.
  void write(const Values& values) {
    if (values.size() == 1) return write(values.begin()->first, values.begin()->second);
    execute("BEGIN IMMEDIATE");
    try {
      for (const auto& [key, value] : values) write(key, value);
      execute("COMMIT");
    } catch (const DatabaseError&) {
      sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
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

  void execute(const char* sql) { check(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr)); }

  bool hasOwnShape() {
    int objects = 0;
    for (const Statement rows = prepare("SELECT type, sql FROM sqlite_schema WHERE 'saved' IN (name, tbl_name)");
         step(rows); ++objects) {
      if (text(rows, 0) != "table" || text(rows, 1) != kTable) return false;
    }
    return objects == 1;
  }

  static std::string text(const Statement& row, int column) {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(row.get(), column)) : "";
  }

  static Json value(const Statement& row, int column) {
    switch (sqlite3_column_type(row.get(), column)) {
      case SQLITE_INTEGER:
        return std::int64_t(sqlite3_column_int64(row.get(), column));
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

/// A save file, or one of its side files, that is a link to a place outside the folder: the game would write there.
std::optional<fs::path> linkOutOf(const fs::path& folder, const fs::path& file) {
  const fs::path inside = fs::weakly_canonical(folder);
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
    const fs::path link = file.string() + suffix;
    fs::path target = link;
    for (int hops = 0; fs::is_symlink(target) && hops < kMostLinks; ++hops) {
      const fs::path next = fs::read_symlink(target);
      target = next.is_absolute() ? next : target.parent_path() / next;
    }
    if (target == link) continue;
    target = fs::weakly_canonical(target);
    const bool within = std::mismatch(inside.begin(), inside.end(), target.begin(), target.end()).first == inside.end();
    if (!within || fs::is_symlink(target)) return link;
  }
  return std::nullopt;
}

/// Held open and locked until the run ends; a kill lets it go as well.
constexpr const char* kLockName = "save.lock";
int folderLock = -1;
bool taken = false;

std::function<void(const std::string& why)> unsavedListener;

/// Every value is held in memory, and written through to the database when there is one.
class SavedValues {
 public:
  explicit SavedValues(const fs::path& folder) : file_(folder / kFileName) {
    if (taken) return;  // the other copy's
    try {
      fs::create_directories(folder);
      if (const auto link = linkOutOf(folder, file_)) {
        // Not even read: what lies there is not the game's.
        cannotSave(format("{} is a link to a place outside the folder", link->filename().string()));
        return;
      }
      openOrStartFresh();
    } catch (const std::runtime_error& error) {
      cannotSave(error.what());
      readWithoutWriting();
    }
  }

  const Json& get(const std::string& key) const {
    static const Json nothing;
    const auto found = values_.find(key);
    return found == values_.end() ? nothing : found->second;
  }

  void set(const Values& values) {
    for (const auto& [key, value] : values) values_[key] = value;
    try {
      if (database_) database_->write(values);
    } catch (const DatabaseError& error) {
      Log::error("Cannot save \"{}\" in {}: {}", values.begin()->first, file_.string(), error.what());
      notSaved(error.what());
    }
  }

  void clear() {
    values_.clear();
    try {
      if (database_) database_->eraseAll();
    } catch (const DatabaseError& error) {
      Log::error("Cannot clear {}: {}", file_.string(), error.what());
      notSaved(error.what());
    }
  }

  /// Set once a value could not be put on disk.
  const std::optional<std::string>& unsaved() const { return unsaved_; }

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
      values_ =
          fs::exists(file_.string() + "-wal") ? readCopy() : Database(file_, Database::Access::ReadOnly).readAll();
    } catch (const std::exception&) {
      // There is no earlier save either, and the log has said why.
    }
  }

  /// After a kill the latest values can still lie in the write-ahead log, which a database opened without writing
  /// ignores: a copy of both, in a folder of its own, takes the log in when it is opened.
  Values readCopy() const {
    std::string folder = (fs::temp_directory_path() / "calmbox-save-XXXXXX").string();
    if (!mkdtemp(folder.data())) throw std::runtime_error("no folder for a copy of the save");
    const std::unique_ptr<const std::string, void (*)(const std::string*)> removal(&folder,
                                                                                   [](const std::string* made) {
                                                                                     std::error_code ignored;
                                                                                     fs::remove_all(*made, ignored);
                                                                                   });
    const fs::path copy = fs::path(folder) / kFileName;
    for (const char* suffix : {"", "-wal"}) fs::copy_file(file_.string() + suffix, copy.string() + suffix);
    return Database(copy, Database::Access::ReadWrite).readAll();
  }

  void cannotSave(const std::string& why) {
    Log::error("Cannot save in {}: {}. Progress will last for this run only.", file_.parent_path().string(), why);
    notSaved(why);
  }

  void notSaved(const std::string& why) {
    if (unsaved_) return;
    unsaved_ = why;
    if (unsavedListener) unsavedListener(why);
  }

  fs::path file_;
  Values values_;
  std::optional<Database> database_;
  std::optional<std::string> unsaved_;
};

std::optional<SavedValues> opened;
const FrameHook closeHook(Phase::Shutdown, [] {
  opened.reset();
  unsavedListener = {};
  if (folderLock >= 0) close(std::exchange(folderLock, -1));
  taken = false;
});

SavedValues& saved() { return opened ? *opened : opened.emplace(options().dataFolder); }

std::function<void(const std::string&)> readWatcher;

const Json& read(const std::string& key) {
  if (readWatcher) readWatcher(key);
  return saved().get(key);
}

bool isFloat(const Json& value) { return value.isNumber() && !value.isInteger(); }

/// The value, or the fallback with a word in the log, once a key, when the value is of another type.
bool isSmallInteger(const Json& value) { return value.isInteger() && std::in_range<int>(value.asInteger()); }

/// Throws DataError for anything that a getter would not give back.
void requireSavable(const Json& value) {
  const bool fits = value.isText() || (isFloat(value) && std::isfinite(value.asFloat())) || isSmallInteger(value);
  if (!fits) throw DataError("only a 32-bit integer, a float or a text can be saved");
}

/// Floats are kept as floats, so that they read back as they were set.
Json asSaved(const Json& value) { return isFloat(value) ? Json(value.asFloat()) : value; }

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

void Store::claimFolder() {
  if (folderLock >= 0) return;
  const fs::path folder = options().dataFolder;
  std::error_code ignored;
  fs::create_directories(folder, ignored);
  const int lock = open((folder / kLockName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (lock < 0) return;
  if (flock(lock, LOCK_EX | LOCK_NB) != 0) {
    taken = errno == EWOULDBLOCK;
    close(lock);
    if (taken) Log::error("Another copy of the game is running with the data folder {}", folder.string());
    return;
  }
  folderLock = lock;
}

bool Store::folderTaken() { return taken; }

int Store::getInt(const std::string& key, int fallback) {
  return typed<int>(
      key, isSmallInteger, [](const Json& value) { return value.asInt(); }, "a 32-bit integer", fallback);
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

void Store::setInt(const std::string& key, int value) { saved().set({{key, value}}); }
void Store::setFloat(const std::string& key, float value) { saved().set({{key, value}}); }
void Store::setText(const std::string& key, const std::string& value) { saved().set({{key, value}}); }

void Store::setTogether(const std::map<std::string, Json>& values) {
  if (values.empty()) return;
  Values checked;
  for (const auto& [key, value] : values) {
    requireSavable(value);
    checked[key] = asSaved(value);
  }
  saved().set(checked);
}

void Store::whenUnsaved(std::function<void(const std::string& why)> listener) {
  unsavedListener = std::move(listener);
  if (const auto& why = saved().unsaved(); why && unsavedListener) unsavedListener(*why);
}

void Store::watchReads(std::function<void(const std::string&)> watcher) { readWatcher = std::move(watcher); }

void Store::clear() { saved().clear(); }

Json Store::get(const std::string& key) { return read(key); }

void Store::set(const std::string& key, const Json& value) {
  requireSavable(value);
  saved().set({{key, asSaved(value)}});
}

}  // namespace calm
