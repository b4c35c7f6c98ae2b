local p = import 'palette.libsonnet';
local d = import 'screens/drawing.libsonnet';
local svg = import 'svg.libsonnet';

local ink = p.ink;
local blur(id, by) = '<filter id="%s" x="-30%%" y="-60%%" width="160%%" height="220%%"><feGaussianBlur stdDeviation="%s"/></filter>' % [id, by];

// ---- The menu

local card(hue) = svg.picture(520, 540, [
  blur('near', 9),
  '<radialGradient id="halo"><stop stop-color="#fff" stop-opacity=".6"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>',
  svg.rect(34, 44, 452, 468, 64, 'fill="%s" opacity=".24" filter="url(#near)"' % ink),
  svg.rect(30, 28, 460, 470, 66, 'fill="%s"' % p[hue].dark),
  svg.rect(30, 14, 460, 470, 66, 'fill="url(#%s)"' % hue),
  d.circle(260, 204, 200, 'url(#halo)'),
  svg.rect(35, 19, 450, 460, 62, 'fill="none" stroke="url(#rim)" stroke-width="5"'),
  '<g opacity=".55">',
  d.at(84, 78, d.sparkle('#fff'), 0.7),
  d.circle(66, 116, 5, '#fff'),
  d.at(446, 330, d.sparkle('#fff'), 0.5),
  '</g>',
]);

local wave = 'M0 0H1080V338C960 372 850 376 730 366S480 344 350 356S110 384 0 352z';
local header = svg.picture(1080, 410, [
  blur('near', 9),
  d.gradient('dawn', ['#fffdf8', '#fff7e9']),
  '<clipPath id="edge"><path d="%s"/></clipPath>' % wave,
  '<path d="%s" transform="translate(-20 14) scale(1.04 1)" fill="%s" opacity=".22" filter="url(#near)"/>' % [wave, p.wood.dark],
  '<path d="%s" transform="translate(0 8)" fill="%s"/>' % [wave, p.cream.dark],
  '<path d="%s" fill="url(#dawn)"/>' % wave,
  '<g clip-path="url(#edge)">',
  d.circle(1010, 20, 270, p.coral.light, 'opacity=".6"'),
  d.circle(20, 330, 200, p.mint.light, 'opacity=".75"'),
  d.circle(250, -50, 130, p.honey.light, 'opacity=".7"'),
  d.circle(880, 380, 96, p.lilac.light, 'opacity=".8"'),
  d.at(290, 280, d.sparkle(p.honey.mid), 0.75),
  d.at(790, 262, d.sparkle(p.sky.mid), 0.55),
  d.circle(326, 252, 6, p.coral.mid),
  d.circle(760, 296, 5, p.mint.mid),
  '</g>',
]);

local flower(x, y, color) = d.at(x, y, [d.at(0, 0, d.circle(0, -9, 7, color), 1, 72 * i) for i in std.range(0, 4)] + [d.circle(0, 0, 5, p.honey.mid)]);
local hills = svg.picture(1080, 260, [
  d.shape('M0 70C160 0 330 20 520 110S900 20 1080 50V260H0z', '#e6f3da'),
  d.shape('M0 190C200 110 380 130 580 170S920 110 1080 140V260H0z', p.mint.light),
  flower(130, 190, '#fff'),
  flower(196, 218, p.coral.light),
  flower(890, 186, '#fff'),
  flower(970, 214, p.lilac.light),
]);

local knoll = svg.picture(1080, 340, [
  d.gradient('turf', ['#9fe4c8', p.mint.light, p.mint.light]),
  d.shape('M0 50C150-10 300 20 460 90S860-20 1080 30V340H0z', '#72cdb0'),
  d.shape('M0 170C300 40 780 40 1080 170V340H0z', 'url(#turf)'),
  flower(130, 200, '#fff'),
  flower(206, 246, p.coral.mid),
  flower(880, 240, '#fff'),
  flower(960, 196, p.lilac.mid),
]);

// ---- The wordmark and the editions' variations of it

