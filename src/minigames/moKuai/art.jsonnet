local palette = import 'palette.libsonnet';
local svg = import 'svg.libsonnet';

local gradient(id, stops, way='x2="0" y2="1"') =
  '<linearGradient id="%s" %s>%s</linearGradient>' % [id, way, std.join('', ['<stop offset="%s" stop-color="%s"/>' % stop for stop in stops])];
local radial(id, stops, at='cx=".38" cy=".32" r=".75"') =
  '<radialGradient id="%s" %s>%s</radialGradient>' % [id, at, std.join('', ['<stop offset="%s" stop-color="%s"/>' % stop for stop in stops])];
local near = svg.blur('near', 3);
local wide = svg.blur('wide', 10, [0.5, 0.5]);

// ---------------------------------------------------------------------------------------------------------------
// Cake bases. Each is a round cake seen a little from above, drawn in a frame of 140 by 120 whose top is an ellipse
// at (70, 32) of 62 by 18 and whose side reaches down to y 92. The chocolate cake is drawn larger by `grow`, since
// the work area shows it at a smaller scale, so that all three stand on the stand at the same size.
local cakeTop = 'M8 32A62 18 0 0 1 132 32V92A62 18 0 0 1 8 92Z';
local cake(grow, sideStops, topStops, crust, extra) = svg.centred(140 * grow, 120 * grow, [
  gradient('side', sideStops, 'x2="1" y2="0"'),
  radial('top', topStops, 'cx=".4" cy=".35" r=".75"'),
  near,
  '<g transform="scale(%s) translate(-70 -60)">' % grow,
  '<ellipse cx="70" cy="96" rx="60" ry="15" fill="#3d3a50" opacity=".25" filter="url(#near)"/>',
  '<path d="%s" fill="url(#side)"/>' % cakeTop,
  extra,
  '<ellipse cx="70" cy="32" rx="62" ry="18" fill="%s"/>' % crust,
  '<ellipse cx="70" cy="31" rx="58" ry="15.5" fill="url(#top)"/>',
  '<path d="M14 40V84" stroke="#fff" stroke-width="4" stroke-linecap="round" opacity=".35"/>',
  '<path d="M8 92A62 18 0 0 0 132 92" fill="none" stroke="#3d3a50" stroke-width="2" opacity=".18"/>',
  '</g>',
], 'data-scale="%s"' % (4 / grow));

// Little air holes of a baked sponge, scattered over the side.
local pores(color, seed) = svg.scatter(26, seed, function(pick, i)
  '<ellipse cx="%.2f" cy="%.2f" rx="%.2f" ry="%.2f" fill="%s" opacity=".5"/>'
  % [pick(1, 14, 126), pick(2, 52, 96), pick(3, 1.2, 2.6), pick(4, 0.8, 1.6), color]);

local sponge = cake(1,
                    [[0, '#e7b45c'], [0.3, '#f9dc96'], [0.7, '#f4cf7e'], [1, '#d99f48']],
                    [[0, '#fbeec4'], [1, '#f0cf86']],
                    '#d69a4a',
                    pores('#dca555', 1));
local chocolateCake = cake(1.37,
                           [[0, '#5e3320'], [0.3, '#8f5838'], [0.7, '#7c4a2e'], [1, '#55301e']],
                           [[0, '#a8704b'], [1, '#6e4028']],
                           '#4a2818',
                           pores('#4a2818', 2)
                           + '<path d="M8 60A62 18 0 0 0 132 60V66A62 18 0 0 1 8 66Z" fill="#f3e2c8" opacity=".9"/>');
local rainbowCake = cake(1,
                         [[0, '#d9c7f0'], [0.3, '#fbf4ff'], [0.7, '#f1e6fb'], [1, '#cdb9ea']],
                         [[0, '#fffaf0'], [1, '#f3e6cf']],
                         '#e8d6bb',
                         std.join('', [
                           '<path d="M8 %sA62 18 0 0 0 132 %sV%sA62 18 0 0 1 8 %sZ" fill="%s"/>' % [layer[0], layer[0], layer[0] + 11, layer[0] + 11, layer[1]]
                           for layer in [[42, palette.coral.mid], [56, palette.honey.mid], [70, palette.mint.mid], [84, palette.sky.mid]]
                         ]) + '<path d="M8 92A62 18 0 0 0 132 92V95A62 18 0 0 1 8 95Z" fill="#b6a1ee"/>');

