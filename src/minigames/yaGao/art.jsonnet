local svg = import 'svg.libsonnet';

// An evening by a camp: the sky goes from lilac to honey at the hills, and the grass is darker towards the viewer.
local backdrop = svg.centred(1080, 2400, [
  '<linearGradient id="sky" x2="0" y2="1"><stop stop-color="#b6a1ee"/><stop offset=".55" stop-color="#f3c1c8"/><stop offset="1" stop-color="#ffd9a0"/></linearGradient>',
  '<linearGradient id="grass" x2="0" y2="1"><stop stop-color="#a6d872"/><stop offset=".35" stop-color="#8fcb5a"/><stop offset="1" stop-color="#5e9f45"/></linearGradient>',
  '<linearGradient id="far" x2="0" y2="1"><stop stop-color="#9a8bd6"/><stop offset="1" stop-color="#c3a9d8"/></linearGradient>',
  '<linearGradient id="near" x2="0" y2="1"><stop stop-color="#7fb86a"/><stop offset="1" stop-color="#93c66a"/></linearGradient>',
  '<rect x="-540" y="-1200" width="1080" height="2400" fill="url(#sky)"/>',
  '<circle cx="390" cy="-470" r="60" fill="#fffaf0" opacity=".75"/><circle cx="390" cy="-470" r="100" fill="#fffaf0" opacity=".15"/>',
  svg.scatter(24, 2, function(pick, i) '<circle cx="%.2f" cy="%.2f" r="%.2f" fill="#fffaf0" opacity="%.2f"/>' % [pick(0, -520, 520), pick(1, -1180, -560), pick(2, 2, 5), pick(3, 0.4, 0.9)]),
  '<path d="M-540 -230Q-380 -360 -200 -280T160 -300T540 -330V-120H-540Z" fill="url(#far)"/>',
  '<path d="M-540 -160Q-300 -260 -40 -190T540 -210V0H-540Z" fill="url(#near)"/>',
  // Pines on the far hill.
  svg.times(7, function(i)
    local x = -500 + 90 * i + 30 * svg.chance(i), y = -200 - 40 * svg.chance(i, 1), h = 90 + 50 * svg.chance(i, 2);
    '<path d="M%.2f %.2fl%.2f %.2fh%.2fZ" fill="#6d8f86" opacity=".9"/>' % [x, y - h, h * 0.35, h, -h * 0.7]),
  '<path d="M-540 -190Q0 -230 540 -190V1200H-540Z" fill="url(#grass)"/>',
  // A tent pitched behind the fire, its flap open.
  '<g transform="translate(330 -90)">',
  '<ellipse cy="8" rx="170" ry="18" fill="#3d3a50" opacity=".22"/>',
  '<path d="M-150 0L0-190L150 0Z" fill="#dd5f53"/><path d="M0-190L150 0H40Z" fill="#b8443c"/>',
  '<path d="M-40 0L0-120L40 0Z" fill="#5e3a2e"/><path d="M0-120L-14 0H-40Z" fill="#ffd9d0" opacity=".5"/>',
  '<path d="M0-190L-150 0" stroke="#ffd9d0" stroke-width="6" stroke-linecap="round" opacity=".7"/>',
  '<path d="M0-190V-214" stroke="#9c6638" stroke-width="6" stroke-linecap="round"/>',
  '</g>',
  // Tufts of grass, larger nearer the viewer.
  svg.scatter(60, 5, function(pick, i)
    local y = pick(1, -160, 1180), s = 0.5 + (y + 160) / 1340 * 1.2;
    '<path d="M%(x).2f %(y).2fq%(a).2f %(b).2f %(c).2f %(d).2fM%(x).2f %(y).2fq%(e).2f %(b).2f %(f).2f %(g).2f" fill="none" stroke="%(col)s" stroke-width="%(w).2f" stroke-linecap="round"/>'
    % { x: pick(0, -530, 530), y: y, a: -6 * s, b: -14 * s, c: -12 * s, d: -30 * s, e: 6 * s, f: 14 * s, g: -26 * s, w: 4 * s, col: ['#4f9440', '#b5e07f'][i % 2] }),
], 'data-atlas="no" data-scale="0.5"');

