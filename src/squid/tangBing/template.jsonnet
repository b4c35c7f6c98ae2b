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
// The covers stand apart, so that a chosen cake is seen with room around it.
local slotRadius = 2.6, tableRadius = 3.6;
// The players stand a little nearer at the sides, where the screen is narrow.
local seat(degrees) = [4.1 * std.sin(degrees * 0.0174533), 0, 4.5 * std.cos(degrees * 0.0174533)];
// Only the cloth, the table, the floor and the sugar itself show shadows: on the rest they are not missed.
local unshadowed = { MeshRenderer+: { receivesShadows: false } };

local lid(i) = {
  name: 'Cover_' + i,
  position: around(seats[i - 1], slotRadius, top),
  children: [
    // One dome and one knob for every cover, tinted each its own colour, so that all are drawn at once.
    stage.solid('Dome', m.lathe([[0, 0], [0.86, 0], [0.87, 0.05], [0.8, 0.1], [0.65, 0.3], [0.39, 0.41], [0, 0.44]]) { smooth: 2 }, stage.plastic()) + unshadowed {
      MeshRenderer+: { color: [palette.coral.mid, palette.sky.mid, palette.mint.mid, palette.honey.mid, palette.lilac.mid, palette.leaf.mid, palette.coral.light][i - 1] },
    },
    stage.solid('Knob', m.sphere(0.12), stage.plastic(palette.cream.light), [0, 0.5, 0]) + unshadowed,
    { name: 'Hit', tag: 'Cover', position: [0, 0.25, 0], BoxCollider: { size: [1.7, 0.5, 1.7] } },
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
        ]), stage.metal()) + unshadowed,
        stage.solid('Bead', m.sphere(0.075) { position: [0.33, 0.93, -0.33] }, stage.plastic(palette.coral.mid)) + unshadowed,
        { name: 'Point' },
      ],
    }],
  }],
};

local table = kit.group('Table', [
  stage.solid('Top', m.lathe([[0, top - 0.16], [tableRadius - 0.1, top - 0.16], [tableRadius, top - 0.08], [tableRadius - 0.05, top], [0, top]]) { sides: 56 }, stage.wood('#e8b98a')),
  stage.backdrop('Cloth', m.lathe([[0, top + 0.005], [tableRadius - 0.2, top + 0.005], [tableRadius - 0.2, top + 0.012], [0, top + 0.012]]) { sides: 56 }, stage.matte('#fff4e6') { rim: 0 }),
  stage.solid('Stand', m.lathe([[0, 0], [1.1, 0], [1.05, 0.12], [0.32, 0.3], [0.24, top - 0.3], [0.6, top - 0.16], [0, top - 0.16]]) { sides: 24 }, stage.wood('#c98f5e')) + unshadowed,
  kit.group('sugar', [{ name: 'slot_' + i, position: around(seats[i - 1], slotRadius, top + 0.075), scale: 0.15 } for i in std.range(1, 7)]),
  kit.group('All_Dalgona_Cover', [lid(i) for i in std.range(1, 7)]),
  needle,
]);

local guardLook = { skin: '#4a4660', joints: '#2f2c40', cheeks: '#5a5572', shirt: '#ff6f8f', trousers: '#e4507a', shoes: palette.ink, hair: 'none', hat: 'none', hatColor: palette.ink };
local bat = { name: 'Bat', active: false, position: [0, -0.08, 0.02], rotation: [95, 0, 0], MeshRenderer: { mesh: m.group([m.cylinder(0.035, 0.35) { position: [0, 0.17, 0] }, m.cylinder(0.06, 0.55, 0.03) { topRadius: 0.075, position: [0, 0.6, 0] }]), material: stage.wood('#b67b48') } };
// The toys' clips turn the key in their backs; the guard keeps an empty place for one.
local guard = {
  name: 'Bormik',
  position: [0, 2.4, 5.35],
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
    ]), stage.wood('#9c6a44')) + unshadowed,
  ],
};

