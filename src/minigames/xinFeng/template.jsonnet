local effects = import 'effects.libsonnet';
local kit = import 'kit.libsonnet';

// A unit is a hundred pixels on the shorter screen; the camera keeps the width, 10.8 units.
local radius = 0.46;
local floor = -8.6, lid = 3.8, wall = 5.0;
local bounds = { left: -wall + radius + 0.05, right: wall - radius - 0.05, down: floor + radius + 0.05, up: lid - radius - 0.05 };
local hues = ['coral', 'sky', 'honey', 'mint', 'lilac', 'leaf'];
local count = 120;

local ballBody(name, sprite, order=2) = {
  name: name,
  Body2D: { mass: 1, drag: 0.4, angularDrag: 1.5 },
  CircleCollider2D: { radius: radius, friction: 0.25, bounciness: 0.25 },
  haiYangQiu_followMouse: {
    enterGame_haiYangQiu_1: '/',
    up: '/Bounds/Up',
    down: '/Bounds/Down',
    left: '/Bounds/Left',
    right: '/Bounds/Right',
    putClip: kit.numbered('xinFeng/put', 4),
  },
  children: [{ name: 'Face', scale: 2 * radius / 1.0 * 1.04, SpriteRenderer: { sprite: sprite, sortingOrder: order } }],
};

local side(name, x, width) = { name: name, position: [x, (floor + lid) / 2], BoxCollider2D: { size: [width, lid - floor + 4] } };

kit.game('ab3_', 'enterGame_xinFeng') {
  enterGame_haiYangQiu: {
    titleCn: 'TitleCanvas/Title/Cn',
    titleEn: 'TitleCanvas/Title/En',
    titleTargets: ['TitleCanvas/Title/Targets/T' + n for n in std.range(0, 5)],
    qius: 'Qius',
    targetQiuPar: 'Holder/Cup',
    templateTargetQius: ['Targets/Set' + n for n in std.range(0, 5)],
    up: 'Bounds/Up',
    down: 'Bounds/Down',
    left: 'Bounds/Left',
    right: 'Bounds/Right',
    winClip: 'xinFeng/win',
    shuffleClip: 'xinFeng/shuffle',
    cheer: 'Holder/Sparkle',
    rustle: 'Rustle',
    drag: '.',
  },
  MultiDragRigidbody2D: { frequency: 5, dampingRatio: 0.9, distance: 0.05 },
  children: [
    { name: 'Camera', position: [0, 0, -10], Camera: { orthographic: true, orthographicSize: 9.6 }, ColliderPicker: {} },
    { name: 'Room', position: [0, 0, 5], SpriteRenderer: { sprite: 'xinFeng/room', size: [10.8, 24], sortingOrder: -20 } },
    { name: 'Pit', position: [0, floor - 0.8, 4], SpriteRenderer: { sprite: 'xinFeng/pit', size: [10.8, 14], sortingOrder: -10 } },
    // Units a second of the balls that the fingers pull.
    { name: 'Rustle', AudioPlayer: { clip: 'xinFeng/rustle' }, SpeedSound: { quiet: 0.5, loud: 8, mostVolume: 0.7, highPitch: 1.15 } },
    kit.group('Bounds', [
      { name: 'Up', position: [0, bounds.up] },
      { name: 'Down', position: [0, bounds.down] },
      { name: 'Left', position: [bounds.left, 0] },
      { name: 'Right', position: [bounds.right, 0] },
    ]),
    kit.group('Walls', [
      side('LeftWall', -wall - 1, 2),
      side('RightWall', wall + 1, 2),
      { name: 'Floor', position: [0, floor - 1], BoxCollider2D: { size: [14, 2] } },
      { name: 'Lid', position: [0, lid + 1], BoxCollider2D: { size: [14, 2] } },
    ]),
    kit.group('Qius', [
      ballBody('Qiu' + i, 'xinFeng/ball-' + hues[i % std.length(hues)]) { position: [-4 + 0.95 * (i % 9), floor + 0.6 + 0.95 * std.floor(i / 9)] }
      for i in std.range(0, count - 1)
    ]),
    // The target sets, each with its one ball; entry 0 is never used.
    kit.group('Targets', [{ name: 'Set0', active: false }] + [
      { name: 'Set' + n, active: false, children: [ballBody('targetQiu_' + n, 'xinFeng/target' + n, 1)] }
      for n in std.range(1, 5)
    ]),
    {
      name: 'Holder',
      position: [3.4, 5.3],
      children: [
        { name: 'Stand', SpriteRenderer: { sprite: 'xinFeng/holder', size: [1.8, 1.7], sortingOrder: 0 } },
        { name: 'Cup', position: [0, 0.12] },
        { name: 'Bowl', SpriteRenderer: { sprite: 'xinFeng/bowl', size: [1.8, 1.7], sortingOrder: 4 } },
        effects.inWorld.sparkle('#ffcb52', effects.onDemand { radius: 0.4, sortingOrder: 5 }) { position: [0, 0.5] },
      ],
    },
    kit.canvas('TitleCanvas', [
      kit.panel('Title', [620, 190], [
        kit.text('Cn', '找到这个球', 52, [-80, 0]),
        kit.text('En', 'Find this ball', 48, [-80, 0]),
        kit.group('Targets', [{ name: 'T0', active: false }] + [
          kit.image('T' + n, 'xinFeng/target' + n, [200, 0], [130, 130]) { active: false, SpringIn: { from: 0.5, seconds: 0.5 } }
          for n in std.range(1, 5)
        ]),
      ], 'cream', [-150, -330]) + kit.top,
      kit.hint('Hint', '拖动小球，找到上面那个球就点它', 'Drag the balls about, and tap the one shown above', 860) + kit.bottom
      + { position: [0, 120], UiGroup: {}, HintFade: {} },
    ]),
  ],
}
