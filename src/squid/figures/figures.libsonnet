// The ten wind-up toys that play the staged games. Each has a colour and a hat of its own and a
// key in its back. Number 8 is the player's.
local figure = import 'figure.libsonnet';
local m = import 'mesh.libsonnet';
local palette = import 'palette.libsonnet';

local painted(light, mid, dark, hat, hatColor) = {
  skin: light,
  joints: dark,
  cheeks: '#ff9d94',
  shirt: mid,
  trousers: dark,
  shoes: hatColor,
  hair: 'none',
  hat: hat,
  hatColor: hatColor,
};
local inHue(hue, face, hat, hatColor) = painted(face, palette[hue].mid, palette[hue].dark, hat, hatColor);

local aerial = m.group([
  m.cylinder(0.018, 0.2) { sides: 4, position: [0, 0.7, 0], color: '#5b5878' },
  m.sphere(0.075) { sides: 7, position: [0, 0.84, 0], color: palette.coral.dark },
  m.cylinder(0.11, 0.1) { sides: 8, position: [0.34, 0.3, 0], rotation: [0, 0, 90], color: palette.coral.dark, mirror: true },
]);
local rabbitEars = m.ellipsoid([0.085, 0.27, 0.055]) { sides: 7, position: [0.15, 0.8, 0], rotation: [0, 0, -13], color: '#fffaf0', mirror: true };

local toys = [
  inHue('sky', '#a9d9fa', 'cap', palette.honey.mid),
  inHue('lilac', '#d2c3f7', 'party', palette.coral.mid),
  inHue('leaf', '#bfe58c', 'sprout', palette.leaf.dark),
  painted('#ffc9dc', '#ff9fc0', '#e06c9a', 'bow', palette.lilac.dark),
  inHue('mint', '#a8ebcf', 'beanie', palette.sky.dark),
  painted('#cfd4e6', '#9aa1c0', '#5b5878', 'none', palette.coral.dark) { topper: aerial },
  inHue('wood', '#e8b97e', 'bear', '#b67b48'),
  painted('#ffd95e', '#ff7a68', '#d9483e', 'crown', '#35b6e8'),
  painted('#ffa84a', '#f5902f', '#c96a1c', 'straw', '#ffe9a0'),
  painted('#fffaf0', '#5f7fd8', '#3f56a8', 'none', '#fffaf0') { topper: rabbitEars },
];

local key = m.group([
  m.cylinder(0.025, 0.16) { sides: 5, position: [0, 0, -0.06], rotation: [90, 0, 0] },
  m.torus(0.075, 0.03) { sides: 8, position: [0.095, 0, -0.15], rotation: [90, 0, 0], mirror: true },
]) { color: '#ffd25e' };

// A dollop of wet paint that runs down the head. It is white, to be tinted.
local paint = m.group([
  m.sphere(0.395) { from: 28, sides: 10 },
  [
    m.group([m.ellipsoid([0.085, 0.17, 0.05]) { sides: 5, position: [0, drip[1], 0.31], rotation: [-22, 0, 0] }]) { rotation: [0, drip[0], 0] }
    for drip in [[5, 0.17], [52, 0.12], [110, 0.15], [165, 0.1], [215, 0.15], [262, 0.1], [312, 0.16]]
  ],
]) { position: [0, 0.3, 0] };

local piece(name, mesh, position=null) = { name: name, position: position, MeshRenderer: { mesh: mesh, material: figure.material, castsShadows: false } };

{
  count: std.length(toys),
  // A toy's template is this many times the size of the kit's figure.
  size: 10,

  // `number` counts from 1.
  toy(number, detail=1, clips='kit/figureClips', state='idle')::
    local look = toys[number - 1];
    local extras(bone) =
      if bone.key == 'chest' then { children+: [piece('Key', key { detail: detail }, [0, 0.08, -0.17])] }
      else if bone.key == 'head' then {
        children+: [piece('Paint', paint) { active: false }, if 'topper' in look then piece('Topper', look.topper { detail: detail })],
      }
      else {};
    local body = figure.skinned(look, detail, extras, clips, state);
    body { children: [{ name: 'Body', scale: $.size, children: body.children }] },
}
