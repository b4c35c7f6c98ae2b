/*
 * Checks stored values through whole runs: a test saves in an earlier run or in a child that kills
 * itself, often changes the files or folder in between, then reads back through a new Fixture. The
 * tests cover foreign, damaged and linked files, a full disk, folders that cannot be made or
 * written, and the driver's store command. Tests built on SavedValues share its folder and file
 * paths, and that folder is removed when the test ends.
 */
#include "engine/io/Store.h"

#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "driver/Testing.h"

namespace calm {
namespace {

using namespace testing;
namespace fs = std::filesystem;

class SavedValues : public Test {
 protected:
  ~SavedValues() override { fs::remove_all(folder); }

  // Computed once for each test, before any fork, so a forked child saves into the very folder
  // that its parent reads afterwards.
  const std::string folder = format("{}calmbox-store-{}", TempDir(), getpid());
  const std::string file = folder + "/save.sqlite";
};

TEST_F(SavedValues, KeepTheirTypesThroughAKill) {
  // The length is given because the text holds a zero byte, where a plain C string would end: 24
  // bytes before it, the zero itself, and three for the last character make 28.
  const std::string awkward("'); DROP TABLE saved; --\0中", 28);
  auto saveAndDie = [&] {
    Fixture game({.dataFolder = folder});
    Store::setText("stage", "replaced");
    // Replaces a text by an integer under the same key. The later getText on "stage" must give its
    // default, which shows that the old type went with the old value.
    Store::setInt("stage", -7);
    Store::setFloat("whole", 2);
    Store::setText("digits", "12");
    Store::setText(awkward, awkward);
    // SIGKILL cannot be caught, so no destructor or exit handler gets to save anything late.
    std::raise(SIGKILL);
  };
  EXPECT_EXIT(saveAndDie(), KilledBySignal(SIGKILL), "");

  Fixture game({.dataFolder = folder});
  EXPECT_EQ(Store::getInt("stage"), -7);
  EXPECT_EQ(Store::getFloat("whole"), 2);
  EXPECT_EQ(Store::getText("digits"), "12");
  EXPECT_EQ(Store::getText(awkward), awkward);
  EXPECT_EQ(Store::getText("stage", "default"), "default");
  // Neither the float 2 nor the text "12" is converted to an integer: both give the fallback, just
  // as the missing key does.
  for (const char* key : {"whole", "digits", "missing"}) EXPECT_EQ(Store::getInt(key, -1), -1) << key;
}

/// Runs the statements on the file, as another program could.
void alter(const std::string& file, const std::string& sql) {
  sqlite3* database = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
  sqlite3_close(database);
}

class ForeignSave : public SavedValues, public WithParamInterface<const char*> {};

TEST_P(ForeignSave, IsMovedAsideSinceItWouldNotTakeTheGamesValues) {
  std::filesystem::create_directories(folder);
  // SQLite creates the file here, so the table is already in place when the game first opens it.
  alter(file, GetParam());
  inEarlierRun({.dataFolder = folder}, [](Play&) {
    // Both an integer and a text are saved, because a table may accept one and refuse the other:
    // the last parameter lets texts through and turns down the integer.
    Store::setInt("stage", 3);
    Store::setText("sound", "off");
    EXPECT_THAT(Log::take(), Contains(HasSubstr("not the game's")));
  });
  Fixture game({.dataFolder = folder});
  EXPECT_EQ(Store::getInt("stage"), 3);
  EXPECT_EQ(Store::getText("sound"), "off");
  EXPECT_TRUE(fs::exists(file + ".damaged-1"));
}

// In turn: a key column that takes integers only, an extra column that must be filled, a view in
// place of a table, a trigger that refuses inserts, and a check on the value's type. The last two
// have the right columns, so comparing column names would not tell them apart.
INSTANTIATE_TEST_SUITE_P(
    , ForeignSave,
    Values("CREATE TABLE saved(key INTEGER PRIMARY KEY, value)",
           "CREATE TABLE saved(key TEXT PRIMARY KEY, value, changed NOT NULL)",
           "CREATE TABLE stored(key, value); CREATE VIEW saved AS SELECT * FROM stored",
           "CREATE TABLE saved (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
           "CREATE TRIGGER no BEFORE INSERT ON saved BEGIN SELECT RAISE(ABORT, 'no'); END",
           "CREATE TABLE saved (key TEXT PRIMARY KEY, value CHECK (typeof(value) = 'text')) WITHOUT ROWID"));

TEST_F(SavedValues, ValuesSavedTogetherAreLostTogether) {
  inEarlierRun({.dataFolder = folder}, [&](Play&) {
    Store::setTogether({{"score", 100}, {"place", 5004}});
    // Another program turns down the second value of the next pair.
    alter(file, "CREATE TRIGGER no BEFORE INSERT ON saved WHEN NEW.key = 'score' BEGIN SELECT RAISE(ABORT, 'no'); END");
    // A std::map goes in key order, so "place" comes before "score". When the trigger refuses 200,
    // the 5001 written just before it has to be undone as well.
    Store::setTogether({{"place", 5001}, {"score", 200}});
    // The refused pair still counts for the rest of this run. Only the next run falls back to 5004
    // and 100.
    EXPECT_EQ(Store::getInt("place"), 5001);
    alter(file, "DROP TRIGGER no");
  });
  Fixture game({.dataFolder = folder});
  EXPECT_EQ(Store::getInt("score"), 100);
  EXPECT_EQ(Store::getInt("place"), 5004);
  // 3000000000 is above 2147483647, the largest 32-bit integer. The throw must come before "place"
  // changes, even for the current run.
  EXPECT_THROW(Store::setTogether({{"place", 1}, {"score", 3000000000}}), DataError);
  EXPECT_EQ(Store::getInt("place"), 5004);
}

TEST_F(SavedValues, AnIntegerBeyond32BitsIsKeptAndCountsAsUnset) {
  inEarlierRun({.dataFolder = folder}, [](Play&) { Store::setInt("stage", 3); });
  alter(file, "UPDATE saved SET value = 9223372036854775807");
  Fixture game({.dataFolder = folder});
  // The fallback 5 is expected rather than a truncated number, while the untyped getter and the
  // driver show all 64 bits.
  EXPECT_EQ(Store::getInt("stage", 5), 5);
  EXPECT_EQ(Store::get("stage"), Json(std::int64_t(9223372036854775807)));
  EXPECT_EQ(game.run("store stage")["value"].dump(), "9223372036854775807");
}

TEST_F(SavedValues, AreNotWrittenThroughALinkToOutsideTheFolder) {
  const std::string outside = folder + "-elsewhere";
  // The second name is SQLite's write-ahead log, which would carry the values outside just as the
  // main file would.
  for (const char* linked : {"save.sqlite", "save.sqlite-wal"}) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    // The link's target does not exist, so anything written through the link would create it, and
    // the check after the run would find it.
    fs::create_symlink(outside, folder + "/" + linked);
    inEarlierRun({.dataFolder = folder}, [](Play&) {
      Store::setInt("stage", 3);
      EXPECT_EQ(Store::getInt("stage"), 3);
      EXPECT_THAT(Log::take(), Contains(HasSubstr("link to a place outside")));
    });
    EXPECT_FALSE(fs::exists(outside)) << linked;
  }
  // A link that stays inside is followed.
  fs::remove_all(folder);
  fs::create_directories(folder + "/real");
  // A relative target is resolved from the link's own folder, so this leads to real/save.sqlite
  // inside the data folder.
  fs::create_symlink("real/save.sqlite", file);
  inEarlierRun({.dataFolder = folder}, [](Play&) { Store::setInt("stage", 4); });
  EXPECT_TRUE(fs::exists(folder + "/real/save.sqlite"));
  Fixture game({.dataFolder = folder});
  EXPECT_EQ(Store::getInt("stage"), 4);
}

TEST_F(SavedValues, SayOnceThatAFullDiskTakesNoMore) {
  inEarlierRun({.dataFolder = folder}, [](Play&) {
    int told = 0;
    Store::whenUnsaved([&](const std::string&) { ++told; });
    Store::setInt("stage", 3);
    // As full a disk as this process can have.
    std::signal(SIGXFSZ, SIG_IGN);
    // No file may grow past 65536 bytes, while each text below takes 131072. With SIGXFSZ ignored,
    // a write past the limit fails with an error instead of ending the process.
    const rlimit full{.rlim_cur = 1 << 16, .rlim_max = 1 << 16};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
    for (int i = 0; i < 3; ++i) Store::setText(format("long{}", i), std::string(1 << 17, 'x'));
    EXPECT_EQ(told, 1);
    EXPECT_EQ(Store::getText("long2").size(), 1u << 17) << "it lasts for the run";
  });
}

TEST_F(SavedValues, SayOnceThatTheyCannotBeSaved) {
  std::vector<std::string> told;
  // A plain file stands where a parent folder is needed, so creating the data folder fails for
  // root too, which permissions alone would not achieve.
  writeFile(folder + "/a file", "");
  Fixture game({.dataFolder = folder + "/a file/data"});
  Store::setInt("stage", 3);
  // Registered after the first failed save, so the listener must be told at once. The save that
  // follows must not tell it again.
  Store::whenUnsaved([&](const std::string& why) { told.push_back(why); });
  Store::setInt("stage", 4);
  EXPECT_EQ(told.size(), 1u);
}

class DamagedSave : public SavedValues, public WithParamInterface<std::size_t> {};

TEST_P(DamagedSave, IsMovedAsideAndTheGameStartsFresh) {
  inEarlierRun({.dataFolder = folder}, [](Play&) { Store::setInt("stage", 3); });
  std::string damaged = readFile(file).value();
  // Starting at 4096 leaves the first page intact, so the file still opens with a valid SQLite
  // header and the damage lies deeper.
  std::fill(damaged.begin() + GetParam(), damaged.end(), 'x');
  writeFile(file, damaged);
  // Takes the first free name, so the damaged file has to go to ".damaged-2" without overwriting
  // the older one.
  writeFile(file + ".damaged-1", "an earlier one");

  inEarlierRun({.dataFolder = folder}, [](Play&) {
    EXPECT_EQ(Store::getInt("stage", -1), -1);
    EXPECT_THAT(Log::take(), Contains(HasSubstr("damaged")));
    Store::setInt("stage", 1);
  });
  EXPECT_EQ(readFile(file + ".damaged-1"), "an earlier one");
  // Compared inside EXPECT_TRUE so that a failure does not print the whole binary file.
  EXPECT_TRUE(readFile(file + ".damaged-2") == damaged);
  Fixture game({.dataFolder = folder});
  EXPECT_EQ(Store::getInt("stage"), 1);
}

// The whole file, and only its second page.
INSTANTIATE_TEST_SUITE_P(FromByte, DamagedSave, Values(0, 4096));

TEST_F(SavedValues, LastForTheRunWhenTheFolderCannotBeMade) {
  writeFile(folder + "/a file", "");
  Fixture game({.dataFolder = folder + "/a file/data"});
  Store::setInt("stage", 3);
  EXPECT_EQ(Store::getInt("stage"), 3);
  EXPECT_THAT(Log::take(), Contains(HasSubstr("Cannot save")));
}

TEST_F(SavedValues, AreStillReadFromAFolderClosedToWriting) {
  inEarlierRun({.dataFolder = folder}, [](Play&) { Store::setInt("stage", 3); });
  fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove);
  Fixture game({.dataFolder = folder});
  // Permissions do not bind root.
  constexpr uid_t kNobody = 65534;
  // Changes the effective user only. The real user stays root, which is what lets the test switch
  // back further down.
  ASSERT_EQ(seteuid(getuid() == 0 ? kNobody : getuid()), 0);
  EXPECT_EQ(Store::getInt("stage"), 3);
  EXPECT_THAT(Log::take(), Contains(HasSubstr("Cannot save")));
  ASSERT_EQ(seteuid(getuid()), 0);
  // Without write permission on the folder, its files could not be deleted when the test ends.
  fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
}

