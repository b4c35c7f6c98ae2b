// A lit stage for 3D games: a camera under a gradient sky, daylight, ground, and materials for toys.
//
//   local m = import 'mesh.libsonnet';
//   local stage = import 'stage.libsonnet';
//   children: [
//     stage.camera([0, 4, -8], at=[0, 1, 0], hue='sky') { Sky+: stage.haze(20, 60) },
//     stage.light(),
//     stage.ground('mint'),
//     stage.solid('Ball', m.sphere(0.5), stage.plastic('#ff8f7d'), [0, 0.5, 0]),
//   ]
//
// A material's colour multiplies the mesh's vertex colours, so a mesh that brings its own takes stage.plastic().
// Add any member of engine/render/Material.h: stage.plastic(c) { emission: '#402000' }. For many things that differ
// only in colour, share one material and set MeshRenderer.color: they are then drawn together.
//
// Without a GPU a frame affords about 50,000 triangles in view, and those that cast shadows count twice; meshes that
// are small in the picture are thinned out by themselves. Join scenery into one mesh with m.group, and let floors and
// walls cast no shadow, which also keeps the other shadows fine.
local m = import 'mesh.libsonnet';
local palette = import 'palette.libsonnet';

local degrees(y, x) = (
  if x == 0 then std.sign(y) * 90 else std.atan(y / x) * 57.29577951 + (if x < 0 then 180 else 0)
);

{
  // The Euler angles that turn +z from one point towards another.
  aim(from, at)::
    local d = [at[i] - from[i] for i in [0, 1, 2]];
    [degrees(-d[1], std.sqrt(d[0] * d[0] + d[2] * d[2])), degrees(d[0], d[2]), 0],

  // `fieldOfView` is vertical at 9:16; a taller screen shows more above and below. `hue` is one of the palette's.
  camera(position, at=[0, 0, 0], fieldOfView=45, hue='sky'):: {
    name: 'Camera',
    position: position,
    rotation: $.aim(position, at),
    Camera: { fieldOfView: fieldOfView, farPlane: 400 },
    Sky: { top: palette[hue].mid, horizon: palette[hue].light, bottom: palette[hue].light, horizonHeight: 0.6 },
  },

  // Members of Sky that melt far things, and the ground's edge, into it.
  haze(start, end):: { fogStart: start, fogEnd: end },

  // From the upper left of a camera that looks along +z; give `turn` the yaw of one that does not. `softness` suits
  // things of about a unit, and shadows reach `distance` from the camera.
  light(turn=0, softness=0.1, distance=50, height=50):: {
    name: 'Light',
    rotation: [height, 42 + turn, 0],
    Light: { shadowSoftness: softness, shadowDistance: distance },
  },

  solid(name, mesh, material=self.plastic(), position=null, rotation=null):: {
    name: name,
    position: position,
    rotation: rotation,
    MeshRenderer: { mesh: mesh, material: material },
  },

  // The same for a floor or a wall, which only receives shadows.
  backdrop(name, mesh, material=self.matte(), position=null, rotation=null)::
    self.solid(name, mesh, material, position, rotation) { MeshRenderer+: { castsShadows: false } },

  // Level ground at y = 0, in a hue of the palette or any colour. It has no collider.
  ground(color='mint', size=400)::
    self.backdrop('Ground', m.plane([size, size]), self.matte(if color in palette then palette[color].mid else color) { rim: 0 }),

  plastic(color=palette.white):: { color: color, gloss: 0.8, rim: 0.2 },
  rubber(color=palette.white):: { color: color, gloss: 0.42, rim: 0.12 },
  clay(color=palette.white):: { color: color, gloss: 0.2, rim: 0.28, rimColor: '#fff0e0' },
  // The cheapest to draw.
  matte(color=palette.white):: { color: color, gloss: 0, rim: 0.1 },
  // The grain runs along the mesh's x axis; `grainScale` is about how many streaks cross a unit.
  wood(color='#ecc088', grainScale=8):: { color: color, gloss: 0.35, rim: 0.1, grain: 0.45, grainScale: grainScale },
  metal(color='#d8dcec'):: { color: color, gloss: 0.85, metal: 0.9, rim: 0.1 },
  // Give a pane thickness and rounded edges: that is where its rim shows.
  glass(color='#bfe6ff38'):: { color: color, transparent: true, twoSided: true, gloss: 0.95, rim: 0.9 },
  // Shines by itself, whatever the light.
  glowing(color):: { shading: 'Unlit', color: color },
}
