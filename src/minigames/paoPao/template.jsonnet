local kit = import 'kit.libsonnet';

// The camera shows 24 units from bottom to top on every screen, so the walls are worked out for its width.
// Bubbles that come back rise from deep enough below the screen that they come into sight only once they can be
// popped; the floor and the ceiling keep the drifting ones near.
local floorTop = -23.5, ceiling = 8.9, spawnY = -21;

// Radius and where each bubble starts, in units.
local bubbles = [
  [1.25, -3.2, 5.6],
  [0.95, 1.4, 6.4],
  [1.1, 3.6, 3.2],
  [0.85, -0.6, 2.4],
  [1.3, -3.4, 0.2],
  [1.0, 2.2, -0.4],
  [0.9, -1.2, -3.0],
  [1.2, 3.3, -4.2],
  [1.05, -3.6, -6.4],
  [0.95, 0.6, -7.6],
];

local sprite(name, picture, position, size, order, rotation=0) = {
  name: name,
  position: position,
  rotation: rotation,
  SpriteRenderer: { sprite: 'paoPao/' + picture, size: size, sortingOrder: order },
};

// Three ways to burst: a ring of drops, curls of film flung round, and a splash of streaks and specks.
local around(count, radius, i) = [radius * std.cos(6.283185 * i / count), radius * std.sin(6.283185 * i / count)];
local angle(count, i) = 360 * i / count;
local bursts(r) = kit.group('cuiPians', [
  kit.group('yangShi_1', [local d = 0.7 * (0.7 + 0.15 * (i % 3)); sprite('Drop', 'drop', around(9, r * 0.95, i), [d, d], 30) for i in std.range(0, 8)]) { active: false },
  kit.group('yangShi_2', [
    sprite('Curl', 'shard-' + ['pink', 'gold', 'mint'][i % 3], around(6, r * 0.9, i), [1.1, 0.73], 30, angle(6, i) - 90)
    for i in std.range(0, 5)
  ]) { active: false },
  kit.group('yangShi_3', [
    sprite('Streak', 'streak', around(5, r * 1.05, i), [0.4, 1.2], 30, angle(5, i) - 90)
    for i in std.range(0, 4)
  ] + [sprite('Speck', 'drop', around(5, r * 0.6, i + 0.5), [0.46, 0.46], 30) for i in std.range(0, 4)]) { active: false },
]);

// A bubble from its [radius, x, y] at the start. Its picture is the film and the glow round it.
local filmToPicture = 320 / 248;
local bubble(index, start) = {
  local r = start[0],
  name: 'PaoPao' + (index + 1),
  position: [start[1], start[2]],
  Body2D: { drag: 1.2, angularDrag: 1 },
  CircleCollider2D: { radius: r, friction: 0, bounciness: 0.6 },
  paoPao_iPointButton: {
    pressClip: 'paoPao/pop' + (index % 4 + 1),
    enterGame_PaoPao_1: '/',
    PaoPaoSpriteRenderer: 'spr',
    rigidbody2D: '.',
    cuiYangShis: ['cuiPians/yangShi_1', 'cuiPians/yangShi_2', 'cuiPians/yangShi_3'],
  },
  children: [sprite('spr', 'bubble', null, [2 * r * filmToPicture, 2 * r * filmToPicture], 10 + index), bursts(r)],
};

local box(name, position, size) = { name: name, position: position, BoxCollider2D: { size: size, friction: 0, bounciness: 0.3 } };

kit.game('ab2_', 'enterGame_paoPao') {
  enterGame_paoPao: {
    leftSide: 'Walls/Left',
    rightSide: 'Walls/Right',
    startPoints: kit.numbered('StartPoints/', 6),
  },
  children: [
    { name: 'Camera', position: [0, 0, -10], Camera: { orthographic: true, orthographicSize: 12, keepWidth: false }, ColliderPicker: {} },
    kit.canvas('Sky', [kit.image('Garden', 'paoPao/garden')], -10) { Canvas+: { space: 'Camera', camera: '/Camera' } },
    // A wall stands where the game puts it; its face lies on the edge of the screen.
    kit.group('Walls', [
      { name: 'Left', position: [-6.98, 0], children: [box('Face', [-0.74, 0], [2, 40])] },
      { name: 'Right', position: [6.38, 0], children: [box('Face', [1.33, 0], [2, 40])] },
      box('Ceiling', [0, ceiling + 1], [30, 2]),
      box('Floor', [0, floorTop - 1], [30, 2]),
    ]),
    // Point 0 is never a way back; it lies deeper, under the middle.
    kit.group('StartPoints', [{ name: '' + (i + 1), position: [[0, -4, -2, 0, 2, 4][i], if i == 0 then spawnY - 1 else spawnY] } for i in std.range(0, 5)]),
    kit.group('Bubbles', std.mapWithIndex(bubble, bubbles)),
    kit.canvas('Advice', [
      kit.hint('Hint', '点一下，或者划过泡泡', 'Tap the bubbles, or slide across them', 760, [0, 130]) + kit.bottom + { UiGroup: {}, HintFade: {} },
    ]),
  ],
}
