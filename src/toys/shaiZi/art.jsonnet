local svg = import 'svg.libsonnet';

local corners = [[-1, -1], [1, 1], [-1, 1], [1, -1]];
local layouts = [[[0, 0]], corners[0:2], corners[0:2] + [[0, 0]], corners, corners + [[0, 0]], corners + [[-1, 0], [1, 0]]];

local hollows = |||
  <radialGradient id="inkPip" cx=".6" cy=".66" r=".7"><stop stop-color="#625d80"/><stop offset="1" stop-color="#2c2a3c"/></radialGradient>
  <radialGradient id="redPip" cx=".6" cy=".66" r=".7"><stop stop-color="#ff6f5e"/><stop offset="1" stop-color="#c23a32"/></radialGradient>
|||;

// On a face 256 wide. The one and the four are red.
local pips(number) = std.join('', [
  '<g transform="translate(%(x)s %(y)s)"><circle r="%(lip)s" fill="#eadfcb"/><circle r="%(r)s" fill="url(#%(paint)s)"/></g>' % {
    x: at[0] * 56,
    y: at[1] * 56,
    r: if number == 1 then 42 else 23,
    lip: self.r + 3.5,
    paint: if number == 1 || number == 4 then 'redPip' else 'inkPip',
  }
  for at in layouts[number - 1]
]);

local iconDie(x, y, turn, size, top, left, right) =
  local face(matrix, color, number) = '<g transform="matrix(%s)">%s%s</g>' % [matrix, svg.rect(-124, -124, 248, 248, 44, 'fill="%s"' % color), pips(number)];
  '<g transform="translate(%s %s) rotate(%s) scale(%s)">' % [x, y, turn, size]
  + '<path d="M0-214L186-107V107L0 214L-186 107V-107z" fill="#eddfc8" stroke="#eddfc8" stroke-width="66" stroke-linejoin="round"/>'
  + face('.866 .5 -.866 .5 0 -128', '#fffefa', top) + face('.866 .5 0 1 -111 64', '#f8eedd', left) + face('.866 -.5 0 1 111 64', '#dfcfbc', right)
  + '</g>';

{
  // The net of a box mesh: +y, -z and +z above; -x, +x and -y below.
  faces: svg.picture(768, 512, [hollows, svg.rect(0, 0, 768, 512, 0, 'fill="#fffaf0"')] + [
    '<g transform="translate(%s %s)">%s</g>' % [128 + 256 * (i % 3), 128 + 256 * std.floor(i / 3), pips([1, 2, 5, 3, 4, 6][i])]
    for i in std.range(0, 5)
  ], 'data-atlas="no"'),

  felt: svg.centred(1000, 1300, |||
    <radialGradient id="baize" cx=".45" cy=".42" r=".75"><stop stop-color="#68d2a4"/><stop offset="1" stop-color="#34a076"/></radialGradient>
    <filter id="nap" x="0" y="0" width="1" height="1"><feTurbulence type="fractalNoise" baseFrequency=".3" numOctaves="2"/><feColorMatrix values="0 0 0 0 .05  0 0 0 0 .35  0 0 0 0 .28  .6 0 0 0 -.2"/></filter>
    <rect x="-500" y="-650" width="1000" height="1300" fill="url(#baize)"/>
    <g fill="none" stroke="#fff3cf" stroke-linecap="round">
      <rect x="-410" y="-560" width="820" height="1120" rx="60" stroke-width="7" stroke-dasharray="24 20" opacity=".75"/>
      <g opacity=".4"><circle r="250" stroke-width="8"/><circle r="222" stroke-width="10" stroke-dasharray="0 34.870"/>
      <path d="M-76-112H80L-24 124" stroke-width="44" stroke-linejoin="round"/></g>
    </g>
    <rect x="-500" y="-650" width="1000" height="1300" filter="url(#nap)"/>
    <rect x="-470" y="-640" width="980" height="1290" rx="70" fill="none" stroke="#14523f" stroke-width="90" opacity=".4" filter="url(#soft)"/>
  |||, 'data-scale="0.7" data-atlas="no"'),

  cloth: svg.picture(128, 128, |||
    <rect width="128" height="128" fill="#ffd8c8"/><rect width="64" height="128" fill="#ffc7b2"/>
    <path d="M32 0v128" stroke="#fffaf0" stroke-width="4" stroke-dasharray="18 14" opacity=".7"/>
  |||, 'data-atlas="no"'),

  plaque: svg.centred(520, 180, [svg.slab(-215, -40, 430, 84, 22, 'honey', 7)] + [
    '<circle cx="%s" cy="-2" r="9" fill="#c9851a"/><circle cx="%s" cy="-4" r="4" fill="#ffeeb8"/>' % [x, x - 2]
    for x in [-188, 188]
  ]),

  socket: svg.centred(200, 200, |||
    <circle r="92" fill="#fffaf0" opacity=".6"/>
    <circle r="78" fill="none" stroke="#ff8f7d" stroke-width="7" stroke-linecap="round" stroke-dasharray="10 17.230"/>
  |||),

  rosette: svg.centred(380, 380, [
    '<circle cx="6" cy="18" r="136" fill="#3d3a50" opacity=".35" filter="url(#soft)"/>',
    '<g fill="none" stroke-linecap="round" stroke-width="56" stroke-dasharray="0 45.550"><circle cy="9" r="116" stroke="#c9851a"/><circle r="116" stroke="#ffcb52"/></g>',
    '<circle r="122" fill="url(#honey-ball)"/><circle r="104" fill="#e09c22"/><circle cy="2" r="100" fill="url(#cream)"/>',
  ]),

  '/icons/shaiZi': svg.centred(400, 320, [
    hollows,
    '<ellipse cx="84" cy="74" rx="104" ry="34" fill="url(#spot)"/><ellipse cx="-56" cy="126" rx="128" ry="32" fill="url(#spot)"/>',
    iconDie(90, -40, 16, 0.38, 4, 2, 6),
    iconDie(-66, 24, -7, 0.46, 1, 5, 3),
  ], 'data-atlas="no"'),
}
