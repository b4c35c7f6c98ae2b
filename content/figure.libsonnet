// The jointed toy figure: 1.8 units tall, standing on its origin and facing +z.
//
//   local figure = import 'figure.libsonnet';
//   figure.skinned(figure.looks[3]) { name: 'Runner' }            one mesh, cheap enough for a crowd
//   figure.skinned({ shirt: '#82c4f2', hat: 'crown' }, detail=3)  for a close-up
//   figure.jointed(perBone=function(bone) { Body: { ... } })      a rigid mesh for each limb, so limbs can fly off
//
// Both have the same tree of bone objects (`figure.bones`) and keep their meshes under the child "render". A skinned
// figure has an Animator with the clips of figureClips.libsonnet, which also shows how to write more. A jointed one
// has none; its limbs are "render/<key>". Scale the whole figure, not its bones.
local m = import 'mesh.libsonnet';

local ink = '#3d3a50';
local cream = '#fffaf0';

// The rig

local limb(from, to, radius) = { from: from, to: to, radius: radius };
local bone(key, name, parent, position, shape, mass) =
  { key: key, name: name, parent: parent, position: position, shape: shape, mass: mass, side: 0, kind: key };
local pair(kind, name, parent, position, shape, mass) = [
  local flip(point) = [point[0] * side.sign, point[1], point[2]];
  local above = if parent == 'Spine1' || parent == 'Pelvis' then parent else side.letter + ' ' + parent;
  local capsule = limb(flip(shape.from), flip(shape.to), shape.radius);
  bone(kind + side.letter, 'Bip001 %s %s' % [side.letter, name], 'Bip001 ' + above, flip(position), capsule, mass)
  { side: side.sign, kind: kind }
  for side in [{ letter: 'L', sign: -1 }, { letter: 'R', sign: 1 }]
];

// Parents first, all unturned at rest. `position` is from the parent. `shape` is the capsule that the limb fills,
// between two centres in the bone's own space; `mass` adds up to 80 kg; `side` is -1 on the left and 1 on the right.
local bones =
  [
    bone('hips', 'Bip001 Pelvis', 'Bip001', [0, 0.66, 0], limb([-0.06, 0, 0], [0.06, 0, 0], 0.14), 12),
    bone('waist', 'Bip001 Spine', 'Bip001 Pelvis', [0, 0.08, 0], limb([-0.04, 0.07, 0], [0.04, 0.07, 0], 0.15), 10),
    bone('chest', 'Bip001 Spine1', 'Bip001 Spine', [0, 0.15, 0], limb([-0.04, 0.1, 0], [0.04, 0.1, 0], 0.16), 12),
    bone('head', 'Bip001 Head', 'Bip001 Spine1', [0, 0.28, 0], limb([-0.02, 0.3, 0], [0.02, 0.3, 0], 0.3), 8),
  ]
  + pair('arm', 'UpperArm', 'Spine1', [0.245, 0.17, 0], limb([0, 0, 0], [0.04, -0.19, 0], 0.07), 3)
  + pair('forearm', 'Forearm', 'UpperArm', [0.04, -0.2, 0], limb([0, 0, 0], [0.015, -0.15, 0], 0.06), 2.5)
  + pair('hand', 'Hand', 'Forearm', [0.015, -0.17, 0], limb([0, -0.04, 0], [0, -0.06, 0], 0.075), 2)
  + pair('thigh', 'Thigh', 'Pelvis', [0.105, -0.06, 0], limb([0, 0, 0], [0, -0.22, 0], 0.09), 5)
  + pair('shin', 'Calf', 'Thigh', [0, -0.24, 0], limb([0, 0, 0], [0, -0.21, 0], 0.07), 3.5)
  + pair('foot', 'Foot', 'Calf', [0, -0.23, 0], limb([0, -0.05, -0.01], [0, -0.05, 0.11], 0.08), 3);
local childrenOf = { [b.name]: [child for child in bones if child.parent == b.name] for b in bones };

// The head. Its pieces are placed from its centre.

local headRadius = 0.33;
local headCenter = [0, 0.3, 0];
local radians = 0.01745329252;
// Features that are not in use lie this deep inside the head; a clip slides them out.
local tuck = 0.09;
local features = { Eyes: 0, Smile: 0, Laugh: -tuck, Worry: -tuck };

