local bars = import 'bars.libsonnet';
local effects = import 'effects.libsonnet';
local kit = import 'kit.libsonnet';

// A unit is a hundred pixels. The bars lie across the screen, the lowest note at the bottom, `spacing` apart.
local spacing = 1.75, thickness = 1.38, lowestY = -6.3;
local count = std.length(bars);
local barY(i) = lowestY + spacing * i;
// The cords run under each bar this far out from its middle, as a fraction of its length.
local cordAt = 0.34;

local rail(side) =
  local bottom = [side * cordAt * bars[0].length, barY(0) - 0.9], top = [side * cordAt * bars[count - 1].length, barY(count - 1) + 0.9];
  local dx = top[0] - bottom[0], dy = top[1] - bottom[1];
  {
    name: if side < 0 then 'LeftCord' else 'RightCord',
    position: [(top[0] + bottom[0]) / 2, (top[1] + bottom[1]) / 2, 3],
    rotation: -std.atan(dx / dy) * 180 / 3.14159265,
    SpriteRenderer: { sprite: 'muQinBan/rail', size: [0.42, std.sqrt(dx * dx + dy * dy)], sortingOrder: -2 },
  };

local bar(i) = {
  name: 'Bar' + (i + 1),
  position: [0, barY(i), 0],
  SpriteRenderer: { sprite: 'muQinBan/bar' + (i + 1), size: [bars[i].length, thickness], sortingOrder: 2 },
  BoxCollider2D: { size: [bars[i].length, thickness], isTrigger: true },
  BottoneXilofono: {
    suono: kit.numbered('muQinBan/note' + (i + 1) + '-', 3),
    myCollider: '.',
    particella: '/Burst' + (i + 1),
  },
};

local burst(i) = effects.inWorld.sparkle(bars[i].hue[1], effects.onDemand) {
  name: 'Burst' + (i + 1),
  active: false,
  position: [0, barY(i), -2],
  scale: [1.1, 1.1, 1],
  WorldParticles+: { sortingOrder: 20 },
};

kit.olderToy('enterGame_muQin', 'muQinBan', '木琴', 'Xylophone', 'coral') {
  children: [
    { name: 'Camera', position: [0, 0, -10], Camera: { orthographic: true, orthographicSize: 9.6, background: kit.palette.cream.mid } },
    {
      name: 'Frame',
      position: [0, (barY(0) + barY(count - 1)) / 2, 4],
      SpriteRenderer: { sprite: 'muQinBan/frame', size: [8.4, barY(count - 1) - barY(0) + 2.8], sortingOrder: -5 },
    },
    rail(-1),
    rail(1),
    std.makeArray(count, bar),
    std.makeArray(count, burst),
    kit.canvas('GameCanvas', [
      kit.hint('Hint', '用手指划过琴键', 'Slide a finger across the bars') + kit.bottom { position: [0, 110] },
    ]),
  ],
}
