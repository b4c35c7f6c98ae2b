local effects = import 'effects.libsonnet';
local kit = import 'kit.libsonnet';
local m = import 'mesh.libsonnet';
local stage = import 'stage.libsonnet';

// A fir in a tub on the floor of a room, seen straight on, and eight glass baubles lying on the floor in front of it.
// The baubles move in the plane `front`, before the needles; the tree's middle is at z = 0.
local pi = 3.14159265;
local floorY = -6.6, front = -2, radius = 0.42;
// Layers: the baubles, the plane that follows a held finger, and the branches that a bauble may hang on.
local baubleLayer = 20, gripLayer = 21, branchLayer = 22;
local call(handler) = [{ call: 'Pino.' + handler }];

// The trunk's foot stands still; the chain of bones above it bends. Each tier of needles hangs from one bone, from
// its hem at `base` to its tip at `top`, `reach` wide.
local footY = -5.3;
local tiers = [
  { bone: 'Bough1', y: -4.4, base: -4.5, top: -0.9, reach: 3.3 },
  { bone: 'Bough2', y: -2.4, base: -2.5, top: 0.9, reach: 2.7 },
  { bone: 'Bough3', y: -0.5, base: -0.6, top: 2.5, reach: 2.05 },
  { bone: 'Bough4', y: 1.3, base: 1.2, top: 3.8, reach: 1.5 },
];
local tipY = 3.85;
local bones = [t.bone for t in tiers] + ['Tip'];
local boneY = [t.y for t in tiers] + [tipY];
local depthScale = 0.72;

// A tier: a drooping skirt of needles, its hem turned under and lumpy, with snow along the hem.
local tier(i, t) =
  local h = t.top - t.base, r = t.reach;
  m.group([
    m.lathe([[0, 0.45], [r * 0.78, 0.06], [r, -0.08], [r * 0.93, 0.18], [r * 0.62, h * 0.38], [r * 0.3, h * 0.7], [0.04, h]], smooth=3) {
      sides: 28,
      rough: { height: 0.07, size: 0.5, seed: 11 + i },
      color: ['#2f7a4e', '#3f9460', '#348556', '#4aa168'][i],
    },
    // Tufts of needles drooping round the hem, so that each tier ends in a ragged edge and not a rim.
    m.group([m.cone(0.26, 0.62) { rotation: [0, 0, 118], position: [r * 0.93, 0.02, 0], color: ['#2a6f47', '#378a59', '#2f7d50', '#43985f'][i] }]) {
      repeat: { count: 16, rotation: [0, 22.5, 0] },
    },
    m.torus(r * 0.93, 0.12) { position: [0, 0.0, 0], sides: 32, rough: { height: 0.035, size: 0.35, seed: 3 + i }, color: '#f4fbff' },
  ]) { position: [0, t.base, 0], scale: [1, 1, depthScale] };

// A garland winding up round the tree, and small lights along it; the lights shine by themselves.
local turns = 3.2, garlandSteps = 64;
local along(k) =
  local s = k / garlandSteps, y = -4.2 + s * 7.6, r = 3.05 * (1 - s) + 0.35, a = s * turns * 2 * pi;
  [r * std.sin(a), y - 0.25 * std.cos(a * 0.5), -r * std.cos(a) * depthScale];
local garland = m.tube([along(k) for k in std.range(0, garlandSteps)], 0.045) { sides: 6, color: '#ffcb52' };
local lights = m.group([m.sphere(0.09) { position: along(k), color: ['#ff8f7d', '#ffe08a', '#82c4f2', '#b6f0c6'][k % 4] } for k in std.range(1, garlandSteps) if k % 3 == 0]) { part: 1 };
local star = m.group([m.extrusion(m.star(0.62, 0.27), 0.2, 0.06) { position: [0, 0.55, 0] }]) { position: [0, tipY, 0], bone: 'Tip', part: 2 };
local trunk = m.cylinder(0.36, 1.6, 0.05) { position: [0, footY + 0.8, 0], color: '#8a5a3a' };

