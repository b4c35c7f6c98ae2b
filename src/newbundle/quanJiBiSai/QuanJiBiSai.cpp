/*
 * Plays a boxing match across three panels that hand over by switching each other's objects on and
 * off: the lobby passes the chosen boxer to the fight, the fight passes the outcome to the result,
 * and the result leads back to the lobby. Each panel sets itself up in onEnable, so what it reads
 * must be written before it is activated. Within the fight a state per boxer gates the moves, and
 * delayed tweens land punches and bring boxers back to idle. Equipment, points and level are kept
 * in the device's store, which lobby, fight and result read through the same static accessors.
 */
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/io/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "newbundle/common/NewBundleSwitches.h"
#include "platform/QXLocalStorage.h"
#include "platform/QxGameAnalytics.h"
#include "platform/QxUtils.h"
#include "shell/MyAudios.h"
#include "shell/MyGameManager.h"
#include "shell/MyTool.h"
#include "shell/newUI_gameUI.h"

namespace calm {

// The value empty stands for no move at all. StartRound sets it so that a following Idle takes
// effect, since Idle returns at once for a boxer already idle.
enum class QuanJiBiSai_Character_State { empty, idle, attack, defend, beHit, beXuanYue, die, huanHu };
CALM_ENUM(QuanJiBiSai_Character_State, empty, idle, attack, defend, beHit, beXuanYue, die, huanHu);

namespace {

constexpr const char* kGameName = "拳击比赛";

/// What each boxer id brings to a fight: the player's base values, the clip of its punch, the effect its landed
/// punch leaves on the target and for how long, and how a target that it finishes falls.
struct BoxerRow {
  int hp, attack;
  // Selects one of the target's effects in hitEffect; a kind other than bing, huo or dian selects
  // the xing one.
  const char* hitEffect;
  float hitSeconds;
  // Both falls are read from the winner's row: playerFall when this boxer, as the enemy, beats the
  // player, and enemyFall when the player wins with it.
  const char* playerFall;
  const char* enemyFall;
  /// Empty for none.
  const char* deathEffect;
  float deathDelay;
};
constexpr std::array<BoxerRow, 4> kBoxers{{
    {6, 1, "xing", 0.33f, "siw_tc", "siw_tc", "", 0},
    {6, 1, "dian", 0.33f, "siw_dian", "siw3_hs", "dian", 0},
    {3, 2, "bing", 0.53f, "siw_bing", "siw1", "bing", 0},
    {3, 2, "huo", 0.23f, "siw_huo", "siw2", "huo", 0.5f},
}};
// Ids start at 1. For any other id the result is null, and callers fall back to a base of 1 or
// leave the effect out.
const BoxerRow* rowOf(int id) { return id >= 1 && id <= 4 ? &kBoxers[id - 1] : nullptr; }

constexpr float kDefendSeconds = 0.85f, kHitSeconds = 0.5f, kStunSeconds = 1.3f, kCooldownSeconds = 0.8f;
// The order of these three matters: the enemy's block is decided at 0.2 s and the player's counter
// window closes at 0.23 s, both before the punch lands at 0.25 s, so either can still cancel it.
constexpr float kHitAfter = 0.25f, kBlockCheckAfter = 0.2f, kCounterWindow = 0.23f;
// The second wait starts when the first ends, so boxing begins 1.5 + 1.9 = 3.4 s after StartRound.
constexpr float kBannerFight = 1.5f, kBannerGone = 1.9f, kBellAfter = 0.5f;
// When the match is over, kNextAfterWin also times the boxers' return to idle, whoever won.
constexpr float kResultAfter = 0.8f, kNextAfterWin = 5.8f, kNextAfterLoss = 4.2f;
constexpr int kMostPartLevel = 3;

/// The equipment parts by button id: the stored level's key, the slots it dresses and what a level adds.
struct PartRow {
  const char* key;
  std::vector<std::string> slots;
  int hp, attack;
};
// The values are added once for each level bought. With every part at level 3 the player gains 3 *
// (2 + 2 + 1) = 15 hit points and 3 attack.
const std::array<PartRow, 4> kParts{{
    {"quanJiBiSai_HuBi_Level", {"zuoshou", "zuoq", "youshou", "youq"}, 0, 1},
    {"quanJiBiSai_TouKui_Level", {"touk"}, 2, 0},
    {"quanJiBiSai_XiongJia_Level", {"kaijia", "jianb"}, 2, 0},
    {"quanJiBiSai_HuXue_Level", {"zuoxi", "zuojiao", "youxig", "youjiao"}, 1, 0},
}};

void show(const Ref<Object>& object, bool shown) {
  if (object) object->setActive(shown);
}

/// Shows an object and plays one of its clips from the start.
void playFromStart(const Ref<Object>& object, const std::string& clip) {
  if (!object) return;
  object->setActive(true);
  if (const Ref<Animator> animator = object->get<Animator>()) animator->restart(clip);
}

int numberAfterLastUnderscore(const std::string& name) {
  int number = 0;
  // A name that ends in "_3" gives 3, and a name with no underscore gives 0, which
  // Btn_Add_SkillNode rejects as an id.
  const std::size_t from = name.rfind('_');
  if (from != std::string::npos) MyTool::TryParseInt(std::string_view(name).substr(from + 1), number);
  return number;
}

// Does nothing while the manager or its overlay is absent, so the panels can call it without
// checking.
void setHomeButtonShown(bool shown) {
  if (!MyGameManager::instance) return;
  if (const Ref<newUI_gameUI> overlay = MyGameManager::instance->newUI_GameUI_1) show(overlay->backMainUIBtn, shown);
}

}  // namespace

/// The boxing match's progress, read from and written to the device's store at each use.
class QuanJiBiSai_SavaManager : public Component {
 public:
  static inline Ref<QuanJiBiSai_SavaManager> Instance;

  void Init() { Instance = this; }

