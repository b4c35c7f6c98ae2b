// The bridge, its frame and platforms, the void below it and the crowd that watches.
local kit = import 'kit.libsonnet';
local m = import 'mesh.libsonnet';
local palette = import 'palette.libsonnet';
local figures = import 'squid/figures/figures.libsonnet';
local stage = import 'stage.libsonnet';

// Rows run along -x from the start platform; row r's middle lies at rowX(r).
local rowX(r) = 263 - 51.7 * r;
local paneLength = 30, paneWidth = 16, paneThickness = 0.8, paneZ = 9;
local groundTop = -204.2;

// The cracks of a pane run from one point near its middle: an inner ring of triangles and an outer ring of
// four-sided pieces. Every pane breaks along the same lines, so the shards share their meshes.
local crack = [2.5, -1.5];
local rim = [
  [-15, -8],
  [-6, -8],
  [4, -8],
  [15, -8],
  [15, -1],
  [15, 8],
  [7, 8],
  [-3, 8],
  [-15, 8],
  [-15, 2],
];
local lerp(a, b, t) = [a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t];
local inner(i) = lerp(crack, rim[i], 0.42 + 0.1 * std.sin(i * 2.1));
local outlines = std.flattenArrays([
  local j = (i + 1) % std.length(rim);
  [[crack, inner(i), inner(j)], [inner(i), rim[i], rim[j], inner(j)]]
  for i in std.range(0, std.length(rim) - 1)
]);
local centroid(points) = [
  std.foldl(function(sum, p) sum + p[0], points, 0) / std.length(points),
  std.foldl(function(sum, p) sum + p[1], points, 0) / std.length(points),
];
// The outline lies in xy; turned flat, its y becomes -z.
local shard(n, points) =
  local c = centroid(points);
  {
    name: 'Shard' + n,
    position: [c[0], 0, c[1]],
    Body: { mass: 0.3, gravityScale: 3, drag: 0.2, angularDrag: 0.3 },
    BoxCollider: { size: [2, 0.6, 2], collidesWith: [] },
    children: [{
      name: 'Piece',
      rotation: [90, 0, 0],
      MeshRenderer: {
        mesh: m.extrusion([[p[0] - c[0], -(p[1] - c[1])] for p in points], paneThickness, bevel=0.12) { position: [0, 0, -paneThickness / 2] },
        material: stage.glass('#ffe3e3a0'),
        castsShadows: false,
      },
    }],
  };

// Every pane starts in the colour that the game gives them all in play, so that only the hint tells them apart.
local heading(y, x) = if x == 0 then std.sign(y) * 90 else std.atan(y / x) * 57.29577951 + (if x < 0 then 180 else 0);
// Lines that run through a pane from the crack's point to its rim, shown while it gives way.
local crackLine(to) =
  local d = [to[0] - crack[0], to[1] - crack[1]], length = std.sqrt(d[0] * d[0] + d[1] * d[1]);
  m.box([length, 0.06, 0.22]) {
    position: [crack[0] + d[0] / 2, paneThickness / 2 + 0.04, crack[1] + d[1] / 2],
    rotation: [0, -heading(d[1], d[0]), 0],
  };
local cracks = stage.solid('Cracks', m.group(
  [crackLine(p) for p in rim] + [crackLine(inner(i)) { size: [std.sqrt(std.pow(inner(i)[0] - crack[0], 2) + std.pow(inner(i)[1] - crack[1], 2)) * 1.1, 0.07, 0.3] } for i in std.range(0, std.length(rim) - 1)]
), stage.glowing('#ffffffd0') { transparent: true }) { active: false, MeshRenderer+: { castsShadows: false } };

local glassMaterial = stage.glass('#ff1e1e96') { rimColor: '#ffffff', emission: '#470808' };
local pane(n) =
  local r = std.floor((n - 1) / 2);
  {
    name: 'glass_' + n,
    position: [rowX(r), 0, if n % 2 == 1 then -paneZ else paneZ],
    // The renderer's alpha thins whatever colour the game gives the glass, so that the bridge shows through it.
    MeshRenderer: { mesh: m.box([paneLength, paneThickness, paneWidth], 0.35), material: glassMaterial, color: '#ffffff90', castsShadows: false },
    BoxCollider: { size: [paneLength, paneThickness * 2, paneWidth] },
    Explodable: { fragments: 'Shards' },
    children: [
      // A gleam along the pane, which shows it is glass from any side.
      stage.solid('Gleam', m.group([
        m.box([paneLength * 0.7, 0.05, 0.5]) { position: [-2, paneThickness / 2 + 0.02, -3], rotation: [0, 25, 0] },
        m.box([paneLength * 0.3, 0.05, 0.3]) { position: [7, paneThickness / 2 + 0.02, 1.5], rotation: [0, 25, 0] },
      ]), stage.glowing('#ffffff90') { transparent: true }) { MeshRenderer+: { castsShadows: false } },
      cracks,
      stage.solid('cube', m.box([3, 3, 3]), stage.glowing(palette.leaf.mid), [0, -2.5, 0]) { active: false },
      { name: 'Shards', active: false, children: [shard(i + 1, outlines[i]) for i in std.range(0, std.length(outlines) - 1)] },
    ],
  };