local lettering(words, x, y, size, color, anchor='middle', weight=3, lip=p.cream.dark) = std.join('', [
  d.text(words, x, y + layer[0], size, 'fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"' % [layer[1], layer[1], weight], anchor)
  for layer in [[9, lip], [0, color]]
]);
local chineseName = std.stringChars('放空小盒');
local logo(body) = svg.centred(720, 220, body, 'data-scale="1"');
local peeking = d.at(0, 0, [
  d.at(0, -22, d.head(d.features[5]), 0.92),
  svg.rect(-54, 12, 108, 56, 14, 'fill="%s"' % p.mint.dark),
  svg.rect(-54, 8, 108, 52, 14, 'fill="url(#mint)"'),
  svg.rect(-61, 2, 122, 20, 9, 'fill="%s" stroke="%s" stroke-width="3"' % [p.mint.light, p.mint.mid]),
  d.at(0, 40, d.heart('#fff'), 0.65),
]);
local withMascot(colors) = logo([d.at(-252, 4, peeking)] + [
  lettering(chineseName[i], -112 + 122 * i, 50, 116, colors[i % std.length(colors)], weight=4)
  for i in std.range(0, 3)
]);
local onTiles(tile) = logo([
  d.at(-228 + 152 * i, 0, [tile(['coral', 'honey', 'mint', 'sky'][i]), lettering(chineseName[i], 0, 28, 92, ink, lip='none')], 1, [-5, 3, -3, 5][i])
  for i in std.range(0, 3)
]);

local logos = {
  'logo-en': logo([
    lettering('Calmb', 126, 50, 144, ink, 'end'),
    d.circle(173, 19, 46, p.cream.dark),
    d.at(173, 10, d.head(d.features[5]), 0.92),
    lettering('x', 218, 50, 144, ink, 'start'),
    d.at(198, -62, d.sparkle(p.coral.mid), 0.7),
  ]),
  'logo-dorvaPilenStrucka': withMascot([ink]),
  'logo-mibruKasteloFi': withMascot([p.coral.dark, p.honey.dark, p.mint.dark, p.sky.dark]),
  'logo-lumaTarenVeshko': onTiles(function(hue) svg.slab(-68, -72, 136, 146, 36, hue, 10)),
  'logo-grisolTamberNu': onTiles(function(hue) d.circle(0, -4, 74, 'url(#%s-ball)' % hue)),
  'logo-zentaPorvikEbo': withMascot([p.lilac.dark]),
};

// ---- Glyphs of buttons

local glyph(body) = svg.centred(96, 96, body);
local glyphs = {
  home: glyph([d.shape('M0-31L-34 1h10v27h15V8h18v20h15V1h10z', ink, 9)]),
  gear: glyph(['<circle r="21" fill="none" stroke="%s" stroke-width="18"/>' % ink]
              + [d.at(0, 0, svg.rect(-8, -40, 16, 18, 5, 'fill="%s"' % ink), 1, 45 * i) for i in std.range(0, 7)]),
  speaker: glyph([d.shape('M-32-10h13L0-26v52l-19-16h-13z', ink, 8), d.stroke('M15-12q9 12 0 24M26-24q19 24 0 48', 7)]),
  buzz: glyph([
    svg.rect(-16, -30, 32, 60, 9, 'fill="none" stroke="%s" stroke-width="8"' % ink),
    d.circle(0, 17, 3.5, ink),
    d.stroke('M-31-18l-6 9 6 9-6 9 6 9M31-18l6 9-6 9 6 9-6 9', 5.5),
  ]),
  slash: glyph([d.stroke('M-33-33L33 33', 20, p.cream.mid), d.stroke('M-33-33L33 33', 10, p.coral.dark)]),
  chevron: svg.centred(60, 40, d.stroke('M-21 11L0-10 21 11', 13, '#fff')),
  onward: svg.centred(68, 68, [
    d.circle(0, 3, 30, p.mint.dark),
    d.circle(0, -1, 30, 'url(#mint)'),
    d.stroke('M-13-12l11 11-11 11M3-12l11 11L3 10', 6.5),
  ]),
  handle: svg.centred(40, 150, [
    svg.rect(-14, -62, 28, 130, 14, 'fill="%s"' % p.coral.dark),
    svg.rect(-14, -66, 28, 128, 14, 'fill="url(#coral)"'),
    d.stroke('M-5-12h10M-5-1h10M-5 10h10', 3.5, '#fff', 'opacity=".85"'),
  ]),
  lockBadge: svg.centred(240, 90, [
    svg.rect(-112, -34, 224, 68, 34, 'fill="%s" opacity=".25"' % ink),
    svg.rect(-112, -40, 224, 68, 34, 'fill="%s"' % ink),
    d.stroke('M-80-12v-6a11 11 0 0 1 22 0v6', 6, p.cream.dark),
    svg.rect(-89, -14, 40, 33, 9, 'fill="url(#honey)"'),
    d.shape('M-73-4l11 6.500-11 6.500z', ink, 3),
  ]),
  scorePlate: svg.centred(380, 150, svg.slab(-154, -52, 308, 88, 40, 'honey', 8)),
};