local ball(radii, sides=6) = m.ellipsoid(radii) { sides: sides };
local onSphere(yaw, pitch, radius=headRadius) =
  local ring = radius * std.cos(pitch * radians);
  [ring * std.sin(yaw * radians), radius * std.sin(pitch * radians), ring * std.cos(yaw * radians)];
// Lays a piece on the head with its +z pointing outwards.
local at(yaw, pitch, lift=0, roll=0) = { position: onSphere(yaw, pitch, headRadius + lift), rotation: [-pitch, yaw, roll] };
local stroke(points, radius) = m.tube([onSphere(p[0], p[1], headRadius - 0.002) for p in points], radius, 1) { sides: 3, color: ink };
// Covers the head from a latitude up, with a rounded lip.
local shell(latitude, thickness, tilt) =
  local point(pitch, lift) = local p = onSphere(90, pitch, headRadius + lift); [p[0], p[1]];
  local rest = 90 - latitude;
  m.lathe([point(latitude - 1, -0.03), point(latitude + 3, thickness * 0.8)]
          + [point(latitude + rest * share, thickness) for share in [0.28, 0.52, 0.76]] + [[0, headRadius + thickness]], 1)
  { sides: 12, rotation: [-tilt, 0, 0] };

local face(look, fine) = {
  Eyes: [
    m.dome(1) { sides: 7, scale: [0.037, 0.016, 0.054], color: ink } + at(21, -4, -0.006) + { rotation: [94, 21, 0], mirror: true },
    [ball([0.013, 0.015, 0.007], 4) { color: '#ffffff' } + at(side * 21 + 2, -0.5, 0.007) for side in [-1, 1]],
  ],
  Smile: stroke([[-11, -18], [-5, -22.5], [5, -22.5], [11, -18]], 0.011),
  Laugh: m.group([
    m.extrusion([[-0.07, 0.028], [0.07, 0.028], [0.045, -0.04], [0, -0.058], [-0.045, -0.04]], 0.03) { round: if fine then 0.03 else 0, color: '#7a3040' },
    if fine then ball([0.036, 0.021, 0.008]) { position: [0, -0.029, 0.014], color: '#ff8f7d' },
  ]) + at(0, -23, -0.013),
  Worry: [
    stroke([[-9, -25], [0, -21], [9, -25]], 0.011),
    if fine then [
      stroke([[13, 13], [21, 10], [29, 8.5]], 0.009) { mirror: true },
      ball([0.019, 0.03, 0.012]) { color: '#82c4f2' } + at(26, -18, 0.004),
    ],
  ],
};

local fringe = [ball([0.16, 0.11, 0.055]) + at(lock[0], lock[1], -0.012, lock[2]) for lock in [[-22, 34, 32], [29, 33, -38]]];
local cropped = [shell(-6, 0.028, 42), fringe];
local hairs = {
  none: [],
  short: cropped,
  tuft: cropped + [
    m.tube([[0, 0.32, 0], [lock[0] * 0.3, lock[1] - 0.04, 0.02], lock], [[0, 0.05], [1, 0.014, 'InQuad']], 1) { sides: 5 }
    for lock in [[0.13, 0.46, 0.04], [-0.1, 0.42, 0.03]]
  ],
  bun: cropped + [ball(0.14, 8) + at(180, 62, 0.11)],
  pigtails: cropped + [ball([0.1, 0.17, 0.1]) { position: [0.39, -0.04, -0.1], rotation: [0, 0, 24], mirror: true }],
  curls: [shell(-6, 0.028, 42)] + [ball(0.17) + at(c[0], c[1], -0.04) for c in [[0, 48], [58, 32], [-58, 32], [120, 28], [-120, 28], [180, 30], [90, 68], [-90, 68]]],
};

