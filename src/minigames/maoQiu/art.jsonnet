local palette = import 'palette.libsonnet';
local svg = import 'svg.libsonnet';

local pi = 3.14159265;
// A round outline whose edge is a ring of soft little tufts, each a rounded bump of its own height.
local tufted(radius, tufts, depth, salt) =
  local point(angle, r) = '%.1f %.1f' % [r * std.cos(angle), r * std.sin(angle)];
  local valley(i) = point(2 * pi * i / tufts, radius - depth * 0.4);
  local tip(i) = point(2 * pi * (i + 0.5) / tufts, radius + depth * (1.2 + 0.9 * svg.chance(i, salt)));
  'M' + valley(0) + std.join('', ['Q%s %s' % [tip(i), valley(i + 1)] for i in std.range(0, tufts - 1)]) + 'Z';

// A fuzz ball in one of the palette's hues: a tufted rim, fluff strands, a soft light from the upper left, and a face
// that looks up, the way that it turns.
local ballBody(hue, salt) =
  local h = palette[hue];
  [
    '<defs><radialGradient id="fur-%s" cx=".38" cy=".32" r=".75"><stop stop-color="%s"/><stop offset=".55" stop-color="%s"/><stop offset="1" stop-color="%s"/></radialGradient></defs>' % [hue, h.light, h.mid, h.dark],
    '<path d="%s" fill="%s"/>' % [tufted(96, 34, 7, salt), h.dark],
    '<path d="%s" fill="url(#fur-%s)"/>' % [tufted(91, 34, 6, salt + 1), hue],
    svg.scatter(46, salt, function(pick, i)
      local a = pick(1, 0, 2 * pi), r = pick(2, 20, 80), len = pick(3, 8, 16);
      '<path d="M%.1f %.1fl%.1f %.1f" stroke="%s" stroke-width="2.4" stroke-linecap="round" opacity=".55"/>'
      % [r * std.cos(a), r * std.sin(a), len * std.cos(a + 0.5), len * std.sin(a + 0.5), if i % 3 == 0 then h.dark else h.light]),
    '<ellipse cx="-34" cy="-40" rx="26" ry="16" transform="rotate(-30 -34 -40)" fill="#fff" opacity=".45"/>',
    // The face, above the middle.
    '<ellipse cx="-26" cy="-18" rx="11" ry="14" fill="#3d3a50"/><ellipse cx="26" cy="-18" rx="11" ry="14" fill="#3d3a50"/>',
    '<circle cx="-22" cy="-23" r="4.5" fill="#fff"/><circle cx="30" cy="-23" r="4.5" fill="#fff"/>',
    '<ellipse cx="-46" cy="4" rx="12" ry="7" fill="#ff8f7d" opacity=".55"/><ellipse cx="46" cy="4" rx="12" ry="7" fill="#ff8f7d" opacity=".55"/>',
    '<path d="M-10 4Q0 13 10 4" stroke="#3d3a50" stroke-width="4" fill="none" stroke-linecap="round"/>',
  ];
local ball(hue, salt) = svg.centred(400, 400, ['<g transform="scale(1.8)">'] + ballBody(hue, salt) + ['</g>']);

// A paper lamp hanging on its cord, glowing: what the balls look up at.
local lamp = svg.centred(260, 420, [
  '<defs><radialGradient id="glow"><stop stop-color="#fff6c8" stop-opacity=".9"/><stop offset=".5" stop-color="#ffeeb8" stop-opacity=".35"/><stop offset="1" stop-color="#ffeeb8" stop-opacity="0"/></radialGradient>',
  '<radialGradient id="paper" cx=".4" cy=".35" r=".7"><stop stop-color="#fffaf0"/><stop offset=".6" stop-color="#ffeeb8"/><stop offset="1" stop-color="#ffcb52"/></radialGradient></defs>',
  '<rect x="-2" y="-210" width="4" height="150" fill="#9c6638"/>',
  '<circle cx="0" cy="30" r="128" fill="url(#glow)"/>',
  '<rect x="-26" y="-66" width="52" height="18" rx="6" fill="#9c6638"/>',
  '<ellipse cx="0" cy="30" rx="88" ry="82" fill="url(#paper)"/>',
  svg.times(5, function(i) '<ellipse cx="0" cy="30" rx="%d" ry="82" fill="none" stroke="#e09c22" stroke-width="2" opacity=".45"/>' % (18 + 17 * i)),
  '<rect x="-22" y="108" width="44" height="14" rx="5" fill="#9c6638"/>',
  '<path d="M0 122v26" stroke="#dd5f53" stroke-width="4"/><path d="M-8 146h16l-8 24z" fill="#dd5f53"/>',
]);

local post = svg.picture(50, 400, '<defs><linearGradient id="p" x2="1"><stop stop-color="#f6d9a8"/><stop offset=".4" stop-color="#dfab6b"/><stop offset="1" stop-color="#9c6638"/></linearGradient></defs><rect width="50" height="400" fill="url(#p)"/><rect x="8" width="6" height="400" fill="#fffaf0" opacity=".45"/>');

