local palette = import 'palette.libsonnet';
local svg = import 'svg.libsonnet';

// A winter morning: a pale sky, the sun low, snow that has fallen on everything.
local sky = svg.picture(1080, 2400, [
  |||
    <linearGradient id="sky" y2="1"><stop stop-color="#a9d4f5"/><stop offset=".5" stop-color="#d3ecfd"/><stop offset="1" stop-color="#f4f0fa"/></linearGradient>
    <radialGradient id="sun" cx=".85" cy=".12" r=".45"><stop stop-color="#fffbea"/><stop offset=".25" stop-color="#fff4d0" stop-opacity=".7"/><stop offset="1" stop-color="#fff4d0" stop-opacity="0"/></radialGradient>
    <rect width="1080" height="2400" fill="url(#sky)"/><rect width="1080" height="2400" fill="url(#sun)"/>
  |||,
  svg.scatter(90, 5, function(pick, i)
    '<circle cx="%.2f" cy="%.2f" r="%.2f" fill="#fff" opacity="%.2f"/>' % [pick(1, 0, 1080), pick(2, 0, 2300), pick(3, 3, 9), pick(4, 0.35, 0.8)]),
], 'data-scale="0.5" data-atlas="no"');

// The snow that the tree stands in, and snowy hills with little firs far behind.
local fir(x, y, s) = '<g transform="translate(%d %d) scale(%.2f)" fill="#9cc6c8"><path d="M0-120L44-10H-44ZM0-80L56 30H-56Z"/><path d="M0-120L44-10H-44Z" fill="#fff" opacity=".35"/><rect x="-7" y="30" width="14" height="18" fill="#a9b9c9"/></g>' % [x, y, s];
local ground = svg.picture(1080, 760, [
  |||
    <linearGradient id="hill" y2="1"><stop stop-color="#f7fbff"/><stop offset="1" stop-color="#d6e6f5"/></linearGradient>
    <linearGradient id="snow" y2="1"><stop stop-color="#ffffff"/><stop offset=".4" stop-color="#f1f7fd"/><stop offset="1" stop-color="#cfe0f2"/></linearGradient>
    <path d="M0 170C200 90 360 120 520 170S860 100 1080 150V760H0Z" fill="url(#hill)"/>
    <path d="M0 170C200 90 360 120 520 170S860 100 1080 150" fill="none" stroke="#fff" stroke-width="6"/>
  |||,
  fir(120, 190, 0.9),
  fir(210, 200, 0.7),
  fir(860, 180, 1),
  fir(960, 200, 0.75),
  fir(700, 215, 0.6),
  |||
    <path d="M0 330C150 300 300 320 540 340S900 300 1080 320V760H0Z" fill="#b7cde4" opacity=".6" transform="translate(0 14)"/>
    <path d="M0 330C150 300 300 320 540 340S900 300 1080 320V760H0Z" fill="url(#snow)"/>
    <path d="M0 330C150 300 300 320 540 340S900 300 1080 320" fill="none" stroke="#fff" stroke-width="8"/>
    <g fill="#cfe0f2" opacity=".7"><ellipse cx="180" cy="520" rx="120" ry="20"/><ellipse cx="820" cy="600" rx="160" ry="24"/><ellipse cx="520" cy="690" rx="140" ry="18"/></g>
  |||,
  svg.scatter(40, 9, function(pick, i) '<circle cx="%.2f" cy="%.2f" r="%.2f" fill="#fff"/>' % [pick(1, 0, 1080), pick(2, 360, 740), pick(3, 2, 5)]),
], 'data-scale="0.5"');

// The fir: three tiers of needles with scalloped hems, each hem caught with snow, a trunk, and a garland of lights.
local tier(top, bottom, half) =
  local scallops = 5, step = 2 * half / scallops;
  local hem = std.join(' ', ['Q%.1f %.1f %.1f %.1f' % [500 + half - step * (k + 0.5), bottom + 34, 500 + half - step * (k + 1), bottom] for k in std.range(0, scallops - 1)]);
  local outline = 'M500 %d Q%.1f %.1f %.1f %d %s Q%.1f %.1f 500 %d Z' % [top, 500 + half * 0.3, top + (bottom - top) * 0.5, 500 + half, bottom, hem, 500 - half * 0.3, top + (bottom - top) * 0.5, top];
  local caps = std.join('', ['<path d="M%.1f %.1f Q%.1f %.1f %.1f %.1f" fill="none" stroke="#fff" stroke-width="16" stroke-linecap="round"/>' % [500 + half - step * k - 8, bottom - 4, 500 + half - step * (k + 0.5), bottom + 22, 500 + half - step * (k + 1) + 8, bottom - 4] for k in std.range(0, scallops - 1)]);
  |||
    <path d="%(outline)s" fill="#24563a" transform="translate(6 16)" opacity=".5"/>
    <path d="%(outline)s" fill="url(#needles)"/>
    <path d="%(outline)s" fill="url(#light)"/>
    <g opacity=".9">%(caps)s</g>
  ||| % { outline: outline, caps: caps };
