/*
 * Plays the whole shell from boot to exit: on several hosts, over saved values from an earlier
 * run, with packages from a local server, and with files, folders or servers that fail. Tests set
 * options and server answers before the Play that uses them, then drive it by taps, keys and game
 * time. Server transfers and unpacking also need real time, so those tests wait for the network
 * between frames. Failures are judged by what the player reads in the toast and by the exit code,
 * which must stay unset while the notice is being read.
 */
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <set>
#include <thread>

#include "driver/TestServer.h"
#include "engine/io/Http.h"
#include "shell/AssestBundleManager.h"
#include "shell/ShellTesting.h"
#include "shell/Singleton.h"

namespace calm {

struct OnlyOne : SingletonComponent<OnlyOne> {
  // The count is static, so it covers duplicates as well as the first instance.
  void Init() override { ++initialised; }
  static inline int initialised = 0;
};
CALM_COMPONENT(OnlyOne) {}

namespace {

using testing::Contains;
using testing::HasSubstr;

struct EveryHost : testing::TestWithParam<Host> {};

TEST_P(EveryHost, BootsPlaysAndBootsAgain) {
  Play game({.host = GetParam(), .language = "ja"});
  for (int boot = 0; boot < 2; ++boot) {
    game.launch(game.keys().at(0));
    game.home();
    // With "ja", a start outside debug runs chooses English, so the Chinese title is expected in
    // the editor alone.
    EXPECT_EQ(bool(game.find("*/title_dorvaPilenStrucka_CN")), GetParam() == Host::Editor);
    game.launch(game.keys().at(1));
    // J loads scene 0 again, which takes the second pass through a full boot in the same process.
    game.key("J");
    game.frames(2);
    EXPECT_EQ(game.state()["game"].asText(), "");
  }
}
INSTANTIATE_TEST_SUITE_P(, EveryHost,
                         testing::Values(Host::Desktop, Host::Editor, Host::Android, Host::Wechat, Host::Oppo,
                                         Host::Kwai));

struct Saves : testing::Test {
  void SetUp() override {
    // A complete earlier run leaves its marks in the folder: a score of 100, one game played, and
    // sound and vibration switched off. Each test then opens a new run on the same folder.
    inEarlierRun(options, [](Play& game) {
      game.launch("enterGame_jingZi");
      RankUI::Instance()->AddJieYaJinDuTiao(100);
      game.wait(2);
      game.home();
      game.tap("*/BtnSet");
      game.wait(0.4f);
      game.tap("*/btnSound");
      game.tap("*/btnZhenDong");
    });
  }

  // Must be declared before options, which takes its path while the members are initialised in
  // order.
  TemporaryFolder folder;
  Options options{.language = "zh_TW", .dataFolder = folder.path};
};

TEST_F(Saves, ScorePlaceAndSettingsOutlastTheRun) {
  Play game(options);
  game.keys();
  EXPECT_EQ(game.field("*/jieYaZhiText", "Text", "text").asText(), "100");
  EXPECT_EQ(RankUI::Instance()->jieYaPaiMing, 5004);
  EXPECT_THAT(MyGameManager::instance->hasPlayGames, testing::ElementsAre("enterGame_jingZi"));
  EXPECT_EQ(game.field("*/enterGame_jingZi/name", "Text", "text").asText(), "井字棋");
  // The earlier run switched the sound off, and the tap below has to bring it back. The peak then
  // proves that sound really comes out, not just that the switch moved.
  EXPECT_EQ(Audio::volume(), 0);

  game.tap("*/BtnSet");
  game.wait(0.4f);
  EXPECT_TRUE(game.find("*/soundClose") && game.find("*/virtureClose"));
  game.tap("*/btnSound");
  game.wait(1);
  EXPECT_GT(Audio::takePeak(), 0.01f);
  EXPECT_THAT(Audio::playing(), Contains("shell/music"));
}

TEST(Saving, ThatCannotBeDoneIsSaidOnceOnScreen) {
  TemporaryFolder folder;
  writeFile(folder.path + "/a file", "");
  // A folder cannot be made beneath an ordinary file, so nothing can be saved in this run.
  Play game({.dataFolder = folder.path + "/a file/data"});
  game.keys();
  game.launch("enterGame_jingZi");
  EXPECT_EQ(game.findAll("/Canvas/toast(Clone)").size(), 1u);
  EXPECT_EQ(game.field("/Canvas/toast*/Text", "Text", "text").asText(),
            "Progress cannot be saved:\nit will be lost when the game closes.");
}

TEST_F(Saves, ABuildSwitchClearsThem) {
  options.settings = {{"isClearGameData", "true"}};
  Play game(options);
  game.keys();
  EXPECT_EQ(RankUI::Instance()->jieYaZhi, 0);
  // Sound was switched off in the earlier run, so finding it on shows that settings are cleared
  // along with the score.
  EXPECT_TRUE(MyGameManager::IsOpenSound());
}

std::string toastText(Driver& game) { return game.field("/Canvas/toast*/Text", "Text", "text").asText(); }

struct PackageMode : testing::Test {
  /// The built-in resources, less the games' templates and bubble wrap's pictures and sounds.
  Options options(const std::string& contentUrl) {
    for (const auto& entry : std::filesystem::directory_iterator(executableFolder() + "/resources")) {
      const std::string name = entry.path().filename();
      // These three are left out, so they can reach the game through a package alone.
      if (name == "Games" || name == "paoMo" || name == "game_scene_root") continue;
      // Creating a link that exists already throws, so a test can call options() once.
      std::filesystem::create_symlink(entry, resources.path + "/" + name);
    }
    server.serveFolder(executableFolder() + "/packages");
    return {.resourceFolder = resources.path, .settings = {{"loadAssestMode", "1"}, {"contentUrl", contentUrl}}};
  }

