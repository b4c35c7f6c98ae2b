local palette = import 'palette.libsonnet';
local svg = import 'svg.libsonnet';

local linear(id, stops, way='x2="0" y2="1"') =
  '<linearGradient id="%s" %s>%s</linearGradient>' % [id, way, std.join('', ['<stop offset="%s" stop-color="%s"/>' % stop for stop in stops])];
local radial(id, stops, at='cx=".35" cy=".3" r=".8"') =
  '<radialGradient id="%s" %s>%s</radialGradient>' % [id, at, std.join('', ['<stop offset="%s" stop-color="%s"/>' % stop for stop in stops])];
local near = svg.blur('near', 6);
local wide = svg.blur('wide', 24, [0.5, 0.5]);

// The pot's opening, as every picture of it shares it: the rim's middle line, and the liquid inside it.
local rimX = 392, rimY = 122, liquidX = 350, liquidY = 100;

// A room at night, lit by the pot: a lilac wall, an arched window on the moon and the stars, shelves of little
// flasks, and a wooden floor with a round rug where the pot stands.
local flask(x, y, color, size) =
  '<g transform="translate(%s %s) scale(%s)">' % [x, y, size]
  + '<ellipse cy="4" rx="44" ry="8" fill="#3d3a50" opacity=".25" filter="url(#near)"/>'
  + '<path d="M-14 -110H14V-70Q44 -56 44 -26Q44 4 0 4Q-44 4 -44 -26Q-44 -56 -14 -70Z" fill="#f2ecff" opacity=".85"/>'
  + '<path d="M-40 -30Q-40 0 0 0Q40 0 40 -30Q40 -44 30 -52H-30Q-40 -44 -40 -30Z" fill="%s"/>' % color
  + '<path d="M-14 -110H14V-70Q44 -56 44 -26Q44 4 0 4Q-44 4 -44 -26Q-44 -56 -14 -70Z" fill="none" stroke="#fff" stroke-width="4"/>'
  + '<path d="M-30 -40Q-30 -58 -12 -66" stroke="#fff" stroke-width="6" fill="none" stroke-linecap="round" opacity=".8"/>'
  + '<rect x="-18" y="-124" width="36" height="18" rx="6" fill="#c98f55"/></g>';
local room = svg.picture(1080, 2400, [
  linear('wall', [[0, '#e8defc'], [0.6, '#d4c6f6'], [1, '#bfaaf0']]),
  linear('night', [[0, '#3b3768'], [1, '#6a5cab']]),
  linear('floor', [[0, '#dfab6b'], [1, '#b98048']]),
  linear('shelf', [[0, '#e9c08a'], [1, '#c98f55']]),
  radial('rug', [[0, '#ffd9d0'], [0.7, palette.coral.mid], [1, palette.coral.dark]], 'cx=".5" cy=".45" r=".6"'),
  radial('warm', [[0, '#fff4c8'], [1, '#fff4c800']], 'cx=".5" cy=".5" r=".5"'),
  near,
  wide,
  '<rect width="1080" height="1660" fill="url(#wall)"/>',
  // A faint pattern of stars on the wallpaper.
  svg.scatter(46, 2, function(pick, i)
    '<path d="M0 -12L3 -3L12 0L3 3L0 12L-3 3L-12 0L-3 -3Z" transform="translate(%.2f %.2f) scale(%.2f)" fill="#fff" opacity=".35"/>' % [pick(1, 20, 1060), pick(2, 240, 1600), pick(3, 0.6, 1.4)]),
  // The window.
  '<path d="M300 1060V560A240 240 0 0 1 780 560V1060Z" fill="#3d3a50" opacity=".25" filter="url(#near)" transform="translate(10 14)"/>',
  '<path d="M300 1060V560A240 240 0 0 1 780 560V1060Z" fill="#9c6638"/>',
  '<path d="M326 1040V566A214 214 0 0 1 754 566V1040Z" fill="url(#night)"/>',
  svg.scatter(24, 4, function(pick, i)
    '<circle cx="%.2f" cy="%.2f" r="%.2f" fill="#fffaf0" opacity="%.2f"/>' % [pick(1, 350, 730), pick(2, 420, 1020), pick(3, 2, 5), pick(4, 0.5, 1)]),
  '<circle cx="640" cy="560" r="70" fill="#ffeeb8"/><circle cx="672" cy="536" r="62" fill="url(#night)"/>',
  '<circle cx="640" cy="560" r="110" fill="url(#warm)" opacity=".35"/>',
  '<path d="M540 366V1040M326 760H754" stroke="#9c6638" stroke-width="16"/>',
  '<path d="M300 1060H780" stroke="#c98f55" stroke-width="30" stroke-linecap="round"/>',
  // Shelves with flasks on either side.
  std.join('', [
    local x = s[0];
    svg.rect(x, 900, 230, 26, 10, 'fill="url(#shelf)"') + svg.rect(x, 920, 230, 10, 5, 'fill="#9c6638"')
    + flask(x + 60, 900, s[1], 0.8) + flask(x + 160, 900, s[2], 0.6)
    + svg.rect(x, 1300, 230, 26, 10, 'fill="url(#shelf)"') + svg.rect(x, 1320, 230, 10, 5, 'fill="#9c6638"')
    + flask(x + 110, 1300, s[3], 1)
    for s in [[30, '#7fd8b6', '#ff8fb0', '#ffcb52'], [820, '#b6a1ee', '#82c4f2', '#8fcb5a']]
  ]),
  // The floor, its boards and the rug.
  '<rect y="1660" width="1080" height="740" fill="url(#floor)"/>',
  '<rect y="1650" width="1080" height="30" fill="#3d3a50" opacity=".15" filter="url(#near)"/>',
  svg.times(6, function(i) '<path d="M0 %dH1080" stroke="#9c6638" stroke-width="4" opacity=".45"/>' % (1760 + i * 120)),
  svg.times(12, function(i) '<path d="M%d %dv120" stroke="#9c6638" stroke-width="4" opacity=".35"/>' % [90 * i + (if i % 2 == 0 then 40 else 0), 1640 + 120 * (i % 6)]),
  '<rect y="1660" width="1080" height="740" filter="url(#grain)" opacity=".5"/>',
  '<ellipse cx="540" cy="1850" rx="500" ry="120" fill="#3d3a50" opacity=".2" filter="url(#near)"/>',
  '<ellipse cx="540" cy="1840" rx="490" ry="112" fill="url(#rug)"/>',
  '<ellipse cx="540" cy="1840" rx="440" ry="90" fill="none" stroke="#fffaf0" stroke-width="8" stroke-dasharray="20 16" opacity=".7"/>',
]);