local garland(y0, y1, half, seed) =
  local n = 9;
  std.join('', [
    local t = k / (n - 1), x = 500 - half + 2 * half * t, y = y0 + (y1 - y0) * t + 26 * std.sin(t * 3.14159);
    local colour = ['#ffcb52', '#ff8f7d', '#82c4f2', '#fffaf0'][(k + seed) % 4];
    '<circle cx="%.1f" cy="%.1f" r="22" fill="%s" opacity=".35" filter="url(#glow)"/><circle cx="%.1f" cy="%.1f" r="10" fill="%s"/><circle cx="%.1f" cy="%.1f" r="4" fill="#fff"/>' % [x, y, colour, x, y, colour, x - 3, y - 3]
    for k in std.range(0, n - 1)
  ]);
local tree = svg.picture(1000, 1400, [
  |||
    <linearGradient id="needles" x2=".35" y2="1"><stop stop-color="#6cbf6a"/><stop offset=".55" stop-color="#3f9a55"/><stop offset="1" stop-color="#2c7a48"/></linearGradient>
    <linearGradient id="light" x2="1"><stop stop-color="#fff" stop-opacity=".22"/><stop offset=".45" stop-color="#fff" stop-opacity="0"/></linearGradient>
    <linearGradient id="bark" x2="1"><stop stop-color="#b07a48"/><stop offset=".5" stop-color="#8a5a34"/><stop offset="1" stop-color="#6b4226"/></linearGradient>
    <filter id="glow" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="6"/></filter>
    <ellipse cx="510" cy="1372" rx="300" ry="30" fill="url(#spot)"/>
    <rect x="450" y="1200" width="100" height="176" rx="14" fill="url(#bark)"/>
    <path d="M462 1240h76M462 1300h76" stroke="#5a361e" stroke-width="4" opacity=".4"/>
  |||,
  tier(680, 1240, 490),
  garland(1010, 1130, 380, 0),
  tier(330, 900, 400),
  garland(700, 790, 300, 1),
  tier(60, 520, 290),
  garland(380, 440, 190, 2),
  '<path d="M500 60Q470 110 446 150Q500 132 554 150Q530 110 500 60Z" fill="#fff" opacity=".85"/>',
], 'data-pivot="0.5 0.02"');

