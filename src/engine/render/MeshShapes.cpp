/*
 * Builds the basic shapes that recipes name. buildShape finds the name in a table, checks the
 * recipe's members and runs one method of a ShapeBuilder. Each shape lays out one or more grids by
 * giving `sheet` a function from column and row to a vertex, and the round solids do so by turning
 * a profile about the y axis in `revolve`. Triangles are wound to match the normals of their
 * corners, so a shape has to get its positions and normals right but need not care about winding.
 */
#include "engine/render/MeshShapes.h"

#include "engine/anim/Track.h"
#include "engine/io/Log.h"
#include "engine/io/Within.h"
#include "engine/math/Polyline.h"

namespace calm {
namespace {

// However high the detail, `steps` and the cells of boxes and planes stop here.
constexpr int kMostSteps = 512;
/// A corner sharper than this many degrees is shaded as an edge.
constexpr float kCrease = 50;

struct Vertex {
  Vec3 position, normal;
  Vec2 uv;
};

/// A point of a profile or outline, with the normal that points out of the solid.
struct EdgePoint {
  Vec2 position, normal;
  /// From 0 to 1.
  float along = 0;
  /// In the polyline it was made from.
  int index = 0;
};

struct Hill {
  Vec2 at;
  float radius = 1, height = 1;
  CALM_RECORD(at, radius, height);
};

Vec2 onCircle(float degrees) { return {std::cos(degrees * kToRadians), std::sin(degrees * kToRadians)}; }

/// The solid lies to the left of the line. A crease gives two points, and a closed line ends where it began.
std::vector<EdgePoint> withNormals(const Polyline& line, bool closed) {
  const int count = int(line.size());
  // A closed line gets its first point again at the end, so that the distances include the closing
  // side.
  Polyline walked = line;
  if (closed) walked.push_back(line.front());
  const std::vector<float> distances = distancesAlong(walked);
  std::vector<EdgePoint> edge;
  for (int i = 0; i < int(walked.size()); ++i) {
    Vec3 in = walked[i] - line[(i + count - 1) % count], out = line[(i + 1) % count] - walked[i];
    // The ends of an open line have one side only, which serves for both.
    if (!closed && i == 0) in = out;
    if (!closed && i == count - 1) out = in;
    const auto add = [&](Vec3 tangent) {
      // Turns the tangent clockwise by a quarter: a line going up, with the solid on its left,
      // gets a normal towards +x. The index of the closing point wraps round to 0.
      edge.push_back(
          {walked[i], glm::normalize(Vec2(tangent.y, -tangent.x)), distances[i] / distances.back(), i % count});
    };
    // A square has creases at all five points walked, which makes ten points of the edge. Both
    // points of a pair share a position and differ in normal.
    if (angleBetween(in, out) > kCrease) {
      add(in);
      add(out);
    } else {
      // The longer side has the greater say, so that a flat beside a bend stays flat.
      add(in + out);
    }
  }
  return edge;
}

/// Moves a ring inwards. Points that would pass each other meet instead.
Polyline inset(const Polyline& ring, float distance) {
  const std::size_t count = ring.size();
  Polyline result;
  for (std::size_t i = 0; i < count; ++i) {
    const Vec3 in = normalized(ring[i] - ring[(i + count - 1) % count]),
               out = normalized(ring[(i + 1) % count] - ring[i]);
    const Vec3 tangent = normalized(in + out);
    // Divides by the cosine of half the turn, so that the sides, not the corners, move by
    // `distance`. A right angle moves its corner 1.41 times as far; the limit of 0.35 stops a
    // sharp spike at about 2.9 times.
    result.push_back(ring[i] + Vec3(-tangent.y, tangent.x, 0) * (distance / std::max(glm::dot(tangent, in), 0.35f)));
  }
  // A side that now runs against its old direction has had its ends pass each other.
  const auto reversed = [&](std::size_t i) {
    return glm::dot(result[(i + 1) % count] - result[i % count], ring[(i + 1) % count] - ring[i % count]) < 0;
  };
  for (std::size_t first = 0; first < count; ++first) {
    // Starts only where a run of reversed sides begins. The side before it is not reversed, so the
    // loop below comes to an end even when the run wraps past the last point.
    if (!reversed(first) || reversed(first + count - 1)) continue;
    std::size_t last = first;
    while (reversed(last)) ++last;
    const Vec3 meeting = (result[first] + result[last % count]) / 2.f;
    for (std::size_t i = first; i <= last; ++i) result[i % count] = meeting;
  }
  return result;
}

class ShapeBuilder {
 public:
  // Keeps a reference to the recipe, which has to outlive the builder. The one part is made here
  // because `triangle` writes to it.
  ShapeBuilder(const Json& recipe, float detail) : recipe_(recipe), detail_(detail) { mesh.parts.resize(1); }

