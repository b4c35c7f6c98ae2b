// Damaged input of every kind must be refused or survived: never a crash, never a hang.
// CALMBOX_MUTATIONS sets the number of cases of each kind and CALMBOX_FIRST_MUTATION the first one's number;
// tools/soak runs thousands under the sanitizers.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iostream>
#include <sstream>

#include "driver/TestServer.h"
#include "driver/Testing.h"
#include "engine/assets/Package.h"
#include "engine/io/Store.h"
#include "engine/math/Random.h"

namespace calm {
namespace {

constexpr unsigned kHangSeconds = 120;
constexpr Int2 kSmallWindow{54, 96};

int fromEnvironment(const char* name, int fallback) {
  return std::getenv(name) ? std::atoi(std::getenv(name)) : fallback;
}

std::string resource(const std::string& file) { return readFile(executableFolder() + "/resources/" + file).value(); }

/// Damages what it is given. Number 0 damages nothing, for a run to compare the others with.
class Vandal {
 public:
  explicit Vandal(int number) : dice(Random(number).next()), harmless(number == 0) {}

  Json oddValue() {
    if (harmless) throw DataError("no odd value from the harmless one");
    static const Json values = Json::parse(R"([null, true, 0, -1, 1, 7, 501, 0.5, -1e30, 1e30, 2147483647, -2147483648,
      4294967296, "", "0", "-1", "true", "nan", "1e999", "99999999999", "#", "../..", "\u0000", "泡,,膜", [], {}, [[]], [0, 0], [null]])");
    return dice.pick(values.items());
  }

  /// Replaces, drops or doubles one value somewhere in the tree.
  Json mutate(const Json& json) {
    if (harmless) return json;
    if (json.size() == 0 || dice.below(12) == 0) return oddValue();
    const int victim = dice.below(int(json.size())), fate = dice.below(12);
    Json result = json.isArray() ? Json::array() : Json::object();
    for (int i = 0; i < int(json.size()); ++i) {
      if (i == victim && fate == 0) continue;
      const Json& old = json.isArray() ? json[i] : json.members()[i].second;
      const Json value = i == victim && fate > 1 ? mutate(old) : old;
      json.isArray() ? result.push(value) : result.set(json.members()[i].first, value);
      if (i == victim && fate == 1 && json.isArray()) result.push(value);
    }
    return result;
  }

  std::string mutateBytes(std::string bytes) {
    if (harmless) return bytes;
    for (int edits = dice.between(1, 4); edits > 0 && !bytes.empty(); --edits) {
      // Headers are where the lengths are.
      const int at = dice.below(dice.below(3) == 0 ? std::min(int(bytes.size()), 64) : int(bytes.size()));
      const int kind = dice.below(8);
      if (kind == 0) bytes.resize(at);
      if (kind == 1) bytes.erase(at, dice.between(1, 40));
      if (kind == 2) bytes.insert(at, bytes.substr(at, dice.between(1, 400)));
      if (kind > 2) bytes[at] = char(dice.below(256));
    }
    return bytes;
  }

  /// Mostly keeps the syntax, so that the damage reaches the code behind the parser.
  std::string mutateFile(std::string bytes) {
    if (harmless) return bytes;
    if (dice.below(5) == 0) return mutateBytes(bytes);
    if (std::optional<Json> json = Json::tryParse(bytes)) {
      for (int edits = dice.between(1, 6); edits > 0; --edits) json = mutate(*json);
      return json->dump();
    }
    if (!bytes.starts_with('<')) return mutateBytes(bytes);
    for (int edits = dice.between(1, 6); edits > 0; --edits) {
      const std::size_t from = bytes.find_first_of("0123456789", dice.below(int(bytes.size())));
      if (from != bytes.npos)
        bytes.replace(from, bytes.find_first_not_of("0123456789.", from) - from, oddValue().dump());
    }
    return bytes;
  }

  Random dice;
  const bool harmless;
};

/// Stands where a downloaded package would, and damages some of the files that pass through it.
class DamagedFiles : public FileSource {
 public:
  DamagedFiles(Vandal& vandal, std::function<bool(const std::string&)> chooses) : vandal_(vandal), chooses_(chooses) {}

