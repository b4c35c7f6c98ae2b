#include "gameplay/motion/SpringBone.h"

#include "engine/scene/Time.h"

namespace calm {
namespace {

constexpr float kStep = 1.f / 60;
/// A long frame is caught up with a few steps at most, so that a stall does not set the chain flying.
constexpr int kMostSteps = 6;

}  // namespace

CALM_COMPONENT(SpringBone) { FIELDS(bones, externalForce, stiffness, damping, softening, response, maxDegrees); }

Vec2 SpringBone::lean(std::size_t bone) const { return bone < angle_.size() ? glm::degrees(angle_[bone]) : Vec2(); }

void SpringBone::onStart() {
  rest_.clear();
  for (const Ref<Object>& bone : bones) rest_.push_back(bone ? bone->localRotation() : Quat());
  angle_.assign(bones.size(), Vec2());
  spin_.assign(bones.size(), Vec2());
}

void SpringBone::onLateUpdate() {
  owed_ = std::min(owed_ + Time::delta(), kMostSteps * kStep);
  while (owed_ >= kStep) {
    owed_ -= kStep;
    step();
  }
  for (std::size_t i = 0; i < bones.size(); ++i) {
    if (!bones[i]) continue;
    const Vec2 a = angle_[i];
    // Turning +y about -z leans it towards +x, about +x towards +z.
    const Quat bend = glm::angleAxis(a.y, Vec3(1, 0, 0)) * glm::angleAxis(-a.x, Vec3(0, 0, 1));
    bones[i]->setLocalRotation(rest_[i] * bend);
  }
}

void SpringBone::step() {
  const Vec2 push{externalForce.x, externalForce.z};
  const float most = glm::radians(maxDegrees);
  float k = stiffness;
  for (std::size_t i = 0; i < angle_.size(); ++i, k *= softening) {
    spin_[i] = spin_[i] * (1 - damping) + push * response - angle_[i] * k;
    angle_[i] += spin_[i];
    // At its limit a bone stops dead on that side, as a bough that can bend no further.
    for (int axis = 0; axis < 2; ++axis) {
      if (std::abs(angle_[i][axis]) <= most) continue;
      angle_[i][axis] = std::copysign(most, angle_[i][axis]);
      if (spin_[i][axis] * angle_[i][axis] > 0) spin_[i][axis] = 0;
    }
  }
}

}  // namespace calm
