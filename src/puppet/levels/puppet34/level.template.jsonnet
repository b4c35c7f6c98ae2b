// A workshop with a stamping press, whose spinning die thumps down on an anvil and goes up again without end.
local effects = import 'effects.libsonnet';
local m = import 'mesh.libsonnet';
local p = import 'palette.libsonnet';
local level = import 'puppet/level/level.libsonnet';
local props = import 'puppet/level/props.libsonnet';
local stage = import 'stage.libsonnet';

local standHeight = 3.906485;
local floor = level.groundUnder(standHeight);
local pressX = 4.5, anvilTop = 2.0, ramTop = 17.32, faceBelow = 6.6;
local green = props.shaded('#3a7a5a', '#5aa07a'), darkGreen = '#2a5a44', brick = '#b0604a';

local frame = m.group([
  // A base, two columns and the crown with its cylinder
  props.block([10, 1.2, 5], [pressX, floor + 0.6, 0.5], darkGreen, 0.2),
  [props.block([1.4, 26, 1.6], [pressX + side * 4.2, floor + 13, 2.8], green, 0.2) for side in [-1, 1]],
  props.block([10.4, 3, 4.4], [pressX, floor + 26.5, 1.2], green, 0.4),
  props.post(1.6, 3, [pressX, floor + 22, 0.5], props.steel, 16),
  props.stripes(5, 0.6, [pressX, floor + 26.5, -1.05]),
  props.disc(0.5, 0.2, [pressX + 3.4, floor + 26.6, -1.1], '#ff5a40', 10),
  // The anvil
  props.block([5.6, anvilTop - floor - 1.2, 3.6], [pressX, (anvilTop + floor + 1.2) / 2, 0], props.shaded('#4a4a5a', '#6a6a7a'), 0.2),
  props.block([6, 0.4, 4], [pressX, anvilTop - 0.2, 0], props.steel, 0.1),
]);

// The ram, by its top, and the die that spins under it
local ram = m.group([
  props.post(0.9, faceBelow + 6, [0, -faceBelow + 1.2, 0], props.steel, 14),
  props.block([5.4, 0.9, 3.6], [0, -faceBelow + 1.6, 0], green, 0.2),
]);
local die = m.group([
  props.post(2.5, 0.8, [0, -0.8, 0], '#8a8aa0', 20, 0.1),
  [props.post(0.25, 0.2, [1.7 * std.cos(a * 3.14159 / 3), 0, 1.7 * std.sin(a * 3.14159 / 3)], '#4a4a5a', 6) for a in std.range(0, 5)],
  props.block([4, 0.25, 0.5], [0, -0.85, 0], '#ffcb52', 0.05),
]);

