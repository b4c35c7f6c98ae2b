/*
 * Picks objects, texts and a font for the player's language, which the components read from
 * MyGameManager. Some do so each time they are enabled and others once at their start, which is
 * enough as the language stays the same. Those that set a text go through showText, which writes
 * to the Text on the same object. LocalizationManager::Instance stands apart and hands out one
 * shared, lasting object.
 */
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "shell/MyGameManager.h"
#include "shell/MyTool.h"
#include "shell/ProjectStart.h"
#include "shell/language/LocalizationManager.h"

// The components with which a template shows the player's language. The language never changes after start-up.
namespace calm {
namespace {

// Does nothing when the object has no Text.
void showText(const Component& beside, const std::string& text) {
  if (const Ref<Text> label = beside.get<Text>()) label->text = text;
}

}  // namespace

struct ShowLanguageObj : Component {
  std::vector<Ref<Object>> cnObjs, enObjs;

  void onEnable() override { MyTool::ShowLanguageObjs(cnObjs, enObjs); }
};
CALM_COMPONENT(ShowLanguageObj) { FIELDS(cnObjs, enObjs); }

/// Shows the child "cn" or the child "en".
struct setLanguage_1 : Component {
  void onEnable() override { MyTool::ShowLanguageObjs({object()->find("cn")}, {object()->find("en")}); }
};
CALM_COMPONENT(setLanguage_1) {}

/// Hides its object in the other language.
struct SetShow_cn_en : Component {
  Language language = Language::Chinese;

  void onStart() override { object()->setActive(language == MyGameManager::language); }
};
CALM_COMPONENT(SetShow_cn_en) { FIELDS(language); }

struct SwitchCNENText : Component {
  std::string cnStr, enStr;

  void onStart() override { showText(*this, MyGameManager::isChinese() ? cnStr : enStr); }
};
CALM_COMPONENT(SwitchCNENText) { FIELDS(cnStr, enStr); }

struct shaiZi_CNEN_tex : Component {
  void onStart() override { showText(*this, MyGameManager::isChinese() ? "点数目标：7" : "Point target: 7"); }
};
CALM_COMPONENT(shaiZi_CNEN_tex) {}

struct Localization : Component {
  std::vector<localizationKeys> Localization_Data;

  void onEnable() override {
    const auto wanted = MyGameManager::isChinese() ? "Chinese" : "English";
    // The first entry for the language wins. Without one the label keeps the text that its
    // template gave it.
    const auto entry = std::ranges::find(Localization_Data, wanted, &localizationKeys::language);
    if (entry != Localization_Data.end()) showText(*this, entry->keyValue);
  }
};
CALM_COMPONENT(Localization) { FIELDS(Localization_Data); }

/// On phones and on the web, gives its text the boot component's second font.
struct SetSystemFont : Component {
  void onStart() override {
    const Action useFont = [this] {
      if (const Ref<Text> label = get<Text>()) label->font = ProjectStart::Instance->SIMHEI_Font;
    };
    // Both platform cases get the same action; elsewhere the label keeps its own font.
    MyGameManager::RunFun_android_weChat(useFont, useFont);
  }
};
CALM_COMPONENT(SetSystemFont) {}

// The object is looked up by name and made only when the scene has none. Later calls return the
// stored reference without a search, so the holder must outlive its scene, hence keepAcrossScenes.
Ref<LocalizationManager> LocalizationManager::Instance() {
  static Ref<LocalizationManager> instance;
  if (instance) return instance;
  Ref<Object> holder = Scene::find("LocalizationManager");
  if (!holder) holder = Object::create("LocalizationManager")->add<LocalizationManager>()->object();
  holder->keepAcrossScenes();
  return instance = holder->get<LocalizationManager>();
}
CALM_COMPONENT(LocalizationManager) { FIELDS(Localization_Data); }

}  // namespace calm