  static int Current_Level() {
    // A switch of -1 means not forced. A forced level hides the stored one from reads while writes
    // still reach the store: with 7 forced, a win stores 8 and the next read gives 7 again.
    const int forced = NewBundleSwitches::isTest_Set_QuanJiBiSai_CurrLevel;
    return forced != -1 ? forced : QXLocalStorage::getIntItem("quanJiBiSai_current_Level", 1);
  }
  static void set_Current_Level(int level) { QXLocalStorage::setIntItem("quanJiBiSai_current_Level", level); }
  static int SkillNode_canUse() {
    const int forced = NewBundleSwitches::isTest_Set_QuanJiBiSai_skillNode_canUse;
    // Without a stored value the player starts with 2 points.
    return forced != -1 ? forced : QXLocalStorage::getIntItem("quanJiBiSai_skillNode_canUse", 2);
  }
  static void set_SkillNode_canUse(int points) { QXLocalStorage::setIntItem("quanJiBiSai_skillNode_canUse", points); }
  /// The level of a part by its button id, 1 to 4.
  static int PartLevel(int id) { return QXLocalStorage::getIntItem(kParts.at(id - 1).key, 0); }
  // The id must be 1 to 4, since at() throws for anything else.
  static void set_PartLevel(int id, int level) { QXLocalStorage::setIntItem(kParts.at(id - 1).key, level); }
  static int HuBi_Level() { return PartLevel(1); }
  static int TouKui_Level() { return PartLevel(2); }
  static int XiongJia_Level() { return PartLevel(3); }
  static int HuXue_Level() { return PartLevel(4); }
  // A running total kept beside the part levels rather than computed from them. Whoever raises a
  // level must add the part's bonus too, as Btn_Add_SkillNode does.
  static int HasAdd_HP() { return QXLocalStorage::getIntItem("quanJiBiSai_hasAdd_HP", 0); }
  static void set_HasAdd_HP(int hp) { QXLocalStorage::setIntItem("quanJiBiSai_hasAdd_HP", hp); }
  static int HasAdd_Attack() { return QXLocalStorage::getIntItem("quanJiBiSai_hasAdd_Attack", 0); }
  static void set_HasAdd_Attack(int attack) { QXLocalStorage::setIntItem("quanJiBiSai_hasAdd_Attack", attack); }
  static bool IsFinsh_teach_1() {
    return QXLocalStorage::getStringItem("quanJiBiSai_isFinish_teach_1", "false") == "true";
  }
  static void set_IsFinsh_teach_1(bool done) {
    QXLocalStorage::setStringItem("quanJiBiSai_isFinish_teach_1", done ? "true" : "false");
  }
  static bool IsFinsh_teach_2() {
    return QXLocalStorage::getStringItem("quanJiBiSai_isFinish_teach_2", "false") == "true";
  }
  static void set_IsFinsh_teach_2(bool done) {
    QXLocalStorage::setStringItem("quanJiBiSai_isFinish_teach_2", done ? "true" : "false");
  }
};

CALM_COMPONENT(QuanJiBiSai_SavaManager) {}

using Save = QuanJiBiSai_SavaManager;

/// The template's root: it opens the lobby and lends the panels its clips and the equipment.
class QuanJiBiSai_GameControl : public Component {
 public:
  static inline Ref<QuanJiBiSai_GameControl> Instance;

  Ref<Object> mainUIObj, gameUIObj, gameUIObj_forward, jieSuanUIObj;
  Ref<QuanJiBiSai_SavaManager> quanJiBiSai_SavaManager;
  Ref<Object> mainScene, gameScene;
  Asset<Clip> aduioClip_duiJu_win, aduioClip_duiJu_lose, aduioClip_fightStart, aduioClip_defend, aduioClip_beXuanYun,
      aduioClip_beHit, aduioClip_attack_normal, aduioClip_attack_dian, aduioClip_attack_bing;

  void StartUp() {
    // The children go off before their common root goes on, so panels that were left active do not
    // start up with it. The lobby is then the one that is opened.
    for (const char* path : {"GameRoot_StartNeedHide/GameCanvas/ui", "GameRoot_StartNeedHide/ForwardCanvas",
                             "GameRoot_StartNeedHide/GameSpace"}) {
      MyTool::HideObjAllChildObj(object()->find(path));
    }
    show(object()->find("GameRoot_StartNeedHide"), true);
    show(mainUIObj, true);
  }

  /// Dresses a boxer in the stored equipment: each part above level 0 shows that level in each of its slots.
  void SetCharacterPartSkin_Skin(Ref<Object> skeleton, int /*character*/) {
    if (!skeleton) return;
    for (int id = 1; id <= 4; ++id) {
      const int level = Save::PartLevel(id);
      if (level > 0) ChangePartSkin(skeleton, "lv_" + std::to_string(level), kParts[id - 1].slots);
    }
  }

  /// In each listed slot, shows the piece of that skin and hides the others.
  static void ChangePartSkin(Ref<Object> skeleton, const std::string& skin, const std::vector<std::string>& slots) {
    // A slot that the skeleton lacks is skipped. A slot that has no piece of the wanted name ends
    // up showing none.
    for (const std::string& name : slots) {
      const Ref<Object> slot = skeleton->findBelow(name);
      if (!slot) continue;
      for (const auto& piece : slot->ownChildren()) piece->setActive(piece->name == skin);
    }
  }

  void play(const Asset<Clip>& clip) { MyAudios::Instance()->PlaySound(clip); }

 private:
  void onStart() override {
    Instance = this;
    QuanJiBiSai_SavaManager::Instance = quanJiBiSai_SavaManager;
    StartUp();
  }
};

CALM_COMPONENT(QuanJiBiSai_GameControl) {
  FIELDS(mainUIObj, gameUIObj, gameUIObj_forward, jieSuanUIObj, quanJiBiSai_SavaManager, mainScene, gameScene,
         aduioClip_duiJu_win, aduioClip_duiJu_lose, aduioClip_fightStart, aduioClip_defend, aduioClip_beXuanYun,
         aduioClip_beHit, aduioClip_attack_normal, aduioClip_attack_dian, aduioClip_attack_bing);
}

// Declared ahead because the fight opens the result panel and the result panel refreshes the
// fight. ToJieSuan is therefore defined at the end, where both classes are complete.
class QuanJiBiSai_JieSuanUI;

/// The fight: best of three bouts against an opponent drawn for the stored level.
class QuanJiBiSai_GameUI : public Component {
 public:
  using State = QuanJiBiSai_Character_State;
  enum class Side { player, enemy };

