/*
 * Runs a crocodile-dentist game: the player pulls healthy teeth, and touching a decayed one shuts
 * the mouth and restarts the level. EYuYaYi_GameControl draws a level's teeth, shows them, and
 * then moves between states that decide whether a tap counts and whether a delayed step may still
 * act. EYuYaYi_YaChi takes the press on a tooth and tells the controller to fail, win or go on.
 * Teeth are known by numbers from 1, which are read from object names and give the place in each
 * layer. Timed steps use the tween list of EYuYaYi_SumControl, so that reference must be set
 * before the controller starts.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/Skeleton.h"
#include "engine/input/Pointer.h"
#include "engine/ui/Image.h"
#include "gameplay/Takes.h"
#include "platform/QXLocalStorage.h"
#include "platform/QxGameAnalytics.h"
#include "shell/MyAudios.h"
#include "shell/MyGameManager.h"
#include "shell/MyTool_animation.h"
#include "shell/RankUI.h"

namespace calm {

// The three Idle states take taps and the other four refuse them, as canTouchYaChi decides. The
// idle timer runs in Idle_normal alone.
enum class EYuYaYi_EYuTou_State { ReadyStart, Idle_normal, Idle_dianJi, Idle_daGe, Win, Fail, DaPenTi };
CALM_ENUM(EYuYaYi_EYuTou_State, ReadyStart, Idle_normal, Idle_dianJi, Idle_daGe, Win, Fail, DaPenTi);
// The layers share tooth numbers. NormalYaChi follows curShowNums and shrinks as teeth are pulled,
// XiaoYa is shown for the whole starting set even after a pull, and YaChong holds the worms of the
// decayed teeth.
enum class EYuYaYi_YaChi_Type { NormalYaChi, XiaoYa, YaChong, YaChongZou };
CALM_ENUM(EYuYaYi_YaChi_Type, NormalYaChi, XiaoYa, YaChong, YaChongZou);

namespace {

constexpr const char* kTemplate = "newAb1_enterGame_yaYi";
constexpr const char* kGameName = "牙医";
// The head's number is appended to form the storage key, as in unlock_eYuYaYi_3, so changing this
// prefix forgets earlier unlocks.
constexpr const char* kUnlockKey = "unlock_eYuYaYi_";
constexpr std::array<const char*, 5> kHeadSkins{"1ey", "2bai", "3hui", "4laoh", "5lan"};
constexpr int kLastTableLevel = 7;

/// The teeth shown, the decayed count and the colour of each level from 1; later levels are the last row's.
struct LevelRow {
  std::vector<int> shown;
  int decayed, colour;
};
// Must stay above kLevels, which copies it: such objects in one file are initialised in the order
// they are written.
const std::vector<int> kAllTeeth{1, 2, 3, 4, 5, 6, 7, 8, 9};
// The decayed count has to be smaller than the number of teeth shown, or no healthy tooth is left
// to pull. The last row's colour is not used, since InitYaChiLevelNum draws one for levels past
// the table.
const std::array<LevelRow, 8> kLevels{{{{4, 5}, 1, 1},
                                       {{3, 4, 5, 6}, 1, 4},
                                       {{3, 4, 5, 6, 7}, 1, 6},
                                       {{2, 3, 4, 5, 6, 7, 8}, 1, 7},
                                       {kAllTeeth, 2, 2},
                                       {kAllTeeth, 3, 1},
                                       {kAllTeeth, 4, 5},
                                       {kAllTeeth, 5, 0}}};
// Level 7 gives index 6 and level 8 gives index 7, as does any level below 1, so no level can lead
// outside the table.
const LevelRow& rowOf(int level) { return kLevels.at(level >= 1 && level <= kLastTableLevel ? level - 1 : 7); }

/// Where route 4 flings each worm, by tooth number.
constexpr std::array<Vec3, 9> kFlingTargets{{{1268, 0, 0},
                                             {1345, 522, 0},
                                             {1416, 1099, 0},
                                             {711, 1578, 0},
                                             {-113, 1786, 0},
                                             {-858, 1465, 0},
                                             {-1205, 1005, 0},
                                             {-1240, 468, 0},
                                             {-997, 0, 0}}};

/// The number after the first "_" of a name; 0 when there is none.
int numberInName(const std::string& name) {
  // "tooth_4_big" gives 4 and "tooth_12" gives 12, since without a second "_" the number runs to
  // the end of the name.
  const std::size_t from = name.find('_');
  if (from == std::string::npos) return 0;
  const std::size_t to = name.find('_', from + 1);
  int number = 0;
  MyTool::TryParseInt(std::string_view(name).substr(from + 1, to == std::string::npos ? to : to - from - 1), number);
  return number;
}

bool holds(const std::vector<int>& numbers, int number) { return std::ranges::find(numbers, number) != numbers.end(); }

}  // namespace

/// Owns every tween and timer of the game, which die with it.
class EYuYaYi_SumControl : public Component {
 public:
  TweenList allTweens{this};
};

CALM_COMPONENT(EYuYaYi_SumControl) {}

/// The crocodile dentist: pull the healthy teeth, and remember which ones the worms were in.
class EYuYaYi_GameControl : public Component {
 public:
  Ref<EYuYaYi_SumControl> eYuYaYi_SumControl;
  int currGameLevel = 1;
  static inline Ref<EYuYaYi_GameControl> eYuYaYi_GameControl;
  std::vector<Ref<AudioPlayer>> audioSourcesList;
  Ref<AudioPlayer> bgAudioSource, yanHuaAudioSource, daGeSource, miFengFei;
  Asset<Clip> yaoClip, miFengDing, daPenTiClip, suiPingClip;
  /// The takes of a pulled tooth.
  std::vector<Asset<Clip>> pressClip;
  Ref<Object> suiPingImgObj, imgWarnObj;
  EYuYaYi_EYuTou_State eYuYaYi_EYuTou_State = EYuYaYi_EYuTou_State::ReadyStart;
  // startShowNums is made up of curHaoYaNums (healthy) and curZhuYaNums (decayed), and stays fixed
  // for the round; curShowNums is the same set less the teeth pulled. youBaoYaChongNums lists the
  // decayed teeth whose worm plays "ya2" on the way out, or holds just -1 for none.
  std::vector<int> startShowNums, curShowNums, curHaoYaNums, curZhuYaNums, youBaoYaChongNums;
  int color = 1;
  int curHasTouHaoYa = 0;
  // Seconds spent idle, and the limit at which a hiccup or sneeze starts. The first limit is 7;
  // later ones are drawn between 5 and 7.
  float penTi_timer = 0, enterPenTi_time = 7;
  // Raised once a level after the first is ready, lowered when an idle event starts, and raised
  // again when that event ends undisturbed.
  bool canCheckEnter_daGe_daPenti_state = false;
  MyTool::SkinRecord skinDicts;
  Ref<Object> tou;
  // In each of these lists entry i belongs to tooth i + 1. Empty entries are allowed, and
  // SetAllYaChi skips them.
  std::vector<Ref<Object>> xiaoYaChis, normalYaChis, yaChongs, yaChong_zous;
  Ref<Object> miFeng_penTi, touchTip, yanHua, list;
  std::vector<Ref<Object>> listTouClickImgs, vedioIcons;

  using State = EYuYaYi_EYuTou_State;
  using Layer = EYuYaYi_YaChi_Type;

  bool canTouchYaChi() const {
    return eYuYaYi_EYuTou_State == State::Idle_normal || eYuYaYi_EYuTou_State == State::Idle_dianJi ||
           eYuYaYi_EYuTou_State == State::Idle_daGe;
  }
  bool IsZhuYa(int number) const { return holds(curZhuYaNums, number); }

  // Seconds to wait before the step that follows a clip; a clip not listed counts as 1 second. If
  // a listed clip changes length, its number here has to follow.
  static float getAniLength(const std::string& tag, const std::string& animation) {
    if (tag == "eYuYaYi_tou" && animation == "dkai") return 0.4f;
    if (tag == "eYuYaYi_tou" && animation == "gbi") return 1.1f;
    return 1;
  }

  // Draws the numbers of the current level but shows nothing, so ReadyStart must follow. A replay,
  // after a bite, keeps the random colour of a level past the table, yet draws the decayed teeth
  // afresh.
  void InitYaChiLevelNum(bool replay) {
    const LevelRow& row = rowOf(currGameLevel);
    startShowNums = row.shown;
    MyTool::CopyIntArray(startShowNums, curShowNums);
    if (currGameLevel >= 1 && currGameLevel <= kLastTableLevel) {
      color = row.colour;
    } else if (!replay) {
      color = MyTool::GetRandomIntNum(1, 9);
    }
    if (currGameLevel == 1) {
      curHaoYaNums = {5};
    } else {
      std::vector<int> shuffled = startShowNums;
      MyTool::ShuffleArray(shuffled);
      // Level 5 shows nine teeth with two decayed, so 7 of the shuffled numbers are kept as
      // healthy and the other 2 end up in curZhuYaNums.
      curHaoYaNums = MyTool::CutIntArray(shuffled, int(shuffled.size()) - row.decayed);
    }
    curZhuYaNums = MyTool::GetDifferenceArray(startShowNums, curHaoYaNums);
    MyTool::CopyIntArray(curZhuYaNums, youBaoYaChongNums);
    const int r = MyTool::GetRandomIntNum(1, 10);
    if (curZhuYaNums.size() == 1) {
      // -1 matches no tooth, so no worm is marked, yet the list still has one entry. That is why
      // HuaiYaPao looks for -1 besides comparing sizes.
      if (r >= 5) youBaoYaChongNums = {-1};
    } else if (r >= 7) {
      MyTool::ShuffleArray(youBaoYaChongNums);
      youBaoYaChongNums =
          MyTool::CutIntArray(youBaoYaChongNums, MyTool::GetRandomIntNum(1, int(youBaoYaChongNums.size())));
    }
  }

  void ReadyStart() {
    QxGameAnalytics::GameStart(currGameLevel, kGameName);
    // Set before the teeth are shown, because SetAllYaChi applies the level's colour in this state
    // only.
    eYuYaYi_EYuTou_State = State::ReadyStart;
    curHasTouHaoYa = 0;
    for (Ref<Object> hidden : {miFeng_penTi, touchTip, yanHua}) hidden->setActive(false);
    SetAllYaChi(Layer::YaChongZou, nullptr, "", false);
    if (currGameLevel == 1) {
      canCheckEnter_daGe_daPenti_state = false;
      SetAllYaChi(Layer::XiaoYa, &startShowNums, "dkai", true);
      SetAllYaChi(Layer::NormalYaChi, &curShowNums, "dkai", false);
      SetAllYaChi(Layer::YaChong, &curZhuYaNums, "daKai", false);
      play(tou, "dkai", false, getAniLength("eYuYaYi_tou", "dkai"), [this] {
        showWorms([this] {
          touchTip->setActive(true);
          touchTip->find("ani")->get<Animator>()->play("touchTip_1");
        });
      });
      return;
    }
    SetAllYaChi(Layer::YaChong, nullptr, "", false);
    showWorms([this] { canCheckEnter_daGe_daPenti_state = true; });
  }

  /// The mouth at rest, with the worms in the decayed teeth for a moment; then the level waits for taps.
  void showWorms(Action then) {
    play(tou, "dle", true);
    SetAllYaChi(Layer::NormalYaChi, &curShowNums, "dle", true);
    SetAllYaChi(Layer::XiaoYa, &startShowNums, "dle", true);
    SetAllYaChi(Layer::YaChong, &curZhuYaNums, "idle", true);
    // No tap counts while the worms give the answer away: they are hidden first, then the state
    // opens, and then() runs last.
    later(1.5f, [this, then] {
      SetAllYaChi(Layer::YaChong, nullptr, "", false);
      eYuYaYi_EYuTou_State = State::Idle_normal;
      then();
    });
  }

  /// Shows exactly the given numbers of one layer, or hides the whole layer when there are none.
  void SetAllYaChi(Layer layer, const std::vector<int>* numbers, std::string animation, bool loop) {
    // A null list hides the layer, and so does an empty one. With an empty animation name the
    // teeth are shown but no clip is started.
    const std::vector<Ref<Object>>& objects = layerObjects(layer);
    if (layer == Layer::YaChong && animation == "daKai") animation = "ya1-d";
    if (layer == Layer::YaChong && animation == "idle") animation = "ya1";
    const bool tinted =
        eYuYaYi_EYuTou_State == State::ReadyStart && (layer == Layer::NormalYaChi || layer == Layer::XiaoYa);
    for (std::size_t i = 0; i < objects.size(); ++i) {
      Ref<Object> object = objects[i];
      if (!object) continue;
      const bool shown = numbers && holds(*numbers, int(i) + 1);
      object->setActive(shown);
      if (!shown) continue;
      if (tinted) MyTool::UiSkeleton_SetSkin(object, format("ya{}", color), &skinDicts);
      if (!animation.empty()) play(object, animation, loop);
    }
  }

  // Plays the short reaction to a pull, during which further taps still count. The timer returns
  // to Idle_normal only if the state is still Idle_dianJi, so a bite or a win in between is not
  // overwritten.
  void EnterClickIdleState() {
    eYuYaYi_EYuTou_State = State::Idle_dianJi;
    playAll("dle-dj", true);
    later(0.33f, [this] {
      if (eYuYaYi_EYuTou_State != State::Idle_dianJi) return;
      playAll("dle", true);
      eYuYaYi_EYuTou_State = State::Idle_normal;
    });
  }

  void EnterDaGeState() {
    eYuYaYi_EYuTou_State = State::Idle_daGe;
    if (MyGameManager::IsOpenSound()) {
      daGeSource->stop();
      daGeSource->play();
    }
    playAll("dage", false);
    later(0.8f, [this] {
      // A tap during the hiccup takes over, and idle events then wait for the next level.
      if (eYuYaYi_EYuTou_State != State::Idle_daGe) return;
      playAll("dle", true);
      eYuYaYi_EYuTou_State = State::Idle_normal;
      canCheckEnter_daGe_daPenti_state = true;
    });
  }

  // Taps are refused for the whole scene: 0.6 seconds flying in, 2 hovering, 0.3 flying on and 1.4
  // in sneeze(), 4.3 in all.
  void EnterPenTiState() {
    eYuYaYi_EYuTou_State = State::DaPenTi;
    miFeng_penTi->setLocalPosition({650, 746, 0});
    miFeng_penTi->setActive(true);
    play(miFeng_penTi, "mifebf", true);
    if (MyGameManager::IsOpenSound()) {
      miFengFei->stop();
      miFengFei->play();
    }
    keep(tweens.moveLocal(miFeng_penTi, Axis::X, 250, 0.6f).onComplete([this] {
      play(miFeng_penTi, "mifebf2", false);
      later(1.3f, [this] { MyAudios::Instance()->PlaySound(miFengDing); });
      later(2, [this] {
        play(miFeng_penTi, "mifebf", true);
        keep(tweens.moveLocal(miFeng_penTi, Axis::X, -700, 0.3f).onComplete([this] { sneeze(); }));
      });
    }));
  }

  // The state changes first, so that further taps are refused. The teeth vanish after 0.3 seconds,
  // and the same level is drawn again after 1.1, the length given for "gbi".
  void EnterFailState() {
    eYuYaYi_EYuTou_State = State::Fail;
    touchTip->setActive(false);
    play(tou, "gbi", false);
    MyAudios::Instance()->PlaySound(yaoClip);
    SetAllYaChi(Layer::NormalYaChi, &curShowNums, "gbi", false);
    SetAllYaChi(Layer::XiaoYa, &startShowNums, "gbi", false);
    MyAudios::Instance()->PlaySound(suiPingClip);
    later(0.3f, [this] {
      hideTeeth();
      // Starts transparent, then takes 0.2 seconds to appear, 0.25 to hold and 0.3 to fade. It is
      // over at 0.3 + 0.75 = 1.05, just before the restart at 1.1.
      flash(imgWarnObj, [this](Ref<Image> warn) {
        warn->color = {1, 1, 1, 0};
        return tweens.fade(warn, 1, 0.2f).append(tweens.timer(0.25f)).append(tweens.fade(warn, 0, 0.3f));
      });
      // Starts opaque and lasts 1 second, until 1.3, so it is still fading when the teeth are
      // dealt again at 1.1.
      flash(suiPingImgObj, [](Ref<Image> crack) { return tweens.timer(0.6f).append(tweens.fade(crack, 0, 0.4f)); });
    });
    later(getAniLength("eYuYaYi_tou", "gbi"), [this] {
      InitYaChiLevelNum(true);
      ReadyStart();
    });
  }

  // By now curShowNums holds just the decayed teeth, which leave at once. The healthy ones play
  // "cg" from 0.8 seconds on, and advance() runs at 0.8 + 3.7 = 4.5, after the fireworks have
  // stopped at 4.
  void EnterWinState() {
    touchTip->setActive(false);
    eYuYaYi_EYuTou_State = State::Win;
    yanHua->setActive(true);
    play(yanHua, "animation", true);
    yanHuaAudioSource->volume = 1;
    if (MyGameManager::IsOpenSound()) yanHuaAudioSource->play();
    later(4, [this] {
      yanHuaAudioSource->stop();
      yanHua->setActive(false);
    });
    HuaiYaPao();
    later(0.8f, [this] {
      const std::vector<int> healthy = MyTool::GetDifferenceArray(startShowNums, curZhuYaNums);
      SetAllYaChi(Layer::XiaoYa, &healthy, "cg", true);
      play(tou, "cg", true);
      later(3.7f, [this] { advance(); });
    });
  }

  // Clears the decayed teeth by choosing a route and moving each worm along with its tooth. If
  // youBaoYaChongNums covers all the decayed teeth, the slower route 1 is taken. Otherwise a draw
  // decides: 3 gives route 1, 6 gives route 2 and 7 gives route 4.
  void HuaiYaPao() {
    int route = 1;
    if (youBaoYaChongNums.size() != curZhuYaNums.size() || holds(youBaoYaChongNums, -1)) {
      const int r = MyTool::GetRandomIntNum(1, 10);
      route = r <= 3 ? 1 : r <= 6 ? 2 : 4;
    }
    // The XiaoYa of a decayed tooth is hidden at once, or it would stay behind when the tooth
    // leaves.
    for (int number : curZhuYaNums) layerAt(Layer::XiaoYa, number)->setActive(false);
    if (route == 3) return walkAway();

    // Left, centre and right, in that order.
    for (int group = 0; group < 3; ++group) {
      for (int number : curZhuYaNums) {
        Ref<Object> worm = layerAt(Layer::YaChong, number);
        if (!worm) continue;
        const int named = numberInName(worm->name);
        // Numbers up to 3 are left, 4 to 6 centre and 7 to 9 right. A higher number gets -1, which
        // equals no group, so that worm stays where it is.
        const int groupOf = named < 4 ? 0 : named <= 6 ? 1 : named <= 9 ? 2 : -1;
        if (groupOf != group) continue;
        Ref<Object> tooth = layerAt(Layer::NormalYaChi, named);
        play(tooth, "dle", false);
        later(0.1f, [tooth] { MyTool::UiSkeleton_Pause(tooth); });
        worm->setActive(true);
        play(worm, holds(youBaoYaChongNums, named) ? "ya2" : "ya1", true);
        for (Ref<Object> runner : {worm, tooth}) {
          if (route == 4) {
            fling(runner, named, group);
          } else {
            run(runner, group, route == 1 ? 1.5f : 0.9f);
          }
        }
      }
    }
  }

  void Btn_Select_Tou(Ref<Object> button) {
    MyAudios::Instance()->PlayGameBtnCommonSound_1();
    const int id = numberInName(button->name);
    Ref<Object> lock = button->find("vedioIcon");
    // A head with no lock icon, or a hidden one, can be put on at once. Otherwise applySkin waits
    // for the ad's callback, which comes at some later time, hence whileAlive.
    if (!lock || !lock->activeSelf()) return applySkin(id, lock);
    MyGameManager::ShowVideoAd(whileAlive([this, id, lock] { applySkin(id, lock); }), "解锁成功", "unlock succeed");
  }
  /// The list stays where it is.
  void Btn_ControlList() {}
  void List_Up_Down() {}

  TweenList& allTweens() { return eYuYaYi_SumControl->allTweens; }

 private:
  void onStart() override {
    // Entry 0 is passed over, so head 1 is not locked here, and entry 1 belongs to head 2. A
    // missing key reads as "false" and leaves the icon showing.
    for (std::size_t k = 1; k < vedioIcons.size(); ++k) {
      if (vedioIcons[k])
        vedioIcons[k]->setActive(QXLocalStorage::getStringItem(unlockKey(int(k) + 1), "false") != "true");
    }
    eYuYaYi_GameControl = Ref<EYuYaYi_GameControl>(this);
    InitYaChiLevelNum(false);
    ReadyStart();
    MyAudios::Instance()->AudioSouecePlay(bgAudioSource, audioSourcesList);
  }

  // Time adds up only in Idle_normal with the flag raised, so it stands still during reactions,
  // and an accepted tap on a tooth puts it back to 0.
  void onPhysicsStep() override {
    if (eYuYaYi_EYuTou_State != State::Idle_normal || !canCheckEnter_daGe_daPenti_state) return;
    penTi_timer += Time::kPhysicsStep;
    if (penTi_timer < enterPenTi_time) return;
    canCheckEnter_daGe_daPenti_state = false;
    penTi_timer = 0;
    enterPenTi_time = MyTool::GetRandomFloatNum(5, 7);
    MyTool::GetRandomIntNum(1, 10) < 5 ? EnterPenTiState() : EnterDaGeState();
  }

  void onDestroy() override {
    for (Ref<AudioPlayer> source : audioSourcesList) {
      if (source) source->stop();
    }
    for (Ref<AudioPlayer> source : {yanHuaAudioSource, daGeSource, miFengFei}) {
      if (source) source->stop();
    }
  }

  static std::string unlockKey(int id) { return kUnlockKey + std::to_string(id); }

  // A number outside 1 to 5 does nothing. listTouClickImgs needs an entry for every head, if only
  // an empty one, because at() throws on a shorter list.
  void applySkin(int id, Ref<Object> lock) {
    if (id < 1 || id > int(kHeadSkins.size())) return;
    QXLocalStorage::setStringItem(unlockKey(id), "true");
    if (lock) lock->setActive(false);
    MyTool::UiSkeleton_SetSkin(tou, kHeadSkins.at(id - 1), &skinDicts);
    for (Ref<Object> mark : listTouClickImgs) {
      if (mark) mark->setActive(false);
    }
    if (Ref<Object> mark = listTouClickImgs.at(id - 1)) mark->setActive(true);
  }

  /// The bee has gone: the sneeze bursts out, and everything settles again.
  void sneeze() {
    miFengFei->stop();
    // The object that was the bee now plays the burst, so it is brought back from -700 to its
    // local origin.
    miFeng_penTi->setLocalPosition({0, 0, 0});
    play(miFeng_penTi, "pent", false);
    MyAudios::Instance()->PlaySound(daPenTiClip);
    play(tou, "gbi", false);
    playTeeth("gbi", false);
    later(0.3f, [this] { hideTeeth(); });
    // The teeth return from curShowNums, which leaves out the pulled ones, so those stay gone
    // after the sneeze.
    later(1.1f, [this] {
      play(tou, "dle", true);
      SetAllYaChi(Layer::NormalYaChi, &curShowNums, "dle", true);
      SetAllYaChi(Layer::XiaoYa, &startShowNums, "dle", true);
    });
    later(1.4f, [this] {
      miFeng_penTi->setActive(false);
      eYuYaYi_EYuTou_State = State::Idle_normal;
      canCheckEnter_daGe_daPenti_state = true;
    });
  }

  // When ranking is on and its gauge is full, the pop-up is handed the next level as a callback;
  // otherwise that level starts at once.
  void advance() {
    const auto next = whileAlive([this] {
      ++currGameLevel;
      InitYaChiLevelNum(false);
      ReadyStart();
    });
    Ref<RankUI> rank = RankUI::Instance();
    if (MyGameManager::isOpenRankMode && MyGameManager::GameIsOpenRankMode(kTemplate) && rank &&
        rank->jieYaJinDuZhi >= RankUI::kFull) {
      return rank->FullTanChuang(next);
    }
    next();
  }

  /// Routes 1 and 2: up and away to the side, or straight up and fading in the middle.
  void run(Ref<Object> runner, int group, float seconds) {
    static constexpr float kFadeSeconds = 0.4f;
    if (group == 1) {
      keep(tweens.moveLocal(runner, Axis::Y, 1000, seconds));
      // The fade ends with the move, and is made after it, so that its completion comes last in that frame.
      later(seconds - kFadeSeconds, [this, runner] {
        Ref<UiSkeleton> skeleton = runner->get<UiSkeleton>();
        keep(tweens.fade(skeleton, 0, kFadeSeconds).onComplete([runner, skeleton] {
          // The same objects serve the next level, so place and colour are put back once the
          // runner is hidden.
          runner->setActive(false);
          runner->setLocalPosition({0, 0, 0});
          skeleton->color = {1, 1, 1, 1};
        }));
      });
      return;
    }
    const float side = group == 0 ? -1 : 1, tilt = -side * 10;
    PathOptions options{.local = true};
    keep(tweens.path(runner, {{side * 230, 175, 0}, {side * 511, 375, 0}}, seconds, options)
             .ease(Ease::Linear)
             .onUpdate([runner, tilt] {
               runner->setLocalEuler({0, 0, tilt});
             })
             .onComplete([runner] {
               runner->setActive(false);
               MyTool::SetObjLocalTransToZero(runner);
             }));
  }

  /// Route 4: thrown at the screen, and back.
  void fling(Ref<Object> runner, int number, int group) {
    static constexpr std::array<std::array<int, 2>, 3> kTilts{{{5, 10}, {-5, 5}, {-10, -5}}};
    const float tilt = float(MyTool::GetRandomIntNum(kTilts.at(group)[0], kTilts.at(group)[1]));
    runner->setLocalEuler({0, 0, tilt});
    keep(tweens.scale(runner, 6, 0.5f));
    // The number has to be 1 to 9, as at() throws outside the table. Out and back take 1.2
    // seconds, of which growing to six times the size fills the first 0.5; the scale is set back
    // to 1 at the end.
    keep(tweens.moveLocal(runner, kFlingTargets.at(number - 1), 0.6f)
             .append(tweens.moveLocal(runner, Vec3(0), 0.6f))
             .onComplete([runner] {
               runner->setActive(false);
               MyTool::SetObjLocalTransToZero(runner);
               runner->setLocalScale(1);
             }));
  }

  /// Route 3: the walking worms get up and leave, each tooth dragged along after them.
  void walkAway() {
    for (int number : curZhuYaNums) {
      Ref<Object> walker = layerAt(Layer::YaChongZou, number), tooth = layerAt(Layer::NormalYaChi, number);
      if (!walker || !tooth) continue;
      const float dx = numberInName(walker->name) < 5 ? -625.f : 625.f;
      const Vec3 home = walker->localPosition();
      walker->setActive(true);
      play(walker, "qi", false, 0.53f, [this, walker, dx, home] {
        play(walker, "zuo", true);
        keep(tweens.moveLocal(walker, Axis::X, home.x + dx, 1.5f).onComplete([walker, home] {
          walker->setActive(false);
          walker->setLocalPosition(home);
        }));
      });
      play(tooth, "dle", false);
      later(0.1f, [this, tooth, dx] {
        MyTool::UiSkeleton_Pause(tooth);
        keep(tweens.moveLocal(tooth, Axis::Y, 8, 0.43f)
                 .append(tweens.moveLocal(tooth, Axis::X, dx, 1.5f))
                 .onComplete([tooth] {
                   tooth->setActive(false);
                   tooth->setLocalPosition({0, 0, 0});
                 }));
      });
    }
  }

  const std::vector<Ref<Object>>& layerObjects(Layer layer) const {
    switch (layer) {
      case Layer::NormalYaChi:
        return normalYaChis;
      case Layer::XiaoYa:
        return xiaoYaChis;
      case Layer::YaChong:
        return yaChongs;
      default:
        return yaChong_zous;
    }
  }
  // Numbers start at 1. Zero, a negative number or one past the end of the layer gives an empty
  // Ref, which the caller has to expect.
  Ref<Object> layerAt(Layer layer, int number) const {
    const auto& objects = layerObjects(layer);
    return number >= 1 && number <= int(objects.size()) ? objects[number - 1] : Ref<Object>();
  }

  void play(Ref<Object> object, const std::string& animation, bool loop, float delay = 0, Action then = {}) {
    MyTool::UiSkeleton_Play(object, animation, skinDicts, loop, delay, std::move(then), &allTweens());
  }
  void playTeeth(const std::string& animation, bool loop) {
    SetAllYaChi(Layer::NormalYaChi, &curShowNums, animation, loop);
    SetAllYaChi(Layer::XiaoYa, &startShowNums, animation, loop);
  }
  void playAll(const std::string& animation, bool loop) {
    play(tou, animation, loop);
    playTeeth(animation, loop);
  }
  void hideTeeth() {
    SetAllYaChi(Layer::NormalYaChi, nullptr, "", false);
    SetAllYaChi(Layer::XiaoYa, nullptr, "", false);
  }
  void later(float seconds, Action action) { MyTool::DelayToDo(std::move(action), seconds, &allTweens()); }
  void keep(Tween tween) { allTweens().add(tween); }

  /// Shows a full-screen image for a moment; `fade` gives the tween that fades it, after which it hides and is
  /// opaque white again.
  void flash(Ref<Object> object, const std::function<Tween(Ref<Image>)>& fade) {
    // The object is switched on before `fade` runs, and `fade` may set a starting colour of its
    // own. Restoring white at the end is what lets a flash without a fade-in, such as
    // suiPingImgObj, start opaque the next time.
    Ref<Image> image = object->get<Image>();
    object->setActive(true);
    keep(fade(image).onComplete([object, image] {
      object->setActive(false);
      image->color = {1, 1, 1, 1};
    }));
  }
};

CALM_COMPONENT(EYuYaYi_GameControl) {
  FIELDS(eYuYaYi_SumControl, currGameLevel, bgAudioSource, yanHuaAudioSource, daGeSource, miFengFei, yaoClip, pressClip,
         miFengDing, daPenTiClip, suiPingClip, suiPingImgObj, imgWarnObj, eYuYaYi_EYuTou_State, startShowNums,
         curShowNums, color, curHaoYaNums, curZhuYaNums, youBaoYaChongNums, curHasTouHaoYa, penTi_timer,
         enterPenTi_time, canCheckEnter_daGe_daPenti_state, tou, xiaoYaChis, normalYaChis, yaChongs, yaChong_zous,
         miFeng_penTi, touchTip, yanHua, list, listTouClickImgs, vedioIcons);
  HANDLERS(Btn_Select_Tou, Btn_ControlList, List_Up_Down);
}

/// A standing tooth: a tap pulls it, or, when it is decayed, makes the crocodile bite.
class EYuYaYi_YaChi : public Component, public PressHandler {
 public:
  Ref<EYuYaYi_GameControl> eYuYaYi_GameControl;
  int index = 1;

 private:
  // A pull adds 5 to the rank gauge below 95, 0.5 from 95 to 99 and nothing beyond: 94 goes to 99,
  // then to 99.5, and stays there. The pull that wins the level adds 5 without these checks.
  static constexpr float kPull = 5, kSmallPull = 0.5f, kSmallPullsFrom = 95, kPullsUpTo = 99;

  void onWake() override { index = numberInName(object()->name); }

  void onPointerDown(const PointerEvent&) override {
    EYuYaYi_GameControl& game = *eYuYaYi_GameControl;
    if (!game.canTouchYaChi()) return;
    game.penTi_timer = 0;
    if (game.IsZhuYa(index)) {
      game.EnterFailState();
      MyGameManager::Vibrate(400);
      return;
    }
    object()->setActive(false);
    MyAudios::Instance()->PlaySound(takes.next(game.pressClip));
    MyGameManager::Vibrate(150);
    // Has to come before EnterClickIdleState, which shows everything in curShowNums again and
    // would bring the pulled tooth back.
    game.curShowNums = MyTool::RemoveElementFromArray(game.curShowNums, index);
    const bool ranked = MyGameManager::GameIsOpenRankMode("newAb1_enterGame_yaYi");
    Ref<RankUI> rank = RankUI::Instance();
    // The pull under way is not yet counted, hence the + 1. Level 1 has one healthy tooth, so 0 +
    // 1 == 1 wins at the first pull.
    if (game.curHasTouHaoYa + 1 == int(game.curHaoYaNums.size())) {
      if (ranked && rank) rank->AddJieYaJinDuTiao(kPull, {}, false);
      game.EnterWinState();
      return;
    }
    if (ranked && rank && rank->jieYaJinDuZhi <= kPullsUpTo) {
      rank->AddJieYaJinDuTiao(rank->jieYaJinDuZhi < kSmallPullsFrom ? kPull : kSmallPull);
    }
    ++game.curHasTouHaoYa;
    // A quick second pull joins the reaction already playing instead of starting another timer.
    if (game.eYuYaYi_EYuTou_State != EYuYaYi_EYuTou_State::Idle_dianJi) game.EnterClickIdleState();
  }

  Takes takes;
};

CALM_COMPONENT(EYuYaYi_YaChi) { FIELDS(eYuYaYi_GameControl, index); }

}  // namespace calm
