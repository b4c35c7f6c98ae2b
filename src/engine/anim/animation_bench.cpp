/*
 * Measures the processor time of loading the crowd template and then of running 3000 frames, and
 * prints the load's total and the average per frame.
 */
#include <ctime>

#include "driver/Driver.h"
#include "engine/anim/Animator.h"
#include "engine/render/MeshRenderer.h"

// What forty animated figures cost before anything is drawn.
int main() {
  using namespace calm;
  constexpr int kFrames = 3000;
  const auto cpuMilliseconds = [](const Action& work) {
    // std::clock counts processor time, so time spent waiting does not show.
    const std::clock_t start = std::clock();
    work();
    return 1000.0 * double(std::clock() - start) / CLOCKS_PER_SEC;
  };

  Driver game({}, Driver::Boot::EmptyScene);
  Ref<Object> crowd;
  const double loading =
      cpuMilliseconds([&] { crowd = instantiate(Resources::require<Template>("anim-fixtures/crowd")); });
  std::size_t triangles = 0;
  const auto animators = crowd->getAllBelow<Animator>();
  // Three indices make a triangle; only the mesh's first part is counted.
  for (Ref<Animator> animator : animators)
    triangles += animator->object()->getBelow<MeshRenderer>()->mesh->parts[0].size() / 3;
  const double running = cpuMilliseconds([&] { game.frames(kFrames); });
  fmt::print("{} figures of {} triangles: loaded in {:.1f} ms, {:.3f} ms a frame (CPU time)\n", animators.size(),
             triangles / animators.size(), loading, running / kFrames);
}
