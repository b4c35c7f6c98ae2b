local kit = import 'kit.libsonnet';
local m = import 'mesh.libsonnet';
local stage = import 'stage.libsonnet';

// A toothpaste tube lying on a bathroom counter, its nozzle to the right. The paste it gives snakes back and forth
// over the counter towards the player, and shows as far as the tube has given it.
local sectors = 6, sectorLength = 0.7, radius = 0.62, bodyStart = -2.4;
local tubeAt = [-0.3, radius, 0.8];
local sectorX(i) = bodyStart + sectorLength * (i + 0.5);
local call(handler) = { call: 'Toothpaste.' + handler };

// The body along x, from the crimped seal at the left to the nozzle at the right; a lathe stands along y, so it is
// laid down first. Its label runs round the middle.
local tube = m.group([
  m.lathe([[0, 0], [0.44, 0], [0.55, 0.12], [0.6, 0.35]]
          + [[radius, 0.8 + 0.1 * k] for k in std.range(0, 34)]
          + [[0.6, 4.32], [0.48, 4.48], [0.3, 4.6], [0.2, 4.64], [0.2, 4.95], [0.16, 4.98], [0, 4.98]]) {
    round: 0.04,
    sides: 28,
    color: [
      [0, '#f4f7f8'],
      [0.3, '#ffffff'],
      [0.31, kit.palette.mint.mid],
      [0.66, kit.palette.mint.mid],
      [0.67, '#ffffff'],
      [0.7, '#ffffff'],
      [0.71, kit.palette.coral.mid],
      [0.74, kit.palette.coral.mid],
      [0.75, '#ffffff'],
      [1, '#ffffff'],
    ],
    rotation: [0, 0, -90],
    position: [bodyStart - 0.1, 0, 0],
  },
  // The seal, pressed flat with ridges across it.
  m.box([0.34, 0.07, 1.22], 0.03) { position: [bodyStart - 0.24, 0, 0], color: kit.palette.mint.light },
  m.box([0.03, 0.09, 1.16]) {
    position: [bodyStart - 0.36, 0, 0],
    color: kit.palette.mint.mid,
    repeat: { count: 5, position: [0.05, 0, 0] },
  },
  // The mouth of the nozzle, where the paste leaves.
  m.cylinder(0.12, 0.02) { rotation: [0, 0, 90], position: [bodyStart + 4.89, 0, 0], color: '#e8eef0' },
]) {
  // Each sector sinks onto the counter and spreads a little. Neighbouring shapes lie one sector apart, so that
  // a whole flat tube is flat evenly.
  blendShapes: [
    { name: 'sector%d' % i, center: [sectorX(i), -radius, 0], reach: [sectorLength, 0, 0], scale: [1, 0.16, 1.5] }
    for i in std.range(0, sectors - 1)
  ],
};

// The paste's way: out of the nozzle, down onto the counter, and back and forth in rows towards the player.
local nozzle = [tubeAt[0] + bodyStart + 4.8, tubeAt[1], tubeAt[2]];
local lying = 0.16;
local rows = 7, rowZ(k) = -0.95 - 0.8 * k, rowHalf(k) = 2.3 - 0.08 * k;
local row(k) =
  local z = rowZ(k), half = rowHalf(k), dir = if k % 2 == 0 then -1 else 1;
  [[-dir * half, lying, z], [-dir * half * 0.35, lying, z - 0.05], [dir * half * 0.35, lying, z + 0.04], [dir * half, lying, z]];
local turn(k) =
  local z = rowZ(k) - 0.39, dir = if k % 2 == 0 then -1 else 1, half = rowHalf(k);
  [[dir * (half + 0.36), lying, z]];
local path = [
  [nozzle[0] - 0.15, nozzle[1], nozzle[2]],
  [nozzle[0] + 0.18, nozzle[1] - 0.04, nozzle[2]],
  [nozzle[0] + 0.42, 0.32, nozzle[2] - 0.3],
  [nozzle[0] + 0.36, lying, 0.05],
  [nozzle[0] + 0.2, lying, -0.6],
] + std.flattenArrays([row(k) + (if k < rows - 1 then turn(k) else []) for k in std.range(0, rows - 1)]);