// ---------------------------------------------------------------------------------------------------------------
// Cream: a smooth cap that covers the cake's top (an ellipse of 128 by 38 at (140, 80) in a frame of 280 by 150), runs
// down the front in drips, and carries piped rosettes round its rim.
local rosette(x, y, size, light, dark) =
  '<g transform="translate(%.2f %.2f) scale(%.2f)">' % [x, y, size]
  + '<ellipse cy="14" rx="19" ry="6" fill="#3d3a50" opacity=".12"/>'
  + '<path d="M-18 8C-22-2-10-8 0-7C10-8 22-2 18 8C14 14-14 14-18 8Z" fill="%s"/>' % dark
  + '<path d="M-17 6C-20-3-9-6 0-5C9-6 20-3 17 6C12 10-12 10-17 6Z" fill="%s"/>' % light
  + '<path d="M-13-2C-14-12-4-15 2-14C10-15 15-8 12-2C6 2-8 2-13-2Z" fill="%s"/>' % dark
  + '<path d="M-12-4C-12-12-4-13 2-12C9-13 13-8 11-4C6-1-7-1-12-4Z" fill="%s"/>' % light
  + '<path d="M-7-11C-6-20 4-22 7-16C9-12 6-10 2-10C-2-10-5-10-7-11Z" fill="%s"/>' % dark
  + '<path d="M-6-12C-5-19 3-21 6-16C7-13 4-12 1-12C-2-12-4-12-6-12Z" fill="%s"/>' % light
  + '<path d="M0-19Q3-26 1-29Q6-24 3-18Z" fill="%s"/>' % light
  + '<path d="M-9 3C-7 0-3-1 1 0M-7-6C-5-9-1-10 2-9" stroke="#fff" stroke-width="2.4" fill="none" stroke-linecap="round" opacity=".85"/>'
  + '</g>';
local cream(light, mid, dark) = svg.centred(280, 150, [
  gradient('cap', [[0, light], [1, mid]]),
  near,
  '<g transform="translate(-140 -75)">',
  '<ellipse cx="140" cy="96" rx="128" ry="30" fill="#3d3a50" opacity=".16" filter="url(#near)"/>',
  // The cap with its drips down the front.
  '<path d="M10 80A130 40 0 0 1 270 80C270 92 262 98 256 100C252 112 246 118 240 104C232 110 222 112 212 112C206 128 194 130 190 114'
  + 'C176 118 160 120 146 120C140 138 126 140 122 120C108 120 94 118 82 114C76 126 64 128 62 110C50 108 40 104 32 100C26 112 16 110 16 96C12 92 10 86 10 80Z" fill="%s"/>' % mid,
  '<path d="M12 78A128 38 0 0 1 268 78C266 90 250 98 236 100C200 108 80 108 44 100C28 96 14 90 12 78Z" fill="url(#cap)"/>',
  '<path d="M62 110C62 118 66 122 68 116M122 120C122 130 126 134 130 126M190 114C190 122 194 124 196 118" stroke="#fff" stroke-width="3" fill="none" stroke-linecap="round" opacity=".7"/>',
  '<path d="M40 72Q90 52 150 50" stroke="#fff" stroke-width="6" fill="none" stroke-linecap="round" opacity=".7"/>',
  // Rosettes round the rim, the back ones smaller.
  std.join('', [rosette(r[0], r[1], r[2], light, dark) for r in [
    [70, 52, 0.62],
    [140, 44, 0.6],
    [210, 52, 0.62],
    [28, 74, 0.72],
    [252, 74, 0.72],
    [58, 94, 0.8],
    [222, 94, 0.8],
    [140, 104, 0.85],
  ]]),
  '</g>',
], 'data-scale="2"');
local vanillaCream = cream('#fffdf7', '#f7ecd8', '#e9d6b6');
local strawberryCream = cream('#ffe6ec', '#ffc1cf', '#f08fa6');
local matchaCream = cream('#eef8dc', '#cfe8a8', '#98c46c');

