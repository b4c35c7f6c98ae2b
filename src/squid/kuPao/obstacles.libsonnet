// The six moving obstacles and the dodging marker. Each is placed with its root on the track's top, at (x, z).
// A runner is 5.4 tall; the track is 34 wide. Every collider that kills carries the tag "kuPao_obstacle"; those
// named "..._forAi" only tell the computer's runners where to turn off.
local m = import 'mesh.libsonnet';
local palette = import 'palette.libsonnet';
local stage = import 'stage.libsonnet';

local white = palette.cream.light;
local kills = { tag: 'kuPao_obstacle' };
local solid(name, mesh, color=palette.white, position=null, rotation=null) =
  stage.solid(name, mesh, stage.plastic(color), position, rotation);
local point(name, x) = { name: name, position: [x, 0, 0] };
local striped(radius, height, colors, bands) = m.group([
  m.cylinder(radius, height / bands) { sides: 12, position: [0, height / bands * (i + 0.5), 0], color: colors[i % std.length(colors)] }
  for i in std.range(0, bands - 1)
]);
// The beams that swinging obstacles hang from stand well above the camera, which follows the runner 30 above the
// track, so that they pass over it instead of sweeping through the picture; a rod carries the pivot.
local beamY = 48;
local hanger(pivotY, hue) = m.group([
  m.cylinder(0.45, beamY - pivotY) { sides: 8, position: [0, (beamY + pivotY) / 2, 0], color: '#c9cde0' },
  m.sphere(1.1) { sides: 10, position: [0, pivotY, 0], color: palette.honey.mid },
  m.box([2.4, 1.6, 2.4], 0.5) { position: [0, beamY - 1.2, 0], color: palette[hue].dark },
]);
local shadowDisc(radius, y=0.08) = stage.backdrop('Shadow',
                                                  m.lathe([[radius, 0], [0, radius / 400]]) { sides: 16, color: '#2a285030' },
                                                  stage.matte() { transparent: true, shading: 'Unlit' },
                                                  [0, y, 0]);