  Ref<QuanJiBiSai_GameControl> quanJiBiSai_GameControl;
  Ref<Text> remainSkinNodeTxt;
  std::vector<Ref<Object>> playerWinNodes, enemyWinNodes, playerFailNodes, enemyFailNodes;
  Ref<Text> playerAttackText, playerHPText, enemyAttackText, enemyHPText;
  int playerWinNum = 0, enemyWinNum = 0;
  // Counts from 1 and goes up as soon as a bout ends, so between bouts it already names the next
  // one.
  int currHuiHe = 1;
  int currCharacter = 1, currEnemy = 1;
  // The full values are set once a match, and each bout starts by copying them into player_hp and
  // enemy_hp.
  int player_hp_full = 0, player_hp = 0, player_attack = 0, enemy_hp_full = 0, enemy_hp = 0, enemy_attack = 0;
  // The first is off while a button cools down. The second is on from the end of the banner to the
  // finishing punch, and delayed steps test it because the bout may end while they wait.
  bool canClickFightBtn = false, curDuiJuIsStart = false;
  Ref<Object> defendBtn_txObj, attackBtn_txObj;
  Ref<Image> defendBtn_cdObj, attackBtn_cdObj;
  Ref<Object> tx_beHit_bing_p, tx_beHit_huo_p, tx_beHit_dian_p, tx_beHit_xing_p, tx_beHit_bing_e, tx_beHit_huo_e,
      tx_beHit_dian_e, tx_beHit_xing_e;
  Ref<Object> tx_die_bing_p, tx_die_huo_p, tx_die_dian_p, tx_die_bing_e, tx_die_huo_e, tx_die_dian_e;
  Ref<Object> huiHeStartAni_cn, huiHeStartAni_en, duiJu_win_ani, duiJu_lose_ani;
  std::vector<Ref<Object>> players, enemys;
  Ref<Object> player, enemy;
  Ref<Object> playersObj, enemysObj;
  /// Which side is in front: the attacker's parent gets 9, the other's 10.
  int playersObjZ = 10, enemysObjZ = 10;
  State playerState = State::idle, enemyState = State::idle;
  /// The animation that each boxer was last told to play.
  std::map<Ref<Object>, std::string> skeletonAniDicts;
  Tween tween_playerBeHitDelay;
  Ref<Object> btn_attack, btn_defend;
  /// Jolts a little when a punch lands.
  Ref<Object> fightCamera;
  /// By bout number: -1 not played, 1 won by the player, 0 lost. Index 0 carries no bout.
  std::vector<int> winScores{-1, -1, -1, -1};
  // Holds every delay and tween of the fight, so that onDisable can stop them together.
  TweenList allTweens{this};

  void ShowAd() {
    if (QxUtils::openAd) QxGameAnalytics::GameStart(Save::Current_Level(), kGameName);
  }

  void InitGameData() {
    const BoxerRow* row = rowOf(currCharacter);
    const int forced = NewBundleSwitches::isTest_Set_QuanJiBiSai_player_hp;
    // A forced value replaces the whole sum, bonus included. Otherwise boxer 3 with a stored bonus
    // of 4 starts with 3 + 4 = 7.
    player_hp_full = player_hp = forced != -1 ? forced : (row ? row->hp : 1) + Save::HasAdd_HP();
    player_attack = (row ? row->attack : 1) + Save::HasAdd_Attack();
  }

  void ResetData() {
    canClickFightBtn = false;
    curDuiJuIsStart = false;
    playerWinNum = enemyWinNum = 0;
    currHuiHe = 1;
    show(huiHeStartAni_cn, false);
    show(huiHeStartAni_en, false);
    tween_playerBeHitDelay = {};
    winScores.assign(4, -1);
  }

  // Draws the opponent from the player's own values, so InitGameData has to run first. Better
  // equipment therefore also raises the opponent's numbers.
  void SetLevel() {
    const int level = Save::Current_Level();
    Log::info("当前关卡：{}", level);
    // Bounds of what is added to the player's values: a weaker opponent up to level 6, a slightly
    // weaker one up to 15, and an equal or better one from 16.
    const auto [low, high] = level <= 6 ? std::pair{-3, -2} : level <= 15 ? std::pair{-2, -1} : std::pair{0, 1};
    // Attack and hit points are drawn separately and have floors. At level 4 with attack 2 and 6
    // hit points, a draw of -3 for each gives attack max(1, -1) = 1 and max(3, 3) = 3 hit points.
    enemy_attack = std::max(1, player_attack + MyTool::GetRandomIntNum(low, high));
    const int forced = NewBundleSwitches::isTest_Set_QuanJiBiSai_enemy_hp;
    enemy_hp = forced != -1 ? forced : std::max(3, player_hp + MyTool::GetRandomIntNum(low, high));
    enemy_hp_full = enemy_hp;
    currEnemy = MyTool::GetRandomIntNum(1, 4);
    for (int i = 0; i < int(players.size()); ++i) show(players[i], i + 1 == currCharacter);
    for (int i = 0; i < int(enemys.size()); ++i) show(enemys[i], i + 1 == currEnemy);
    // A boxer number without an entry leaves this empty, and play then skips it.
    player = currCharacter >= 1 && currCharacter <= int(players.size()) ? players[currCharacter - 1] : Ref<Object>();
    // Any of the four ids can be drawn, so enemys needs four entries.
    enemy = enemys.at(currEnemy - 1);
    if (quanJiBiSai_GameControl) quanJiBiSai_GameControl->SetCharacterPartSkin_Skin(player, currCharacter);
  }

  // Refills both boxers, clears the last bout's effects and runs the banner. The buttons and the
  // enemy stay inactive until the banner's second delay ends. The scores are left alone, because
  // ResetData clears those once a match.
  void StartRound() {
    show(btn_attack, true);
    show(btn_defend, true);
    player_hp = player_hp_full;
    enemy_hp = enemy_hp_full;
    for (const Ref<Object>& effect : allEffects()) show(effect, false);
    show(duiJu_win_ani, false);
    show(duiJu_lose_ani, false);
    playerState = enemyState = State::empty;
    play(player, GetRandIdleAniName());
    play(enemy, GetRandIdleAniName());
    SetUI();
    after(kBellAfter, [this] { sound(quanJiBiSai_GameControl->aduioClip_fightStart); });
    const Ref<Object> banner = MyGameManager::isChinese() ? huiHeStartAni_cn : huiHeStartAni_en;
    const std::array<const char*, 3> rounds{"round1", "round2", "round3"};
    // A number past 3, which the N key can reach, shows the plain "round" clip.
    playFromStart(banner, currHuiHe >= 1 && currHuiHe <= 3 ? rounds[currHuiHe - 1] : "round");
    after(kBannerFight, [this, banner] {
      playFromStart(banner, "fight");
      after(kBannerGone, [this, banner] {
        show(banner, false);
        // Must be set before Idle(Side::enemy) below, which schedules the enemy's first attack
        // only in a running bout.
        curDuiJuIsStart = true;
        canClickFightBtn = true;
        playerState = enemyState = State::empty;
        Idle(Side::player);
        Idle(Side::enemy);
      });
    });
  }

