local kit = import 'kit.libsonnet';
local m = import 'mesh.libsonnet';
local stage = import 'stage.libsonnet';
local svg = import 'svg.libsonnet';

// A unit is a hundred pixels. The globe's glass is round about `centre`; its snow stays inside `inner`.
local centre = [0, 1.5], outer = 4.55, inner = 4.3;
local flakes = 90;

local sprite(name, picture, position, order, z=0) = {
  name: name,
  position: [position[0], position[1], z],
  SpriteRenderer: { sprite: 'xueJing/' + picture, sortingOrder: order },
};

// Scattered over the upper part of the globe, so that the snow is falling when the toy opens.
local flake(i) =
  local pick = svg.picker(3, i), angle = pick(0, 0, 6.2832), reach = std.sqrt(pick(1, 0.02, 0.85)) * (inner - 0.4);
  local radius = pick(2, 0.1, 0.2);
  {
    name: 'Flake' + i,
    position: [centre[0] + reach * std.cos(angle), centre[1] + 0.6 + reach * 0.8 * std.sin(angle), -1.5],
    rotation: pick(3, 0, 360),
    scale: radius / 0.1,
    SpriteRenderer: { sprite: 'xueJing/flake' + (1 + i % 3), sortingOrder: 3 },
    // Thick water: the flakes drift, and sink slowly.
    Body2D: { mass: 0.15, drag: 4, angularDrag: 2, gravityScale: 0.2 },
    CircleCollider2D: { radius: 0.1, friction: 0.2, bounciness: 0.05 },
  };

// The drift that the snowman stands on, which the snow settles on too.
local drift = [[-3.2, -2.6], [-2.4, -2.05], [-1.5, -1.78], [-0.6, -1.66], [0.3, -1.64], [1.2, -1.72], [2.1, -1.92], [3.2, -2.5]];

local white = stage.clay('#fbfdff') { rimColor: '#dff2ff' };
local coal = stage.rubber('#3d3a50');
local snowMan = {
  name: 'SnowMan',
  position: [0.1, -1.72, 0],
  children: [
    stage.solid('Bottom', m.sphere(0.92), white, [0, 0.78, 0]),
    stage.solid('Middle', m.sphere(0.68), white, [0, 1.95, 0]),
    stage.solid('Head', m.sphere(0.5), white, [0, 2.9, 0]),
    stage.solid('Nose', m.cone(0.12, 0.6, 0.03), stage.clay('#ff9a3c'), [0, 2.88, -0.7], [-90, 0, 0]),
    [stage.solid('Eye', m.sphere(0.065), coal, [x * 0.17, 3.04, -0.45]) for x in [-1, 1]],
    [stage.solid('Button', m.sphere(0.075), coal, [0, 1.6 + 0.32 * i, -0.66 + 0.04 * i * i]) for i in [0, 1, 2]],
    [stage.solid('Smile', m.sphere(0.04), coal, [0.28 * std.sin(a * 0.35), 2.7 - 0.05 * std.cos(a * 0.35), -0.45]) for a in [-2, -1, 0, 1, 2]],
    stage.solid('Scarf', m.torus(0.48, 0.16), stage.rubber(kit.palette.coral.mid), [0, 2.45, 0]),
    stage.solid('Tail', m.box([0.26, 0.62, 0.08], 0.04), stage.rubber(kit.palette.coral.mid), [0.28, 2.15, -0.5], [0, 0, 14]),
    stage.solid('Brim', m.cylinder(0.52, 0.07, 0.02), stage.rubber('#4a4560'), [0, 3.3, 0]),
    stage.solid('Crown', m.cylinder(0.34, 0.5, 0.04), stage.rubber('#4a4560'), [0, 3.58, 0]),
    stage.solid('Band', m.cylinder(0.35, 0.1), stage.rubber(kit.palette.coral.dark), [0, 3.4, 0]),
  ],
};

kit.game('ab2_', 'enterGame_xueJing') {
  enterGame_xueJing: { snowMan: '#SnowMan' },
  ControllerPalleNeve: {
    palleRigid: ['#Flake' + i for i in std.range(1, flakes)],
    potenzaInclinazione: 0.9,
    fruscio: '#Swirl',
    globo: '#Globe',
  },
  AudioPlayer: { clip: 'xueJing/music', loop: true, playOnEnable: true, volume: 0.8 },
  MultiDragRigidbody2D: {},
  children: [
    { name: 'Camera', position: [0, 0, -10], Camera: { orthographic: true, orthographicSize: 9.6, background: '#e8defc' } },
    stage.light(softness=0.2) { Light+: { intensity: 0.85, shadowStrength: 0 } },
    sprite('Room', 'room', [0, 0], -10, 6),
    {
      name: 'Globe',
      children: [
        sprite('Inside', 'inside', centre, -5, 3),
        sprite('Drift', 'drift', [0, -1.95], 2, -2.2),
        sprite('Glass', 'glass', centre, 5, -3),
        sprite('Base', 'base', [0, -4.1], 6, -3.5),
      ],
    },
    snowMan,
    {
      name: 'Ring',
      position: centre,
      EdgeCollider2D: { friction: 0.1 },
      CircleEdgeCollider2D: { Radius: inner, NumPoints: 48 },
    },
    { name: 'Floor', EdgeCollider2D: { points: drift, friction: 0.6 } },
    [flake(i) for i in std.range(1, flakes)],
    { name: 'Swirl', AudioPlayer: { clip: 'xueJing/swirl', loop: true }, SpeedSound: { quiet: 0.08, loud: 2.5, mostVolume: 0.7, lowPitch: 0.9, highPitch: 1.15 } },
    kit.canvas('GameCanvas', [
      kit.motionHint(['摇一摇手机，让雪花飞舞', 'Shake your phone to stir the snow'],
                     ['按 X 摇一摇，方向键倾斜', 'Press X to shake, arrows to tilt'],
                     width=760) + kit.bottom { position: [0, 190] },
    ]),
  ],
}