{
  // A sweeper: a striped post whose padded arm turns. From stage 3 it also slides across, within [low, high] (in
  // twentieths of a unit).
  club(name, x, z, hue, low, high):: {
    name: name,
    position: [x, 0, z],
    kuPao_Obstacle: { obstacleType: 'bangZi', zhuZi_rightestValX: low, zhuZi_leftValX: high },
    children: [
      kills {
        name: name + '_spin',
        children: [
          solid('Post', striped(1.3, 7, [palette[hue].mid, white], 5)),
          solid('Arm', m.group([
            m.box([14.5, 1.8, 1.8], 0.8) { color: palette[hue].dark },
            m.cylinder(1.35, 2.2, 0.3) { rotation: [0, 0, 90], position: [7.3, 0, 0], color: palette.honey.mid, mirror: true },
          ]), position=[0, 3.4, 0]),
          solid('Cap', m.sphere(1.7) { sides: 12, color: palette.honey.mid }, position=[0, 7.3, 0]),
        ],
        CapsuleCollider: { radius: 1.4, height: 8, center: [0, 4, 0] },
        BoxCollider: { size: [16.4, 2, 2], center: [0, 3.4, 0] },
      },
      shadowDisc(8.2),
      point('rightPoint', -12 - x),
      point('leftPoint', 12 - x),
    ],
  },

  // A cog that rolls to and fro across one side of the track. Its carrier counts its way in the root's units,
  // which are 7 of the track's.
  wheel(name, x, z, hue):: {
    name: name,
    position: [x, 0, z],
    // Turned round on the right-hand variant, so that the carrier sets off towards the middle.
    rotation: [0, if std.endsWith(name, '_r') then 180 else 0, 0],
    scale: 7,
    kuPao_Obstacle: { obstacleType: 'chiLun' },
    children: [
      stage.backdrop('Groove', m.box([2.9, 0.04, 0.5], 0.02) { color: palette.wood.dark, position: [-1, 0.01, 0] }),
      {
        name: 'lunPar',
        children: [
          kills {
            name: 'lun',
            position: [0, 0.68, 0],
            SphereCollider: { radius: 0.6 },
            AudioPlayer: { clip: 'kuPao/wheel', loop: true, fallsOff: true, nearDistance: 8, farDistance: 200, volume: 0.7 },
            children: [solid('Cog', m.group([
              m.cylinder(0.56, 0.34, 0.05) { sides: 20, rotation: [90, 0, 0], color: palette[hue].mid },
              m.box([0.2, 0.22, 0.3], 0.04) { position: [0, 0.6, 0], color: palette[hue].dark, repeat: { count: 12, rotation: [0, 0, 30] } },
              m.cylinder(0.2, 0.42, 0.04) { sides: 12, rotation: [90, 0, 0], color: white },
              m.sphere(0.07) { sides: 6, position: [0.36, 0, 0.18], color: palette.honey.mid, repeat: { count: 5, rotation: [0, 0, 72] } },
            ]))],
          },
          { name: 'lunAudio2', active: false, AudioPlayer: { clip: 'kuPao/wheelRattle', loop: true, fallsOff: true, nearDistance: 8, farDistance: 200, volume: 0.45 } },
          shadowDisc(0.6, 0.012),
          // The side that the runners step to lies beyond the carrier's way.
          point(if std.endsWith(name, '_r') then 'rightPoint' else 'leftPoint', -3.2),
          point(if std.endsWith(name, '_r') then 'leftPoint' else 'rightPoint', 3.2),
        ],
      },
    ],
  },

  // A mallet on a tall frame. Swinging, it hangs from a beam above the track; pounding, it stands on a post at
  // the edge and beats down into the track. The pounding one on the right is the left one turned round.
  hammer(name, x, z, hue, swinging, turnX)::
    local turned = !swinging && x > 0;
    local local_(wx) = if turned then x - wx else wx - x;
    local pivot = if swinging then [0, 30, 0] else [local_(if x < 0 then -18 else 18), 16, 0];
    {
      name: name,
      position: [x, 0, z],
      rotation: [0, if turned then 180 else 0, 0],
      kuPao_Obstacle: { obstacleType: 'chuiZi', chuiZi_isIncenter: swinging, audioSource: '.' },
      AudioPlayer: { clip: 'kuPao/bang', fallsOff: true, nearDistance: 10, farDistance: 200 },
      children: [
        solid('Frame', m.group(
          if swinging then [
            m.box([44, 2.4, 2.4], 1) { position: [-x, beamY, 0], color: palette[hue].dark },
            striped(1.1, beamY, [white, palette[hue].mid], 8) { position: [-x - 21, 0, 0], mirror: true },
            hanger(30, hue),
          ] else [
            striped(1.4, 16, [white, palette[hue].mid], 4) { position: [pivot[0], 0, 0] },
            m.sphere(2) { sides: 12, position: pivot, color: palette.honey.mid },
          ]
        )),
        {
          name: 'tou',
          position: pivot,
          children: [kills {
            name: 'Head',
            // Pounding, the handle points 40 degrees up at rest and the stroke lays it 25 below.
            rotation: [0, 0, if swinging then 0 else -50],
            children: [solid('Mallet', m.group([
              m.cylinder(0.55, 24) { sides: 8, position: [0, -12, 0], color: palette.wood.mid },
              m.cylinder(3.2, 7.5, 0.8) { sides: 16, position: [0, -25.5, 0], rotation: [0, 0, 90], color: palette[hue].mid },
              m.cylinder(3.35, 1.1, 0.3) { sides: 16, position: [3.2, -25.5, 0], rotation: [0, 0, 90], color: white, mirror: true },
            ]) { rotation: [0, 0, if swinging then 0 else 180] })],
            SphereCollider: { radius: 3.6, center: [0, if swinging then -25.5 else 25.5, 0] },
          }],
        },
        // Where the head comes down, a little before it.
        kills {
          name: 'chui_collider_forAi',
          position: if swinging then [0, 2.7, 4] else [pivot[0] + 23, 2.7, if turned then -4 else 4],
          BoxCollider: { size: [if swinging then 22 else 11, 5, 1], isTrigger: true },
        },
        { name: 'turnPoint', position: [local_(turnX), 0, 0] },
        shadowDisc(if swinging then 5 else 3.5) { position: [if swinging then 0 else pivot[0] + 23, 0.08, 0] },
      ],
    },

  // A broad blade hanging from an arch, swinging across the whole track.
  axe(name, x, z, hue):: {
    name: name,
    position: [x, 0, z],
    kuPao_Obstacle: { obstacleType: 'diaoFu' },
    children: [
      solid('Arch', m.group([
        m.box([42, 2.6, 2.6], 1.1) { position: [-x, beamY, 0], color: palette[hue].dark },
        striped(1.2, beamY, [palette[hue].mid, white], 9) { position: [-x - 20, 0, 0], mirror: true },
        hanger(31, hue),
      ])),
      kills {
        name: 'fuZi',
        position: [0, 31, 0],
        rotation: [0, 0, 180],
        children: [solid('Blade', m.group([
          m.cylinder(0.5, 24) { sides: 8, position: [0, 12, 0], color: '#c9cde0' },
          m.extrusion([[-5, 0], [5, 0], [6.5, 4], [3, 7.5], [-3, 7.5], [-6.5, 4]], 1.2, 0.4) { position: [0, 23, -0.6], color: '#e8ecf6' },
          m.box([10.5, 1.2, 1.5], 0.4) { position: [0, 23.2, 0], color: palette[hue].mid },
        ]) { rotation: [0, 0, 0] })],
        BoxCollider: { size: [12, 7, 1.6], center: [0, 26.5, 0] },
      },
      shadowDisc(4),
    ],
  },

  // A bed of spikes on one side, which sinks into the track and rises, from stage 5 on the other side.
  spikes(name, x, z, secondX, hue):: kills {
    name: name,
    position: [x, 0, z],
    kuPao_Obstacle: { obstacleType: 'dingZi', diCiSecondX: secondX },
    BoxCollider: { size: [15, 3.2, 8], center: [0, 1.6, 0] },
    children: [solid('Bed', m.group([
      m.box([16, 0.8, 9], 0.3) { position: [0, 0.4, 0], color: palette[hue].dark },
    ] + [
      m.cone(0.9, 3) { sides: 6, position: [-6.3 + 1.8 * (i % 8), 0.8, -2.7 + 1.8 * std.floor(i / 8)], color: if i % 2 == 0 then white else '#d8dcec' }
      for i in std.range(0, 31)
    ]))],
  },

  // A flap on one side that stands up and slaps down flat along the track, about an axle at the edge.
  flap(name, x, z, hue, turnX):: {
    name: name,
    position: [x, 0, z],
    kuPao_Obstacle: { obstacleType: 'luoShuang', luoShuan_index: 1, angle: -120 },
    children: [
      solid('Hub', m.group([
        striped(1.3, 3.2, [white, palette[hue].mid], 2) { position: [(if x > 0 then 9 else -9), 0, 0] },
        m.cylinder(0.9, 18, 0.2) { sides: 10, rotation: [0, 0, 90], position: [0, 2.4, 0], color: palette.honey.mid },
      ])),
      {
        name: 'chiZi',
        position: [0, 2.4, 0],
        children: [kills {
          name: 'Bar',
          BoxCollider: { size: [17, 2.2, 2.2], center: [0, 0, 11] },
          children: [solid('Paddle', m.group([
            m.box([1.2, 1, 11], 0.4) { position: [7.6, 0, 5.5], color: palette[hue].dark, mirror: true },
            m.box([17, 2.2, 2.2], 1) { position: [0, 0, 11], color: palette[hue].mid },
            m.box([17.2, 0.5, 2.4], 0.2) { position: [0, 0, 11], color: white },
          ]))],
        }],
      },
      kills { name: 'luoShuangi_collider_forAi', position: [0, 2.7, 14], BoxCollider: { size: [17, 5, 1], isTrigger: true } },
      { name: 'turnPoint', position: [turnX - x, 0, 0] },
    ],
  },

  // Tells the computer's runners to step aside before a club. It is gone from stage 5.
  marker(name, x, z, rightX, leftX):: {
    name: name,
    position: [x, 2.7, z],
    kuPao_Obstacle: { obstacleType: 'aiBiiMianCi' },
    BoxCollider: { size: [16, 5, 2], isTrigger: true },
    children: [point('rightPoint', rightX - x), point('leftPoint', leftX - x)],
  },
}
