/*
 * Carries a throw of two dice from the shake to the score. Agita pushes the bodies while the shake
 * lasts, then FineShake switches the shake trigger off and starts a task that waits for both dice
 * to lie still, scores their sum, hides it again and switches the trigger back on. Progress is
 * reported by a timer of its own, which outlives the task that set it.
 */
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/ui/Text.h"
#include "gameplay/MiniGame.h"
#include "gameplay/bodies/Shake.h"
#include "shell/MyGameManager.h"
#include "toys/shaiZi/Dado.h"

namespace calm {
namespace {

const Vec3 kGravity{0, -25.81f, 0};
const Vec3 kEnglishTitlePosition{-0.115f, -1.514f, 4.496f}, kEnglishCountPosition{0.182f, -1.493f, 4.44f};
constexpr int kWinningSum = 7;
constexpr ProgressStep kWinProgress{.step = 10}, kMissProgress{.step = 7};
// The sum stands for 1 s and shrinks for 0.2 s, so the task is done 1.2 s after scoring, and the
// progress follows at 1.5 s.
constexpr float kProgressDelaySeconds = 1.5f, kSumShownSeconds = 1, kSumScaleSeconds = 0.2f;
constexpr int kThrowMilliseconds = 13;

// Never gives 0, so a torque built from it always acts on all three axes.
float randomSign() { return rng().value() > 0.5f ? -1 : 1; }

}  // namespace

/// Two dice in a tray: a shake throws them, and once they lie still their sum is read. Seven wins.
class Dadi : public MiniGame {
 public:
  std::vector<Ref<Dado>> dadi;
  /// What every frame of a shake gives a die: an impulse sideways and upwards, and a torque about each axis.
  float potenzaShake = 0, potenzaShakeY = 0, torquePotenza = 0;
  Ref<ShakeTrigger> shakeTrigger;
  /// They show the wins, the rolls and the last sum.
  Ref<Text> scrittaWins, scrittaLoss, scrittaPunti;
  int rolls = 0, wins = 0;
  /// Not played: the applause is the shell's.
  Asset<Clip> suonoApplauso;
  bool isChecking = false;
  std::vector<Ref<Body>> dadiRigid;
  Ref<Object> count_title, count_num;
  /// For the template's flourishes.
  Event<> won;

  void Agita() {
    // A height of 0 means that the sum is already hidden, and then no tween is started.
    if (scrittaPunti->object()->localScale().y != 0) hideSum();
    for (const Ref<Body>& die : dadiRigid) {
      die->addImpulse({rng().range(-1, 1) * potenzaShake, potenzaShakeY, rng().range(-1, 1) * potenzaShake});
      die->addTorque(Vec3{randomSign(), randomSign(), randomSign()} * torquePotenza);
    }
    MyGameManager::Vibrate(kThrowMilliseconds);
  }

  void FineShake() {
    // Leaves before anything is changed, so the trigger stays as it was and no reading starts.
    if (Progress::interrupted()) return;
    shakeTrigger->setEnabled(false);
    // Only one reading may run, or a roll would be scored twice. Stopping the task doesn't
    // withdraw a progress report that score() has already scheduled.
    if (isChecking) controllaDadiTask.stop();
    controllaDadiTask = run(ControllaDadiTask());
  }

 private:
  void onStart() override {
    Physics::setGravity(kGravity);
    // Dado fills in its body in onWake, so the dice must have woken before this runs.
    for (const Ref<Dado>& die : dadi) dadiRigid.push_back(die->rigid);
    // The labels move only when the language isn't Chinese and the object's name lacks this text.
    // Otherwise they stay where the scene put them.
    if (!MyGameManager::isChinese() && object()->name.find("enterGame_shaiZi") == std::string::npos) {
      count_title->setLocalPosition(kEnglishTitlePosition);
      count_num->setLocalPosition(kEnglishCountPosition);
    }
  }

  void onUpdate() override {
    if (Input::keyReleased("Space")) FineShake();
  }

  Task ControllaDadiTask() {
    // Needs two dice in the list, since at() throws for a missing one. If both already lie still,
    // the wait below ends at once and the same faces are scored again.
    isChecking = true;
    while (!dadi.at(0)->IsFermo() || !dadi.at(1)->IsFermo()) co_await nextFrame();
    score(dadi.at(0)->GetNumero() + dadi.at(1)->GetNumero());
    co_await waitRealSeconds(kSumShownSeconds);
    hideSum();
    co_await waitRealSeconds(kSumScaleSeconds);
    // Comes after the sum has shrunk, so the next shake finds it out of the way.
    shakeTrigger->setEnabled(true);
    isChecking = false;
  }

  void score(int sum) {
    Log::info("Fermi!");
    scrittaLoss->text = std::to_string(++rolls);
    scrittaPunti->text = std::to_string(sum);
    toyTweens.scale(scrittaPunti->object(), 1, kSumScaleSeconds).ease(Ease::InCirc);
    if (sum == kWinningSum) {
      scrittaWins->text = std::to_string(++wins);
      MyAudios::Instance()->PlayPaiShouSussSound();
      won();
    } else {
      MyAudios::Instance()->PlayOhNoFail();
    }
    // The timer holds its own copy of the sum. For example 3 + 4 = 7 reports a step of 10, while 5
    // + 6 = 11 reports 7.
    after(kProgressDelaySeconds, [sum] { Progress::report(sum == kWinningSum ? kWinProgress : kMissProgress); });
  }

  void hideSum() { toyTweens.scale(scrittaPunti->object(), 0, kSumScaleSeconds).ease(Ease::OutCirc); }

  RunningTask controllaDadiTask;
};

CALM_COMPONENT(Dadi) {
  FIELDS(dadi, potenzaShake, potenzaShakeY, torquePotenza, shakeTrigger, scrittaWins, scrittaLoss, scrittaPunti, rolls,
         wins, suonoApplauso, isChecking, dadiRigid, count_title, count_num, won);
  HANDLERS(Agita, FineShake);
}

}  // namespace calm