// A soft glow behind the pot, that pulses.
local glow = svg.centred(1000, 760, [
  radial('g', [[0, '#fff4c8'], [0.45, '#f3e4ff'], [1, '#f3e4ff00']], 'cx=".5" cy=".5" r=".5"'),
  '<ellipse rx="500" ry="380" fill="url(#g)" opacity=".9"/>',
]);

// The pot's back: the dark inside and the far half of its golden rim, drawn behind the liquid. Its middle is the
// opening's middle.
local potBack = svg.centred(880, 340, [
  linear('inside', [[0, '#5b5288'], [1, '#27233d']]),
  linear('gold', [[0, '#fff4c8'], [0.5, palette.honey.mid], [1, palette.honey.dark]]),
  '<ellipse rx="%s" ry="%s" fill="url(#inside)"/>' % [rimX - 12, rimY - 10],
  '<path d="M%s 0A%s %s 0 0 1 %s 0" fill="none" stroke="%s" stroke-width="44"/>' % [-rimX, rimX, rimY, rimX, palette.honey.dark],
  '<path d="M%s -4A%s %s 0 0 1 %s -4" fill="none" stroke="url(#gold)" stroke-width="38"/>' % [-rimX, rimX, rimY, rimX],
  '<path d="M%s -16A%s %s 0 0 1 %s -40" fill="none" stroke="#fff" stroke-width="6" stroke-linecap="round" opacity=".75"/>' % [-rimX + 30, rimX, rimY, -60],
]);