class SaveInItsLog : public SavedValues, public WithParamInterface<bool> {};

TEST_P(SaveInItsLog, IsReadFromAFolderClosedToWriting) {
  const bool keepsSharedMemory = GetParam();
  auto saveAndDie = [&] {
    Fixture game({.dataFolder = folder});
    Store::setInt("stage", 3);
    Store::setText("unlocked", "true");
    // A clean close would move the log's contents into the main file. Dying here leaves them in
    // the "-wal" file, which the size check then confirms.
    std::raise(SIGKILL);
  };
  EXPECT_EXIT(saveAndDie(), KilledBySignal(SIGKILL), "");
  ASSERT_GT(fs::file_size(file + "-wal"), 0u) << "the values must lie in the log alone";
  // The "-shm" file is SQLite's index of the log. With it gone, and the folder closed to new
  // files, the log has to be read without creating another.
  if (!keepsSharedMemory) fs::remove(file + "-shm");
  fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove);
  Fixture game({.dataFolder = folder});
  constexpr uid_t kNobody = 65534;
  ASSERT_EQ(seteuid(getuid() == 0 ? kNobody : getuid()), 0);
  EXPECT_EQ(Store::getInt("stage"), 3);
  EXPECT_EQ(Store::getText("unlocked"), "true");
  ASSERT_EQ(seteuid(getuid()), 0);
  fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
  EXPECT_FALSE(fs::exists(file + ".damaged-1")) << "nothing was moved aside";
}

INSTANTIATE_TEST_SUITE_P(WithSharedMemory, SaveInItsLog, Bool());

TEST_F(SavedValues, TheDriverSavesOnlyWhatTheGameCanRead) {
  Fixture game;
  for (const std::string value : {"3", "0.1", R"("on")"}) {
    game.run("store key '" + value + "'");
    // The text must come back exactly: 0.1 has to print as "0.1", not with the extra digits of the
    // nearest float.
    EXPECT_EQ(game.run("store key")["value"].dump(), value);
  }
  // Two wrong types, an integer beyond 32 bits, a number beyond the range of a float, and text
  // that is not JSON.
  for (const std::string value : {"true", "[]", "3000000000", "1e300", "{"}) {
    EXPECT_EQ(game.run("store other " + value)["ok"], Json(false)) << value;
  }
  // Null shows that none of the refused values left anything under the key.
  EXPECT_EQ(game.run("store other").dump(), R"({"ok":true,"value":null})");
}

}  // namespace
}  // namespace calm
