// A circus ring, where the puppet stands on a step against a great dartboard for the dart-thrower's act.
local effects = import 'effects.libsonnet';
local kit = import 'kit.libsonnet';
local m = import 'mesh.libsonnet';
local p = import 'palette.libsonnet';
local level = import 'puppet/level/level.libsonnet';
local props = import 'puppet/level/props.libsonnet';
local stage = import 'stage.libsonnet';

local floor = -3.2, step = 4, boardAt = [0, 8.4, 5.6], boardRadius = 8;

// Rings and wedges of a dartboard, facing -z
local board = m.group([
  props.disc(boardRadius + 0.8, 1, [0, 0, 0.3], p.wood.dark, 40),
  [props.disc(boardRadius * r[0], 0.2, [0, 0, -0.2 - r[1] * 0.02], r[2], 40) for r in [[1, 0, '#2a2a34'], [0.95, 1, p.coral.mid], [0.88, 2, '#f4ead0'], [0.6, 3, p.leaf.mid], [0.54, 4, '#2a2a34'], [0.12, 5, p.leaf.mid], [0.05, 6, p.coral.mid]]],
  [props.block([0.08, boardRadius * 1.9, 0.05], [0, 0, -0.4], '#c8b890') { rotation: [0, 0, i * 18] } for i in std.range(0, 9)],
]);

local dart(name, turn=[0, 0, 0]) = m.group([
  props.rod([[0, 0, -0.8], [0, 0, 0.4]], 0.09, '#b8c0d0'),
  props.rod([[0, 0, 0.4], [0, 0, 1.3]], 0.14, p.coral.mid),
  props.rod([[0, 0, 1.3], [0, 0, 2]], 0.05, p.cream.light),
  [props.block([0.04, 0.5, 0.6], [0, 0.2, 1.9], p.sky.mid, 0.02) { rotation: [0, 0, a] } for a in [0, 90, 180, 270]],
]);

local ring = m.group([
  props.block([160, 2, 120], [0, floor - 1, 20], props.shaded('#c84a4a', '#e86a5a')),
  props.disc(18, 0.3, [0, floor + 0.01, 4], p.cream.light, 40) { rotation: [0, 0, 0] },
  props.disc(16.5, 0.32, [0, floor + 0.02, 4], '#d8b070', 40) { rotation: [0, 0, 0] },
  // The step, the tent's stripes and its lights
  props.block([5, step - floor, 4], [0, (step + floor) / 2, 2], props.shaded(p.sky.dark, p.sky.mid), 0.3),
  props.block([5.4, 0.3, 4.4], [0, step - 0.1, 2], p.honey.mid, 0.1),
  [props.block([6, 60, 0.4], [-48 + i * 6, 26, 40 - std.abs(i - 8) * 1.5], if i % 2 == 0 then p.coral.mid else p.cream.light, 0.1) for i in std.range(0, 16)],
  props.rod([[-40, 34, 30], [0, 30, 30], [40, 34, 30]], 0.06, '#5a4a3a', 2),
  [props.ball(0.5, [-36 + i * 6, 32 - std.abs(i - 6) * 0.4, 30], [p.honey.light, p.coral.light, p.mint.light][i % 3], 8) for i in std.range(0, 12)],
  // A little table with the darts, at the bottom left
  props.post(0.3, 3, [-6.5, floor, -22], p.wood.dark, 8),
  props.disc(2, 0.3, [-6.5, floor + 3, -22], p.wood.light, 16) { rotation: [0, 0, 0] },
]);

// The dart that lies ready is near the camera and glows, so that it is found at once.
// Its point is towards +z, the way that it flies.
local thrown = stage.solid('Dart', props.placed(dart('Dart'), [0, 0, 0], turn=180), stage.plastic(p.white)) {
  name: 'DartTemplate',
  active: false,
  scale: 1.3,
  Body: { type: 'Kinematic', mass: 0.3, drag: 0.1, continuous: true },
  CapsuleCollider: { center: [0, 0, -0.5], radius: 0.35, height: 2.6, axis: 'z', friction: 0.6 },
  children: [
    { name: 'tx', position: [0, 0, -1.8], WorldTrail: effects.streak(0.5, 0.3) { color: '#fff8e0' } },
    level.glow([0, 0, -0.6], [3.6, 5.6], '#fff0b0d0') { name: 'Ready', rotation: [90, 0, 0] } + level.looping(1.2, { '.': { scale: [[0, 1], [0.6, 1.15], [1.2, 1]] } }),
  ],
} + level.tool;

level.root(
  23,
  {
    standHeight: floor + 5.72,
    standHeights: { Step: step + 5.72 },
    level_23_shootFeiBiao_template: '#DartTemplate',
    level_23_tab_feiBiaos: ['#TableDart%d' % i for i in [1, 2, 3]],
    level_23_hit_tx: '#Hit',
    level_23_shoot_clip: 'puppet23/whoosh',
    level_23_hand: '#TipUI/Hand',
    level_23_tipUI: '#TipUI',
  },
  level.camera([0, 7, -58], [0, 5.5, 0], { top: '#3a2a5a', horizon: '#8a5a8a', bottom: '#c87a7a', horizonHeight: 0.5 } + stage.haze(90, 260)),
  level.walls(12.4, 30, halfDepth=null),
  level.puppet([0, step, 1], 0),
  scenery=[
    level.ground('Ground_1', [0, floor, 0], [80, 2, 80]),
    level.ground('Step', [0, step, 2], [5, step - floor, 4]),
    level.ground('Board', boardAt, [boardRadius * 2, boardRadius * 2, 1]) { BoxCollider+: { center: [0, 0, 0.2] } },
    level.prop('Board', board, boardAt),
    level.distant('Ring', ring),
    [level.prop('TableDart%d' % i, dart(''), [-7 + i * 0.6, floor + 3.3, -22 + i * 0.3], [0, 70 + i * 8, 90]) for i in [1, 2, 3]],
    level.effect('Hit', [effects.inWorld.sparkle(p.honey.light, { burst: 8 }), effects.inWorld.puff(p.cream.light, { burst: 3 })], 'puppet/knock1', 0.8),
    thrown,
    level.glow([0, 24, 8], [30, 30], '#fff0c050'),
    level.sound('Hall', 'puppet23/hall', 0.5) { AudioPlayer+: { playOnEnable: true } },
    // Until the first touch: a hand flicks up from the dart.
    kit.canvas('TipCanvas', [
      kit.group('TipUI', [
        kit.image('Hand', 'shell/hand', [90, -800]),
        kit.hint('Advice', '从飞镖向上一划，把它掷向靶子', 'Flick up from the dart to throw it at the board', 800, [0, 600]),
      ]),
    ]),
  ],
  tools=[],
  paint='#e86a5a',
  light=level.light(0, { color: '#fff0dd' }),
)