// The pot's front: its round belly on three feet, the near half of the rim, and golden moons and stars. The
// opening's middle is 130 below the picture's top, which the template's pivot says.
local potFront = svg.picture(980, 800, [
  '<g transform="translate(490 130)">',
  radial('belly', [[0, '#8a7cc4'], [0.45, '#574c8a'], [1, '#2c2845']], 'cx=".32" cy=".25" r=".85"'),
  linear('gold2', [[0, '#fff4c8'], [0.5, palette.honey.mid], [1, palette.honey.dark]]),
  near,
  wide,
  '<ellipse cy="610" rx="380" ry="40" fill="#3d3a50" opacity=".35" filter="url(#wide)"/>',
  std.join('', ['<ellipse cx="%d" cy="%d" rx="54" ry="38" fill="#2c2845"/><ellipse cx="%d" cy="%d" rx="40" ry="22" fill="#574c8a"/>' % [f[0], f[1], f[0] - 6, f[1] - 10] for f in [[-250, 560], [250, 560], [0, 590]]]),
  '<path d="M%s 0A%s %s 0 0 0 %s 0C470 180 420 500 0 560C-420 500 -470 180 %s 0Z" fill="url(#belly)"/>' % [-rimX, rimX, rimY, rimX, -rimX],
  '<path d="M-330 170Q-360 300 -260 420" stroke="#fff" stroke-width="22" fill="none" stroke-linecap="round" opacity=".22" filter="url(#near)"/>',
  // A band of gold with moons and stars.
  '<path d="M-420 250Q0 380 420 250" stroke="%s" stroke-width="14" fill="none" opacity=".85"/>' % palette.honey.mid,
  std.join('', [
    '<path d="M0 -22L6 -7L22 -6L10 4L14 20L0 11L-14 20L-10 4L-22 -6L-6 -7Z" transform="translate(%d %d) scale(%s)" fill="url(#gold2)"/>' % s
    for s in [[-200, 370, 1.2], [60, 410, 1.5], [250, 360, 1], [-60, 300, 0.7], [160, 300, 0.7]]
  ]),
  '<path d="M-20 0A26 26 0 1 0 14 -24A20 20 0 1 1 -20 0Z" transform="translate(-80 420) scale(1.4)" fill="url(#gold2)"/>',
  // Handles.
  std.join('', ['<circle cx="%d" cy="90" r="42" fill="none" stroke="%s" stroke-width="16"/><circle cx="%d" cy="86" r="42" fill="none" stroke="url(#gold2)" stroke-width="12"/>' % [x, palette.honey.dark, x] for x in [-450, 450]]),
  // The near half of the rim, over the liquid.
  '<path d="M%s 0A%s %s 0 0 0 %s 0" fill="none" stroke="%s" stroke-width="44" stroke-linecap="round"/>' % [-rimX, rimX, rimY, rimX, palette.honey.dark],
  '<path d="M%s -4A%s %s 0 0 0 %s -4" fill="none" stroke="url(#gold2)" stroke-width="38" stroke-linecap="round"/>' % [-rimX, rimX, rimY, rimX],
  '<path d="M%s 30A%s %s 0 0 0 -120 %s" fill="none" stroke="#fff" stroke-width="7" stroke-linecap="round" opacity=".7"/>' % [-rimX + 20, rimX, rimY, rimY - 14],
  '</g>',
]);

// One colour of liquid: a lit surface with a darker edge, a bright meniscus at the back and a few bubbles.
local liquid(id, light, mid, dark) = svg.centred(2 * liquidX + 20, 2 * liquidY + 20, [
  radial(id, [[0, light], [0.55, mid], [1, dark]], 'cx=".42" cy=".38" r=".65"'),
  '<ellipse rx="%s" ry="%s" fill="url(#%s)"/>' % [liquidX, liquidY, id],
  '<ellipse rx="%s" ry="%s" fill="none" stroke="%s" stroke-width="10" opacity=".5"/>' % [liquidX - 5, liquidY - 4, dark],
  '<path d="M%s -20A%s %s 0 0 1 %s -30" stroke="#fff" stroke-width="6" fill="none" opacity=".6" stroke-linecap="round"/>' % [-liquidX + 40, liquidX - 20, liquidY - 14, 120],
  std.join('', [
    '<circle cx="%d" cy="%d" r="%d" fill="%s" stroke="#fff" stroke-width="3" opacity=".85"/><circle cx="%d" cy="%d" r="%d" fill="#fff" opacity=".8"/>' % [b[0], b[1], b[2], light, b[0] - b[2] / 3, b[1] - b[2] / 3, std.max(2, b[2] / 4)]
    for b in [[-210, 20, 14], [-170, 40, 8], [150, -10, 12], [230, 30, 9], [40, 50, 10], [-40, -40, 7]]
  ]),
]);

local colours = [
  ['violet', '#efe2ff', '#a98cf0', '#6a4bc6'],
  ['emerald', '#dcfbe9', '#55d19d', '#268a66'],
  ['sky', '#e2f4ff', '#68bcf2', '#3479c2'],
  ['rose', '#ffe4ee', '#ff8db0', '#cc4f78'],
  ['gold', '#fff6cc', '#ffc94a', '#d08a18'],
];


