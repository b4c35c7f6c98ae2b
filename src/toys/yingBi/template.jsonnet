local effects = import 'effects.libsonnet';
local kit = import 'kit.libsonnet';

// In world units. The table's felt is 28 across and 44 along, inside its rails.
local table = { width: 28, length: 44 };
local coinRadius = 0.6;
// Coin 0 is the one to flick first; coins 1 and 2 are the posts.
local starts = [[0, -2.2], [-1.6, 2.1], [1.6, 1.9]];

local coin(i) = {
  name: 'Coin' + (i + 1),
  position: starts[i],
  Body2D: { useGravity: false, drag: 2.4, angularDrag: 4, freezeRotation: 'z', continuous: true },
  CircleCollider2D: { radius: coinRadius, bounciness: 0.55, friction: 0.1 },
  TriggerMonete: { indice: i, scriptMonete: '/' },
  SuonoMoneta: { suoniMoneta: kit.numbered('yingBi/coin', 5), suoniSponda: kit.numbered('yingBi/rail', 4), strascico: 'Rub' },
  children: [
    { name: 'Shadow', position: [0.07, -0.1, 0.1], SpriteRenderer: { sprite: 'yingBi/coinShadow', sortingOrder: 5 } },
    { name: 'Face', SpriteRenderer: { sprite: 'yingBi/coin', sortingOrder: 6 } },
    {
      name: 'Rub',
      AudioPlayer: { clip: 'yingBi/felt', loop: true },
      SpeedSound: { quiet: 0.4, loud: 14, leastVolume: 0.08, mostVolume: 0.45, lowPitch: 0.9, highPitch: 1.15, fadePerSecond: 5 },
    },
  ],
};

// The felt in tiles, 6 across and 9 along, overlapping by a hair so that no seam shows.
local across = 6, along = 9, tileSize = [table.width / across, table.length / along];
local tile(x, y) = {
  name: 'Felt',
  position: [(x + 0.5) * tileSize[0] - table.width / 2, (y + 0.5) * tileSize[1] - table.length / 2, 0.5],
  SpriteRenderer: { sprite: 'yingBi/felt', size: [tileSize[0] + 0.02, tileSize[1] + 0.02], sortingOrder: 1 },
};
// A rail's collider meets the felt; its wood reaches further out, over the floor, with the cushion on the side of the
// picture turned to the felt. `turn` turns the picture so that its top faces away from the table.
local rail(name, position, size, sprite, turn) = {
  name: name,
  position: position,
  BoxCollider2D: { size: size, bounciness: 0.5, friction: 0.2 },
  local across = turn == 0 || turn == 180,
  local outward = [[0, 0.3], [-0.3, 0], [0, -0.3], [0.3, 0]][std.floor(std.mod(turn + 360, 360) / 90)],
  children: [
    { name: 'Wood', position: outward, rotation: [0, 0, turn], SpriteRenderer: { sprite: 'yingBi/' + sprite, size: [if across then size[0] + 1.2 else size[1], 1.5], sortingOrder: 4 } },
    // And its shade on the floor beyond.
    {
      name: 'Shade',
      position: [outward[0] * 3.6, outward[1] * 3.6, 0.2],
      rotation: [0, 0, turn + 180],
      SpriteRenderer: { sprite: 'yingBi/railShade', size: [if across then size[0] + 2 else size[1] + 1, 1], sortingOrder: 0 },
    },
  ],
};
// The shade a rail throws on the felt beside it.
local shade(position, length, turn) = {
  name: 'RailShade',
  position: position,
  rotation: [0, 0, turn],
  SpriteRenderer: { sprite: 'yingBi/railShade', size: [length, 1.4], sortingOrder: 3 },
};