local room = kit.group('Room', [
  stage.backdrop('Floor', m.plane([60, 60]), stage.wood('#f2cf9f', 3) { gloss: 0, rim: 0 }),
  stage.backdrop('Rug', m.lathe([[0, 0.01], [5.6, 0.01], [5.6, 0.02], [0, 0.02]]) { sides: 48 }, stage.matte(palette.mint.light) { rim: 0 }),
  stage.backdrop('RugRing', m.lathe([[5.12, 0.021], [5.16, 0.03], [5.24, 0.03], [5.28, 0.021]]) { sides: 64 }, stage.matte(palette.mint.mid) { rim: 0 }),
  // Walls in the pastel of a play room, with the stairs that go nowhere.
  stage.backdrop('BackWall', m.box([30, 18, 0.3]) { position: [0, 9, 11] }, stage.matte('#ffd3dc') { rim: 0 }),
  stage.backdrop('LeftWall', m.box([0.3, 18, 30]) { position: [-11, 9, 0] }, stage.matte('#cdeaf7') { rim: 0 }),
  stage.backdrop('RightWall', m.box([0.3, 18, 30]) { position: [11, 9, 0] }, stage.matte('#d9f3e6') { rim: 0 }),
  stage.backdrop('Stairs', m.group([m.box([1.2, 0.5 * (k + 1), 1]) { position: [-5.4 + 1.2 * k, 0.25 * (k + 1), 10.3], color: [palette.coral.mid, palette.sky.mid, palette.honey.mid, palette.mint.mid, palette.lilac.mid][k % 5] } for k in std.range(0, 9)]), stage.plastic()) + unshadowed,
  // The wall behind the player's seat, which the dance is seen against.
  stage.backdrop('FrontWall', m.box([30, 18, 0.3]) { position: [0, 9, -13] }, stage.matte('#fff0c8') { rim: 0 }),
  stage.backdrop('Bunting', m.group([
    m.extrusion([[-0.45, 0], [0.45, 0], [0, -0.8]], 0.05) { position: [-8 + 1.1 * k, 9.6 - 0.02 * (k - 7) * (k - 7), -12.8], color: [palette.coral.mid, palette.honey.mid, palette.mint.mid, palette.sky.mid, palette.lilac.mid][k % 5] }
    for k in std.range(0, 14)
  ]), stage.matte()),
  // A sugar cake as big as a door, behind the seat where the winner dances.
  stage.backdrop('Medallion', m.group([
    m.cylinder(3, 0.1) { position: [0, 4.9, -12.8], rotation: [90, 0, 0], sides: 48, color: '#ffe6a8' },
    m.torus(2.86, 0.1) { position: [0, 4.9, -12.74], rotation: [90, 0, 0], sides: 48, color: '#e9a53c' },
    m.extrusion(m.star(1.9, 0.87), 0.08) { position: [0, 4.8, -12.72], color: '#f6c869' },
  ]), stage.matte() { rim: 0, emission: '#3a2810' }),
  stage.backdrop('FrontShapes', m.group([
    m.torus(0.9, 0.16) { position: [-5, 6.2, -12.8], rotation: [90, 0, 0], color: '#ffffff' },
    m.extrusion([[0, 1.1], [-1, -0.7], [1, -0.7]], 0.2) { position: [5, 6.2, -12.8], color: '#ffffff' },
  ]), stage.matte()),
  // The guard keeps watch from a dais beyond the table.
  stage.solid('Dais', m.group([
    m.cylinder(1.5, 2.4) { position: [0, 1.2, 5.55], sides: 28 },
    m.cylinder(1.6, 0.16) { position: [0, 2.4, 5.55], sides: 28, color: '#ffd25e' },
    m.box([1.4, 0.6, 0.8]) { position: [0, 0.3, 3.95], color: '#ffd3dc' },
    m.box([1.4, 1.2, 0.6]) { position: [0, 0.6, 4.25], color: '#ffd3dc' },
  ]), stage.plastic(palette.coral.mid)) + unshadowed,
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
    stage.camera([-0.08, 7.29, -8.8], fieldOfView=70) {
      name: 'Main Camera',
      rotation: [17.16, 0, 0],
      Camera+: { nearPlane: 0.3, farPlane: 200 },
      Sky+: { top: '#ffe0e6', horizon: '#fff4e6', bottom: '#fff4e6' },
    },
    stage.light(softness=0.6, distance=30) { name: 'Directional Light' },
    room,
    table,
    kit.group('hero', [{ name: 'p_' + i, position: seat(seats[i - 1]), rotation: [0, seats[i - 1] + 180, 0], scale: 2.2 } for i in std.range(1, 7)]),
    guard,
    kit.group('othermodel', [
      // In the middle of the table, out of the way of every cake: a cup of spare needles.
      stage.solid('Cup', m.group([
        m.lathe([[0, 0], [0.26, 0], [0.29, 0.03], [0.33, 0.4], [0.35, 0.43], [0.31, 0.44], [0.28, 0.1], [0, 0.1]]) { smooth: 1, color: palette.sky.mid },
        m.torus(0.315, 0.035) { position: [0, 0.22, 0], color: palette.cream.light },
      ]), stage.plastic(), [0, top, 0]) + unshadowed,
      stage.solid('Spares', m.group([
        m.tube([[0, 0.1, 0], [0.16 * std.sin(a * 0.0174533), 0.9, 0.16 * std.cos(a * 0.0174533)]], 0.012) { sides: 6 }
        for a in [20, 140, 260]
      ]), stage.metal(), [0, top, 0]) + unshadowed,
      stage.solid('SpareBeads', m.group([
        m.sphere(0.05) { position: [0.165 * std.sin(seat[0] * 0.0174533), 0.92, 0.165 * std.cos(seat[0] * 0.0174533)], color: seat[1] }
        for seat in [[20, palette.coral.mid], [140, palette.honey.mid], [260, palette.mint.mid]]
      ]), stage.plastic(), [0, top, 0]) + unshadowed,
    ]),
    // Paint from the guard's bat runs down in front of the eye.
    effects.inWorld.splash(palette.coral.dark, effects.onDemand { gravity: [0, -3, 0], spread: 70, burst: 70, duration: 1.5 }) { name: 'BloodDripping', position: [-0.18, 8.1, 1.2], rotation: [-90, 0, 0], scale: 1.1 },
    { name: 'bgm', AudioPlayer: { clip: 'tangBing/bgm', loop: true } },
    { name: 'qiMaWu', AudioPlayer: { clip: 'tangBing/dance', loop: true, playOnEnable: false } },
  ] + [{ name: 'snap_' + i, AudioPlayer: { clip: 'tangBing/snap' + i, playOnEnable: false } } for i in [1, 2, 3]] + [
    import 'hud.libsonnet',
  ],
}