  void box();
  void sphere();
  void capsule();
  void cylinder();
  void torus();
  void lathe() { revolve(withNormals(line(recipe_["profile"], false), false)); }
  void extrusion();
  void tube();
  void plane();

  Mesh mesh;

 private:
  template <class T>
  T member(const char* name, T fallback) const {
    return within(name, [&] { return decode(recipe_, name, fallback); });
  }
  float positive(const char* name, float fallback) const {
    const float value = member(name, fallback);
    // Written this way round so that a value that is not a number fails as well.
    if (!(value > 0)) throw DataError(format("{} must be above 0", name));
    return value;
  }
  // 24 sides at a detail of 0.5 give 12; at 0.05 the rounding gives 1 and the minimum of 3 takes
  // over.
  int steps(float usual, int least) const { return std::clamp(int(std::lround(usual * detail_)), least, kMostSteps); }
  int sides(int usual = 24) const { return steps(member("sides", usual), 3); }
  // The share of a full circle: with 24 sides, 180 degrees take 12 steps. Arcs that run backwards
  // count the same.
  int stepsOver(float degrees) const { return std::max(int(std::lround(sides() * std::abs(degrees) / 360)), 1); }

  std::uint32_t add(const Vertex& vertex);
  void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  void sheet(int columns, int rows, const std::function<Vertex(int column, int row)>& vertexAt);
  Polyline line(const Json& points, bool closed) const;
  void addArc(std::vector<EdgePoint>& profile, Vec2 center, float radius, float from, float to) const;
  void revolve(const std::vector<EdgePoint>& profile);
  std::vector<float> boxLines(float half, float radius, int cells) const;

  const Json& recipe_;
  float detail_;
};

std::uint32_t ShapeBuilder::add(const Vertex& vertex) {
  mesh.positions.push_back(vertex.position);
  mesh.normals.push_back(vertex.normal);
  mesh.uvs.push_back(vertex.uv);
  return std::uint32_t(mesh.positions.size() - 1);
}

/// Faces the way its normals do. One without area, as at a pole or a crease, is left out.
void ShapeBuilder::triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const Vec3 ab = mesh.positions[b] - mesh.positions[a], ac = mesh.positions[c] - mesh.positions[a];
  const Vec3 facing = glm::cross(ab, ac);
  // Measured against the square of the longer side, so the limit works alike for tiny and huge
  // meshes.
  if (glm::length(facing) <= 1e-5f * std::max(glm::dot(ab, ab), glm::dot(ac, ac))) return;
  if (glm::dot(facing, mesh.normals[a] + mesh.normals[b] + mesh.normals[c]) < 0) std::swap(b, c);
  mesh.parts[0].insert(mesh.parts[0].end(), {a, b, c});
}

void ShapeBuilder::sheet(int columns, int rows, const std::function<Vertex(int, int)>& vertexAt) {
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      // `below` is the same column in the row before. With two columns, vertex 4 has vertex 1
      // there, and the cell becomes 0 3 4 and 0 4 1. In the first row or column there is no cell
      // yet, and the number is not used.
      const std::uint32_t here = add(vertexAt(column, row)), below = here - columns - 1;
      if (row == 0 || column == 0) continue;
      triangle(below - 1, here - 1, here);
      triangle(below - 1, here, below);
    }
  }
}

