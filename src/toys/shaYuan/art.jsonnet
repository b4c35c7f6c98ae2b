local svg = import 'svg.libsonnet';

// A groove pressed into the sand, seen from above: a lit ridge on one side, its shadow on the other. Its length runs
// along x and its width across y, as a furrow's band wants.
local groove(y, h) = |||
  <rect x="0" y="%(a)s" width="64" height="%(h)s" fill="url(#groove)"/>
||| % { a: y, h: h };

local grooveGradient = |||
  <linearGradient id="groove" x2="0" y2="1">
    <stop stop-color="#fff6df" stop-opacity="0"/><stop offset=".18" stop-color="#fff6df" stop-opacity=".9"/>
    <stop offset=".4" stop-color="#a88a5c" stop-opacity=".95"/><stop offset=".62" stop-color="#c4a676" stop-opacity=".85"/>
    <stop offset=".85" stop-color="#f7e9c8" stop-opacity=".8"/><stop offset="1" stop-color="#f7e9c8" stop-opacity="0"/>
  </linearGradient>
|||;

local stone(light, mid, dark, rx, ry) = svg.centred(2 * rx + 60, 2 * ry + 60, [
  '<radialGradient id="body" cx=".38" cy=".32" r=".8"><stop stop-color="%s"/><stop offset=".55" stop-color="%s"/><stop offset="1" stop-color="%s"/></radialGradient>' % [light, mid, dark],
  '<ellipse cx="8" cy="14" rx="%d" ry="%d" fill="#5b4a36" opacity=".3" filter="url(#soft)"/>' % [rx + 6, ry + 2],
  '<ellipse rx="%d" ry="%d" fill="url(#body)"/>' % [rx, ry],
  '<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="#fff" opacity=".35"/>' % [-rx / 3, -ry / 2, rx / 3, ry / 5],
  '<ellipse rx="%d" ry="%d" fill="none" stroke="%s" stroke-width="3" opacity=".6"/>' % [rx - 1, ry - 1, dark],
]);