  const std::string base = "/test/win64/lumaTarenVeshko/v109/win64.lumaTarenVeshko.v109.res/packages/";
  TemporaryFolder resources;
  TestServer server;
};

TEST_F(PackageMode, PlaysBubbleWrapFromTheServer) {
  Play game(options(server.url()));
  for (int visit = 0; visit < 2; ++visit) {
    game.launch("enterGame_paoMo");
    game.wait(1);
    // Ten taps along a slanting line, from (300, 600) to (615, 1230), so that some of them hit
    // bubbles.
    for (float y = 600; y < 1300; y += 70) game.tap(Vec2(y / 2, y));
    EXPECT_GT(game.state()["bar"].asFloat(), 0);
  }
  std::vector<std::string> paths;
  for (const TestServer::Request& request : server.takeRequests()) paths.push_back(request.path);
  // Three requests for two visits: the second visit uses the packages already held.
  EXPECT_THAT(paths, testing::ElementsAre(base + "win64", base + "game_scene_root", base + "games_bundle_1"));

  // This answer replaces the served file for one package, after the game has started normally.
  server.on(base + "games_bundle_2", {.body = "not a package"});
  EXPECT_ANY_THROW(game.launch("enterGame_jingZi"));
  EXPECT_THAT(Log::take(), Contains("ab: games_bundle_2 == null"));
  EXPECT_TRUE(game.state()["menu"].asBool());
  EXPECT_FALSE(game.state()["loading"].asBool());
  EXPECT_EQ(toastText(game), "This game could not be loaded.\nPlease try again later.");
}

/// Taps the game's icon and waits, in real time too, until it runs or the menu is back.
void tapAndWait(Play& game, const std::string& key, float realSeconds) {
  game.tap("*/" + key);
  const auto start = std::chrono::steady_clock::now();
  // Game time alone does not move a transfer or an unpacking thread, so the limit is kept on the
  // real clock, and the short sleep gives those threads room between frames.
  while (game.state()["loading"].asBool() &&
         std::chrono::steady_clock::now() - start < std::chrono::duration<float>(realSeconds)) {
    Http::waitUntilIdle(0.05f);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    game.frames();
  }
}

TEST_F(PackageMode, UnpacksOffTheFrameAndLetsGoOfAUselessPackage) {
  // 200 << 20 is 209,715,200 bytes, enough for unpacking to be still under way when the transfer
  // is done.
  const std::string zeros(200 << 20, '\0');
  server.on(base + "games_bundle_1", {Package::pack({{"games_bundle_1/zeros.txt", zeros}})});
  Play game(options(server.url()));
  game.keys();
  game.tap("*/enterGame_paoMo");
  game.wait(2.1f);
  // The network is idle from here on, so if the game is still loading, it is the unpacking that it
  // waits for, and frames go on meanwhile.
  ASSERT_TRUE(Http::waitUntilIdle(60));
  game.frames();
  EXPECT_TRUE(game.state()["loading"].asBool()) << "still unpacking";

  tapAndWait(game, "enterGame_paoMo", 60);
  EXPECT_TRUE(game.state()["menu"].asBool());
  EXPECT_EQ(toastText(game), "This game could not be loaded.\nPlease try again later.");
  // The package opens but holds no template of the game. It has to be dropped again, together with
  // the files it brought, or it would block a later good copy.
  EXPECT_FALSE(ProjectStart::Instance->assestBundleManager->held("games_bundle_1"));
  EXPECT_FALSE(Resources::hasFile("games_bundle_1/zeros.txt"));

  // With the real package on the server the same game starts, so the failure was not remembered.
  server.on(base + "games_bundle_1", {readFile(executableFolder() + "/packages" + base + "games_bundle_1").value()});
  game.launch("enterGame_paoMo");
}

TEST_F(PackageMode, ShowsTheRealProgressAndGivesUpOnAServerThatTrickles) {
  server.on(base + "games_bundle_1", {.body = std::string(1 << 20, 'x'), .fault = TestServer::Fault::Trickle});
  Play game(options(server.url()));
  game.keys();
  game.tap("*/enterGame_paoMo");
  game.wait(3);
  for (int second = 0; second < 3; ++second) {
    Http::waitUntilIdle(1);
    game.wait(1);
  }
  EXPECT_TRUE(game.state()["loading"].asBool());
  // At the steady pace of 0.008 a step the bar would pass 0.01 on its second step; staying below
  // it shows that the bar follows the bytes that arrived.
  EXPECT_LT(game.field("/Canvas/ProjectLoadingUI", "ProjectLoadingUI", "curProgress").asFloat(), 0.01f);

  // The server never finishes in useful time, so it is the game that has to give up, within 90
  // real seconds.
  tapAndWait(game, "enterGame_paoMo", 90);
  EXPECT_TRUE(game.state()["menu"].asBool());
  EXPECT_EQ(toastText(game), "This game could not be loaded.\nPlease try again later.");
}

struct StartUp : testing::TestWithParam<std::string> {};

TEST_P(StartUp, ThatCannotGoOnSaysWhyAndEnds) {
  TestServer server;
  const std::string manifest = "/test/win64/lumaTarenVeshko/v109/win64.lumaTarenVeshko.v109.res/packages/win64";
  // The server has no other answers here, so the start-up package cannot arrive by another way.
  server.on(manifest, {.body = GetParam()});
  Play game({.language = "zh", .settings = {{"loadAssestMode", "1"}, {"contentUrl", server.url()}}});
  // The manifest is read off the frame, so each frame waits for the reading as well as for the server.
  for (int frame = 0; frame < 600 && !game.find("/Canvas/toast*"); ++frame) game.net();
  EXPECT_EQ(toastText(game), "游戏内容没能下载，无法启动。\n请检查网络后再试。");
  // The toast has just appeared, and the game ends six seconds after it. keys() then runs into
  // that end and throws.
  EXPECT_FALSE(Engine::exitCode()) << "not before the player has read it";
  EXPECT_ANY_THROW(game.keys());
  EXPECT_EQ(Engine::exitCode(), 1);
}
// A manifest that is not a package, and one that lists no start-up package.
INSTANTIATE_TEST_SUITE_P(, StartUp, testing::Values("not a package", Package::pack({{Package::kManifestFile, "[]"}})));

/// Serves one of the game's own files cut short.
class CutFile : public FileSource {
 public:
  CutFile(std::string file, bool empty) : file_(std::move(file)), empty_(empty) {}
  // Answers for the one file alone; other names are refused, which leaves them to the other
  // sources.
  bool has(const std::string& file) const override { return file == file_; }
  std::optional<std::string> read(const std::string& file) const override {
    if (file != file_) return std::nullopt;
    const std::string whole = readFile(executableFolder() + "/resources/" + file).value();
    // The cut keeps the first half, rounded down: 101 bytes become 50. Empty and half files are
    // separate cases because a reader can stumble over each in its own way.
    return empty_ ? "" : whole.substr(0, whole.size() / 2);
  }