// The frame stretches along its z, which runs with the bridge; it is scaled by the number of rows.
local frameLength = 252, frameScale = 1.85;
local steel = stage.metal('#c9c3e8');
local frame = {
  name: 'qiaoKuangs',
  position: [303, -1.2, 0],
  rotation: [0, -90, 0],
  scale: [frameScale, frameScale, 1],
  children: [stage.backdrop('Girders', m.group([
    m.box([1.4, 1.8, frameLength], 0.3) { position: [side * 10.8, -0.3, frameLength / 2] }
    for side in [-1, 1]
  ] + [
    m.box([0.5, 2.6, frameLength], 0.2) { position: [side * 11.6, 0.9, frameLength / 2], color: '#e8e4fa' }
    for side in [-1, 1]
  ]), steel)],
};
// Each row has its beams underneath, a post on each side before it and the rope from there to the next post; the
// game hides the rows that its stage does not use.
local postX(r) = rowX(r) + paneLength / 2 + 4;
local rowFrame(r) = {
  name: 'Row' + (r + 1),
  children: [
    stage.backdrop('Beams', m.group([
      m.box([2, 1.6, 40], 0.3) { position: [rowX(r) + end * (paneLength / 2 + 0.6), -1.6, 0] }
      for end in [-1, 1]
    ] + [
      m.cylinder(0.6, 9) { sides: 8, position: [postX(r), 4, side * 21] }
      for side in [-1, 1]
    ]), steel),
    stage.backdrop('Rope', m.group([
      m.tube([[postX(r), 8, side * 21], [rowX(r), 5.5, side * 21], [postX(r + 1), 8, side * 21]], 0.35, smooth=1) { sides: 6 }
      for side in [-1, 1]
    ]), stage.rubber(palette.coral.mid)),
  ],
};
local ropes = stage.backdrop('Ropes', m.group([
  m.tube([[320, 8, side * 21], [(320 + postX(0)) / 2, 7, side * 21], [postX(0), 8, side * 21]], 0.35, smooth=1) { sides: 6 }
  for side in [-1, 1]
]), stage.rubber(palette.coral.mid));

// The start: a deck on a tall tower, with the ones who cheer. Only the figures cast shadows: the bridge's would fall
// far below, out of the light's reach.
local deckColour = '#f7d9ea';
local tower(x, width) = m.group([
  m.box([width, 200, 36], 2) { position: [x, -100, 0] },
  m.box([width + 6, 4, 42], 1) { position: [x, -60, 0] },
  m.box([width + 6, 4, 42], 1) { position: [x, -130, 0] },
]);
local start = stage.solid('StartDeck', m.group([
  m.box([80, 8, 52], 1.5) { position: [340, -4, 0] },
  m.box([76, 1, 48], 0.5) { position: [340, 0.2, 0], color: '#fff3f8' },
  tower(350, 30),
]), stage.clay(deckColour));

local sky = { top: '#b7a6f0', horizon: '#ffe4ec', bottom: '#f2d6f0', horizonHeight: 0.5 } + stage.haze(260, 700);