local hats(look) = {
  none: [],
  cap: m.group([
    shell(17, 0.05, 0) { color: look.hatColor },
    ball([0.26, 0.028, 0.26], 8) { position: [0, 0.14, 0.3], color: look.trim },
    ball(0.04, 5) { position: [0, 0.385, 0], color: look.trim },
  ]) { rotation: [-20, 14, 0] },
  beanie: m.group([
    shell(20, 0.055, 0) { scale: [1, 1.1, 1], color: look.hatColor },
    m.torus(0.325, 0.05) { sides: 10, position: [0, 0.15, 0], color: look.trim },
    ball(0.085) { position: [0, 0.48, 0], color: look.trim },
  ]) { rotation: [-17, 0, 0] },
  party: m.group([
    m.cone(0.17, 0.36) { sides: 9, position: [0, 0.47, 0], color: look.hatColor },
    ball(0.055) { position: [0, 0.66, 0], color: look.trim },
  ]) { rotation: [-6, 0, 16] },
  straw: m.group([
    m.lathe([[0.28, 0.15], [0.52, 0.12], [0.52, 0.15], [0.3, 0.21], [0.25, 0.38], [0, 0.43]], 1) { sides: 11, color: look.hatColor },
    m.lathe([[0.312, 0.2], [0.3, 0.28], [0.26, 0.29]]) { sides: 11, color: look.trim },
  ]) { rotation: [-20, 0, 0] },
  bear: [
    shell(-22, 0.05, 62) { color: look.hatColor },
    m.group([ball([0.11, 0.11, 0.06], 7) { color: look.hatColor }, ball([0.06, 0.06, 0.03], 5) { position: [0, 0.01, 0.042], color: look.trim }])
    { position: [0.26, 0.32, 0], mirror: true },
  ],
  sprout: m.group([
    m.tube([[0, 0.32, 0], [0.01, 0.48, 0]], 0.015) { sides: 4 },
    [ball([0.11, 0.022, 0.06]) { position: [side * 0.1, 0.51, 0], rotation: [35, 0, side * 24] } for side in [-1, 1]],
  ]) { color: look.hatColor },
  bow: m.group([ball([0.1, 0.07, 0.04]) { position: [0.085, 0, 0], mirror: true }, ball(0.045, 5)]) { color: look.hatColor } + at(30, 50, 0.065, -25),
  crown: m.group([
    m.cylinder(0.16, 0.12) { topRadius: 0.19, sides: 10, position: [0, 0.37, 0] },
    m.cone(0.055, 0.12) { sides: 4, position: [0, 0.48, 0.14], repeat: { count: 5, rotation: [0, 72, 0] } },
  ]) { rotation: [-6, 0, -12], color: look.hatColor },
};

local head(look, fine) =
  local painted = face(look, fine);
  m.group([
    m.sphere(headRadius) { sides: 14, color: look.skin },
    ball([0.034, 0.028, 0.03], 5) { color: look.joints } + at(0, -11),
    m.dome(1) { sides: 6, scale: [0.055, 0.013, 0.038], color: look.cheeks } + at(38, -17, -0.007) + { rotation: [107, 38, 0], mirror: true },
    if fine && look.hat != 'bear' then ball([0.035, 0.06, 0.05]) { position: [0.325, -0.05, 0.02], color: look.skin, mirror: true },
    m.group([hairs[look.hair]]) { color: look.hairColor },
    hats(look)[look.hat],
    [m.group([painted[name]]) { bone: name, position: [0, 0, features[name]] } for name in std.objectFields(features)],
  ]) { position: headCenter };

// The body. Each limb is in its bone's own space, as on the right side.

local peg(radius, endRadius, length, lean=0) =
  m.group([m.capsule(endRadius, length + radius + endRadius) { topRadius: radius, sides: 6, position: [0, (radius - length - endRadius) / 2, 0] }])
  { rotation: [0, 0, lean] };
local trunk(profile) = m.lathe(profile, 1) { sides: 10, scale: [1, 1, 0.84] };

local limbs(look, fine) = {
  hips: trunk([[0, -0.11], [0.15, -0.075], [0.2, 0.02], [0.19, 0.09], [0, 0.14]]) { color: look.trousers },
  waist: trunk([[0, -0.01], [0.205, -0.02], [0.226, 0.02], [0.205, 0.15], [0, 0.22]]) { color: look.shirt },
  chest: [
    trunk([[0, -0.07], [0.208, -0.02], [0.212, 0.1], [0.19, 0.21], [0, 0.28]]) { color: look.shirt },
    m.lathe([[0.2, -0.045], [0.222, -0.03], [0.22, 0.025], [0.2, 0.04]]) { sides: 10, scale: [1, 1, 0.84], color: look.trim },
    if fine then [
      m.torus(0.105, 0.035) { sides: 8, position: [0, 0.255, 0], color: look.trim },
      m.extrusion(m.star(0.058, 0.03), 0.024, 0.006) { round: 0.008, detail: 0.3, position: [0, 0.115, 0.176], rotation: [-4, 0, 0], color: look.trim },
    ],
  ],
  head: head(look, fine),
  arm: [
    peg(0.078, 0.072, 0.14, 24) { position: [-0.035, -0.005, 0], color: look.shirt },
    if fine then ball(0.06) { position: [0.04, -0.2, 0], color: look.joints },
  ],
  forearm: peg(0.055, 0.05, 0.14, 5) { color: look.skin },
  hand: m.group([
    ball([0.068, 0.08, 0.075]) { position: [0, -0.05, 0] },
    if fine then ball([0.028, 0.045, 0.03], 5) { position: [-0.022, -0.035, 0.066], rotation: [-45, 0, 0] },
  ]) { color: look.skin },
  thigh: [
    peg(0.108, 0.094, 0.17) { position: [-0.004, 0.035, 0], color: look.trousers },
    if fine then ball(0.071) { position: [0, -0.24, 0], color: look.joints },
  ],
  shin: peg(0.066, 0.06, 0.2) { color: look.skin },
  foot: [
    m.dome(1) { sides: 8, scale: [0.095, 0.125, 0.15], position: [0, -0.1, 0.045], color: look.shoes },
    m.lathe([[0, 0], [0.97, 0], [1.04, 0.036], [0.9, 0.04]]) { sides: 8, scale: [0.095, 1, 0.15], position: [0, -0.13, 0.045], color: cream },
  ],
};

