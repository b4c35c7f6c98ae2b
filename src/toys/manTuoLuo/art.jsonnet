// Every shape of the mandala is two pictures of one box: its white face, which its colour tints, and its ink line,
// which stays dark over it. The bands are annuli under the shapes, drawn at half the texels since they are flat.
local rings = import 'rings.libsonnet';
local svg = import 'svg.libsonnet';
local f(n) = '%.2f' % n;

local ink = '#3d3a50';
local sets = std.flattenArrays([std.flattenArrays(variants) for variants in rings.rings]);
local unique = { [rings.picture(s)]: s for s in sets };

// White, a little shaded inside its edge, so that a colour has some body.
local face(d, box, attributes='') = svg.centred(box[0], box[1], [
  svg.blur('rim', 5, [0.05, 0.05]),
  '<clipPath id="inside"><path d="%s" fill-rule="evenodd"/></clipPath>' % d,
  '<path d="%s" fill="#fff" fill-rule="evenodd"/>' % d,
  '<g clip-path="url(#inside)"><path d="%s" fill="none" stroke="#c9d1e0" stroke-width="16" opacity=".6" filter="url(#rim)"/></g>' % d,
], attributes);
local line(d, box, width=5) = svg.centred(box[0], box[1], '<path d="%s" fill="none" stroke="%s" stroke-width="%d" stroke-linejoin="round"/>' % [d, ink, width]);

local circle(r) = 'M%s 0A%s %s 0 1 0 %s 0A%s %s 0 1 0 %s 0Z' % [f(-r), f(r), f(r), f(r), f(r), f(r), f(-r)];
local bandPath(i) = circle(rings.bands[i]) + (if i == 0 then '' else ' ' + circle(rings.bands[i - 1]));
local bandBox(i) = [2 * rings.bands[i] + 12, 2 * rings.bands[i] + 12];
local side = 2 * rings.radius + 40;

{
  [name]: face(rings.outline(unique[name].kind, unique[name].l, unique[name].w), rings.box(unique[name]))
  for name in std.objectFields(unique)
} + {
  [name + '-line']: line(rings.outline(unique[name].kind, unique[name].l, unique[name].w), rings.box(unique[name]))
  for name in std.objectFields(unique)
} + {
  ['band%d' % (i + 1)]: face(bandPath(i), bandBox(i), 'data-scale="0.5"')
  for i in std.range(0, 2)
} + {
  // The bands' edges, all in one, with a second thin line just outside the last.
  circles: svg.centred(side, side, [
    '<circle r="%d" fill="none" stroke="%s" stroke-width="6"/>' % [r, ink]
    for r in rings.bands
  ] + ['<circle r="%d" fill="none" stroke="%s" stroke-width="3" opacity=".55"/>' % [rings.radius + 12, ink]], 'data-scale="0.75"'),
  // The paper under the mandala: a cream disc with its shadow and a ring of stitching.
  paper: svg.centred(side + 60, side + 60, [
    '<circle r="%d" cy="14" fill="#3d3a50" opacity=".22" filter="url(#soft)"/>' % (rings.radius + 26),
    '<circle r="%d" fill="#fffaf0"/>' % (rings.radius + 26),
    '<circle r="%d" fill="none" stroke="#ecd9b8" stroke-width="4" stroke-dasharray="10 12"/>' % (rings.radius + 20),
  ], 'data-scale="0.5"'),
  // A faint rosette of white lines on the sky behind the paper.
  rosette: svg.centred(900, 900, [
    '<g fill="none" stroke="#fff" stroke-width="10" stroke-linejoin="round" opacity=".35">',
    '<circle r="90"/><circle r="430" stroke-width="6"/><circle r="300" stroke-dasharray="6 22" stroke-linecap="round"/>',
  ] + [
    '<path d="%s" transform="rotate(%d) translate(0 -230)"/>' % [rings.outline('drop', 250, 70), 30 * i]
    for i in std.range(0, 11)
  ] + [
    '<path d="%s" transform="rotate(%d) translate(0 -385)"/>' % [rings.outline('lens', 80, 22), 30 * i + 15]
    for i in std.range(0, 11)
  ] + ['</g>'], 'data-scale="0.5"'),
  // A blot of wet paint, its edge a little darker and not quite round, which grows from under the finger.
  spread: svg.centred(256, 256, [
    '<radialGradient id="wet"><stop offset=".6" stop-color="#fff"/><stop offset=".9" stop-color="#e6e6e6"/><stop offset="1" stop-color="#d4d4d4"/></radialGradient>',
    '<path d="M0-124C40-126 82-104 106-70C128-36 128 14 114 50C98 90 62 120 18 124C-26 128-70 112-98 80C-124 48-128 4-118-36C-106-78-62-122 0-124Z" fill="url(#wet)"/>',
  ]),
  // A drop of paint on a swatch, tinted by its colour.
  drop: svg.centred(130, 130, [
    '<radialGradient id="shade" cx=".38" cy=".3" r=".75"><stop stop-color="#fff"/><stop offset=".7" stop-color="#f1f1f1"/><stop offset="1" stop-color="#c9c9c9"/></radialGradient>',
    '<circle r="54" cy="6" fill="#3d3a50" opacity=".22" filter="url(#soft)"/>',
    '<circle r="52" fill="url(#shade)"/>',
    '<path d="M-32-20A38 38 0 0 1 -8-38" stroke="#fff" stroke-width="9" stroke-linecap="round" fill="none"/>',
  ]),
  // Round the chosen colour.
  marker: svg.centred(160, 160, '<circle r="68" fill="none" stroke="#fffaf0" stroke-width="10"/><circle r="74" fill="none" stroke="#3d3a50" stroke-width="4" opacity=".55"/>'),
  undo: svg.centred(90, 90, '<path d="M-22-14H10A22 22 0 0 1 10 30H-14" fill="none" stroke="#3d3a50" stroke-width="11" stroke-linecap="round"/><path d="M-8-34L-32-14L-8 6Z" fill="#3d3a50" stroke="#3d3a50" stroke-width="6" stroke-linejoin="round"/>'),
  smaller: svg.centred(70, 70, '<circle r="18" cx="-4" cy="-4" fill="none" stroke="#3d3a50" stroke-width="7"/><path d="M10 10L24 24" stroke="#3d3a50" stroke-width="9" stroke-linecap="round"/>'),
  larger: svg.centred(90, 90, '<circle r="24" cx="-6" cy="-6" fill="none" stroke="#3d3a50" stroke-width="8"/><path d="M14 14L32 32M-6-16V4M-16-6H4" stroke="#3d3a50" stroke-width="8" stroke-linecap="round"/>'),
  groove: svg.picture(520, 34, svg.rect(3, 3, 514, 28, 14, 'fill="#ecd9b8" stroke="#dfc59c" stroke-width="3"'), 'data-border="16"'),
  knob: svg.centred(84, 84, [
    '<circle r="34" cy="4" fill="#3d3a50" opacity=".25" filter="url(#soft)"/>',
    '<circle r="32" fill="url(#sky-ball)"/>',
    '<circle r="32" fill="none" stroke="#4a94d0" stroke-width="4"/>',
  ]),
}
