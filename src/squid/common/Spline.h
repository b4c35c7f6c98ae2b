#pragma once

#include "engine/scene/Component.h"

namespace calm::TQ {

/// A path through the local positions of its object's children, in child order: straight between them, and back to
/// the first when closed. Its length and every point are in world units.
class SplineComputer : public Component {
 public:
  bool closed = true;

  /// Reads the children again.
  void Rebuild();
  /// Where the path is at a fraction of its length, 0 to 1.
  Vec3 EvaluatePosition(double percent) const;
  float length() const { return total_; }
  int pointCount() const { return int(points_.size()); }

 private:
  void onWake() override { Rebuild(); }

  std::vector<Vec3> points_;
  /// Of the path at each point.
  std::vector<float> lengths_;
  float total_ = 0;
};

/// Runs its object along a path at a speed in world units a second while following is on.
class SplineFollower : public Component {
 public:
  Ref<SplineComputer> spline;
  /// World units a second.
  float followSpeed = 0.15f;
  bool follow = false;
  /// How far along the path the object is, 0 to 1.
  double result = 0;

  void SetSpline(Ref<SplineComputer> path, float speed);
  void SetPercent(double percent);

 private:
  void onUpdate() override;
  void place();
};

}  // namespace calm::TQ
