local cakes = import 'cakes.libsonnet';
local effects = import 'effects.libsonnet';
local figure = import 'figure.libsonnet';
local kit = import 'kit.libsonnet';
local m = import 'mesh.libsonnet';
local palette = import 'palette.libsonnet';
local stage = import 'stage.libsonnet';

local top = 1.5;
local around(degrees, radius, y=0) = [radius * std.sin(degrees * 0.0174533), y, radius * std.cos(degrees * 0.0174533)];
// The player's seat faces the opening camera; the gap at the far side is the guard's.
local seats = [180, 132, 228, 86, 274, 42, 318];

local lid(i) = {
  name: 'Cover_' + i,
  position: around(seats[i - 1], 2.2, top),
  children: [
    stage.solid('Dome', m.group([
      m.lathe([[0, 0], [0.92, 0], [0.93, 0.05], [0.86, 0.1], [0.7, 0.32], [0.42, 0.44], [0, 0.47]]) { smooth: 2, color: [palette.coral.mid, palette.sky.mid, palette.mint.mid, palette.honey.mid, palette.lilac.mid, palette.leaf.mid, palette.coral.light][i - 1] },
      m.sphere(0.13) { position: [0, 0.53, 0], color: palette.cream.light },
    ]), stage.plastic()),
    { name: 'Hit', tag: 'Cover', position: [0, 0.25, 0], BoxCollider: { size: [1.8, 0.5, 1.8] } },
  ],
};

local needle = {
  name: 'Needleobj',
  'TQ::SplineFollower': { followSpeed: 0.15 },
  children: [{
    name: 'Needle',
    children: [{
      name: 'Needle_0',
      children: [
        stage.solid('Pin', m.group([
          m.tube([[0, 0, 0], [0.05, 0.14, -0.05], [0.31, 0.88, -0.31]], [[0, 0.004], [0.15, 0.02], [1, 0.022]]) { sides: 8 },
        ]), stage.metal()),
        stage.solid('Bead', m.sphere(0.075) { position: [0.33, 0.93, -0.33] }, stage.plastic(palette.coral.mid)),
        { name: 'Point' },
      ],
    }],
  }],
};

local table = kit.group('Table', [
  stage.solid('Top', m.lathe([[0, top - 0.16], [3.05, top - 0.16], [3.15, top - 0.08], [3.1, top], [0, top]]) { sides: 56 }, stage.wood('#e8b98a')),
  stage.solid('Cloth', m.lathe([[0, top + 0.005], [2.95, top + 0.005], [2.95, top + 0.012], [0, top + 0.012]]) { sides: 56 }, stage.matte('#fff4e6')),
  stage.solid('Stand', m.lathe([[0, 0], [1.1, 0], [1.05, 0.12], [0.32, 0.3], [0.24, top - 0.3], [0.6, top - 0.16], [0, top - 0.16]]) { sides: 24 }, stage.wood('#c98f5e')),
  kit.group('sugar', [{ name: 'slot_' + i, position: around(seats[i - 1], 2.2, top + 0.075), scale: 0.16 } for i in std.range(1, 7)]),
  kit.group('All_Dalgona_Cover', [lid(i) for i in std.range(1, 7)]),
  needle,
]);

local guardLook = { skin: '#4a4660', joints: '#2f2c40', cheeks: '#5a5572', shirt: '#ff6f8f', trousers: '#e4507a', shoes: palette.ink, hair: 'none', hat: 'none', hatColor: palette.ink };
local bat = { name: 'Bat', active: false, position: [0, -0.08, 0.02], rotation: [95, 0, 0], MeshRenderer: { mesh: m.group([m.cylinder(0.035, 0.35) { position: [0, 0.17, 0] }, m.cylinder(0.06, 0.55, 0.03) { topRadius: 0.075, position: [0, 0.6, 0] }]), material: stage.wood('#b67b48') } };
// The toys' clips turn the key in their backs; the guard keeps an empty place for one.
local guard = {
  name: 'Bormik',
  position: [0, 2.4, 4.7],
  rotation: [0, 180, 0],
  scale: 2.1,
  Level_02_RoleController: { m_animator: 'Figure', m_BatObj: '#Bat', beHitAudioClip: 'tangBing/hit' },
  children: [
    // It turns a little towards the player as it strikes.
    figure.skinned(guardLook, 2, function(bone) if bone.key == 'handR' then { children+: [bat] } else if bone.key == 'chest' then { children+: [{ name: 'Key' }] } else {}, 'figures/clips', 'Female Sitting Pose'),
    stage.solid('Stool', m.group([
      m.cylinder(0.36, 0.08) { position: [0, 0.45, 0.02] },
      m.cylinder(0.05, 0.42) { position: [0, 0.21, 0.02] },
      m.cylinder(0.3, 0.04) { position: [0, 0.02, 0.02] },
    ]), stage.wood('#9c6a44')),
  ],
};

