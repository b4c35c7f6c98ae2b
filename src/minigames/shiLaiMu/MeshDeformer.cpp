#include "engine/input/Input.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Physics.h"
#include "engine/render/Camera.h"
#include "gameplay/toy/GestoreSuoni.h"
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

void MeshDeformer::AddForceToVertex(int i, Vec3 point, float force) {
  const Vec3 d = (displacedVertices[i] - point) * uniformScale;
  const float attenuated = force / (1 + dot(d, d));
  const float length = glm::length(d);
  if (length > 0) vertexVelocities[i] += d / length * attenuated * Time::delta();
}

void MeshDeformer::UpdateVertex(int i) {
  const Vec3 displacement = (displacedVertices[i] - originalVertices[i]) * uniformScale;
  Vec3 velocity = vertexVelocities[i] - displacement * springForce * Time::delta();
  velocity *= 1 - damping * Time::delta();
  vertexVelocities[i] = velocity;
  displacedVertices[i] += velocity * (Time::delta() / uniformScale);
}

void MeshDeformer::onUpdate() {
  if (!deformingMesh || Time::delta() <= 0) return;
  uniformScale = object()->localScale().x;
  float fastest = 0;
  for (int i = 0; i < int(displacedVertices.size()); ++i) {
    UpdateVertex(i);
    fastest = std::max(fastest, glm::length(vertexVelocities[i]));
  }
  // A slime at rest is left as it was drawn.
  if (fastest < kStillSpeed && deformingMesh->positions == displacedVertices) return;
  deformingMesh->positions = displacedVertices;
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
    if (touch.phase == TouchPhase::Began) {
      GestoreSuoni::Instance()->Play(audioClippo, {.channel = SoundChannel::Tap, .randomPitch = 0.1f});
    }
    if (deformer) {
      deformer->AddDeformingForce(hit->point + hit->normal * forceOffset, force);
    } else {
      deformer = hit->object->get<MeshDeformer>();
    }
  }
}

CALM_COMPONENT(CubeSphere) { FIELDS(gridSize, radius); }

void CubeSphere::SetVertex(int i, int x, int y, int z) {
  const Vec3 v = Vec3(x, y, z) * 2.f / float(gridSize) - Vec3(1);
  const Vec3 s = v * v;
  normals[i] = {v.x * std::sqrt(1 - s.y / 2 - s.z / 2 + s.y * s.z / 3),
                v.y * std::sqrt(1 - s.x / 2 - s.z / 2 + s.x * s.z / 3),
                v.z * std::sqrt(1 - s.x / 2 - s.y / 2 + s.x * s.y / 3)};
  vertices[i] = normals[i] * radius;
  cubeUV[i] = {std::uint8_t(x), std::uint8_t(y), std::uint8_t(z), 0};
}

