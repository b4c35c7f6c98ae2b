local kit = import 'kit.libsonnet';
local lamp = import 'lamp.libsonnet';
local svg = import 'svg.libsonnet';

// A unit is a hundred pixels. The lamp stands in the middle; its glass reaches from `lamp.bottom` to `lamp.top`.
local colours = ['#ffc23d', '#b57cf0', '#3fd6c8'];
local names = ['yellow', 'purple', 'qing'];
local inner = lamp.outline(0.88);

local sprite(name, picture, position, order, z=0, extra={}) = {
  name: name,
  position: [position[0], position[1], z],
  SpriteRenderer: { sprite: 'laDeng/' + picture, sortingOrder: order } + extra,
};

local blob(name, radius, color, position=[0, 0]) = {
  name: name,
  position: position,
  scale: radius / 0.5,
  SpriteRenderer: { sprite: 'laDeng/blob', color: color, sortingOrder: 3 },
  Body2D: { mass: 0.5, drag: 1.6, angularDrag: 1, gravityScale: 0.25 },
  CircleCollider2D: { radius: 0.47, friction: 0, bounciness: 0 },
};

local starts = [[-0.8, -3.4, 0.62], [0.7, -3.6, 0.55], [0, -2.6, 0.5], [-0.4, 1.2, 0.42], [0.5, 3.4, 0.36]];

kit.game('ab3_', 'enterGame_laDeng') {
  Accelerometro: {
    palle: ['#Wax' + (i + 1) for i in std.range(0, std.length(starts) - 1)],
    bicchiere: '#Glass',
    gameObjsPar: '#Added',
    LavaLamp: '#Lamp',
    dianJiLaDengClip: 'laDeng/slosh',
    potenzaShake: 0.55,
    potenzaInclinazione: 1.4,
    ronzio: '#Murmur',
  },
  children: [
    { name: 'Camera', position: [0, 0, -10], Camera: { orthographic: true, orthographicSize: 9.6, background: '#3d3a50' } },
    sprite('Room', 'room', [0, 0], -20, 8),
    {
      name: 'Lamp',
      LavaLamp: { areaEffector: 'Heat', forzaMassima: 2.2, velocita: 0.32 },
      children: [
        {
          name: 'light',
          children: [sprite('light_' + names[i], 'glow-' + names[i], [0, 0.6], -15, 7, { blend: 'Add' }) for i in [0, 1, 2]],
        },
        sprite('Liquid', 'liquid', [0, (lamp.bottom + lamp.top) / 2], -4, 2),
        {
          name: 'Glass',
          EdgeCollider2D: { points: inner + [inner[0]], friction: 0 },
          Bicchiere: {
            sprites: ['/Lamp/Tint'] + ['/Wax' + (i + 1) for i in std.range(0, std.length(starts) - 1)],
            colori: colours,
            templates: ['/Blobs/' + n for n in names],
            lightBgs: ['/Lamp/light/light_' + n for n in names],
            btnOffObj: '/GameCanvas/BtnOff',
            clickClip: 'laDeng/switch',
          },
        },
        { name: 'Heat', ForceArea2D: { angle: 90, force: 0 }, PolygonCollider2D: { points: lamp.outline(0.9), isTrigger: true } },
        sprite('Tint', 'tint', [0, (lamp.bottom + lamp.top) / 2], 6, -2, { blend: 'Add' }),
        sprite('Shine', 'shine', [0, (lamp.bottom + lamp.top) / 2], 7, -2.1),
        sprite('Cap', 'cap', [0, lamp.top + 0.55], 8, -2.2),
        sprite('Base', 'base', [0, lamp.bottom - 1.9], 8, -2.2),
      ],
    },
    [blob('Wax' + (i + 1), starts[i][2], '#ffffff', [starts[i][0], starts[i][1]]) for i in std.range(0, std.length(starts) - 1)],
    kit.group('Added', []),
    kit.group('Blobs', [blob(names[i], 0.36, colours[i]) { active: false } for i in [0, 1, 2]]),
    { name: 'Murmur', AudioPlayer: { clip: 'laDeng/murmur', loop: true }, SpeedSound: { quiet: 0.05, loud: 1.6, leastVolume: 0.15, mostVolume: 0.6, lowPitch: 0.9, highPitch: 1.1 } },
    kit.canvas('GameCanvas', [
      kit.button('BtnOff', { target: '/Lamp/Glass', call: 'Bicchiere.Btn_Off' }, [150, 110], [kit.image('Power', 'laDeng/power')], 'coral', [0, -690]) { active: false },
      kit.motionHint(['摇一摇手机，给灯里添蜡', 'Shake your phone to pour in more wax'],
                     ['按 X 添蜡，方向键倾斜', 'Press X to add wax, arrows to tilt'],
                     width=760) + kit.bottom { position: [0, 110] },
    ]),
  ],
}