// Ornaments: glass balls with a cap and a loop, a star, a bell, a candy cane, a parcel, a heart and a pine cone.
local hang(width) = '<rect x="%d" y="6" width="%d" height="22" rx="5" fill="url(#cap)"/><path d="M%d 8a10 10 0 1 1 20 0" fill="none" stroke="#c98a1c" stroke-width="5"/>' % [60 - width / 2, width, 50];
local capDefs = '<linearGradient id="cap" x2="1"><stop stop-color="#fff1b8"/><stop offset=".5" stop-color="#f6c04a"/><stop offset="1" stop-color="#c98a1c"/></linearGradient>';
local ball(hue, pattern) = svg.picture(120, 140, [
  capDefs,
  '<circle cx="64" cy="86" r="50" fill="#3d3a50" opacity=".22" filter="url(#soft)"/>',
  '<circle cx="60" cy="82" r="50" fill="url(#%s-ball)"/>' % hue,
  pattern,
  '<circle cx="60" cy="82" r="48" fill="none" stroke="#fff" stroke-width="3" opacity=".35"/>',
  '<ellipse cx="40" cy="62" rx="15" ry="9" transform="rotate(-35 40 62)" fill="#fff" opacity=".85"/><circle cx="80" cy="108" r="5" fill="#fff" opacity=".4"/>',
  hang(30),
]);
local stripes(colour) = '<path d="M14 72Q60 92 106 72M12 96Q60 116 108 96" fill="none" stroke="%s" stroke-width="9" opacity=".85"/>' % colour;
local dots(colour) = svg.times(7, function(i) '<circle cx="%.1f" cy="%.1f" r="6" fill="%s"/>' % [60 + 30 * std.cos(i * 0.8976), 82 + 30 * std.sin(i * 0.8976), colour]);
local star = svg.picture(160, 160, |||
  <linearGradient id="gold" x2=".3" y2="1"><stop stop-color="#fff1b8"/><stop offset=".45" stop-color="#ffcb52"/><stop offset="1" stop-color="#e09c22"/></linearGradient>
  <path d="M80 10L99 56L148 58L110 88L123 136L80 109L37 136L50 88L12 58L61 56Z" fill="#3d3a50" opacity=".22" filter="url(#soft)" transform="translate(4 8)"/>
  <path d="M80 10L99 56L148 58L110 88L123 136L80 109L37 136L50 88L12 58L61 56Z" fill="url(#gold)" stroke="#c98a1c" stroke-width="5" stroke-linejoin="round"/>
  <path d="M80 30L92 62L124 64" fill="none" stroke="#fff" stroke-width="6" stroke-linecap="round" opacity=".8"/>
|||);
local bell = svg.picture(120, 140, [
  '<linearGradient id="gold" x2=".4" y2="1"><stop stop-color="#fff1b8"/><stop offset=".45" stop-color="#ffcb52"/><stop offset="1" stop-color="#e09c22"/></linearGradient>',
  capDefs,
  '<path d="M60 30C28 30 26 70 22 100L12 116H108L98 100C94 70 92 30 60 30Z" fill="#3d3a50" opacity=".2" filter="url(#soft)" transform="translate(4 8)"/>',
  '<path d="M60 30C28 30 26 70 22 100L12 116H108L98 100C94 70 92 30 60 30Z" fill="url(#gold)" stroke="#c98a1c" stroke-width="4" stroke-linejoin="round"/>',
  '<circle cx="60" cy="122" r="11" fill="#c98a1c"/><path d="M42 46Q36 66 34 94" fill="none" stroke="#fff" stroke-width="7" stroke-linecap="round" opacity=".75"/>',
  '<path d="M30 20Q60 36 90 20" fill="none" stroke="#dd5f53" stroke-width="12" stroke-linecap="round"/>',
]);
local cane = svg.picture(100, 160, |||
  <clipPath id="stick"><path d="M30 150V60A26 26 0 0 1 82 60V72" fill="none"/></clipPath>
  <path d="M34 156V62A26 26 0 0 1 86 62V78" fill="none" stroke="#3d3a50" stroke-width="22" stroke-linecap="round" opacity=".18" filter="url(#soft)"/>
  <path d="M30 150V60A26 26 0 0 1 82 60V74" fill="none" stroke="#fffaf0" stroke-width="22" stroke-linecap="round"/>
  <path d="M30 150V60A26 26 0 0 1 82 60V74" fill="none" stroke="#dd5f53" stroke-width="22" stroke-linecap="butt" stroke-dasharray="14 14"/>
  <path d="M24 140V62A30 30 0 0 1 40 38" fill="none" stroke="#fff" stroke-width="5" stroke-linecap="round" opacity=".7"/>
|||);
local parcel = svg.picture(130, 130, [
  '<rect x="20" y="40" width="96" height="82" rx="10" fill="#3d3a50" opacity=".22" filter="url(#soft)"/>',
  '<rect x="14" y="34" width="100" height="84" rx="10" fill="url(#sky)"/><rect x="14" y="34" width="100" height="84" rx="10" fill="none" stroke="#4a94d0" stroke-width="4"/>',
  '<rect x="56" y="34" width="16" height="84" fill="#ff8f7d"/><rect x="14" y="68" width="100" height="16" fill="#ff8f7d"/>',
  '<path d="M64 34C40 6 26 22 50 34M64 34C88 6 102 22 78 34" fill="#ffd9d0" stroke="#dd5f53" stroke-width="5"/>',
  '<rect x="20" y="40" width="34" height="8" rx="4" fill="#fff" opacity=".6"/>',
]);
local heart = svg.picture(130, 130, [
  capDefs,
  '<path d="M65 118C20 86 8 62 16 44C26 22 56 24 65 46C74 24 104 22 114 44C122 62 110 86 65 118Z" fill="#3d3a50" opacity=".2" filter="url(#soft)" transform="translate(4 8)"/>',
  '<path d="M65 118C20 86 8 62 16 44C26 22 56 24 65 46C74 24 104 22 114 44C122 62 110 86 65 118Z" fill="url(#coral-ball)" stroke="#dd5f53" stroke-width="4"/>',
  '<ellipse cx="36" cy="50" rx="12" ry="8" transform="rotate(-30 36 50)" fill="#fff" opacity=".85"/>',
]);
local cone = svg.picture(110, 150, [
  '<ellipse cx="58" cy="90" rx="40" ry="54" fill="#3d3a50" opacity=".2" filter="url(#soft)"/>',
  '<ellipse cx="55" cy="86" rx="38" ry="52" fill="url(#wood-ball)"/>',
  svg.times(4, function(row) svg.times(3, function(col)
    '<path d="M%d %d q12 16 24 0" fill="none" stroke="#7a4a26" stroke-width="5" stroke-linecap="round"/>' % [27 + 20 * col + (row % 2) * 8, 60 + 20 * row])),
  '<path d="M40 44Q55 30 70 44" fill="none" stroke="#fff" stroke-width="5" opacity=".6" stroke-linecap="round"/>',
  '<path d="M55 34V14" stroke="#4f9440" stroke-width="8" stroke-linecap="round"/><path d="M55 20q16-12 26 2q-14 8-26-2" fill="#8fcb5a"/>',
]);

