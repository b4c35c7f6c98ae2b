// The ground: two raised decks of planks with a tiled pool between them, a fence of posts, a string of flags and a
// park around it all.
local effects = import 'effects.libsonnet';
local kit = import 'kit.libsonnet';
local m = import 'mesh.libsonnet';
local palette = import 'palette.libsonnet';
local stage = import 'stage.libsonnet';

local pitX = -85, pitHalf = 2, pitDepth = 4, deckLength = 26, deckWidth = 9;
local water = -3.2;
local pi = 3.14159265;

local deck(name, side) =
  local inner = pitX + side * pitHalf, outer = inner + side * deckLength, middle = (inner + outer) / 2;
  {
    name: name,
    children: [
      stage.solid('Planks', m.group([
        m.box([deckLength / 10 - 0.06, 0.3, deckWidth], 0.04) { position: [(i - 4.5) * deckLength / 10, -0.15, 0] }
        for i in std.range(0, 9)
      ]), stage.wood(if side > 0 then '#f0c88c' else '#e8b97e'), [middle, 0, 0]),
      stage.backdrop('Wall', m.box([deckLength, pitDepth + 2, deckWidth], 0.1), stage.clay(if side > 0 then palette.coral.mid else palette.sky.mid), [middle, -(pitDepth + 2) / 2 - 0.3, 0]),
      stage.solid('Lip', m.box([0.3, 0.36, deckWidth + 0.2], 0.08), stage.plastic(palette.honey.mid), [inner + side * 0.12, 0.02, 0]),
      { name: 'Floor', position: [middle, -0.5, 0], BoxCollider: { size: [deckLength, 1, deckWidth] } },
    ] + [
      stage.solid('Post' + i, m.group([m.cylinder(0.12, 1.3) { position: [0, 0.65, 0] }, m.sphere(0.2) { position: [0, 1.38, 0] }]), stage.plastic(palette.cream.light), [inner + side * (2.5 + i * 4.5), 0, z])
      for i in std.range(0, 4)
      for z in [-deckWidth / 2 + 0.4, deckWidth / 2 - 0.4]
    ],
  };

// The pool's floor: tiles in two blues, flush with the floor that bodies land on, with their joints between, and the
// light that the ripples throw on them.
local tile = 0.5, floorY = -pitDepth;
local tiles = stage.backdrop('Tiles', m.group([
  m.box([tile - 0.04, 0.03, tile - 0.04]) {
    position: [pitX - pitHalf + (i + 0.5) * tile, 0, -deckWidth / 2 + (j + 0.5) * tile],
    color: if (i + j) % 2 == 0 then '#dff3ff' else '#bfe4fb',
  }
  for i in std.range(0, 2 * pitHalf / tile - 1)
  for j in std.range(0, deckWidth / tile - 1)
]), stage.clay(), [0, floorY - 0.014, 0]);
local wavy(x, phase) = m.tube([[x + 0.22 * std.sin(phase + k * 1.3), 0, -deckWidth / 2 + 0.2 + k * 0.5] for k in std.range(0, 17)], 0.03, smooth=1) { sides: 4, scale: [1, 0.3, 1] };
local across(z, phase) = m.tube([[pitX - pitHalf + 0.15 + k * 0.42, 0, z + 0.2 * std.sin(phase + k * 1.7)] for k in std.range(0, 9)], 0.025, smooth=1) { sides: 4, scale: [1, 0.3, 1] };
local caustics = stage.backdrop('Caustics', m.group(
  [wavy(pitX - pitHalf + 0.45 + i * 0.78, i * 2.1) for i in std.range(0, 4)]
  + [across(-deckWidth / 2 + 0.5 + j * 0.85, j * 1.4) for j in std.range(0, 9)]
), stage.glowing('#f4fcffb0') { transparent: true }, [0, floorY + 0.04, 0]);