  void SetUI() {
    setHomeButtonShown(false);
    if (remainSkinNodeTxt)
      remainSkinNodeTxt->text =
          format("{}{}", MyGameManager::isChinese() ? "技能点：" : "Skill points: ", Save::SkillNode_canUse());
    // Two bouts are shown because a third one decides the match. With winScores {-1, 1, 0, -1},
    // bout 1 lights the player's win and the enemy's loss, bout 2 the reverse. A score of -1
    // lights nothing.
    for (int bout = 1; bout <= 2; ++bout) {
      const int score = winScores.at(bout);
      show(playerWinNodes.at(bout - 1), score == 1);
      show(enemyFailNodes.at(bout - 1), score == 1);
      show(playerFailNodes.at(bout - 1), score == 0);
      show(enemyWinNodes.at(bout - 1), score == 0);
    }
    if (playerAttackText) playerAttackText->text = std::to_string(player_attack);
    if (playerHPText) playerHPText->text = std::to_string(player_hp);
    if (enemyAttackText) enemyAttackText->text = std::to_string(enemy_attack);
    if (enemyHPText) enemyHPText->text = std::to_string(enemy_hp);
  }

  std::string GetRandIdleAniName() { return MyTool::GetRandomIntNum(1, 10) > 4 ? "daiji" : "daiji2"; }
  std::string GetRandAttackAniName() { return MyTool::GetRandomIntNum(1, 10) > 4 ? "gongji1" : "gongji2"; }

  void Idle(Side side) {
    State& state = stateOf(side);
    // Repeated calls are harmless: several delays may ask for idle, and only a real change
    // restarts the animation and the enemy's timer.
    if (state == State::idle) return;
    state = State::idle;
    for (const char* kind : {"bing", "huo", "dian"}) show(deathEffect(side, kind), false);
    play(boxerOf(side), GetRandIdleAniName());
    // This is what keeps the enemy fighting: each return to idle schedules its next punch 1 to 2 s
    // later. The old timer is killed first so that two punches are not queued.
    if (side == Side::enemy && curDuiJuIsStart) {
      enemyAttackTimer.kill();
      enemyAttackTimer = after(MyTool::GetRandomFloatNum(1, 2), [this] { Attack(Side::enemy); });
    }
  }

  // Starts a punch whose hit and return to idle are separate delays, so a block can cancel them
  // before 0.25 s. The two sides are blocked differently: the enemy rolls for it, the player has
  // to press in time.
  void Attack(Side side) {
    State& state = stateOf(side);
    if (state == State::attack) return;
    // The player's side of these conditions is checked by Btn_Attack before it calls here.
    if (side == Side::enemy && (state == State::beXuanYue || !curDuiJuIsStart)) return;
    state = State::attack;
    const std::string animation = GetRandAttackAniName();
    setFront(side);
    sound(attackClip(side == Side::player ? currCharacter : currEnemy));
    play(boxerOf(side), animation);
    Pending& pending = pendingOf(side);
    // Delays left from this boxer's last punch would otherwise end the new one early or land an
    // extra hit.
    pending.idle.kill();
    pending.hit.kill();
    // The two punch animations get their own lengths, 0.53 s and 0.5 s.
    pending.idle = after(animation == "gongji1" ? 0.53f : 0.5f, [this, side] {
      if (curDuiJuIsStart) Idle(side);
    });
    const Side target = other(side);
    pending.hit = after(kHitAfter, [this, target] { BeHit(target); });
    if (side == Side::player) {
      // An idle enemy blocks on a roll of 1 or 2. Counted from the press, the block comes at 0.2
      // s, the player's stun at 0.3 s and the return to idle at 0.3 + 1.3 = 1.6 s.
      after(kBlockCheckAfter, [this] {
        if (enemyState != State::idle || MyTool::GetRandomIntNum(1, 10) > 2) return;
        playerPending.idle.kill();
        playerPending.hit.kill();
        Defend(Side::enemy);
        after(0.1f, [this] { BeXuanYue(Side::player); });
      });
    } else {
      // A defence that is up at any frame of the punch's wind-up stuns the puncher.
      auto countered = std::make_shared<bool>(false);
      enemyPending.counter.kill();
      enemyPending.counter = MyTool::TweenUpdate(
          [this, countered] {
            // A defence raised before the punch counts as well, as long as it is still up when the
            // window opens.
            if (*countered || playerState != State::defend) return;
            *countered = true;
            // The enemy's own return to idle goes too, or it would end the stun after about half a
            // second.
            enemyPending.idle.kill();
            enemyPending.hit.kill();
            BeXuanYue(Side::enemy);
          },
          kCounterWindow, {}, &allTweens);
    }
  }

  void Defend(Side side) {
    State& state = stateOf(side);
    if (state == State::defend) return;
    state = State::defend;
    sound(quanJiBiSai_GameControl->aduioClip_defend);
    play(boxerOf(side), "fanyu");
    after(kDefendSeconds, [this, side] {
      if (curDuiJuIsStart) Idle(side);
    });
  }

  // Lands a punch on this side. A raised defence is not looked at here, because blocking works by
  // killing the pending hit beforehand. A defence raised after the counter window therefore does
  // not stop the damage.
  void BeHit(Side side) {
    State& state = stateOf(side);
    // A boxer still reeling from a hit takes no second one, and a punch that arrives after the
    // bout has ended does nothing.
    if (state == State::beHit || !curDuiJuIsStart) return;
    state = State::beHit;
    // A reference, so the subtraction and the clamp change the side's own field.
    int& hp = side == Side::player ? player_hp : enemy_hp;
    // With 3 hit points against an attack of 2, the first punch leaves 1 and the second gives -1,
    // which is raised to 0 and ends the bout.
    hp -= side == Side::player ? enemy_attack : player_attack;
    bool ended = false;
    if (hp <= 0) {
      hp = 0;
      ended = true;
      CurrDuiJu_End(side == Side::enemy);
    }
    // The effect comes from the row of the boxer who punched, not the one who was hit.
    if (const BoxerRow* row = rowOf(side == Side::player ? currEnemy : currCharacter)) {
      const Ref<Object> effect = hitEffect(side, row->hitEffect);
      // An effect that is still showing is left to finish, so its earlier delayed hide cannot cut
      // off a fresh one.
      if (effect && !effect->activeSelf()) {
        playFromStart(effect, "animation");
        after(row->hitSeconds, [effect] { show(effect, false); });
      }
    }
    sound(quanJiBiSai_GameControl->aduioClip_beHit);
    jolt(ended ? 0.09f : 0.04f);
    // The finishing punch has already started the fall in Die, which the flinch would replace.
    if (!ended) {
      play(boxerOf(side), "shouji");
      tween_playerBeHitDelay = after(kHitSeconds, [this, side] {
        tween_playerBeHitDelay = {};
        if (curDuiJuIsStart) Idle(side);
      });
    }
    SetUI();
  }

