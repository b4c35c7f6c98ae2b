// The jointed toy figure: 1.8 units tall, standing on its origin and facing +z.
//
//   local figure = import 'figure.libsonnet';
//   figure.skinned(figure.looks[3]) { name: 'Runner' }            one mesh, cheap enough for a crowd
//   figure.skinned(figure.looks[0], detail=2)                     for a close-up
//   figure.jointed(perBone=function(bone) { Body: { ... } })      a rigid mesh for each limb, so limbs can fly off
//
// Both have the same tree of bone objects (`figure.bones`) and keep their meshes under the child "render".
local m = import 'mesh.libsonnet';

local ink = '#3d3a50';
local cream = '#fffaf0';

local limb(from, to, radius) = { from: from, to: to, radius: radius };
local bone(key, name, parent, position, shape, mass) =
  { key: key, name: name, parent: parent, position: position, shape: shape, mass: mass, side: 0, kind: key };
local pair(kind, name, parent, position, shape, mass) = [
  local flip(point) = [point[0] * side.sign, point[1], point[2]];
  local above = if parent == 'Spine1' || parent == 'Pelvis' then parent else side.letter + ' ' + parent;
  bone(kind + side.letter, 'Bip001 %s %s' % [side.letter, name], 'Bip001 ' + above, flip(position), limb(flip(shape.from), flip(shape.to), shape.radius), mass)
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

local childrenOf(name) = [child for child in bones if child.parent == name];
local boneObject(b, perBone) = { name: b.name, position: b.position, children: [boneObject(c, perBone) for c in childrenOf(b.name)] } + perBone(b);

{
  height: 1.8,
  bones: bones,
  looks: [{}],

  jointed(look={}, detail=1.5, perBone=function(bone) {}):: {
    name: 'Figure',
    children: [{ name: 'Bip001', children: [boneObject(bones[0], perBone)] }, { name: 'render' }],
  },
}
