/*
 * Turns a JSON recipe into a mesh, calling itself for nested groups. buildPiece takes a basic
 * shape from buildShape or appends the pieces of a group, then finishSurface changes the surface
 * and place adds bones, position and copies. A piece is thus complete in its own space before the
 * group around it tints, weighs or moves it again. Colours and skin stay as long as the list of
 * positions until buildMesh drops those that say nothing.
 */
#include "engine/render/MeshRecipe.h"

#include <numeric>

#include "engine/anim/Track.h"
#include "engine/io/Log.h"
#include "engine/io/Within.h"
#include "engine/math/Random.h"
#include "engine/render/MeshShapes.h"

namespace calm {
namespace {

constexpr std::string_view kCommonMembers =
    "shape, detail, scale, rough, faceted, inside, color, along, project, uv, part, bone, bones, rotation, position, "
    "mirror, repeat";
// Bone numbers are stored in single bytes, so 256 bones, numbered 0 to 255, are as many as fit.
constexpr int kMostBones = 256, kMostParts = 64, kMostCopies = 4096;
// Weights of zero mark a vertex that no bone has claimed yet. weigh and buildMesh look at the
// weights alone.
const Mesh::Skin kNoBone{{}, Vec4(0)};

// At size 1 the waves are between 1.25 and 3.3 units long. Six of them, each a third of `height`,
// can add up to twice `height` at the most.
struct Roughness {
  float height = 0.1f, size = 1;
  int seed = 0;
  CALM_RECORD(height, size, seed);
};

// `count` includes the piece itself, so 3 means two copies.
struct Repetition {
  int count = 1;
  Vec3 position;
  Quat rotation;
  CALM_RECORD(count, position, rotation);
};

// When `to` is given, blendTarget reads none of the measures after it.
struct BlendRecipe {
  std::string name;
  Json to;
  Vec3 center, reach, move, scale{1};
  float push = 0;
  CALM_RECORD(name, to, center, reach, move, scale, push);
};

// While a mesh is being put together, every vertex has a colour and a skin.

int axisNamed(const Json& name) { return indexOfName("x, y, z", name.asText()); }

// Reverses the winding only. A caller that wants the surface inside out has to negate the normals
// too.
void turnFaces(Mesh& mesh) {
  for (auto& part : mesh.parts) {
    for (std::size_t i = 0; i < part.size(); i += 3) std::swap(part[i + 1], part[i + 2]);
  }
}

void transform(Mesh& mesh, const Mat4& matrix) {
  const float volume = glm::determinant(matrix);
  // A flat matrix has no inverse, and both the normals and the bind poses need one.
  if (volume == 0 || !std::isfinite(volume)) throw DataError("the scale is zero");
  const Mat4 inverse = glm::inverse(matrix);
  // The inverse transpose keeps normals at right angles to a stretched surface. With a scale of
  // [2, 1, 1] a normal along (1, 1, 0) becomes one along (0.5, 1, 0), leaning away from the
  // stretch.
  const glm::mat3 forNormals = glm::transpose(glm::mat3(inverse));
  for (Vec3& position : mesh.positions) position = transformPoint(matrix, position);
  for (Vec3& normal : mesh.normals) normal = glm::normalize(forNormals * normal);
  // Undoes the move before the old bind pose applies, so each vertex keeps its place in the bone's
  // own space.
  for (Mat4& bindPose : mesh.bindPoses) bindPose = bindPose * inverse;
  // A reflection reverses the winding, which would leave the faces pointing against their normals.
  if (volume < 0) turnFaces(mesh);
}

/// The bone's number; the first piece to name a bone says where it rests.
std::uint8_t addBone(Mesh& mesh, const std::string& name, const Mat4& bindPose) {
  // For a new name this is the size of the list. A mesh with 256 bones therefore still finds its
  // own names, and only a new one is refused.
  const std::size_t index = std::ranges::find(mesh.boneNames, name) - mesh.boneNames.begin();
  if (index >= kMostBones) throw DataError("too many bones");
  if (index == mesh.boneNames.size()) {
    mesh.boneNames.push_back(name);
    mesh.bindPoses.push_back(bindPose);
  }
  return std::uint8_t(index);
}

// Joins parts of the same number and shifts the piece's indices past the vertices already there:
// index 5 becomes 29 in a mesh of 24 vertices. Bones are matched by name, so pieces that name the
// same bone share it.
void append(Mesh& mesh, const Mesh& piece) {
  const auto first = std::uint32_t(mesh.positions.size());
  const auto extend = [](auto& list, const auto& more) { list.insert(list.end(), more.begin(), more.end()); };
  extend(mesh.positions, piece.positions);
  extend(mesh.normals, piece.normals);
  extend(mesh.uvs, piece.uvs);
  extend(mesh.colors, piece.colors);
  std::array<std::uint8_t, kMostBones> renumbered{};
  for (std::size_t i = 0; i < piece.boneNames.size(); ++i)
    renumbered[i] = addBone(mesh, piece.boneNames[i], piece.bindPoses[i]);
  for (Mesh::Skin skin : piece.skin) {
    for (std::uint8_t& bone : skin.bones) bone = renumbered[bone];
    mesh.skin.push_back(skin);
  }
  mesh.parts.resize(std::max(mesh.parts.size(), piece.parts.size()));
  for (std::size_t part = 0; part < piece.parts.size(); ++part) {
    for (std::uint32_t index : piece.parts[part]) mesh.parts[part].push_back(first + index);
  }
}

/// Finds the normals of a mesh whose vertices are moved, keeping its seams closed and its creases sharp.
class Bender {
 public:
  explicit Bender(const Mesh& mesh) : normals_(mesh.normals) {
    std::map<std::array<long, 6>, std::uint32_t> firstAt;
    for (std::uint32_t i = 0; i < mesh.positions.size(); ++i) {
      const Vec3 p = mesh.positions[i] * 4096.f, n = mesh.normals[i] * 16.f;
      // Vertices within about 1/4096 of a unit whose normals nearly agree count as one, as on the
      // two sides of a UV seam. At a crease the normals differ, so the key does too and the edge
      // stays sharp.
      const std::array key{lroundf(p.x), lroundf(p.y), lroundf(p.z), lroundf(n.x), lroundf(n.y), lroundf(n.z)};
      twin_.push_back(firstAt.try_emplace(key, i).first->second);
    }
    // The triangles use the first of each set of twins, so that computeNormals sees the faces on
    // both sides of a seam. The vertices keep their numbers.
    welded_.parts = mesh.parts;
    for (auto& part : welded_.parts) {
      for (std::uint32_t& index : part) index = twin_[index];
    }
    welded_.positions = mesh.positions;
    welded_.computeNormals();
    before_ = welded_.normals;
  }