// ---- The bar

local star(hue='honey') = [
  d.at(0, 5, d.shape(d.starPath(46, 25), p[hue].dark, 14)),
  d.shape(d.starPath(46, 25), p[hue].mid, 14),
  d.at(-1, -2, d.shape(d.starPath(38, 20), 'url(#%s)' % hue, 12)),
];
local bar = {
  barFrame: svg.centred(660, 160, [
    svg.slab(-294, -48, 588, 84, 38, 'cream', 8),
    svg.rect(-272, -29, 544, 38, 19, 'fill="#dcc59c"'),
    svg.rect(-271, -24, 542, 33, 16.5, 'fill="%s"' % p.cream.dark),
  ]),
  barFill: svg.centred(540, 36, [
    d.gradient('calming', [p.coral.mid, '#ffa86e', p.honey.mid, '#b4d977', '#62cfa6'], 'x2="1"'),
    svg.rect(-270, -18, 540, 36, 18, 'fill="url(#calming)"'),
    svg.rect(-258, -12, 516, 9, 4.5, 'fill="#fff" opacity=".55"'),
    d.stroke('M-254 15H254', 4, ink, 'opacity=".08"'),
  ]),
  barGlow: svg.centred(740, 230, [
    blur('shine', 16),
    svg.rect(-318, -62, 636, 124, 62, 'fill="#ffe27a" filter="url(#shine)"'),
    svg.rect(-306, -52, 612, 104, 52, 'fill="#fff"'),
  ], 'data-scale="0.5"'),
  star: svg.centred(128, 128, star()),
  happyStar: svg.centred(128, 128, star() + [d.at(0, 0, d.features[6], 0.58)], 'data-scale="2"'),
  pip: svg.centred(80, 80, [d.circle(0, 3, 34, p.mint.dark), d.circle(0, -1, 34, 'url(#mint)')]),
  pipEmpty: svg.centred(80, 80, [d.circle(0, 2, 31, '#dcc59c'), d.circle(0, -1, 31, 'url(#cream)')]),
  pipMark: svg.centred(64, 56, [d.shape('M0-12L17 14H-17z', '#fff', 20), d.shape('M0-12L17 14H-17z', p.coral.mid, 10)]),
} + {
  ['face' + mood]: svg.centred(124, 124, [
    d.circle(2, 7, 55, 'url(#spot)'),
    d.head(d.features[mood - 1], flush=[1, 0.7, 0.35, 0.12, 0, 0, 0, 0][mood - 1]),
  ])
  for mood in std.range(1, 8)
};

// ---- Pieces of the skeletons; the white ones are tinted