// The end platform's numbers are a tenth of the world's.
local endPlatform = {
  name: 'EndParent',
  position: [64.4, 0, 0],
  scale: 10,
  children: [{
    name: 'endPlane',
    position: [1.56, -0.6, 0],
    children: [
      stage.solid('Deck', m.group([
        m.box([8, 0.8, 5.2], 0.15) { position: [-4, 0.2, 0] },
        m.box([7.6, 0.1, 4.8], 0.05) { position: [-4, 0.62, 0], color: '#fff3f8' },
        m.box([2, 0.4, 4.4], 0.1) { position: [-4, -6, 0], color: '#cdbdf3' },
      ] + [
        // Legs at its sides, out of the way of the view down through the glass.
        m.box([1.6, 20, 1.2], 0.2) { position: [-4, -9.8, side * 2], color: '#cdbdf3' }
        for side in [-1, 1]
      ]), stage.clay('#fbe3f0')),
      // Where the last jump lands, and the marker that asks for it.
      { name: 'endPoint', position: [-2.2, 0.786, 0] },
      {
        name: 'endPos',
        position: [-2.2, 0.7, 0],
        BoxCollider: { size: [4.4, 0.6, 4], isTrigger: true },
        children: [
          stage.solid('Ring', m.torus(1.2, 0.12) { sides: 24 }, stage.glowing(palette.honey.mid)) {
            MeshRenderer+: { castsShadows: false },
            Animator: { clips: { pulse: { length: 1, loop: true, objects: { '.': { scale: [[0, [1, 1, 1]], [0.5, [1.25, 1, 1.25]], [1, [1, 1, 1]]] } } } }, startState: 'pulse' },
          },
          stage.solid('Arrow', m.group([
            m.cone(0.7, 1) { sides: 12, rotation: [180, 0, 0] },
            m.cylinder(0.3, 1) { sides: 10, position: [0, 1, 0] },
          ]), stage.plastic(palette.honey.mid), [0, 2.5, 0]) { Hover: { height: 0.5, degrees: 0, period: 0.9 } },
        ],
      },
      // The win is watched from beyond the end, looking back over the bridge.
      stage.camera([-7.4, 3.8, 3.4], [1.6, -0.2, -0.8], fieldOfView=58) {
        name: 'WinCamera',
        active: false,
        Camera+: { nearPlane: 0.5, farPlane: 900 },
        Sky: sky,
      },
    ],
  }],
};

// The floor far below, where the fallen land: a soft arena with a ring of stands.
local ground = {
  name: 'ground',
  position: [100, groundTop - 5, 0],
  BoxCollider: { size: [900, 10, 500], bounciness: 0.1 },
  children: [
    stage.backdrop('Floor', m.group([
      m.plane([900, 500]) { position: [0, 5, 0] },
      m.cylinder(60, 0.4) { sides: 40, position: [130, 5.2, 0], color: '#f5e6ff' },
      m.cylinder(40, 0.5) { sides: 40, position: [130, 5.3, 0], color: '#ffd9e8' },
    ]), stage.matte('#d7c7f5') { rim: 0 }),
  ],
};

// The crowd stands on balconies beside the bridge.
local spectator(number, position, turn, clip) =
  figures.toy(number, detail=1, clips='boLiQiao/clips', state=clip) { name: 'Fan' + number, position: position, rotation: [0, turn, 0], scale: 1.1 };
local balcony(side) = {
  name: if side < 0 then 'StandLeft' else 'StandRight',
  position: [120, 6, side * 50],
  children: [
    stage.backdrop('Ledge', m.group([
      m.box([440, 4, 22], 1) { position: [0, -2, 0] },
      m.box([440, 5, 1.5], 0.5) { position: [0, 1.5, -side * 10.5], color: '#ffe3ef' },
      m.box([14, 160, 14], 2) { position: [-180, -82, 0] },
      m.box([14, 160, 14], 2) { position: [0, -82, 0] },
      m.box([14, 160, 14], 2) { position: [180, -82, 0] },
    ]), stage.clay('#cdbdf3')),
  ] + [
    spectator(1 + (i * 3 + (if side < 0 then 0 else 5)) % 10,
              [-150 + i * 44 + (if side < 0 then 0 else 22), 0, side * 3],
              if side < 0 then 0 else 180,
              ['happy_cheering', 'happy_rallying', 'idle_happy'][(i + (if side < 0 then 0 else 1)) % 3])
    for i in std.range(0, 6)
  ],
};

{
  rowX:: rowX,
  sky:: sky,
  groundTop:: groundTop,
  panes: [pane(n) for n in std.range(1, 16)],
  rows: [rowFrame(r) for r in std.range(0, 7)],
  scenery: [frame, ropes, start, endPlatform, ground, balcony(-1), balcony(1)] + [
    // Between the bridge and the floor: the falling body turns solid, then cries out.
    { name: 'changeState', position: [100, -40, 0], BoxCollider: { size: [900, 24, 200], isTrigger: true } },
    { name: 'changeState2', position: [100, -80, 0], BoxCollider: { size: [900, 24, 200], isTrigger: true } },
  ],
}
