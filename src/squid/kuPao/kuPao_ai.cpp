/*
 * Moves one computer-run racer down a course that leads towards negative z. ai_State decides what
 * moves the body: onUpdate steers it during free running, while jumps, side steps, the lane and
 * the finish use tweens or fixed-step callbacks. Triggers and contacts switch the state, and
 * firstMeeting makes an object count once across both. Timed steps go into allTweens, so a new
 * manoeuvre can drop the old one with killAll. Through kuPao_SumControl_1 the runner shares the
 * stage, the count of the living, the win points and the list of markers.
 */
#include "engine/anim/Animator.h"
#include "shell/MyTool.h"
#include "squid/common/CommonTQ.h"
#include "squid/kuPao/kuPao.h"

namespace calm {

// isWiner and isFirstJumpDie come from kuPao_SumControl::SetAis. canControl gates free running and
// ramp jumps, and isLockPosY pins the height to kTrackY.
CALM_COMPONENT(kuPao_ai) {
  FIELDS(kuPao_SumControl_1, ai_State, moveSpeed, standMoveSpeed, animator, playerModel, gravity, canUseGravity, rb,
         canControl, isDie, t_normalized, isWiner, checkTime, checkTimer, xueObj, isCloseScript, isLockPosY,
         canRandMoveX, isFirstJumpDie, canCheckIsKaZhuOrder, canCheckIsKaZhu, OpenChekcKaZhuCheckTimer, moveLR_time);
}

namespace {

constexpr float kTrackY = 160.1519f, kHalfWidth = 16, kLaneX = 15.6f, kMarkerAhead = 20;
// kDoomedLanding is 28 units short of the first entry of kLandings, so a doomed jump ends before
// the spot where the others land.
constexpr float kJumpSeconds = 1.5f, kJumpTop = 184, kDoomedLanding = -2488;
constexpr std::array kLandings{-2516.f, -4074.22f};
constexpr float kLaneSeconds = 30, kWaitSeconds = 1, kLavaSeconds = 0.3f, kDeathSeconds = 4;
constexpr int kDiesAbove = 84;

/// Field k (from 1) of a name split at "_", or "".
std::string field(const std::string& name, std::size_t k) {
  // For "a_b_r" and k = 3 the loop leaves from at 4, and the result is "r". When no further "_"
  // follows, the length becomes huge and substr stops at the end of the name.
  std::size_t from = 0;
  for (std::size_t i = 1; i < k; ++i) {
    from = name.find('_', from);
    if (from == std::string::npos) return "";
    ++from;
  }
  return name.substr(from, name.find('_', from) - from);
}

bool has(const std::string& name, std::string_view part) { return name.find(part) != std::string::npos; }

// settled is a local height the model glides to over two seconds, atOnce one that is set
// immediately. The entries of fallOf fill one of the two.
struct Fall {
  std::string animation;
  std::optional<float> settled, atOnce;
};

/// How each model lies when an obstacle has knocked it over.
Fall fallOf(int model, const std::string& drawn) {
  const auto either = [](const char* likelier, const char* other) {
    return MyTool::GetRandomFloatNum(1, 10) >= 5 ? likelier : other;
  };
  switch (model) {
    case 1:
      return {drawn, {}, 0.00116f};
    case 3:
      return {either("die_fallingback", "die_flyingback"), -0.006f, {}};
    case 4:
      return {either("die_backwards", "die_fallingback"), 0.0034f, {}};
    case 5:
      return {either("die_backwards", "die_fallingback"), -0.05f, {}};
    case 8:
      return {drawn, -0.002f, {}};
    case 9:
      return {either("die_fallingback", "die_flyingback"), -0.05f, {}};
    case 10:
      return {drawn, -0.05f, {}};
    default:
      return {drawn, {}, 0};
  }
}

}  // namespace

void kuPao_ai::onStart() {
  xueObj = object()->find("BloodstainPrefab");
  moveSpeed = standMoveSpeed;
  rb = get<Body>();
  checkTimer = checkTime;
}

void kuPao_ai::play(const std::string& name) {
  if (!animator) return;
  // A model without the pose stands in "idle_1"; one without any poses keeps still.
  const std::string state = animator->hasState(name) ? name : std::string("idle_1");
  // Move asks for the same pose frame after frame; skipping the state already playing keeps the
  // animation from starting over each time.
  if (animator->hasState(state) && animator->state() != state) animator->play(state);
}

void kuPao_ai::onUpdate() {
  if (isCloseScript) return;
  // Here the body is either dead or led by the finish tween, so neither the steering nor the clamp
  // below may touch it.
  if (ai_State == ai_state::dieIdle || ai_State == ai_state::goWin || ai_State == ai_state::touchObsDie) return;
  if (ai_State == ai_state::gamaing_randMove && canControl) RandMove();
  if (ai_State == ai_state::startDash) StartDash();
  Vec3 place = object()->position();
  place.x = std::clamp(place.x, -kHalfWidth, kHalfWidth);
  if (isLockPosY) place.y = kTrackY;
  if (place != object()->position()) object()->setPosition(place);
}

void kuPao_ai::Move() {
  play("Running");
  moveSpeed = glm::length(t_normalized) * standMoveSpeed;
  const float way = glm::length(t_normalized) > 0 ? glm::degrees(std::atan2(t_normalized.x, t_normalized.z)) : 0;
  if (playerModel) playerModel->parent()->setEuler({0, way + 180, 0});
  // The heading is mirrored: (0, 0, 1) runs towards negative z and (-1, 0, 0) towards positive x,
  // hence the 180 degrees added above. A sideways part does not slow the run: with x at 0.3 the
  // speed along z is still standMoveSpeed.
  rb->setVelocity(-standMoveSpeed * t_normalized);
}

void kuPao_ai::RandMove() {
  checkTimer += Time::delta();
  if (checkTimer >= checkTime && canCheckIsKaZhu && canRandMoveX) {
    checkTimer = 0;
    checkTime = MyTool::GetRandomFloatNum(2, 3);
    t_normalized = {MyTool::GetRandomFloatNum(-0.3f, 0.3f), 0, 1};
  }
  Move();
}

void kuPao_ai::StopMove() {
  play("idle_1");
  rb->setVelocity({});
}

void kuPao_ai::onPhysicsStep() {
  if (isCloseScript) return;
  if (canUseGravity && rb && rb->isDynamic()) rb->addForce({0, -gravity, 0}, ForceMode::Acceleration);
  if ((OpenChekcKaZhuCheckTimer += Time::delta()) >= 3) {
    OpenChekcKaZhuCheckTimer = 0;
    canCheckIsKaZhu = true;
  }
}

bool kuPao_ai::firstMeeting(Ref<Object> other) {
  if (std::ranges::count(hasColliderTrigerObjs, other)) return false;
  hasColliderTrigerObjs.push_back(other);
  return true;
}

// The course

void kuPao_ai::onTriggerEnter(Ref<Collider> other) {
  const Ref<Object> thing = other->object();
  if (!firstMeeting(thing) || isCloseScript || isDie) return;
  const std::string& name = thing->name;
  // The colliders that show the way round a mallet or a flap are triggers, so as not to stop the player.
  if (thing->tag == "kuPao_obstacle") return meetObstacle(thing);
  if (name == "lineEnd") return GoWin();
  // The last character is the ramp's number, 1 or 2. Without canControl the trigger does nothing,
  // but firstMeeting has already used it up.
  if ((name == "turnUpTriger_1" || name == "turnUpTriger_2") && canControl) jumpRamp(name.back() - '0');
  if (name == "ground_yanJiang_triger") {
    MyTool::DelayToDo(
        [this] {
          rb->setKinematic(true);
          isDie = true;
          object()->setActive(false);
          if (kuPao_SumControl_1) kuPao_SumControl_1->countRunners();
        },
        kLavaSeconds, &allTweens);
  }
  if (name == "StartAlongWay") enterLane();
  if (name == "EndAlongWay") ai_State = ai_state::gamaing_randMove;
  if (has(name, "FallTriger")) {
    isLockPosY = canControl = false;
    if (playerModel) playerModel->parent()->setLocalPosition({0, -13.33f * 0.3f, 0});
    if (animator) animator->setEnabled(true);
    play("Falling");
    gravity = 1;
    // Free running has to stop here: Move writes a vertical speed of zero and would hold up the
    // fall.
    if (ai_State != ai_state::dieIdle) ai_State = ai_state::jumping;
  } else if (has(name, "biMianCi_")) {
    BiZhangWu(thing);
  } else if (has(name, "ai_unlockWorldPos_y_s_")) {
    isLockPosY = false;
  }
}

void kuPao_ai::jumpRamp(int ramp) {
  rb->setVelocity({});
  isLockPosY = canUseGravity = false;
  if (animator) animator->setEnabled(false);
  canControl = false;
  const bool doomed = ramp == 1 && !isWiner && isFirstJumpDie;
  const Vec3 from = object()->position();
  const float landing = doomed ? kDoomedLanding : kLandings.at(std::size_t(ramp - 1));
  // Kinematic during the path, so that physics does not pull against the tween. The path has two
  // straight legs: from z -2400 to a landing at -2516 the top lies at z -2458 and height 184.
  rb->setKinematic(true);
  tweens.path(object(), {{from.x, kJumpTop, (from.z + landing) / 2}, {from.x, kTrackY, landing}}, kJumpSeconds)
      .ease(Ease::Linear)
      .in(allTweens)
      .onComplete([this, doomed] {
        rb->setKinematic(false);
        if (doomed) {
          gravity = 10;
          // Scaling by mass gives a downward speed of 10 whatever the body weighs. The height
          // stays unlocked and canControl off, so the runner keeps falling.
          rb->addImpulse({0, -10 * rb->mass, 0});
          if (animator) animator->setEnabled(true);
          play("Falling");
        } else {
          rb->setVelocity({});
          canControl = true;
          if (animator) animator->setEnabled(true);
          isLockPosY = true;
        }
        canUseGravity = true;
      });
}

void kuPao_ai::enterLane() {
  ai_State = ai_state::goingAloneWay;
  rb->setVelocity({});
  const Vec3 from = object()->position();
  const Vec3 goal{kLaneX, from.y, from.z};
  const Ref<Object> target = marker({kLaneX, from.y, from.z - kMarkerAhead});
  // The slide takes 1.8 times as long as running would: 9.6 units at a standMoveSpeed of 18 last
  // 0.96 seconds.
  tweens.move(object(), goal, glm::distance(from, goal) * 1.8f / standMoveSpeed)
      .ease(Ease::Linear)
      .in(allTweens)
      .onUpdate([this, target] {
        play("Running");
        if (target && playerModel) playerModel->parent()->setEuler({0, 180, 0});
      })
      .onComplete([this, target] {
        if (target) target->destroy();
        MyTool::TweenFixedUpdate(
            [this] {
              // Once EndAlongWay or the finish has changed the state, this callback does nothing
              // for the rest of its 30 seconds.
              if (ai_State != ai_state::goingAloneWay) return;
              t_normalized = object()->position().x >= kLaneX - 0.01f ? Vec3(0, 0, 1) : Vec3(-1, 0, 0);
              Move();
            },
            kLaneSeconds, &allTweens);
      });
}

void kuPao_ai::onContactBegin(const Contact& contact) {
  const Ref<Object> other = contact.object;
  if (!other || isCloseScript || isDie || !firstMeeting(other)) return;
  if (other->name == "ground_stone") {
    if (xueObj) xueObj->setActive(true);
    rb->setKinematic(true);
    if (animator) animator->setEnabled(false);
    ai_State = ai_state::dieIdle;
    isDie = true;
    if (kuPao_SumControl_1) kuPao_SumControl_1->countRunners();
  } else if (other->name == "louTiCollider") {
    allTweens.killAll();
  } else if (other->tag == "kuPao_obstacle") {
    meetObstacle(other);
  }
}

void kuPao_ai::meetObstacle(Ref<Object> obstacle) {
  if (ai_State == ai_state::goWin || ai_State == ai_state::goingAloneWay) return;
  // A dingZi obstacle kills finishers too. For the others a draw of 85 to 100 kills, which is 16
  // in 100; an isWiner runner skips that draw and dodges.
  const bool dies = has(obstacle->name, "dingZi") || (!isWiner && MyTool::GetRandomIntNum(1, 100) > kDiesAbove);
  dies ? TouchObsDie() : BiZhangWu(obstacle);
}

// Dodging

void kuPao_ai::BiZhangWu(Ref<Object> obstacle) {
  allTweens.killAll();
  ai_State = ai_state::gamaing_biXian;
  rb->setVelocity({});
  const std::string& n = obstacle->name;
  // Anything but "r" means left, an empty field included.
  const auto side = [](Ref<Object> holder, const std::string& which) {
    const char* name = which == "r" ? "rightPoint" : "leftPoint";
    if (!holder) return Ref<Object>();
    // A club's colliders turn with its arm; its points stay with the stand.
    const Ref<Object> found = holder->find(name);
    return found || !holder->parent() ? found : holder->parent()->find(name);
  };
  const int stage = kuPao_SumControl_1 ? kuPao_SumControl_1->curDiff : 0;
  Ref<Object> to;
  if (has(n, "bangZi")) {
    if (stage >= 2) return stopAndWait(kWaitSeconds);
    to = side(obstacle, field(n, 2));
  } else if (has(n, "biMianCi_") && !has(n, "dingZi") && !has(n, "luoShuang")) {
    to = side(obstacle, field(n, 2));
  } else if (n == "lun") {
    const Ref<Object> parent = obstacle->parent(), grand = parent ? parent->parent() : Ref<Object>();
    if (!grand || !has(grand->name, "shu")) return stopAndWait(kWaitSeconds);
    // The side is the third part of the grandparent's name: "x_shu_l" leads to leftPoint, sought
    // under the parent first and then one level up.
    to = side(parent, field(grand->name, 3));
  } else if (n == "chui_collider_forAi") {
    const Ref<Object> parent = obstacle->parent();
    const std::string which = parent ? field(parent->name, 2) : "";
    if (which == "r" || which == "l") to = parent->find("turnPoint");
  } else if (n == "fuZi") {
    return stopAndWait(kWaitSeconds);
  } else if (n == "luoShuangi_collider_forAi") {
    to = obstacle->parent() ? obstacle->parent()->find("turnPoint") : Ref<Object>();
  }
  if (to) {
    sideStep(to);
  } else {
    // A name without a rule: it stands, and after a while it runs on, so that it does not block for good.
    play("idle_1");
  }
}

// The marker hangs from the root and not from the runner, so it stays put while the runner slides.
// It is listed in newObjs so that the controller can remove it if the runner does not get that
// far.
Ref<Object> kuPao_ai::marker(Vec3 at) {
  const Ref<Object> made = Object::create("aiTarget", object()->root());
  made->setPosition(at);
  if (kuPao_SumControl_1) kuPao_SumControl_1->newObjs.push_back(made);
  return made;
}

void kuPao_ai::sideStep(Ref<Object> point) {
  const Vec3 from = object()->position();
  const Vec3 goal{std::clamp(point->position().x, -kHalfWidth, kHalfWidth), from.y, from.z};
  moveLR_time = std::max(0.1f, glm::distance(from, goal) * 1.8f / standMoveSpeed);
  const Ref<Object> target = marker({goal.x, from.y, from.z - kMarkerAhead});
  tweens.move(object(), goal, moveLR_time).ease(Ease::Linear).in(allTweens).onUpdate([this, target] {
    play("Running");
    if (target && playerModel) {
      // The marker lies 20 units ahead of the goal, so the model turns gradually to straight
      // ahead: with 12 units left towards positive x the heading is about 149 degrees, at the goal
      // 180.
      const Vec3 way = target->position() - object()->position();
      playerModel->parent()->setEuler({0, glm::degrees(std::atan2(way.x, way.z)), 0});
    }
  });
  MyTool::DelayToDo(
      [this, target] {
        if (target) target->destroy();
        // A lane entered in the meantime keeps its own steps in allTweens, which killAll below
        // would drop.
        if (ai_State == ai_state::goingAloneWay) return;
        ai_State = ai_state::gamaing_randMove;
        checkTimer = checkTime;
        allTweens.killAll();
      },
      moveLR_time, &allTweens);
}

void kuPao_ai::stopAndWait(float seconds) {
  rb->setVelocity({});
  play("idle_1");
  MyTool::DelayToDo(
      [this] {
        if (ai_State == ai_state::goingAloneWay) return;
        // For one second after the wait the heading stays straight, since RandMove draws no new
        // one while canRandMoveX is false.
        canRandMoveX = false;
        t_normalized = {0, 0, 1};
        ai_State = ai_state::gamaing_randMove;
        MyTool::DelayToDo([this] { canRandMoveX = true; }, 1, &allTweens);
      },
      seconds, &allTweens);
}

void kuPao_ai::TouchObsDie() {
  allTweens.killAll();
  ai_State = ai_state::touchObsDie;
  // Turns away later triggers and contacts, so that no further meeting cancels the delays below.
  // It must also be set before countRunners.
  isDie = true;
  rb->setVelocity({});
  rb->setKinematic(true);
  if (const Ref<CapsuleCollider> capsule = get<CapsuleCollider>()) capsule->setEnabled(false);
  const int r = CommonTQ::onGetRandomNumber(0, 1200);
  const std::string drawn = r < 300   ? "die_backwards"
                            : r < 600 ? "die_fallingback"
                            : r < 900 ? "die_flyingback"
                                      : "die_swordandshield";
  // "PAA_10" gives 10. A name without "_" leaves 0, which takes the default branch of fallOf.
  int number = 0;
  if (playerModel) {
    const auto at = playerModel->name.find('_');
    if (at != std::string::npos) number = std::atoi(playerModel->name.c_str() + at + 1);
  }
  const Fall fall = fallOf(number, drawn);
  if (playerModel) {
    if (fall.atOnce) playerModel->setLocalPosition({0, *fall.atOnce, 0});
    if (fall.settled) tweens.moveLocal(playerModel, Axis::Y, *fall.settled, 2).in(allTweens);
  }
  play(fall.animation);
  if (xueObj) xueObj->setActive(true);
  if (kuPao_SumControl_1) kuPao_SumControl_1->countRunners();
  // The fall gets four seconds before the animator stops and the pose freezes; after four more the
  // body disappears, eight seconds after the hit.
  MyTool::DelayToDo(
      [this] {
        if (animator) animator->setEnabled(false);
        MyTool::DelayToDo([this] { object()->setActive(false); }, kDeathSeconds, &allTweens);
      },
      kDeathSeconds, &allTweens);
}

// Finishing

void kuPao_ai::GoWin() {
  ai_State = ai_state::goWin;
  allTweens.killAll();
  rb->setVelocity({});
  Ref<Object> point;
  if (kuPao_SumControl_1) {
    auto& taken = kuPao_SumControl_1->winPointsDic;
    const auto& points = kuPao_SumControl_1->winPoints;
    // Points go out in order of arrival, and a taken key stays marked, so two runners do not share
    // one. The loop ends at the smaller of the two counts.
    for (int k = 1; k <= int(kuPao_SumControl_1->ais.size()) && k <= int(points.size()); ++k) {
      if (taken[k]) continue;
      taken[k] = true;
      point = points.at(std::size_t(k - 1));
      break;
    }
  }
  // Without a free win point it cheers where it stands.
  if (!point) return cheer();
  rb->setKinematic(true);
  // The pace does not depend on standMoveSpeed: 40 units take 2.4 seconds.
  const float seconds = glm::distance(object()->position(), point->position()) / 20 * 1.2f;
  tweens.move(object(), point->position(), seconds).ease(Ease::Linear).in(allTweens);
  MyTool::TweenFixedUpdate(
      [this, point] {
        const Vec3 way = point->position() - object()->position();
        // Almost on the point the direction shrinks to nothing and its angle would swing about, so
        // the last heading is kept.
        if (glm::length(Vec2(way.x, way.z)) > 0.01f && playerModel)
          playerModel->parent()->setEuler({0, glm::degrees(std::atan2(way.x, way.z)), 0});
        play("Running");
      },
      seconds, &allTweens,
      [this, point] {
        if (playerModel)
          tweens.rotate(playerModel->parent(), point->rotation(), 0.2f).in(allTweens).onComplete([this] { cheer(); });
      });
}

void kuPao_ai::cheer() {
  rb->setVelocity({});
  // Draws from 500 up give the first pose and lower ones the second, close to an even split.
  play(MyTool::GetRandomIntNum(0, 1000) >= 500 ? "happy_rallying" : "happy_cheering");
}

}  // namespace calm
