local effects = import 'effects.libsonnet';
local kit = import 'kit.libsonnet';
local m = import 'mesh.libsonnet';
local p = kit.palette;
local stage = import 'stage.libsonnet';

// A free-standing bag: a weighted base on the floor, a short sprung neck at y = pivotY, and the bag above it. The neck's
// two joints tip it backwards and sideways and their springs stand it up again.
local floorY = -6.1, pivotY = -4.9, neck = 1.5, bagRadius = 1.22, bagLength = 5.6;
local bagBottom = neck, bagMiddle = bagBottom + bagLength / 2, bagTop = bagBottom + bagLength;

local leather = stage.rubber('#d8473c') { gloss: 0.55, rim: 0.3, rimColor: '#ffd9cc' };
local band = stage.rubber('#2b2f3f') { gloss: 0.35, rim: 0.2 };
local steel = stage.metal('#cfd4e2');

// The coil of the neck, ring over ring.
local coil = [
  stage.solid('Coil' + i, m.torus(0.36, 0.07), steel, [0, 0.18 + i * 0.19, 0]) { MeshRenderer+: { castsShadows: false } }
  for i in std.range(0, 5)
];

local bag = m.capsule(bagRadius, bagLength) { position: [0, bagMiddle, 0], sides: 28 };

// A flat trigger before the bag's front: which third the finger meets decides the punch.
local area(name, x, width, events) = {
  name: name,
  position: [x, bagMiddle, -bagRadius - 0.1],
  BoxCollider: { size: [width, bagLength - 0.4, 0.1], isTrigger: true },
  Touchable: events,
};

// A boxing glove seen from the boxer's side: the padded fist ahead, the thumb along its side, the cuff nearest. Its
// object is the point of impact, so the fist lies just before it.
local red = stage.rubber('#e8302c') { gloss: 0.75, rim: 0.35, rimColor: '#ffe0d6' };
local glove(name, way) = {
  name: name,
  active: false,
  layer: 'NoRays',
  children: [{
    name: 'Fist',
    position: [0, 0, -0.5],
    rotation: [-38, way * -38, 0],
    children: [
      stage.solid('Pad', m.ellipsoid([0.64, 0.58, 0.62]), red),
      stage.solid('Knuckles', m.ellipsoid([0.5, 0.26, 0.3]), red, [0, 0.3, 0.12]),
      stage.solid('Thumb', m.ellipsoid([0.22, 0.38, 0.3]), red, [way * -0.55, -0.1, -0.1], [0, 0, way * 18]),
      stage.solid('Cuff', m.cylinder(0.46, 0.62, 0.1) { along: 'z' }, stage.rubber('#f6f2ea') { gloss: 0.4, rim: 0.2 }, [0, -0.06, -0.6]),
      stage.solid('Lace', m.cylinder(0.47, 0.09, 0.03) { along: 'z' }, band, [0, -0.06, -0.4]),
    ],
  }],
};

// A burst of gold stars and a puff of dust, both starting again each time it is shown.
local hit(i) = {
  name: 'Hit' + i,
  active: false,
  layer: 'NoRays',
  children: [
    effects.inWorld.sparkle('#ffd45a', { burst: 18, speed: [2.4, 5.5], width: [0.26, 0.55] }),
    effects.inWorld.puff('#fff4e4', { burst: 9, speed: [0.6, 2.4], width: [0.4, 0.8] }),
  ],
};

