/*
 * Moves the course's obstacles by kind and keeps the camera at an offset from the player. onStart
 * picks the stage, finds the moving parts and prepares their limits, then SetHard sets speed,
 * range, size or visibility from the stage's level. After that onUpdate hands the turning and
 * sliding kinds to their Move methods, which step a position or an angle and flip a direction flag
 * at the limits. Spikes run instead on tween sequences that restart themselves, held in allTweens
 * so that onDestroy ends them. The camera takes its offset on waking and applies it in its late
 * update.
 */
#include "platform/PlatUtils.h"
#include "shell/MyGameManager.h"
#include "shell/MyTool.h"
#include "shell/StagedGame.h"
#include "squid/kuPao/kuPao.h"

namespace calm {

CALM_COMPONENT(kuPao_Obstacle) {
  FIELDS(obstacleType, chiLunIsTurnRight, chiLunMoveSpeed, chuiZiIsTurnDown, chuiZiIsTurnRight, chuiZiMoveSpeed,
         chuiZi_isIncenter, audioSource, diaoFu_IsTurnRight, diaoFu_MoveSpeed, luoShuan_index, luoShuan_IsTurnRight,
         luoShuan_MoveSpeed, leftVal, rightVal, zhuZi_isRightMove, zhuZi_rightestValX, zhuZi_leftValX, diCiSecondX,
         firstIsR, hardLevel, level, angle);
}
CALM_COMPONENT(kuPao_camFollow) { FIELDS(playerTrans, offset); }

namespace {

/// The motions step by so much per frame at this frame rate.
constexpr float kTunedFrameRate = 60;
constexpr float kSpinDegrees = 200, kClubSlide = 0.35999998f, kNarrowed = 0.65f, kHearing = 200;
// The speed tables hold one entry for each level and are read at level - 1.
constexpr std::array kWheelSpeeds{0.29999998f, 0.59999996f, 0.74999994f};
constexpr std::array kHammerSpeeds{1.4f, 1.8f, 2.f};
constexpr std::array kAxeSpeeds{1.f, 1.4f, 1.4f};
constexpr std::array kBarSpeeds{1.2f, 1.9200001f, 2.0400002f};
constexpr float kSpikeDrop = 6, kSpikeWait = 2, kSpikeMove = 1;

float wrap(float degrees) {
  // fmod keeps the sign, so -10 stays -10 and then becomes 350, while 365 becomes 5.
  const float turned = std::fmod(degrees, 360.f);
  return turned < 0 ? turned + 360 : turned;
}
bool within(float value, float low, float high) { return value >= low && value <= high; }

}  // namespace

// Integer division pairs the stages: stage 3 gives 3 / 2 + 1 = 2. The fallback to 1 keeps
// SetHard's table index from going below 0 for a stage out of range.
int kuPao_Obstacle::levelOf(int stage) { return stage >= 0 && stage < StagedGameInfo::kStages ? stage / 2 + 1 : 1; }

// A frame of 1/30 s counts as two steps, so a motion covers the same distance in a second whatever
// the frame rate.
float kuPao_Obstacle::steps() const { return Time::delta() * kTunedFrameRate; }

void kuPao_Obstacle::onStart() {
  const StagedGameInfo* info = StagedGameInfo::find("paoKu");
  // A level set in the manager wins unless it is -1; then the stored difficulty counts, or 0 if
  // there is no entry for the game.
  hardLevel = MyGameManager::youYuGame_hardLevel != -1 ? MyGameManager::youYuGame_hardLevel
                                                       : (info ? info->storedDifficulty() : 0);
  switch (obstacleType) {
    case ObstacleType::bangZi:
      bangZiMesh = object()->child(0);
      // Both limits must be scaled before SetHard runs, because it interpolates between them and
      // places the club by them.
      zhuZi_rightestValX *= 20;
      zhuZi_leftValX *= 20;
      break;
    case ObstacleType::chiLun: {
      chiLunLunZiPar = object()->find("lunPar");
      chiLunLunZi = object()->find("lunPar/lun");
      lunAudioSource2 = object()->find("lunPar/lunAudio2");
      const Ref<AudioPlayer> hum = chiLunLunZi ? chiLunLunZi->get<AudioPlayer>() : Ref<AudioPlayer>();
      const Ref<AudioPlayer> second = lunAudioSource2 ? lunAudioSource2->get<AudioPlayer>() : Ref<AudioPlayer>();
      for (const Ref<AudioPlayer>& source : {hum, second}) {
        if (source) source->farDistance = kHearing;
      }
      if (PlatUtils::isOppoKyx()) {
        if (hum) hum->stop();
        if (second) second->stop();
      } else {
        if (hum && MyGameManager::IsOpenSound()) hum->play();
        MyTool::DelayToDo(
            [this, second] {
              // The callback runs a second later, so it checks again that the object is still
              // there.
              if (!lunAudioSource2) return;
              lunAudioSource2->setActive(true);
              if (second && MyGameManager::IsOpenSound()) second->play();
            },
            1, &allTweens);
      }
      break;
    }
    case ObstacleType::chuiZi:
      chuiZiTou = object()->find("tou");
      if (!audioSource) audioSource = get<AudioPlayer>();
      if (audioSource) audioSource->farDistance = kHearing;
      // Starting from the pose the part already has lets the first turnTo carry on from it without
      // a jump.
      angle = chuiZiTou ? wrap(chuiZiTou->localEuler().z) : 0;
      break;
    case ObstacleType::diaoFu:
      fuZi = object()->find("fuZi");
      // Without a part the angle starts at 180, the middle of the swing between 120 and 240.
      angle = fuZi ? wrap(fuZi->localEuler().z) : 180;
      break;
    case ObstacleType::dingZi:
      // True when the letter after the first underscore is r, as in "dingZi_r". The first test
      // also covers names with no underscore, where npos + 1 wraps to 0 and the second test would
      // read the name's first letter.
      firstIsR = object()->name.find("_r") != std::string::npos &&
                 object()->name.substr(object()->name.find('_') + 1, 1) == "r";
      diCiFirstX = object()->position().x;
      diCiSecondX *= 20;
      // Stages 0 and 1 start no sequence, so their spikes stand still.
      if (hardLevel == 2 || hardLevel == 3) InitDiCiTween_2();
      if (hardLevel == 4 || hardLevel == 5) InitDiCiTween_3();
      break;
    case ObstacleType::luoShuang:
      luoShuan_chiZi = object()->find("chiZi");
      break;
    case ObstacleType::aiBiiMianCi:
      break;
  }
  SetHard();
}

void kuPao_Obstacle::SetHard() {
  level = levelOf(hardLevel);
  const std::size_t at = std::size_t(level - 1);
  switch (obstacleType) {
    case ObstacleType::bangZi: {
      if (level == 1) break;
      // Level 2 uses 65% of the way from the right limit to the left one: limits of -10 and 10
      // give a far end of 3. The result overwrites zhuZi_leftValX, so another call at level 2
      // would narrow the range again.
      const float far =
          level == 2 ? zhuZi_rightestValX + kNarrowed * (zhuZi_leftValX - zhuZi_rightestValX) : zhuZi_leftValX;
      zhuZi_leftValX = far;
      const Vec3 place = object()->position();
      object()->setPosition({MyTool::GetRandomFloatNum(zhuZi_rightestValX, far), place.y, place.z});
      break;
    }
    case ObstacleType::chiLun:
      chiLunMoveSpeed = kWheelSpeeds[at];
      break;
    case ObstacleType::chuiZi:
      chuiZiMoveSpeed = kHammerSpeeds[at];
      break;
    case ObstacleType::diaoFu:
      diaoFu_MoveSpeed = kAxeSpeeds[at];
      // Only the height differs: 41 / 35 is about 1.17 at level 3, and 36.8 / 35 about 1.05 below
      // it.
      if (fuZi) fuZi->setLocalScale(level == 3 ? Vec3(35, 41, 35) / 35.f : Vec3(35, 36.8f, 35) / 35.f);
      break;
    case ObstacleType::luoShuang:
      // A bar with index 0 keeps the speed set in its field.
      if (luoShuan_index != 0) luoShuan_MoveSpeed = kBarSpeeds[at];
      break;
    case ObstacleType::aiBiiMianCi:
      if (level == 3) object()->setActive(false);
      break;
    case ObstacleType::dingZi:
      break;
  }
}

// The spikes

void kuPao_Obstacle::InitDiCiTween_2() {
  diCiStartWorldPos = object()->position();
  diCiShowPosY = diCiStartWorldPos.y;
  diCiHidePosY = diCiShowPosY - kSpikeDrop;
  DiCiTween_2();
}

void kuPao_Obstacle::DiCiTween_2() {
  // Each round begins at the recorded place, so small errors cannot add up. A round lasts 2 + 1 +
  // 2 + 1 = 6 s, and its completion starts the next.
  object()->setPosition(diCiStartWorldPos);
  tweens.sequence()
      .appendInterval(kSpikeWait)
      .append(tweens.move(object(), Axis::Y, diCiHidePosY, kSpikeMove))
      .appendInterval(kSpikeWait)
      .append(tweens.move(object(), Axis::Y, diCiShowPosY, kSpikeMove))
      .in(allTweens)
      .onComplete([this] { DiCiTween_2(); });
}

void kuPao_Obstacle::InitDiCiTween_3() {
  diCiStartWorldPos = object()->position();
  diCiShowPosY = diCiStartWorldPos.y;
  diCiHidePosY = diCiShowPosY - kSpikeDrop;
  DiCiTween_3();
}

void kuPao_Obstacle::DiCiTween_3() {
  // A round lasts 12 s and shows the spikes once at each of two x positions. The sideways jumps
  // come while the spikes are down, and the name changes with them because the computer runners
  // dodge by obstacle names.
  object()->setPosition(diCiStartWorldPos);
  object()->name = firstIsR ? "dingZi_r" : "dingZi_l";
  const auto jumpTo = [this](float x, bool second) {
    return [this, x, second] {
      // Read when the callback runs, so the jump keeps the lowered height of that moment.
      const Vec3 place = object()->position();
      object()->setPosition({x, place.y, place.z});
      object()->name = (firstIsR != second) ? "dingZi_r" : "dingZi_l";
    };
  };
  tweens.sequence()
      .appendInterval(kSpikeWait)
      .append(tweens.move(object(), Axis::Y, diCiHidePosY, kSpikeMove))
      .appendInterval(kSpikeWait)
      .appendCallback(jumpTo(diCiSecondX, true))
      .append(tweens.move(object(), Axis::Y, diCiShowPosY, kSpikeMove))
      .appendInterval(kSpikeWait)
      .append(tweens.move(object(), Axis::Y, diCiHidePosY, kSpikeMove))
      .appendInterval(kSpikeWait)
      .appendCallback(jumpTo(diCiFirstX, false))
      .append(tweens.move(object(), Axis::Y, diCiShowPosY, kSpikeMove))
      .in(allTweens)
      .onComplete([this] { DiCiTween_3(); });
}

// Each frame

void kuPao_Obstacle::onUpdate() {
  switch (obstacleType) {
    case ObstacleType::bangZi:
      return Move_BangZi();
    case ObstacleType::chiLun:
      return Move_ChiLun();
    case ObstacleType::chuiZi:
      return Move_ChuiZi();
    case ObstacleType::diaoFu:
      return Move_DiaoFu();
    case ObstacleType::luoShuang:
      return Move_LuoShuang();
    // Spikes are moved by their tweens, and aiBiiMianCi has no motion.
    default:
      return;
  }
}

void kuPao_Obstacle::turnTo(float degrees, Vec3 axis) {
  // The angle is stored even when the part is missing, so the direction flags go on changing as
  // usual.
  angle = wrap(degrees);
  const Ref<Object> part = obstacleType == ObstacleType::chuiZi   ? chuiZiTou
                           : obstacleType == ObstacleType::diaoFu ? fuZi
                                                                  : luoShuan_chiZi;
  if (part) part->setLocalRotation(glm::angleAxis(glm::radians(angle), axis));
}

void kuPao_Obstacle::Move_BangZi() {
  if (bangZiMesh) bangZiMesh->rotateLocal({0, Time::delta() * kSpinDegrees, 0});
  if (level < 2) return;
  const float x = object()->position().x;
  // The right limit is the lower x and the left one the higher. The test follows the move, so the
  // club may pass a limit by part of a step before it turns back.
  if (zhuZi_isRightMove) {
    object()->translateLocal({-kClubSlide * steps(), 0, 0});
    if (object()->position().x <= zhuZi_rightestValX) zhuZi_isRightMove = false;
  } else {
    object()->translateLocal({kClubSlide * steps(), 0, 0});
    if (object()->position().x >= zhuZi_leftValX) zhuZi_isRightMove = true;
  }
  (void)x;
}

void kuPao_Obstacle::Move_ChiLun() {
  if (!chiLunLunZiPar) return;
  // The step follows the part's own right axis in world space, while the limits below are read
  // from its local x, from -2 to 0.1.
  const Vec3 along = chiLunLunZiPar->rotation() * kRight * (chiLunMoveSpeed * steps());
  if (chiLunIsTurnRight) {
    chiLunLunZiPar->translateWorld(-along);
    if (chiLunLunZiPar->localPosition().x <= -2) chiLunIsTurnRight = false;
  } else {
    chiLunLunZiPar->translateWorld(along);
    if (chiLunLunZiPar->localPosition().x >= 0.1f) chiLunIsTurnRight = true;
  }
  // Uses the flag as just updated, so the spin reverses in the same frame as the travel.
  if (chiLunLunZi) chiLunLunZi->rotateLocal({0, 0, (chiLunIsTurnRight ? 1 : -1) * Time::delta() * kSpinDegrees});
}

void kuPao_Obstacle::Move_ChuiZi() {
  const float step = chuiZiMoveSpeed * steps();
  const float z = angle;
  if (chuiZi_isIncenter) {
    if (chuiZiIsTurnRight) {
      // The swing passes through 0, where the angle wraps, so the limit counts only on the far
      // side. Turning from 300 to 301.4 is already above 108, but 300 lies outside 0 to 150 and
      // the hammer goes on; from 107 to 108.4 it turns back.
      canCheck_chuiZi = within(z, 0, 150);
      turnTo(z + step, kForward);
      if (angle >= 108 && canCheck_chuiZi) chuiZiIsTurnRight = false;
    } else {
      canCheck_chuiZi = z >= 200 && z < 360;
      turnTo(z - step, kForward);
      if (angle <= 290 && canCheck_chuiZi) chuiZiIsTurnRight = true;
    }
    return;
  }
  if (chuiZiIsTurnDown) {
    turnTo(z - step, kForward);
    // The lower bound of 180 matters for a start just past 0: an angle of 10 is below 295 too, but
    // must first fall through 0 to the high angles.
    if (angle <= 295 && angle > 180) {
      chuiZiIsTurnDown = false;
      if (audioSource && MyGameManager::IsOpenSound()) audioSource->play();
    }
  } else {
    turnTo(z + step, kForward);
    if (angle >= 358 || angle < 180) {
      // A step from 359 to 361 wraps to 1; setting 358 puts the hammer back on the upper side of
      // the wrap.
      if (angle < 180) turnTo(358, kForward);
      chuiZiIsTurnDown = true;
    }
  }
}

void kuPao_Obstacle::Move_DiaoFu() {
  const float step = diaoFu_MoveSpeed * steps();
  if (diaoFu_IsTurnRight) {
    // The swing stays between about 120 and 240, far from the wrap at 0, so plain comparisons are
    // enough.
    turnTo(angle - step, kForward);
    if (angle <= 120) diaoFu_IsTurnRight = false;
  } else {
    turnTo(angle + step, kForward);
    if (angle >= 240) diaoFu_IsTurnRight = true;
  }
}

void kuPao_Obstacle::Move_LuoShuang() {
  // The bar turns about its x axis, whose angle reads as Euler angles do: in [0, 90] and [270, 360), turning back
  // beyond the upright.
  const auto reading = [](float turned) {
    // Folds the turn at 90 degrees: 100 reads as 80, and -100 as -80, which wraps to 280.
    const float t = std::remainder(turned, 360.f);
    return wrap(std::abs(t) <= 90 ? t : std::copysign(180.f, t) - t);
  };
  const float before = reading(angle), step = luoShuan_MoveSpeed * steps();
  bool allowed = true;
  if (luoShuan_index == 0) {
    leftVal = 272;
    rightVal = 88;
    // Near 180 the bar swings between angles of about 92, which reads 88, and 268, which reads
    // 272. Just after turning back at 268 the reading is already above 88, so the limit waits
    // until the reading before the step has passed to the other side.
    allowed = luoShuan_IsTurnRight ? within(before, 0, 150) : within(before, 180, 359);
  } else if (luoShuan_index == 1 || luoShuan_index == -1) {
    leftVal = 272;
    rightVal = 358;
  }
  // Kept unfolded and between -180 and 180, because 80 and 100 share one reading and the turn
  // could not be continued from that alone.
  angle = std::remainder(angle + (luoShuan_IsTurnRight ? -step : step), 360.f);
  if (luoShuan_chiZi) luoShuan_chiZi->setLocalRotation(glm::angleAxis(glm::radians(angle), kRight));
  const float now = reading(angle);
  if (luoShuan_IsTurnRight && allowed && now >= rightVal)
    luoShuan_IsTurnRight = false;
  else if (!luoShuan_IsTurnRight && allowed && now <= leftVal)
    luoShuan_IsTurnRight = true;
}

void kuPao_Obstacle::InitLuoShuangScale() {
  if (luoShuan_chiZi) luoShuan_chiZi->setLocalScale({1, 2, 1});
}

// The camera

void kuPao_camFollow::onWake() {
  if (playerTrans) offset = object()->position() - playerTrans->position();
}

Tween kuPao_camFollow::closeIn(float share, float seconds) {
  // Animates the offset and not the position, so onLateUpdate goes on following the runner during
  // the glide. A share of 0.5 takes (0, 10, -20) to (0, 5, -10), which then remains the offset.
  return tweens.value(this, offset, offset * share, seconds, [this](Vec3 now) { offset = now; }).ease(Ease::InOutQuad);
}

void kuPao_camFollow::onLateUpdate() {
  if (playerTrans) object()->setPosition(playerTrans->position() + offset);
}

}  // namespace calm