namespace {

/// Two triangles of a grid's quad, from its lower-left, lower-right, upper-left and upper-right corners.
int SetQuad(std::vector<std::uint32_t>& triangles, int i, int v00, int v10, int v01, int v11) {
  triangles[i] = v00;
  triangles[i + 1] = triangles[i + 4] = v01;
  triangles[i + 2] = triangles[i + 3] = v10;
  triangles[i + 5] = v11;
  return i + 6;
}

int CreateTopFace(std::vector<std::uint32_t>& t, int i, int ring, int g) {
  int v = ring * g;
  for (int x = 0; x < g - 1; ++x, ++v) i = SetQuad(t, i, v, v + 1, v + ring - 1, v + ring);
  i = SetQuad(t, i, v, v + 1, v + ring - 1, v + 2);
  int vMin = ring * (g + 1) - 1, vMid = vMin + 1, vMax = v + 2;
  for (int z = 1; z < g - 1; ++z, --vMin, ++vMid, ++vMax) {
    i = SetQuad(t, i, vMin, vMid, vMin - 1, vMid + g - 1);
    for (int x = 1; x < g - 1; ++x, ++vMid) i = SetQuad(t, i, vMid, vMid + 1, vMid + g - 1, vMid + g);
    i = SetQuad(t, i, vMid, vMax, vMid + g - 1, vMax + 1);
  }
  int vTop = vMin - 2;
  i = SetQuad(t, i, vMin, vMid, vTop + 1, vTop);
  for (int x = 1; x < g - 1; ++x, --vTop, ++vMid) i = SetQuad(t, i, vMid, vMid + 1, vTop, vTop - 1);
  return SetQuad(t, i, vMid, vTop - 2, vTop, vTop - 1);
}

int CreateBottomFace(std::vector<std::uint32_t>& t, int i, int ring, int g, int vertexCount) {
  int v = 1, vMid = vertexCount - (g - 1) * (g - 1);
  i = SetQuad(t, i, ring - 1, vMid, 0, 1);
  for (int x = 1; x < g - 1; ++x, ++v, ++vMid) i = SetQuad(t, i, vMid, vMid + 1, v, v + 1);
  i = SetQuad(t, i, vMid, v + 2, v, v + 1);
  int vMin = ring - 2;
  vMid -= g - 2;
  int vMax = v + 2;
  for (int z = 1; z < g - 1; ++z, --vMin, ++vMid, ++vMax) {
    i = SetQuad(t, i, vMin, vMid + g - 1, vMin + 1, vMid);
    for (int x = 1; x < g - 1; ++x, ++vMid) i = SetQuad(t, i, vMid + g - 1, vMid + g, vMid, vMid + 1);
    i = SetQuad(t, i, vMid + g - 1, vMax + 1, vMid, vMax);
  }
  int vTop = vMin - 1;
  i = SetQuad(t, i, vTop + 1, vTop, vTop + 2, vMid);
  for (int x = 1; x < g - 1; ++x, --vTop, ++vMid) i = SetQuad(t, i, vTop, vTop - 1, vMid, vMid + 1);
  return SetQuad(t, i, vTop, vTop - 1, vMid, vTop - 2);
}

}  // namespace

void CubeSphere::Generate() {
  const int g = std::clamp(gridSize, 2, 200);
  gridSize = g;
  const int count = 6 * (g - 1) * (g - 1) + 12 * g - 4;
  vertices.assign(count, Vec3(0));
  normals.assign(count, Vec3(0));
  cubeUV.assign(count, {});

  // Ring by ring round the four sides from the bottom up, then the top's inner points, then the bottom's.
  int v = 0;
  for (int y = 0; y <= g; ++y) {
    for (int x = 0; x <= g; ++x) SetVertex(v++, x, y, 0);
    for (int z = 1; z <= g; ++z) SetVertex(v++, g, y, z);
    for (int x = g - 1; x >= 0; --x) SetVertex(v++, x, y, g);
    for (int z = g - 1; z > 0; --z) SetVertex(v++, 0, y, z);
  }
  for (int z = 1; z < g; ++z) {
    for (int x = 1; x < g; ++x) SetVertex(v++, x, g, z);
  }
  for (int z = 1; z < g; ++z) {
    for (int x = 1; x < g; ++x) SetVertex(v++, x, 0, z);
  }

  std::vector<std::uint32_t> trianglesZ(12 * g * g), trianglesX(12 * g * g), trianglesY(12 * g * g);
  const int ring = 4 * g;
  int tZ = 0, tX = 0, tY = 0;
  v = 0;
  for (int y = 0; y < g; ++y, ++v) {
    for (int q = 0; q < g; ++q, ++v) tZ = SetQuad(trianglesZ, tZ, v, v + 1, v + ring, v + ring + 1);
    for (int q = 0; q < g; ++q, ++v) tX = SetQuad(trianglesX, tX, v, v + 1, v + ring, v + ring + 1);
    for (int q = 0; q < g; ++q, ++v) tZ = SetQuad(trianglesZ, tZ, v, v + 1, v + ring, v + ring + 1);
    for (int q = 0; q < g - 1; ++q, ++v) tX = SetQuad(trianglesX, tX, v, v + 1, v + ring, v + ring + 1);
    tX = SetQuad(trianglesX, tX, v, v - ring + 1, v + ring, v + 1);
  }
  tY = CreateTopFace(trianglesY, tY, ring, g);
  CreateBottomFace(trianglesY, tY, ring, g, count);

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