  void BeXuanYue(Side side) {
    State& state = stateOf(side);
    if (state == State::beXuanYue) return;
    state = State::beXuanYue;
    sound(quanJiBiSai_GameControl->aduioClip_beXuanYun);
    play(boxerOf(side), "xuanyun");
    after(kStunSeconds, [this, side] {
      if (curDuiJuIsStart) Idle(side);
    });
  }

  // Plays the loser's fall as the winner's row describes it. If enemy 2 beats the player the fall
  // is "siw_dian"; if the player wins with boxer 2, the enemy falls with "siw3_hs". Both add the
  // "dian" effect.
  void Die(Side side) {
    State& state = stateOf(side);
    if (state == State::die) return;
    state = State::die;
    const BoxerRow* winner = rowOf(side == Side::player ? currEnemy : currCharacter);
    if (!winner) return;
    play(boxerOf(side), side == Side::player ? winner->playerFall : winner->enemyFall);
    if (*winner->deathEffect == 0) return;
    const Ref<Object> effect = deathEffect(side, winner->deathEffect);
    // Boxer 4's effect waits half a second into the fall; the others start with it.
    if (winner->deathDelay > 0)
      after(winner->deathDelay, [effect] { playFromStart(effect, "animation"); });
    else
      playFromStart(effect, "animation");
  }

  // Has no state check, since the winner is usually still in its punch when the bout ends.
  void HuanHu(Side side) {
    stateOf(side) = State::huanHu;
    play(boxerOf(side), "shengli");
  }

  void CurrDuiJu_End(bool playerWon) {
    // Lets the first finishing punch end the bout and turns later calls away, so a win is not
    // counted twice.
    if (!curDuiJuIsStart) return;
    canClickFightBtn = false;
    // Cleared before the poses below, so that delays still pending from the bout do not pull the
    // boxers back to idle.
    curDuiJuIsStart = false;
    enemyAttackTimer.kill();
    // Only bouts 1 to 3 are kept; a bout that a debug key has numbered beyond them goes unrecorded.
    if (currHuiHe >= 1 && currHuiHe < int(winScores.size())) winScores.at(currHuiHe) = playerWon ? 1 : 0;
    ++currHuiHe;
    HuanHu(playerWon ? Side::player : Side::enemy);
    Die(playerWon ? Side::enemy : Side::player);
    ++(playerWon ? playerWinNum : enemyWinNum);
    SetUI();
    sound(playerWon ? quanJiBiSai_GameControl->aduioClip_duiJu_win : quanJiBiSai_GameControl->aduioClip_duiJu_lose);
    // Two wins settle the match. After a win, a loss and a win the player reaches 2 in bout 3 and
    // no further bout is started.
    if (playerWinNum >= 2 || enemyWinNum >= 2) {
      after(kResultAfter, [this, playerWon] { ToJieSuan(playerWon); });
      after(kNextAfterWin, [this] {
        // The bout is over here, so the enemy's Idle changes its pose without scheduling another
        // punch.
        Idle(Side::player);
        Idle(Side::enemy);
      });
      return;
    }
    const Ref<Object> banner = playerWon ? duiJu_win_ani : duiJu_lose_ani;
    playFromStart(banner, "animation");
    after(playerWon ? kNextAfterWin : kNextAfterLoss, [this, banner] {
      show(banner, false);
      StartRound();
    });
  }

  void ToJieSuan(bool playerWon);

  // Starts the shared cooldown of both buttons. Their overlays empty together over 0.8 s, and the
  // buttons work again when that ends.
  void EnterCd() {
    show(attackBtn_txObj, false);
    show(defendBtn_txObj, false);
    for (const Ref<Image>& overlay : {attackBtn_cdObj, defendBtn_cdObj}) {
      if (!overlay) continue;
      overlay->object()->setActive(true);
      overlay->fillAmount = 1;
    }
    cooldown.kill();
    cooldown = tweens
                   .value(this, 1.0f, 0.0f, kCooldownSeconds,
                          [this](float fill) {
                            for (const Ref<Image>& overlay : {attackBtn_cdObj, defendBtn_cdObj})
                              if (overlay) overlay->fillAmount = fill;
                          })
                   .ease(Ease::Linear)
                   .onComplete([this] {
                     for (const Ref<Image>& overlay : {attackBtn_cdObj, defendBtn_cdObj})
                       if (overlay) overlay->object()->setActive(false);
                     // If the bout ended meanwhile the buttons stay off, and StartRound frees them
                     // after its banner.
                     if (curDuiJuIsStart) canClickFightBtn = true;
                   })
                   .in(allTweens);
  }

  void Btn_Attack() {
    if (!canClickFightBtn || playerState == State::beXuanYue) return;
    // Blocks both buttons, not just the one pressed, until the cooldown ends.
    canClickFightBtn = false;
    tween_playerBeHitDelay.kill();
    tween_playerBeHitDelay = {};
    Attack(Side::player);
    playFromStart(attackBtn_txObj, "animation");
    // The buttons come back 0.2 + 0.8 = 1 s after the press, longer than either punch lasts.
    after(0.2f, [this] { EnterCd(); });
  }

  void Btn_Defend() {
    if (!canClickFightBtn || playerState == State::beXuanYue) return;
    canClickFightBtn = false;
    tween_playerBeHitDelay.kill();
    tween_playerBeHitDelay = {};
    playFromStart(defendBtn_txObj, "animation");
    Defend(Side::player);
    // The cooldown ends 0.05 + 0.8 = 0.85 s after the press, which is also how long the defence
    // stays up.
    after(0.05f, [this] { EnterCd(); });
  }

  void Btn_Back();

 private:
  // The delays of one punch. Each side has its own set, so a block cancels the puncher's and
  // leaves the other's running. The counter window is used for the enemy's punches.
  struct Pending {
    Tween idle, hit, counter;
  };
  Pending playerPending, enemyPending;
  Tween enemyAttackTimer, cooldown, joltTween;
  // Where the camera stands before any jolt. It is taken in onWake, as later readings could fall
  // in mid-swing.
  Vec3 cameraRest{};

  Tween after(float seconds, Action action) { return MyTool::DelayToDo(std::move(action), seconds, &allTweens); }
  void sound(const Asset<Clip>& clip) { MyAudios::Instance()->PlaySound(clip); }
  State& stateOf(Side side) { return side == Side::player ? playerState : enemyState; }
  Pending& pendingOf(Side side) { return side == Side::player ? playerPending : enemyPending; }
  Ref<Object> boxerOf(Side side) const { return side == Side::player ? player : enemy; }
  static Side other(Side side) { return side == Side::player ? Side::enemy : Side::player; }