kit.game('ab3_', 'enterGame_yingBi') {
  CameraMonete: {
    monete: ['#Coin1', '#Coin2', '#Coin3'],
    cam: '#Camera',
    myCam: '#Camera',
    linea: '#GoalLine',
    trigger: '#Goal',
    triggerCollider: '#GoalArea',
    suonoVittoria: 'yingBi/goal',
    scintille: '#GoalSparkle',
  },
  MultiDragRigidbody2D: { maxTouch: 2, frequency: 6, dampingRatio: 0.7, linearDrag: 1, angularDrag: 4 },
  children: [
    { name: 'Camera', position: [0, 0, -10], Camera: { orthographic: true, orthographicSize: 5, background: '#9c6638' } },
    { name: 'Floor', position: [0, 0, 1], SpriteRenderer: { sprite: 'yingBi/floor', size: [80, 100], sortingOrder: -1 } },
    kit.group('Table', [tile(x, y) for x in std.range(0, across - 1) for y in std.range(0, along - 1)] + [
      { name: 'Ring', position: [0, 0.2, 0.4], SpriteRenderer: { sprite: 'yingBi/ring', sortingOrder: 2 } },
    ] + [
      // A line printed round the edge, a hand inside the rails; thin strips, so that no sprite covers the whole felt.
      {
        name: 'Border',
        position: at,
        SpriteRenderer: { sprite: 'yingBi/border', size: if at[0] == 0 then [table.width - 1.6, 0.12] else [0.12, table.length - 1.6], sortingOrder: 2 },
      }
      for at in [[0, table.length / 2 - 0.8, 0.4], [0, -table.length / 2 + 0.8, 0.4], [table.width / 2 - 0.8, 0, 0.4], [-table.width / 2 + 0.8, 0, 0.4]]
    ] + [
      {
        name: 'Corner',
        position: [sx * (table.width / 2 - 2), sy * (table.length / 2 - 2), 0.4],
        rotation: [0, 0, if sx > 0 && sy > 0 then 0 else if sx < 0 && sy > 0 then 90 else if sx < 0 then 180 else 270],
        SpriteRenderer: { sprite: 'yingBi/corner', sortingOrder: 2, size: [4, 4] },
      }
      for sx in [-1, 1]
      for sy in [-1, 1]
    ]),
    rail('RailTop', [0, table.length / 2 + 0.45], [table.width + 1.8, 0.9], 'railAcross', 0),
    rail('RailBottom', [0, -table.length / 2 - 0.45], [table.width + 1.8, 0.9], 'railAcross', 180),
    rail('RailLeft', [-table.width / 2 - 0.45, 0], [0.9, table.length], 'railAlong', 90),
    rail('RailRight', [table.width / 2 + 0.45, 0], [0.9, table.length], 'railAlong', -90),
    shade([0, table.length / 2 - 0.7, 0.3], table.width, 0),
    shade([0, -table.length / 2 + 0.7, 0.3], table.width, 180),
    shade([-table.width / 2 + 0.7, 0, 0.3], table.length, 90),
    shade([table.width / 2 - 0.7, 0, 0.3], table.length, -90),
    {
      name: 'GoalLine',
      WorldLine: { worldSpace: true, sprite: 'yingBi/dash', tileLength: 0.5, width: 0.16, roundCaps: false, sortingOrder: 4, color: '#fff8e6d0' },
    },
    // Its forward axis runs from the first post to the second, and its length is stretched to reach; the box lies
    // along that axis, a thin strip from post to post.
    {
      name: 'Goal',
      children: [{
        name: 'GoalArea',
        tag: 'ColliderMonete',
        position: [0, 0, 0.5],
        rotation: [0, 90, 0],
        BoxCollider2D: { size: [1, 0.2], isTrigger: true },
      }],
    },
    std.map(coin, std.range(0, 2)),
    // Bursts where a coin crosses the goal, over the coins.
    effects.inWorld.sparkle('#ffcb52', effects.onDemand { sortingOrder: 8, width: [0.1, 0.2], speed: [2, 5] }) { name: 'GoalSparkle', scale: 2 },
    kit.canvas('GameCanvas', [
      kit.hint('Hint', '把落单的硬币从另外两枚中间弹过去', 'Flick the lone coin between the other two', 900, [0, 170]) + kit.bottom { UiGroup: {}, HintFade: {} },
    ]),
  ],
}
