/*
 * Keeps the standing of a run of several games and drives the panels shown around it.
 * SquidGameController reads the stored record at its start, works on its own copies of difficulty,
 * game index and gold, and writes them back through onSaveData. The progress bar and the gold
 * counter are drawn from those copies, so a method that changes one must also ask for the redraw.
 * The card flip and the reward panel report back through callbacks handed to them, while the win
 * and failure panels act on the shell's menu directly. Lookups that find nothing leave null
 * references, which the later methods test before use.
 */
#include "squid/oldRun/SquidGameController.h"

#include "engine/anim/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "platform/QXLocalStorage.h"
#include "shell/MyAudios.h"
#include "shell/ProjectStart.h"
#include "shell/newUI_mainUI.h"
#include "squid/common/CommonTQ.h"

namespace calm {

CALM_COMPONENT(TQ::ProessItemCtrl) { FIELDS(m_itemIconList, m_RectTransform); }
CALM_COMPONENT(TQ::TestTqController) {
  FIELDS(m_MenuObj, m_diffUI, m_gameUI, m_CurrentTemplateName);
  HANDLERS(onClickSelectGameCB, onClickBackGameUICB, onClickDiffCB, onSetMenuState, onResetMenuUI);
}
CALM_COMPONENT(SquidGameController) {
  BASE(TQ::BaseGameComponent);
  FIELDS(m_CurrentTotalGoldCount, m_CurrentGameDifficulty, m_CurrentGameProessIndex, m_CurrentRoundGoldCount,
         m_IsReadlyUseFreeTimesUI, m_CurrentShowTotalGoldCount, m_CurrentSigleGold, m_IsStartGoldAnimation, m_UIObj,
         m_RoundText, m_CurrentGoldCount, m_goldParentPoint, m_LineIamge, m_proessParent, m_proessItem, m_logoobj,
         m_Btn_QuitSquid, m_ProessCtrlList, TestRotio, selectYouYuGame);
  HANDLERS(onClickQuitSquidCB, onCurrentGameOverFunc, onFinishRun);
}
CALM_COMPONENT(RedCardController) {
  FIELDS(IsRedCard, m_Rigidbody, isblueplay, islistergrond, IslisterOver, m_smalltime, done);
}
CALM_COMPONENT(ResultAccountController) {
  BASE(TQ::BaseGameComponent);
  FIELDS(m_LevelDes, m_RewardGoldCount, m_Bt_Nextlevel, m_LevelDesRect, m_RewardGoldRect);
  HANDLERS(onClickNextlevelCB, onCloseUI);
}
CALM_COMPONENT(ResultAccountRoleCtrl) { FIELDS(m_Rigidbody, m_Animator); }
CALM_COMPONENT(ResultWinController) {
  FIELDS(winClip);
  HANDLERS(Btn_Home, Btn_ContinueGame);
}
CALM_COMPONENT(ResultFailController) {
  FIELDS(loseClip, fallObjRb);
  HANDLERS(Btn_Home, Btn_RestartGame);
}
CALM_COMPONENT(ResultWinAniamtionctrl) {}

namespace {

constexpr float kLineDelay = 0.1f, kLineInset = 60;
constexpr int kCountUpStep = 2, kLandingBuzz = 150;
constexpr float kStrikeLift = 3, kSettleCheck = 0.5f, kSettledSpeed = 0.3f;
constexpr float kFallForce = 3000;

// Accepts a null object, so callers can pass on the result of a failed lookup untested.
void show(Ref<Object> object, bool shown) {
  if (object) object->setActive(shown);
}

/// Between 150 and 200 degrees either way: lying on its face.
bool faceDown(float degrees) {
  // The sign is dropped first because the same pose can read as 170 or -170; both give 170 and
  // pass, while 120 fails.
  const float turn = std::abs(degrees);
  return turn >= 150 && turn <= 200;
}

/// The angle about x of an orientation, in -180 to 180, read from where its up axis points.
float pitchOf(Quat rotation) {
  // A turn by t about x carries the up axis to (0, cos t, sin t), and atan2 of z over y gives t
  // back: 170 degrees yields 170. A half turn about z also points up straight down and reads as
  // 180 either way round, so it counts as face down too.
  const Vec3 up = rotation * Vec3(0, 1, 0);
  return std::atan2(up.z, up.y) * kToDegrees;
}

/// The shell's menu object, which the panels go back to.
Ref<Object> mainMenu() {
  // Null when the shell is not running or has no scene root; the panels' buttons then still close
  // their panel.
  if (!ProjectStart::Instance || !ProjectStart::Instance->game_scene_root) return {};
  return ProjectStart::Instance->game_scene_root->find("GameRoot/MyCanvas/MainUI");
}

void playButtonSound() {
  if (const Ref<MyAudios> audios = MyAudios::Instance()) audios->PlayGameBtnCommonSound_1();
}

void playPanelClip(const Asset<Clip>& clip) {
  if (const Ref<MyAudios> audios = MyAudios::Instance(); audios && clip) audios->PlaySound(clip, false, 1, 1);
}

void resetSounds() {
  if (const Ref<MyAudios> audios = MyAudios::Instance()) audios->Reset();
}

}  // namespace

// The record

namespace TQ {

std::string SaveData::toJson() const {
  // The key names must match those fromJson reads, since a key it does not find silently leaves
  // the default value.
  return Json::object({{"m_GameDifficulty", m_GameDifficulty},
                       {"m_GameProessIndex", m_GameProessIndex},
                       {"m_PlayerHaveGoldCount", m_PlayerHaveGoldCount},
                       {"m_IsReadlyUseFreeTimesUI", m_IsReadlyUseFreeTimesUI}})
      .dump();
}

std::optional<SaveData> SaveData::fromJson(const std::string& text) {
  const std::optional<Json> json = Json::tryParse(text);
  // Text that is not a JSON object gives no record at all. onStart tells that apart from a record
  // that merely lacks some keys.
  if (!json || !json->isObject()) return {};
  SaveData record;
  try {
    auto read = [&](const char* name, auto& member) {
      // An absent or null key keeps the member's default, so a record with fewer keys still loads.
      const Json* value = json->find(name);
      if (!value || value->isNull()) return;
      // One lambda serves both member types. The branch is chosen at compile time, with decay
      // stripping the reference so that the comparison with bool works.
      if constexpr (std::is_same_v<std::decay_t<decltype(member)>, bool>)
        member = value->asBool();
      else
        member = value->asInt();
    };
    read("m_GameDifficulty", record.m_GameDifficulty);
    read("m_GameProessIndex", record.m_GameProessIndex);
    read("m_PlayerHaveGoldCount", record.m_PlayerHaveGoldCount);
    read("m_IsReadlyUseFreeTimesUI", record.m_IsReadlyUseFreeTimesUI);
  } catch (const DataError&) {
    // One value that raises DataError rejects the whole record, so a half-filled one is never
    // returned.
    return {};
  }
  return record;
}

// The progress bar's slots

void ProessItemCtrl::onWake() {
  m_RectTransform = object();
  // Cleared first so that the list holds just this object's own children, in child order.
  // onSetProessItemState relies on that order.
  m_itemIconList.clear();
  for (int i = 0; i < object()->childCount(); ++i) m_itemIconList.push_back(object()->child(i));
}

void ProessItemCtrl::onSetProessItemState(int t_state) {
  // The state is used as a child index: the icon at that place is shown and the others are hidden.
  // The children's order must therefore follow the state values, and a state beyond the list hides
  // them all.
  for (int i = 0; i < int(m_itemIconList.size()); ++i) show(m_itemIconList[std::size_t(i)], i == t_state);
  // The slot's visible icon has just changed, so the bar that holds the slots is laid out again.
  if (m_RectTransform && m_RectTransform->parent())
    if (const Ref<LayoutGroup> layout = m_RectTransform->parent()->get<LayoutGroup>()) layout->arrange();
}

// The test menu

void TestTqController::onWake() {
  intance = this;
  m_MenuObj = Scene::find("Canvas");
  // Falls back on this component's own object when the search finds nothing but the component
  // itself sits on the canvas.
  if (!m_MenuObj && object()->name == "Canvas") m_MenuObj = object();
  if (m_MenuObj) {
    m_diffUI = m_MenuObj->find("diffs");
    m_gameUI = m_MenuObj->find("games");
  }
  onResetMenuUI();
}

void TestTqController::onDestroy() {
  // Cleared only while it still points here, so a component destroyed late does not wipe out a
  // newer one that has taken its place.
  if (intance == this) intance = {};
}

void TestTqController::onResetMenuUI() {
  show(m_diffUI, false);
  show(m_gameUI, true);
}

void TestTqController::onClickSelectGameCB(std::string t_name) {
  m_CurrentTemplateName = std::move(t_name);
  show(m_gameUI, false);
  show(m_diffUI, true);
}

void TestTqController::onClickBackGameUICB() {
  m_CurrentTemplateName = "-1";
  show(m_diffUI, false);
  show(m_gameUI, true);
}

void TestTqController::onClickDiffCB(int) { show(m_MenuObj, false); }

void TestTqController::onSetMenuState(bool isshow) {
  show(m_MenuObj, isshow);
  // Showing the menu again returns it to the list of games, even if it was hidden from the
  // difficulty page.
  if (isshow) onResetMenuUI();
}

}  // namespace TQ

// The run

int SquidGameController::progressOf(TestGame game) {
  // Gives a game's place in the run, counted from 0, so 拔河 with 2 is the third. The default of -1
  // means that no game is singled out, which onWake and onStart both test for.
  switch (game) {
    case TestGame::扔球:
      return 3;
    case TestGame::木头人:
      return 0;
    case TestGame::画饼:
      return 1;
    case TestGame::玻璃桥:
      return 4;
    case TestGame::酷跑:
      return 5;
    case TestGame::拔河:
      return 2;
    default:
      return -1;
  }
}

void SquidGameController::onWake() {
  TestRotio = progressOf(selectYouYuGame);
  // A singled-out game starts from a blank record. The stored one has to be emptied here, before
  // onStart reads it.
  if (TestRotio != -1) onDeteSaveData();
  Instance = this;

  m_UIObj = Scene::find("Canvas/UI");
  // Leaving here keeps the UI references null and the slot list empty, which the drawing methods
  // tolerate.
  if (!m_UIObj) return Log::error("the run has no Canvas/UI");
  auto text = [&](std::string_view path) {
    const Ref<Object> found = m_UIObj->find(path);
    return found ? found->get<Text>() : Ref<Text>();
  };
  m_RoundText = text("Round");
  m_CurrentGoldCount = text("goldparent/count");
  m_goldParentPoint = m_UIObj->find("goldparent");
  m_LineIamge = m_UIObj->find("line");
  m_proessParent = m_UIObj->find("proess");
  m_proessItem = m_UIObj->find("proess/proessitem");
  m_logoobj = m_UIObj->find("logo");
  m_Btn_QuitSquid = m_UIObj->find("QuitSquid");
  if (m_Btn_QuitSquid)
    if (const Ref<Button> quit = m_Btn_QuitSquid->get<Button>())
      quit->clicked.add(this, [this] { onClickQuitSquidCB(); });

  m_ProessCtrlList.clear();
  if (!m_proessItem || !m_proessParent) return;
  // The template is itself the first slot and one copy is added per game, which makes one slot
  // more than there are games. With a total of 6 there are seven: 0 to 5 for the games and 6 for
  // the end of the bar.
  std::vector<Ref<Object>> slots{m_proessItem};
  for (int i = 0; i < m_TotalGameCount; ++i) slots.push_back(instantiate(m_proessItem, {.parent = m_proessParent}));
  for (const Ref<Object>& slot : slots)
    if (const Ref<TQ::ProessItemCtrl> control = slot->get<TQ::ProessItemCtrl>()) m_ProessCtrlList.push_back(control);
  if (const Ref<LayoutGroup> layout = m_proessParent->get<LayoutGroup>()) layout->arrange();
}

void SquidGameController::onDestroy() {
  if (Instance == this) Instance = {};
}

void SquidGameController::onStart() {
  const std::string stored = QXLocalStorage::getStringItem(TQ::SaveData::kKey);
  // An empty text means nothing is stored, and m_CurrentSaveData keeps its initial values.
  if (!stored.empty()) {
    if (const std::optional<TQ::SaveData> record = TQ::SaveData::fromJson(stored)) {
      m_CurrentSaveData = *record;
    } else {
      // A damaged record would stop the run before it starts: it begins afresh instead.
      Log::warning("the stored run record cannot be read, so the run starts afresh: {}", stored);
      m_CurrentSaveData = {};
    }
  }
  m_CurrentGameDifficulty = m_CurrentSaveData.m_GameDifficulty;
  m_CurrentGameProessIndex = m_CurrentSaveData.m_GameProessIndex;
  // The shown amount starts equal to the real one, so the counter does not run up from zero when
  // the scene opens.
  m_CurrentTotalGoldCount = m_CurrentShowTotalGoldCount = m_CurrentSaveData.m_PlayerHaveGoldCount;
  m_IsReadlyUseFreeTimesUI = m_CurrentSaveData.m_IsReadlyUseFreeTimesUI;
  // Must follow the copy from the record, which would otherwise overwrite the chosen index, and
  // precede onUpdateProessData, which draws from it.
  if (TestRotio != -1) m_CurrentGameProessIndex = TestRotio;
  onUpdateProessData();
  onUpdateGoldCount(false);
}

void SquidGameController::onSetComnonUIState(bool isShow, bool isonlyshowgold) {
  // Hiding the root hides the gold counter as well. The parts below are switched separately, so
  // isonlyshowgold leaves the counter visible without the round text, line, bar, logo and quit
  // button.
  show(m_UIObj, isShow);
  for (const Ref<Object>& part :
       {m_RoundText ? m_RoundText->object() : Ref<Object>(), m_LineIamge, m_proessParent, m_logoobj, m_Btn_QuitSquid})
    show(part, !isonlyshowgold);
}

void SquidGameController::onUpdateProessData() {
  // The final slot stands for the end of the bar and not for a game, so it is tested first and
  // keeps the state Last whatever the index. With seven slots and index 2, slots 0 and 1 are
  // Finished, 2 is Current, 3 to 5 are Ahead and 6 is Last.
  const int last = int(m_ProessCtrlList.size()) - 1;
  for (int a = 0; a <= last; ++a) {
    const Ref<TQ::ProessItemCtrl>& slot = m_ProessCtrlList[std::size_t(a)];
    if (!slot) continue;
    const int state = a == last                       ? TQ::ProessItemCtrl::Last
                      : a < m_CurrentGameProessIndex  ? TQ::ProessItemCtrl::Finished
                      : a == m_CurrentGameProessIndex ? TQ::ProessItemCtrl::Current
                                                      : TQ::ProessItemCtrl::Ahead;
    slot->onSetProessItemState(state);
  }
  run(DetimeFunc(
      [this] {
        // Runs after kLineDelay, so the width is the one the bar has by then: a bar 700 wide gives
        // a line of 640. The references are tested inside the callback because they are used later
        // than they were captured.
        if (m_LineIamge && m_proessParent)
          m_LineIamge->setSize({m_proessParent->size().x - kLineInset, m_LineIamge->size().y});
      },
      kLineDelay));
}

void SquidGameController::onUpdateGoldCount(bool isAniamtion) {
  if (!isAniamtion) {
    // Also cancels a count-up in progress; otherwise onUpdate would go on changing the text.
    m_IsStartGoldAnimation = false;
    m_CurrentShowTotalGoldCount = m_CurrentTotalGoldCount;
    if (m_CurrentGoldCount) m_CurrentGoldCount->text = std::to_string(m_CurrentTotalGoldCount);
    return;
  }
  m_CurrentSigleGold = kCountUpStep;
  // The count-up starts from the amount last shown, so the caller raises m_CurrentTotalGoldCount
  // first and leaves the shown amount alone.
  if (m_CurrentGoldCount) m_CurrentGoldCount->text = std::to_string(m_CurrentShowTotalGoldCount);
  m_IsStartGoldAnimation = true;
}

void SquidGameController::onUpdate() {
  if (!m_IsStartGoldAnimation) return;
  if (m_CurrentShowTotalGoldCount <= m_CurrentTotalGoldCount) {
    // The step is added once per update, not scaled by time, so a gain of 500 takes 250 updates.
    // The clamp below handles odd gaps: from 97 towards 100 the counter shows 99, would reach 101,
    // and is set to 100 and stopped.
    m_CurrentShowTotalGoldCount += m_CurrentSigleGold;
    if (m_CurrentShowTotalGoldCount >= m_CurrentTotalGoldCount) {
      m_CurrentShowTotalGoldCount = m_CurrentTotalGoldCount;
      m_IsStartGoldAnimation = false;
    }
  }
  if (m_CurrentGoldCount) m_CurrentGoldCount->text = std::to_string(m_CurrentShowTotalGoldCount);
}

void SquidGameController::onCurrentGameOverFunc() {
  ++m_CurrentGameProessIndex;
  // After the last game the index equals the total and the bar is left as it was. The index stays
  // there until onFinishRun sets it back to 0. Nothing is stored here.
  if (m_CurrentGameProessIndex < m_TotalGameCount) onUpdateProessData();
}

void SquidGameController::onFinishRun(int reward) {
  // Gold already counted in m_CurrentRoundGoldCount is set against the reward: a reward of 500
  // with 200 counted adds 300. This has to be worked out before the round's count is cleared
  // below.
  if (const int credit = std::abs(reward - m_CurrentRoundGoldCount); credit != 0) {
    m_CurrentTotalGoldCount += credit;
    onUpdateGoldCount(false);
  }
  ++m_CurrentGameDifficulty;
  m_CurrentGameProessIndex = m_CurrentRoundGoldCount = 0;
  // Saved last, so that the record holds the raised difficulty, the index 0 and the new total
  // together.
  onSaveData();
}

void SquidGameController::onSaveData() {
  // The record is filled from the working fields just before it is written, so a change made only
  // to m_CurrentSaveData is lost here. The amount shown by the counter is not stored, only the
  // real total.
  m_CurrentSaveData.m_GameDifficulty = m_CurrentGameDifficulty;
  m_CurrentSaveData.m_GameProessIndex = m_CurrentGameProessIndex;
  m_CurrentSaveData.m_PlayerHaveGoldCount = m_CurrentTotalGoldCount;
  m_CurrentSaveData.m_IsReadlyUseFreeTimesUI = m_IsReadlyUseFreeTimesUI;
  QXLocalStorage::setStringItem(TQ::SaveData::kKey, m_CurrentSaveData.toJson());
}

void SquidGameController::onSetIsUseFreeTimes(bool used) {
  m_IsReadlyUseFreeTimesUI = used;
  // Writes the complete record, so the current game index and gold are stored along with the flag.
  onSaveData();
}

Vec3 SquidGameController::onGetGoldPointVec() const {
  return m_goldParentPoint ? m_goldParentPoint->position() : Vec3();
}

// The store keeps no empty text apart from a missing one, so an empty record is no record.
void SquidGameController::onDeteSaveData() { QXLocalStorage::setStringItem(TQ::SaveData::kKey, ""); }

// Nothing is saved on the way out; the stored record stays as the last onSaveData left it.
void SquidGameController::onClickQuitSquidCB() { Scene::loadInBackground("Main"); }

// The card flip

void RedCardController::onStart() {
  // A body that is already set is kept; the object's own is only the fallback.
  if (!m_Rigidbody) m_Rigidbody = get<Body>();
}

void RedCardController::onContactBegin(const Contact& contact) {
  if (!contact.object) return;
  const std::string& name = contact.object->name;
  if (!IsRedCard) {
    // Only the first contact of a card that is not red counts, whatever it touches. If that is the
    // plane the flip ends; later contacts return here, so finish cannot run twice.
    if (std::exchange(isblueplay, true)) return;
    if (name == "Plane") {
      CommonTQ::onPlayIphoneShakeByTime(kLandingBuzz);
      finish();
    }
    return;
  }
  // The first touch of Paper_Blue throws the red card up and arms the landing test. Without that
  // touch, contact with the plane is ignored. isblueplay stays set, so the card is lifted once
  // only.
  if (name == "Paper_Blue" && !isblueplay) {
    isblueplay = true;
    // VelocityChange adds the speed directly, whatever the card's mass.
    if (m_Rigidbody) m_Rigidbody->addForce({0, kStrikeLift, 0}, ForceMode::VelocityChange);
    islistergrond = true;
  } else if (name == "Plane" && islistergrond) {
    CommonTQ::onPlayIphoneShakeByTime(kLandingBuzz);
    // Disarmed at once, so that a bounce on the plane does not count as a second landing.
    islistergrond = false;
    // A card already face down is left to settle, and onUpdate finishes it. At any other angle the
    // body is stopped, the card is set to exactly 180 degrees about x, and the flip ends at once.
    if (faceDown(pitchOf(object()->rotation()))) {
      IslisterOver = true;
    } else {
      if (m_Rigidbody) m_Rigidbody->stop();
      object()->setLocalEuler({180, 0, 0});
      finish();
    }
  }
}

void RedCardController::onUpdate() {
  if (!IsRedCard || !IslisterOver) return;
  m_smalltime += Time::delta();
  if (m_smalltime < kSettleCheck) return;
  // Restarting the timer spaces the checks half a second apart. Only upward speed prolongs the
  // wait: at 0.8 the card waits for another check, at 0.1 it finishes.
  m_smalltime = 0;
  if (m_Rigidbody && m_Rigidbody->velocity().y > kSettledSpeed) return;
  IslisterOver = false;
  finish();
}

void RedCardController::finish() {
  // The callback is optional and runs before done.
  if (m_OverCB) m_OverCB();
  done();
}

// The reward panel

void ResultAccountController::onWake() {
  const Ref<Object> canvas = object()->find("Canvas");
  if (!canvas) return Log::error("the reward panel has no Canvas");
  auto text = [&](std::string_view path) {
    const Ref<Object> found = canvas->find(path);
    return found ? found->get<Text>() : Ref<Text>();
  };
  m_LevelDes = text("list_01/leveldes");
  m_RewardGoldCount = text("list_02/goldcount");
  m_Bt_Nextlevel = canvas->find("BtNextLevel");
  if (m_Bt_Nextlevel)
    if (const Ref<Button> next = m_Bt_Nextlevel->get<Button>())
      next->clicked.add(this, [this] { onClickNextlevelCB(); });
  m_LevelDesRect = canvas->find("list_01");
  m_RewardGoldRect = canvas->find("list_02");
}

void ResultAccountController::onInitResultAccountData(int, int rewardgoldcount, Action t_nextcb) {
  m_nextlevelcb = std::move(t_nextcb);
  // The first argument, which is unnamed, is not used; only the gold amount is filled in.
  if (m_RewardGoldCount) m_RewardGoldCount->text = std::to_string(rewardgoldcount);
  // Laid out after the text is set, because the width of the new number affects the row.
  for (const Ref<Object>& row : {m_LevelDesRect, m_RewardGoldRect})
    if (row)
      if (const Ref<LayoutGroup> layout = row->get<LayoutGroup>()) layout->arrange();
  onPlayAudio("UI_final_win", 1, 0, 1);
}

void ResultAccountController::onClickNextlevelCB() {
  // Called before closing, since the callback is held by this component and onCloseUI destroys its
  // object.
  if (m_nextlevelcb) m_nextlevelcb();
  onCloseUI();
}

void ResultAccountController::onCloseUI() { object()->destroy(); }

void ResultAccountRoleCtrl::onStart() {
  if (!m_Rigidbody) m_Rigidbody = get<Body>();
  if (m_Rigidbody) m_Rigidbody->addForce({0, -10, 0}, ForceMode::VelocityChange);
}

void ResultAccountRoleCtrl::onPhysicsStep() {
  if (!m_Rigidbody) return;
  // Runs each physics step and turns any rise into a fall of the same speed, dropping sideways
  // motion: (1, 4, 0) becomes (0, -4, 0). The figure therefore cannot bounce back up after the
  // push given in onStart.
  if (const float up = m_Rigidbody->velocity().y; up > 0) m_Rigidbody->setVelocity({0, -up, 0});
}

// The win and failure panels

void ResultWinController::onEnable() { playPanelClip(winClip); }

void ResultWinController::Btn_Home() {
  playButtonSound();
  // The menu is switched on before this panel goes; without a menu the panel still closes.
  if (const Ref<Object> menu = mainMenu()) menu->setActive(true);
  object()->destroy();
}

void ResultWinController::Btn_ContinueGame() {
  playButtonSound();
  if (const Ref<Object> menu = mainMenu())
    if (const Ref<newUI_mainUI> main = menu->get<newUI_mainUI>()) main->ContinueYouYuGame();
  object()->destroy();
}

void ResultWinController::onDestroy() {
  // Done on destruction, so the panel's sound ends whichever button closed it. The reset acts on
  // the shared MyAudios, not just on this clip.
  resetSounds();
  allTweens.killAll();
}

void ResultFailController::onEnable() {
  // Given each time the panel is enabled. In Force mode the push depends on the body's mass,
  // unlike the VelocityChange pushes above.
  if (fallObjRb) fallObjRb->addForce({0, -kFallForce, 0}, ForceMode::Force);
  playPanelClip(loseClip);
}

void ResultFailController::Btn_Home() {
  playButtonSound();
  if (const Ref<Object> menu = mainMenu()) menu->setActive(true);
  object()->destroy();
}

void ResultFailController::Btn_RestartGame() {
  playButtonSound();
  if (const Ref<Object> menu = mainMenu())
    if (const Ref<newUI_mainUI> main = menu->get<newUI_mainUI>()) main->ContinueYouYuGame();
  object()->destroy();
}

void ResultFailController::onDestroy() { resetSounds(); }

void ResultWinAniamtionctrl::onStart() {
  // Rocks the object about x to -5, then 3, then back to 0 degrees, in steps of 1, 1.6 and 0.4, a
  // cycle of 3. Ending at 0 lets the endless loop start over without a jump.
  toyTweens.sequence()
      .ownedBy(this)
      .append(toyTweens.rotateLocal(object(), {-5, 0, 0}, 1))
      .append(toyTweens.rotateLocal(object(), {3, 0, 0}, 1.6f))
      .append(toyTweens.rotateLocal(object(), {0, 0, 0}, 0.4f))
      .loops(-1)
      .in(allTweens);
}

}  // namespace calm