// A workshop mannequin: turned pieces between ball joints. Its material is the wood; these colours only stain it.
local mannequinLimbs(look, fine) =
  local joint(radius, position=[0, 0, 0]) = ball(radius, 7) { position: position, color: '#b98a66' };
  local painted = face(look, fine);
  local target = m.group([
    m.dome(1) { sides: 8, scale: [ring[0], ring[1], ring[0]], color: ring[2] }
    for ring in [[0.115, 0.034, '#f0665c'], [0.078, 0.044, '#ffffff'], [0.042, 0.053, '#f0665c']]
  ]);
  {
    hips: trunk([[0, -0.09], [0.13, -0.075], [0.19, 0.01], [0.165, 0.085], [0, 0.1]]),
    waist: joint(0.125, [0, 0.075, 0]),
    chest: [
      trunk([[0, -0.035], [0.14, -0.025], [0.2, 0.08], [0.215, 0.19], [0.14, 0.245], [0, 0.255]]),
      target { position: [0, 0.125, 0.148], rotation: [97, 0, 0] },
    ],
    head: [
      joint(0.07, [0, -0.01, 0]),
      m.group([
        m.sphere(headRadius) { sides: 14 },
        m.group([m.cylinder(0.03, 0.09, 0.012) { sides: 6, rotation: [90, 0, 0], color: '#d9a078' }]) + at(0, -11, 0.02),
        m.dome(1) { sides: 6, scale: [0.05, 0.011, 0.05], color: '#ff9c9c' } + at(38, -17, -0.006) + { rotation: [107, 38, 0], mirror: true },
        m.cylinder(0.05, 0.05, 0.012) { sides: 6, position: [0, 0.335, 0], color: '#b98a66' },
        [m.group([painted[name]]) { bone: name, position: [0, 0, features[name]] } for name in std.objectFields(features)],
      ]) { position: headCenter },
    ],
    arm: [joint(0.066), peg(0.06, 0.047, 0.065, 11) { position: [0.016, -0.075, 0] }],
    forearm: [joint(0.048), peg(0.05, 0.04, 0.06, 5) { position: [0.005, -0.063, 0] }],
    hand: [joint(0.036), ball([0.045, 0.07, 0.062]) { position: [0, -0.07, 0] }],
    thigh: [joint(0.075), peg(0.082, 0.06, 0.075) { position: [0, -0.09, 0] }],
    shin: [joint(0.06), peg(0.064, 0.046, 0.085) { position: [0, -0.08, 0] }],
    foot: [joint(0.046), m.box([0.15, 0.1, 0.27], 0.046) { detail: 0.5, position: [0, -0.08, 0.05] }],
  };

local plainLook = {
  skin: '#f6d9a8',
  joints: '#e8b67c',
  cheeks: '#ffab9a',
  shirt: '#ff8f7d',
  trim: cream,
  trousers: '#4a94d0',
  shoes: '#dd5f53',
  hair: 'tuft',  // none, short, tuft, bun, pigtails, curls
  hairColor: '#9c6638',
  hat: 'none',  // none, cap, beanie, party, straw, bear, sprout, bow, crown
  hatColor: '#ffcb52',
};
local oak = { skin: '#e8b97e', joints: '#cf9556', cheeks: '#f59480' };
local walnut = { skin: '#c48d58', joints: '#a36f3e', cheeks: '#dd7a66' };

