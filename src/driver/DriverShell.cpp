// The driver's commands that know the shell. They act by touches, as a player would.
#include <thread>

#include "driver/Command.h"
#include "engine/input/Pointer.h"
#include "engine/io/Http.h"
#include "engine/tween/Tween.h"
#include "gameplay/toy/Controller.h"
#include "platform/native/NativeLibrary.h"
#include "shell/AssestBundleManager.h"
#include "shell/MyGameManager.h"
#include "shell/ProjectStart.h"
#include "shell/RankUI.h"
#include "shell/legacy/ToyShelves.h"
#include "shell/newUI_gameUI.h"
#include "shell/newUI_mainUI.h"

namespace calm {
namespace {

constexpr float kPatienceSeconds = 30;
constexpr auto kUnpackingPause = std::chrono::milliseconds(5);
/// Icons are tapped between these distances from the screen's edges, clear of the header and of banners.
constexpr float kTopClearance = 560, kBottomClearance = 480;

Ref<newUI_mainUI> menu() { return ProjectStart::Instance ? ProjectStart::Instance->mainUI : nullptr; }
Ref<newUI_gameUI> overlay() { return ProjectStart::Instance ? ProjectStart::Instance->gameUI : nullptr; }
bool isShown(Ref<Component> screen) { return screen && screen->isActive(); }
bool isUnpacking() { return ProjectStart::Instance && ProjectStart::Instance->assestBundleManager->isUnpacking(); }
bool isLoading() { return ProjectStart::Instance && ProjectStart::Instance->projectLoadingUI->activeInHierarchy(); }

/// Empty unless the older menu is the one in use.
Ref<ToyShelves> shelves() {
  return !MyGameManager::isNewUI && menu() ? MyGameManager::GetMyGameManager()->olderMenu->get<ToyShelves>() : nullptr;
}
bool isAtMenu() { return isShown(menu()) || isShown(shelves()); }
const std::vector<Ref<Object>>& icons() { return shelves() ? shelves()->buttons : menu()->shownIcons(); }
Ref<Object> runningGame() { return shelves() ? Controller::game : newUI_mainUI::game; }
bool isMenuReady() {
  return menu() && !isLoading() && (shelves() ? shelves()->isStocked() : menu()->hasLaidOutIcons());
}

/// Lets downloads and the unpacking of packages finish on the way, since the simulated clock would outrun them.
void waitForLoading(Driver& driver) {
  for (int left = int(kPatienceSeconds / Time::kFrame); !isMenuReady(); --left) {
    if (Engine::exitCode()) throw std::runtime_error("the game has quit");
    if (left == 0) throw std::runtime_error("the menu does not come up");
    Http::waitUntilIdle(5);
    if (isUnpacking()) std::this_thread::sleep_for(kUnpackingPause);
    driver.frames();
  }
}

/// Closes the leaderboard, the privacy panel and placeholder ads.
void closeDialogs(Driver& driver) {
  if (isShown(RankUI::Instance())) driver.closePopup();
  for (const char* button : {"/Canvas/PrivacyPanel*/BtnOK", "/Canvas/*Intersit*/BtnClose"}) {
    if (driver.find(button)) driver.tap(button);
  }
}

void scrollTo(Driver& driver, Ref<Object> icon) {
  const float y = icon->position().y, highest = float(Screen::height()) - kTopClearance;
  const Ref<Object> handle = driver.find("*/MainUI/ScrollBar/huaDongTiao");
  if (!handle || (y >= kBottomClearance && y <= highest)) return;
  const float scrollLength = driver.field("*/MainUI", "newUI_mainUI", "scrollViewContentDistan").asFloat();
  const float trackLength = handle->find("../TrackTop")->position().y - handle->find("../TrackBottom")->position().y;
  const Vec2 from = driver.pointOf(handle);
  const Vec2 to = from - Vec2(0, (Screen::size().y / 2 - y) / scrollLength * trackLength);
  // The way round is for a move too short to count as a drag.
  driver.stroke({from, from - Vec2(200, 0), glm::clamp(to, Vec2(0), Screen::size())}, 0.15f);
}

void scrollShelvesTo(Driver& driver, Ref<Object> icon) {
  constexpr int kMostStrokes = 40;
  const Vec2 middle = Screen::size() / 2.f;
  for (int strokes = 0; strokes < kMostStrokes; ++strokes) {
    const float y = driver.pointOf(icon).y;
    if (y >= kBottomClearance / 2 && y <= float(Screen::height()) - kTopClearance) return;
    const Vec2 to = middle + Vec2(0, std::clamp(middle.y - y, -kTopClearance, kTopClearance));
    driver.down(0, middle);
    for (const float share : {0.f, 0.1f, 1.f}) {
      driver.move(0, lerp(middle, to, share));
      driver.frames();
    }
    // A finger that rests before it lifts leaves no glide.
    driver.wait(1);
    driver.up(0);
    driver.wait(0.5f);
  }
}

}  // namespace

std::vector<std::string> Driver::keys() {
  waitForLoading(*this);
  std::vector<std::string> shown;
  for (const Ref<Object>& icon : icons()) shown.push_back(icon->name);
  return shown;
}

void Driver::launch(const std::string& key) {
  if (!std::ranges::count(keys(), key)) throw std::runtime_error("the menu has no " + key);
  home();
  closeDialogs(*this);
  const Ref<Object> icon = *std::ranges::find(icons(), key, [](Ref<Object> each) { return each->name; });
  // A scroll glides on for a while, and an icon that is still moving may glide out of reach or away from the tap.
  const auto settle = [&] {
    waitUntil([&, was = Vec2(-1)]() mutable { return std::exchange(was, pointOf(icon)) == pointOf(icon); }, 5);
  };
  settle();
  (shelves() ? scrollShelvesTo : scrollTo)(*this, icon);
  settle();
  tap(pointOf(icon));
  if (NativeLibrary::answerVideo(1, "")) frames(2);
  waitForLoading(*this);
  if (!runningGame() || !(shelves() || isShown(overlay())))
    throw std::runtime_error(key + " did not start: see the log");
  // Lets the game's own start run.
  frames();
}

void Driver::home() {
  constexpr int kAttempts = 9;  // a second apart, which outlasts the offer of a revive
  waitForLoading(*this);
  // The popup can open under the finger, and some games hide Home while they show a panel that has its own.
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    closeDialogs(*this);
    if (isAtMenu()) return;
    std::vector<Ref<Object>> buttons = findAll("*Home");
    std::erase_if(buttons, [this](Ref<Object> button) {
      const std::vector<PointerHit> hits = Pointer::hitsAt(pointOf(button));
      return !button->activeInHierarchy() || hits.empty() || !hits.front().object->isBelow(button);
    });
    buttons.empty() ? wait(1) : tap(pointOf(buttons.front()));
    if (isAtMenu()) return;
  }
  throw std::runtime_error("there is no way home");
}