// ---------------------------------------------------------------------------------------------------------------
// Fruit, each with its little shadow on the cream.
local strawberry = svg.centred(64, 70, [
  radial('berry', [[0, '#ff8a80'], [0.55, '#f04a50'], [1, '#c22a3c']], 'cx=".35" cy=".35" r=".75"'),
  gradient('calyx', [[0, '#9ad66a'], [1, '#4f9440']]),
  near,
  '<ellipse cy="28" rx="20" ry="5" fill="#3d3a50" opacity=".3" filter="url(#near)"/>',
  '<path d="M0 31C-10 31-26 12-26-6C-26-18-16-22 0-20C16-22 26-18 26-6C26 12 10 31 0 31Z" fill="url(#berry)"/>',
  svg.scatter(13, 3, function(pick, i)
    local x = -18 + 36 * svg.chance(i, 31), y = -12 + 36 * svg.chance(i, 32) * (1 - std.abs(x) / 30);
    '<path d="M%.2f %.2fq1.6 -3 0 -5q-1.6 2 0 5z" fill="#ffe27a"/>' % [x, y]),
  '<path d="M-22-10C-20-16-12-18-6-17" stroke="#fff" stroke-width="4" fill="none" stroke-linecap="round" opacity=".7"/>',
  '<path d="M0-16L-14-24L-5-21L-8-32L0-23L8-32L5-21L14-24Z" fill="url(#calyx)" stroke="#3f7a34" stroke-width="1.5" stroke-linejoin="round"/>',
  '<path d="M0-24V-33" stroke="#4f9440" stroke-width="3" stroke-linecap="round"/>',
], 'data-scale="2.5"');

local blueberry(x, y, r) =
  '<circle cx="%s" cy="%s" r="%s" fill="url(#blue)"/>' % [x, y, r]
  + '<path d="M%s %sl2 -3l2 3l3 -1l-1 3l-4 1l-4 -1l-1 -3z" fill="#28326e" opacity=".85"/>' % [x - 2, y - r * 0.35]
  + '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#fff" opacity=".4"/>' % [x - r * 0.4, y - r * 0.35, r * 0.3, r * 0.2];
local blueberries = svg.centred(54, 50, [
  radial('blue', [[0, '#9fb0ee'], [0.5, '#5b6cc8'], [1, '#333f8e']]),
  near,
  '<ellipse cy="18" rx="22" ry="5" fill="#3d3a50" opacity=".3" filter="url(#near)"/>',
  blueberry(-10, 4, 12),
  blueberry(10, 6, 12),
  blueberry(0, -10, 11.5),
], 'data-scale="2.5"');

local cherry = svg.centred(56, 76, [
  radial('cherry', [[0, '#ff7f8a'], [0.5, '#e0283f'], [1, '#9e1530']]),
  gradient('leaf', [[0, '#a6dc74'], [1, '#4f9440']]),
  near,
  '<ellipse cy="32" rx="18" ry="5" fill="#3d3a50" opacity=".3" filter="url(#near)"/>',
  '<path d="M0 2C2-14 8-26 14-34" stroke="#7a5a2a" stroke-width="3.2" fill="none" stroke-linecap="round"/>',
  '<path d="M12-32C18-38 26-36 28-30C22-26 16-27 12-32Z" fill="url(#leaf)"/>',
  '<path d="M0 2C-4-2-20 0-20 14C-20 26-8 32 0 30C8 32 20 26 20 14C20 0 4-2 0 2Z" fill="url(#cherry)"/>',
  '<path d="M-13 8C-12 4-8 2-4 3" stroke="#fff" stroke-width="3.5" fill="none" stroke-linecap="round" opacity=".75"/>',
  '<circle cx="-8" cy="18" r="2" fill="#fff" opacity=".4"/>',
], 'data-scale="2.5"');