// Logs crossed in a ring of stones, on which the fire stands.
local stone(x, y, rx, ry, tone) =
  '<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="#3d3a50" opacity=".25" transform="translate(4 8)"/>' % [x, y, rx, ry]
  + '<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="%s"/>' % [x, y, rx, ry, tone[1]]
  + '<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="%s"/>' % [x - rx * 0.15, y - ry * 0.25, rx * 0.7, ry * 0.55, tone[0]];
local log(angle, length) = |||
  <g transform="rotate(%(a)s)">
    <rect x="-%(h)s" y="-26" width="%(l)s" height="52" rx="26" fill="#7a4a22"/>
    <rect x="-%(h)s" y="-26" width="%(l)s" height="30" rx="15" fill="#9c6638"/>
    <rect x="-%(h)s" y="-26" width="%(l)s" height="52" rx="26" filter="url(#grain)" opacity=".8"/>
    <ellipse cx="%(e)s" rx="20" ry="26" fill="#f6d9a8"/><ellipse cx="%(e)s" rx="12" ry="16" fill="none" stroke="#c98d52" stroke-width="3"/>
  </g>
||| % { a: angle, h: length / 2, l: length, e: length / 2 - 10 };
local logs = svg.centred(520, 260, [
  '<ellipse cy="40" rx="250" ry="80" fill="#3d3a50" opacity=".3" filter="url(#soft)"/>',
  '<ellipse cy="30" rx="200" ry="56" fill="#4a3228"/>',
  '<ellipse cy="24" rx="150" ry="34" fill="#2f2430" opacity=".6"/>',
  log(-16, 300),
  log(14, 300),
  log(-4, 240),
  stone(-230, 40, 42, 30, ['#d6d3e0', '#a19db5']),
  stone(-170, 82, 46, 32, ['#e0dce8', '#a9a4bc']),
  stone(-80, 104, 48, 30, ['#d6d3e0', '#9a95ae']),
  stone(20, 110, 50, 30, ['#e4e0ec', '#aba6be']),
  stone(120, 98, 46, 30, ['#d6d3e0', '#9a95ae']),
  stone(205, 70, 44, 30, ['#e0dce8', '#a9a4bc']),
  stone(245, 30, 36, 26, ['#d6d3e0', '#a19db5']),
]);

// The flames, each drawn upwards from its base, which is its pivot; the fire's children wave them about.
local tongue = 'M0 0C-66 0-100-52-84-124C-72-176-30-196-14-268C-4-310 4-340 0-380C30-320 52-280 60-228C66-186 96-160 96-104C96-36 60 0 0 0Z';
local flame(id, stops, width, height) = svg.picture(width, height, [
  '<linearGradient id="%s" x2="0" y2="1" x1="0" y1="0">%s</linearGradient>' % [id, std.join('', ['<stop offset="%s" stop-color="%s"/>' % s for s in stops])],
  '<g transform="translate(%d %d) scale(%.3f %.3f)"><path d="%s" fill="url(#%s)"/></g>' % [width / 2, height - 2, width / 200, (height - 6) / 382, tongue, id],
]);

// A spray of foam, widening from the nozzle (its pivot, on the left) towards the fire.
local spray = svg.picture(620, 260, [
  '<linearGradient id="foam" x2="1"><stop stop-color="#fff" stop-opacity=".95"/><stop offset=".6" stop-color="#eef6ff" stop-opacity=".8"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></linearGradient>',
  '<filter id="fuzz" x="-10%" y="-30%" width="120%" height="160%"><feGaussianBlur stdDeviation="9"/></filter>',
  '<path d="M10 112L620 10V250L10 148Z" fill="url(#foam)" filter="url(#fuzz)"/>',
  '<path d="M10 122L600 80V180L10 138Z" fill="#fff" opacity=".8" filter="url(#fuzz)"/>',
]);

