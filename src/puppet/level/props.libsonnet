// Vertex-coloured mesh pieces for the levels' scenery, sized for a puppet 9 units tall. Most stand on their origin.
local m = import 'mesh.libsonnet';
local p = import 'palette.libsonnet';

{
  local props = self,

  steel: '#aab2cc',
  slate: '#5b5878',

  block(size, position, color, radius=0):: m.box(size, radius) { position: position, color: color, detail: 0.5 },
  // Faces -z.
  panel(size, position, color):: m.quad(size) { position: position, color: color },
  // Faces up.
  patch(size, position, color):: m.plane(size) { position: position, color: color },
  ball(radii, position, color, sides=12):: m.ellipsoid(radii) { position: position, color: color, sides: sides },
  post(radius, height, foot, color, sides=10, bevel=0)::
    m.cylinder(radius, height, bevel) { position: [foot[0], foot[1] + height / 2, foot[2]], color: color, sides: sides },
  // Faces -z.
  disc(radius, depth, position, color, sides=20)::
    m.cylinder(radius, depth) { position: position, rotation: [90, 0, 0], color: color, sides: sides },
  rod(path, radius, color, smooth=0):: m.tube(path, radius, smooth) { color: color, sides: 6 },
  plate(outline, depth, position, color, bevel=0):: m.extrusion(outline, depth, bevel) { position: position, color: color, detail: 0.5 },
  row(piece, count, step):: m.group([piece]) { repeat: { count: count, position: step } },
  grid(piece, across, up, step):: self.row(self.row(piece, across, [step[0], 0, 0]), up, [0, step[1], 0]),
  placed(piece, position, scale=1, turn=0):: m.group([piece]) { position: position, scale: scale, rotation: [0, turn, 0] },
  // A colour that runs from the bottom of a piece to its top.
  shaded(low, high):: [[0, low], [1, high]],

  cloud(position, scale=1, color='#ffffff'):: self.placed([
    props.ball(puff[0], puff[1], color, 10)
    for puff in [[[4, 3.4, 3], [0, 1, 0]], [[3.2, 2.4, 2.6], [-4, 0, 0]], [[3.4, 2.6, 2.6], [4, 0.2, 0]], [[2.4, 1.5, 2], [7, -0.6, 0]]]
  ], position, scale),

  tree(position, scale=1, hue=p.leaf):: self.placed([
    props.post(0.6, 6, [0, 0, 0], p.wood.dark, 6),
    [props.ball(crown[0], crown[1], props.shaded(hue.dark, hue.mid), 9) for crown in [[3.4, [0, 8.6, 0]], [2.3, [-2.2, 6.6, -0.6]], [2.4, [2.2, 6.9, -0.4]]]],
  ], position, scale),

  pine(position, scale=1, hue=p.mint):: self.placed([
    props.post(0.5, 3, [0, 0, 0], p.wood.dark, 5),
    [m.cone(3.6 - tier * 0.85, 5) { sides: 8, position: [0, 4.5 + tier * 2.6, 0], color: props.shaded(hue.dark, hue.mid) } for tier in [0, 1, 2]],
  ], position, scale),

  rock(radii, position, color, seed=1):: m.ellipsoid(radii) {
    sides: 7,
    rough: { height: radii[1] * 0.22, size: radii[0], seed: seed },
    faceted: true,
    position: position,
    color: color,
  },

  flowerPot(position, color, scale=1):: self.placed([
    m.lathe([[0, 0], [0.7, 0], [0.95, 1.3], [1.1, 1.3], [1.1, 1.7], [0, 1.7]]) { sides: 10, color: p.coral.dark },
    props.ball([1.2, 1.1, 1.2], [0, 2.4, 0], props.shaded(p.leaf.dark, p.leaf.mid), 8),
    [props.ball(0.34, at, color, 6) for at in [[-0.6, 2.9, -0.7], [0.5, 3.2, -0.5], [0.3, 2.4, -1.1]]],
  ], position, scale),

  trafficCone(position):: self.placed([
    props.block([2.2, 0.3, 2.2], [0, 0.15, 0], p.coral.dark, 0.1),
    m.lathe([[0.85, 0.3], [0.22, 3], [0, 3]]) { sides: 10, color: p.coral.mid },
    m.lathe([[0.65, 1.3], [0.48, 2]]) { sides: 10, color: p.white },
  ], position),

  // Warning stripes along x, facing -z.
  stripes(count, height, position):: self.placed([
    props.panel([count * height * 2, height], [0, 0, 0], p.honey.mid),
    props.row(props.plate([[0, -height / 2], [height, -height / 2], [height * 1.6, height / 2], [height * 0.6, height / 2]], 0.06, [-count * height, 0, 0], p.ink), count, [height * 2, 0, 0]),
  ], position),

  // Its axle is z.
  wheel(radius, width, hub=p.cream.light):: m.group([
    m.cylinder(radius, width, width * 0.3) { sides: 16, detail: 0.9, rotation: [90, 0, 0], color: p.ink },
    props.disc(radius * 0.58, width + 0.1, [0, 0, 0], hub, 14),
    props.block([radius * 1.05, radius * 0.2, width + 0.2], [0, 0, 0], p.coral.dark) { repeat: { count: 2, rotation: [0, 0, 90] } },
  ]),
}
