#include <sys/wait.h>

#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <thread>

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

/// A child process that is ended with the test unless it has ended already.
struct Child {
  ~Child() {
    if (pid > 0) kill(pid, SIGTERM);
    if (pid > 0) waitpid(pid, nullptr, 0);
  }
  /// Asks it to end, as the window's close button does, and gives its exit status.
  int end() {
    const pid_t ending = std::exchange(pid, -1);
    kill(ending, SIGTERM);
    int status = -1;
    waitpid(ending, &status, 0);
    return status;
  }
  pid_t pid = -1;
};

/// A display of its own, so that the game opens a real window and a real mouse can click in it.
std::string startVirtualDisplay(Child& server) {
  int chosen[2];
  if (pipe(chosen) != 0) return "";
  server.pid = fork();
  if (server.pid == 0) {
    close(chosen[0]);
    const std::string fd = std::to_string(chosen[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp", nullptr);
    std::_Exit(127);
  }
  close(chosen[1]);
  char number[16] = {};
  const ssize_t length = read(chosen[0], number, sizeof number - 1);
  close(chosen[0]);
  return length > 0 ? ":" + std::string(number, std::strcspn(number, "\n")) : "";
}

TEST(Game, AnswersARealMouseInARealWindow) {
  Child server, game;
  const std::string display = startVirtualDisplay(server);
  ASSERT_NE(display, "") << "Xvfb, from packages.txt, did not start";
  const std::string folder = format("{}calmbox-window-{}", testing::TempDir(), getpid());
  const std::string log = folder + "/log";
  std::filesystem::create_directories(folder);
  game.pid = fork();
  if (game.pid == 0) {
    setenv("DISPLAY", display.c_str(), true);
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    setenv("ALSOFT_DRIVERS", "null", true);
    if (!std::freopen(log.c_str(), "w", stderr)) std::_Exit(127);
    execl((executableFolder() + "/calmbox").c_str(), "calmbox", "--window", "540x960", "--lang", "en", "--data",
          folder.c_str(), nullptr);
    std::_Exit(127);
  }

  // Bubble wrap's icon stands at (293, 1270) on the screen of 1080 by 1920, which the window shows at half size.
  const std::string click = format(
      "DISPLAY={} xdotool search --sync --name '^Calmbox$' mousemove --window %1 146 325 click 1 >/dev/null", display);
  const auto launched = [&] { return readFile(log).value_or("").find("GameStart 游戏名: 泡膜") != std::string::npos; };
  // Clicks go unheard until the menu is up.
  for (int second = 0; second < 120 && !launched(); ++second) {
    ASSERT_EQ(std::system(click.c_str()), 0) << "xdotool, from packages.txt, did not run";
    std::this_thread::sleep_for(std::chrono::seconds(1));
  }
  EXPECT_TRUE(launched()) << readFile(log).value_or("");
  EXPECT_EQ(game.end(), 0);
  std::filesystem::remove_all(folder);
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