// ---------------------------------------------------------------------------------------------------------------
// Chocolates that stand up in the cream.
local chocolateBar = svg.centred(50, 104, [
  gradient('choc', [[0, '#9a6040'], [0.5, '#7a4429'], [1, '#5a301c']], 'x2="1" y2="0"'),
  near,
  '<ellipse cy="46" rx="18" ry="5" fill="#3d3a50" opacity=".35" filter="url(#near)"/>',
  '<g transform="rotate(-6)">',
  svg.rect(-18, -44, 36, 90, 6, 'fill="#4a2818"'),
  svg.rect(-18, -46, 36, 88, 6, 'fill="url(#choc)"'),
  std.join('', [svg.rect(-14 + 16 * (i % 2), -42 + 21 * std.floor(i / 2), 12, 17, 3, 'fill="#8a5234" stroke="#5a301c" stroke-width="1.5"')
                + svg.rect(-13 + 16 * (i % 2), -41 + 21 * std.floor(i / 2), 10, 4, 2, 'fill="#c08a62" opacity=".8"') for i in std.range(0, 7)]),
  '</g>',
], 'data-scale="2.5"');

// Two biscuit sticks dipped in chocolate, crossed.
local stick(angle, x) =
  '<g transform="translate(%s 0) rotate(%s)">' % [x, angle]
  + svg.rect(-5, -46, 10, 92, 5, 'fill="#d9a15e"')
  + svg.rect(-6, -48, 12, 66, 6, 'fill="url(#dip)"')
  + '<path d="M-6 14Q-3 20 0 15T6 16" fill="#5a301c"/>'
  + '<path d="M-2 -42V8" stroke="#fff" stroke-width="2.5" stroke-linecap="round" opacity=".45"/>'
  + '<path d="M-6 -30L6 -24M-6 -14L6 -8M-6 2L6 8" stroke="#fdf1dc" stroke-width="2.2" stroke-linecap="round" opacity=".9"/>'
  + '</g>';
local chocolateSticks = svg.centred(56, 104, [
  gradient('dip', [[0, '#8a5234'], [0.45, '#6b3a22'], [1, '#4a2818']], 'x2="1" y2="0"'),
  near,
  '<ellipse cy="46" rx="20" ry="5" fill="#3d3a50" opacity=".35" filter="url(#near)"/>',
  stick(-12, -6),
  stick(10, 6),
], 'data-scale="2.5"');

// A chocolate heart on a short stick, with a drizzle of white chocolate.
local chocolateHeart = svg.centred(56, 104, [
  radial('heart', [[0, '#b07450'], [0.5, '#7a4429'], [1, '#4a2818']]),
  near,
  '<ellipse cy="46" rx="12" ry="4" fill="#3d3a50" opacity=".35" filter="url(#near)"/>',
  svg.rect(-3, 4, 6, 42, 3, 'fill="#f3e6cf" stroke="#d8c3a0" stroke-width="1"'),
  '<g transform="translate(0 16)">',
  '<path d="M0 -2C-10 -10 -24 -18 -24 -32C-24 -42 -16 -48 -9 -48C-4 -48 -1 -45 0 -41C1 -45 4 -48 9 -48C16 -48 24 -42 24 -32C24 -18 10 -10 0 -2Z" fill="#4a2818" transform="translate(0 2)"/>',
  '<path d="M0 -2C-10 -10 -24 -18 -24 -32C-24 -42 -16 -48 -9 -48C-4 -48 -1 -45 0 -41C1 -45 4 -48 9 -48C16 -48 24 -42 24 -32C24 -18 10 -10 0 -2Z" fill="url(#heart)"/>',
  '<path d="M-18 -36Q-10 -28 -4 -38T8 -34T18 -30" stroke="#fffaf0" stroke-width="2.6" fill="none" stroke-linecap="round"/>',
  '<path d="M-17 -40C-16 -44 -12 -46 -9 -45" stroke="#fff" stroke-width="3" fill="none" stroke-linecap="round" opacity=".6"/>',
  '</g>',
], 'data-scale="2.5"');

