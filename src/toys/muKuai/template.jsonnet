local kit = import 'kit.libsonnet';
local m = import 'mesh.libsonnet';
local stage = import 'stage.libsonnet';
local wood = import 'toys/wood/wood.libsonnet';

local depth = 0.8;
local floor = -4.3, ceiling = 3.95;
local paint = { red: '#ff7d6b', yellow: '#ffc63f', green: '#62d0a8', blue: '#62b2ee', purple: '#ad93ee', lime: '#9ad35c', bare: '#f7d9a6' };

local arc(radius, y, steps) = [[radius * std.cos(3.14159265 * i / steps), y + radius * std.sin(3.14159265 * i / steps)] for i in std.range(0, steps)];

// `at` is [x, height of its middle above the floor].
local piece(name, at, voice, mass, mesh, extras=[]) = wood.sounding('muKuai/' + voice, 'muKuai/slide') {
  name: name,
  position: [at[0], floor + at[1]],
  Body2D: { mass: mass, gravityScale: 1.5, drag: 0.15, angularDrag: 0.4, continuous: true },
  CubettoLegno+: { enterGame_MuKuai_1: '^' },
  children: [stage.solid('Picture', mesh, wood.stain()) { children: extras }],
};
local surface = { friction: 0.55, bounciness: 0.12 };

local brick(name, size, color, at, voice='middle', extras=[]) =
  piece(name, at, voice, size[0] * size[1], m.box(size + [depth], 0.07) { color: paint[color], position: [0, 0, depth / 2] }, extras)
  { BoxCollider2D: surface { size: [size[0] - 0.015, size[1] - 0.015] } };

local cube(face, at) = brick('Cube-' + face, [0.95, 0.95], 'bare', at, extras=[
  stage.backdrop('Sign', m.quad([0.88, 0.88]), stage.matte() { texture: 'muKuai/' + face, transparent: true, rim: 0 }, [0, 0, -0.004]),
]);

local cut(name, outline, color, at, voice, mass, round=0.06) =
  piece(name, at, voice, mass, wood.block(outline, depth, round=round) { color: paint[color] })
  { PolygonCollider2D: surface { points: outline } };

local arch(name, color, at) = cut(name, [[0.95, -0.475], [0.95, 0.475], [-0.95, 0.475], [-0.95, -0.475]] + std.reverse(arc(0.52, -0.475, 10)), color, at, 'low', 1.3);
local roof(name, width, height, color, at) = cut(name, [[-width / 2, -height / 3], [width / 2, -height / 3], [0, height * 2 / 3]], color, at, 'high', 0.6);
local dome(name, color, at) = cut(name, arc(0.45, -0.2, 12), color, at, 'high', 0.4);

local wheel(name, radius, color, at) =
  piece(name, at, 'high', 0.6, m.group([
    m.cylinder(radius, radius, 0.05) { rotation: [90, 0, 0], position: [0, 0, radius / 2], color: paint[color] },
    wood.block(m.star(radius * 0.68, radius * 0.34), 0.06, 0.015, 0.03) { position: [0, 0, 0], color: '#fff3dc' },
  ])) { CircleCollider2D: surface { radius: radius }, Body2D+: { angularDrag: 1.2 } };

// A little town, narrow enough for the narrowest box, with a few blocks still to fall on it.
local blocks = [
  arch('Gate', 'red', [-1.2, 0.5]),
  cube('a', [-1.68, 1.48]),
  cube('b', [-0.7, 1.48]),
  brick('Beam', [1.95, 0.45], 'yellow', [-1.2, 2.21], 'low'),
  cube('star', [-1.3, 2.94]),
  roof('Roof', 1.3, 0.75, 'purple', [-1.3, 4.55]),
  wheel('Wheel', 0.38, 'red', [0.22, 0.39]),
  brick('Post1', [0.45, 1.4], 'green', [0.97, 0.72]),
  brick('Post2', [0.45, 1.4], 'green', [1.95, 0.72]),
  brick('Lintel', [1.6, 0.45], 'purple', [1.42, 1.67], 'low'),
  cube('c', [1.45, 2.4]),
  cube('heart', [1.4, 3.38]),
  roof('Spire', 1, 1.15, 'blue', [1.4, 4.35]),
  brick('Brick', [0.7, 0.7], 'lime', [-1.3, 3.8], 'high'),
  dome('Dome', 'blue', [0.22, 1.5]),
  wheel('Button', 0.26, 'yellow', [1.45, 0.4]),
];

// Where a side meets the mural; `way` points into the box.
local shade(way) = {
  name: 'Shade',
  position: [way * 0.75, 0, depth + 0.11],
  SpriteRenderer: { sprite: 'muKuai/shade', size: [0.5, 10], flipX: way < 0, color: [1, 1, 1, 0.75 + way / 4] },
};

// The game moves the sides to suit the screen's shape; each is one unit thick.
local board(name, size, position) = stage.backdrop(name, m.box(size + [depth + 0.5], 0.08), stage.wood('#e6b374', 6) { gloss: 0, rim: 0 }, position + [depth / 2])
                                    { MeshRenderer+: { receivesShadows: name == 'Floor' } };
local side(name, x) = kit.group(name, [board('Board', [14, 1], [0, 0]) { rotation: 90 }, shade(-std.sign(x))], [x, 0])
                      { BoxCollider2D: surface { size: [1, 20] } };
local end(name, y) = board(name, [9, 3], [0, y]) { position: [0, y, depth / 2 - 0.06], BoxCollider2D: surface { size: [12, 3] } };

kit.game('ab1_', 'enterGame_muKuai') {
  enterGame_muKuai: { leftSide: '#LeftSide', rightSide: '#RightSide' },
  children: [
    stage.camera([0, -0.6, -17], fieldOfView=35.4, hue='sky') { Camera+: { keepWidth: false }, ColliderPicker: {} },
    stage.light(turn=-22, softness=0.12, height=30) { Light+: { shadowStrength: 0.6, intensity: 0.95 } },
    stage.backdrop('Mural', m.quad([6.4, 10.6]), stage.matte() { texture: 'muKuai/mural', rim: 0 }, [0, 0.2, depth + 0.12]),
    kit.group('sides', [side('LeftSide', -3.316), side('RightSide', 3.313), end('Floor', floor - 1.5), end('Lid', ceiling + 1.5)]),
    kit.group('Blocks', blocks),
    wood.sprite('Bunting', 'muKuai/bunting') { position: [0, ceiling - 0.2, depth + 0.1] },
    wood.sprite('Frieze', 'muKuai/frieze') { position: [0, floor - 0.48, -0.32] },
    wood.fingers,
    kit.canvas('GameCanvas', [kit.hint('Hint', '搭起来，再推倒', 'Stack them up, knock them down', 740) { anchor: [0.5, 0.048], Image+: { color: kit.palette.cream.light } }]),
  ],
}