// The way as a smooth line of short steps, so that the slices below lie on it.
local steps = 5;
local at(i) = path[std.max(0, std.min(std.length(path) - 1, i))];
local curve(a, b, c, d, t) = [
  0.5 * (2 * b[k] + (c[k] - a[k]) * t + (2 * a[k] - 5 * b[k] + 4 * c[k] - d[k]) * t * t
         + (3 * b[k] - a[k] - 3 * c[k] + d[k]) * t * t * t)
  for k in [0, 1, 2]
];
local smooth = [
  curve(at(i - 1), at(i), at(i + 1), at(i + 2), j / steps)
  for i in std.range(0, std.length(path) - 2)
  for j in std.range(0, steps - 1)
] + [path[std.length(path) - 1]];
local gap(a, b) = std.sqrt(std.foldl(function(sum, k) sum + (b[k] - a[k]) * (b[k] - a[k]), [0, 1, 2], 0));
local travelled = std.foldl(
  function(so, i) so + [so[i - 1] + gap(smooth[i - 1], smooth[i])], std.range(1, std.length(smooth) - 1), [0]
);
local length = travelled[std.length(travelled) - 1];

// The ribbon is a tube, hollow where the cut-off ends it; slices across it, each showing from the moment the tube
// reaches it, make the end look solid.
local slice(i) =
  local before = smooth[std.max(0, i - 1)], after = smooth[std.min(std.length(smooth) - 1, i + 1)];
  m.group([m.cylinder(0.165, 0.01) { sides: 8, rotation: [90, 0, 0], uv: [travelled[i] / length, 0, 0.0001, 1] }])
  { rotation: stage.aim(before, after), position: smooth[i] };
local ribbon = m.group([
  m.tube(smooth, 0.17) { sides: 12, color: '#fbfdff' },
  m.tube(smooth, 0.085) { sides: 8, position: [0, 0.1, 0], color: kit.palette.mint.mid },
] + [slice(i) { color: '#f4f8fa' } for i in std.range(1, std.length(smooth) - 2)]);

