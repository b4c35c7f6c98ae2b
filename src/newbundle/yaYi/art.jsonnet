local palette = import 'palette.libsonnet';
local svg = import 'svg.libsonnet';

local chance = svg.chance;

// The crocodile's looks, by head skin: its hues, and what its hide is marked with.
local heads = {
  '1ey': { skin: 'leaf', belly: 'honey', mark: 'scales' },
  '2bai': { skin: 'cream', belly: 'coral', mark: 'freckles' },
  '3hui': { skin: 'lilac', belly: 'sky', mark: 'bumps' },
  '4laoh': { skin: 'honey', belly: 'cream', mark: 'stripes' },
  '5lan': { skin: 'sky', belly: 'mint', mark: 'stars' },
};

local marks(look, count, salt, width, top, height) = svg.scatter(count, salt, function(pick, i)
  local x = pick(1, -width / 2, width / 2), y = pick(2, top, top + height), dark = palette[look.skin].dark;
  '<g transform="translate(%.1f %.1f) rotate(%.1f)">' % [x, y, pick(3, -30, 30)] + {
    scales: '<path d="M-26 10Q0-26 26 10Q0 0-26 10Z" fill="%s" opacity=".5"/>' % dark,
    freckles: '<circle r="%.1f" fill="#ff8f7d" opacity=".45"/>' % pick(4, 8, 16),
    bumps: '<ellipse rx="24" ry="16" fill="%s" opacity=".45"/><ellipse cx="-6" cy="-6" rx="9" ry="5" fill="#fff" opacity=".5"/>' % dark,
    stripes: '',
    stars: '<path d="M0-18L5-5 18-5 8 4 12 17 0 9-12 17-8 4-18-5-5-5Z" fill="#fffaf0" opacity=".75"/>',
  }[look.mark] + '</g>');

// The upper jaw and brow, seen from the front: its lip is the bottom edge.
local upper(look) = svg.centred(1120, 820, [
  '<clipPath id="hide"><path id="jaw" d="M-540 330C-560 100-500-120-380-220C-300-300-160-330 0-330C160-330 300-300 380-220C500-120 560 100 540 330C400 380 200 390 0 390C-200 390-400 380-540 330Z"/></clipPath>',
  // The bumps that the eyes sit in.
  '<g id="bumps"><circle cx="-290" cy="-268" r="136"/><circle cx="290" cy="-268" r="136"/></g>',
  '<use href="#bumps" fill="%s"/><use href="#bumps" fill="url(#%s-ball)" transform="translate(0 -8)"/>' % [palette[look.skin].dark, look.skin],
  '<use href="#jaw" fill="#3d3a50" opacity=".25" transform="translate(0 24)" filter="url(#soft)"/>',
  '<use href="#jaw" fill="url(#%s)"/>' % look.skin,
  '<g clip-path="url(#hide)">',
  marks(look, 26, 3, 1000, -300, 520),
  if look.mark == 'stripes' then svg.times(6, function(i)
                                   local y = -250 + 90 * i;
                                   '<path d="M-560 %dQ-420 %d-300 %dQ-420 %d-560 %dZM560 %dQ420 %d 300 %dQ420 %d 560 %dZ" fill="#3d3a50" opacity=".6"/>' % [y - 26, y - 30, y, y + 10, y + 30, y - 26, y - 30, y, y + 10, y + 30])
                                 + '<path d="M-40-330L0-250 40-330ZM-90-330L-60-280-30-330ZM30-330L60-280 90-330Z" fill="#3d3a50" opacity=".6"/>' else '',
  '<path d="M-560 300C-300 250 300 250 560 300V420H-560Z" fill="%s"/>' % palette[look.skin].dark,
  '<path d="M-500 200C-460 0-400-120-300-200" fill="none" stroke="#fff" stroke-width="30" stroke-linecap="round" opacity=".35" filter="url(#soft)"/>',
  '</g>',
  // The snout and its nostrils.
  '<ellipse cy="110" rx="260" ry="120" fill="%s" opacity=".35"/>' % palette[look.skin].light,
  '<g fill="%s"><ellipse cx="-70" cy="80" rx="30" ry="20"/><ellipse cx="70" cy="80" rx="30" ry="20"/></g>' % palette[look.skin].dark,
  '<g fill="#fff" opacity=".6"><ellipse cx="-78" cy="72" rx="10" ry="5"/><ellipse cx="62" cy="72" rx="10" ry="5"/></g>',
  '<g fill="#ff8f7d" opacity=".5"><ellipse cx="-360" cy="220" rx="70" ry="36"/><ellipse cx="360" cy="220" rx="70" ry="36"/></g>',
  // The lip, where the upper jaw meets the mouth.
  '<path d="M-520 322C-300 360 300 360 520 322" fill="none" stroke="%s" stroke-width="18" stroke-linecap="round"/>' % palette[look.belly].mid,
]);