// A cloud of smoke: grey lobes lit from the upper left.
local smoke = svg.centred(300, 240, [
  '<radialGradient id="lobe" cx=".38" cy=".34" r=".7"><stop stop-color="#f4f2f8"/><stop offset=".7" stop-color="#c9c5d6"/><stop offset="1" stop-color="#a8a3ba"/></radialGradient>',
  '<g filter="url(#soft)" opacity=".9"><circle cx="-60" cy="20" r="70" fill="url(#lobe)"/><circle cx="40" cy="-10" r="86" fill="url(#lobe)"/><circle cx="80" cy="50" r="56" fill="url(#lobe)"/><circle cx="-10" cy="60" r="60" fill="url(#lobe)"/></g>',
]);

// The extinguisher: a red bottle with a label, a brass gauge and a black hose that ends in a horn aimed at the fire.
local extinguisher = svg.centred(600, 800, [
  '<linearGradient id="red" x2="1"><stop stop-color="#a3201f"/><stop offset=".22" stop-color="#ff8f7d"/><stop offset=".45" stop-color="#e94c43"/><stop offset="1" stop-color="#8e1c1b"/></linearGradient>',
  '<linearGradient id="metal" x2="1"><stop stop-color="#6d6f80"/><stop offset=".35" stop-color="#f4f6ff"/><stop offset="1" stop-color="#7a7c90"/></linearGradient>',
  '<linearGradient id="rubber" x2="1"><stop stop-color="#3d3a50"/><stop offset=".4" stop-color="#6d6a82"/><stop offset="1" stop-color="#2c2a3a"/></linearGradient>',
  '<ellipse cx="20" cy="352" rx="170" ry="36" fill="#3d3a50" opacity=".35" filter="url(#soft)"/>',
  // The hose, behind the bottle's shoulder.
  '<path d="M-30 -228C-150 -236-180-130-232-120C-262-114-270-160-262-196" fill="none" stroke="#2c2a3a" stroke-width="34" stroke-linecap="round"/>',
  '<path d="M-30 -228C-150 -236-180-130-232-120C-262-114-270-160-262-196" fill="none" stroke="#6d6a82" stroke-width="10" stroke-linecap="round" opacity=".7" transform="translate(-4 -6)"/>',
  '<g transform="translate(-262 -196) rotate(153)"><path d="M-14 0H14L34 96H-34Z" fill="url(#rubber)"/><ellipse cy="96" rx="34" ry="10" fill="#2c2a3a"/><path d="M-8 6L-20 88" stroke="#fff" stroke-width="4" opacity=".35"/></g>',
  // Bottle.
  '<path d="M-118 -90C-118-160-80-176 0-176C80-176 118-160 118-90V330Q118 346 100 346H-100Q-118 346-118 330Z" fill="#8e1c1b" transform="translate(0 8)"/>',
  '<path d="M-118 -90C-118-160-80-176 0-176C80-176 118-160 118-90V330Q118 346 100 346H-100Q-118 346-118 330Z" fill="url(#red)"/>',
  '<path d="M-84 -110C-80-150-40-160 0-162" fill="none" stroke="#fff" stroke-width="10" stroke-linecap="round" opacity=".55"/>',
  '<rect x="-86" y="-80" width="18" height="380" rx="9" fill="#fff" opacity=".22"/>',
  '<rect x="-118" y="296" width="236" height="22" fill="#3d3a50" opacity=".25"/>',
  // Label: a cream card with a flame and a drop.
  svg.rect(-78, -10, 156, 190, 18, 'fill="#fffaf0"'),
  svg.rect(-78, -10, 156, 190, 18, 'fill="none" stroke="#ecd9b8" stroke-width="5"'),
  '<path d="M-20 120C-52 120-58 90-44 66C-36 52-24 46-22 26C-6 44 2 60 0 78C10 70 12 62 12 52C26 66 30 84 24 100C18 114 4 120-20 120Z" fill="#ff8f7d"/>',
  '<path d="M-22 116C-36 116-40 100-32 88C-28 80-22 78-20 70C-12 80-8 90-10 98C-4 96 0 92 2 86C10 96 8 108 2 112C-4 116-12 116-22 116Z" fill="#ffcb52"/>',
  '<path d="M40 30C40 30 62 56 62 72A22 22 0 0 1 18 72C18 56 40 30 40 30Z" fill="#82c4f2"/><circle cx="32" cy="70" r="5" fill="#fff" opacity=".8"/>',
  '<path d="M-56 150H56" stroke="#ecd9b8" stroke-width="8" stroke-linecap="round"/>',
  // Neck, gauge and the fixed grip that the lever closes on.
  '<rect x="-36" y="-250" width="72" height="84" rx="12" fill="url(#metal)"/>',
  '<rect x="-44" y="-176" width="88" height="18" rx="8" fill="#6d6f80"/>',
  '<path d="M30 -208L196 -188Q214 -186 212 -170L210 -164Q208 -152 190 -156L30 -176Z" fill="#2c2a3a"/>',
  '<path d="M40 -202L190 -184" stroke="#6d6a82" stroke-width="5" stroke-linecap="round"/>',
  '<circle cx="-78" cy="-212" r="30" fill="#3d3a50" opacity=".3" transform="translate(3 5)"/><circle cx="-78" cy="-212" r="30" fill="url(#honey-ball)"/><circle cx="-78" cy="-212" r="21" fill="#fffaf0"/>',
  '<path d="M-92 -216A16 16 0 0 1 -62 -220" fill="none" stroke="#8fcb5a" stroke-width="6"/><path d="M-78 -212L-66 -222" stroke="#3d3a50" stroke-width="4" stroke-linecap="round"/>',
  '<path d="M-60 -206L-34 -206" stroke="#6d6f80" stroke-width="10"/>',
]);