  // Takes as many positions as the mesh had, in the same order. Only the change in the welded
  // normals is added to the stored ones, so a vertex whose surroundings have not moved keeps the
  // normal that its shape gave it.
  std::vector<Vec3> normalsAt(const std::vector<Vec3>& positions) {
    welded_.positions = positions;
    welded_.computeNormals();
    std::vector<Vec3> result;
    for (std::size_t i = 0; i < twin_.size(); ++i) {
      result.push_back(normalized(normals_[i] + welded_.normals[twin_[i]] - before_[twin_[i]]));
    }
    return result;
  }

 private:
  std::vector<Vec3> normals_, before_;
  std::vector<std::uint32_t> twin_;
  Mesh welded_;
};

/// A few waves that cross at random. Their seed is the recipe's, so a mesh is the same in every run.
void roughen(Mesh& mesh, const Roughness& rough) {
  constexpr int kWaves = 6;
  if (!(rough.size > 0)) throw DataError("rough: size must be above 0");
  Bender bender(mesh);
  Random random(rough.seed);
  std::vector<Vec3> moved = mesh.positions;
  for (int wave = 0; wave < kWaves; ++wave) {
    const Vec3 heading = random.direction();
    const float frequency = random.range(0.6f, 1.6f) * kPi / rough.size, phase = random.range(0, 2 * kPi);
    // Reads the unmoved positions and normals, so each wave is independent of those before it.
    for (std::size_t i = 0; i < moved.size(); ++i) {
      moved[i] += mesh.normals[i] *
                  (rough.height * 2 / kWaves * std::sin(glm::dot(mesh.positions[i], heading) * frequency + phase));
    }
  }
  mesh.normals = bender.normalsAt(moved);
  mesh.positions = std::move(moved);
}

// Gives every corner of every triangle a vertex of its own. A square with indices 0 1 2, 0 2 3
// goes from four vertices to six, numbered 0 to 5. Normals are not spread but computed anew, as no
// two triangles share a vertex any more.
void facet(Mesh& mesh) {
  std::vector<std::uint32_t> corners;
  for (auto& part : mesh.parts) {
    // All parts draw on one list of corners, so each part's numbers go on where the last one's
    // ended.
    const auto first = std::uint32_t(corners.size());
    corners.insert(corners.end(), part.begin(), part.end());
    std::iota(part.begin(), part.end(), first);
  }
  const auto spread = [&]<class T>(std::vector<T>& list) {
    const std::vector<T> shared = std::exchange(list, {});
    for (std::uint32_t corner : corners) list.push_back(shared[corner]);
  };
  spread(mesh.positions);
  spread(mesh.uvs);
  spread(mesh.colors);
  spread(mesh.skin);
  mesh.computeNormals();
}

void paint(Mesh& mesh, const Json& recipe) {
  // Scale and roughness may just have moved the vertices, and the shares below are measured
  // against the bounds.
  mesh.changed();
  const Bounds& bounds = mesh.bounds();
  const Track color(recipe["color"], Track::color, Vec4(1));
  const int along = recipe.has("along") ? axisNamed(recipe["along"]) : 1;
  const int seenAlong = recipe.has("project") ? axisNamed(recipe["project"]) : -1;
  const Rect area = decode(recipe, "uv", Rect{0, 0, 1, 1});
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    const auto share = [&](int axis) {
      return inverseLerp(bounds.min[axis], bounds.max[axis], mesh.positions[i][axis]);
    };
    // Multiplies rather than replaces, so a group's colour tints the colours of its pieces.
    mesh.colors[i] = mesh.colors[i] * color.colorAt(share(along));
    // Seen along x, u follows z and v follows y; along y they follow x and z; along z, x and y.
    if (seenAlong >= 0) mesh.uvs[i] = {share(seenAlong == 0 ? 2 : 0), share(seenAlong == 1 ? 2 : 1)};
    // With a uv of [0.5, 0, 0.5, 1], a u of 0.5 ends up at 0.75.
    mesh.uvs[i] = area.min() + mesh.uvs[i] * area.size();
  }
}

/// Gives every vertex that has no bone yet to the nearest four of `places`.
void weigh(Mesh& mesh, const Json::Members& places) {
  std::vector<std::pair<std::uint8_t, Vec3>> bones;
  for (const auto& [name, place] : places) {
    const auto origin = decode<Vec3>(place);
    bones.emplace_back(addBone(mesh, name, compose(-origin, {}, Vec3(1))), origin);
  }
  for (std::size_t i = 0; i < mesh.positions.size() && !bones.empty(); ++i) {
    Mesh::Skin& skin = mesh.skin[i];
    // Pieces inside a group have been weighed already and keep their own bones.
    if (skin.weights != kNoBone.weights) continue;
    // The small addition keeps the division below from being zero by zero for a vertex right on a
    // bone.
    const auto distance = [&](const auto& bone) { return glm::distance(bone.second, mesh.positions[i]) + 1e-6f; };
    std::ranges::sort(bones, {}, distance);
    for (int rank = 0; rank < std::min(int(bones.size()), 4); ++rank) {
      skin.bones[rank] = bones[rank].first;
      // The nearest bone gets 1 and the others fall off with the fourth power. Bones at distances
      // 1 and 2 get 1 and 1/16, which is 0.94 and 0.06 once the sum is brought to 1.
      skin.weights[rank] = std::pow(distance(bones[0]) / distance(bones[rank]), 4.f);
    }
    skin.weights /= glm::dot(skin.weights, Vec4(1));
  }
}

void addCopies(Mesh& mesh, int copies, const Mat4& step) {
  if (copies < 0 || copies > kMostCopies) throw DataError(format("repeat: count is 1 to {}", kMostCopies));
  // Taken before anything is appended, so each round adds one piece. The steps pile up: a step of
  // 2 along y puts the copies at 2, 4, 6.
  Mesh copy = mesh;
  for (int i = 0; i < copies; ++i) {
    transform(copy, step);
    append(mesh, copy);
  }
}

// Scaling comes before roughening, which would otherwise have its lumps stretched, and faceting
// after it, so that the flat faces follow the lumps.
void finishSurface(Mesh& mesh, const Json& recipe) {
  if (recipe.has("scale")) transform(mesh, compose({}, {}, decode(recipe, "scale", Vec3(1))));
  if (recipe.has("rough")) roughen(mesh, decode<Roughness>(recipe["rough"]));
  if (decode(recipe, "faceted", false)) facet(mesh);
  if (decode(recipe, "inside", false)) {
    turnFaces(mesh);
    for (Vec3& normal : mesh.normals) normal = -normal;
  }
  paint(mesh, recipe);
  const int part = decode(recipe, "part", 0);
  if (part < 0 || part >= kMostParts) throw DataError(format("part is 0 to {}", kMostParts - 1));
  // Empty parts in front raise the numbers of all that follow. Part 1 inside a group of part 2
  // ends up as part 3.
  mesh.parts.insert(mesh.parts.begin(), part, {});
}

void place(Mesh& mesh, const Json& recipe) {
  // Bones are set while the piece still stands at its own origin; the transform below then carries
  // their bind poses along. A single bone claims every vertex that is left, so `bones` beside it
  // finds none.
  if (!recipe["bone"].isNull()) weigh(mesh, {{recipe["bone"].asText(), 0}});
  if (recipe.has("bones")) weigh(mesh, recipe["bones"].members());
  transform(mesh, compose(decode(recipe, "position", Vec3()), decode(recipe, "rotation", Quat()), Vec3(1)));
  // Follows the placing, so the mirror is the x = 0 plane of the surrounding group, not of the
  // piece. A repeat then copies both halves.
  if (decode(recipe, "mirror", false)) addCopies(mesh, 1, compose({}, {}, {-1, 1, 1}));
  if (recipe.has("repeat")) {
    const auto repetition = decode<Repetition>(recipe["repeat"]);
    addCopies(mesh, repetition.count - 1, compose(repetition.position, repetition.rotation, Vec3(1)));
  }
}

Mesh buildPiece(const Json& recipe, float detail, std::string_view members);

void appendPieces(Mesh& mesh, const Json& pieces, float detail) {
  for (const Json& piece : itemsOf(pieces)) {
    if (piece.isObject()) {
      append(mesh, buildPiece(piece, detail, kCommonMembers));
    } else {
      appendPieces(mesh, piece, detail);
    }
  }
}

Mesh buildPiece(const Json& recipe, float detail, std::string_view members) {
  if (!recipe["shape"].isText()) throw DataError("a mesh recipe needs a shape");
  const std::string& shape = recipe["shape"].asText();
  return within(shape, [&] {
    // Detail multiplies down the nesting: 2 on a group and 0.5 on a piece give that piece 1.
    detail *= decode(recipe, "detail", 1.f);
    Mesh mesh;
    if (shape == "group") {
      requireKnownMembers(recipe, format("pieces, {}", members));
      appendPieces(mesh, recipe["pieces"], detail);
    } else {
      mesh = buildShape(recipe, detail, members);
      mesh.colors.resize(mesh.positions.size());
      mesh.skin.resize(mesh.positions.size(), kNoBone);
    }
    finishSurface(mesh, recipe);
    place(mesh, recipe);
    return mesh;
  });
}

/// The same vertices, where the blend shape takes them.
Mesh blendTarget(const Mesh& mesh, const BlendRecipe& recipe, Bender& bender) {
  // Built with a detail of 1, like the outermost recipe, so that the same shape yields the same
  // number of vertices.
  if (!recipe.to.isNull()) return buildPiece(recipe.to, 1, kCommonMembers);
  Mesh target;
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    const Vec3 fromCenter = mesh.positions[i] - recipe.center;
    Vec3 reached;
    for (int axis = 0; axis < 3; ++axis)
      reached[axis] = recipe.reach[axis] > 0 ? fromCenter[axis] / recipe.reach[axis] : 0;
    // From 1 at the center through 0.5 at half the reach to 0 at the reach. The curve is
    // symmetric, so the shares of two centers one reach apart add up to 1 between them.
    const float share = 1 - glm::smoothstep(0.f, 1.f, glm::length(reached));
    const Vec3 offset = recipe.move + fromCenter * (recipe.scale - 1.f) + mesh.normals[i] * recipe.push;
    target.positions.push_back(mesh.positions[i] + offset * share);
  }
  target.normals = bender.normalsAt(target.positions);
  return target;
}