// The lower jaw: the gum that the teeth stand in, and the chin.
local lower(look) = svg.centred(1120, 760, [
  '<path id="chin" d="M-540-330C-400-370-200-380 0-380C200-380 400-370 540-330C560-100 500 150 380 260C260 350 140 370 0 370C-140 370-260 350-380 260C-500 150-560-100-540-330Z" fill="url(#%s)"/>' % look.skin,
  '<clipPath id="low"><use href="#chin"/></clipPath><g clip-path="url(#low)">',
  marks(look, 18, 7, 1000, 0, 360),
  '<path d="M-300 20C-200 120 200 120 300 20C300 200 160 320 0 320C-160 320-300 200-300 20Z" fill="url(#%s)" opacity=".85"/>' % look.belly,
  svg.times(5, function(i) '<path d="M-%d %dQ0 %d %d %d" fill="none" stroke="%s" stroke-width="8" opacity=".45"/>' % [240 - 30 * i, 80 + 50 * i, 160 + 50 * i, 240 - 30 * i, 80 + 50 * i, palette[look.belly].dark]),
  '</g>',
  // The gum.
  '<path d="M-540-330C-400-370-200-380 0-380C200-380 400-370 540-330L520-250C380-200 200-180 0-180C-200-180-380-200-520-250Z" fill="url(#coral)"/>',
  '<path d="M-500-300C-300-330 300-330 500-300" fill="none" stroke="#fff" stroke-width="10" stroke-linecap="round" opacity=".45"/>',
  '<path d="M-520-250C-380-200-200-180 0-180C200-180 380-200 520-250" fill="none" stroke="%s" stroke-width="16" stroke-linecap="round"/>' % palette[look.skin].dark,
]);

// The nine kinds of tooth, each its own shape and decoration. The base of every tooth is at y 75.
local outlines = {
  molar: 'M-52 75C-58 20-62-30-56-55C-50-80-24-78-14-62C-6-52 6-52 14-62C24-78 50-80 56-55C62-30 58 20 52 75Z',
  fang: 'M-50 75C-54 30-40-20-14-70C-6-84 6-84 14-70C40-20 54 30 50 75Z',
  crown: 'M-54 75V-40L-34-78-18-46 0-82 18-46 34-78 54-40V75Z',
  crystal: 'M-48 75L-58-10-30-74H30L58-10 48 75Z',
  round: 'M-54 75C-60 0-50-74 0-76C50-74 60 0 54 75Z',
};
local teeth = [
  { shape: 'molar', hue: 'cream', deco: '' },
  { shape: 'crown', hue: 'honey', deco: '<circle cy="-10" r="12" fill="#ff8f7d"/><circle cx="-26" cy="22" r="7" fill="#82c4f2"/><circle cx="26" cy="22" r="7" fill="#7fd8b6"/>' },
  { shape: 'round', hue: 'coral', deco: svg.times(5, function(i) '<path d="M-70 %dL70 %dV%dL-70 %dZ" fill="#fffaf0" opacity=".8"/>' % [-80 + 36 * i, -120 + 36 * i, -104 + 36 * i, -64 + 36 * i]) },
  { shape: 'molar', hue: 'coral', deco: '<path d="M0 20C-40-6-26-40 0-22C26-40 40-6 0 20Z" fill="#dd5f53"/>' },
  { shape: 'crystal', hue: 'sky', deco: '<path d="M-30-74L0 10 30-74M-58-10L0 10 58-10M0 10V75" fill="none" stroke="#fff" stroke-width="5" opacity=".7"/>' },
  { shape: 'round', hue: 'mint', deco: '<rect x="-60" y="-4" width="120" height="16" rx="6" fill="#b8c2cc"/><rect x="-16" y="-14" width="32" height="34" rx="6" fill="#e4ebf0" stroke="#8a96a3" stroke-width="4"/>' },
  { shape: 'fang', hue: 'lilac', deco: '<path d="M0-34L6-18 22-18 9-8 14 8 0-2-14 8-9-8-22-18-6-18Z" fill="#fffaf0"/>' },
  { shape: 'crystal', hue: 'honey', deco: svg.times(7, function(i) '<circle cx="%d" cy="%d" r="%d" fill="#fffaf0" opacity=".85"/>' % [[-28, 20, -6, 30, -30, 8, 26][i], [-46, -40, -10, 6, 30, 44, 52][i], [9, 7, 11, 8, 7, 10, 6][i]]) },
  { shape: 'fang', hue: 'sky', deco: svg.times(4, function(i) '<path d="M-70 %dQ0 %d 70 %dV%dQ0 %d-70 %dZ" fill="%s" opacity=".75"/>' % [-10 + 28 * i, -40 + 28 * i, -10 + 28 * i, 4 + 28 * i, -26 + 28 * i, 4 + 28 * i, ['#ff8f7d', '#ffcb52', '#8fcb5a', '#b6a1ee'][i]]) },
];
local toothBody(kind) =
  local hue = palette[kind.hue], outline = outlines[kind.shape];
  [
    '<clipPath id="t"><path d="%s"/></clipPath>' % outline,
    '<path d="%s" fill="%s" transform="translate(4 6)" opacity=".35"/>' % [outline, hue.dark],
    '<path d="%s" fill="url(#%s-ball)"/>' % [outline, kind.hue],
    '<g clip-path="url(#t)">' + kind.deco + '<ellipse cx="40" cy="50" rx="40" ry="60" fill="%s" opacity=".35"/></g>' % hue.dark,
    '<path d="M-34-40C-38-10-38 20-34 44" fill="none" stroke="#fff" stroke-width="12" stroke-linecap="round" opacity=".85"/>',
    '<path d="%s" fill="none" stroke="%s" stroke-width="4" opacity=".6"/>' % [outline, hue.dark],
  ];