  bool has(const std::string& file) const override {
    return readFile(options().resourceFolder + "/" + file).has_value();
  }
  std::optional<std::string> read(const std::string& file) const override {
    return chooses_(file) ? vandal_.mutateFile(resource(file)) : resource(file);
  }

 private:
  Vandal& vandal_;
  std::function<bool(const std::string&)> chooses_;
};

/// A configuration that uses the keys which the shipped one leaves at their defaults too.
Json fullSection() {
  Json section = Json::parse(resource("QxConfig/configs.json"))["test"];
  const Json more = Json::parse(R"({"auto_video_interval": 2, "auto_video_show_type": 1, "auto_video_type": 1,
    "banner_refresh_time": 1, "company": "Calmbox", "interstitial_delay_show_time": 1, "interstitial_show_interval_time": 1,
    "interval_time_show_cp": "1", "native_icon_refresh_time": 1, "setShowMainUiTip": "true", "is_more_game": true,
    "is_privacy": true, "showIntersiti_paoMoFinishNum": "4", "show_log_to_console": true})");
  for (const auto& [key, value] : more.members()) section.set(key, value);
  return section.set("models", Json::parse(resource("jieYaGameIndexAndLock.json"))["models"]);
}

/// Plays one game for a moment, and tells whether the damage stopped it. That a damaged game refuses to start, or
/// logs errors, is in order.
bool visit(Driver& driver, Vandal& vandal, std::string key = {}) {
  try {
    driver.launch(key.empty() ? vandal.dice.pick(driver.keys()) : key);
    driver.monkey(2);
    if (vandal.dice.below(4) == 0) driver.picture();
    driver.home();
    return false;
  } catch (const std::exception& refusal) {
    Log::info("{}", refusal.what());
    return true;
  }
}

constexpr int kRefused = 3;

struct Outcome {
  int status;
  /// The warnings and errors, and whatever the sanitizers said.
  std::string log;

  bool refused() const { return WIFEXITED(status) && WEXITSTATUS(status) == kRefused; }
  /// Whether the log has a warning or error that the undamaged run does not.
  bool saysMoreThan(const std::string& undamaged) const {
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
      if ((line.starts_with("error: ") || line.starts_with("warning: ")) && undamaged.find(line) == undamaged.npos)
        return true;
    }
    return false;
  }
};

/// Runs one case in a process of its own.
Outcome runCase(bool (*play)(Vandal&), int number) {
  const std::string logFile = format("{}/calmbox-mutation-{}.log", testing::TempDir(), getpid());
  const pid_t child = fork();
  if (child == 0) {
    alarm(kHangSeconds);
    const int log = open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (log < 0 || dup2(log, STDERR_FILENO) < 0) std::_Exit(1);
    Log::setPrintedLevel(Log::Level::Warning);
    Vandal vandal(number);
    const bool stopped = [&]() noexcept { return play(vandal); }();
    std::_Exit(stopped ? kRefused : 0);
  }
  Outcome outcome{};
  waitpid(child, &outcome.status, 0);
  outcome.log = readFile(logFile).value_or("");
  std::remove(logFile.c_str());
  return outcome;
}

/// Every damaged case must end, and one that the damage stopped must have said why in the log.
void expectSurvival(bool (*play)(Vandal&)) {
  const std::string kind = testing::UnitTest::GetInstance()->current_test_info()->name();
  const Outcome undamaged = runCase(play, 0);
  ASSERT_EQ(undamaged.status, 0) << "the undamaged case must run through\n" << undamaged.log;
  const int first = fromEnvironment("CALMBOX_FIRST_MUTATION", 1), count = fromEnvironment("CALMBOX_MUTATIONS", 12);
  int refused = 0, logged = 0;
  for (int number = first; number < first + count; ++number) {
    const Outcome outcome = runCase(play, number);
    const bool said = outcome.saysMoreThan(undamaged.log);
    const auto repeat = [&] {
      const std::string& log = outcome.log;
      return format(
          "repeat with: CALMBOX_MUTATIONS=1 CALMBOX_FIRST_MUTATION={} {}/calmbox-tests --gtest_filter=Mutated.{}\n{}",
          number, executableFolder(), kind, log.substr(log.size() - std::min<std::size_t>(log.size(), 4000)));
    };
    refused += outcome.refused();
    logged += said;
    if (outcome.refused()) {
      EXPECT_TRUE(said) << "refused without a word in the log; " << repeat();
    } else {
      EXPECT_EQ(outcome.status, 0) << repeat();
    }
  }
  std::cout << format("Mutated.{}: {} cases from number {}: {} stopped, {} with a warning or error of their own\n",
                      kind, count, first, refused, logged);
}