// ---------------------------------------------------------------------------------------------------------------
// Baking tools that hang from two short rails on the splashback: a whisk and a piping bag, a spatula and a spoon.
local hook(x) = '<path d="M%s 816v10a9 9 0 1 1 -9 9" stroke="#9aa4b0" stroke-width="4" fill="none" stroke-linecap="round"/>' % x;
local whisk(x) =
  '<g transform="translate(%s 842)">' % x
  + svg.rect(-8, 0, 16, 56, 8, 'fill="#dfab6b" stroke="#b07a45" stroke-width="3"')
  + std.join('', ['<path d="M-4 54C%s 80 %s 118 0 126C%s 118 %s 80 4 54" fill="none" stroke="#b8c2cc" stroke-width="3.5"/>' % [-4 - w, -w, w, 4 + w] for w in [6, 16, 26]])
  + '<ellipse cy="56" rx="9" ry="4" fill="#9aa4b0"/></g>';
local pipingBag(x) =
  '<g transform="translate(%s 842)">' % x
  + '<path d="M-30 6Q0 -4 30 6L6 104H-6Z" fill="#fffaf0" stroke="#e3d5c6" stroke-width="3" stroke-linejoin="round"/>'
  + '<path d="M-20 22L-4 96" stroke="#fff" stroke-width="5" stroke-linecap="round" opacity=".9"/>'
  + '<path d="M-30 6Q0 -4 30 6L26 22Q0 14 -26 22Z" fill="%s"/>' % palette.coral.mid
  + '<path d="M-7 102H7L4 120H-4Z" fill="#b8c2cc"/>'
  + '<circle cy="126" r="6" fill="#ffc1cf"/></g>';
local spatula(x) =
  '<g transform="translate(%s 842)">' % x
  + svg.rect(-7, 0, 14, 62, 7, 'fill="%s" stroke="%s" stroke-width="3"' % [palette.mint.mid, palette.mint.dark])
  + svg.rect(-18, 60, 36, 66, 14, 'fill="#eef2f6" stroke="#b8c2cc" stroke-width="3"')
  + '<path d="M-9 70V116" stroke="#fff" stroke-width="4" stroke-linecap="round"/></g>';
local spoon(x) =
  '<g transform="translate(%s 842)">' % x
  + svg.rect(-6, 0, 12, 84, 6, 'fill="#dfab6b" stroke="#b07a45" stroke-width="3"')
  + '<ellipse cy="108" rx="18" ry="26" fill="#e9bd86" stroke="#b07a45" stroke-width="3"/>'
  + '<ellipse cx="-5" cy="100" rx="5" ry="10" fill="#fff" opacity=".45"/></g>';
local utensils =
  '<g filter="url(#tools)" opacity=".3" transform="translate(6 8)">'
  + whisk(90) + pipingBag(190) + spatula(890) + spoon(990) + '</g>'
  + svg.rect(50, 806, 190, 12, 6, 'fill="#b8c2cc"') + svg.rect(840, 806, 190, 12, 6, 'fill="#b8c2cc"')
  + hook(90) + hook(190) + hook(890) + hook(990)
  + whisk(90) + pipingBag(190) + spatula(890) + spoon(990);

