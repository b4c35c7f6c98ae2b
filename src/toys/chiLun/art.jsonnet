local palette = import 'palette.libsonnet';
local svg = import 'svg.libsonnet';
local train = import 'train.libsonnet';

local rad = 3.14159265 / 180;
local m = train.module;
local point(r, degrees) = '%.2f %.2f' % [r * std.cos(degrees * rad), r * std.sin(degrees * rad)];

// The outline of a gear with a tooth pointing along +x: each tooth rises from the root circle, is narrower at its
// tip than at its foot, and leaves a little play in the gap of the gear it meets.
local outline(teeth, radius) =
  local pitch = 360 / teeth, tip = radius + m * 0.95, root = radius - m * 1.2;
  'M' + std.join('L', std.flattenArrays([
    local a = k * pitch;
    [
      point(root, a - 0.5 * pitch),
      point(root, a - 0.29 * pitch),
      point(radius - m * 0.4, a - 0.25 * pitch),
      point(radius + m * 0.4, a - 0.2 * pitch),
      point(tip, a - 0.13 * pitch),
      point(tip, a + 0.13 * pitch),
      point(radius + m * 0.4, a + 0.2 * pitch),
      point(radius - m * 0.4, a + 0.25 * pitch),
      point(root, a + 0.29 * pitch),
    ]
    for k in std.range(0, teeth - 1)
  ])) + 'Z';

// What turns: the body and its teeth, the holes and the hub, all shaded the same way round so that they look right
// at any angle. The light and the gleam lie on a picture of their own that stays still.
local gear(g) =
  local size = 2 * (g.radius + m * 1.4), hue = palette[g.hue], body = outline(g.teeth, g.radius);
  local holes = if g.teeth >= 14 then 6 else 4, holeAt = g.radius * 0.55, hole = g.radius * (if g.teeth >= 14 then 0.2 else 0.17);
  svg.centred(size, size, [
    |||
      <radialGradient id="face" r=".5"><stop offset=".55" stop-color="%(mid)s"/><stop offset=".85" stop-color="%(mid)s"/><stop offset="1" stop-color="%(dark)s"/></radialGradient>
      <path d="%(body)s" fill="url(#face)" stroke="%(dark)s" stroke-width="4" stroke-linejoin="round"/>
      <circle r="%(rim)d" fill="none" stroke="%(dark)s" stroke-width="5" opacity=".45"/>
      <circle r="%(rim2)d" fill="none" stroke="%(light)s" stroke-width="3" opacity=".7"/>
    ||| % { light: hue.light, mid: hue.mid, dark: hue.dark, body: body, rim: g.radius - m * 1.6, rim2: g.radius - m * 1.6 - 5 },
    svg.times(holes, function(i)
      local a = (i + 0.5) * 360 / holes, x = holeAt * std.cos(a * rad), y = holeAt * std.sin(a * rad);
      '<circle cx="%.2f" cy="%.2f" r="%.2f" fill="%s"/><circle cx="%.2f" cy="%.2f" r="%.2f" fill="#b08a58"/>'
      % [x, y, hole + 4, hue.dark, x, y, hole]),
    |||
      <circle r="%(hub)d" fill="%(dark)s"/><circle r="%(hubIn)d" fill="%(light)s"/><circle r="%(hubIn2)d" fill="%(mid)s"/>
      <circle r="14" fill="#e4e7f0"/><circle r="14" fill="none" stroke="#7d8396" stroke-width="3"/><path d="M-8 0h16M0-8v16" stroke="#7d8396" stroke-width="4" stroke-linecap="round"/>
    ||| % { dark: hue.dark, light: hue.light, mid: hue.mid, hub: g.radius * 0.3, hubIn: g.radius * 0.3 - 5, hubIn2: g.radius * 0.3 - 10 },
  ]);