  const Asset<Clip>& attackClip(int id) const {
    const QuanJiBiSai_GameControl& root = *quanJiBiSai_GameControl;
    // Boxers 1 and 4 share the normal punch sound.
    return id == 2 ? root.aduioClip_attack_dian : id == 3 ? root.aduioClip_attack_bing : root.aduioClip_attack_normal;
  }

  /// Asks a boxer for an animation, unless it was asked for that one last.
  void play(const Ref<Object>& boxer, const std::string& animation) {
    if (!boxer) return;
    // Creates an empty entry for a boxer seen for the first time, so its first request goes
    // through.
    std::string& last = skeletonAniDicts[boxer];
    if (last == animation) return;
    last = animation;
    if (const Ref<Animator> animator = boxer->get<Animator>()) animator->play(animation, 0);
  }

  /// The camera shakes off a landed punch, harder for the one that ends a bout.
  void jolt(float size) {
    if (!fightCamera) return;
    joltTween.kill();
    joltTween = tweens
                    .value(this, 1.0f, 0.0f, 0.25f,
                           [this, size](float left) {
                             // The swing shrinks with left and is 0 at the end, which puts the
                             // camera back exactly at rest. Over the 0.25 s the sine runs through
                             // 38 radians, about six swings.
                             const float swing = size * left * std::sin(left * 38.0f);
                             fightCamera->setLocalPosition(cameraRest + Vec3(swing, swing * 0.5f, 0));
                           })
                    .ease(Ease::Linear)
                    .in(allTweens);
  }

  void setFront(Side attacker) {
    playersObjZ = attacker == Side::player ? 9 : 10;
    enemysObjZ = attacker == Side::enemy ? 9 : 10;
    // In the ring the one who punches steps a little towards the camera, in front of the other.
    for (const auto& [parent, z] : {std::pair{playersObj, playersObjZ}, std::pair{enemysObj, enemysObjZ}}) {
      if (!parent) continue;
      const Vec3 at = parent->localPosition();
      // A rank of 9 gives 0.12 and 10 gives 0. The depth is set from the rank rather than added
      // to, so repeated punches do not make a boxer creep forward.
      parent->setLocalPosition({at.x, at.y, (10 - z) * 0.12f});
    }
  }

  Ref<Object> hitEffect(Side side, std::string_view kind) const {
    const bool p = side == Side::player;
    if (kind == "bing") return p ? tx_beHit_bing_p : tx_beHit_bing_e;
    if (kind == "huo") return p ? tx_beHit_huo_p : tx_beHit_huo_e;
    if (kind == "dian") return p ? tx_beHit_dian_p : tx_beHit_dian_e;
    return p ? tx_beHit_xing_p : tx_beHit_xing_e;
  }
  Ref<Object> deathEffect(Side side, std::string_view kind) const {
    const bool p = side == Side::player;
    if (kind == "bing") return p ? tx_die_bing_p : tx_die_bing_e;
    if (kind == "huo") return p ? tx_die_huo_p : tx_die_huo_e;
    // Any kind other than bing or huo ends here, so callers pass one of the three kinds that
    // exist.
    return p ? tx_die_dian_p : tx_die_dian_e;
  }
  // StartRound hides what is listed here. An effect missing from the list could stay visible into
  // the next bout.
  std::vector<Ref<Object>> allEffects() const {
    return {tx_beHit_bing_p, tx_beHit_huo_p,  tx_beHit_dian_p, tx_beHit_xing_p, tx_beHit_bing_e,
            tx_beHit_huo_e,  tx_beHit_dian_e, tx_beHit_xing_e, tx_die_bing_p,   tx_die_huo_p,
            tx_die_dian_p,   tx_die_bing_e,   tx_die_huo_e,    tx_die_dian_e};
  }

  void onWake() override {
    if (fightCamera) cameraRest = fightCamera->localPosition();
  }

  // The order counts: InitGameData supplies the values from which SetLevel draws the opponent, and
  // ResetData sets the bout number that StartRound announces. The lobby must have written
  // currCharacter before this runs.
  void onEnable() override {
    ShowAd();
    InitGameData();
    ResetData();
    show(quanJiBiSai_GameControl->gameScene, true);
    show(quanJiBiSai_GameControl->gameUIObj_forward, true);
    SetLevel();
    StartRound();
    SetUI();
  }

  void onUpdate() override {
    // W and S open the result panel as a win or a loss at once. N goes on to the next bout without
    // scoring the current one.
    if (Input::keyPressed("W")) ToJieSuan(true);
    if (Input::keyPressed("S")) ToJieSuan(false);
    if (Input::keyPressed("N")) {
      ++currHuiHe;
      StartRound();
    }
  }

  void onDisable() override {
    // Pending punches, banners and the delayed result would otherwise go on acting on a fight that
    // has been left.
    allTweens.killAll();
    // A jolt killed halfway leaves the camera off its place. A rest position of zero is taken to
    // mean that none was recorded.
    if (fightCamera && cameraRest != Vec3()) fightCamera->setLocalPosition(cameraRest);
    if (!quanJiBiSai_GameControl) return;
    show(quanJiBiSai_GameControl->gameScene, false);
    show(quanJiBiSai_GameControl->gameUIObj_forward, false);
  }
};

CALM_COMPONENT(QuanJiBiSai_GameUI) {
  FIELDS(quanJiBiSai_GameControl, remainSkinNodeTxt, playerWinNodes, enemyWinNodes, playerFailNodes, enemyFailNodes,
         playerAttackText, playerHPText, enemyAttackText, enemyHPText, playerWinNum, enemyWinNum, currHuiHe,
         currCharacter, currEnemy, player_hp_full, player_hp, player_attack, enemy_hp_full, enemy_hp, enemy_attack,
         canClickFightBtn, curDuiJuIsStart, defendBtn_txObj, attackBtn_txObj, defendBtn_cdObj, attackBtn_cdObj,
         tx_beHit_bing_p, tx_beHit_huo_p, tx_beHit_dian_p, tx_beHit_xing_p, tx_beHit_bing_e, tx_beHit_huo_e,
         tx_beHit_dian_e, tx_beHit_xing_e, tx_die_bing_p, tx_die_huo_p, tx_die_dian_p, tx_die_bing_e, tx_die_huo_e,
         tx_die_dian_e, huiHeStartAni_cn, huiHeStartAni_en, duiJu_win_ani, duiJu_lose_ani, players, enemys, player,
         enemy, playersObj, enemysObj, playersObjZ, enemysObjZ, playerState, enemyState, btn_attack, btn_defend,
         fightCamera, winScores);
  HANDLERS(Btn_Attack, Btn_Defend, Btn_Back);
}

/// The lobby: choose a boxer, spend skill points on its equipment, and go to the ring.
class QuanJiBiSai_MainUI : public Component {
 public:
  Ref<QuanJiBiSai_GameControl> quanJiBiSai_GameControl;
  std::vector<Ref<Object>> cnObjs, enObjs;
  Ref<Text> remainSkinNodeTxt;
  Ref<Object> teachPanel;
  int currCharacter = 1;
  Ref<Text> hpText, attackText;
  std::vector<Ref<Object>> lans_huBi, lans_touKui, lans_kuiJia, lans_huXue;
  std::vector<Ref<Object>> mainUI_characters;
  std::vector<Ref<Object>> tx_shengJis;
  TweenList allTweens{this};

