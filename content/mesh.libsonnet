// Mesh recipes. engine/render/MeshRecipe.h explains every member; add them to a shape with {...}:
//
//   local m = import 'mesh.libsonnet';
//   m.group([
//     m.lathe([[0, 0], [0.4, 0], [0.5, 0.6], [0.45, 0.6], [0.35, 0.1], [0, 0.1]]) { round: 0.04, color: '#ff8f7d' },
//     m.torus(0.2, 0.04) { position: [0.5, 0.3, 0], rotation: [90, 0, 0], detail: 0.6 },
//   ])
local onCircle(radius, turns) = [radius * std.sin(turns * 6.283185307), radius * std.cos(turns * 6.283185307)];

{
  box(size, radius=0):: { shape: 'box', size: size, radius: radius },
  sphere(radius):: { shape: 'sphere', radius: radius },
  // `radii` is [x, y, z].
  ellipsoid(radii):: { shape: 'sphere', radius: 1, scale: radii },
  dome(radius):: { shape: 'sphere', radius: radius, from: 0 },
  capsule(radius, height):: { shape: 'capsule', radius: radius, height: height },
  cylinder(radius, height, bevel=0):: { shape: 'cylinder', radius: radius, height: height, bevel: bevel },
  cone(radius, height, bevel=0):: self.cylinder(radius, height, bevel) { topRadius: 0 },
  torus(radius, thickness):: { shape: 'torus', radius: radius, thickness: thickness },
  lathe(profile, smooth=0):: { shape: 'lathe', profile: profile, smooth: smooth },
  extrusion(outline, depth, bevel=0):: { shape: 'extrusion', outline: outline, depth: depth, bevel: bevel },
  tube(path, radius, smooth=0):: { shape: 'tube', path: path, radius: radius, smooth: smooth },
  // Faces up.
  plane(size):: { shape: 'plane', size: size },
  // Faces -z, like a sprite.
  quad(size):: self.group([self.plane(size) { rotation: [-90, 0, 0] }]),
  heightField(size, heights):: self.plane(size) { heights: heights },
  // `hills` is [{at: [x, z], radius, height}, ...].
  hills(size, hills):: self.plane(size) { hills: hills },
  group(pieces):: { shape: 'group', pieces: pieces },

  // Outlines for extrusions.
  circle(radius, center=[0, 0], points=20):: [
    local point = onCircle(radius, i / points);
    [center[0] + point[0], center[1] + point[1]]
    for i in std.range(0, points - 1)
  ],
  rectangle(width, height):: [[x[0] * width / 2, x[1] * height / 2] for x in [[-1, -1], [1, -1], [1, 1], [-1, 1]]],
  star(outer, inner, tips=5):: [onCircle(if i % 2 == 0 then outer else inner, i / tips / 2) for i in std.range(0, tips * 2 - 1)],
}