Polyline ShapeBuilder::line(const Json& points, bool closed) const {
  // Repeated points go first, since a side of no length has no direction to take a normal from.
  const Polyline corners = withoutRepeats(decode<Polyline>(points), closed);
  if (corners.size() < (closed ? 3u : 2u)) throw DataError("too few points");
  // `smooth` wins over `round` when both are given.
  if (const int smooth = member("smooth", 0); smooth > 0) return smoothed(corners, closed, steps(smooth, 1));
  if (const float radius = member("round", 0.f); radius > 0) return rounded(corners, closed, radius, steps(4, 2));
  return corners;
}

std::vector<float> ShapeBuilder::boxLines(float half, float radius, int cells) const {
  // Each face carries half of the bend at each of its edges.
  const int bend = radius > 0 ? steps(2, 1) : 0;
  const float flat = half - radius;
  // The tangent spaces the lines at equal angles once box() bends them round the edge. For a half
  // of 1, a radius of 0.5 and two steps they lie at 0.71 and 1. Without a radius there are no
  // steps, so nothing is divided by zero.
  const auto beyondFlat = [&](int step) { return flat + radius * std::tan(kPi / 4 * step / bend); };
  std::vector<float> lines;
  for (int step = bend; step > 0; --step) lines.push_back(-beyondFlat(step));
  for (int cell = 0; cell <= cells; ++cell) lines.push_back(glm::mix(-flat, flat, float(cell) / cells));
  for (int step = 1; step <= bend; ++step) lines.push_back(beyondFlat(step));
  return lines;
}

void ShapeBuilder::box() {
  const Vec3 half = member("size", Vec3(1)) / 2.f, cells = glm::clamp(member("cells", Vec3(1)), 1.f, float(kMostSteps));
  const float smallest = std::min({half.x, half.y, half.z});
  if (!(smallest > 0)) throw DataError("size must be above 0");
  const float radius = std::clamp(member("radius", 0.f), 0.f, smallest);
  const bool net = member("net", false);
  for (int face = 0; face < 6; ++face) {
    Vec3 out;
    // Counts the faces as -x, +x, -y, +y, -z, +z.
    out[face / 2] = face % 2 ? 1 : -1;
    // The top and bottom need another direction for up, as kUp is parallel to their normals.
    const Vec3 up = face / 2 == 1 ? kForward : kUp, right = glm::cross(out, up);
    const auto linesAlong = [&](Vec3 axis) {
      return boxLines(glm::dot(glm::abs(axis), half), radius, int(glm::dot(glm::abs(axis), cells)));
    };
    const std::vector<float> xs = linesAlong(right), ys = linesAlong(up);
    sheet(int(xs.size()) - 1, int(ys.size()) - 1, [&](int column, int row) {
      const Vec3 onCube = out * half + right * xs[column] + up * ys[row];
      // The nearest point of the box shrunk by the radius. The surface lies one radius away from
      // it, which gives flats, rounded edges and corners alike. With no radius the two points
      // coincide and leave no direction, so the face's own normal is used.
      const Vec3 core = glm::clamp(onCube, radius - half, half - radius);
      const Vec3 normal = radius > 0 ? glm::normalize(onCube - core) : out;
      const Vec2 uv = Vec2(xs[column] / xs.back(), ys[row] / ys.back()) / 2.f + 0.5f;
      // In a net each face fills one of 3 by 2 cells: face 4 goes to the middle of the upper row,
      // with u from 1/3 to 2/3 and v from 1/2 to 1.
      return Vertex{core + normal * radius, normal, net ? (uv + Vec2(face % 3, face / 3)) / Vec2(3, 2) : uv};
    });
  }
}

void ShapeBuilder::addArc(std::vector<EdgePoint>& profile, Vec2 center, float radius, float from, float to) const {
  // Both ends are included, so an arc of n steps adds n + 1 points. Their `along` covers this arc
  // only.
  const int count = stepsOver(to - from);
  for (int step = 0; step <= count; ++step) {
    const Vec2 normal = onCircle(glm::mix(from, to, float(step) / count));
    profile.push_back({center + normal * radius, normal, float(step) / count});
  }
}

