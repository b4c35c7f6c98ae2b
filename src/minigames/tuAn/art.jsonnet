// Every part of a picture is two sprites of one size: its white face, which the chosen colour tints, and its ink
// line, which stays dark over it.
local p = import 'pictures.libsonnet';
local svg = import 'svg.libsonnet';
local f(n) = '%.1f' % n;

local sprite(box, body) =
  '<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="%s %s %s %s">' % [f(box.w), f(box.h), f(box.x), f(box.y), f(box.w), f(box.h)]
  + '<clipPath id="frame"><rect x="-440" y="-440" width="880" height="880"/></clipPath><g clip-path="url(#frame)">' + (if std.isArray(body) then std.join('', body) else body) + '</g></svg>';

// White, a little shaded inside its edge, so that a colour has some body.
local face(part) = sprite(part.box, [
  svg.blur('rim', 6, [0.05, 0.05]),
  '<clipPath id="inside"><path d="%s"/></clipPath>' % part.d,
  '<path d="%s" fill="#fff"/>' % part.d,
  '<g clip-path="url(#inside)"><path d="%s" fill="none" stroke="#c9d1e0" stroke-width="20" opacity=".55" filter="url(#rim)"/></g>' % part.d,
]);
local line(part) = sprite(part.box, '<path d="%s" fill="none" stroke="#3d3a50" stroke-width="6" stroke-linejoin="round"/>' % part.d);

// The menu's picture: the owl half coloured, on its sheet, with a brush.
local iconColours = { Night: '#4a5c9c', Moon: '#ffeeb8', Stars: '#ffcb52', Hill: '#45ad8c', Branch: '#9c6638', Leaf1: '#8fcb5a', Leaf2: '#8fcb5a', Leaf3: '#8fcb5a', Body: '#dfab6b', WingL: '#b6a1ee', EyeRingL: '#fffaf0', EyeL: '#82c4f2', PupilL: '#3d3a50', Beak: '#ff8f7d' };

{
  ['%s-%d' % [name, i + 1]]: face(p.pictures[name][i])
  for name in p.order
  for i in std.range(0, std.length(p.pictures[name]) - 1)
} + {
  ['%s-%d-line' % [name, i + 1]]: line(p.pictures[name][i])
  for name in p.order
  for i in std.range(0, std.length(p.pictures[name]) - 1)
} + {
  // The sheet under a picture.
  sheet: svg.centred(960, 960, [
    svg.rect(-452, -436, 904, 904, 36, 'fill="#3d3a50" opacity=".26" filter="url(#soft)"'),
    svg.rect(-460, -460, 920, 920, 34, 'fill="#fffaf0"'),
    svg.rect(-452, -452, 904, 904, 28, 'fill="none" stroke="#ecd9b8" stroke-width="4"'),
  ], 'data-scale="0.5"'),
  // A drop of paint: the face of a colour button, tinted by its colour.
  drop: svg.centred(120, 120, [
    '<radialGradient id="shade" cx=".38" cy=".3" r=".75"><stop stop-color="#fff"/><stop offset=".7" stop-color="#f1f1f1"/><stop offset="1" stop-color="#c9c9c9"/></radialGradient>',
    '<circle r="50" cy="5" fill="#3d3a50" opacity=".22" filter="url(#soft)"/>',
    '<circle r="48" fill="url(#shade)"/>',
    '<path d="M-30-18A36 36 0 0 1 -8-36" stroke="#fff" stroke-width="9" stroke-linecap="round" fill="none"/>',
  ]),
  // Round the chosen colour.
  ring: svg.centred(140, 140, '<circle r="60" fill="none" stroke="#fffaf0" stroke-width="10"/><circle r="66" fill="none" stroke="#3d3a50" stroke-width="4" opacity=".5"/>'),
  tick: svg.centred(60, 60, '<circle r="24" fill="#fffaf0" stroke="#3d3a50" stroke-width="3"/><path d="M-11 1L-3 9L12-8" fill="none" stroke="#3d3a50" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>'),
  undo: svg.centred(90, 90, '<path d="M-22-14H10A22 22 0 0 1 10 30H-14" fill="none" stroke="#3d3a50" stroke-width="11" stroke-linecap="round"/><path d="M-8-34L-32-14L-8 6Z" fill="#3d3a50" stroke="#3d3a50" stroke-width="6" stroke-linejoin="round"/>'),
  next: svg.centred(90, 90, '<rect x="-30" y="-32" width="48" height="60" rx="8" fill="#fffaf0" stroke="#3d3a50" stroke-width="6" transform="rotate(-8)"/><path d="M-4-6H26M14-20L30-6L14 8" fill="none" stroke="#3d3a50" stroke-width="9" stroke-linecap="round" stroke-linejoin="round" transform="translate(4 14)"/>'),
  smaller: svg.centred(70, 70, '<circle r="18" cx="-4" cy="-4" fill="none" stroke="#3d3a50" stroke-width="7"/><path d="M10 10L24 24" stroke="#3d3a50" stroke-width="9" stroke-linecap="round"/>'),
  larger: svg.centred(70, 70, '<circle r="22" cx="-4" cy="-4" fill="none" stroke="#3d3a50" stroke-width="7"/><path d="M-14-4H6M-4-14V6" stroke="#3d3a50" stroke-width="6" stroke-linecap="round"/><path d="M13 13L26 26" stroke="#3d3a50" stroke-width="9" stroke-linecap="round"/>'),
  groove: svg.picture(600, 28, svg.rect(2, 2, 596, 24, 12, 'fill="#ecd9b8" stroke="#c9b28e" stroke-width="3"'), 'data-border="14"'),
  knob: svg.centred(90, 90, [
    '<circle r="34" cy="6" fill="#3d3a50" opacity=".25" filter="url(#soft)"/>',
    '<circle r="34" fill="url(#lilac-ball)" stroke="#8468cf" stroke-width="4"/>',
    '<path d="M-18-14A22 22 0 0 1 0-24" stroke="#fff" stroke-width="6" stroke-linecap="round" fill="none"/>',
  ]),

  '/icons/tuAn': svg.picture(400, 320, [
    '<rect x="76" y="26" width="260" height="272" rx="18" fill="#3d3a50" opacity=".25" filter="url(#soft)"/>',
    '<rect x="70" y="14" width="260" height="272" rx="18" fill="#fffaf0"/>',
    '<g transform="translate(200 150) scale(.27)"><clipPath id="frame"><rect x="-440" y="-440" width="880" height="880"/></clipPath><g clip-path="url(#frame)">',
    std.join('', ['<path d="%s" fill="%s" stroke="#3d3a50" stroke-width="10" stroke-linejoin="round"/>' % [part.d, std.get(iconColours, part.name, '#ffffff')] for part in p.pictures.owl]),
    '</g></g>',
    '<g transform="translate(318 208) rotate(35)"><rect x="-13" y="-10" width="26" height="120" rx="12" fill="url(#wood)" stroke="#9c6638" stroke-width="4"/>',
    '<rect x="-15" y="-40" width="30" height="34" rx="4" fill="#c9d1e0" stroke="#8a93a8" stroke-width="4"/>',
    '<path d="M-14-40C-16-70-4-92 0-100C4-92 16-70 14-40Z" fill="#ff8f7d" stroke="#dd5f53" stroke-width="4"/></g>',
  ]),
}
