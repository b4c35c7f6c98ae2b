// The parts of the board, for its sprites and its icon. All are drawn around (0, 0).
local svg = import 'svg.libsonnet';

// One colour for each row of the solved board.
local paints = ['#cf4f45', '#3f8a4a', '#3a7fbd', '#7558c4'];

{
  pitch: 222,

  tile(take):: |||
    <filter id="maple%(take)s" x="0" y="0" width="1" height="1">
      <feTurbulence type="fractalNoise" baseFrequency=".005 .085" numOctaves="3" seed="%(take)s"/>
      <feColorMatrix values="0 0 0 0 .62  0 0 0 0 .38  0 0 0 0 .14  .8 0 0 0 -.31"/><feComposite in2="SourceAlpha" operator="in"/>
    </filter>
    <linearGradient id="face" x2=".35" y2="1"><stop stop-color="#fff0d0"/><stop offset="1" stop-color="#f0c98f"/></linearGradient>
    <linearGradient id="chamfer" x2=".5" y2="1"><stop stop-color="#fffaf0"/><stop offset=".45" stop-color="#f6d9a8"/><stop offset="1" stop-color="#d39c5c"/></linearGradient>
    <rect x="-107" y="-90" width="214" height="197" rx="30" fill="#b07a45"/>
    <rect x="-107" y="-107" width="214" height="199" rx="30" fill="url(#chamfer)"/>
    <rect x="-98" y="-98" width="196" height="181" rx="23" fill="url(#face)"/>
    <rect x="-107" y="-107" width="214" height="214" rx="30" filter="url(#maple%(take)s)"/>
    <path d="M-97-58v-16q0-23 23-23h44" fill="none" stroke="#fff" stroke-width="5" stroke-linecap="round" opacity=".8"/>
  ||| % { take: take },

  // Cut into the tile and filled with paint.
  numeral(number)::
    local text(x, y, paint) =
      '<text x="%s" y="%s" font-size="116" text-anchor="middle" font-family="Quicksand" font-weight="700" fill="%s" stroke="%s" stroke-width="3.500" stroke-linejoin="round">%s</text>'
      % [x, y + 33, paint, paint, number];
    text(1.5, 3.5, '#fffaf0') + text(-1, -2.5, '#5c3a1e') + text(0, 0, paints[std.floor((number - 1) / 4)]),

  // Around the middle of the well.
  board:: std.join('', [
    svg.rect(-488, -660, 1000, 1216, 84, 'fill="#3d3a50" opacity=".34" filter="url(#soft)"'),
    svg.rect(-504, -660, 1008, 1194, 84, 'fill="#9c6638"'),
    svg.rect(-504, -660, 1008, 1194, 84, 'filter="url(#grain)"'),
    '<radialGradient id="blush"><stop offset=".3" stop-color="#ff7a68" stop-opacity=".65"/><stop offset="1" stop-color="#ff7a68" stop-opacity="0"/></radialGradient>',
    '<linearGradient id="beech" x2=".3" y2="1"><stop stop-color="#f0c68b"/><stop offset="1" stop-color="#d49a58"/></linearGradient>',
    svg.rect(-504, -700, 1008, 1204, 84, 'fill="url(#beech)"'),
    svg.rect(-504, -700, 1008, 1204, 84, 'filter="url(#grain)"'),
    svg.rect(-498, -694, 996, 1192, 79, 'fill="none" stroke="url(#rim)" stroke-width="7"'),
    svg.rect(-453, -450, 910, 910, 42, 'fill="#fff0d0" opacity=".75"'),
    svg.rect(-455, -457, 910, 912, 42, 'fill="#553218"'),
    '<clipPath id="well">' + svg.rect(-453, -443, 908, 898, 40, '') + '</clipPath><g clip-path="url(#well)">',
    svg.rect(-436, -420, 920, 920, 40, 'fill="#8a5730" filter="url(#soft)"'),
    svg.rect(-455, -455, 910, 910, 0, 'filter="url(#grain)"'),
    '</g>',
  ] + [
    |||
      <g transform="translate(%(x)s -592)">
        <ellipse cx="1" cy="5" rx="70" ry="75" fill="#fff0d0" opacity=".8"/><ellipse rx="70" ry="75" fill="#8a5730"/>
        <ellipse cy="1" rx="64" ry="68" fill="#e6d5bb"/><ellipse cx="1" cy="6" rx="61" ry="63" fill="#fffdf8"/>
      </g>
      <ellipse cx="%(cheek)s" cy="-540" rx="66" ry="42" fill="url(#blush)"/>
    ||| % { x: side * 91, cheek: side * 222 }
    for side in [-1, 1]
  ] + [
    '<g transform="translate(%s -622)"><circle cx="1" cy="3" r="19" fill="#fff0d0" opacity=".7"/><circle r="19" fill="#9c6638"/><circle r="16" fill="url(#honey-ball)"/><path d="M-10 5L10-5" stroke="#9c6638" stroke-width="4" stroke-linecap="round"/></g>' % x
    for x in [-424, 424]
  ] + ['<g fill="none" stroke-linecap="round" stroke-width="10"><path d="M-30-504q30 28 60 0" stroke="#fff0d0"/><path d="M-30-508q30 28 60 0" stroke="#6d4428"/></g>']),

  pupil:: '<circle r="34" fill="#3d3a50"/><circle cx="-11" cy="-12" r="11" fill="#fff"/><circle cx="13" cy="13" r="4.500" fill="#fff" opacity=".6"/>',
}