local shop = m.group([
  props.block([160, 2, 120], [0, floor - 1, 20], props.shaded('#6a6a78', '#8a8a96')),
  props.panel([80, 40], [0, floor + 20, 12], props.shaded('#8a4a3a', brick)),
  [props.row(props.panel([2.8, 0.12], [-38 + (r % 2) * 1.5, floor + 0.6 + r * 1.1, 11.9], '#7a3a2e'), 27, [3, 0, 0]) for r in std.range(0, 24)],
  // Tall windows with the day behind them
  [props.block([6, 12, 0.4], [x, floor + 14, 11.6], '#4a3a3a', 0.1) for x in [-12, 0, 12]],
  [props.panel([5.2, 11.2], [x, floor + 14, 11.3], props.shaded('#a0d0f0', '#e0f0ff')) for x in [-12, 0, 12]],
  [props.block([0.25, 11.2, 0.3], [x, floor + 14, 11.2], '#4a3a3a', 0) for x in [-12, 0, 12]],
  // A workbench with tools, crates and a barrel
  props.block([8, 0.5, 3], [-11, floor + 3.5, 6], p.wood.mid, 0.1),
  [props.block([0.4, 3.5, 0.4], [-11 + x, floor + 1.75, 6 + z], p.wood.dark, 0.05) for x in [-3.6, 3.6] for z in [-1.2, 1.2]],
  props.rod([[-13, floor + 3.9, 5.5], [-11.4, floor + 3.9, 5.7]], 0.12, props.steel),
  props.block([1.2, 0.5, 0.6], [-9.6, floor + 4, 5.8], p.coral.mid, 0.1),
  props.block([3.4, 3.4, 3.4], [14, floor + 1.7, 4], p.wood.light, 0.15),
  props.block([2.6, 2.6, 2.6], [13.4, floor + 4.7, 4.4], p.wood.mid, 0.15),
  props.placed([m.lathe([[0, 0], [1.1, 0], [1.15, 2.8], [0, 2.8]]) { sides: 12, color: p.sky.mid }, [m.torus(1.16, 0.08) { sides: 12, position: [0, y, 0], color: p.sky.dark } for y in [0.9, 1.9]]], [-14, floor, -4]),
  // Yellow lines round the press on the floor
  props.patch([12, 0.4], [pressX, floor + 0.02, -3.4], '#ffcb52'),
  props.patch([0.4, 7], [pressX - 6, floor + 0.02, 0], '#ffcb52'),
  props.patch([0.4, 7], [pressX + 6, floor + 0.02, 0], '#ffcb52'),
  props.patch([5, 4], [-6, floor + 0.02, -8], '#5a5a68'),
  // Near the front: a red toolbox, a gas bottle, an oil can and a puddle of oil
  props.block([4, 1.8, 2], [-5.8, floor + 0.9, -16], p.coral.mid, 0.2),
  props.block([4.1, 0.3, 2.1], [-5.8, floor + 1.4, -16], p.coral.dark, 0.05),
  props.rod([[-6.8, floor + 1.9, -16], [-6.8, floor + 2.5, -16], [-4.8, floor + 2.5, -16], [-4.8, floor + 1.9, -16]], 0.12, '#3a3a44'),
  props.placed([m.lathe([[0, 0], [1, 0], [1, 3.6], [0.6, 4.2], [0.2, 4.4], [0, 4.4]]) { sides: 12, color: props.shaded('#3a6a9a', '#5a8ac0') }, props.post(0.25, 0.6, [0, 4.4, 0], props.steel, 6)], [7, floor, -17]),
  props.ball([2.2, 0.05, 1.2], [1, floor + 0.03, -14], '#3a3440', 12),
  props.placed([m.lathe([[0, 0], [0.6, 0], [0.6, 0.8], [0.2, 1.2], [0, 1.2]]) { sides: 10, color: p.honey.mid }, props.rod([[0.1, 1.1, 0], [0.9, 1.6, 0]], 0.05, p.honey.dark)], [3, floor, -15]),
]);

local trap(name, center, size) = {
  name: name,
  position: center,
  BoxCollider: { size: size, isTrigger: true },
  Puppet_Level_34_trap: {},
};

level.root(
  34,
  {
    standHeight: standHeight,
    standHeights: { Anvil: anvilTop + 5.72 },
    level_34_chuiZi_audioSource: '#Thump',
  },
  level.camera([0, floor + 12, -58], [0, floor + 11.5, 0], { top: '#6a7a9a', horizon: '#c8c0b0', bottom: '#c8c0b0', horizonHeight: 0.4 }),
  level.walls(12.4, floor + 29),
  level.puppet([-7, floor, 0], 20),
  scenery=[
    level.ground('Ground_1', [0, floor, 0], [60, 2, 30]),
    level.ground('Anvil', [pressX, anvilTop, 0], [6, anvilTop - floor, 4]),
    level.distant('Shop', shop),
    stage.solid('Press', frame, stage.rubber()),
    trap('trigger_down', [pressX, anvilTop + 0.6, 0], [5.6, 1.2, 3.6]),
    {
      name: 'shanBan',
      position: [pressX, ramTop - 0.4, 0],
      Body: { type: 'Kinematic' },
      BoxCollider: { center: [0, -faceBelow - 0.4, 0], size: [5, 0.8, 3.4] },
      Puppet_Level_34_shanBan: { zhuanTou: 'Die', enterGame_Puppet: '^' },
      children: [
        level.prop('Ram', ram),
        { name: 'Die', position: [0, -faceBelow + 0.8, 0], children: [level.prop('Look', die)] },
        trap('trigger_up', [0, -faceBelow - 0.6, 0], [5, 1.2, 3.4]),
      ],
    },
    level.sound('Hum', 'puppet34/hum', 0.4) { AudioPlayer+: { playOnEnable: true } },
    { name: 'Thump', position: [pressX, anvilTop, 0], AudioPlayer: { clip: 'puppet34/thump', volume: 0.8 } },
  ],
  tools=[],
  paint='#ffcb52',
  light=level.light(-8, { color: '#fff4e8' }),
)