  // Leaving the lobby kills the delayed hides of these effects, so one may still be switched on
  // when the lobby opens again.
  void ResetUI() {
    for (const Ref<Object>& effect : tx_shengJis) show(effect, false);
  }

  // Shows the lesson that is still open. The first ends when Btn_Play is pressed and the second
  // when part 2 is upgraded, so the second normally appears on the next visit to the lobby.
  void SetTeach() {
    if (!teachPanel) return;
    if (Save::IsFinsh_teach_1() && Save::IsFinsh_teach_2()) {
      teachPanel->setActive(false);
      return;
    }
    teachPanel->setActive(true);
    const Ref<Object> first = teachPanel->find("teachState_1"), second = teachPanel->find("teachState_2");
    if (Save::IsFinsh_teach_1()) {
      show(first, false);
      show(second, true);
    } else {
      show(first, true);
      if (first) {
        // The first lesson has two steps: "1" stays until the right arrow is pressed, then "2"
        // until play is pressed.
        show(first->find("1"), true);
        show(first->find("2"), false);
      }
      show(second, false);
    }
  }

  void SetUI() {
    setHomeButtonShown(true);
    if (remainSkinNodeTxt) remainSkinNodeTxt->text = std::to_string(Save::SkillNode_canUse());
    const BoxerRow* row = rowOf(currCharacter);
    // The same sum that InitGameData uses, so the lobby shows what the fight will start with,
    // unless a forced value is set. Boxer 4 with a bonus of 2 shows 3 + 2 = 5.
    if (hpText) hpText->text = std::to_string((row ? row->hp : 1) + (row ? Save::HasAdd_HP() : 0));
    if (attackText) attackText->text = std::to_string((row ? row->attack : 1) + (row ? Save::HasAdd_Attack() : 0));
    for (int id = 1; id <= 4; ++id) {
      const int level = Save::PartLevel(id);
      // Level 2 lights the first two icons of the part and leaves the rest dark.
      const std::vector<Ref<Object>>& icons = lansOf(id);
      for (int j = 0; j < int(icons.size()); ++j)
        if (icons[j]) show(icons[j]->find("On"), j + 1 <= level);
    }
    show(quanJiBiSai_GameControl->mainScene, true);
    for (int i = 0; i < int(mainUI_characters.size()); ++i) show(mainUI_characters[i], i + 1 == currCharacter);
    if (currCharacter >= 1 && currCharacter <= int(mainUI_characters.size()))
      quanJiBiSai_GameControl->SetCharacterPartSkin_Skin(mainUI_characters[currCharacter - 1], currCharacter);
  }

  void Btn_Select_Left() {
    MyAudios::Instance()->PlayGameBtnCommonSound_1();
    // The choice wraps round: left of 1 is 4, and in Btn_Select_Right right of 4 is 1.
    currCharacter = currCharacter <= 1 ? 4 : currCharacter - 1;
    SetUI();
  }

  void Btn_Select_Right() {
    MyAudios::Instance()->PlayGameBtnCommonSound_1();
    currCharacter = currCharacter >= 4 ? 1 : currCharacter + 1;
    SetUI();
    if (!Save::IsFinsh_teach_1() && teachPanel) {
      show(teachPanel->find("teachState_1/1"), false);
      show(teachPanel->find("teachState_1/2"), true);
    }
  }

  void Btn_Play() {
    if (!Save::IsFinsh_teach_1()) {
      if (teachPanel) show(teachPanel->find("teachState_1/2"), false);
      Save::set_IsFinsh_teach_1(true);
    }
    MyAudios::Instance()->PlayGameBtnCommonSound_1();
    object()->setActive(false);
    const Ref<Object> fight = quanJiBiSai_GameControl->gameUIObj;
    // Has to happen before the fight is shown, because its onEnable reads currCharacter at once.
    if (const Ref<QuanJiBiSai_GameUI> game = fight ? fight->get<QuanJiBiSai_GameUI>() : nullptr)
      game->currCharacter = currCharacter;
    show(fight, true);
  }

  /// The button's name ends in the part's id, 1 to 4.
  void Btn_Add_SkillNode(Ref<Object> button) {
    MyAudios::Instance()->PlayGameBtnCommonSound_1();
    const int id = button ? numberAfterLastUnderscore(button->name) : 0;
    if (id < 1 || id > 4) return;
    const int points = Save::SkillNode_canUse();
    if (points <= 0) return;
    const int level = Save::PartLevel(id);
    // Levels 0 to 2 can still be raised. At level 3 the press costs no point and just refreshes
    // the panel.
    const bool upgraded = level <= kMostPartLevel - 1;
    if (upgraded) {
      // Level, points and bonus change together. Raising part 2 from level 1 with 2 points in hand
      // stores level 2, leaves 1 point and adds 2 hit points.
      Save::set_PartLevel(id, level + 1);
      Save::set_SkillNode_canUse(points - 1);
      const PartRow& part = kParts[id - 1];
      if (part.hp) Save::set_HasAdd_HP(Save::HasAdd_HP() + part.hp);
      if (part.attack) Save::set_HasAdd_Attack(Save::HasAdd_Attack() + part.attack);
      if (id == 2 && !Save::IsFinsh_teach_2()) {
        if (teachPanel) {
          show(teachPanel->find("teachState_2"), false);
          teachPanel->setActive(false);
        }
        Save::set_IsFinsh_teach_2(true);
      }
    }
    SetUI();
    if (!upgraded) return;
    // The level just bought, not the stored one: an edition that drops writes would read the old level back.
    const Ref<Object> icon = lansOf(id).at(level);
    if (icon) {
      tweens.sequence().append(tweens.scale(icon, 1.2f, 0.3f)).append(tweens.scale(icon, 1.0f, 0.1f)).in(allTweens);
    }
    // The effects serve as a small pool: the first one not showing is used for 1.6 s. When all are
    // busy the upgrade goes without one.
    for (const Ref<Object>& effect : tx_shengJis) {
      if (!effect || effect->activeSelf()) continue;
      playFromStart(effect, "animation");
      MyTool::DelayToDo([effect] { show(effect, false); }, 1.6f, &allTweens);
      break;
    }
  }

