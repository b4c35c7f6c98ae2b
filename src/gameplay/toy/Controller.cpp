/*
 * Launches a toy by its key, restarts it and tears it down again. A tap goes through EnterGame,
 * which may ask for a video first, to GoToGame, which loads the template, and to begin, which
 * hides the menu and creates the instance. Home and restart both remove that instance through
 * dropToy. The static game and gameName are the shared state: a null game means that a new launch
 * may go ahead.
 */
#include "gameplay/toy/Controller.h"

#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics3d/Physics.h"
#include "gameplay/toy/GestoreSuoni.h"
#include "platform/QxUtils.h"
#include "shell/MyAudios.h"
#include "shell/MyGameManager.h"
#include "shell/MyTool.h"
#include "shell/ProjectStart.h"
#include "shell/RankUI.h"
#include "shell/newUI_gameUI.h"

namespace calm {

CALM_COMPONENT(Controller) {
  FIELDS(homeBtn, newUI_OPZIONI, menu, audio, vibrazione);
  HANDLERS(EnterGame, Btn_Sound, Btn_Vibrazione, Btn_Home);
}

namespace {

constexpr float kRestartSeconds = 4, kClickPitchJitter = 0.28f;
constexpr int kLaunchVibrationMilliseconds = 10;

Asset<Template> loadToy(const std::string& key) { return Resources::load<Template>("Games/" + key); }

}  // namespace

void Controller::onWake() { toyTweens.cancelAll(); }

void Controller::onStart() {
  Input::setMultiTouch(true);
  if (!ProjectStart::Instance) return;
  // Games that the newer menu launches use the tween list and the channels too.
  ProjectStart::Instance->gameUI->gameEnded.add(this, [this] {
    ClearCurGameAllTweens();
    if (isActive()) GestoreSuoni::Instance()->stopAll();
  });
}

Ref<Controller> Controller::GetControl() { return Scene::find("GameRoot/Control")->get<Controller>(); }

void Controller::AddTween(Tween tween) { GetControl()->curGameAllTweens.add(tween); }

void Controller::EnterGame(Ref<Object> btnObj) {
  const std::string key = btnObj->name;
  // The video is asked for only when the stage is AllVedioLock and this key has not been unlocked
  // by an earlier video.
  const bool allLocked = MyGameManager::GetMyGameManager()->GetSumGameStage() == SumGameStage::AllVedioLock;
  if (!allLocked || MyGameManager::isUnlockedByVideo(key)) return GoToGame(key);
  // The key is captured by value, because the callback can run after this method has returned.
  const Action unlock = whileAlive([this, key] {
    MyGameManager::storeUnlock(key);
    GoToGame(key);
  });
  MyGameManager::ShowVideoAd(unlock, "解锁游戏成功", "unlock game succeed");
}

void Controller::GoToGame(const std::string& key) {
  // A second finger, or a video that ends late, must not start a toy over the running one.
  if (game) return;
  MyGameManager::GetMyGameManager()->CheckCurGameOnBtn(key);
  gameName = key;
  // This key loads a scene rather than a template, so game stays null and the menu is not hidden
  // here.
  if (key == "enterGame_paoPaoLong") {
    Scene::loadInBackground("Loading");
    return;
  }
  // Loaded before the buttons and the menu change, so a template that fails to load leaves the
  // menu usable.
  const Asset<Template> toy = loadToy(key);
  if (!toy) return;

  (MyGameManager::isNewUI ? newUI_OPZIONI : homeBtn)->setActive(true);
  if (MyGameManager::isNewUI) ReflashUI();
  begin(toy);
  MyGameManager::ShowAllGameIntersititialAd();
  const Action showBanner = [] { QxUtils::adManager->showBannerAd(QxAdLocation::Level); };
  MyGameManager::RunAd(showBanner, showBanner, {});
}

void Controller::begin(const Asset<Template>& toy) {
  playClick();
  MyGameManager::Vibrate(kLaunchVibrationMilliseconds);
  menu->setActive(false);
  game = instantiate(toy, {.position = Vec3(0), .rotation = fromEuler({})});
}

void Controller::RestartCurGame() {
  const Ref<Controller> control = GetControl();
  if (control->restartTween.active()) return;
  // Registering the delay in curGameAllTweens lets ClearCurGameAllTweens cancel a pending restart
  // along with the toy's other tweens.
  control->restartTween =
      MyTool::DelayToDo([control] { control->restart(); }, kRestartSeconds, &control->curGameAllTweens);
}

void Controller::restart() {
  // Emptied first, so that the new instance can ask for a restart of its own.
  restartTween = {};
  if (!game) return;
  // The replacement is loaded before the running toy is dropped: if that fails, the player keeps
  // the current one.
  const Asset<Template> toy = loadToy(gameName);
  if (!toy) return;
  dropToy();
  homeBtn->setActive(true);
  begin(toy);
}

void Controller::dropToy() {
  if (game) {
    // Hidden at once, so that its successor meets neither its bodies nor its name.
    game->setActive(false);
    // The static reference is emptied before destruction, so code that runs during it already sees
    // no running toy.
    std::exchange(game, {})->destroy();
  }
  MyAudios::Instance()->Reset();
  GestoreSuoni::Instance()->stopAll();
}

void Controller::Btn_Home() {
  // Tweens end before their toy does, so none of them runs on against a destroyed object.
  ClearCurGameAllTweens();
  restartTween = {};
  dropToy();
  RankUI::Instance()->endGame();
  playClick();
  Input::setMultiTouch(true);
  menu->setActive(true);
  // A toy may have changed global physics settings such as gravity, which would otherwise carry
  // over into the next one.
  Physics2D::resetSettings();
  Physics::resetSettings();
}

void Controller::Btn_Sound(Ref<Object> btnObj) {
  const bool on = !MyGameManager::IsOpenSound();
  showSwitch(btnObj, on);
  MyGameManager::storeSound(on);
  Audio::setPaused(false);
  Audio::setVolume(on ? 1 : 0);
}

void Controller::Btn_Vibrazione(Ref<Object> btnObj) {
  const bool on = !MyGameManager::IsOpenVibration();
  showSwitch(btnObj, on);
  MyGameManager::storeVibration(on);
}

void Controller::Vibra(std::int64_t milli) {
  // The stored setting is read again at each call, so a switch flipped during play takes effect at
  // once.
  vibrazione = MyGameManager::IsOpenVibration();
  if (vibrazione) QxUtils::Vibrate(milli);
}

void Controller::ReflashUI() {
  showSwitch(newUI_OPZIONI->find("Sound"), MyGameManager::IsOpenSound());
  showSwitch(newUI_OPZIONI->find("Vibrate"), MyGameManager::IsOpenVibration());
}

void Controller::playClick() { GestoreSuoni::Instance()->Play(audio, {.randomPitch = kClickPitchJitter}); }

}  // namespace calm