local treeMesh = m.group([
  trunk,
  std.mapWithIndex(tier, tiers),
  garland,
  lights,
  star,
]) {
  bones: { Foot: [0, footY, 0] } + { [bones[i]]: [0, boneY[i], 0] for i in std.range(0, std.length(bones) - 1) },
};

// Where a bauble may hang: the tier's outline seen from the front, a little inside its needles, as a trigger that
// the hang test's ray meets. It moves with its bone, and so do the baubles hung on it.
local branch(t) = {
  name: 'Branches',
  layer: branchLayer,
  position: [0, t.base - t.y, 0],
  MeshCollider: {
    mesh: m.extrusion([[-t.reach * 0.92, 0.05], [t.reach * 0.92, 0.05], [0, t.top - t.base - 0.1]], 3) { position: [0, 0, 0] },
    convex: true,
    isTrigger: true,
  },
};

// The chain of bones: each child of the one below, at its height above it.
local chain(i) =
  local name = bones[i], y = boneY[i] - (if i == 0 then footY else boneY[i - 1]);
  {
    name: name,
    position: [0, y, 0],
    children: (if i < std.length(tiers) then [branch(tiers[i])] else [])
              + (if i + 1 < std.length(bones) then [chain(i + 1)] else []),
  };

local colours = [kit.palette.coral.mid, '#ffcb52', kit.palette.sky.mid, kit.palette.lilac.mid, '#e5484d', kit.palette.mint.mid, '#f6f1ff', '#ff9f5a'];
local count = std.length(colours);
local restX(i) = -3.85 + i * 1.1;

// A bauble: glass, its metal cap and hook. Only the glass is the whole model that is hidden when it breaks.
local wholeMesh = m.group([
  m.sphere(radius) { detail: 1.3 },
  m.cylinder(0.11, 0.14, 0.03) { position: [0, radius + 0.03, 0], part: 1 },
  m.torus(0.07, 0.018) { position: [0, radius + 0.15, 0], rotation: [90, 0, 0], part: 1 },
]);
local bauble(i) = {
  name: 'Bauble' + (i + 1),
  layer: baubleLayer,
  position: [restX(i), floorY + radius, front],
  Body: { mass: 0.2, freezePosition: 'z', drag: 0.05, angularDrag: 0.6, continuous: true },
  SphereCollider: { radius: radius, friction: 0.5, bounciness: 0.3 },
  Touchable: { layerMask: [baubleLayer], onPress: [{ call: 'Pino.OnPress', with: '.' }] },
  PallaNatale: {
    sogliaRottura: 10,
    suonoPallaRotta: 'shengDanShu/shatter' + (i % 4 + 1),
    pallaIntera: '#Whole',
    pallaSpezzata: '/Shards/Shards' + (i + 1),
  },
  children: [
    { name: 'Whole', MeshRenderer: { mesh: wholeMesh, materials: ['shengDanShu/glass', 'shengDanShu/cap'], color: colours[i] } },
  ],
};

// The shards: curved pieces of the shell and the cap, which burst apart and fall. The model's pivot lies
// behind the pieces, where the breaking bauble sets it.
local shard(k) =
  local lat = [-42, 0, 42][k % 3], lon = (k * 120 + (k % 3) * 40) % 360, arc = 78 + (k % 2) * 16;
  local rad(d) = d * pi / 180;
  {
    name: 'Shard' + (k + 1),
    layer: 'NoRays',
    position: [radius * std.cos(rad(lat)) * std.sin(rad(lon)), radius * std.sin(rad(lat)), -1.3 + radius * std.cos(rad(lat)) * std.cos(rad(lon))],
    rotation: [-lat, lon, 0],
    Body: { mass: 0.03, drag: 0.3, angularDrag: 0.3 },
    BoxCollider: { size: [0.16, 0.16, 0.04], friction: 0.8, bounciness: 0.05 },
    MeshRenderer: {
      mesh: m.sphere(radius) { from: -26 + (k % 3) * 4, to: 24 - (k % 2) * 6, arc: arc, sides: 20, rotation: [0, -arc / 2, 0], position: [0, 0, -radius] },
      material: 'shengDanShu/shard',
    },
  };
