local palette = import 'palette.libsonnet';
local svg = import 'svg.libsonnet';

// A soap film: clear in the middle, its rim washed in the colours that run round it, a window's light on top.
local film(turn) = svg.centred(220, 220, |||
  <linearGradient id="sheen" x1="0" y1="0" x2="1" y2="1" gradientTransform="rotate(%(turn)s .5 .5)">
    <stop stop-color="#ff9fd0"/><stop offset=".3" stop-color="#ffe68a"/><stop offset=".55" stop-color="#8fe3c4"/>
    <stop offset=".8" stop-color="#8fc2ff"/><stop offset="1" stop-color="#c9a0ff"/>
  </linearGradient>
  <radialGradient id="clear"><stop offset=".62" stop-color="#fff" stop-opacity=".04"/><stop offset=".9" stop-color="#fff" stop-opacity=".35"/><stop offset="1" stop-color="#fff" stop-opacity=".7"/></radialGradient>
  <circle r="100" fill="url(#sheen)" opacity=".34"/>
  <circle r="100" fill="url(#clear)"/>
  <circle r="99" fill="none" stroke="url(#sheen)" stroke-width="5" opacity=".8"/>
  <g transform="rotate(%(turn)s)">
    <path d="M-62-40A74 74 0 0 1-20-70" fill="none" stroke="#fff" stroke-width="12" stroke-linecap="round" opacity=".9"/>
    <circle cx="-70" cy="-10" r="6" fill="#fff" opacity=".85"/>
    <path d="M40 66A80 80 0 0 0 72 28" fill="none" stroke="#fff" stroke-width="6" stroke-linecap="round" opacity=".45"/>
  </g>
||| % { turn: turn });

{
  film1: film(0),
  film2: film(70),
  film3: film(-50),

  // The drops a burst film leaves, in a ring.
  drops: svg.centred(260, 260, [
    svg.times(14, function(i)
      local a = i * 25.7 * 3.14159 / 180, r = 96 + 12 * std.sin(i * 2.1);
      '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" opacity=".85"/>' % [r * std.cos(a), r * std.sin(a), 5 + 3 * std.cos(i * 1.7), ['#ff9fd0', '#ffe68a', '#8fe3c4', '#8fc2ff'][i % 4]]),
  ]),

  sky: svg.picture(100, 400, |||
    <linearGradient id="sky" x2="0" y2="1"><stop stop-color="%s"/><stop offset=".7" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>
    <rect width="100" height="400" fill="url(#sky)"/>
  ||| % [palette.sky.mid, palette.sky.light, palette.mint.light], 'data-atlas="no"'),

  cloud: svg.centred(400, 180, [
    '<g fill="#fff" opacity=".8"><circle cx="-90" cy="30" r="56"/><circle cx="0" cy="-6" r="78"/><circle cx="96" cy="26" r="60"/><rect x="-150" y="30" width="300" height="56" rx="28"/></g>',
  ]),

  '/icons/piaoPao': svg.centred(400, 320, [
    '<defs><linearGradient id="rainbow" x2="1" y2="1"><stop stop-color="#ff9fd0"/><stop offset=".35" stop-color="#ffe68a"/><stop offset=".65" stop-color="#8fe3c4"/><stop offset="1" stop-color="#8fc2ff"/></linearGradient></defs>',
    '<g fill="url(#rainbow)" fill-opacity=".3" stroke="url(#rainbow)" stroke-width="6">',
    '<circle cx="-40" cy="10" r="96"/><circle cx="100" cy="-70" r="54"/><circle cx="110" cy="80" r="36"/>',
    '</g>',
    '<path d="M-100-30A66 66 0 0 1-66-64M76-92a36 36 0 0 1 18-12" fill="none" stroke="#fff" stroke-width="12" stroke-linecap="round"/>',
  ], 'data-atlas="no"'),
}
