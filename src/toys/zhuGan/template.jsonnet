local kit = import 'kit.libsonnet';
local svg = import 'svg.libsonnet';

// A unit is a hundred pixels. The tray is `width` by `height` inside, its middle a little below the screen's.
local width = 9, height = 13, centreY = -1.2, wall = 1;
local lengths = [5.6, 4.2, 6.2, 3.6, 5, 4.6, 3.2, 5.8, 4.4, 3.9];

local cane(i, length) =
  local pick = svg.picker(9, i);
  {
    name: 'Cane' + (i + 1),
    position: [pick(0, -1.5, 1.5), centreY - 4 + i * 1.05, 0],
    rotation: pick(1, -25, 25),
    SpriteRenderer: { sprite: 'zhuGan/cane' + (1 + i % 2), size: [length, 0.42], sortingOrder: 2 + i },
    Body2D: { mass: length * 0.2, drag: 0.2, angularDrag: 0.6 },
    BoxCollider2D: { size: [length, 0.36], cornerRadius: 0.17, friction: 0.35, bounciness: 0.2 },
    CannaBamboo: { suoni: kit.numbered('zhuGan/tok', 5), sogliaRumore: 0.8, pienoVolume: 5, randomPitch: 0.28 },
  };

local side(name, position, size) = { name: name, position: position, BoxCollider2D: { size: size, friction: 0.4 } };

kit.olderToy('enterGame_zhuGan', 'zhuGan', '竹竿', 'Bamboo Canes', 'leaf') {
  GestoreBamboo: { canne: ['#Cane' + (i + 1) for i in std.range(0, std.length(lengths) - 1)] },
  children: [
    { name: 'Camera', position: [0, 0, -10], Camera: { orthographic: true, orthographicSize: 9.6, background: '#d9f0b0' } },
    { name: 'Mat', position: [0, 0, 5], SpriteRenderer: { sprite: 'zhuGan/mat', size: [12, 26], sortingOrder: -10 } },
    { name: 'Tray', position: [0, centreY, 4], SpriteRenderer: { sprite: 'zhuGan/tray', size: [width + 2 * wall, height + 2 * wall], sortingOrder: -5 } },
    side('Left', [-(width + wall) / 2, centreY], [wall, height + 2 * wall]),
    side('Right', [(width + wall) / 2, centreY], [wall, height + 2 * wall]),
    side('Top', [0, centreY + (height + wall) / 2], [width + 2 * wall, wall]),
    side('Bottom', [0, centreY - (height + wall) / 2], [width + 2 * wall, wall]),
    std.mapWithIndex(cane, lengths),
    kit.canvas('GameCanvas', [
      kit.motionHint(['倾斜手机，竹竿滑动碰响', 'Tilt your phone and the canes slide and knock'],
                     ['按方向键倾斜竹盘', 'Press the arrows to tilt the tray'],
                     cap='←',
                     width=760) + kit.bottom { position: [0, 90] },
    ]),
  ],
}