// The kitchen. The plates' shelf runs along 700 from the top, the counter that the stand is on from 1300 to 1560, and
// the tray of foods below it.
local kitchen = svg.picture(1080, 2400, [
  gradient('wall', [[0, '#fde7ea'], [1, '#fbe0d6']]),
  gradient('splash', [[0, '#fff6ec'], [1, '#fbe8d9']]),
  gradient('shelf', [[0, '#e7b877'], [1, '#c98f55']]),
  gradient('counter', [[0, '#fffaf3'], [1, '#efe3d6']]),
  gradient('front', [[0, '#c9e9f6'], [1, '#9fcfe8']]),
  gradient('tray', [[0, '#f0c888'], [1, '#d9a15e']]),
  gradient('sky', [[0, '#bfe3fb'], [1, '#fdf1dc']]),
  svg.blur('blur', 8),
  '<filter id="tools"><feColorMatrix values="0 0 0 0 .24  0 0 0 0 .23  0 0 0 0 .31  0 0 0 1 0"/><feGaussianBlur stdDeviation="5"/></filter>',
  '<rect width="1080" height="2400" fill="url(#wall)"/>',
  // Wallpaper stripes and a scalloped awning along the top.
  svg.times(14, function(i) '<rect x="%s" y="0" width="40" height="1300" fill="#fff" opacity=".35"/>' % (i * 80 + 20)),
  '<rect width="1080" height="120" fill="%s"/>' % palette.coral.mid,
  svg.times(9, function(i)
    '<path d="M%s 118a60 60 0 0 0 120 0z" fill="%s"/>' % [i * 120, if i % 2 == 0 then palette.coral.mid else '#fffaf0']
    + '<path d="M%s 118h120" stroke="#3d3a50" stroke-opacity=".08" stroke-width="6"/>' % (i * 120)),
  svg.times(9, function(i) '<rect x="%s" y="0" width="60" height="120" fill="#fffaf0"/>' % (i * 120 + 60)),
  // A round window with a morning sky, and bunting across.
  '<circle cx="540" cy="420" r="150" fill="#fffaf0"/>',
  '<circle cx="540" cy="420" r="130" fill="url(#sky)"/>',
  '<path d="M430 470q30-40 70-10q30-30 60 0q40-20 60 20z" fill="#fff" opacity=".9"/>',
  '<circle cx="600" cy="360" r="34" fill="#ffe27a"/>',
  '<path d="M540 290V550M410 420H670" stroke="#fffaf0" stroke-width="14"/>',
  svg.bunting([40, 250], [540, 330], [1040, 250], 11, ['coral', 'honey', 'mint', 'sky', 'lilac']),
  // The shelf for the plates, with its brackets.
  '<rect y="718" width="1080" height="26" fill="#3d3a50" opacity=".14" filter="url(#blur)"/>',
  svg.rect(20, 690, 1040, 34, 10, 'fill="url(#shelf)"'),
  svg.rect(20, 690, 1040, 9, 5, 'fill="#f6d9a8"'),
  svg.rect(20, 690, 1040, 34, 10, 'filter="url(#grain)"'),
  '<path d="M120 724v40l50 -40zM960 724v40l-50 -40z" fill="#b07a45"/>',
  // The tiled splashback.
  '<rect y="800" width="1080" height="500" fill="url(#splash)"/>',
  svg.times(11, function(c) svg.times(5, function(r)
    svg.rect(c * 100 - 10 + (r % 2) * 50, 806 + r * 100, 92, 92, 14, 'fill="%s" opacity=".55"' % (if (c + r) % 3 == 0 then palette.mint.light else '#fffaf0')))),
  // A rail of baking tools on either side.
  utensils,
  // The counter top and its front edge.
  '<rect y="1290" width="1080" height="280" fill="url(#counter)"/>',
  '<rect y="1290" width="1080" height="10" fill="#fff"/>',
  '<path d="M0 1360Q300 1330 640 1400T1080 1380" stroke="#e3d5c6" stroke-width="5" fill="none" opacity=".8"/>',
  '<path d="M120 1480Q380 1440 700 1500T1080 1470" stroke="#e3d5c6" stroke-width="3" fill="none" opacity=".7"/>',
  '<rect y="1566" width="1080" height="22" fill="#3d3a50" opacity=".12" filter="url(#blur)"/>',
  // The counter's front: painted cupboards under a wooden tray of foods.
  '<rect y="1568" width="1080" height="832" fill="url(#front)"/>',
  svg.times(3, function(i) svg.rect(30 + i * 350, 2170, 320, 300, 26, 'fill="none" stroke="#82c4f2" stroke-width="8"')
                           + svg.rect(150 + i * 350, 2200, 80, 16, 8, 'fill="#4a94d0"')),
  svg.rect(20, 1582, 1040, 580, 46, 'fill="#3d3a50" opacity=".18" filter="url(#blur)"'),
  svg.rect(20, 1574, 1040, 574, 46, 'fill="#9c6638"'),
  svg.rect(20, 1562, 1040, 570, 46, 'fill="url(#tray)"'),
  svg.rect(20, 1562, 1040, 570, 46, 'filter="url(#grain)"'),
  svg.rect(44, 1586, 992, 522, 30, 'fill="#c48748" opacity=".55"'),
  svg.rect(26, 1566, 1028, 560, 42, 'fill="none" stroke="#f6d9a8" stroke-width="5" opacity=".8"'),
]);

