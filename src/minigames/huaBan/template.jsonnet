local effects = import 'effects.libsonnet';
local kit = import 'kit.libsonnet';

local hubAt = [0, 280];
local fronds = 9;
// Two rings of places where coconuts grow, the outer turned half a step from the inner.
local births = [
  [r * std.cos(a * 3.14159265 / 180), r * std.sin(a * 3.14159265 / 180)]
  for ring in [[118, 0], [218, 26]]
  for r in [ring[0]]
  for a in std.makeArray(7, function(i) ring[1] + i * 360 / 7)
];

local coconut = kit.image('yeZi', 'huaBan/coconut') {
  active: false,
  Image+: { hittable: true, hitRound: true },
  Body2D: { type: 'Kinematic', angularDrag: 1.5 },
  CircleCollider2D: { radius: 52, enabled: false, bounciness: 0.3, friction: 0.6 },
  yeZi_IPoint: {
    zhaiYeZi_1: '/',
    clickClip: kit.numbered('huaBan/snap', 3),
    colliderClip: kit.numbered('huaBan/knock', 4),
  },
};

kit.game('ab2_', 'enterGame_huaBan') {
  enterGame_huaBan: {
    yeZis: '#Crown',
    totual: '#Tutorial',
    rotationSlowSpeed: 2.4,
    slideStandVal: 600,
    huaClip: kit.numbered('huaBan/swish', 3),
  },
  zhaiYeZi: {
    pfefab: '#yeZi',
    birthPoss: ['#Birth' + (i + 1) for i in std.range(0, std.length(births) - 1)],
    yeZiPar: '#YeZiPar',
    fallenPar: '#Fallen',
    sandPuff: '#Puff',
  },
  children: [
    { name: 'Camera', position: [0, 0, -10], Camera: { orthographic: true, orthographicSize: 9.6 } },
    kit.canvas('Beach', [
      kit.image('Backdrop', 'huaBan/backdrop'),
      kit.image('Trunk', 'huaBan/trunk', hubAt) { pivot: [0.5, 1] },
      {
        name: 'Crown',
        position: hubAt,
        children: [
          kit.image('FrondBack', 'huaBan/frondBack') { pivot: [10 / 470, 0.5], rotation: 360 * (i + 0.5) / fronds, scale: 0.82 + 0.05 * (i % 2) }
          for i in std.range(0, fronds - 1)
        ] + [
          kit.image('Frond', 'huaBan/frond') { pivot: [10 / 470, 0.5], rotation: 360 * i / fronds + 9 * (i % 2), scale: 0.9 + 0.04 * (i % 3) }
          for i in std.range(0, fronds - 1)
        ] + [
          kit.image('Hub', 'huaBan/hub'),
          kit.group('YeZiPar', []),
        ] + [{ name: 'Birth' + (i + 1), position: births[i] } for i in std.range(0, std.length(births) - 1)],
      },
      kit.image('Sand', 'huaBan/sand') + kit.bottom { pivot: [0.5, 1], position: [0, 300] },
      // The ground, a little below the sand's edge so that coconuts sit in it; and walls that keep them on the beach.
      { name: 'down', position: [0, 120], size: [1800, 300], BoxCollider2D: {} } + kit.bottom,
      { name: 'wallLeft', position: [-690, 0], size: [300, 6000], BoxCollider2D: {} },
      { name: 'wallRight', position: [690, 0], size: [300, 6000], BoxCollider2D: {} },
      // Sand thrown up where a coconut lands.
      effects.onCanvas.puff('#f6d9a8', effects.onDemand { radius: 40, speed: [150, 520], gravity: [0, -500, 0], width: [50, 110], spread: 70 }),
      kit.group('Fallen', []),
      kit.group('Tutorial', [
        kit.image('Arrows', 'huaBan/arrows', [0, 60]) { Animator: { clips: 'huaBan/hint', startState: 'sway' } },
        kit.hint('Advice', '左右滑动转树冠，点椰子摘下来', 'Swipe to spin the crown, tap a coconut to drop it', 900, [0, -40]),
      ], [0, -300]),
      kit.group('Templates', [coconut]),
    ]) { Canvas+: { space: 'Camera', camera: '/Camera' } },
  ],
}