// The still light on a gear: brighter to the upper left, dimmer to the lower right, and a gleam.
local shine(g) =
  local reach = g.radius - m * 1.2, size = 2 * (g.radius + m * 1.4);
  svg.centred(size, size, |||
    <radialGradient id="light" cx=".3" cy=".25" r=".85"><stop stop-color="#ffffff" stop-opacity=".45"/><stop offset=".45" stop-color="#ffffff" stop-opacity="0"/>
      <stop offset=".75" stop-color="#3d3a50" stop-opacity="0"/><stop offset="1" stop-color="#3d3a50" stop-opacity=".3"/></radialGradient>
    <circle r="%(reach).2f" fill="url(#light)"/>
    <ellipse cx="%(hx).2f" cy="%(hy).2f" rx="%(hr).2f" ry="%(hr2).2f" fill="#ffffff" opacity=".4" transform="rotate(-40 %(hx).2f %(hy).2f)"/>
  ||| % { reach: reach, hx: -g.radius * 0.5, hy: -g.radius * 0.55, hr: g.radius * 0.25, hr2: g.radius * 0.07 });

local shadow(g) = svg.centred(2 * g.radius + 120, 2 * g.radius + 120, '<circle r="%.2f" fill="#3d3a50" opacity=".3" filter="url(#soft)"/>' % (g.radius + m * 0.6));

// The crank: a wooden knob on a steel arm, and the arm's shadow.
local crankArm = svg.picture(60, 200, |||
  <linearGradient id="steel" x2="1" y2="0"><stop stop-color="#6c7184"/><stop offset=".3" stop-color="#f4f6fb"/><stop offset=".6" stop-color="#b4bac9"/><stop offset="1" stop-color="#5a5f72"/></linearGradient>
  <rect x="8" y="4" width="44" height="192" rx="22" fill="#3d3a50" opacity=".3" transform="translate(6 8)" filter="url(#soft)"/>
  <rect x="10" y="4" width="40" height="192" rx="20" fill="url(#steel)"/>
  <circle cx="30" cy="176" r="10" fill="#5a5f72"/>
|||);
local knob = svg.centred(150, 150, |||
  <radialGradient id="knob" cx=".35" cy=".3" r=".85"><stop stop-color="#f6d9a8"/><stop offset=".5" stop-color="#dfab6b"/><stop offset="1" stop-color="#9c6638"/></radialGradient>
  <circle r="56" fill="#3d3a50" opacity=".35" filter="url(#soft)" transform="translate(8 12)"/>
  <circle r="56" fill="#9c6638"/><circle r="52" fill="url(#knob)" transform="translate(0 -3)"/>
  <circle r="52" fill="url(#grain)" opacity=".25" transform="translate(0 -3)"/>
  <circle r="36" fill="none" stroke="#fff3dc" stroke-width="4" opacity=".5" transform="translate(0 -3)"/>
  <ellipse cx="-18" cy="-24" rx="16" ry="9" transform="rotate(-35 -18 -24)" fill="#ffffff" opacity=".6"/>
|||);

// A pegboard of pale wood with rows of holes, on which the gears turn.
local board = svg.picture(540, 1200, [
  |||
    <linearGradient id="board" x2="0" y2="1"><stop stop-color="#fdf1dc"/><stop offset=".6" stop-color="#f6e2be"/><stop offset="1" stop-color="#ecd1a0"/></linearGradient>
    <rect width="540" height="1200" fill="url(#board)"/>
    <rect width="540" height="1200" filter="url(#grain)" opacity=".25"/>
  |||,
  svg.times(22 * 10, function(i) '<circle cx="%d" cy="%d" r="5" fill="#c9a36e" opacity=".55"/><circle cx="%d" cy="%d" r="5" fill="#fffaf0" opacity=".5"/>'
                                 % [27 + 54 * (i % 10), 27 + 54 * std.floor(i / 10), 28 + 54 * (i % 10), 30 + 54 * std.floor(i / 10)]),
], 'data-scale="0.5"');

{
  ['gear' + (i + 1)]: gear(train.gears[i])
  for i in std.range(0, std.length(train.gears) - 1)
} + {
  ['shadow' + (i + 1)]: shadow(train.gears[i])
  for i in std.range(0, std.length(train.gears) - 1)
} + {
  ['shine' + (i + 1)]: shine(train.gears[i])
  for i in std.range(0, std.length(train.gears) - 1)
} + {
  crankArm: crankArm,
  knob: knob,
  board: board,
}