void Driver::closePopup() {
  const Ref<RankUI> rank = RankUI::Instance();
  // A fill that is running may end in the popup.
  waitUntil([rank] { return isShown(rank) ? rank->canClose() : rank->canAdd && !rank->isCelebrating(); });
  if (isShown(rank)) tap(pointOf(rank->object()->findBelow("Btn_Close")));
}

Json Driver::state() {
  const Ref<RankUI> rank = RankUI::Instance();
  return Json::object({
      {"game", runningGame() ? runningGame()->name : ""},
      {"menu", isAtMenu()},
      {"overlay", isShown(overlay())},
      {"loading", isLoading()},
      {"popup", isShown(rank)},
      {"bar", rank ? rank->jieYaJinDuZhi : 0.f},
      {"objects", Scene::objectCount()},
      {"tweens", tweenCount()},
      {"errors", errorCount()},
  });
}

namespace {

const Command keysCommand("keys", [](Driver& driver, const Words&, Json& reply) {
  reply.set("keys", Codec<std::vector<std::string>>::write(driver.keys()));
});
const Command launchCommand("launch KEY",
                            [](Driver& driver, const Words& words, Json&) { driver.launch(words.text(0)); });
const Command openCommand("open TEMPLATE", [](Driver& driver, const Words& words, Json& reply) {
  // Without the shell nobody else reads the system's language.
  if (!ProjectStart::Instance)
    MyGameManager::language = options().language.starts_with("zh") ? Language::Chinese : Language::English;
  reply.set("path", driver.open(words.text(0))->path());
});
const Command homeCommand("home", [](Driver& driver, const Words&, Json&) { driver.home(); });
const Command stateCommand("state", [](Driver& driver, const Words&, Json& reply) {
  const Json state = driver.state();
  for (const auto& [name, value] : state.members()) reply.set(name, value);
});

}  // namespace
}  // namespace calm
