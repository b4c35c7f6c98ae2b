local faces = import 'faces.libsonnet';
local palette = import 'palette.libsonnet';
local svg = import 'svg.libsonnet';

// A playing card of thin board: its edge shows below it, and light catches its upper left rim.
local blank(body, lipColor) =
  svg.rect(-104, -134, 208, 274, 22, 'fill="' + lipColor + '"')
  + svg.rect(-104, -140, 208, 274, 22, 'fill="' + body + '"');
local rim = svg.rect(-100, -136, 200, 266, 19, 'fill="none" stroke="url(#rim)" stroke-width="4"');

local face(name) =
  local motif = faces[name], hue = if std.isString(motif.hue) then palette[motif.hue] else motif.hue;
  std.join('', [
    blank('url(#cream)', '#d9c19a'),
    svg.rect(-88, -124, 176, 242, 16, 'fill="%s" stroke="%s" stroke-width="3"' % [hue.light, hue.mid]),
    '<circle cx="-72" cy="-108" r="6" fill="%s"/><circle cx="72" cy="102" r="6" fill="%s"/>' % [hue.mid, hue.mid],
    '<g transform="translate(0 -3)">' + motif.draw + '</g>',
    rim,
  ]);

// Coral board with a cream lattice and a honey flower in the middle, the same on every card.
local back = std.join('', [
  blank('url(#coral)', '#b9473e'),
  '<clipPath id="inside">' + svg.rect(-86, -122, 172, 238, 12, '') + '</clipPath>',
  '<g clip-path="url(#inside)" stroke="#fffaf0" stroke-width="5" opacity=".3">',
  svg.times(14, function(i) '<path d="M%d -140L%d 140M%d -140L%d 140"/>' % [-220 + 34 * i, -220 + 34 * i + 280, 220 - 34 * i, 220 - 34 * i - 280]),
  '</g>',
  svg.rect(-88, -124, 176, 242, 14, 'fill="none" stroke="#fffaf0" stroke-width="6"'),
  '<circle r="40" fill="#dd5f53"/><circle r="36" fill="#fffaf0"/>',
  svg.times(6, function(i) '<ellipse cy="-15" rx="10" ry="15" fill="url(#honey)" stroke="#e09c22" stroke-width="2.5" transform="rotate(%d)"/>' % (60 * i)),
  '<circle r="9" fill="#ff8f7d" stroke="#dd5f53" stroke-width="2.5"/>',
  rim,
]);

// A green felt in a wooden frame; the cards lie on it.
local mat = svg.centred(1060, 1380, [
  |||
    <linearGradient id="felt" x2=".3" y2="1"><stop stop-color="#5cc29e"/><stop offset="1" stop-color="#3f9f80"/></linearGradient>
    <filter id="nap" x="0" y="0" width="1" height="1"><feTurbulence type="fractalNoise" baseFrequency=".8" numOctaves="2" seed="3"/>
      <feColorMatrix values="0 0 0 0 1  0 0 0 0 1  0 0 0 0 1  0 0 0 .16 0"/><feComposite in2="SourceAlpha" operator="in"/></filter>
  |||,
  svg.rect(-514, -652, 1028, 1320, 64, 'fill="#3d3a50" opacity=".25" filter="url(#soft)"'),
  svg.rect(-516, -674, 1032, 1330, 62, 'fill="#9c6638"'),
  svg.rect(-516, -680, 1032, 1320, 62, 'fill="url(#wood)"'),
  svg.rect(-516, -680, 1032, 1320, 62, 'filter="url(#grain)"'),
  svg.rect(-486, -650, 972, 1260, 40, 'fill="#2f7f66"'),
  svg.rect(-486, -646, 972, 1256, 40, 'fill="url(#felt)"'),
  svg.rect(-486, -646, 972, 1256, 40, 'filter="url(#nap)"'),
  svg.rect(-468, -628, 936, 1220, 30, 'fill="none" stroke="#c9f2e0" stroke-width="4" stroke-dasharray="14 12" opacity=".45"'),
  svg.rect(-510, -676, 1020, 1310, 58, 'fill="none" stroke="url(#rim)" stroke-width="6"'),
], 'data-scale="0.5" data-atlas="no"');

// A honey dial that the seconds are written on.
local timer = svg.centred(180, 180, [
  '<circle cx="4" cy="12" r="70" fill="#3d3a50" opacity=".25" filter="url(#soft)"/>',
  '<circle cy="6" r="68" fill="#e09c22"/><circle r="68" fill="url(#honey-ball)"/>',
  '<circle r="52" fill="#fffaf0"/><circle r="52" fill="none" stroke="#ecd9b8" stroke-width="4"/>',
  svg.times(12, function(i) '<rect x="-2" y="-49" width="4" height="%d" rx="2" fill="#ecd9b8" transform="rotate(%d)"/>' % [if i % 3 == 0 then 10 else 6, 30 * i]),
  '<rect x="-12" y="-86" width="24" height="16" rx="6" fill="#e09c22"/><rect x="-12" y="-90" width="24" height="14" rx="6" fill="#ffcb52"/>',
  '<circle r="68" fill="none" stroke="url(#rim)" stroke-width="5"/>',
]);

local cardPicture(body) = svg.centred(216, 288, body);

{
  back: cardPicture(back),
  shadow: svg.centred(300, 372, svg.rect(-100, -132, 200, 268, 26, 'fill="#1f4f40" opacity=".42" filter="url(#soft)"')),
  mat: mat,
  timer: timer,
  // The toy in the menu: the back of one card and two faces, fanned out.
  '/icons/liangPian': svg.picture(400, 320, [
    '<g transform="translate(118 170) rotate(-17) scale(.78)">',
    svg.rect(-100, -126, 208, 280, 26, 'fill="#3d3a50" opacity=".3" filter="url(#soft)"'),
    back,
    '</g>',
    '<g transform="translate(282 170) rotate(15) scale(.78)">',
    svg.rect(-100, -126, 208, 280, 26, 'fill="#3d3a50" opacity=".3" filter="url(#soft)"'),
    face('sun'),
    '</g>',
    '<g transform="translate(200 150) rotate(-2) scale(.82)">',
    svg.rect(-100, -126, 208, 280, 26, 'fill="#3d3a50" opacity=".3" filter="url(#soft)"'),
    face('whale'),
    '</g>',
  ]),
}
+ { ['face-' + name]: cardPicture(face(name)) for name in std.objectFields(faces) }
