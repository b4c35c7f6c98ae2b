/*
 * Builds the older menu from the template files found in the resource folder. storedKeys lists the
 * toys, stock copies the hidden shelf until each toy has a place, and label dresses a place from
 * the toy's stored card. The place takes the key as its name, which is how the launcher later
 * knows what to start.
 */
#include "shell/legacy/ToyShelves.h"

#include <filesystem>

#include "engine/host/Options.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Controls.h"
#include "shell/MyGameManager.h"
#include "shell/ProjectStart.h"
#include "shell/RankUI.h"

namespace calm {

CALM_COMPONENT(ToyShelves) {
  FIELDS(launcher, shelf, emptyNote);
  HANDLERS(Btn_Toy);
}

namespace {

/// Enough to fill the tallest screen.
constexpr int kFewestShelves = 5;

std::vector<std::string> storedKeys() {
  std::vector<std::string> keys;
  std::error_code noFolder;
  // With the error code, a folder that is absent gives an empty list instead of an exception.
  for (const auto& file : std::filesystem::directory_iterator(options().resourceFolder + "/Games", noFolder)) {
    const std::string name = file.path().stem();
    if (name.starts_with("enterGame_") && file.path().extension() == ".template") keys.push_back(name);
  }
  // The folder is read in no fixed order, so sorting keeps the toys in the same places on each
  // run.
  std::ranges::sort(keys);
  return keys;
}

/// Reads the toy's OlderToyCard without building the toy.
void label(Ref<Object> button, const std::string& key) {
  const Asset<Template> toy = Resources::load<Template>("Games/" + key);
  const Json card = toy ? toy->root["OlderToyCard"] : Json();
  button->name = key;
  // A toy without a card or a name shows its key, and a picture that is not given leaves the
  // place's own sprite.
  button->findBelow("Name")->get<Text>()->text = decode(card, MyGameManager::isChinese() ? "chinese" : "english", key);
  for (const char* part : {"icon", "card"}) {
    Asset<Sprite>& sprite = button->findBelow(part)->get<Image>()->sprite;
    sprite = decode(card, part, sprite);
  }
}

}  // namespace

void ToyShelves::onStart() {
  stock();
  RankUI::Instance()->InitDate();
  ProjectStart::Instance->fpsUI->setActive(MyGameManager::isOpenFpsUI);
  ProjectStart::Instance->projectLoadingUI->setActive(false);
}

void ToyShelves::stock() {
  const std::vector<std::string> keys = storedKeys();
  // With three places on a shelf, 17 toys take six shelves and 4 toys still get five, three of
  // them bare. A shelf needs at least one place, or the loop would not end while toys remain.
  for (int shelves = 0; shelves < kFewestShelves || buttons.size() < keys.size(); ++shelves) {
    const Ref<Object> row = instantiate(shelf, {.parent = shelf->parent()});
    for (const Ref<Object>& place : row->find("Toys")->children()) {
      if (buttons.size() == keys.size()) break;
      label(place, keys[buttons.size()]);
      place->setActive(true);
      buttons.push_back(place);
    }
    row->setActive(true);
  }
  emptyNote->setActive(keys.empty());
}

}  // namespace calm