void ShapeBuilder::revolve(const std::vector<EdgePoint>& profile) {
  const float arc = member("arc", 360.f);
  const int columns = stepsOver(arc);
  sheet(columns, int(profile.size()) - 1, [&](int column, int row) {
    const EdgePoint& point = profile[row];
    const float share = float(column) / columns;
    // The remainder turns 360 degrees back into 0, so the last column lies exactly on the first.
    // They remain separate vertices because their u is 0 and 1.
    const Vec2 turned = onCircle(std::fmod(arc * share, 360.f));
    const auto swept = [&](Vec2 v) { return Vec3(v.x * turned.y, v.y, v.x * turned.x); };
    return Vertex{swept(point.position), swept(point.normal), {1 - share, point.along}};
  });
}

void ShapeBuilder::sphere() {
  std::vector<EdgePoint> profile;
  addArc(profile, {}, positive("radius", 0.5f), member("from", -90.f), member("to", 90.f));
  revolve(profile);
}

void ShapeBuilder::capsule() {
  const float bottom = positive("radius", 0.5f), top = positive("topRadius", bottom);
  // The height is never less than the two radii together, which keeps the distance between the
  // centers from going negative.
  const float height = std::max(member("height", 2.f), bottom + top);
  // Both arcs meet the side at this angle, so the normal is the same at either end of it. Equal
  // radii give 0 and two quarter circles.
  const float lean = std::atan2(bottom - top, height - bottom - top) * kToDegrees;
  std::vector<EdgePoint> profile;
  addArc(profile, {0, bottom - height / 2}, bottom, -90, lean);
  addArc(profile, {0, height / 2 - top}, top, lean, 90);
  // Replaces the values of the two arcs, each of which runs from 0 to 1, with the height, so that
  // v does not start over.
  for (EdgePoint& point : profile) point.along = point.position.y / height + 0.5f;
  revolve(profile);
}

void ShapeBuilder::cylinder() {
  const float bottom = positive("radius", 0.5f), top = member("topRadius", bottom), half = positive("height", 1) / 2;
  // From the axis outwards, up the side and back, which keeps the solid on the left. A cone's top
  // radius of 0 would put the last two points in one place, so repeats are removed.
  Polyline profile = withoutRepeats({{0, -half, 0}, {bottom, -half, 0}, {top, half, 0}, {0, half, 0}}, false);
  if (const float bevel = member("bevel", 0.f); bevel > 0) profile = rounded(profile, false, bevel, steps(3, 2));
  revolve(withNormals(profile, false));
}

void ShapeBuilder::torus() {
  const Vec2 center(positive("radius", 0.5f), 0);
  const float thickness = positive("thickness", 0.1f);
  const int count = std::max(sides() / 2, 4);
  std::vector<EdgePoint> profile;
  for (int step = 0; step <= count; ++step) {
    // The minus sign starts and ends the ring on the side nearest the axis, and the remainder
    // makes its two ends exactly equal.
    const Vec2 normal = -onCircle(360.f * (step % count) / count);
    profile.push_back({center + normal * thickness, normal, float(step) / count});
  }
  revolve(profile);
}