local shards(i) = {
  name: 'Shards' + (i + 1),
  active: false,
  Schegge: { velocita: 1.6 },
  children: [shard(k) { MeshRenderer+: { color: colours[i] } } for k in std.range(0, 7)] + [
    stage.solid('Cap', m.group([m.cylinder(0.11, 0.14, 0.03), m.torus(0.07, 0.018) { position: [0, 0.12, 0], rotation: [90, 0, 0] }]), 'shengDanShu/cap', [0, radius, -1.3]) {
      layer: 'NoRays',
      Body: { mass: 0.03, drag: 0.3 },
      BoxCollider: { size: [0.22, 0.3, 0.22], friction: 0.7, bounciness: 0.2 },
    },
    effects.inWorld.sparkle(colours[i], { burst: 18, radius: 0.3 }) { position: [0, 0, -1.3] },
  ],
};

// A parcel tied with a ribbon both ways and a bow on top.
local gift(size, paper, ribbon) = m.group([
  m.box(size, 0.05) { color: paper },
  m.box([size[0] + 0.02, size[1] + 0.02, 0.14], 0.02) { color: ribbon },
  m.box([0.14, size[1] + 0.02, size[2] + 0.02], 0.02) { color: ribbon },
  [m.torus(0.12, 0.04) { position: [x * 0.11, size[1] / 2 + 0.08, 0], rotation: [0, 0, 90 + x * 35], color: ribbon } for x in [-1, 1]],
]);

local wall(name, position, size) = { name: name, position: position, BoxCollider: { size: size, friction: 0.5, bounciness: 0.3 } };