// Toys afloat, out of the way of the fall: a swim ring and a duck, each in rings of ripples.
local ripples(radii) = m.group([m.torus(r, 0.018) { sides: 40, scale: [1, 0.25, 1] } for r in radii]);
local ring = m.group([
  m.torus(0.42, 0.15) { sides: 32, color: palette.coral.mid },
] + [
  m.box([0.13, 0.31, 0.31], 0.06) { position: [0.42 * std.cos(a * pi / 2), 0, 0.42 * std.sin(a * pi / 2)], rotation: [0, -a * 90, 0], color: palette.cream.light }
  for a in std.range(0, 3)
]) { position: [pitX - 1.05, water + 0.05, 2.1] };
local duck = m.group([
  m.ellipsoid([0.26, 0.18, 0.34]) { position: [0, 0.1, 0], color: palette.honey.mid },
  m.ellipsoid([0.1, 0.1, 0.16]) { position: [0, 0.24, -0.28], rotation: [-30, 0, 0], color: palette.honey.mid },
  m.sphere(0.15) { position: [0, 0.38, 0.16], color: palette.honey.mid },
  m.ellipsoid([0.08, 0.035, 0.1]) { position: [0, 0.36, 0.32], color: palette.coral.mid },
  m.sphere(0.028) { position: [0.09, 0.43, 0.26], color: palette.ink },
  m.sphere(0.028) { position: [-0.09, 0.43, 0.26], color: palette.ink },
]) { position: [pitX + 1.1, water - 0.02, -2.2], rotation: [0, 210, 0] };
local toys = stage.solid('Toys', m.group([ring, duck]), stage.plastic());
local rippleRings = stage.backdrop('Ripples', m.group([
  ripples([0.75, 1.05]) { position: [pitX - 1.05, 0, 2.1] },
  ripples([0.5, 0.78]) { position: [pitX + 1.1, 0, -2.2] },
]), stage.glowing('#ffffffa0') { transparent: true }, [0, water + 0.04, 0]);

local pit = {
  name: 'Pit',
  children: [
    stage.backdrop('EndFar', m.box([2 * pitHalf, pitDepth, 0.4], 0.05), stage.clay(palette.sky.mid), [pitX, -pitDepth / 2 - 0.3, deckWidth / 2 + 0.2]),
    stage.backdrop('EndNear', m.box([2 * pitHalf, pitDepth, 0.4], 0.05), stage.clay(palette.sky.mid), [pitX, -pitDepth / 2 - 0.3, -deckWidth / 2 - 0.2]),
    stage.backdrop('Bottom', m.box([2 * pitHalf, 0.4, deckWidth], 0.05), stage.clay(palette.sky.dark), [pitX, -pitDepth - 0.23, 0]),
    { name: 'PitFloor', tag: 'Ground', position: [pitX, -pitDepth - 0.5, 0], BoxCollider: { size: [2 * pitHalf + 0.4, 1, deckWidth] } },
    stage.solid('Water', m.box([2 * pitHalf, pitDepth + water, deckWidth], 0.02), stage.glass('#4aa8e828'), [pitX, -pitDepth + (pitDepth + water) / 2, 0]),
    stage.backdrop('Surface', m.box([2 * pitHalf, 0.05, deckWidth], 0.01), stage.glass('#bfe9ff30'), [pitX, water, 0]),
    tiles,
    caustics,
    toys,
    rippleRings,
    { name: 'GroundTriger', position: [pitX, water + 0.2, 0], BoxCollider: { size: [2 * pitHalf, 0.4, deckWidth], isTrigger: true } },
    effects.inWorld.splash('#a8dcff', effects.onDemand { burst: 70, spread: 40, speed: [5, 11], gravity: [0, -22, 0] }) { name: 'Splash', position: [pitX, water, 0], scale: 1.4 },
  ],
};