// A nursery wall at dusk: wallpaper dots, a window with the evening sky, and shelves in the corners.
local backdrop = svg.picture(1080, 2400, [
  |||
    <defs>
      <linearGradient id="wall" x2="0" y2="1"><stop stop-color="#d8ccf7"/><stop offset=".6" stop-color="#e8defc"/><stop offset="1" stop-color="#fdf1dc"/></linearGradient>
      <linearGradient id="dusk" x2="0" y2="1"><stop stop-color="#8468cf"/><stop offset=".6" stop-color="#b6a1ee"/><stop offset="1" stop-color="#ffd9d0"/></linearGradient>
      <radialGradient id="halo"><stop stop-color="#fff6c8" stop-opacity=".55"/><stop offset="1" stop-color="#fff6c8" stop-opacity="0"/></radialGradient>
    </defs>
    <rect width="1080" height="2400" fill="url(#wall)"/>
  |||,
  svg.scatter(70, 3, function(pick, i) '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#fffaf0" opacity=".5"/>' % [pick(1, 0, 1080), pick(2, 0, 2400), pick(3, 5, 9)]),
  |||
    <circle cx="540" cy="760" r="420" fill="url(#halo)"/>
    <g transform="translate(160 1250) rotate(-4)"><rect x="-70" y="-90" width="140" height="180" rx="10" fill="#dfab6b"/><rect x="-56" y="-76" width="112" height="152" rx="6" fill="#d3ecfd"/>
      <path d="M-56 40q30-40 56-10t56-20v66h-112z" fill="#7fd8b6"/><circle cx="20" cy="-30" r="18" fill="#ffcb52"/></g>
    <g transform="translate(920 1230) rotate(5)"><rect x="-64" y="-64" width="128" height="128" rx="64" fill="#dfab6b"/><rect x="-52" y="-52" width="104" height="104" rx="52" fill="#ffd9d0"/>
      <path d="M0 30c-40-24-40-58-18-62c10-2 16 6 18 12c2-6 8-14 18-12c22 4 22 38-18 62z" fill="#ff8f7d"/></g>
  |||,
  svg.bunting([-20, 700], [540, 860], [1100, 700], 11, ['coral', 'honey', 'mint', 'sky', 'lilac']),
  |||
    <rect x="300" y="1040" width="480" height="560" rx="240" fill="#9c6638"/>
    <rect x="318" y="1058" width="444" height="524" rx="222" fill="url(#dusk)"/>
    <g fill="#fffaf0"><circle cx="420" cy="1200" r="4"/><circle cx="640" cy="1160" r="3"/><circle cx="560" cy="1270" r="2.5"/><circle cx="690" cy="1310" r="3"/></g>
    <path d="M610 1180a50 50 0 1 0 40 80a40 40 0 1 1 -40 -80z" fill="#fff6c8"/>
    <path d="M318 1470C400 1420 480 1450 540 1480S700 1430 762 1460V1582H318Z" fill="#8468cf" opacity=".6"/>
    <rect x="536" y="1058" width="8" height="524" fill="#9c6638"/><rect x="318" y="1316" width="444" height="8" fill="#9c6638"/>
    <rect x="280" y="1580" width="520" height="30" rx="12" fill="#dfab6b"/><rect x="280" y="1606" width="520" height="12" rx="6" fill="#9c6638"/>
    <g>
      <rect x="60" y="1780" width="220" height="22" rx="8" fill="#dfab6b"/><rect x="60" y="1800" width="220" height="8" fill="#9c6638"/>
      <rect x="90" y="1700" width="36" height="80" rx="6" fill="#ff8f7d"/><rect x="132" y="1718" width="30" height="62" rx="6" fill="#82c4f2"/><rect x="168" y="1690" width="34" height="90" rx="6" fill="#7fd8b6"/>
      <rect x="800" y="1780" width="220" height="22" rx="8" fill="#dfab6b"/><rect x="800" y="1800" width="220" height="8" fill="#9c6638"/>
      <path d="M850 1780q10-70 50-80q40 10 50 80z" fill="#ffcb52"/><circle cx="960" cy="1755" r="25" fill="#b6a1ee"/>
    </g>
    <rect y="2150" width="1080" height="250" fill="#ecd9b8"/>
    <rect y="2150" width="1080" height="14" fill="#dfab6b"/>
  |||,
], 'data-scale="0.5"');

// A knitted basket at the bottom of the screen, out of which the balls rise.
local basket = svg.picture(1080, 130, [
  '<defs><linearGradient id="weave" x2="0" y2="1"><stop stop-color="#f6d9a8"/><stop offset=".5" stop-color="#dfab6b"/><stop offset="1" stop-color="#9c6638"/></linearGradient></defs>',
  '<rect x="0" y="30" width="1080" height="30" fill="#3d3a50" opacity=".18" filter="url(#soft)"/>',
  '<path d="M0 30H1080V130H0Z" fill="url(#weave)"/>',
  svg.times(24, function(i) '<path d="M%d 66q23 26 46 0q-23 50-46 0" fill="#c4874e" opacity=".7"/><path d="M%d 104q23 20 46 0q-23 40-46 0" fill="#c4874e" opacity=".7"/>' % [i * 46, i * 46 + 23]),
  '<rect x="0" y="14" width="1080" height="36" rx="18" fill="#e6b374"/><rect x="0" y="19" width="1080" height="8" rx="4" fill="#fffaf0" opacity=".5"/>',
]);

{
  lamp: lamp,
  post: post,
  backdrop: backdrop,
  basket: basket,
  '/icons/maoQiu': svg.picture(400, 320, [
    '<ellipse cx="200" cy="300" rx="160" ry="16" fill="url(#spot)"/>',
    '<g transform="translate(140 190) scale(1.05)">%s</g>' % std.join('', ballBody('coral', 5)),
    '<g transform="translate(282 110) scale(.8)">%s</g>' % std.join('', ballBody('sky', 3)),
    '<g transform="translate(300 240) scale(.6)">%s</g>' % std.join('', ballBody('honey', 5)),
  ]),
} + { ['ball-' + hue]: ball(hue, std.length(hue)) for hue in ['coral', 'sky', 'lilac', 'honey', 'mint'] }