void ShapeBuilder::extrusion() {
  std::vector<Polyline> rings{line(recipe_["outline"], true)};
  for (const Json& hole : itemsOf(recipe_["holes"])) rings.push_back(line(hole, true));
  Bounds extent{rings[0][0], rings[0][0]};
  for (Vec3 point : rings[0]) extent.include(point);
  // Without an area there is no telling which way round the outline runs.
  if (signedArea(rings[0]) == 0) throw DataError("the outline has no area");
  const auto uvOf = [&](Vec3 point) { return Vec2(point - extent.min) / Vec2(extent.size()); };
  const float half = positive("depth", 0.2f) / 2, bevel = std::clamp(member("bevel", 0.f), 0.f, half);
  const int bend = bevel > 0 ? steps(3, 1) : 0;

  std::vector<Polyline> faces;
  for (Polyline& ring : rings) {
    // Makes the outline's area positive and those of the holes negative. `faces` is empty only for
    // the first ring. The solid then lies to the left of every ring, as withNormals and inset
    // need.
    if ((signedArea(ring) > 0) != faces.empty()) std::ranges::reverse(ring);
    const std::vector<EdgePoint> edge = withNormals(ring, true);
    const Polyline inner = inset(ring, bevel);
    // One sheet covers the bevel, the wall and the other bevel. With three steps the rows tilt by
    // -90, -60, -30, 0 and then 0, 30, 60, 90 degrees; the wall is the strip between the two
    // zeros.
    sheet(int(edge.size()) - 1, 2 * bend + 1, [&](int column, int row) {
      const EdgePoint& point = edge[column];
      const bool front = row <= bend;
      const Vec2 tilt = onCircle(bend ? 90.f * (front ? row - bend : row - bend - 1) / bend : 0);
      // From the inset ring at the face to the full ring at the wall.
      Vec3 position = glm::mix(inner[point.index], ring[point.index], tilt.x);
      position.z = (front ? bevel - half : half - bevel) + bevel * tilt.y;
      return Vertex{position, Vec3(point.normal * tilt.x, tilt.y), uvOf(position)};
    });
    // inset may have brought several points together, so repeats go before the face is filled.
    faces.push_back(withoutRepeats(inner, true));
  }
  for (const auto& corners : fillWithTriangles(faces.front(), {faces.begin() + 1, faces.end()})) {
    // Both faces use the same triangles with vertices of their own, as their normals point
    // opposite ways.
    for (Vec3 out : {-kForward, kForward}) {
      std::uint32_t last = 0;
      for (Vec3 corner : corners) last = add({Vec3(Vec2(corner), out.z * half), out, uvOf(corner)});
      triangle(last - 2, last - 1, last);
    }
  }
}

void ShapeBuilder::tube() {
  struct Ring {
    Vec3 center, heading, across;
    float radius, along, tilt = 0;
  };
  const bool closed = member("closed", false);
  Polyline path = line(recipe_["path"], closed);
  if (closed) path.push_back(path.front());
  const Track radius(recipe_["radius"], Track::number, Vec4(0.1f));
  const std::vector<float> distances = distancesAlong(path);
  const int last = int(path.size()) - 1, columns = sides(12);

  std::vector<Ring> rings;
  for (int i = 0; i <= last; ++i) {
    // A closed path holds its first point twice, so the neighbours across the join are one further
    // in. An open end stands in for its own missing neighbour.
    const Vec3 before = path[i > 0 ? i - 1 : closed ? last - 1 : 0], after = path[i < last ? i + 1 : closed ? 1 : last];
    const Vec3 heading = normalized(normalized(path[i] - before) + normalized(after - path[i]));
    // Carried over from the ring before, so that the tube does not twist.
    const Vec3 hint = i > 0 ? rings.back().across : std::abs(heading.y) < 0.9f ? kUp : kRight;
    const float along = distances[i] / distances.back();
    // Takes the part along the heading out of the hint, which leaves a direction at right angles
    // to the path.
    rings.push_back(
        {path[i], heading, normalized(hint - heading * glm::dot(hint, heading)), radius.at(along).x, along});
  }
  if (closed) {
    // Round a closed path the carried direction can come back turned. The difference is spread by
    // distance: of a gap of 40 degrees, the ring halfway takes 20 and the last all 40, so the ends
    // meet.
    const float gap = signedAngle(rings.back().across, rings.front().across, rings.front().heading);
    for (Ring& ring : rings) ring.across = rotationAround(ring.heading, gap * ring.along) * ring.across;
  } else {
    const int capSteps = std::max(columns / 4, 1);
    for (int step = 1; step <= capSteps; ++step) {
      // Each cap is a half ball made of copies of the end ring, tilted further each time until it
      // shrinks to a point. With 12 columns the tilts are 30, 60 and 90 degrees. New rings go
      // outside the earlier ones, so the order along the tube holds.
      rings.insert(rings.begin(), Ring(rings.front()))->tilt = -90.f * step / capSteps;
      rings.emplace_back(Ring(rings.back())).tilt = 90.f * step / capSteps;
    }
  }
  sheet(columns, int(rings.size()) - 1, [&](int column, int row) {
    const Ring& ring = rings[row];
    const Vec2 around = onCircle(360.f * (column % columns) / columns), tilt = onCircle(ring.tilt);
    const Vec3 outwards = ring.across * around.x + glm::cross(ring.heading, ring.across) * around.y;
    const Vec3 normal = outwards * tilt.x + ring.heading * tilt.y;
    return Vertex{ring.center + normal * ring.radius, normal, {ring.along, float(column) / columns}};
  });
}

