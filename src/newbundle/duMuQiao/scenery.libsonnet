// The walk: a log over a lake of lava between cliffs. Metres throughout; the walker stands at the origin, walks
// towards +z and is seen from behind, looking towards -z.
local anim = import 'anim.libsonnet';
local effects = import 'effects.libsonnet';
local m = import 'mesh.libsonnet';
local palette = import 'palette.libsonnet';
local stage = import 'stage.libsonnet';
local svg = import 'svg.libsonnet';

local lavaY = -18;
local logRadius = 0.3;
// A block reaches from `near` to `far` along z of its own origin, so that it has passed the camera when it is moved.
local near = 6, far = -12;
local length = near - far;
local between(low, high, i, salt) = low + (high - low) * svg.chance(i, salt);

local rock(i, radii) = m.ellipsoid(radii) {
  sides: 9,
  rough: { height: radii[0] * 0.18, size: radii[0] * 1.2, seed: i },
  color: [[0, '#4a3a48'], [1, ['#8d7a8e', '#7d6b7f', '#9a8598'][i % 3]]],
};

// Cliffs on both sides, stacked boulders that get warmer near the lava.
local cliff(block, side) = m.group([
  rock(block * 7 + i, [between(3, 5, i, block + side), between(5, 9, i, block + 2), between(3, 5, i, block + 3)]) {
    position: [side * between(9, 13, i, block + 4), lavaY + between(2, 14, i, block + 5), near - (i + 0.5) * length / 5],
  }
  for i in std.range(0, 4)
]);

// Stones that stand up out of the lava.
local pillars(block) = m.group([
  m.group([
    rock(block * 5 + i, [0.9, 4, 0.9]) { position: [0, 0, 0] },
    m.dome(0.75) { sides: 9, scale: [1, 0.45, 1], position: [0, 3.5, 0], color: '#ffb347' },
  ]) {
    position: [(if i % 2 == 0 then -1 else 1) * between(4, 7.5, i, block + 9), lavaY, near - between(2, length - 2, i, block + 11)],
  }
  for i in std.range(0, 2)
]);

local log = m.group([
  m.cylinder(logRadius, length) { sides: 14, rotation: [90, 0, 0], position: [0, -logRadius, (near + far) / 2], color: [[0, palette.wood.dark], [1, palette.wood.mid]] },
  // Knots and rings of bark.
  [m.torus(logRadius, 0.035) { sides: 10, rotation: [90, 0, 0], position: [0, -logRadius, near - 1.7 - 3.6 * i], color: palette.wood.dark } for i in std.range(0, 4)],
  [m.ellipsoid([0.08, 0.06, 0.12]) { sides: 5, position: [(if i % 2 == 0 then -1 else 1) * 0.2, -0.08, near - 0.9 - 3.6 * i], color: '#7a4f2e' } for i in std.range(0, 4)],
]);

// Cooler crust that floats on the lava and drifts past with the block.
local crust(block) = m.group([
  m.group([
    m.ellipsoid([between(0.8, 2.6, i, block + 40), 0.12, between(0.6, 1.8, i, block + 41)]) { sides: 8, color: ['#b8432e', '#9c3a2e', '#c9502c'][i % 3] },
    m.ellipsoid([between(0.3, 0.9, i, block + 42), 0.16, between(0.2, 0.6, i, block + 43)]) { sides: 6, position: [0.2, 0, 0.1], color: '#7a2e2a' },
  ]) {
    position: [(if i % 2 == 0 then -1 else 1) * between(1.2, 11, i, block + 44), lavaY + 0.05, near - between(0, length, i, block + 45)],
    rotation: [0, between(0, 180, i, block + 46), 0],
  }
  for i in std.range(0, 9)
]);

local lavaBubbles(block) = {
  name: 'Bubbles',
  Animator: {
    clips: { boil: { length: 2.4, loop: true, objects: {
      ['Bubble' + i]: { scale: anim.wave(0.5, 0.8, phase=i / 4) }
      for i in std.range(0, 3)
    } } },
    startState: 'boil',
  },
  children: [
    stage.solid('Bubble' + i, m.dome(0.7) { sides: 10 }, stage.glowing('#ffc24a'), [(if i % 2 == 0 then -1 else 1) * between(1.8, 8, i, block + 20), lavaY + 0.05, near - between(1, length - 1, i, block + 21)])
    for i in std.range(0, 3)
  ],
};

local embers = effects.inWorld.sparkle('#ffb347', {
  playOnEnable: false,
  loop: true,
  burst: 0,
  rate: 10,
  duration: 1,
  box: [16, 0, length],
  direction: [0, 1, 0],
  spread: 20,
  speed: [0.8, 2],
  gravity: [0, 0.6, 0],
  lifetime: [2.5, 4],
  width: [0.12, 0.22],
}) { name: 'Embers', position: [0, lavaY + 1, (near + far) / 2] };

{
  lavaY: lavaY,
  logRadius: logRadius,

  // Block `i`, standing `z` scenery units along its parent.
  block(i, z):: {
    name: 'Block' + i,
    position: [0, 0, z],
    children: [{
      name: 'Art',
      scale: 100,
      children: [
        stage.solid('Log', log, stage.wood('#ffffff', 5)),
        stage.backdrop('Cliffs', m.group([cliff(i, -1), cliff(i, 1)]), stage.clay()),
        stage.backdrop('Pillars', pillars(i), stage.clay()),
        stage.backdrop('Crust', crust(i), stage.glowing('#ffffff')),
        lavaBubbles(i),
        embers,
      ],
    }],
  },

  // Far off, too far to pass: volcanoes that smoulder above the haze.
  distance: [
    stage.backdrop('Volcanoes', m.group([
      m.group([
        m.lathe([[16, 0], [11, 9], [5, 22], [3.4, 23.5], [2.4, 22.8]], 1) { sides: 16, color: [[0, '#6a4a66'], [1, '#9a7090']] },
        m.cylinder(2.5, 0.4) { sides: 12, position: [0, 22.9, 0], color: '#ffcb52' },
        [m.tube([[0.6 * side, 23, 2.4], [2 * side, 15, 6], [3 * side, 6, 10]], 0.5, 1) { sides: 4, color: '#ff9a3c' } for side in [-1, 0.4]],
      ]) { position: [v[0], 0, v[1]], scale: v[2] }
      for v in [[-30, -70, 1.2], [36, -88, 1.6], [4, -105, 1]]
    ]), stage.clay(), [0, lavaY, 0]),
  ],

  // The lake, under everything, glowing, with cooler crust drifting on it.
  lava: {
    name: 'Lava',
    children: [
      stage.backdrop('Lake', m.group([
        m.plane([80, 140]) { color: '#ff7a2a' },
        // Hotter where it is deep, towards the middle.
        m.plane([14, 140]) { position: [0, 0.02, 0], color: '#ff9a3c' },
      ]), stage.glowing('#ffffff'), [0, lavaY, -30]),
      { name: 'trigger_yanJiang', position: [0, lavaY + 0.8, -20], BoxCollider: { isTrigger: true, size: [80, 1.6, 120] } },
    ],
  },
}