local pieces = {
  sparkle: svg.centred(48, 48, d.sparkle('#fff'), 'data-scale="2"'),
  heart: svg.centred(48, 48, d.heart(p.coral.mid)),
  ring: svg.centred(200, 200, '<circle r="92" fill="none" stroke="#fff" stroke-width="10"/>'),
  ray: svg.centred(64, 20, d.stroke('M-22 0H22', 14, '#fff')),
  paper: svg.centred(40, 26, svg.rect(-18, -11, 36, 22, 5, 'fill="#fff"')),
  streamer: svg.centred(72, 36, d.stroke('M-28 0q7-18 14 0t14 0 14 0 14 0', 9, '#fff')),
  scribble: svg.centred(64, 40, d.stroke('M-25 8C-6 14 4-14-10-12S-14 16 4 10 18-16 6-12 6 16 25 2', 3.5)),
  steam: svg.centred(48, 36, d.at(0, 2, d.cloud('#fff'), 0.125)),
  sweat: svg.centred(28, 36, [d.shape('M0-14C12 2 12 14 0 14S-12 2 0-14z', 'url(#sky-ball)'), d.circle(-3, 4, 2.5, '#fff')]),
  note: svg.centred(36, 40, [d.ellipse(-5, 10, 8, 6.5, p.lilac.dark), d.stroke('M1 9V-14q4 8 12 8', 4.5, p.lilac.dark)]),
  snore: svg.centred(44, 44, d.stroke('M-12-13H12L-12 13H12', 7, p.lilac.dark)),
  cloud: svg.centred(380, 220, [d.gradient('puff', ['#fff', '#fff', '#e3eefb']), d.at(0, 20, d.cloud('url(#puff)'))]),
  sleeper: svg.centred(180, 180, d.at(0, 0, d.head(d.asleep), 1.7)),
  hand: svg.picture(190, 230, [
    local outline = 'M44 30a19 19 0 0 1 38 0V84q22-12 32 6q22-8 30 10q26-4 26 24v30q0 56-56 56H98q-26 0-42-22L16 134q-8-26 16-22l12 12z';
    d.at(4, 8, d.shape(outline, ink, 0, 'opacity=".2"'))
    + '<path d="%s" fill="url(#cream)" stroke="%s" stroke-width="7" stroke-linejoin="round"/>' % [outline, ink],
    d.stroke('M82 86v26M114 92v24M144 102v20', 6),
  ]),
  giftBody: svg.centred(220, 170, [
    svg.rect(-92, -72, 184, 148, 22, 'fill="%s"' % p.lilac.dark),
    svg.rect(-92, -76, 184, 142, 22, 'fill="url(#lilac)"'),
    lettering('?', 0, 40, 104, '#fff', lip=p.lilac.dark),
  ]),
  giftLid: svg.centred(240, 150, [
    '<path d="M0 6C-30-70-96-40-58-4zM0 6C30-70 96-40 58-4z" fill="url(#honey)" stroke="%s" stroke-width="5" stroke-linejoin="round"/>' % p.honey.dark,
    svg.rect(-106, 8, 212, 54, 18, 'fill="%s"' % p.lilac.dark),
    svg.rect(-106, 0, 212, 54, 18, 'fill="url(#lilac)"'),
    svg.rect(-20, -10, 40, 66, 10, 'fill="url(#honey)"'),
  ]),
  boxBack: svg.centred(680, 260, [
    d.gradient('inside', ['#c9524a', '#ffd98a']),
    d.shape('M-150-24L-132-104H132L150-24z', p.coral.light, 22),
    d.shape('M-186 56L-150-24L-264-92L-318-6z', '#ffb4a5', 22),
    d.shape('M186 56L150-24L264-92L318-6z', p.coral.mid, 22),
    d.shape('M-190 70L-150-24H150L190 70z', 'url(#inside)', 12),
  ]),
  boxBody: svg.centred(480, 300, [
    svg.rect(-200, -110, 400, 256, 44, 'fill="%s"' % p.coral.dark),
    svg.rect(-200, -120, 400, 250, 44, 'fill="url(#coral)"'),
    svg.rect(-200, -84, 400, 28, 0, 'fill="%s" opacity=".3"' % p.coral.dark),
    d.shape('M-192-114H192L212-76H-212z', '#f0a090', 20),
    d.shape('M-192-118H192L212-84H-212z', p.coral.light, 20),
    d.at(0, 22, d.features[5], 2.4),
    d.stroke('M-170-26V24', 12, '#fff', 'opacity=".5"'),
  ]),
  beam: svg.picture(760, 700, [
    blur('haze', 16),
    '<linearGradient id="rise" x2="0" y2="1"><stop stop-color="#fff" stop-opacity="0"/><stop offset="1" stop-color="#fff8d8" stop-opacity=".95"/></linearGradient>',
    '<path d="M40 30H720L540 700H220z" fill="url(#rise)" filter="url(#haze)"/>',
  ], 'data-scale="0.25"'),
};