 private:
  const std::vector<Ref<Object>>& lansOf(int id) const {
    switch (id) {
      case 1:
        return lans_huBi;
      case 2:
        return lans_touKui;
      case 3:
        return lans_kuiJia;
      default:
        return lans_huXue;
    }
  }

  void onStart() override { MyTool::InitLanguageObjs(cnObjs, enObjs); }

  void onEnable() override {
    ResetUI();
    SetTeach();
    SetUI();
  }

  void onDisable() override {
    allTweens.killAll();
    if (quanJiBiSai_GameControl) show(quanJiBiSai_GameControl->mainScene, false);
  }
};

CALM_COMPONENT(QuanJiBiSai_MainUI) {
  FIELDS(quanJiBiSai_GameControl, cnObjs, enObjs, remainSkinNodeTxt, teachPanel, currCharacter, hpText, attackText,
         lans_huBi, lans_touKui, lans_kuiJia, lans_huXue, mainUI_characters, tx_shengJis);
  HANDLERS(Btn_Select_Left, Btn_Select_Right, Btn_Play, Btn_Add_SkillNode);
}

/// The outcome of a match, and its reward.
class QuanJiBiSai_JieSuanUI : public Component {
 public:
  Ref<QuanJiBiSai_GameControl> quanJiBiSai_GameControl;
  // Written by ToJieSuan before the panel is activated, because onEnable picks the titles, panels
  // and reward from it.
  bool isWin = false;
  Ref<Object> winPanel, failPanel;
  std::vector<Ref<Object>> cnObjs, enObjs;
  Ref<Object> gameEndAni_win, gameEndAni_lose, caiDai, jieSuanAni_cn, jieSuanAni_en;
  TweenList allTweens{this};

  void ShowAd() {
    if (!QxUtils::openAd) return;
    if (isWin)
      QxGameAnalytics::GameWin(Save::Current_Level(), kGameName);
    else
      QxGameAnalytics::GameFail(Save::Current_Level(), kGameName);
  }

  void Btn_Contine_Restart() {
    MyAudios::Instance()->PlayGameBtnCommonSound_1();
    object()->setActive(false);
    // Switching the fight off also stops its remaining delays, among them the boxers' late return
    // to idle.
    show(quanJiBiSai_GameControl->gameUIObj, false);
    show(quanJiBiSai_GameControl->mainUIObj, true);
  }

 private:
  void onStart() override { MyTool::InitLanguageObjs(cnObjs, enObjs); }

  // Besides showing the outcome this pays the reward, so each activation with isWin set grants
  // another point and another level.
  void onEnable() override {
    const Ref<QuanJiBiSai_GameUI> fight = fightPanel();
    if (fight) {
      // They stay hidden until the next StartRound shows them again.
      show(fight->btn_attack, false);
      show(fight->btn_defend, false);
    }
    for (const Ref<Object>& each : {gameEndAni_win, gameEndAni_lose, caiDai, jieSuanAni_cn, jieSuanAni_en})
      show(each, false);
    if (isWin) {
      playFromStart(caiDai, "animation");
      MyTool::DelayToDo([this] { show(caiDai, false); }, 2.4f, &allTweens);
    }
    const Ref<Object> title = MyGameManager::isChinese() ? jieSuanAni_cn : jieSuanAni_en;
    playFromStart(title, isWin ? "shengli-cx" : "shibai-cx");
    // The title's second clip takes over from its opening one, which is given 0.36 s for a win and
    // 0.53 s for a loss.
    MyTool::DelayToDo([this, title] { playFromStart(title, isWin ? "shengli-daiji" : "shibai-daiji"); },
                      isWin ? 0.36f : 0.53f, &allTweens);
    // Reports the level just played, so it has to come before the level is raised below.
    ShowAd();
    show(winPanel, isWin);
    show(failPanel, !isWin);
    if (isWin) {
      Save::set_SkillNode_canUse(Save::SkillNode_canUse() + 1);
      // The points text of the fight was written before the reward, so it is refreshed here.
      if (fight) fight->SetUI();
      // Brings on stronger opponents at the steps in SetLevel: a win at level 6 stores 7, and the
      // draw moves from -3 or -2 to -2 or -1.
      Save::set_Current_Level(Save::Current_Level() + 1);
    }
  }

  void onDisable() override { allTweens.killAll(); }

  Ref<QuanJiBiSai_GameUI> fightPanel() const {
    const Ref<Object> panel = quanJiBiSai_GameControl ? quanJiBiSai_GameControl->gameUIObj : nullptr;
    return panel ? panel->get<QuanJiBiSai_GameUI>() : nullptr;
  }
};

CALM_COMPONENT(QuanJiBiSai_JieSuanUI) {
  FIELDS(quanJiBiSai_GameControl, isWin, winPanel, failPanel, cnObjs, enObjs, gameEndAni_win, gameEndAni_lose, caiDai,
         jieSuanAni_cn, jieSuanAni_en);
  HANDLERS(Btn_Contine_Restart);
}

void QuanJiBiSai_GameUI::ToJieSuan(bool playerWon) {
  const Ref<Object> panel = quanJiBiSai_GameControl->jieSuanUIObj;
  if (!panel) return;
  if (const Ref<QuanJiBiSai_JieSuanUI> result = panel->get<QuanJiBiSai_JieSuanUI>()) result->isWin = playerWon;
  // Going off and on again makes onEnable run even if the panel was already showing.
  panel->setActive(false);
  panel->setActive(true);
}

// Leaves the match without a result or reward. Hiding the fight kills its delays, so a result
// still waiting to open does not appear over the lobby.
void QuanJiBiSai_GameUI::Btn_Back() {
  MyAudios::Instance()->PlayGameBtnCommonSound_1();
  object()->setActive(false);
  show(quanJiBiSai_GameControl->jieSuanUIObj, false);
  show(quanJiBiSai_GameControl->mainUIObj, true);
}

}  // namespace calm
