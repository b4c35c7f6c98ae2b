local effects = import 'effects.libsonnet';
local kit = import 'kit.libsonnet';
local m = import 'mesh.libsonnet';
local stage = import 'stage.libsonnet';

// The wheel's head is at y = 0, and the clay sinks into it as it slides down.
local rings = std.range(0, 11), ringStep = 0.8, height = 8.8, radius = 1.75, wall = 0.26;
local startY = -1.1, benchY = -1.5;

// Up the outside, over a rolled lip, and down the inside as far as can be seen.
local profile =
  [[radius, height * i / 44] for i in std.range(0, 43)]
  + [[radius - wall / 2 + 0.19 * std.cos(a * 0.5236), height + 0.19 * std.sin(a * 0.5236)] for a in std.range(0, 6)]
  + [[radius - wall, height - 0.2 * i] for i in std.range(1, 10)]
  + [[0, height - 2.1]];

// Each shape reaches two rings up and down, so that any mix of them is a flowing curve. Together they come to twice
// the strength of one, which must not close the neck.
local ringShape(ring, name, scale) =
  { name: name + ring, center: [0, ring * ringStep, 0], reach: [0, 2 * ringStep, 0], scale: [scale, 1, scale] };

local clay = m.lathe(profile) {
  sides: 40,
  blendShapes: std.flattenArrays([[ringShape(k, 'narrow', 0.2), ringShape(k, 'widen', 2)] for k in rings]),
};

// The potter has made a start: below zero a ring is narrowed, above it widened.
local startShape = [0, 0, 0, 8, 12, 10, 4, 0, -4, -10, -6, 0];

// A flat strip just before the axis, wider than the clay so that a finger can pull outwards from its edge.
local ring(k) = {
  name: 'Ring' + k,
  position: [0, k * ringStep, -0.5],
  scale: [1.25, 3, 1.25],
  BoxCollider: { size: [6, ringStep / 3, 0.01] },
  Touchable: {
    onPress: [{ call: 'Pottery.Toccato' }],
    onKeep: [{ call: 'Pottery.Premuto' }],
    onRelease: [{ call: 'Pottery.Lasciato' }],
  },
};

local lying(name, sprite, position, size) =
  { name: name, position: position, rotation: [90, 0, 0], SpriteRenderer: { sprite: sprite, size: size, sortingOrder: -1 } };

local head = m.cylinder(3.65, 0.36, 0.09) {
  sides: 56,
  project: 'y',
  position: [0, -0.18, 0],
  color: [[0, '#a8a4c4'], [0.75, '#dedcf0'], [1, '#ffffff']],
};
local pan = m.lathe([[3.9, benchY], [4.25, -0.9], [4.3, -0.3], [4.05, -0.3], [3.95, -0.8], [2.2, -0.8]]) {
  round: 0.12,
  sides: 56,
  color: [[0, '#3f86c4'], [0.6, '#5ca6e0'], [0.93, '#82c4f2'], [1, '#c4e6fc']],
};

local bowl = m.group([
  m.lathe([[0.55, 0], [0.95, 0.35], [1.1, 0.85], [0.98, 0.85], [0.9, 0.5]]) { round: 0.06, color: '#fffaf0' },
  m.torus(1.04, 0.075) { position: [0, 0.85, 0], color: '#4a94d0', detail: 0.9 },
  m.cylinder(0.96, 0.02) { position: [0, 0.64, 0], color: [[0, '#d3f0fd'], [1, '#5fb0e6']], along: 'z' },
  [m.torus(r, 0.018) { position: [0.1, 0.65, 0.15], color: '#eaf8ff', detail: 0.7 } for r in [0.22, 0.5]],
]);
local tool(tip) = m.group([m.capsule(0.13, 2) { topRadius: 0.09, color: '#b9773f', detail: 0.5 }, tip]);
local trimmer = tool(m.group([
  m.cylinder(0.1, 0.3) { position: [0, 1, 0], detail: 0.5 },
  m.torus(0.22, 0.035) { position: [0, 1.35, 0], rotation: [90, 0, 0], detail: 0.6 },
]) { color: '#e4e8f4' });
local needle = tool(m.cone(0.05, 0.8) { position: [0, 1.3, 0], color: '#e4e8f4', detail: 0.4 });