void ShapeBuilder::plane() {
  const Vec2 size = member("size", Vec2(1));
  const auto heights = member("heights", std::vector<std::vector<float>>());
  const auto hills = member("hills", std::vector<Hill>());
  const auto uneven = [&](const auto& row) { return row.size() < 2 || row.size() != heights[0].size(); };
  if (heights.size() == 1 || std::ranges::any_of(heights, uneven))
    throw DataError("heights are two or more equal rows");
  // Rows of n heights have n - 1 cells between them.
  const Int2 given = heights.empty() ? Int2(1) : Int2(heights[0].size() - 1, heights.size() - 1);
  // Without `cells`, the mesh follows the grid of heights, or takes 24 steps times the detail when
  // there are hills.
  const Int2 cells = glm::clamp(Int2(member("cells", Vec2(hills.empty() ? given : Int2(steps(24, 2))))), 1, kMostSteps);

  const auto heightAt = [&](Vec2 uv) {
    float height = 0;
    if (!heights.empty()) {
      // At the far edge uv is 1 and would fall in a cell past the end. The last cell is used there
      // with t at 1: for three heights, u = 1 gives cell 1 and its right-hand value.
      const Int2 cell = glm::min(Int2(uv * Vec2(given)), given - 1);
      const Vec2 t = uv * Vec2(given) - Vec2(cell);
      const auto inRow = [&](int row) { return lerp(heights[row][cell.x], heights[row][cell.x + 1], t.x); };
      height = lerp(inRow(cell.y), inRow(cell.y + 1), t.y);
    }
    for (const Hill& hill : hills) {
      // A hill is at half its height at half its radius, and overlapping hills add up.
      height += hill.height * (1 - glm::smoothstep(0.f, hill.radius, glm::distance((uv - 0.5f) * size, hill.at)));
    }
    return height;
  };
  sheet(cells.x, cells.y, [&](int column, int row) {
    const Vec2 uv = Vec2(column, row) / Vec2(cells), ground = (uv - 0.5f) * size;
    return Vertex{{ground.x, heightAt(uv), ground.y}, kUp, uv};
  });
  // The upward normals served to turn the triangles the right way up; now they give way to those
  // of the slopes.
  mesh.computeNormals();
}

struct Shape {
  std::string_view name, members;
  void (ShapeBuilder::*build)();
};

// The second column lists what each shape reads. A member missing from it is refused by buildShape
// before the method runs.
constexpr Shape kShapes[] = {
    {"box", "size, radius, cells, net", &ShapeBuilder::box},
    {"sphere", "radius, from, to, sides, arc", &ShapeBuilder::sphere},
    {"capsule", "radius, topRadius, height, sides, arc", &ShapeBuilder::capsule},
    {"cylinder", "radius, topRadius, height, bevel, sides, arc", &ShapeBuilder::cylinder},
    {"torus", "radius, thickness, sides, arc", &ShapeBuilder::torus},
    {"lathe", "profile, smooth, round, sides, arc", &ShapeBuilder::lathe},
    {"extrusion", "outline, holes, depth, bevel, smooth, round", &ShapeBuilder::extrusion},
    {"tube", "path, radius, closed, smooth, round, sides", &ShapeBuilder::tube},
    {"plane", "size, cells, heights, hills", &ShapeBuilder::plane},
};

}  // namespace

Mesh buildShape(const Json& recipe, float detail, std::string_view commonMembers) {
  const std::string& name = recipe["shape"].asText();
  const auto shape = std::ranges::find(kShapes, name, &Shape::name);
  if (shape == std::end(kShapes)) throw DataError("there is no such shape");
  requireKnownMembers(recipe, format("{}, {}", shape->members, commonMembers));
  ShapeBuilder builder(recipe, detail);
  (builder.*shape->build)();
  // A member of a local object is not moved by itself on return, so without std::move the whole
  // mesh would be copied.
  return std::move(builder.mesh);
}

}  // namespace calm