local room = kit.group('Room', [
  stage.backdrop('Floor', m.plane([60, 60]), stage.wood('#f2cf9f', 3)),
  stage.backdrop('Rug', m.lathe([[0, 0.01], [5.6, 0.01], [5.6, 0.02], [0, 0.02]]) { sides: 48 }, stage.matte(palette.mint.light)),
  stage.backdrop('RugRing', m.torus(5.2, 0.06) { sides: 48, position: [0, 0.02, 0] }, stage.matte(palette.mint.mid)),
  // Walls in the pastel of a play room, with the stairs that go nowhere.
  stage.backdrop('BackWall', m.box([30, 14, 0.3]) { position: [0, 7, 11] }, stage.matte('#ffd3dc')),
  stage.backdrop('LeftWall', m.box([0.3, 14, 30]) { position: [-11, 7, 0] }, stage.matte('#cdeaf7')),
  stage.backdrop('RightWall', m.box([0.3, 14, 30]) { position: [11, 7, 0] }, stage.matte('#d9f3e6')),
  stage.backdrop('Stairs', m.group([m.box([2.4, 0.5 * (k + 1), 1]) { position: [-6 + 1.2 * k, 0.25 * (k + 1), 10.3], color: [palette.coral.mid, palette.sky.mid, palette.honey.mid, palette.mint.mid, palette.lilac.mid][k % 5] } for k in std.range(0, 9)]), stage.plastic()),
  // The wall behind the player's seat, which the dance is seen against.
  stage.backdrop('FrontWall', m.box([30, 14, 0.3]) { position: [0, 7, -11] }, stage.matte('#fff0c8')),
  stage.backdrop('Bunting', m.group([
    m.extrusion([[-0.45, 0], [0.45, 0], [0, -0.8]], 0.05) { position: [-8 + 1.1 * k, 9.6 - 0.02 * (k - 7) * (k - 7), -10.8], color: [palette.coral.mid, palette.honey.mid, palette.mint.mid, palette.sky.mid, palette.lilac.mid][k % 5] }
    for k in std.range(0, 14)
  ]), stage.matte()),
  stage.backdrop('FrontShapes', m.group([
    m.torus(0.9, 0.16) { position: [-5, 6.2, -10.8], rotation: [90, 0, 0], color: '#ffffff' },
    m.extrusion([[0, 1.1], [-1, -0.7], [1, -0.7]], 0.2) { position: [5, 6.2, -10.8], color: '#ffffff' },
  ]), stage.matte()),
  // The guard keeps watch from a dais beyond the table.
  stage.solid('Dais', m.group([
    m.cylinder(1.5, 2.4) { position: [0, 1.2, 4.9], sides: 28 },
    m.cylinder(1.6, 0.16) { position: [0, 2.4, 4.9], sides: 28, color: '#ffd25e' },
    m.box([1.4, 0.6, 0.8]) { position: [0, 0.3, 3.3], color: '#ffd3dc' },
    m.box([1.4, 1.2, 0.6]) { position: [0, 0.6, 3.6], color: '#ffd3dc' },
  ]), stage.plastic(palette.coral.mid)),
  stage.backdrop('Shapes', m.group([
    m.torus(1.1, 0.18) { position: [-6.5, 8.5, 10.8], rotation: [90, 0, 0], color: '#fffaf0' },
    m.extrusion(m.star(1.4, 0.65), 0.2) { position: [0, 9.5, 10.8], color: '#fffaf0' },
    m.extrusion([[0, 1.3], [-1.2, -0.8], [1.2, -0.8]], 0.2) { position: [6.5, 8.5, 10.8], color: '#fffaf0' },
  ]), stage.matte()),
]);

kit.game('squid_', 'enterGame_tangBing') {
  Level_02_Controller: {
    m_allSugarCakeTemplateList: ['squid_assetbundle/TQ/Level_02Prefab/' + name for name in cakes.names],
    keFinishAudioSources: ['snap_' + i for i in [1, 2, 3]],
  },
  children: [
    stage.camera([-0.08, 7.29, -8.8], fieldOfView=60) {
      name: 'Main Camera',
      rotation: [17.16, 0, 0],
      Camera+: { nearPlane: 0.3, farPlane: 200 },
      Sky+: { top: '#ffe0e6', horizon: '#fff4e6', bottom: '#fff4e6' },
    },
    stage.light(softness=0.6, distance=30) { name: 'Directional Light' },
    room,
    table,
    kit.group('hero', [{ name: 'p_' + i, position: around(seats[i - 1], 4.3), rotation: [0, seats[i - 1] + 180, 0], scale: 2.2 } for i in std.range(1, 7)]),
    guard,
    kit.group('othermodel', [
      stage.solid('Tin', m.group([m.cylinder(0.3, 0.5) { position: [0, 0.25, 0] }, m.cylinder(0.32, 0.08) { position: [0, 0.52, 0], color: palette.coral.mid }]), stage.metal('#f3d27a'), [1.2, top, 0.6]),
    ]),
    // Paint from the guard's bat runs down in front of the eye.
    effects.inWorld.splash(palette.coral.dark, effects.onDemand { gravity: [0, -3, 0], spread: 70, burst: 70, duration: 1.5 }) { name: 'BloodDripping', position: [-0.18, 8.1, 1.2], rotation: [-90, 0, 0], scale: 1.1 },
    { name: 'bgm', AudioPlayer: { clip: 'tangBing/bgm', loop: true } },
    { name: 'qiMaWu', AudioPlayer: { clip: 'tangBing/dance', loop: true, playOnEnable: false } },
  ] + [{ name: 'snap_' + i, AudioPlayer: { clip: 'tangBing/snap' + i, playOnEnable: false } } for i in [1, 2, 3]] + [
    import 'hud.libsonnet',
  ],
}
