/*
 * Answers questions about games by key, template or short name, and works out which puppet level
 * and template come next. Launch data comes from registry.json, read once on first use, while the
 * staged games stand in a fixed table. Puppet levels and difficulties are kept in local storage,
 * and test switches can override both.
 */
#include "engine/assets/Resources.h"
#include "platform/QXLocalStorage.h"
#include "platform/QxGameAnalytics.h"
#include "platform/QxUtils.h"
#include "shell/MyGameManager.h"
#include "shell/ProjectStart.h"
#include "shell/StagedGame.h"

namespace calm {
namespace {

// Up to this number a campaign level is its own hand-made level.
constexpr int kHandMadePuppetLevels = 42;

struct RegisteredGame {
  std::string prefix, name;
  /// Empty for a game that reports its own start.
  std::string reportName;
  /// The number of its next launch in this run.
  int levelNum = 1;
  // levelNum is left out of the record, so it starts at 1 in each run.
  CALM_RECORD(prefix, name, reportName);
};

// After a failed read the map stays empty, so every key is unknown from then on. The map keeps its
// entries for the whole run, which lets callers hold the pointer.
RegisteredGame* registered(const std::string& key) {
  static auto games = [] {
    try {
      return decode<std::map<std::string, RegisteredGame>>(Json::parse(Resources::readFile("registry.json")));
    } catch (const std::exception& error) {
      ProjectStart::StopForDamagedFiles(format("The registry of games cannot be read: {}", error.what()));
      return std::map<std::string, RegisteredGame>();
    }
  }();
  const auto found = games.find(key);
  return found == games.end() ? nullptr : &found->second;
}

constexpr StagedGameInfo kStagedGames[] = {
    {"squid_enterGame_muTouRen", "muTouRen", "木头人"}, {"squid_enterGame_tangBing", "tangBing", "糖饼"},
    {"squid_enterGame_boLiQiao", "boLiQiao", "玻璃桥"}, {"squid_enterGame_kuPao", "paoKu", "酷跑"},
    {"squid_enterGame_baHe", "baHe", "拔河"},
};

}  // namespace

std::string MyGameManager::GetTemplateName(const std::string& key) {
  // The puppet game's template depends on the current level, so it bypasses the registry. An
  // unknown key is returned unchanged.
  if (key == "enterGame_puppet") return currentPuppetTemplateName();
  const RegisteredGame* game = registered(key);
  return game ? game->prefix + key : key;
}

std::string MyGameManager::GetRealGameName(const std::string& key) {
  const RegisteredGame* game = registered(key);
  return game ? game->name : "";
}

bool MyGameManager::isSquidGame(const std::string& templateName) {
  const StagedGameInfo* staged = StagedGameInfo::find(templateName);
  // The search also accepts short names such as "baHe"; this comparison turns them away.
  return staged && staged->templateName == templateName;
}

void MyGameManager::SmallGameReport(const std::string& key) {
  if (!QxUtils::openAd) return;
  RegisteredGame* game = registered(key);
  if (!game) {
    QxGameAnalytics::GameStart(1, "");
  } else if (!game->reportName.empty()) {
    QxGameAnalytics::GameStart(game->levelNum++, game->reportName);
  }
}

int MyGameManager::GetMuOuRenTurnLevelNum(int levelNum) {
  // Level 43 reads entry 42 of the drawn table, and a level beyond the table uses its last entry.
  return levelNum <= kHandMadePuppetLevels ? levelNum : muOuRenNums[std::min(levelNum, int(muOuRenNums.size())) - 1];
}

int MyGameManager::storedPuppetLevel() {
  const int stored = QXLocalStorage::getIntItem(kPuppetLevelKey, muOuRenDefaultLevel);
  return stored >= 1 && stored <= maxPuppetLevel ? stored : 1;
}

int MyGameManager::currentPuppetLevel() {
  if (setCurrPuppetLevel == -1) return storedPuppetLevel();
  return setCurrPuppetLevel >= 1 && setCurrPuppetLevel <= maxPuppetLevel ? setCurrPuppetLevel : 1;
}

int MyGameManager::puppetStageOf(int campaignLevel) {
  // Hand-made level 20 gives stage 1, 21 gives 2 and 42 gives 3.
  return (GetMuOuRenTurnLevelNum(campaignLevel) - 1) / kPuppetLevelsPerStage + 1;
}

int MyGameManager::currentPuppetStage() {
  // A forced level overwrites the stored one and remains after the switch is cleared. Even asking
  // for the puppet template's name does this.
  if (setCurrPuppetLevel != -1) QXLocalStorage::setIntItem(kPuppetLevelKey, setCurrPuppetLevel);
  return puppetStageOf(currentPuppetLevel());
}

std::string MyGameManager::currentPuppetTemplateName() {
  return format("puppet_enterGame_puppet_{}", currentPuppetStage());
}

const StagedGameInfo* StagedGameInfo::find(std::string_view templateOrName) {
  for (const StagedGameInfo& game : kStagedGames) {
    if (game.templateName == templateOrName || game.name == templateOrName) return &game;
  }
  return nullptr;
}

int StagedGameInfo::storedDifficulty() const {
  // An outlying value moves to the nearest stage, whereas an outlying puppet level falls back to
  // 1.
  return std::clamp(QXLocalStorage::getIntItem(format("diff_{}", name)), 0, kStages - 1);
}

void StagedGameInfo::storeDifficulty(int difficulty) const {
  QXLocalStorage::setIntItem(format("diff_{}", name), difficulty);
}

int StagedGameInfo::difficulty() const {
  // The forced stage is only read here, so the stored one survives.
  return MyGameManager::youYuGame_hardLevel != -1 ? MyGameManager::youYuGame_hardLevel : storedDifficulty();
}

}  // namespace calm