// ---- The leaderboard

local trophy = [
  d.stroke('M-24-26H-39q-2 28 20 30M24-26H39q2 28-20 30', 7, p.honey.dark),
  svg.rect(-6, 8, 12, 22, 3, 'fill="%s"' % p.honey.dark),
  svg.rect(-22, 26, 44, 14, 6, 'fill="%s"' % p.wood.dark),
  d.shape('M-27-36H27V-14a27 29 0 0 1-54 0z', 'url(#honey-ball)'),
  svg.rect(-31, -40, 62, 9, 4.5, 'fill="%s"' % p.honey.mid),
  d.stroke('M-19-25v10', 4, '#fff', 'opacity=".7"'),
];
local medal(place, light, mid, dark) = svg.centred(110, 120, [
  d.gradient('metal', [light, mid], 'x2=".3" y2="1"'),
  d.shape('M-20 10l-12 38 16-4 9 11 9-36zM20 10l12 38-16-4-9 11-9-36z', p.coral.mid, 3),
  d.circle(0, -4, 41, dark),
  d.circle(0, -8, 41, 'url(#metal)'),
  '<circle cy="-8" r="32" fill="none" stroke="#fff" stroke-width="3" opacity=".7"/>',
  d.text(place, 0, 9, 48, 'fill="%s"' % ink),
]);
local rowPlate(fill, lip) = svg.picture(160, 126, [
  svg.rect(1, 10, 158, 114, 36, 'fill="%s"' % lip),
  svg.rect(1, 2, 158, 114, 36, 'fill="url(#plate)"'),
  d.gradient('plate', fill),
], 'data-border="44 0 44 0"');

local ranking = {
  trophy: glyph(trophy + [d.at(0, -13, d.shape(d.starPath(11, 5.5), '#fff', 2))]),
  trophyCrest: svg.centred(560, 300, [
    d.at(-140, 50, star(), 0.85, -18),
    d.at(140, 50, star(), 0.85, 18),
    d.at(-226, 86, star('mint'), 0.5, -30),
    d.at(226, 86, star('sky'), 0.5, 30),
    d.at(0, 10, trophy + [d.at(0, -14, d.features[5], 0.46)], 2.9),
  ]),
  ribbon: svg.centred(900, 200, [
    d.shape('M-300-26H-420l36 48-36 48H-300zM300-26H420l-36 48 36 48H300z', p.coral.dark, 18),
    svg.slab(-340, -80, 680, 136, 38, 'coral', 12),
  ]),
  well: svg.picture(160, 160, [svg.rect(0, 0, 160, 160, 44, 'fill="#e2cca5"'), svg.rect(0, 7, 160, 153, 44, 'fill="#f3e3c6"')], 'data-border="52 52 52 52"'),
  'row-cream': rowPlate(['#fff', p.cream.light], '#e2cca5'),
  'row-honey': rowPlate([p.honey.light, p.honey.mid], p.honey.dark),
  medal1: medal(1, p.honey.light, p.honey.mid, p.honey.dark),
  medal2: medal(2, '#f6f7fc', '#c3c9dc', '#8f97b3'),
  medal3: medal(3, '#f9d9bd', '#e3a070', '#ad6a3e'),
  ellipsis: svg.centred(140, 30, [d.circle(x, 0, 10, p.wood.mid) for x in [-44, 0, 44]]),
};

{ header: header, hills: hills, knoll: knoll }
+ { ['card-' + hue]: card(hue) for hue in p.hues if hue != 'wood' }
+ logos + glyphs + bar + pieces + ranking
