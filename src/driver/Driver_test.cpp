/*
 * Tests the driver in two ways: through a Fixture inside the test process, and by running the
 * built programs and judging their output, exit status and files. runProgram serves runs that end
 * by themselves, while the windowed game and its display server are forked and stopped by signal.
 * Temporary folders carry the process id, so tests running side by side do not share saves.
 */
#include <sys/wait.h>

#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <thread>

#include "driver/Testing.h"
#include "engine/io/Store.h"
#include "engine/ui/Text.h"

namespace calm {
namespace {

// The output is what the program wrote to standard output; commands that also check messages add
// 2>&1.
struct Outcome {
  int exitCode;
  std::string output;
};

/// Runs a program of the build through the shell.
Outcome runProgram(const std::string& before, const std::string& program) {
  // The first text goes before the quoted path, so it can be the left side of a pipe or an env
  // command. The program's arguments and redirections follow the path unquoted, for the shell to
  // read.
  FILE* pipe = popen(format("{} '{}'/{}", before, executableFolder(), program).c_str(), "r");
  std::string output;
  // An int, so that EOF stays distinct from a byte of 255.
  for (int c; (c = std::fgetc(pipe)) != EOF;) output += char(c);
  const int status = pclose(pipe);
  return {WEXITSTATUS(status), output};
}

TEST(Driver, RefusesAWrongCommandAndGoesOn) {
  Fixture game;
  game.spawn(R"({"name": "two words", "Text": {"text": "hello"}})");
  // The lines fail at different stages: an unknown name, too few or too many words, a value the
  // parser refuses, a pattern without a match, an open quotation, an undeclared field and a file
  // that cannot be written.
  for (const char* line : {"jump", "frames", "frames 1 2", "frames -1", "frames 1.5", "wait nan", "tap */nobody",
                           "tap 'open", "field * Text colour", "monkey 1 some", "shot /proc/none/x.png"}) {
    const Json reply = game.run(line);
    EXPECT_TRUE(reply["ok"] == Json(false) && reply["error"].isText()) << line;
  }
  // The quoted part and the bare star join into the one word /two w*. The next line reaches the
  // same object by escaping the space, and names the component by its base type.
  EXPECT_EQ(game.run(R"(find "/two w"*)")["nodes"][0]["text"], Json("hello"));
  EXPECT_EQ(game.run(R"(field /two\ * Graphic hittable)")["value"], Json(false));
}

TEST(Driver, TheHashChangesWithAnyTransformOrDeclaredField) {
  Fixture game;
  const Ref<Object> label = game.spawn(R"({"name": "Label", "children": [{"name": "Leaf", "Text": {"text": "hi"}}]})");
  const Ref<Object> leaf = label->find("Leaf");
  const Ref<Text> text = leaf->get<Text>();
  const Vec3 at = leaf->localPosition();
  const std::string first = game.run("hash")["hash"].asText();
  // Taking the hash must not change what is hashed, or the comparisons below would prove nothing.
  EXPECT_EQ(game.run("hash")["hash"].asText(), first);

  // Each entry makes one change when given true and undoes it when given false.
  const struct {
    const char* what;
    std::function<void(bool)> change;
  } kChanges[] = {
      {"position", [&](bool on) { leaf->setLocalPosition(on ? at + Vec3(0.01f, 0, 0) : at); }},
      {"rotation",
       [&](bool on) {
         label->setLocalEuler({0, 0, on ? 1.f : 0.f});
       }},
      {"scale", [&](bool on) { leaf->setLocalScale(Vec3(on ? 2 : 1)); }},
      {"activity", [&](bool on) { leaf->setActive(!on); }},
      {"field", [&](bool on) { text->text = on ? "ho" : "hi"; }},
      {"enabled", [&](bool on) { text->setEnabled(!on); }},
  };
  for (const auto& [what, change] : kChanges) {
    change(true);
    EXPECT_NE(game.run("hash")["hash"].asText(), first) << what;
    // Undoing the change must bring the first digest back, so each entry is tested on its own and
    // leaves nothing for the next.
    change(false);
    EXPECT_EQ(game.run("hash")["hash"].asText(), first) << what;
  }
}

TEST(Driver, ABadOptionIsOneLineAndExitCodeTwo) {
  // Standard input is /dev/null, so a program that wrongly accepted an option would meet the end
  // of its input and exit with 0 instead of hanging the test.
  for (const char* option :
       {"--host moon", "--screen 1080", "--window 0x0", "--seed x", "--seed -1", "--seed 99999999999999999999999",
        "--seed 1.5", "--set nothing=1", "--set openAd=maybe", "--set loadAssestMode=999", "--set loadAssestMode=-1",
        "--set jieYaPaiMing=0", "--config /no/file", "--fast"}) {
    const Outcome outcome = runProgram("", format("calmbox-drive {} 2>&1 </dev/null", option));
    EXPECT_EQ(outcome.exitCode, 2) << option;
    // Both output streams are merged, so a usage text or a second message would raise the count.
    EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
  }
}

TEST(Driver, ASecondCopyOnTheSameDataFolderRefusesToStart) {
  const std::string folder = format("{}/calmbox-two-copies-{}", testing::TempDir(), getpid());
  {
    // The first copy lives until the end of this block, so the folder is in use while the second
    // one starts.
    Fixture first({.dataFolder = folder});
    Store::setInt("score", 400);
    // Had this copy started, its command would have overwritten the score of 400 with 200.
    const Outcome second =
        runProgram("printf 'store score 200\\n' |", format("calmbox-drive --data '{}' 2>&1", folder));
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_EQ(second.output, format("error: Another copy of the game is running with the data folder {}\n", folder));
    EXPECT_EQ(Store::getInt("score"), 400);
  }
  // The first copy is gone by now, so the folder is free, and the value can only come from what
  // was saved there.
  const Outcome later =
      runProgram("printf 'store score\\n' |", format("calmbox-drive --data '{}' 2>/dev/null", folder));
  EXPECT_EQ(later.output, "{\"ok\":true,\"value\":400}\n") << "the first copy's values are there for the next";
  std::filesystem::remove_all(folder);
}

TEST(Driver, AnswersABlankLine) {
  // An empty line, a line of spaces and a real command must give three replies, so that a script
  // can pair replies with its lines by position.
  EXPECT_EQ(runProgram("printf '\\n  \\nframes 1\\n' |", "calmbox-drive 2>/dev/null").output,
            "{\"ok\":true}\n{\"ok\":true}\n{\"ok\":true}\n");
}

TEST(Game, SavesInTheUsersDataFolderAndEndsCleanlyOnCtrlC) {
  const std::string home = format("{}/calmbox-home-{}", testing::TempDir(), getpid());
  const std::string save = home + "/calmbox/save.sqlite";
  const pid_t game = fork();
  if (game == 0) {
    // Keeps the run away from the saves of the user who runs the tests.
    setenv("XDG_DATA_HOME", home.c_str(), true);
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    setenv("ALSOFT_DRIVERS", "null", true);
    // An ignored signal stays ignored through exec, so a test started with SIGINT ignored would
    // pass that on to the game.
    signal(SIGINT, SIG_DFL);
    execl((executableFolder() + "/calmbox").c_str(), "calmbox", "--window", "54x96", nullptr);
    // Reached only when exec fails. _Exit ends the forked copy without running the test program's
    // exit handlers.
    std::_Exit(127);
  }
  // The save file shows that the game is up. The wait is at most 1200 tenths of a second, two
  // minutes.
  for (int tenths = 0; tenths < 1200 && !std::filesystem::exists(save); ++tenths) usleep(100'000);
  kill(game, SIGINT);
  // Starts as a failure, so that a waitpid that fails is not taken for a clean exit.
  int status = -1;
  waitpid(game, &status, 0);
  // The raw status is zero only for a normal exit with code 0; death by the signal itself would
  // give another value.
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(std::filesystem::exists(save));
  std::filesystem::remove_all(home);
}

/// A child process that is ended with the test unless it has ended already.
struct Child {
  ~Child() {
    // Zero and negative numbers address whole groups of processes in kill, so only a real child's
    // number is passed on.
    if (pid > 0) kill(pid, SIGTERM);
    if (pid > 0) waitpid(pid, nullptr, 0);
  }
  /// Asks it to end, as the window's close button does, and gives its exit status.
  int end() {
    // Forgets the number first, so the destructor does not signal a process that has already been
    // waited for.
    const pid_t ending = std::exchange(pid, -1);
    kill(ending, SIGTERM);
    int status = -1;
    waitpid(ending, &status, 0);
    return status;
  }
  pid_t pid = -1;
};

/// A display of its own, so that the game opens a real window and a real mouse can click in it. The number is chosen
/// here and the server is waited for by its socket: a server told to choose and report its own number sometimes failed
/// to report it while many tests ran at once.
std::string startVirtualDisplay(Child& server) {
  constexpr int kTries = 8;
  for (int attempt = 0; attempt < kTries; ++attempt) {
    // Gives 100 to 899. Process 1234 starts at 100 + 8638 % 800 = 738 and tries 739 next.
    // Neighbouring processes start seven numbers apart, which keeps tests that run together from
    // contending for one display.
    const int number = 100 + (getpid() * 7 + attempt) % 800;
    const std::string display = ":" + std::to_string(number);
    if (std::filesystem::exists(format("/tmp/.X{}-lock", number))) continue;
    server.pid = fork();
    if (server.pid == 0) {
      execlp("Xvfb", "Xvfb", display.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp", nullptr);
      std::_Exit(127);
    }
    const std::string socket = format("/tmp/.X11-unix/X{}", number);
    // A hundred looks, a tenth of a second apart, give the server about ten seconds.
    for (int wait = 0; wait < 100 && server.pid > 0; ++wait) {
      // Asked before the socket is looked for, because a socket under that number may belong to
      // the server that took it first.
      if (waitpid(server.pid, nullptr, WNOHANG) == server.pid) server.pid = -1;  // it could not take that number
      if (server.pid > 0 && std::filesystem::exists(socket)) return display;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // Still running but without a socket: it is stopped before the next attempt stores a new pid.
    if (server.pid > 0) server.end();
  }
  return "";
}

TEST(Game, AnswersARealMouseInARealWindow) {
  // Destroyed in reverse order, so the game ends before the display it draws on, also when an
  // assertion leaves the test early.
  Child server, game;
  const std::string display = startVirtualDisplay(server);
  ASSERT_NE(display, "") << "Xvfb, from packages.txt, did not start";
  const std::string folder = format("{}calmbox-window-{}", testing::TempDir(), getpid());
  const std::string log = folder + "/log";
  std::filesystem::create_directories(folder);
  game.pid = fork();
  if (game.pid == 0) {
    setenv("DISPLAY", display.c_str(), true);
    // With these two unset, SDL is not steered to a Wayland session or to another video driver
    // instead of the virtual display.
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    setenv("ALSOFT_DRIVERS", "null", true);
    // The parent follows the game through this file, since it has no pipe to it.
    if (!std::freopen(log.c_str(), "w", stderr)) std::_Exit(127);
    execl((executableFolder() + "/calmbox").c_str(), "calmbox", "--window", "540x960", "--lang", "en", "--data",
          folder.c_str(), nullptr);
    std::_Exit(127);
  }

  // Bubble wrap's icon stands at (293, 1270) on the screen of 1080 by 1920, which the window shows at half size.
  const std::string click = format(
      "DISPLAY={} xdotool search --sync --name '^Calmbox$' mousemove --window %1 146 325 click 1 >/dev/null", display);
  // Reads the whole log again at each call; a log that does not exist yet counts as empty.
  const auto launched = [&] { return readFile(log).value_or("").find("GameStart 游戏名: 泡膜") != std::string::npos; };
  // Clicks go unheard until the menu is up.
  for (int second = 0; second < 120 && !launched(); ++second) {
    // The icon's place in the window is 293 / 2 = 146 across and (1920 - 1270) / 2 = 325 down,
    // because y counts upwards on the game's screen and downwards in the window.
    ASSERT_EQ(std::system(click.c_str()), 0) << "xdotool, from packages.txt, did not run";
    std::this_thread::sleep_for(std::chrono::seconds(1));
  }
  EXPECT_TRUE(launched()) << readFile(log).value_or("");
  EXPECT_EQ(game.end(), 0);
  std::filesystem::remove_all(folder);
}

TEST(Game, WithoutADisplaySaysSoInOneLine) {
  // Without these variables there is neither an X11 nor a Wayland display to find, and main turns
  // the exception into its prefixed line and exit code 1.
  const Outcome outcome = runProgram("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", "calmbox 2>&1");
  EXPECT_EQ(outcome.exitCode, 1);
  EXPECT_EQ(outcome.output, "calmbox: there is no display to open a window on\n");
}

TEST(Driver, TheSameSeedAndCommandsGiveTheSameShot) {
  const auto shotWithSeed = [](int seed, const char* name) {
    const std::string file = format("{}/gallery/replay-{}.png", executableFolder(), name);
    // The raw string leaves \n for the shell's printf to expand, and the inner double quotes for
    // the driver's own splitting of words.
    const std::string commands = format(R"(printf 'launch enterGame_paoMo\nmonkey 3\nshot "{}"\n' |)", file);
    // A refused command would answer with "ok":false.
    EXPECT_THAT(runProgram(commands, format("calmbox-drive --seed {}", seed)).output, Not(testing::HasSubstr("false")));
    return readFile(file).value();
  };
  const std::string first = shotWithSeed(5, "a");
  // Comparing inside EXPECT_TRUE keeps a failure from printing two whole PNG files.
  EXPECT_TRUE(first == shotWithSeed(5, "b"));
  // Another seed must change the picture; otherwise equal shots could just mean that the seed has
  // no effect.
  EXPECT_FALSE(first == shotWithSeed(6, "c"));
}

/// Every command and option of the driver's page, through the program itself, as a script outside would use them.
TEST(Driver, EveryCommandAndOptionOfItsPageAnswers) {
  const std::string folder = format("{}/calmbox-every-command-{}", testing::TempDir(), getpid());
  std::filesystem::create_directories(folder);
  Json config = Json::parse(readFile(executableFolder() + "/resources/QxConfig/configs.json").value());
  // Changes the load time in the section for the host that the options below choose.
  config.set("android", Json(config["android"]).set("sub_game_load_time", "1.5"));
  writeFile(folder + "/config.json", config.dump());

  // The order matters: values are stored before they are read, the menu is measured before and
  // after the drag, and the states are taken at set moments. Replies are found by the exact text
  // of a line, so a changed line needs its check changed too.
  const std::vector<std::string> script = {
      "store jieYaPaiMing 40",
      "store aText '\"a text\"'",
      "store aFloat 1.5",
      "store aText",
      "keys",
      "frames 10",
      "wait 0.5",
      "state",
      "find */BtnSet",
      "field */MainUI newUI_mainUI scrollViewContentMaxY",
      "find */jieYaZhiText",
      "find */ScrollView/Content",
      "drag 540 800 540 1700 0.4",
      "wait 1",
      "find */ScrollView/Content",
      "down 0 540 1700",
      "move 0 540 800",
      "up 0",
      "wait 1",
      "key D",
      "key D",
      "tilt 0.3 -0.2 -0.9",
      "shake",
      "tap */enterGame_jingZi",
      "wait 0.8",
      "state",
      "wait 0.4",
      "state",
      "home",
      "launch enterGame_paoMo",
      "sounds",
      "tap */Table/*/Bubble/on",
      "sounds",
      "monkey 2",
      "state",
      "monkey 2 all",
      "home",
      "state",
      "log",
      "net",
      "native",
      "video 1 ok",
      format("shot '{}/shot.png'", folder),
      format("wav '{}/mix.wav'", folder),
      "bench 1",
  };
  std::string lines;
  for (const std::string& line : script) lines += line + "\n";
  writeFile(folder + "/script.txt", lines);

  const std::string options = format(
      "--host android --lang zh --screen 1080x2400 --window 270x600 --data '{0}/data' --config '{0}/config.json' "
      "--resources '{1}/resources' --seed 7 --set jieYaZhi=250 --set isOpenRankMode=true",
      folder, executableFolder());
  const Outcome outcome = runProgram("", format("calmbox-drive {} <'{}/script.txt' 2>/dev/null", options, folder));
  EXPECT_EQ(outcome.exitCode, 0);
  std::vector<Json> replies;
  std::istringstream output(outcome.output);
  for (std::string line; std::getline(output, line);) replies.push_back(Json::parse(line));
  // The lookup below pairs replies with script lines by index, so going on with a different count
  // would compare the wrong ones.
  ASSERT_EQ(replies.size(), script.size()) << outcome.output;
  // Counts repeats of a line from zero, so reply("state", 1) is the second state in the script.
  const auto reply = [&](std::string_view line, int nth = 0) -> const Json& {
    for (std::size_t i = 0; i < script.size(); ++i) {
      if (script[i] == line && nth-- == 0) return replies[i];
    }
    throw std::logic_error("no such line");
  };
  for (std::size_t i = 0; i < script.size(); ++i) {
    // Only the video answer is meant to be refused.
    EXPECT_EQ(replies[i]["ok"].asBool(), script[i] != "video 1 ok") << script[i] << ": " << replies[i].dump();
  }

  EXPECT_EQ(reply("store jieYaPaiMing 40")["value"], Json(40));
  // This is the line that reads the value back. In the line that stored it, the single quotes kept
  // the double ones as part of the word.
  EXPECT_EQ(reply("store aText")["value"], Json("a text"));
  EXPECT_EQ(reply("store aFloat 1.5")["value"], Json(1.5));
  EXPECT_EQ(reply("keys")["keys"][0], Json("enterGame_paoMo"));
  const Json& menu = reply("state");
  for (const char* name : {"game", "menu", "overlay", "loading", "popup", "bar", "objects", "tweens", "errors"}) {
    EXPECT_TRUE(menu.has(name)) << name;
  }
  EXPECT_TRUE(menu["menu"].asBool());
  EXPECT_EQ(menu["errors"], Json(0));

  const Json& settings = reply("find */BtnSet")["nodes"][0];
  EXPECT_TRUE(settings["active"].asBool());
  EXPECT_GT(settings["y"].asFloat(), 2000) << "the screen is 2400 high";
  EXPECT_GT(reply("field */MainUI newUI_mainUI scrollViewContentMaxY")["value"].asFloat(), 0);
  EXPECT_EQ(reply("find */jieYaZhiText")["nodes"][0]["text"], Json("250")) << "--set jieYaZhi=250";

  const float top = reply("find */ScrollView/Content")["nodes"][0]["y"].asFloat();
  const float dragged = reply("find */ScrollView/Content", 1)["nodes"][0]["y"].asFloat();
  // The finger rises 1700 - 800 = 900, and the list has to follow it by more than 500.
  EXPECT_GT(dragged, top + 500) << "the drag scrolled the menu";

  // The configuration's load time: the first launch waits 1.5 - 0.5 s.
  EXPECT_TRUE(reply("state", 1)["loading"].asBool());
  // The states before and after the short wait fall about 0.8 and 1.2 seconds after the tap, on
  // either side of that one second.
  EXPECT_EQ(reply("state", 2)["game"], Json("ab2_enterGame_jingZi(Clone)"));

  EXPECT_THAT(reply("sounds", 1)["clips"].dump(), testing::HasSubstr("paoMo/pop"));
  EXPECT_GT(reply("sounds", 1)["peak"].asFloat(), 0);
  EXPECT_EQ(reply("state", 3)["game"], Json("ab1_enterGame_paoMo(Clone)")) << "without all, the monkey stays";
  // With all, the monkey may have left the game, and home has to reach the menu from wherever it
  // ended.
  EXPECT_TRUE(reply("state", 4)["menu"].asBool());
  EXPECT_GT(reply("log")["lines"].size(), 0u);
  EXPECT_THAT(reply("native")["calls"].dump(), testing::HasSubstr("showBanner")) << "--host android";
  EXPECT_EQ(reply("video 1 ok")["error"], Json("no video is playing"));
  const Json& bench = reply("bench 1");
  for (const char* name : {"logicMs", "frameMs"}) EXPECT_TRUE(bench[name].has("median") && bench[name].has("p99"));
  EXPECT_GT(bench["drawCalls"].asInt(), 0);
  EXPECT_GT(bench["rssMiB"].asFloat(), 0);

  const std::string shot = readFile(folder + "/shot.png").value();
  // The size fields read below end at byte 23.
  ASSERT_GT(shot.size(), 24u);
  // A PNG begins with an 8-byte signature and the length and type of its first chunk, so the width
  // is at byte 16 and the height at 20, highest byte first. The casts keep bytes above 127 from
  // turning negative.
  const auto bigEndian = [&](std::size_t at) {
    return (std::uint8_t(shot[at]) << 24) | (std::uint8_t(shot[at + 1]) << 16) | (std::uint8_t(shot[at + 2]) << 8) |
           std::uint8_t(shot[at + 3]);
  };
  // The shot has the size given by --window, not the 1080 by 2400 of the screen.
  EXPECT_EQ(bigEndian(16), 270u);
  EXPECT_EQ(bigEndian(20), 600u);
  // 44000 bytes is far more than a WAV header, so the file must hold samples.
  EXPECT_GT(std::filesystem::file_size(folder + "/mix.wav"), 44u * 1000);
  EXPECT_TRUE(std::filesystem::exists(folder + "/data/save.sqlite"));
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace calm