kit.game('ab3_', 'enterGame_shaDai') {
  SaccoBoxe: {
    asta: '#Bag',
    astaX: '#Swivel',
    tempoTraColpi: 0.22,
    potenzaPugno: 100,
    suonoPugno: 'shaDai/punch1',
    pugni: kit.numbered('shaDai/punch', 5),
    leftQuanTao: '#LeftGlove',
    rightQuanTao: '#RightGlove',
    txAnis: ['#Hit' + i for i in std.range(1, 4)],
  },
  children: [
    stage.camera([0, -0.2, -15.5], at=[0, -1.3, 0], fieldOfView=40, hue='honey'),
    stage.light(softness=0.18, height=56) { Light+: { intensity: 0.95, shadowStrength: 0.5 } },
    // The gym: a warm wall, a wooden floor and the beam that the bag hangs from.
    stage.backdrop('Wall', m.quad([40, 30]), stage.matte('#f3dcc0') { rim: 0 }, [0, 2, 5]),
    // A painted band along the wall at the bag's height, and a rail of the same wood as the skirting.
    stage.backdrop('Band', m.quad([40, 2.6]), stage.matte('#efb8a0') { rim: 0 }, [0, -0.4, 4.95]),
    stage.backdrop('Rail', m.box([40, 0.16, 0.12], 0.03), stage.wood('#b97a4a'), [0, 0.95, 4.9]),
    stage.backdrop('Skirting', m.box([40, 0.5, 0.2]), stage.wood('#b97a4a'), [0, floorY + 0.25, 4.85]),
    stage.backdrop('Floor', m.plane([40, 24]), stage.wood('#d9a46a', 5), [0, floorY, 0]),
    // The weighted base, and the neck's sprung joints above it.
    stage.solid('Base',
                m.lathe([[0, 0], [1.9, 0], [2.05, 0.14], [1.95, 0.55], [1.3, 0.8], [0.5, 0.95], [0, 0.95]]) { round: 0.08, sides: 40 },
                stage.plastic('#2b2f3f') { gloss: 0.6, rim: 0.25 },
                [0, floorY, 0]),
    {
      name: 'Swivel',
      position: [0, pivotY, 0],
      Body: { mass: 0.03, useGravity: false, angularDrag: 0.5, massCenter: [0, 3, 0] },
      HingeJoint: { axis: [1, 0, 0], limits: [-35, 35], spring: 70, damper: 3 },
      children: [stage.solid('Eye', m.sphere(0.2), steel) { layer: 'NoRays', SphereCollider: { radius: 0.2 } }],
    },
    {
      name: 'Bag',
      position: [0, pivotY, 0],
      Body: { mass: 0.035, useGravity: false, angularDrag: 0.3, massCenter: [0, bagMiddle, 0] },
      // Sideways on the swivel, which tips backwards: together they let it lean any way.
      HingeJoint: { connectedBody: '#Swivel', axis: [0, 0, 1], limits: [-35, 35], spring: 70, damper: 2.4 },
      children: coil + [
        stage.solid('Pole', m.cylinder(0.16, neck), steel, [0, neck / 2, 0]),
        stage.solid('Plate', m.cylinder(0.9, 0.16, 0.05) { sides: 28 }, steel, [0, neck - 0.02, 0]),
        stage.solid('Leather', bag, leather) { layer: 'NoRays', CapsuleCollider: { radius: bagRadius, height: bagLength, center: [0, bagMiddle, 0] } },
        stage.solid('Collar', m.cylinder(bagRadius + 0.03, 0.36) { sides: 28 }, band, [0, bagTop - 0.75, 0]),
        stage.solid('Belt', m.cylinder(bagRadius + 0.03, 0.5) { sides: 28 }, band, [0, bagMiddle, 0]),
        stage.solid('Foot', m.cylinder(bagRadius + 0.03, 0.36) { sides: 28 }, band, [0, bagBottom + 0.75, 0]),
        // A gold star on the belt, where a boxer aims.
        stage.solid('Star', m.extrusion(m.star(0.34, 0.15), 0.06, 0.02), stage.metal('#ffcf5a') { metal: 0.5, rim: 0.3 }, [0, bagMiddle, -bagRadius - 0.05], [0, 0, 0]),
        area('LeftArea', -0.92, 0.98, {
          onEnter: [{ call: 'SaccoBoxe.ColpitoSinistraSwipe' }],
          onDrag: [{ call: 'SaccoBoxe.ColpitoSinistraSwipe' }],
        }),
        area('MiddleArea', 0, 0.86, { onPress: [{ call: 'SaccoBoxe.ColpitoCentro' }] }),
        area('RightArea', 0.92, 0.98, {
          onEnter: [{ call: 'SaccoBoxe.ColpitoDestraSwipe' }],
          onDrag: [{ call: 'SaccoBoxe.ColpitoDestraSwipe' }],
        }),
      ],
    },
    glove('LeftGlove', -1),
    glove('RightGlove', 1),
    [hit(i) for i in std.range(1, 4)],
    kit.canvas('GameCanvas', [
      kit.hint('Hint', '左右划过沙袋侧面，或点中间直拳', 'Swipe across a side of the bag, or tap its middle', 900, [0, 140]) + kit.bottom { UiGroup: {}, HintFade: {} },
    ]),
  ],
}
