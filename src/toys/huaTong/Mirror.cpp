#include "engine/render/PostEffect.h"

namespace calm {
namespace {

constexpr float kFullTurn = 360;

void turn(float& degrees, float speed) {
  degrees += speed * Time::delta();
  if (degrees > kFullTurn) degrees = 0;
}

}  // namespace

/// Beside a camera: folds its picture into the wedges of a kaleidoscope that turns by itself.
class Mirror : public Component {
 public:
  /// Degrees a second.
  float velocitaOffset = 0, velocitaRoll = 0;
  int _repeat = 1;
  /// How far the scene is turned behind the mirrors, and the mirrors before the eye.
  float _offset = 0, _roll = 0;
  bool _symmetry = false;
  Asset<Shader> _shader;

 private:
  void onUpdate() override {
    turn(_roll, velocitaRoll);
    turn(_offset, velocitaOffset);
  }

  void onLateUpdate() override {
    if (!_material) _material = object()->add<PostEffect>([&](PostEffect& effect) { effect.shader = _shader; });
    _material->floats["_Divisor"] = 2 * kPi / float(std::max(1, _repeat));
    _material->floats["_Offset"] = _offset * kToRadians;
    _material->floats["_Roll"] = _roll * kToRadians;
    _material->keywords["SYMMETRY_ON"] = _symmetry;
  }

  Ref<PostEffect> _material;
};

CALM_COMPONENT(Mirror) { FIELDS(velocitaOffset, velocitaRoll, _repeat, _offset, _roll, _symmetry, _shader); }

}  // namespace calm