kit.olderToy('enterGame_shengDan', 'shengDanShu', '圣诞树', 'Christmas Tree', 'coral') {
  Pino: {
    palleNatale: ['#Bauble' + (i + 1) for i in std.range(0, count - 1)],
    velocitaDrag: 18,
    potenzaThrow: 60,
    velocitaMassima: 24,
    potenzaShake: 4,
    layerMaskAlbero: [branchLayer],
    suonoPallinaAttaccata: 'shengDanShu/clink',
    gravita: [0, 0, 0],
    ossa: '.',
  },
  SpringBone: {
    bones: ['#' + b for b in bones],
    stiffness: 0.03,
    damping: 0.02,
    softening: 0.85,
    response: 0.06,
    maxDegrees: 8,
  },
  ShakeTrigger: { callbackShake: call('Shake') },
  children: [
    stage.camera([0, 0, -22], at=[0, -0.9, 0], fieldOfView=44, hue='lilac'),
    stage.light(softness=0.2) { Light+: { intensity: 0.9, shadowStrength: 0.3 } },
    stage.backdrop('Wall', m.plane([40, 50]), 'shengDanShu/wall', [0, 0, 4.5], [-90, 0, 0]),
    // A window on the night outside, with snow on its sill and a few flakes against the dark.
    stage.backdrop('Window', m.group([
      m.box([3.4, 4.2, 0.2], 0.08) { color: '#fffaf0' },
      m.box([2.9, 3.7, 0.1]) { position: [0, 0, -0.08], color: '#39407a' },
      m.box([0.14, 3.7, 0.16]) { position: [0, 0, -0.12], color: '#fffaf0' },
      m.box([2.9, 0.14, 0.16]) { position: [0, 0.3, -0.12], color: '#fffaf0' },
      m.box([3.8, 0.26, 0.5], 0.08) { position: [0, -2.15, -0.2], color: '#fffaf0' },
      m.sphere(0.08) { position: [-0.9, 1.2, -0.15], color: '#ffffff', repeat: { count: 5, position: [0.42, -0.53, 0] } },
      m.sphere(0.06) { position: [0.9, 1.4, -0.15], color: '#ffffff', repeat: { count: 4, position: [-0.3, -0.8, 0] } },
      m.sphere(0.05) { position: [-0.4, -1.0, -0.15], color: '#ffffff', repeat: { count: 3, position: [0.55, -0.2, 0] } },
    ]), stage.matte(), [-3.1, 3.6, 4.3]),
    stage.backdrop('Skirting', m.box([40, 0.7, 0.3], 0.08), stage.wood('#d39a5c'), [0, floorY + 0.35, 4.3]),
    stage.backdrop('Floor', m.box([40, 1, 30], 0.05), stage.wood('#c98f55', 3), [0, floorY - 0.5, -5]) {
      BoxCollider: { size: [40, 1, 30], friction: 0.6, bounciness: 0.3 },
    },
    // A wreath on the wall, tied with a red bow.
    stage.backdrop('Wreath', m.group([
      m.torus(0.8, 0.26) { rotation: [90, 0, 0], sides: 28, rough: { height: 0.1, size: 0.25, seed: 5 }, color: '#2f7a4e' },
      m.sphere(0.09) { position: [0.8, 0, -0.2], color: '#e5484d', repeat: { count: 7, rotation: [0, 0, 51.4] } },
      [m.torus(0.2, 0.07) { position: [x * 0.2, -0.75, -0.3], rotation: [0, 0, 90 + x * 35], color: '#e5484d' } for x in [-1, 1]],
    ]), stage.plastic() { gloss: 0.3 }, [3.5, 1.4, 4.2]),
    stage.backdrop('Rug', m.cylinder(3.6, 0.04, 0.02) { scale: [1, 1, 0.55], sides: 40 }, stage.matte('#c84a50') { rim: 0.05 }, [0, floorY + 0.02, 0.6]),
    stage.solid('Tub', m.lathe([[0, 0], [0.95, 0], [1.2, 1.1], [1.25, 1.25], [0, 1.25]]) { sides: 28 }, stage.plastic('#d64a4a'), [0, floorY, 0.4]),
    stage.solid('Tree', treeMesh, 'shengDanShu/needles') {
      MeshRenderer+: { materials: ['shengDanShu/needles', stage.glowing('#ffffff'), 'shengDanShu/star'] },
      children: [{ name: 'Foot', position: [0, footY, 0], children: [chain(0)] }],
    },
    stage.solid('Gift1', gift([1.1, 0.9, 0.9], kit.palette.sky.mid, '#fffaf0'), stage.plastic(), [-2.2, floorY + 0.45, 1.4], [0, -14, 0]),
    stage.solid('Gift2', gift([0.8, 0.7, 0.8], kit.palette.honey.mid, '#e5484d'), stage.plastic(), [2.1, floorY + 0.35, 1.3], [0, 20, 0]),
    wall('Ceiling', [0, 8.3, front], [20, 2, 4]),
    [wall('Side', [x * 5.05, 0, front], [1, 30, 4]) for x in [-1, 1]],
    {
      name: 'Grip',
      layer: gripLayer,
      position: [0, 0, front],
      BoxCollider: { size: [60, 60, 0.05], isTrigger: true },
      Touchable: { layerMask: [gripLayer], tipoInput: 'World', onKeep: call('OnKeep'), onRelease: call('OnRelease') },
    },
    std.map(bauble, std.range(0, count - 1)),
    kit.group('Shards', std.map(shards, std.range(0, count - 1))),
    kit.canvas('GameCanvas', [
      kit.hint('Hint', '把彩球拖到树上，停稳再松手', 'Drag a bauble onto the tree and hold still to hang it', 900, [0, -kit.overlayHeight - 70])
      + kit.top + { UiGroup: {}, HintFade: {} },
      kit.motionHint(['摇一摇手机，让树晃起来', 'Shake your phone to swing the tree'],
                     ['按 X 摇一摇，方向键倾斜', 'Press X to shake, arrows to tilt'],
                     width=780) + kit.bottom { position: [0, 80] },
    ]),
  ],
}