kit.olderToy('enterGame_jiYaGao', 'jiYaGao', '挤牙膏', 'Toothpaste', 'coral') {
  Toothpaste: {
    mesh: '#Tube',
    velocitaSgonfio: 45,
    settori: [100 for i in std.range(1, sectors)],
    materialeDentifricio: 'jiYaGao/paste',
    materialeOmbra: 'jiYaGao/shadow',
    gruppoDentifricio: '#Paste',
    telecamera: '#Camera',
    suoni: kit.numbered('jiYaGao/squeeze', 4),
  },
  children: [
    stage.camera([0, 10.6, -10.2], at=[0, 0, -1.9], fieldOfView=47, hue='mint'),
    stage.light(softness=0.12) { Light+: { intensity: 0.95, shadowStrength: 0.35 } },
    stage.backdrop('Counter', m.box([70, 1, 14], 0.2), stage.wood('#f1dcb8', grainScale=7) { grain: 0.22 }, [0, -0.5, -2.5]),
    stage.backdrop('Wall', m.plane([70, 24]), 'jiYaGao/tiles', [0, 12, 4.5], [-90, 0, 0]),
    stage.backdrop('Splash', m.box([70, 0.35, 0.4], 0.12), stage.matte('#ffffff') { rim: 0.15 }, [0, 0.17, 4.3]),
    // A cup of toothbrushes by the wall, and the tube's cap where it was put down.
    stage.solid('Cup', m.group([
      m.lathe([[0, 0], [0.42, 0], [0.47, 1.15], [0.41, 1.15], [0.36, 0.08], [0, 0.08]]) { round: 0.03 },
      m.capsule(0.07, 2.4) { rotation: [0, 0, 14], position: [-0.18, 1.3, 0.05], color: kit.palette.sky.mid, part: 1 },
      m.box([0.16, 0.36, 0.12], 0.04) { rotation: [0, 0, 14], position: [-0.5, 2.5, 0.05], color: '#ffffff', part: 1 },
      m.capsule(0.07, 2.2) { rotation: [8, 0, -12], position: [0.16, 1.22, -0.05], color: kit.palette.honey.mid, part: 1 },
      m.box([0.16, 0.36, 0.12], 0.04) { rotation: [8, 0, -12], position: [0.4, 2.3, -0.12], color: '#ffffff', part: 1 },
    ]), stage.clay(kit.palette.coral.light), [2.5, 0, 3.0]) {
      MeshRenderer+: { materials: [stage.clay(kit.palette.coral.light), stage.plastic()] },
    },
    stage.solid('Cap', m.group([
      m.cylinder(0.3, 0.4, 0.06) { color: kit.palette.mint.mid },
      m.box([0.03, 0.38, 0.04]) {
        position: [0.3, 0, 0],
        color: kit.palette.mint.dark,
        repeat: { count: 18, rotation: [0, 20, 0] },
      },
    ]) { rotation: [0, 0, 90] }, stage.plastic(), [-1.7, 0.3, 2.7], [0, 35, 0]),
    // Nearer the player: a toothbrush waiting for its paste, and the corner of a folded towel.
    stage.solid('Brush', m.group([
      m.capsule(0.11, 2.8) { rotation: [0, 0, 90], scale: [1, 1, 0.7], color: kit.palette.sky.mid },
      m.box([0.72, 0.1, 0.28], 0.05) { position: [1.62, 0.02, 0], color: kit.palette.sky.mid },
      [
        m.cylinder(0.045, 0.26) {
          position: [1.34 + 0.11 * i, 0.2, row * 0.1],
          color: if i % 2 == 0 then '#ffffff' else kit.palette.mint.light,
          sides: 6,
        }
        for i in std.range(0, 5)
        for row in [-1, 0, 1]
      ],
    ]), stage.plastic(), [-1.0, 0.12, -6.4], [0, -8, 0]),
    stage.solid('Towel', m.group([
      m.box([3.2, 0.5, 2.4], 0.22) { color: kit.palette.lilac.light },
      m.box([3.22, 0.08, 0.3], 0.04) { position: [0, 0.2, -0.7], color: kit.palette.lilac.mid },
      m.box([3.22, 0.08, 0.3], 0.04) { position: [0, 0.2, 0.7], color: kit.palette.lilac.mid },
    ]), stage.clay(), [3.0, 0.25, -7.4], [0, 20, 0]),
    stage.solid('Tube', tube, stage.plastic() { gloss: 0.7, rim: 0.25 }, tubeAt) {
      children: [
        {
          name: 'Sector%d' % i,
          position: [sectorX(i), 0, 0],
          BoxCollider: { size: [sectorLength, 2 * radius + 0.4, 2 * radius + 0.6] },
          Touchable: [
            { indiceTocco: finger, onPress: [call('Suona')], onKeep: [{ call: 'SettoreTubo.Tieni' }] }
            for finger in [0, 1]
          ],
          SettoreTubo: { tenuto: [call('PremiTubo') { with: i }] },
        }
        for i in std.range(0, sectors - 1)
      ],
    },
    kit.group('Paste', [
      stage.solid('Ribbon', ribbon, 'jiYaGao/paste'),
      stage.solid('Shadow',
                  m.tube(smooth, 0.25) { sides: 8, scale: [1, 0.03, 1] },
                  'jiYaGao/shadow',
                  [0.05, 0.012, 0.04]) { MeshRenderer+: { castsShadows: false } },
    ]),
    kit.canvas('GameCanvas', [
      kit.hint('Hint', '按住牙膏的一段，把牙膏挤出来', 'Hold the tube anywhere to squeeze the paste out', 900, [0, 200])
      + kit.bottom + { UiGroup: {}, HintFade: {} },
    ]),
  ],
}