// What a pulled tooth leaves in the gum: its base, broken off.
local stub(kind) = svg.centred(140, 80, [
  '<clipPath id="s"><path d="M-70-12L-40-30-20-14 0-34 22-16 40-30 70-12V60H-70Z"/></clipPath>',
  '<g clip-path="url(#s)" transform="translate(0 -40)">',
] + toothBody(kind) + ['</g>']);

// A face for the teeth, which squints after a pull.
local face(eyes) = svg.centred(90, 60, [
  eyes,
  '<path d="M-12 18q12 12 24 0" fill="none" stroke="#3d3a50" stroke-width="5" stroke-linecap="round"/>',
]);

local burst(hue) = svg.centred(420, 420, [
  svg.times(14, function(i) '<g transform="rotate(%d)"><path d="M0-60L8-170 0-200-8-170Z" fill="%s"/><circle cy="-196" r="10" fill="#fff"/></g>' % [360 / 14 * i, palette[hue].mid]),
  svg.times(14, function(i) '<circle cx="0" cy="-110" r="7" fill="%s" transform="rotate(%d)"/>' % [palette[hue].light, 360 / 14 * i + 13]),
  '<circle r="34" fill="#fffaf0" opacity=".85" filter="url(#soft)"/>',
]);

{ ['head-' + name + '-upper']: upper(heads[name]) for name in std.objectFields(heads) }
+ { ['head-' + name + '-lower']: lower(heads[name]) for name in std.objectFields(heads) }
+ { ['tooth-ya' + (i + 1)]: svg.centred(140, 170, toothBody(teeth[i])) for i in std.range(0, 8) }
+ { ['stub-ya' + (i + 1)]: stub(teeth[i]) for i in std.range(0, 8) }
+ { ['burst-' + hue]: burst(hue) for hue in ['coral', 'honey', 'mint', 'sky', 'lilac'] }
+ {
  toothFace: face('<g fill="#3d3a50"><ellipse cx="-18" cy="-4" rx="6" ry="8"/><ellipse cx="18" cy="-4" rx="6" ry="8"/></g><g fill="#fff"><circle cx="-20" cy="-7" r="2.5"/><circle cx="16" cy="-7" r="2.5"/></g>'),
  toothFaceShut: face('<path d="M-26-2l8-6 8 6M10-2l8-6 8 6" fill="none" stroke="#3d3a50" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>'),
  toothSparkle: svg.centred(80, 80, '<path d="M0-38Q5-5 38 0Q5 5 0 38Q-5 5-38 0Q-5-5 0-38Z" fill="#fffaf0"/>'),
  // The eye on its brow, with a lid that blinks, and the happy one of a won level.
  eye: svg.centred(260, 240, [
    '<ellipse cy="20" rx="118" ry="104" fill="#3d3a50" opacity=".25" filter="url(#soft)"/>',
    '<ellipse rx="112" ry="100" fill="#fffaf0"/><ellipse cx="8" cy="8" rx="60" ry="66" fill="#3d3a50"/>',
    '<circle cx="-12" cy="-18" r="22" fill="#fff"/><circle cx="24" cy="30" r="9" fill="#fff"/>',
    '<path d="M-112 0A112 100 0 0 1 112 0" fill="none" stroke="#3d3a50" stroke-width="8" opacity=".3"/>',
  ]),
  eyeShut: svg.centred(260, 240, '<path d="M-90 10Q0-50 90 10" fill="none" stroke="#3d3a50" stroke-width="20" stroke-linecap="round"/><path d="M-70 30l-20 24M0 24v28M70 30l20 24" stroke="#3d3a50" stroke-width="10" stroke-linecap="round"/>'),
  eyeHappy: svg.centred(260, 240, '<path d="M-90 30Q0-70 90 30" fill="none" stroke="#3d3a50" stroke-width="22" stroke-linecap="round"/><ellipse cx="0" cy="70" rx="60" ry="22" fill="#ff8f7d" opacity=".6"/>'),
  // The inside of the mouth, the tongue resting in it.
  mouth: svg.centred(1040, 560, [
    '<radialGradient id="throat" cx=".5" cy=".35" r=".6"><stop stop-color="#5c1f2e"/><stop offset=".7" stop-color="#8a3242"/><stop offset="1" stop-color="#b5495a"/></radialGradient>',
    '<rect x="-520" y="-280" width="1040" height="560" rx="120" fill="url(#throat)"/>',
    '<path d="M-300 280C-300 60-160 0 0 0C160 0 300 60 300 280Z" fill="#d9576c"/>',
    '<path d="M-240 280C-240 90-130 40 0 40C130 40 240 90 240 280Z" fill="#e8707f"/>',
    '<path d="M0 60V240" stroke="#b8405a" stroke-width="12" stroke-linecap="round"/>',
    '<ellipse cx="-150" cy="70" rx="70" ry="26" fill="#fff" opacity=".35"/>',
  ]),
  // A tooth worm: its three rings and its head, and the bundle it runs off with.
  wormRing: svg.centred(80, 80, '<circle r="34" fill="url(#lilac-ball)"/><circle cx="-10" cy="-12" r="9" fill="#fff" opacity=".6"/>'),
  wormHead: svg.centred(130, 140, [
    '<path d="M-22-40Q-36-70-50-64M22-40Q36-70 50-64" fill="none" stroke="#8468cf" stroke-width="6" stroke-linecap="round"/><circle cx="-50" cy="-64" r="9" fill="#ff8f7d"/><circle cx="50" cy="-64" r="9" fill="#ff8f7d"/>',
    '<circle r="46" fill="url(#lilac-ball)"/>',
    '<g fill="#fffaf0"><circle cx="-17" cy="-6" r="14"/><circle cx="17" cy="-6" r="14"/></g><g fill="#3d3a50"><circle cx="-14" cy="-4" r="7"/><circle cx="20" cy="-4" r="7"/></g>',
    '<path d="M-16 18q16 16 32 0" fill="#dd5f53" stroke="#3d3a50" stroke-width="4" stroke-linejoin="round"/><path d="M-6 20v6M6 20v6" stroke="#fff" stroke-width="4"/>',
  ]),
  wormBag: svg.centred(150, 150, [
    '<path d="M-60 60L40-40" stroke="#9c6638" stroke-width="8" stroke-linecap="round"/>',
    '<path d="M40-40C0-40-20 20 30 40C80 50 100-10 70-40C60-50 50-50 40-40Z" fill="#ff8f7d"/>',
    svg.times(5, function(i) '<circle cx="%d" cy="%d" r="6" fill="#fffaf0"/>' % [[20, 50, 70, 40, 60][i], [-10, -20, 10, 20, 36][i]]),
  ]),
  // The bee, its wing, and the spray of a sneeze.
  beeBody: svg.centred(220, 170, [
    '<path d="M88 0L124-10 124 10Z" fill="#3d3a50"/>',
    '<ellipse rx="92" ry="70" fill="url(#honey-ball)"/>',
    '<clipPath id="b"><ellipse rx="92" ry="70"/></clipPath><g clip-path="url(#b)" fill="#3d3a50"><rect x="-20" y="-80" width="26" height="160"/><rect x="30" y="-80" width="26" height="160"/></g>',
    '<circle cx="-56" cy="-10" r="16" fill="#fffaf0"/><circle cx="-60" cy="-10" r="8" fill="#3d3a50"/><path d="M-80 24q14 10 28 0" fill="none" stroke="#3d3a50" stroke-width="5" stroke-linecap="round"/>',
    '<path d="M-60-60Q-70-90-50-96" fill="none" stroke="#3d3a50" stroke-width="5"/><circle cx="-50" cy="-96" r="7" fill="#3d3a50"/>',
    '<ellipse cx="-30" cy="-42" rx="26" ry="10" fill="#fff" opacity=".7"/>',
  ]),
  beeWing: svg.centred(140, 120, '<ellipse cy="-20" rx="52" ry="40" fill="#d3ecfd" opacity=".75" stroke="#82c4f2" stroke-width="4"/><path d="M-30-20Q0-40 30-22" fill="none" stroke="#fff" stroke-width="5" opacity=".8"/>'),
  sneeze: svg.centred(620, 420, [
    svg.scatter(16, 5, function(pick, i) '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#fffaf0" opacity=".9"/>' % [pick(1, -250, 250), pick(2, -150, 130), pick(3, 40, 90)]),
    svg.scatter(18, 9, function(pick, i) '<path d="M%.1f %.1fq6 12 0 18q-6-6 0-18Z" fill="#82c4f2"/>' % [pick(1, -290, 290), pick(2, -190, 170)]),
  ]),
  // The lock of a skin that a video unlocks, and the ring of the chosen one.
  videoBadge: svg.centred(96, 72, [
    '<rect x="-44" y="-30" width="88" height="64" rx="20" fill="#dd5f53" transform="translate(0 4)"/>',
    '<rect x="-44" y="-34" width="88" height="64" rx="20" fill="url(#coral)"/>',
    '<path d="M-10-16L18-2-10 12Z" fill="#fff" stroke="#fff" stroke-width="8" stroke-linejoin="round"/>',
  ]),
  chosen: svg.centred(200, 200, '<circle r="88" fill="none" stroke="#fff" stroke-width="14"/><circle r="88" fill="none" stroke="#ffcb52" stroke-width="8"/>'),
  // A tiled wall behind the crocodile.
  wall: svg.centred(1080, 2400, [
    '<rect x="-540" y="-1200" width="1080" height="2400" fill="url(#mint)"/>',
    svg.times(8 * 18, function(i) svg.rect(-540 + 135 * (i % 8) + 6, -1200 + 135 * std.floor(i / 8) + 6, 123, 123, 18, 'fill="#fff" opacity="%.2f"' % (0.16 + 0.1 * chance(i, 4)))),
  ], 'data-scale="0.5"'),
  // Full-screen flashes of a bite.
  warn: svg.centred(1080, 2400, [
    '<radialGradient id="red" r=".75"><stop offset=".45" stop-color="#dd5f53" stop-opacity="0"/><stop offset="1" stop-color="#dd5f53" stop-opacity=".85"/></radialGradient>',
    '<rect x="-540" y="-1200" width="1080" height="2400" fill="url(#red)"/>',
  ], 'data-scale="0.25"'),
  cracks: svg.centred(1080, 1920, [
    '<g fill="none" stroke-linecap="round" stroke-linejoin="round">',
    local lines = 'M-60-80L-260-420-300-700M-260-420L-520-520M-60-80L-440 40-540 140M-440 40L-500-140M-60-80L-200 380-160 960M-200 380L-460 620M-60-80L200 300 540 420M200 300L300 760M-60-80L260-300 420-960M260-300L540-240M-60-80L40-520';
    '<path d="%s" stroke="#3d3a50" stroke-width="14" opacity=".35"/><path d="%s" stroke="#fff" stroke-width="6"/>' % [lines, lines],
    '</g>',
    '<circle cx="-60" cy="-80" r="40" fill="#fff" opacity=".6" filter="url(#soft)"/>',
  ], 'data-scale="0.5"'),
}