// Streaks on the liquid's surface, drawn round and squashed by their parent into the opening's ellipse.
local swirl = svg.centred(700, 700, [
  std.join('', [
    '<path d="M0 0C60 -40 170 -60 250 20C300 80 300 170 250 230" transform="rotate(%d)" stroke="#fff" stroke-width="%d" fill="none" stroke-linecap="round" opacity="%s"/>' % [s[0], s[1], s[2]]
    for s in [[0, 16, '.7'], [120, 14, '.6'], [240, 16, '.7'], [60, 6, '.45'], [180, 6, '.45'], [300, 6, '.45']]
  ]),
]);

// The wooden stick, with its paddle at the bottom. The last 60 are under the liquid, so they fade.
local stick = svg.picture(130, 820, [
  linear('wood', [[0, '#f6d9a8'], [0.45, palette.wood.mid], [1, palette.wood.dark]], 'x2="1" y2="0"'),
  '<linearGradient id="under" x2="0" y2="1"><stop stop-color="#fff"/><stop offset=".86" stop-color="#fff"/><stop offset=".93" stop-color="#fff" stop-opacity=".3"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></linearGradient>',
  '<mask id="dip"><rect width="130" height="820" fill="url(#under)"/></mask>',
  near,
  '<g mask="url(#dip)">',
  '<path d="M48 40Q65 20 82 40L80 600L98 640Q104 760 65 800Q26 760 32 640L50 600Z" fill="url(#wood)" stroke="%s" stroke-width="4"/>' % palette.wood.dark,
  '<path d="M58 60L58 600" stroke="#fff" stroke-width="6" opacity=".45" stroke-linecap="round"/>',
  '<path d="M72 120q-6 40 0 80M70 300q6 50 0 90M74 460q-5 30 0 60" stroke="%s" stroke-width="3" fill="none" opacity=".5"/>' % palette.wood.dark,
  '<circle cx="65" cy="34" r="24" fill="url(#wood)" stroke="%s" stroke-width="4"/>' % palette.wood.dark,
  '<circle cx="58" cy="28" r="7" fill="#fff" opacity=".6"/>',
  '</g>',
]);

// Rings that spread where the stick dips into the liquid.
local ripple = svg.centred(220, 80, [
  '<ellipse rx="70" ry="18" fill="none" stroke="#fff" stroke-width="6" opacity=".85"/>',
  '<ellipse rx="100" ry="28" fill="none" stroke="#fff" stroke-width="4" opacity=".45"/>',
]);

// A bubble that swells on the liquid and bursts.
local bubble = svg.centred(48, 48, [
  '<circle r="20" fill="#fff" opacity=".25"/>',
  '<circle r="20" fill="none" stroke="#fff" stroke-width="3" opacity=".9"/>',
  '<path d="M-12 -4A12 12 0 0 1 -4 -12" stroke="#fff" stroke-width="4" fill="none" stroke-linecap="round"/>',
]);

{
  room: room,
  bubble: bubble,
  glow: glow,
  'pot-back': potBack,
  'pot-front': potFront,
  swirl: swirl,
  stick: stick,
  ripple: ripple,
}
+ { ['liquid-' + c[0]]: liquid(c[0], c[1], c[2], c[3]) for c in colours }
// The menu's icon: the pot with its liquid turning from violet to green, and the stick in it.
+ {
  local place(picture, x, y, width, height) =
    std.strReplace(picture, '<svg ', '<svg x="%s" y="%s" width="%s" height="%s" ' % [x - width / 2, y - height / 2, width, height]),
  '/icons/yuYanQiu': svg.picture(400, 320, [
    place(glow, 200, 170, 400, 300),
    place(potBack, 200, 118, 300, 116),
    place(liquid('iv', colours[0][1], colours[0][2], colours[0][3]), 200, 120, 246, 76),
    '<linearGradient id="blend" x2="1" y2="0"><stop offset=".35" stop-color="#fff" stop-opacity="0"/><stop offset=".75" stop-color="#fff"/></linearGradient>',
    '<mask id="half"><rect x="77" y="60" width="246" height="120" fill="url(#blend)"/></mask>',
    '<g mask="url(#half)">' + place(liquid('ir', colours[3][1], colours[3][2], colours[3][3]), 200, 120, 246, 76) + '</g>',
    '<g transform="rotate(10 236 128)">' + place(stick, 236, 72, 24, 130) + '</g>',
    place(potFront, 200, 196, 334, 272),
    '<path d="M0 -12L3 -3L12 0L3 3L0 12L-3 3L-12 0L-3 -3Z" transform="translate(120 50) scale(1.4)" fill="#ffcb52"/>',
    '<path d="M0 -12L3 -3L12 0L3 3L0 12L-3 3L-12 0L-3 -3Z" transform="translate(300 36)" fill="#fff"/>',
  ]),
}