{
  // The bare sand, fine grains strewn on a warm ground.
  sand: svg.picture(540, 1300, [
    '<rect width="540" height="1300" fill="#ecdcb6"/>',
    svg.scatter(900, 3, function(pick, i)
      '<circle cx="%d" cy="%d" r="%.1f" fill="%s" opacity=".55"/>' % [pick(0, 0, 540), pick(1, 0, 1300), pick(2, 0.8, 2.2), if i % 3 == 0 then '#c9b084' else '#fff8e6']),
  ], 'data-scale="0.5" data-atlas="no"'),
  furrow: svg.picture(64, 32, [grooveGradient, groove(0, 32)], 'data-atlas="no"'),
  // What the rake's five teeth leave.
  raked: svg.picture(64, 160, [grooveGradient] + [groove(32 * i, 32) for i in std.range(0, 4)], 'data-atlas="no"'),
  // Moss and dark stone around the sand.
  ground: svg.picture(540, 1300, [
    '<rect width="540" height="1300" fill="#8fb070"/>',
    svg.scatter(160, 5, function(pick, i)
      '<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="%s" opacity=".5"/>' % [pick(0, 0, 540), pick(1, 0, 1300), pick(2, 10, 34), pick(3, 6, 20), if i % 2 == 0 then '#6f9450' else '#a9c886']),
  ], 'data-scale="0.5" data-atlas="no"'),
  // The wooden curb round the sand, nine-sliced.
  frame: svg.picture(200, 200, |||
    <linearGradient id="beam" x2=".3" y2="1"><stop stop-color="#c98f58"/><stop offset=".6" stop-color="#a46a3c"/><stop offset="1" stop-color="#6e4526"/></linearGradient>
    <path d="M0 0H200V200H0ZM34 34V166H166V34Z" fill="url(#beam)" fill-rule="evenodd"/>
    <path d="M0 0H200V200H0ZM34 34V166H166V34Z" fill="#6e4526" filter="url(#grain)" opacity=".45" fill-rule="evenodd"/>
    <rect x="3" y="3" width="194" height="194" rx="6" fill="none" stroke="#e0b07c" stroke-width="3" opacity=".7"/>
    <rect x="33" y="33" width="134" height="134" fill="none" stroke="#4e311b" stroke-width="4" opacity=".6"/>
  |||, 'data-border="40 40 40 40"'),
  // A wooden rake seen from above: the head across, its teeth below it, the handle up from its middle.
  rake: svg.centred(320, 560, [
    '<linearGradient id="wood" x2="1"><stop stop-color="#e6b77c"/><stop offset=".5" stop-color="#c98f58"/><stop offset="1" stop-color="#8c5a32"/></linearGradient>',
    '<g opacity=".3" filter="url(#soft)" transform="translate(10 14)"><rect x="-14" y="-270" width="28" height="400" rx="12" fill="#4e3a24"/><rect x="-150" y="120" width="300" height="44" rx="14" fill="#4e3a24"/></g>',
    '<rect x="-13" y="-268" width="26" height="400" rx="12" fill="url(#wood)" stroke="#6e4526" stroke-width="3"/>',
    '<rect x="-6" y="-260" width="5" height="380" rx="2" fill="#fff" opacity=".3"/>',
    svg.times(5, function(i) '<rect x="%d" y="150" width="18" height="64" rx="7" fill="url(#wood)" stroke="#6e4526" stroke-width="3"/>' % (-129 + 60 * i)),
    '<rect x="-150" y="112" width="300" height="46" rx="14" fill="url(#wood)" stroke="#6e4526" stroke-width="4"/>',
    '<rect x="-138" y="118" width="276" height="8" rx="4" fill="#fff" opacity=".35"/>',
  ]),
  // The clear button: a flat river stone with a wave carved on it.
  smooth: svg.centred(240, 240, [
    '<radialGradient id="face" cx=".4" cy=".35" r=".75"><stop stop-color="#eef3f6"/><stop offset=".6" stop-color="#b9c7d2"/><stop offset="1" stop-color="#7d8f9e"/></radialGradient>',
    '<ellipse cx="8" cy="14" rx="100" ry="94" fill="#3d3a50" opacity=".3" filter="url(#soft)"/>',
    '<ellipse rx="100" ry="94" fill="url(#face)" stroke="#5f7282" stroke-width="5"/>',
    '<path d="M-62 10q16-22 32 0t32 0 32 0 30 0M-62 40q16-22 32 0t32 0 32 0 30 0" fill="none" stroke="#4a94d0" stroke-width="11" stroke-linecap="round"/>',
    '<path d="M-40-38q40-30 80 0" fill="none" stroke="#fff" stroke-width="8" stroke-linecap="round" opacity=".6"/>',
  ]),
  // The wave that smooths the garden: foam along its crest, clear water below.
  wave: svg.picture(540, 1400, [
    '<linearGradient id="sea" x2="0" y2="1"><stop stop-color="#bfe6f2"/><stop offset=".12" stop-color="#8fcde6" stop-opacity=".95"/><stop offset="1" stop-color="#5fb1d6" stop-opacity=".9"/></linearGradient>',
    '<path d="M0 60Q45 0 90 50T180 50T270 50T360 50T450 50T540 50V1400H0Z" fill="url(#sea)"/>',
    '<path d="M0 60Q45 0 90 50T180 50T270 50T360 50T450 50T540 50" fill="none" stroke="#fff" stroke-width="22" stroke-linecap="round" opacity=".9"/>',
    svg.scatter(60, 7, function(pick, i) '<circle cx="%d" cy="%d" r="%d" fill="#fff" opacity="%.2f"/>' % [pick(0, 0, 540), pick(1, 70, 300), pick(2, 4, 14), pick(3, 0.3, 0.8)]),
    svg.times(9, function(i) '<path d="M%d %dq40-16 80 0" fill="none" stroke="#e6f7fc" stroke-width="6" stroke-linecap="round" opacity=".45"/>' % [30 + (i % 3) * 170, 380 + 110 * i]),
  ], 'data-scale="0.5"'),
  stone1: stone('#9aa3ad', '#6d7884', '#434c57', 150, 100),
  stone2: stone('#b6ad9f', '#8a8172', '#5a5246', 110, 80),
  rock: stone('#a7b0a2', '#76806f', '#4a5347', 120, 90),
  '/icons/shaYuan': svg.centred(400, 320, [
    '<rect x="-180" y="-130" width="360" height="260" rx="26" fill="#a46a3c"/>',
    '<rect x="-156" y="-106" width="312" height="212" rx="10" fill="#ecdcb6"/>',
    svg.times(4, function(i) '<path d="M-150 %dq75-40 150 0t150 0" fill="none" stroke="#b79868" stroke-width="8" opacity=".8"/>' % (-70 + 45 * i)),
    '<ellipse cx="70" cy="30" rx="52" ry="36" fill="#6d7884" stroke="#434c57" stroke-width="5"/>',
    '<ellipse cx="56" cy="18" rx="18" ry="8" fill="#fff" opacity=".4"/>',
    '<g transform="translate(-60 10) rotate(-30)"><rect x="-8" y="-120" width="16" height="150" rx="8" fill="#c98f58" stroke="#6e4526" stroke-width="4"/><rect x="-60" y="22" width="120" height="22" rx="8" fill="#c98f58" stroke="#6e4526" stroke-width="4"/></g>',
  ], 'data-atlas="no"'),
}