 private:
  std::string file_;
  bool empty_;
};

struct StartFile {
  const char* file;
  bool empty;
};

class DamagedStartFile : public testing::TestWithParam<StartFile> {};

TEST_P(DamagedStartFile, SaysWhyAndEndsOrStartsWithTheBuiltInOrder) {
  const std::string file = GetParam().file;
  Play game({.language = "zh"});
  // Mounted before the first frame runs, so that the start-up reads the cut file.
  Resources::mount(std::make_shared<CutFile>(file, GetParam().empty));
  // The scene order is the one file here with a substitute, the built-in order, so the game starts
  // and logs that it was used.
  if (file == "scenes/order.json") {
    EXPECT_EQ(game.keys().at(0), "enterGame_paoMo");
    EXPECT_THAT(Log::take(), Contains(HasSubstr("the built-in one is used")));
    return;
  }
  for (int frame = 0; frame < 300 && !game.find("/Canvas/toast*"); ++frame) game.frames();
  EXPECT_EQ(toastText(game), "游戏文件已损坏，无法启动。\n请重新安装游戏。");
  game.gallery("damaged-files-zh");
  EXPECT_FALSE(Engine::exitCode()) << "not before the player has read it";
  // Seven seconds outlast the six for which the notice stands.
  game.wait(7);
  EXPECT_EQ(Engine::exitCode(), 1);
}

// Each of the four files comes twice, cut in half and empty.
INSTANTIATE_TEST_SUITE_P(, DamagedStartFile,
                         testing::ValuesIn(std::vector<StartFile>{{"scenes/Main_NewUI.template", false},
                                                                  {"scenes/Main_NewUI.template", true},
                                                                  {"scenes/order.json", false},
                                                                  {"scenes/order.json", true},
                                                                  {"registry.json", false},
                                                                  {"registry.json", true},
                                                                  {"jieYaGameIndexAndLock.json", false},
                                                                  {"jieYaGameIndexAndLock.json", true}}));

TEST(SecondCopy, OnTheSameSavedValuesSaysSoAndEndsWithoutTouchingThem) {
  TemporaryFolder folder;
  inEarlierRun({.dataFolder = folder.path}, [](Play&) { Store::setInt("score", 400); });
  // What the copy that is open holds.
  const int held = open((folder.path + "/save.lock").c_str(), O_RDWR);
  ASSERT_EQ(flock(held, LOCK_EX | LOCK_NB), 0);
  {
    Play game({.language = "en", .dataFolder = folder.path});
    for (int frame = 0; frame < 300 && !game.find("/Canvas/toast*"); ++frame) game.frames();
    EXPECT_EQ(toastText(game), "Calmbox is open already.\nPlease go back to its window.");
    // The second copy tries to overwrite the score; the 400 read from the file at the end shows
    // that this did not reach the disk.
    Store::setInt("score", 200);
    game.wait(7);
    EXPECT_EQ(Engine::exitCode(), 1);
  }
  // The inner block has ended the second copy by now, so the database is read after everything it
  // could have written.
  close(held);
  sqlite3* save = nullptr;
  ASSERT_EQ(sqlite3_open((folder.path + "/save.sqlite").c_str(), &save), SQLITE_OK);
  sqlite3_stmt* score = nullptr;
  sqlite3_prepare_v2(save, "SELECT value FROM saved WHERE key = 'score'", -1, &score, nullptr);
  ASSERT_EQ(sqlite3_step(score), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(score, 0), 400) << "the open copy's score stands";
  sqlite3_finalize(score);
  sqlite3_close(save);
}

TEST_F(PackageMode, ExitsWithAnErrorWhenTheServerIsAway) {
  Play game(options(TestServer::refusingUrl()));
  // The game ends before a menu appears, so waiting for the menu's keys throws.
  EXPECT_ANY_THROW(game.keys());
  EXPECT_EQ(Engine::exitCode(), 1);
}

TEST(Switches, EveryNumberedOneRefusesANumberOutsideItsRange) {
  int numbered = 0;
  for (const std::string& name : Setting::names()) {
    try {
      // A setting that takes words is a text and is skipped. A numbered one throws and goes on to
      // the range checks.
      Setting::apply(name, "words");
      continue;  // a text
    } catch (const DataError&) {
    }
    // The two ends of a 32-bit int parse as numbers, so a refusal comes from the setting's range
    // and not from the parsing.
    for (const char* number : {"2147483647", "-2147483648"}) {
      EXPECT_THROW(Setting::apply(name, number), DataError) << name << "=" << number;
    }
    ++numbered;
  }
  // Guards the loop itself: if names() came back short or every setting took words, the checks
  // above would pass without testing anything.
  EXPECT_GT(numbered, 30);
  for (const char* allowed : {"1", "0", "-1"}) EXPECT_NO_THROW(Setting::apply("youYuGame_hardLevel", allowed));
  EXPECT_NO_THROW(Setting::apply("testDirEnterGameName", "13"));
  EXPECT_THROW(Setting::apply("youYuGame_hardLevel", "6"), DataError);
}

TEST(Privacy, OppoAsksShowsTheTextAndTakesAnAnswer) {
  TestServer server;
  server.serveFolder(executableFolder() + "/packages");
  Play game({.host = Host::Oppo, .settings = {{"fileUrl", server.url()}}});
  game.keys();
  for (int opening = 0; opening < 2; ++opening) {
    game.tap("*/linkDesc");
    game.net();
    game.frames();
    // Seven on the second opening too, so the nodes of the first are not left to pile up.
    EXPECT_EQ(game.findAll("*/Content/ChildNode").size(), 7u);
    EXPECT_TRUE(game.find("*/Content/BtnView") && !game.find("*/LoadingText"));
    game.tap("*/BtnCloseContent");
  }
  // Seven requests for two openings that show seven nodes each: the second opening loads nothing
  // again.
  EXPECT_EQ(server.takeRequests().size(), 7u);
  game.tap("*/BtnCancel");
  game.tap("*/CheckPanel/BtnOK");
  EXPECT_FALSE(game.find("*/PrivacyPanel*"));
}

TEST(Registry, KnowsTemplatesAndThePuppetCampaign) {
  Fixture scene;
  EXPECT_EQ(MyGameManager::GetTemplateName("enterGame_yaYi"), "newAb1_enterGame_yaYi");
  EXPECT_EQ(MyGameManager::GetTemplateName("enterGame_paoPaoLong"), "enterGame_paoPaoLong");
  EXPECT_EQ(MyGameManager::GetRealGameName("enterGame_nothing"), "");
  EXPECT_FALSE(MyGameManager::isSquidGame("enterGame_baHe") || MyGameManager::isSquidGame("baHe"));

  ProjectStart::InitLevelNums();
  const auto& order = MyGameManager::muOuRenNums;
  // Each window is an entry with the twenty before it, the span that MuOuRenLevel_IsValueValid
  // keeps free of repeats. A set drops duplicates, so 21 members mean 21 different levels.
  for (auto first = order.begin(); first + 21 <= order.end(); ++first)
    ASSERT_EQ(std::set(first, first + 21).size(), 21u);
  // The pairs sit on the edges of stages twenty levels long: 20 is the last level of stage 1, 21
  // the first of stage 2 and 41 the first of stage 3.
  for (const auto& [level, stage] : {std::pair{20, 1}, {21, 2}, {41, 3}}) {
    Store::setInt("Puppet_CurrentLevel", level);
    EXPECT_EQ(MyGameManager::GetTemplateName("enterGame_puppet"), format("puppet_enterGame_puppet_{}", stage));
  }
}

TEST(Singletons, AreMadeOnDemandAndDuplicatesGo) {
  Fixture scene;
  const Ref<OnlyOne> made = Singleton<OnlyOne>::Instance();
  EXPECT_EQ(made->object()->name, "(singleton) OnlyOne");
  const Ref<OnlyOne> duplicate = Object::create("Second")->add<OnlyOne>();
  scene.frames();
  // A Ref turns false once its object is destroyed. The duplicate goes within the frame and its
  // Init is not run, so the count stays at 1.
  EXPECT_FALSE(duplicate);
  EXPECT_TRUE(made->IsValid());
  EXPECT_EQ(OnlyOne::initialised, 1);
}

}  // namespace
}  // namespace calm
