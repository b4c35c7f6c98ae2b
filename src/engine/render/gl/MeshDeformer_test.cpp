/*
 * Checks that the vertices worked out through the deformer equal those that MeshPose::deform()
 * gives when it is called directly, and that a deformer can be destroyed or reset whatever it
 * still holds. Both tests gather their poses in full before the first add(), because a job keeps a
 * reference to its pose, which a growing vector would move.
 */
#include "engine/render/gl/MeshDeformer.h"

#include <numeric>

#include "driver/Testing.h"
#include "engine/render/MeshRenderer.h"

namespace calm::gl {
namespace {

// Compares exactly, since both sides run the same code on the same input. The sizes come first:
// this form of std::equal would read past the end of a shorter `b`.
bool same(const std::vector<MeshPose::Vertex>& a, const std::vector<MeshPose::Vertex>& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) {
           return x.position == y.position && x.normal == y.normal;
         });
}

// Forty running figures, asked for in several pictures one after another, each as the drawing thread would.
TEST(MeshDeformer, GivesWhatTheDrawingThreadWouldWorkOutItself) {
  Fixture game;
  const Ref<Object> crowd = game.spawn("anim-fixtures/crowd");
  MeshDeformer deformer;
  for (int picture = 0; picture < 3; ++picture) {
    game.frames(7);
    std::vector<MeshPose> poses;
    std::vector<std::vector<std::uint32_t>> vertices;
    for (const Ref<MeshRenderer>& renderer : crowd->getAllBelow<MeshRenderer>()) {
      if (!MeshPose(*renderer, &Object::drawnMatrix).deforms()) continue;
      poses.emplace_back(*renderer, &Object::drawnMatrix);
      // Every other vertex, as a thinned mesh would have.
      std::vector<std::uint32_t>& some = vertices.emplace_back();
      // Pictures 0 and 2 take vertices 0, 1, 2 and so on; picture 1 takes 1, 3, 5.
      for (std::uint32_t i = picture % 2; i < renderer->mesh->positions.size(); i += 1 + picture % 2) some.push_back(i);
    }
    ASSERT_EQ(poses.size(), 40u);
    std::vector<const MeshDeformer::Job*> jobs;
    for (std::size_t i = 0; i < poses.size(); ++i) jobs.push_back(&deformer.add(poses[i], vertices[i]));
    // Read from last to first, so that most are waited for.
    for (std::size_t i = poses.size(); i-- > 0;) {
      std::vector<MeshPose::Vertex> expected;
      poses[i].deform(vertices[i], expected);
      EXPECT_TRUE(same(deformer.result(*jobs[i]), expected)) << "figure " << i << " in picture " << picture;
    }
    // The poses and vertices end with this pass of the loop while the deformer lives on, so its
    // jobs must be forgotten first.
    deformer.reset();
  }
}

TEST(MeshDeformer, CanBeLeftWithJobsOutstanding) {
  Fixture game;
  const Ref<Object> crowd = game.spawn("anim-fixtures/crowd");
  std::vector<MeshPose> poses;
  std::vector<std::vector<std::uint32_t>> vertices;
  for (const Ref<MeshRenderer>& renderer : crowd->getAllBelow<MeshRenderer>()) {
    poses.emplace_back(*renderer, &Object::drawnMatrix);
    vertices.emplace_back(renderer->mesh->positions.size());
    std::iota(vertices.back().begin(), vertices.back().end(), 0u);
  }
  {
    // Ends before the poses and vertices do: a worker that is told to stop still runs through the
    // queued jobs, and reads both.
    MeshDeformer deformer;
    for (std::size_t i = 0; i < poses.size(); ++i) deformer.add(poses[i], vertices[i]);
  }
  MeshDeformer deformer;
  // With no job to wait for, this must return at once and leave the deformer ready for the next
  // add().
  deformer.reset();
  EXPECT_EQ(deformer.result(deformer.add(poses.front(), vertices.front())).size(), vertices.front().size());
}

}  // namespace
}  // namespace calm::gl