TEST(Mutated, PackagesAndManifests) {
  expectSurvival([](Vandal& vandal) {
    const std::string list = R"(["game_scene_root", "games_bundle_1"])";
    bool stopped = false;
    const std::string whole = Package::pack({{Package::kManifestFile, list}, {"a/b.json", resource("layers.json")}});
    for (const std::string& bytes :
         {vandal.mutateBytes(whole), Package::pack({{Package::kManifestFile, vandal.mutateFile(list)}})}) {
      try {
        Package::open("win64", bytes)->listedPackages();
      } catch (const DataError& error) {
        // As the game's download does.
        Log::error("Could not open the package: {}", error.what());
        stopped = true;
      }
    }
    return stopped;
  });
}

TEST(Mutated, FilesInsideAPackage) {
  expectSurvival([](Vandal& vandal) {
    Driver driver({.window = kSmallWindow});
    driver.keys();
    Resources::mount(std::make_shared<DamagedFiles>(vandal, [&](const std::string& file) {
      return !file.starts_with("fonts/") && vandal.dice.below(file.ends_with(".template") ? 2 : 8) == 0;
    }));
    return visit(driver, vandal);
  });
}

TEST(Mutated, XmlTables) {
  expectSurvival([](Vandal& vandal) {
    Driver driver({.window = kSmallWindow});
    Resources::mount(
        std::make_shared<DamagedFiles>(vandal, [](const std::string& file) { return file.ends_with(".xml"); }));
    Store::setInt("diff_muTouRen", vandal.dice.below(6));
    return visit(driver, vandal, "enterGame_muTouRen");
  });
}

TEST(Mutated, Configurations) {
  expectSurvival([](Vandal& vandal) {
    Json file = Json::parse(resource("QxConfig/configs.json"));
    for (const char* section : {"test", "android", "wechat", "oppo", "kwai"}) {
      file.set(section, vandal.mutate(vandal.mutate(vandal.mutate(fullSection()))));
    }
    const std::string path = format("{}/calmbox-config-{}", testing::TempDir(), getpid());
    writeFile(path, vandal.dice.below(4) == 0 ? vandal.mutateFile(file.dump()) : file.dump());
    Driver driver({.host = Host(vandal.dice.below(6)), .window = kSmallWindow, .configFile = path});
    const bool stopped = visit(driver, vandal);
    std::remove(path.c_str());
    return stopped;
  });
}

TEST(Mutated, ServerReplies) {
  expectSurvival([](Vandal& vandal) {
    const Json data = Json::object({{"uid", 7}, {"app_data", vandal.mutate(vandal.mutate(fullSection()))}});
    const std::string reply = Json::object({{"code", 0}, {"data", data}}).dump();
    TestServer server;
    for (const char* path : {"/as/login/v2", "/ae/event", "/ae/glevel", "/ae/ad"}) {
      server.on(path, {vandal.dice.below(2) == 0 ? vandal.mutateFile(reply) : reply});
    }
    Driver driver({.window = kSmallWindow, .settings = {{"analyticsUrl", server.url()}}});
    return visit(driver, vandal);
  });
}

TEST(Mutated, StoredValues) {
  expectSurvival([](Vandal& vandal) {
    Driver driver({.host = Host(vandal.dice.below(3)), .window = kSmallWindow});
    Store::watchReads([&](const std::string& key) {
      try {
        Store::set(key, vandal.oddValue());
      } catch (const DataError&) {
        // Not a kind of value that a save can hold.
      }
    });
    return visit(driver, vandal);
  });
}

}  // namespace
}  // namespace calm
