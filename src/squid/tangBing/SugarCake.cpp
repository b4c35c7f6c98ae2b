/*
 * Animates the characters at the table and breaks the cake apart. The cake pairs each mark of the
 * needle's path with the piece at the same index; given a progress value it spends at most one
 * unused mark and slides that piece, or its crack piece, away by tween. Delays and tweens go into
 * the list of the component that moves, and the end is reported through the Action passed in.
 * Pieces are indexed in onStart, so progress given earlier spends marks without moving anything.
 */
#include "squid/tangBing/SugarCake.h"

#include "engine/anim/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "shell/MyAudios.h"
#include "shell/MyGameManager.h"
#include "shell/MyTool.h"
#include "squid/common/SquidAssets.h"

namespace calm {

CALM_COMPONENT(Level_02_RoleController) {
  FIELDS(IsNPC, m_animator, m_BatObj, m_TargPointeObj, beHitAudioClip, qiMaWuAudioSource);
}
CALM_COMPONENT(SugarCakeMainController) { FIELDS(m_PerList, m_FragmentObjList, m_logBeforIndex); }
CALM_COMPONENT(SugerCakeSmallController) {
  FIELDS(m_SeparatePosition, m_IsHaveBaby, m_BabyFragmentObj, ID, IsReadyFragmentation);
}
CALM_COMPONENT(TQ::CountDownController) { FIELDS(m_UIProess); }

namespace {

// Both times count from the start of the attack, so the hit sounds 1.6 seconds before done is due.
constexpr float kAttackTurn = 15, kHitDelaySeconds = 0.7f, kAttackSeconds = 2.3f;
constexpr float kDanceShare = 0.6f;
constexpr float kPartSeconds = 0.3f, kDroppedY = -0.4f;

}  // namespace

// The characters

void Level_02_RoleController::crossFade(const std::string& state) {
  if (m_animator && m_animator->hasState(state)) m_animator->crossFade(state, 0);
}

void Level_02_RoleController::PlayEnemyStandIdle() { crossFade("Female Sitting Pose"); }

void Level_02_RoleController::onPlayStandIdle() { crossFade("Breathing Idle"); }

void Level_02_RoleController::onPlayAttactAniamtion(Action done) {
  if (m_animator) m_animator->object()->setLocalEuler({0, kAttackTurn, 0});
  MyTool::DelayToDo([this] { MyAudios::Instance()->PlaySound(beHitAudioClip, false, 1, 1); }, kHitDelaySeconds,
                    &allTweens);
  if (m_animator) m_animator->play("Attack");
  if (m_BatObj) m_BatObj->setActive(true);
  MyTool::DelayToDo(std::move(done), kAttackSeconds, &allTweens);
}

void Level_02_RoleController::onPlayJumpAnimaiton(Action done) {
  if (!qiMaWuAudioSource) {
    // The model, its holder, "hero", and the game's root.
    Ref<Object> root = object();
    // Stops early at an object without a parent, so a shallower scene still gives a root to
    // search.
    for (int level = 0; level < 3 && root && root->parent(); ++level) root = root->parent();
    if (root) {
      if (const Ref<Object> bgm = root->find("bgm"))
        if (const Ref<AudioPlayer> song = bgm->get<AudioPlayer>()) song->stop();
      if (const Ref<Object> dance = root->find("qiMaWu")) qiMaWuAudioSource = dance->get<AudioPlayer>();
      if (qiMaWuAudioSource && MyGameManager::IsOpenSound()) qiMaWuAudioSource->play();
    }
  }
  // Without an animator this stays 0, and done still comes, with no dance to wait for.
  float seconds = 0;
  if (m_animator) {
    m_animator->play("Gangnam Style");
    seconds = m_animator->length();
  }
  MyTool::DelayToDo(std::move(done), kDanceShare * seconds, &allTweens);
}

void Level_02_RoleController::onPlayTargePoint(const std::string& cakeName) {
  if (!m_TargPointeObj || cakeName.empty()) return;
  // The cake "star" asks for "Engrave_star"; if that does not load, no mark appears.
  const Asset<Template> mark = SquidAssets::load<Template>("TQ/Level_02Prefab", "Engrave_" + cakeName);
  if (mark) instantiate(mark, {.parent = m_TargPointeObj})->setLocalPosition(Vec3());
}

Task Level_02_RoleController::DetimeFunc(Action action, float seconds) {
  co_await waitSeconds(seconds);
  if (action) action();
}

// Drops the hit sound and any done still waiting, which would otherwise run after the character is
// switched off.
void Level_02_RoleController::onDisable() {
  if (qiMaWuAudioSource) qiMaWuAudioSource->stop();
  allTweens.killAll();
}

// The cake

void SugarCakeMainController::onStart() {
  // An entry without a controller leaves a gap in m_ctrlDic, so its keys still match the marks;
  // m_FragmentCtrlList closes up instead.
  for (int i = 0; i < int(m_FragmentObjList.size()); ++i) {
    const Ref<Object> piece = m_FragmentObjList[i];
    if (!piece) continue;
    if (const Ref<SugerCakeSmallController> controller = piece->get<SugerCakeSmallController>()) {
      controller->ID = i;
      m_ctrlDic[i] = controller;
      m_FragmentCtrlList.push_back(controller);
    }
  }
}

bool SugarCakeMainController::onFragmentFunc(double progress, bool success, Action done) {
  int mark = 0;
  // Passes over used marks and ends at the first unreached one. With marks 0.1, 0.2 and 0.3 and a
  // progress of 0.25, three calls spend mark 0, spend mark 1, then return false.
  for (;; ++mark) {
    if (mark >= int(m_PerList.size()) || progress < m_PerList[mark]) return false;
    if (!m_IsUsingDic.contains(mark)) break;
  }
  // The mark is spent even if the break fails or has no piece, so a true result does not promise
  // that done will run.
  m_IsUsingDic[mark] = 1;
  m_logBeforIndex = mark;
  if (mark < int(m_ctrlDic.size()) && m_ctrlDic.contains(mark)) {
    if (const Ref<SugerCakeSmallController> piece = m_ctrlDic.at(mark))
      piece->onPlayFragmentationAniamtion(success, std::move(done));
  }
  return true;
}

void SugerCakeSmallController::onPlayFragmentationAniamtion(bool success, Action done) {
  // On failure the crack piece takes over, with its own target and tween list. Without one,
  // nothing moves and done is not called.
  Ref<SugerCakeSmallController> moving(this);
  if (!success) {
    moving = m_BabyFragmentObj ? m_BabyFragmentObj->get<SugerCakeSmallController>() : nullptr;
    if (!moving) return;
    moving->object()->setActive(true);
  }
  // The y of m_SeparatePosition is ignored: a target of (1, 5, 2) becomes (1, -0.4, 2).
  const Vec3 to{moving->m_SeparatePosition.x, kDroppedY, moving->m_SeparatePosition.z};
  tweens.moveLocal(moving->object(), to, kPartSeconds)
      .ease(Ease::OutQuint)
      .in(moving->allTweens)
      .onComplete([done = std::move(done)] {
        if (done) done();
      });
}

namespace TQ {

void CountDownController::onWake() {
  if (const Ref<Object> bar = object()->find("proess")) m_UIProess = bar->get<Image>();
}

void CountDownController::onSetPlayerProessValue(float fraction) {
  if (m_UIProess) m_UIProess->fillAmount = fraction;
}

}  // namespace TQ
}  // namespace calm
