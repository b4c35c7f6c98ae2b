// The sugar cakes: a honey disc on a tin, a shape pressed into it, and a ring of pieces that part from the shape
// one by one as the needle runs round it. Each cake is drawn in units of its own; the template shrinks it.
local m = import 'mesh.libsonnet';
local stage = import 'stage.libsonnet';

local tau = 6.283185307;
local samples = 120;
local pieces = 12;
local radius = 4;
local depth = 0.5;
// How far a piece slides out when it parts.
local apart = 1.05;

local cross(a, b) = a[0] * b[1] - a[1] * b[0];
local sub(a, b) = [a[0] - b[0], a[1] - b[1]];
local angleAt(i) = tau / 4 + tau * i / samples;
local towards(i) = [std.cos(angleAt(i)), std.sin(angleAt(i))];

// Where a ray from the middle first meets an outline.
local reach(outline, d) =
  local n = std.length(outline);
  local hits = [
    local p = outline[e], q = outline[(e + 1) % n], edge = sub(q, p), det = cross(d, edge);
    if std.abs(det) < 1e-9 then null
    else
      local t = cross(p, edge) / det, s = cross(p, d) / det;
      if t > 0 && s >= -1e-6 && s <= 1 + 1e-6 then t else null
    for e in std.range(0, n - 1)
  ];
  std.foldl(std.min, [h for h in hits if h != null], 1e9);

local polygon(points) = points;
local heartOutline = [
  local t = tau * i / 72;
  [0.19 * 16 * std.pow(std.sin(t), 3), 0.19 * (13 * std.cos(t) - 5 * std.cos(2 * t) - 2 * std.cos(3 * t) - std.cos(4 * t)) + 0.5]
  for i in std.range(0, 71)
];
local corners(count, outer, inner) = [
  local r = if i % 2 == 0 then outer else inner, a = tau / 4 + tau * i / count / 2;
  [r * std.cos(a), r * std.sin(a)]
  for i in std.range(0, 2 * count - 1)
];
local triangle = [[3.1 * std.cos(tau / 4 + tau * i / 3), 3.1 * std.sin(tau / 4 + tau * i / 3) - 0.35] for i in [0, 1, 2]];

local flower = [
  local a = tau * i / 120, r = 2.35 + 0.5 * std.cos(6 * (a - tau / 4));
  [r * std.cos(a), r * std.sin(a)]
  for i in std.range(0, 119)
];

// One for each of the seven places at the table.
local shapes = {
  circle: { outline: null, r: 2.6 },
  triangle: { outline: triangle },
  star: { outline: corners(5, 3.15, 1.45) },
  heart: { outline: heartOutline },
  diamond: { outline: [[0, 3.2], [-2.2, 0], [0, -3.2], [2.2, 0]] },
  flower: { outline: flower },
  square: { outline: [[-2.2, -2.2], [2.2, -2.2], [2.2, 2.2], [-2.2, 2.2]] },
};

local honey = '#e9a53c', caramel = '#c9782a', crust = '#f6c869';

local cake(name, shape) =
  local ring = [
    local d = towards(i);
    local r = if shape.outline == null then shape.r else reach(shape.outline, d);
    [r * d[0], r * d[1]]
    for i in std.range(0, samples - 1)
  ];
  local at(i) = ring[i % samples];
  local lengths = std.foldl(function(sums, i) sums + [sums[std.length(sums) - 1] + std.sqrt(std.pow(at(i + 1)[0] - at(i)[0], 2) + std.pow(at(i + 1)[1] - at(i)[1], 2))], std.range(0, samples - 1), [0]);
  local total = lengths[samples];
  local step = samples / pieces;
  local rim(i) = [radius * towards(i)[0], radius * towards(i)[1]];
  local flat(outline, color, lift=0) = m.group([m.extrusion(outline, depth, 0.08) { rotation: [90, 0, 0], color: color }]) { position: [0, depth / 2 + lift, 0] };
  local mid(k) = towards(k * step + step / 2);
  local piece(k) = {
    name: 'Piece_' + (k + 1),
    SugerCakeSmallController: {
      m_SeparatePosition: [apart * mid(k)[0], 0, apart * mid(k)[1]],
      m_IsHaveBaby: true,
      m_BabyFragmentObj: '../Crack_' + (k + 1),
    },
    MeshRenderer: {
      mesh: flat([rim(i) for i in std.range(k * step, (k + 1) * step)] + [at(i) for i in std.reverse(std.range(k * step, (k + 1) * step))], honey),
      material: stage.clay(),
    },
  };
  // A sliver of the shape itself, which snaps off when the needle is held on too long.
  local crack(k) =
    local a = k * step + step / 2 - 2, b = k * step + step / 2 + 2;
    local inner = [0.55 * at(k * step + step / 2)[0], 0.55 * at(k * step + step / 2)[1]];
    {
      name: 'Crack_' + (k + 1),
      active: false,
      SugerCakeSmallController: { m_SeparatePosition: [0.5 * mid(k)[0], 0, 0.5 * mid(k)[1]] },
      MeshRenderer: { mesh: flat([at(a), at(b), inner], crust, 0.01), material: stage.clay() },
    };
  {
    name: name,
    resource: 'squid_assetbundle/TQ/Level_02Prefab/' + name,
    package: 'squid_assetbundle',
    SugarCakeMainController: {
      m_PerList: [lengths[(k + 1) * step] / total for k in std.range(0, pieces - 2)] + [1],
      m_FragmentObjList: ['Piece_' + (k + 1) for k in std.range(0, pieces - 1)],
    },
    children: [
      stage.solid('Tin', m.lathe([[0, -0.45], [5.3, -0.45], [5.5, -0.2], [5.35, -0.2], [5.15, -0.38], [0, -0.38]]), stage.metal('#dfe3ee')) { MeshRenderer+: { receivesShadows: false } },
      stage.solid('Shape', m.group([
        flat(ring, crust),
        m.tube([[p[0], depth + 0.03, p[1]] for p in ring], 0.07) { closed: true, sides: 6, color: caramel },
      ]), stage.clay()),
    ] + [piece(k) for k in std.range(0, pieces - 1)] + [crack(k) for k in std.range(0, pieces - 1)] + [
      {
        name: 'Spline_' + name,
        'TQ::SplineComputer': { closed: true },
        children: [{ name: 'p' + i, position: [at(i)[0], depth + 0.05, at(i)[1]] } for i in std.range(0, samples - 1)],
      },
    ],
  };

{
  names: std.objectFields(shapes),
  templates: [cake(name, shapes[name]) for name in std.objectFields(shapes)],
}