// The cake stand: a wide china plate on a stem and foot, its top surface an ellipse at (320, 60) of 300 by 64.
local stand = svg.centred(640, 260, [
  gradient('china', [[0, '#ffffff'], [1, '#efe6f8']]),
  gradient('edge', [[0, '#e2d6f2'], [1, '#bfaee3']]),
  gradient('stem', [[0, '#cbb9ee'], [0.4, '#fbf8ff'], [1, '#b6a1ee']], 'x2="1" y2="0"'),
  wide,
  '<g transform="translate(-320 -130)">',
  '<ellipse cx="320" cy="236" rx="170" ry="22" fill="#3d3a50" opacity=".3" filter="url(#wide)"/>',
  '<path d="M250 230Q250 206 290 200H350Q390 206 390 230Z" fill="url(#stem)"/>',
  '<ellipse cx="320" cy="230" rx="70" ry="10" fill="#b6a1ee"/>',
  '<path d="M296 110H344L334 200H306Z" fill="url(#stem)"/>',
  '<ellipse cx="320" cy="102" rx="150" ry="26" fill="#3d3a50" opacity=".2" filter="url(#wide)"/>',
  '<ellipse cx="320" cy="76" rx="304" ry="66" fill="url(#edge)"/>',
  '<ellipse cx="320" cy="64" rx="304" ry="62" fill="url(#china)"/>',
  '<ellipse cx="320" cy="64" rx="250" ry="46" fill="none" stroke="%s" stroke-width="5" opacity=".45"/>' % palette.lilac.mid,
  '<path d="M60 54Q120 24 220 16" stroke="#fff" stroke-width="8" fill="none" stroke-linecap="round" opacity=".9"/>',
  '</g>',
]);

// A serving plate for the shelf.
local plate = svg.centred(300, 110, [
  radial('plate', [[0, '#ffffff'], [1, '#ece6f6']], 'cx=".4" cy=".3" r=".8"'),
  wide,
  '<ellipse cy="26" rx="132" ry="26" fill="#3d3a50" opacity=".28" filter="url(#wide)"/>',
  '<ellipse cy="10" rx="142" ry="40" fill="%s"/>' % palette.sky.mid,
  '<ellipse rx="142" ry="38" fill="url(#plate)"/>',
  '<ellipse cy="2" rx="96" ry="22" fill="#e9e3f3"/>',
  '<ellipse rx="132" ry="33" fill="none" stroke="%s" stroke-width="4" opacity=".7" stroke-dasharray="10 8"/>' % palette.sky.mid,
]);

// A food's tile in the tray, in the hue of its kind.
local tile(hue) = svg.picture(236, 180, [
  svg.slab(4, 4, 228, 168, 30, hue, 10),
  svg.rect(18, 118, 200, 38, 19, 'fill="#fffaf0" opacity=".85"'),
], 'data-border="40"');

// The round buttons beside the stand: serve, with a cloche, and clear, with a cross.
local roundButton(hue, icon) = svg.centred(180, 180, [
  '<circle cy="10" r="80" fill="#3d3a50" opacity=".22" filter="url(#soft)"/>',
  '<circle cy="8" r="80" fill="%s"/>' % palette[hue].dark,
  '<circle r="80" fill="url(#%s-ball)"/>' % hue,
  '<circle r="74" fill="none" stroke="url(#rim)" stroke-width="5"/>',
  icon,
]);
local serve = roundButton('mint',
                          '<path d="M-46 22A46 46 0 0 1 46 22Z" fill="#fffaf0"/><path d="M-56 22H56" stroke="#fffaf0" stroke-width="10" stroke-linecap="round"/>'
                          + '<circle cy="-30" r="8" fill="#fffaf0"/><path d="M-26 4A30 30 0 0 1 -4 -18" stroke="%s" stroke-width="5" fill="none" stroke-linecap="round"/>' % palette.mint.mid);
