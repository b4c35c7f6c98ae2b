#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"
#include "toys/tilt/TiltShake.h"

namespace calm {
namespace {

/// How far the reading must lean on an axis before it turns the gravity.
constexpr float kLean = 0.1f;
/// Downwards, always, so that canes on a level phone still settle.
constexpr float kDownBias = 1.5f;

}  // namespace

/// Bamboo canes in a tray: the tilt turns the 2D gravity, and the canes slide and knock. The gravity stays where the
/// tilt last left it.
class GestoreBamboo : public Component {
 public:
  float gravita = 9.81f;
  std::vector<Ref<Body2D>> canne;

 private:
  void onUpdate() override {
    const Vec3 reading = Input::acceleration();
    if (std::abs(reading.x) > kLean || std::abs(reading.y) > kLean) {
      Physics2D::setGravity({reading.x * gravita, reading.y * gravita - kDownBias});
    }
  }
};

/// One cane: it knocks on what it strikes, as loud as it strikes it.
class CannaBamboo : public Rintocco2D {};

CALM_COMPONENT(GestoreBamboo) { FIELDS(gravita, canne); }
CALM_COMPONENT(CannaBamboo) { BASE(Rintocco2D); }

}  // namespace calm
