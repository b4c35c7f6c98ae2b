#pragma once

#include <filesystem>
#include <set>

#include "driver/Testing.h"
#include "engine/io/Store.h"
#include "shell/MenuParts.h"
#include "shell/MyGameManager.h"
#include "shell/ProjectStart.h"
#include "shell/RankUI.h"
#include "shell/newUI_gameUI.h"
#include "shell/newUI_mainUI.h"

// For the shell's tests only.
namespace calm {

/// A folder that is removed with all that is in it.
struct TemporaryFolder {
  TemporaryFolder() { EXPECT_TRUE(mkdtemp(path.data())); }
  ~TemporaryFolder() { std::filesystem::remove_all(path); }

  std::string path = std::filesystem::temp_directory_path() / "calmbox-test-XXXXXX";
};

/// The baked resources without some of their top folders, linked rather than copied, as for a game that is to come
/// from its package.
struct ResourcesWithout : TemporaryFolder {
  explicit ResourcesWithout(const std::set<std::string>& leftOut) {
    for (const auto& entry : std::filesystem::directory_iterator(executableFolder() + "/resources")) {
      const std::string name = entry.path().filename();
      if (!leftOut.contains(name)) std::filesystem::create_symlink(entry.path(), path + "/" + name);
    }
  }
};

/// The baked resources, with the fixture toy as the only toy of the older menu.
struct OlderToyBox : ResourcesWithout {
  static constexpr const char* kToy = "enterGame_taShi";

  OlderToyBox() : ResourcesWithout({"Games"}) {
    std::filesystem::create_directory(path + "/Games");
    std::filesystem::copy(executableFolder() + "/resources/gameplay-fixtures/olderToy.template",
                          path + "/Games/" + kToy + ".template");
  }

  /// The older menu over this box.
  Options options(Options base = {}) const {
    base.resourceFolder = path;
    base.settings["isNewUI"] = "false";
    return base;
  }
};

/// The real shell around games that do nothing, so that its tests hold however the real games and their order change.
class ShellPlay : public Play {
 public:
  /// A game whose stem ends in '!' is locked. One that ends in '?' has no template.
  explicit ShellPlay(std::vector<std::string> stems = {"paoMo", "jingZi"}, Options options = {})
      : Play(std::move(options), Boot::EmptyScene) {
    Resources::mount(files_);
    // Asked for in mid-frame, the scene is there at its end and starts only in the next.
    tweens.timer(0).onComplete([] { Scene::load(0); });
    frames();
    const Ref<Object> content = findAll("*/MainUI/ScrollView/Content").at(0);
    const std::vector<Ref<LevelCheck>> realIcons = content->getAllBelow<LevelCheck>(true);
    Json table = Json::array();
    for (std::string stem : stems) {
      const char mark = stem.back();
      if (mark == '!' || mark == '?') stem.pop_back();
      const std::string key = "enterGame_" + stem;
      instantiate(realIcons.at(0)->object(), {.parent = content->find("2/sum")})->name = key;
      table.push(Json::object({{"key", MyGameManager::GetRealGameName(key)}, {"lock", mark == '!' ? "1" : "0"}}));
      setTemplate(MyGameManager::GetTemplateName(key), mark == '?' ? "damaged" : "{}");
    }
    for (const Ref<LevelCheck>& icon : realIcons) icon->object()->destroyNow();
    files_->byName["jieYaGameIndexAndLock.json"] = Json::object({{"models", table}}).dump();
  }

  /// The first `count` games of the registry that keep their templates in the usual place.
  static std::vector<std::string> manyGames(std::size_t count) {
    const Json registry = Json::parse(readFile(executableFolder() + "/resources/registry.json").value());
    std::vector<std::string> stems;
    for (const auto& [key, game] : registry.members()) {
      if (game["prefix"].asText().starts_with("ab") && stems.size() < count) stems.push_back(key.substr(10));
    }
    return stems;
  }

  void setTemplate(const std::string& name, const std::string& text) {
    std::optional<Json> root = Json::tryParse(text);
    const std::string folder = MyGameManager::isSquidGame(name) ? "squid_assetbundle/Games/" : "Games/";
    files_->byName[folder + name + ".template"] = root ? root->set("name", name).dump() : text;
  }

  bool is(const char* what) { return state()[what].asBool(); }
  std::string running() { return state()["game"].asText(); }
  std::string textOf(const std::string& pattern) { return field(pattern, "Text", "text").asText(); }
  RankUI& rank() { return *RankUI::Instance(); }

  /// Fills the bar and waits until the popup can be closed.
  void winRound(Action onClose = {}) {
    rank().AddJieYaJinDuTiao(100, onClose);
    waitForResult();
  }
  void waitForResult() {
    ASSERT_TRUE(waitUntil([this] { return is("popup") && rank().canClose(); }));
  }

 private:
  struct Files : FileSource {
    bool has(const std::string& file) const override { return byName.contains(file); }
    std::optional<std::string> read(const std::string& file) const override {
      return has(file) ? std::optional(byName.at(file)) : std::nullopt;
    }
    std::map<std::string, std::string> byName;
  };
  std::shared_ptr<Files> files_ = std::make_shared<Files>();
};

}  // namespace calm