local clear = roundButton('coral',
                          '<path d="M-30-30L30 30M30-30L-30 30" stroke="#fffaf0" stroke-width="16" stroke-linecap="round"/>');

// A friendly hand that points with its first finger, whose tip is the picture's pivot.
local hand = svg.picture(150, 150, [
  gradient('skin', [[0, '#ffe4d2'], [1, '#f6bfa0']]),
  '<g transform="translate(2 6) rotate(-18 40 20)" stroke="#d98f72" stroke-width="4" stroke-linejoin="round">',
  '<path d="M40 118C22 112 14 96 14 80V66C14 58 26 56 28 64V20C28 8 48 8 48 20V60C48 52 66 52 66 62C66 54 84 54 84 64C84 58 100 58 100 70V92C100 116 80 130 58 126Z" fill="url(#skin)"/>',
  '<path d="M48 62V74M66 64V76M84 66V78" fill="none" stroke-linecap="round"/>',
  '<path d="M33 22V48" stroke="#fff" stroke-width="5" stroke-linecap="round" opacity=".7"/>',
  '</g>',
], 'data-pivot="0.2 0.97"');

// A ribbon for the title.
local ribbon = svg.centred(760, 180, [
  gradient('ribbon', [[0, palette.coral.mid], [1, palette.coral.dark]]),
  '<path d="M-380 -20H-290V60H-380L-350 20Z" fill="%s"/><path d="M380 -20H290V60H380L350 20Z" fill="%s"/>' % [palette.coral.dark, palette.coral.dark],
  '<path d="M-320 -60Q0 -90 320 -60V40Q0 10 -320 40Z" fill="#3d3a50" opacity=".2" transform="translate(0 10)" filter="url(#soft)"/>',
  '<path d="M-320 -60Q0 -90 320 -60V40Q0 10 -320 40Z" fill="url(#ribbon)"/>',
  '<path d="M-300 -48Q0 -76 300 -48" stroke="#fff" stroke-width="5" fill="none" opacity=".55"/>',
]);

local foods = {
  '0_奶油_香草': vanillaCream,
  '1_奶油_草莓': strawberryCream,
  '2_奶油_抹茶': matchaCream,
  '3_水果_草莓': strawberry,
  '4_水果_蓝莓': blueberries,
  '5_水果_樱桃': cherry,
  '6_巧克力_板': chocolateBar,
  '7_巧克力_棒': chocolateSticks,
  '8_巧克力_心': chocolateHeart,
  '9_面包_海绵': sponge,
  '10_面包_巧克力': chocolateCake,
  '11_面包_彩虹': rainbowCake,
};

foods {
  kitchen: kitchen,
  stand: stand,
  plate: plate,
  serve: serve,
  clear: clear,
  hand: hand,
  ribbon: ribbon,
}
+ { ['tile-' + hue]: tile(hue) for hue in ['honey', 'sky', 'coral', 'wood'] }
// The menu's icon: a dressed cake on its stand.
+ {
  local place(picture, x, y, width, height) =
    std.strReplace(picture, '<svg ', '<svg x="%s" y="%s" width="%s" height="%s" ' % [x - width / 2, y - height / 2, width, height]),
  '/icons/moKuai': svg.picture(400, 320, [
    place(stand, 200, 251, 251, 102),
    place(rainbowCake, 200, 170, 220, 188),
    place(strawberryCream, 200, 122, 220, 118),
    place(chocolateHeart, 255, 84, 44, 82),
    place(strawberry, 161, 115, 50, 55),
    place(cherry, 208, 121, 44, 60),
    place(blueberries, 247, 120, 42, 39),
  ]),
}