local material = { gloss: 0.55, rim: 0.25, rimColor: '#fff0e0' };
// Crowds do without ears, thumbs and the like.
local limbsAt(look, detail) = std.get(look, 'limbs', limbs)(plainLook + look, detail > 1);
local materialOf(look) = std.get(look, 'material', material);
local limbMesh(parts, b) =
  m.group([parts[b.kind]]) { bone: b.name } + (if b.side < 0 then { scale: [-1, 1, 1] } else {});
local bodyMesh(parts, b) =
  m.group([limbMesh(parts, b), [bodyMesh(parts, child) for child in childrenOf[b.name]]]) { position: b.position };

local featureObjects = [{ name: name, position: [0, headCenter[1], features[name]] } for name in std.objectFields(features)];
local boneObject(b, perBone) = {
  name: b.name,
  position: b.position,
  children: [boneObject(child, perBone) for child in childrenOf[b.name]] + (if b.key == 'head' then featureObjects else []),
} + perBone(b);
local rig(perBone) = { name: 'Bip001', children: [boneObject(bones[0], perBone)] };

{
  height: 1.8,
  bones: bones,
  tuck: tuck,
  material: material,

  // Ten that can be told apart from any side. A look may set any member of `plainLook`.
  looks: [
    {},
    { shirt: '#82c4f2', trousers: '#5b5878', shoes: '#ffcb52', hair: 'short', hat: 'cap', hatColor: '#dd5f53' },
    oak { shirt: '#ffcb52', trousers: '#45ad8c', shoes: '#9c6638', hair: 'bun', hairColor: '#55455c' },
    { shirt: '#b6a1ee', trousers: '#8468cf', shoes: '#ff8f7d', hair: 'pigtails', hairColor: '#e8863c', hat: 'bow', hatColor: '#7fd8b6' },
    walnut { shirt: '#7fd8b6', trousers: '#fdf1dc', shoes: '#4a94d0', hair: 'curls', hairColor: '#4a3a48' },
    oak { shirt: '#dd5f53', trousers: '#5b5878', shoes: '#45ad8c', hair: 'short', hat: 'beanie', hatColor: '#45ad8c' },
    { shirt: '#8fcb5a', trousers: '#9c6638', shoes: '#e09c22', hair: 'none', hat: 'sprout', hatColor: '#4f9440' },
    walnut { shirt: '#fffaf0', trim: '#4a94d0', trousers: '#4a94d0', hair: 'short', hairColor: '#4a3a48', hat: 'straw', hatColor: '#ffdf8a' },
    { shirt: '#e09c22', trim: '#ffd9d0', trousers: '#9c6638', shoes: '#5b5878', hair: 'none', hat: 'bear', hatColor: '#b67b48' },
    oak { shirt: '#ffb3c7', trousers: '#dd5f53', shoes: '#8468cf', hair: 'short', hairColor: '#ffe08a', hat: 'party', hatColor: '#8468cf' },
  ],

  // The look for a figure that gets broken: plainly a thing, and nobody.
  mannequin: {
    limbs:: mannequinLimbs,
    material: { color: '#fbd7a0', gloss: 0.45, rim: 0.22, rimColor: '#fff0e0', grain: 0.4, grainScale: 26 },
  },

  // The skinned mesh alone. `detail` is 1 for a crowd and 2 or 3 from close by.
  mesh(look={}, detail=1):: m.group([bodyMesh(limbsAt(look, detail), bones[0])]) { detail: detail },

  // `perBone` returns members for a bone's object; `children+: [...]` puts a prop into a hand.
  skinned(look={}, detail=1, perBone=function(bone) {}, clips='kit/figureClips', state='idle'):: {
    name: 'Figure',
    Animator: { clips: clips, startState: state },
    children: [rig(perBone), { name: 'render', MeshRenderer: { mesh: $.mesh(look, detail), material: materialOf(look), rig: '../Bip001' } }],
  },

  jointed(look={}, detail=2, perBone=function(bone) {}):: {
    local parts = limbsAt(look, detail),
    name: 'Figure',
    children: [
      rig(perBone),
      {
        name: 'render',
        children: [
          { name: b.key, MeshRenderer: { mesh: limbMesh(parts, b) { detail: detail }, material: materialOf(look), rig: '../../Bip001' } }
          for b in bones
        ],
      },
    ],
  },
}
