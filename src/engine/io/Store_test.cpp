#include "engine/io/Store.h"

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

  const std::string folder = format("{}calmbox-store-{}", TempDir(), getpid());
  const std::string file = folder + "/save.sqlite";
};

TEST_F(SavedValues, KeepTheirTypesThroughAKill) {
  const std::string awkward("'); DROP TABLE saved; --\0中", 28);
  auto saveAndDie = [&] {
    Fixture game({.dataFolder = folder});
    Store::setText("stage", "replaced");
    Store::setInt("stage", -7);
    Store::setFloat("whole", 2);
    Store::setText("digits", "12");
    Store::setText(awkward, awkward);
    std::raise(SIGKILL);
  };
  EXPECT_EXIT(saveAndDie(), KilledBySignal(SIGKILL), "");

  Fixture game({.dataFolder = folder});
  EXPECT_EQ(Store::getInt("stage"), -7);
  EXPECT_EQ(Store::getFloat("whole"), 2);
  EXPECT_EQ(Store::getText("digits"), "12");
  EXPECT_EQ(Store::getText(awkward), awkward);
  EXPECT_EQ(Store::getText("stage", "default"), "default");
  for (const char* key : {"whole", "digits", "missing"}) EXPECT_EQ(Store::getInt(key, -1), -1) << key;
}

class DamagedSave : public SavedValues, public WithParamInterface<std::size_t> {};

TEST_P(DamagedSave, IsMovedAsideAndTheGameStartsFresh) {
  inEarlierRun({.dataFolder = folder}, [](Play&) { Store::setInt("stage", 3); });
  std::string damaged = readFile(file).value();
  std::fill(damaged.begin() + GetParam(), damaged.end(), 'x');
  writeFile(file, damaged);
  writeFile(file + ".damaged-1", "an earlier one");

  inEarlierRun({.dataFolder = folder}, [](Play&) {
    EXPECT_EQ(Store::getInt("stage", -1), -1);
    EXPECT_THAT(Log::take(), Contains(HasSubstr("damaged")));
    Store::setInt("stage", 1);
  });
  EXPECT_EQ(readFile(file + ".damaged-1"), "an earlier one");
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
  ASSERT_EQ(seteuid(getuid() == 0 ? kNobody : getuid()), 0);
  EXPECT_EQ(Store::getInt("stage"), 3);
  EXPECT_THAT(Log::take(), Contains(HasSubstr("Cannot save")));
  ASSERT_EQ(seteuid(getuid()), 0);
  fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
}

TEST_F(SavedValues, TheDriverSavesOnlyWhatTheGameCanRead) {
  Fixture game;
  for (const std::string value : {"3", "0.1", R"("on")"}) {
    game.run("store key '" + value + "'");
    EXPECT_EQ(game.run("store key")["value"].dump(), value);
  }
  for (const std::string value : {"true", "[]", "3000000000", "1e300", "{"}) {
    EXPECT_EQ(game.run("store other " + value)["ok"], Json(false)) << value;
  }
  EXPECT_EQ(game.run("store other").dump(), R"({"ok":true,"value":null})");
}

}  // namespace
}  // namespace calm