// The lever, hinged at its left end (its pivot) on top of the neck.
local lever = svg.picture(260, 80, [
  '<linearGradient id="steel" x2="0" y2="1"><stop stop-color="#f4f6ff"/><stop offset=".5" stop-color="#a9abbd"/><stop offset="1" stop-color="#6d6f80"/></linearGradient>',
  '<path d="M18 40L240 20Q256 20 256 36L254 44Q252 56 238 56L18 58Z" fill="#3d3a50" opacity=".25" transform="translate(3 6)"/>',
  '<path d="M18 40L240 20Q256 20 256 36L254 44Q252 56 238 56L18 58Z" fill="url(#steel)"/>',
  '<path d="M40 40L236 26" stroke="#fff" stroke-width="4" stroke-linecap="round" opacity=".8"/>',
  '<circle cx="26" cy="48" r="20" fill="#6d6f80"/><circle cx="26" cy="48" r="14" fill="url(#metal-hinge)"/>',
  '<radialGradient id="metal-hinge" cx=".35" cy=".3"><stop stop-color="#fff"/><stop offset="1" stop-color="#8a8ca0"/></radialGradient>',
]);

// Sparks that rise from the fire.
local spark = svg.centred(40, 40, '<radialGradient id="hot"><stop stop-color="#fff"/><stop offset=".4" stop-color="#fff3b0"/><stop offset="1" stop-color="#ffcb52" stop-opacity="0"/></radialGradient><circle r="20" fill="url(#hot)"/>');

{
  backdrop: backdrop,
  logs: logs,
  flameOuter: flame('outer', [[0, '#ff9a5a'], [0.5, '#ff6a3d'], [1, '#e5452b']], 300, 420),
  flameMid: flame('mid', [[0, '#ffd36a'], [0.6, '#ffb03b'], [1, '#ff8a3d']], 220, 320),
  flameCore: flame('core', [[0, '#fffbe0'], [0.5, '#fff3b0'], [1, '#ffd36a']], 130, 200),
  tongue: flame('tongue', [[0, '#ffb36a'], [1, '#ff6a3d']], 120, 220),
  spray: spray,
  smoke: smoke,
  extinguisher: extinguisher,
  lever: lever,
  spark: spark,
}