// A string of pennants hung between two poles beyond the far side, sagging under their weight. Each pennant hangs
// from the string where it passes and leans with it.
local buntingZ = 6, buntingHalf = 16, poleTop = 7.9, sag = 1.1, pennants = 21;
local stringY(x) = poleTop - 0.15 - sag * (1 - std.pow((x - pitX) / buntingHalf, 2));
local stringSlope(x) = 2 * sag * (x - pitX) / std.pow(buntingHalf, 2);
local hues = [palette.coral.mid, palette.honey.mid, palette.leaf.mid, palette.sky.mid, palette.lilac.mid];
local flags = kit.group('Bunting', [
  stage.backdrop('Pennants', m.group([
    local x = pitX - buntingHalf + 1 + i * (2 * buntingHalf - 2) / (pennants - 1);
    m.cone(0.34, 0.7) {
      sides: 3,
      position: [x, stringY(x) - 0.36, buntingZ],
      rotation: [180, 0, -std.atan(stringSlope(x)) * 180 / pi],
      color: hues[i % std.length(hues)],
    }
    for i in std.range(0, pennants - 1)
  ] + [
    m.tube([[x, stringY(x), buntingZ] for x in std.makeArray(9, function(k) pitX - buntingHalf + k * buntingHalf / 4)], 0.035, smooth=1) { sides: 6, color: palette.wood.dark },
  ]), stage.matte()),
  stage.solid('Poles', m.group([
    m.group([
      m.cylinder(0.11, poleTop, 0.03) { position: [0, poleTop / 2, 0] },
      m.sphere(0.2) { position: [0, poleTop + 0.05, 0], color: palette.coral.mid },
    ]) { position: [pitX + side * buntingHalf, 0, buntingZ] }
    for side in [-1, 1]
  ]), stage.plastic(palette.cream.light)),
]);

// The park around the decks: round trees along the back, and bushes on both sides, as one mesh, drawn at once.
local tree(x, z, height) = m.group([
  m.cylinder(0.22, height, 0.05) { sides: 10, position: [0, height / 2, 0], color: palette.wood.dark },
  m.sphere(1.5) { sides: 14, position: [0, height + 0.9, 0], color: palette.leaf.mid },
  m.sphere(1.05) { sides: 14, position: [0.95, height + 0.35, 0.3], color: palette.leaf.mid },
  m.sphere(1.0) { sides: 14, position: [-0.85, height + 0.45, -0.2], color: palette.leaf.dark },
  m.sphere(0.8) { sides: 14, position: [-0.3, height + 1.9, -0.5], color: '#a5d870' },
]) { position: [x, -0.32, z] };
local bush(x, z, size) = m.group([
  m.sphere(0.7 * size) { sides: 14, position: [0, 0.35 * size, 0], color: palette.leaf.mid },
  m.sphere(0.5 * size) { sides: 14, position: [0.65 * size, 0.25 * size, 0.1 * size], color: palette.leaf.dark },
  m.sphere(0.45 * size) { sides: 14, position: [-0.6 * size, 0.22 * size, -0.1 * size], color: '#a5d870' },
]) { position: [x, -0.32, z] };
local park = stage.solid('Park', m.group([
  tree(pitX - 27 + i * 6.5 + 1.3 * std.sin(i * 2.3), 17 + 3 * std.cos(i * 1.7), 2.2 + 0.5 * std.sin(i * 1.1))
  for i in std.range(0, 8)
] + [
  bush(pitX - 22 + i * 5.5 + std.sin(i * 3.1), 9 + 1.2 * std.cos(i * 2.6), 1 + 0.25 * std.sin(i * 1.9))
  for i in std.range(0, 8)
] + [
  bush(pitX - 9 + i * 4.2 + std.sin(i * 1.7), -9.5 - 1.5 * std.cos(i * 2.2), 1.1 + 0.2 * std.cos(i * 1.3))
  for i in std.range(0, 4)
]), stage.clay());

{
  pitX: pitX,
  scenery: [
    // The lawn leaves the pit open.
    stage.backdrop('Lawn', m.plane([220, 100]), stage.matte(palette.leaf.light) { rim: 0 }, [pitX, -0.32, deckWidth / 2 + 50]),
    stage.backdrop('LawnNear', m.plane([220, 60]), stage.matte(palette.leaf.light) { rim: 0 }, [pitX, -0.32, -deckWidth / 2 - 30]),
    stage.backdrop('LawnLeft', m.plane([100, deckWidth]), stage.matte(palette.leaf.light) { rim: 0 }, [pitX - pitHalf - 50, -0.32, 0]),
    stage.backdrop('LawnRight', m.plane([100, deckWidth]), stage.matte(palette.leaf.light) { rim: 0 }, [pitX + pitHalf + 50, -0.32, 0]),
    deck('DeckSelf', 1),
    deck('DeckEnemy', -1),
    pit,
    flags,
    park,
  ],
}
