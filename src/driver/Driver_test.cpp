#include <sys/wait.h>

#include <csignal>
#include <filesystem>

#include "driver/Testing.h"

namespace calm {
namespace {

struct Outcome {
  int exitCode;
  std::string output;
};

/// Runs a program of the build through the shell.
Outcome runProgram(const std::string& before, const std::string& program) {
  FILE* pipe = popen(format("{} '{}'/{}", before, executableFolder(), program).c_str(), "r");
  std::string output;
  for (int c; (c = std::fgetc(pipe)) != EOF;) output += char(c);
  const int status = pclose(pipe);
  return {WEXITSTATUS(status), output};
}

TEST(Driver, RefusesAWrongCommandAndGoesOn) {
  Fixture game;
  game.spawn(R"({"name": "two words", "Text": {"text": "hello"}})");
  for (const char* line : {"jump", "frames", "frames 1 2", "frames -1", "frames 1.5", "wait nan", "tap */nobody",
                           "tap 'open", "field * Text colour", "monkey 1 some", "shot /proc/none/x.png"}) {
    const Json reply = game.run(line);
    EXPECT_TRUE(reply["ok"] == Json(false) && reply["error"].isText()) << line;
  }
  EXPECT_EQ(game.run(R"(find "/two w"*)")["nodes"][0]["text"], Json("hello"));
  EXPECT_EQ(game.run(R"(field /two\ * Graphic hittable)")["value"], Json(false));
}

TEST(Driver, ABadOptionIsOneLineAndExitCodeTwo) {
  for (const char* option : {"--host moon", "--screen 1080", "--window 0x0", "--seed x", "--set nothing=1",
                             "--set openAd=maybe", "--config /no/file", "--fast"}) {
    const Outcome outcome = runProgram("", format("calmbox-drive {} 2>&1 </dev/null", option));
    EXPECT_EQ(outcome.exitCode, 2) << option;
    EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
  }
}

TEST(Game, SavesInTheUsersDataFolderAndEndsCleanlyOnCtrlC) {
  const std::string home = format("{}/calmbox-home-{}", testing::TempDir(), getpid());
  const std::string save = home + "/calmbox/save.sqlite";
  const pid_t game = fork();
  if (game == 0) {
    setenv("XDG_DATA_HOME", home.c_str(), true);
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    setenv("ALSOFT_DRIVERS", "null", true);
    signal(SIGINT, SIG_DFL);
    execl((executableFolder() + "/calmbox").c_str(), "calmbox", "--window", "54x96", nullptr);
    std::_Exit(127);
  }
  for (int tenths = 0; tenths < 1200 && !std::filesystem::exists(save); ++tenths) usleep(100'000);
  kill(game, SIGINT);
  int status = -1;
  waitpid(game, &status, 0);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(std::filesystem::exists(save));
  std::filesystem::remove_all(home);
}

TEST(Game, WithoutADisplaySaysSoInOneLine) {
  const Outcome outcome = runProgram("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", "calmbox 2>&1");
  EXPECT_EQ(outcome.exitCode, 1);
  EXPECT_EQ(outcome.output, "calmbox: there is no display to open a window on\n");
}

TEST(Driver, TheSameSeedAndCommandsGiveTheSameShot) {
  const auto shotWithSeed = [](int seed, const char* name) {
    const std::string file = format("{}/gallery/replay-{}.png", executableFolder(), name);
    const std::string commands = format(R"(printf 'launch enterGame_paoMo\nmonkey 3\nshot "{}"\n' |)", file);
    EXPECT_THAT(runProgram(commands, format("calmbox-drive --seed {}", seed)).output, Not(testing::HasSubstr("false")));
    return readFile(file).value();
  };
  const std::string first = shotWithSeed(5, "a");
  EXPECT_TRUE(first == shotWithSeed(5, "b"));
  EXPECT_FALSE(first == shotWithSeed(6, "c"));
}

}  // namespace
}  // namespace calm
