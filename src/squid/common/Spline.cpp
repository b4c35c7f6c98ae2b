/*
 * Measures a path through child objects and moves followers along it by fraction of length.
 * Rebuild caches the local points and the running world length at each; EvaluatePosition searches
 * those lengths, and SplineFollower turns its speed into a fraction and places its object there.
 * Children that move later count only after another Rebuild.
 */
#include "squid/common/Spline.h"

#include "engine/scene/Time.h"

namespace calm {

CALM_COMPONENT(TQ::SplineComputer) { FIELDS(closed); }
CALM_COMPONENT(TQ::SplineFollower) { FIELDS(spline, followSpeed, follow, result); }

namespace TQ {

void SplineComputer::Rebuild() {
  points_.clear();
  lengths_.clear();
  for (const Ref<Object>& child : object()->children()) points_.push_back(child->localPosition());
  if (closed && points_.size() > 1) points_.push_back(points_.front());
  total_ = 0;
  for (size_t i = 0; i < points_.size(); ++i) {
    if (i > 0) total_ += glm::distance(object()->toWorld(points_[i - 1]), object()->toWorld(points_[i]));
    lengths_.push_back(total_);
  }
}

Vec3 SplineComputer::EvaluatePosition(double percent) const {
  if (points_.empty()) return object()->position();
  if (points_.size() == 1 || total_ <= 0) return object()->toWorld(points_.front());
  const float along = float(std::clamp(percent, 0.0, 1.0)) * total_;
  // Finds the first point beyond the distance: with lengths 0, 3, 10 and percent 0.5, along is 5,
  // next is 2 and t is 2/7. At percent 1 the search runs off the end, and min brings it back to
  // the last point.
  const auto after = std::ranges::upper_bound(lengths_, along);
  const size_t next = std::min(size_t(after - lengths_.begin()), points_.size() - 1), previous = next - 1;
  const float span = lengths_[next] - lengths_[previous];
  const float t = span > 0 ? (along - lengths_[previous]) / span : 0;
  return object()->toWorld(glm::mix(points_[previous], points_[next], t));
}

void SplineFollower::SetSpline(Ref<SplineComputer> path, float speed) {
  spline = path;
  followSpeed = speed;
  result = 0;
  if (spline) spline->Rebuild();
}

void SplineFollower::SetPercent(double percent) {
  result = std::clamp(percent, 0.0, 1.0);
  place();
}

void SplineFollower::onUpdate() {
  // The run ends at 1 on a closed path too, after one lap.
  if (!follow || !spline || spline->length() <= 0 || result >= 1) return;
  result = std::min(1.0, result + double(followSpeed * Time::delta() / spline->length()));
  place();
}

void SplineFollower::place() {
  if (spline) object()->setPosition(spline->EvaluatePosition(result));
}

}  // namespace TQ
}  // namespace calm