kit.game('ab1_', 'enterGame_taoYi') {
  Pottery: {
    vaso: 'Wheel',
    meshVaso: 'Wheel/Vase',
    mesh: 'Wheel/Vase',
    containerCollider: 'Rings',
    colliders: ['Rings/Ring' + k for k in rings],
    blendShapes: std.flattenArrays([[std.max(-w, 0), std.max(w, 0)] for w in startShape]),
    velocitaRotazione: 190,
    // At 60 frames a second the clay keeps up with the finger, both ways.
    dampingDeformazione: 2800,
    modificatoreSuGiu: 60,
  },
  AudioPlayer: { clip: 'taoYi/hum' },
  // Degrees a second of the wheel's turning: it hums up as it comes to speed.
  SpeedSound: { quiet: 0, loud: 190, leastVolume: 0.4, lowPitch: 0.9, fadePerSecond: 1.5 },
  children: [
    stage.camera([0, 18, -42.3], at=[0, 2.6, 0], fieldOfView=20.6, hue='mint') { Sky:: null },
    // The shadows are painted, which is much cheaper without a GPU.
    stage.light(height=46) { Light+: { shadowStrength: 0 } },
    kit.canvas('Workshop', [kit.image('Wall', 'taoYi/workshop', [0, 440])]) { Canvas+: { space: 'Camera', distance: 80, sortingOrder: -2 } },
    lying('Bench', 'taoYi/bench', [0, benchY, -4], [16, 19]),
    lying('VaseShadow', 'taoYi/shadow', [0, 0.02, 0], [7.2, 7.2]),
    stage.solid('Pan', pan, stage.matte() { rim: 0 }),
    kit.group('Wheel', [
      stage.solid('Head', head, stage.glowing('#ffffff') { texture: 'taoYi/head' }),
      // A hair off centre, as clay always is.
      stage.solid('Vase', clay, stage.clay() { texture: 'taoYi/clay', gloss: 0.56, rim: 0.2 }, [0.02, startY, 0]),
    ]),
    kit.group('Rings', std.map(ring, rings), [0, startY, 0]),
    stage.solid('Bowl', bowl, stage.plastic(), [-2.85, benchY, -5.6]),
    stage.solid('Trimmer', trimmer, stage.rubber(), [-0.1, benchY + 0.13, -5.6], [90, 72, 0]),
    stage.solid('Needle', needle, stage.rubber(), [0.2, benchY + 0.13, -6.3], [90, 82, 0]),
    stage.solid('Sponge', m.box([1.05, 0.6, 1.15], 0.27), stage.clay() { texture: 'taoYi/sponge', emission: '#140c00' }, [2.9, benchY + 0.3, -5.5], [0, 28, 0]) {
      PotterSponge: { wheel: '/', slip: '#Splash', rubbing: '.', dabs: kit.numbered('taoYi/dab', 4) },
      AudioPlayer: { clip: 'taoYi/rub' },
      // The sponge's effort, from resting to pressing hard, already eased by the sponge itself.
      SpeedSound: { quiet: 0, loud: 1, lowPitch: 0.85, highPitch: 1.15, fadePerSecond: 60 },
    },
    effects.inWorld.splash('#d98a63', effects.onDemand { spread: 40, speed: [2.5, 6], width: [0.12, 0.26], lifetime: [0.35, 0.6], gravity: [0, -18, 0] }),
    kit.canvas('GameCanvas', [
      kit.hint('Hint', '向外拉宽，向里收窄', 'Pull out to widen, push in to narrow', 820, [0, 80]) + kit.bottom,
    ]),
  ],
}