void addBlendShapes(Mesh& mesh, const std::vector<BlendRecipe>& recipes) {
  Bender bender(mesh);
  for (const BlendRecipe& recipe : recipes) {
    const Mesh target = blendTarget(mesh, recipe, bender);
    // Offsets pair the vertices by number, so the counts have to agree.
    if (target.positions.size() != mesh.positions.size()) {
      throw DataError(
          format("\"{}\" has {} vertices, the mesh {}", recipe.name, target.positions.size(), mesh.positions.size()));
    }
    Mesh::BlendShape& shape = mesh.blendShapes.emplace_back(recipe.name);
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
      shape.positionOffsets.push_back(target.positions[i] - mesh.positions[i]);
      shape.normalOffsets.push_back(target.normals[i] - mesh.normals[i]);
    }
  }
}

}  // namespace

Mesh buildMesh(const Json& recipe) {
  Mesh mesh = buildPiece(recipe, 1, format("{}, blendShapes", kCommonMembers));
  if (recipe.has("blendShapes")) {
    within("blendShapes", [&] { addBlendShapes(mesh, decode<std::vector<BlendRecipe>>(recipe["blendShapes"])); });
  }
  // Without bones the skin is dropped first, which lets the check below pass for a plain mesh.
  if (mesh.boneNames.empty()) mesh.skin.clear();
  if (std::ranges::count(mesh.skin, kNoBone.weights, &Mesh::Skin::weights)) {
    throw DataError("in a mesh with bones, every piece needs one");
  }
  if (std::ranges::all_of(mesh.colors, [](Color color) { return color == Color(); })) mesh.colors.clear();
  mesh.changed();
  return mesh;
}

}  // namespace calm