// Snowflakes: a crystal, a star of six points, a soft flake.
local crystal = svg.centred(96, 96, |||
  <g stroke="#fff" stroke-width="7" stroke-linecap="round" fill="none">
    <path d="M0-40V40M-34.6-20L34.6 20M-34.6 20L34.6-20"/>
    <path d="M-10-30L0-20L10-30M-10 30L0 20L10 30M-31-6L-17-10L-20-24M31 6L17 10L20 24M-31 6L-17 10L-20 24M31-6L17-10L20-24"/>
  </g>
  <g stroke="#82c4f2" stroke-width="2" opacity=".6"><path d="M0-40V40M-34.6-20L34.6 20M-34.6 20L34.6-20"/></g>
|||);
local sparkle = svg.centred(64, 64, |||
  <path d="M0-28L6-6L28 0L6 6L0 28L-6 6L-28 0L-6-6Z" fill="#fff"/><circle r="6" fill="#d3ecfd"/>
|||);
local soft = svg.centred(48, 48, '<circle r="18" fill="#fff" opacity=".9"/><circle r="12" fill="#fff"/><circle cx="-4" cy="-4" r="4" fill="#d3ecfd" opacity=".6"/>');

// The menu's picture: the tree with its star and a few ornaments, on a drift of snow.
local nested(picture, x, y, width, height) = std.strReplace(picture, '<svg xmlns="http://www.w3.org/2000/svg" ', '<svg x="%d" y="%d" width="%d" height="%d" ' % [x, y, width, height]);
local icon = svg.picture(400, 320, [
  '<ellipse cx="200" cy="300" rx="150" ry="16" fill="#f1f7fd"/><ellipse cx="200" cy="296" rx="120" ry="8" fill="#fff"/>',
  nested(tree, 90, 2, 220, 308),
  nested(star, 172, -6, 56, 56),
  nested(ball('coral', stripes('#fffaf0')), 150, 190, 40, 47),
  nested(ball('sky', stripes('#fffaf0')), 222, 140, 36, 42),
  nested(ball('honey', dots('#fffaf0')), 176, 98, 32, 37),
  nested(parcel, 290, 250, 56, 56),
]);

{
  '/icons/shengDan': icon,
  sky: sky,
  ground: ground,
  tree: tree,
  'ball-coral': ball('coral', stripes('#fffaf0')),
  'ball-honey': ball('honey', dots('#fffaf0')),
  'ball-sky': ball('sky', stripes('#fffaf0')),
  'ball-lilac': ball('lilac', dots('#ffcb52')),
  'ball-mint': ball('mint', stripes('#dd5f53')),
  star: star,
  bell: bell,
  cane: cane,
  parcel: parcel,
  heart: heart,
  cone: cone,
  crystal: crystal,
  sparkle: sparkle,
  soft: soft,
}
