/*
 * Dents a mesh where touches hit it and lets it spring back. MeshDeformerInput casts a ray for
 * each touch and hands the hit to AddDeformingForce, which changes only the vertices' velocities;
 * MeshDeformer's onUpdate then turns these into positions and sends the mesh on. CubeSphere builds
 * a ball from a cube's grid and gives it to the object's renderer. MeshDeformer's onStart copies
 * the renderer's mesh, so one must be there before it runs.
 */
#include "engine/input/Input.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Physics.h"
#include "engine/render/Camera.h"
#include "gameplay/toy/GestoreSuoni.h"
#include "gameplay/toy/MeshPieces.h"
#include "minigames/shiLaiMu/shiLaiMu.h"

namespace calm {
namespace {

/// Below this a vertex is still, and the mesh is not sent again.
constexpr float kStillSpeed = 1e-5f;

}  // namespace

CALM_COMPONENT(MeshDeformer) {
  // The vertices' arrays are the mesh's own, rebuilt at the start: a copy of the object needs none of them.
  FIELDS(springForce, damping, uniformScale);
}

void MeshDeformer::onStart() {
  const Ref<MeshRenderer> renderer = get<MeshRenderer>();
  if (!renderer || !renderer->mesh) throw DataError("needs a mesh to deform");
  // The mesh becomes this object's own, so that denting it dents nothing else.
  deformingMesh = std::make_shared<Mesh>(*renderer->mesh);
  renderer->mesh = deformingMesh;
  originalVertices = deformingMesh->positions;
  displacedVertices = originalVertices;
  vertexVelocities.assign(originalVertices.size(), Vec3(0));
}

void MeshDeformer::AddDeformingForce(Vec3 point, float force) {
  const Vec3 local = object()->toLocal(point);
  for (int i = 0; i < int(displacedVertices.size()); ++i) AddForceToVertex(i, local, force);
}

// Pushes the vertex away from the point, weaker with the square of the distance: a force of 10 at
// distance 3 gives 10 / (1 + 9) = 1. A vertex exactly at the point has no direction, and dividing
// by its zero length would spoil its velocity for good.
void MeshDeformer::AddForceToVertex(int i, Vec3 point, float force) {
  const Vec3 d = (displacedVertices[i] - point) * uniformScale;
  const float attenuated = force / (1 + dot(d, d));
  const float length = glm::length(d);
  if (length > 0) vertexVelocities[i] += d / length * attenuated * Time::delta();
}

// The spring pulls first, then damping slows the result. With springForce 20, damping 5, scale 1
// and a frame of 0.02 s, a resting vertex displaced by 0.1 gets -0.04, damped to -0.036, and moves
// by -0.00072. Damping times the frame time must stay below 1, or the velocity turns round.
void MeshDeformer::UpdateVertex(int i) {
  const Vec3 displacement = (displacedVertices[i] - originalVertices[i]) * uniformScale;
  Vec3 velocity = vertexVelocities[i] - displacement * springForce * Time::delta();
  velocity *= 1 - damping * Time::delta();
  vertexVelocities[i] = velocity;
  displacedVertices[i] += velocity * (Time::delta() / uniformScale);
}

void MeshDeformer::onUpdate() {
  if (!deformingMesh || Time::delta() <= 0) return;
  // The x scale stands for all three axes, so the object must be scaled evenly, and never to zero:
  // UpdateVertex divides by it.
  uniformScale = object()->localScale().x;
  float fastest = 0;
  for (int i = 0; i < int(displacedVertices.size()); ++i) {
    UpdateVertex(i);
    fastest = std::max(fastest, glm::length(vertexVelocities[i]));
  }
  // A slime at rest is left as it was drawn.
  if (fastest < kStillSpeed && deformingMesh->positions == displacedVertices) return;
  deformingMesh->positions = displacedVertices;
  // Normals are worked out from the positions, so these must be copied first.
  deformingMesh->computeNormals();
  deformingMesh->changed();
}

CALM_COMPONENT(MeshDeformerInput) { FIELDS(force, forceOffset, deformer, audioClippo, shiLai_1); }

void MeshDeformerInput::onUpdate() {
  if (Progress::interrupted() || Input::touchCount() == 0 || !shiLai_1 || !shiLai_1->canPlay) return;
  const Ref<Camera> camera = Camera::main();
  if (!camera) return;
  for (const Touch& touch : Input::touches()) {
    if (MyTool::isTouchGameUIBtn(touch.position)) continue;
    const std::optional<RayHit> hit = Physics::raycast(camera->screenRay(touch.position));
    if (!hit) continue;
    // The sound belongs to the touch's first frame, while the force below is applied on every
    // frame that the finger stays.
    if (touch.phase == TouchPhase::Began) {
      GestoreSuoni::Instance()->Play(audioClippo, {.channel = SoundChannel::Tap, .randomPitch = 0.1f});
    }
    if (deformer) {
      // A positive forceOffset lifts the point off the surface, so that pushing vertices away from
      // it presses them inwards.
      deformer->AddDeformingForce(hit->point + hit->normal * forceOffset, force);
    } else {
      // The first hit only finds the deformer; the push starts with the next touch or frame.
      deformer = hit->object->get<MeshDeformer>();
    }
  }
}

CALM_COMPONENT(CubeSphere) { FIELDS(gridSize, radius); }

// Maps grid steps 0 to gridSize onto -1 to 1, then the cube onto a unit sphere. The corner (1, 1,
// 1) gets sqrt(1 - 1/2 - 1/2 + 1/3) = 0.577 on each axis, a length of 1.
void CubeSphere::SetVertex(int i, int x, int y, int z) {
  const Vec3 v = Vec3(x, y, z) * 2.f / float(gridSize) - Vec3(1);
  const Vec3 s = v * v;
  normals[i] = {v.x * std::sqrt(1 - s.y / 2 - s.z / 2 + s.y * s.z / 3),
                v.y * std::sqrt(1 - s.x / 2 - s.z / 2 + s.x * s.z / 3),
                v.z * std::sqrt(1 - s.x / 2 - s.y / 2 + s.x * s.y / 3)};
  vertices[i] = normals[i] * radius;
  cubeUV[i] = {std::uint8_t(x), std::uint8_t(y), std::uint8_t(z), 0};
}

void CubeSphere::Generate() {
  const int g = std::clamp(gridSize, 2, 200);
  // Written back before the points are visited, since SetVertex divides by gridSize. The limit of
  // 200 also keeps each coordinate within cubeUV's bytes.
  gridSize = g;
  const CubeGrid grid{g, g, g};
  const int count = grid.vertexCount();
  vertices.assign(count, Vec3(0));
  normals.assign(count, Vec3(0));
  cubeUV.assign(count, {});
  grid.forEachPoint([this](int i, int x, int y, int z) { SetVertex(i, x, y, z); });
  auto [trianglesZ, trianglesX, trianglesY] = grid.triangles();

  auto built = std::make_shared<Mesh>();
  built->positions = vertices;
  built->normals = normals;
  built->parts = {std::move(trianglesZ), std::move(trianglesX), std::move(trianglesY)};
  built->changed();
  mesh = built;
  if (const Ref<MeshRenderer> renderer = get<MeshRenderer>()) renderer->mesh = mesh;
  CreateColliders();
}

void CubeSphere::CreateColliders() {
  if (!get<SphereCollider>())
    object()->add<SphereCollider>([&](SphereCollider& collider) { collider.radius = radius; });
}

}  // namespace calm
