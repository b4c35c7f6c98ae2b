local svg = import 'svg.libsonnet';

// The felt is 920 by 1280 inside wooden rails 60 wide; the ball waits on the spot low on the felt.
local felt = { w: 920, h: 1280 };
local rail = 60;
local spotY = 386;

local gradient(id, stops, x2=0.3, y2=1) =
  '<linearGradient id="%s" x2="%s" y2="%s">%s</linearGradient>' % [id, x2, y2, std.join('', ['<stop offset="%s" stop-color="%s"/>' % s for s in stops])];

local nap = '<filter id="nap" x="0" y="0" width="1" height="1"><feTurbulence type="fractalNoise" baseFrequency=".4" numOctaves="1"/><feColorMatrix values="0 0 0 0 1 0 0 0 0 1 0 0 0 0 1 .45 0 0 0 -.2"/></filter>';

local table = svg.centred(felt.w + 2 * rail + 60, felt.h + 2 * rail + 80, [
  gradient('baize', [[0, '#5fb7ea'], [0.6, '#3f95d2'], [1, '#2f78b8']]),
  gradient('rail', [[0, '#e9b57a'], [0.5, '#c98a4c'], [1, '#a4683a']]),
  gradient('cushion', [[0, '#2a5f99'], [1, '#1f4a7c']], 0, 1),
  nap,
  // The shadow on the floor, the rail's dark lip and its lit top.
  svg.rect(-felt.w / 2 - rail + 6, -felt.h / 2 - rail + 26, felt.w + 2 * rail, felt.h + 2 * rail, 58, 'fill="#3d3a50" opacity=".32" filter="url(#soft)"'),
  svg.rect(-felt.w / 2 - rail, -felt.h / 2 - rail + 14, felt.w + 2 * rail, felt.h + 2 * rail, 56, 'fill="#8a5428"'),
  svg.rect(-felt.w / 2 - rail, -felt.h / 2 - rail, felt.w + 2 * rail, felt.h + 2 * rail, 56, 'fill="url(#rail)"'),
  svg.rect(-felt.w / 2 - rail, -felt.h / 2 - rail, felt.w + 2 * rail, felt.h + 2 * rail, 56, 'filter="url(#grain)" opacity=".8"'),
  // The figure of the wood on the long rails.
  '<clipPath id="frame">%s</clipPath><g clip-path="url(#frame)">' % svg.rect(-felt.w / 2 - rail, -felt.h / 2 - rail, felt.w + 2 * rail, felt.h + 2 * rail, 56, ''),
  svg.times(14, function(i)
    local x = -felt.w / 2 - rail + 6 + 4 * i, bow = 30 * std.sin(i * 0.9);
    '<path d="M%s %sq%s 400 0 800t0 700" fill="none" stroke="%s" stroke-width="2.5" opacity=".22"/><path d="M%s %sq%s 400 0 800t0 700" fill="none" stroke="%s" stroke-width="2.5" opacity=".22"/>'
    % [x, -felt.h / 2 - 40, bow, ['#7a4420', '#ffe6bc'][i % 2], -x, -felt.h / 2 - 40, -bow, ['#7a4420', '#ffe6bc'][i % 2]]),
  '</g>',
  svg.rect(-felt.w / 2 - rail + 5, -felt.h / 2 - rail + 5, felt.w + 2 * rail - 10, felt.h + 2 * rail - 10, 52, 'fill="none" stroke="url(#rim)" stroke-width="5"'),
  // Sights along the rails.
  std.join('', [
    '<circle cx="%s" cy="%s" r="7" fill="#fffaf0" stroke="#9c6638" stroke-width="2"/>' % [x, y]
    for x in [-felt.w / 4, 0, felt.w / 4]
    for y in [-felt.h / 2 - rail / 2, felt.h / 2 + rail / 2]
  ]),
  std.join('', [
    '<circle cx="%s" cy="%s" r="7" fill="#fffaf0" stroke="#9c6638" stroke-width="2"/>' % [x, y]
    for y in [-felt.h / 4, 0, felt.h / 4]
    for x in [-felt.w / 2 - rail / 2, felt.w / 2 + rail / 2]
  ]),
  // The cushion, the felt and its nap; light falls from the upper left.
  svg.rect(-felt.w / 2 - 4, -felt.h / 2 - 4, felt.w + 8, felt.h + 8, 14, 'fill="url(#cushion)"'),
  svg.rect(-felt.w / 2 + 10, -felt.h / 2 + 12, felt.w - 16, felt.h - 18, 10, 'fill="url(#baize)"'),
  svg.rect(-felt.w / 2 + 10, -felt.h / 2 + 12, felt.w - 16, felt.h - 18, 10, 'filter="url(#nap)"'),
  '<radialGradient id="lamp" cx=".35" cy=".3" r=".7"><stop stop-color="#fff" stop-opacity=".28"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>',
  svg.rect(-felt.w / 2 + 10, -felt.h / 2 + 12, felt.w - 16, felt.h - 18, 10, 'fill="url(#lamp)"'),
  // The cushion's shade on the felt.
  '<path d="M%s %sH%sM%s %sV%s" stroke="#1f4a7c" stroke-width="10" opacity=".25" fill="none"/>' % [-felt.w / 2 + 10, -felt.h / 2 + 17, felt.w / 2 - 6, -felt.w / 2 + 15, -felt.h / 2 + 12, felt.h / 2 - 6],
  // The start line and the spot where the ball waits.
  '<path d="M%s %sH%s" stroke="#fffaf0" stroke-width="5" stroke-dasharray="22 16" opacity=".45"/>' % [-felt.w / 2 + 40, spotY - 150, felt.w / 2 - 40],
  '<path d="M-170 %sA170 170 0 0 1 170 %s" fill="none" stroke="#fffaf0" stroke-width="5" opacity=".4"/>' % [spotY - 150, spotY - 150],
  '<g transform="translate(0 %s)" fill="none" stroke="#fffaf0" opacity=".75"><circle r="54" stroke-width="5" stroke-dasharray="12 11.2" stroke-linecap="round"/><circle r="7" stroke-width="12"/></g>' % spotY,
]);

local ballBody = [
  '<radialGradient id="shell" cx=".36" cy=".3" r=".8"><stop stop-color="#ffe9a8"/><stop offset=".45" stop-color="#ffb84a"/><stop offset="1" stop-color="#d9731c"/></radialGradient>',
  '<ellipse cx="8" cy="12" rx="46" ry="44" fill="#1f3c66" opacity=".38" filter="url(#soft)"/>',
  '<circle r="44" fill="url(#shell)"/>',
  '<path d="M-44 0A44 44 0 0 0 44 0A44 20 0 0 1 -44 0Z" fill="#fffaf0" opacity=".9" transform="rotate(-24)"/>',
  '<circle r="15" fill="#fffaf0" transform="translate(-4 -6)"/><path d="M-4-16L-1-9L6-8L1-3L2 4L-4 1L-10 4L-9-3L-14-8L-7-9Z" fill="#ff8f7d"/>',
  '<circle r="42" fill="none" stroke="#b35a14" stroke-width="3" opacity=".5"/>',
  '<ellipse cx="-16" cy="-22" rx="14" ry="8" transform="rotate(-35 -16 -22)" fill="#fff" opacity=".9"/><circle cx="-30" cy="-6" r="3.5" fill="#fff" opacity=".8"/>',
];

local holeBody = [
  '<radialGradient id="pit" cx=".58" cy=".66" r=".7"><stop stop-color="#2b4a74"/><stop offset=".55" stop-color="#1b2c48"/><stop offset="1" stop-color="#14182a"/></radialGradient>',
  gradient('lip', [[0, '#fff3c4'], [0.45, '#ffcb52'], [1, '#c9821a']], 0.5, 1),
  '<circle cx="2" cy="5" r="60" fill="#1f4a7c" opacity=".45" filter="url(#soft)"/>',
  '<circle r="58" fill="url(#lip)"/><circle r="50" fill="#b87416"/><circle cy="2" r="48" fill="url(#pit)"/>',
  '<path d="M-40-22A46 46 0 0 1 22-42" fill="none" stroke="#0c1222" stroke-width="10" opacity=".55" stroke-linecap="round"/>',
  '<path d="M-38-38A56 56 0 0 1 -2-55" fill="none" stroke="#fff" stroke-width="5" opacity=".7" stroke-linecap="round"/>',
];

// A soft ring that breathes around the hole, so that it is found at a glance.
local glow = svg.centred(240, 240, '<circle r="92" fill="none" stroke="#fffaf0" stroke-width="10" opacity=".6"/><circle r="104" fill="none" stroke="#fffaf0" stroke-width="4" opacity=".35"/>');

// The arrow points up from its foot, which is its pivot.
local arrow = svg.picture(140, 280, [
  gradient('arrow', [[0, '#ffd9d0'], [0.5, '#ff8f7d'], [1, '#dd5f53']], 1, 0),
  '<path d="M70 12L128 92H94V262Q70 276 46 262V92H12Z" fill="#3d3a50" opacity=".28" transform="translate(6 10)" filter="url(#soft)"/>',
  '<path d="M70 10L128 90H94V262Q70 276 46 262V90H12Z" fill="url(#arrow)" stroke="#fffaf0" stroke-width="8" stroke-linejoin="round"/>',
  '<path d="M70 30L104 78" stroke="#fff" stroke-width="7" stroke-linecap="round" opacity=".7"/>',
  '<path d="M58 108V246" stroke="#fff" stroke-width="7" stroke-linecap="round" opacity=".5"/>',
]);
local ring = svg.centred(200, 200, '<circle r="82" fill="none" stroke="#fffaf0" stroke-width="7" stroke-dasharray="16 12" stroke-linecap="round" opacity=".85"/>');

// A friendly hand that points with its first finger; the tip is at the top of the picture's middle.
local hand = svg.picture(160, 190, [
  gradient('skin', [[0, '#ffe4d2'], [1, '#f4b898']]),
  '<g stroke="#d98f72" stroke-width="5" stroke-linejoin="round" stroke-linecap="round">',
  '<path d="M64 180C40 172 30 150 30 130V104C30 94 46 92 50 102V22C50 6 76 6 76 22V90C76 80 98 80 98 92C98 82 120 82 120 94C120 86 140 86 140 100V134C140 164 116 186 86 184Z" fill="url(#skin)"/>',
  '<path d="M76 92V108M98 94V110M120 96V112" fill="none"/>',
  '</g>',
  '<path d="M57 24V70" stroke="#fff" stroke-width="6" stroke-linecap="round" opacity=".7"/>',
], 'data-pivot="0.39 0.97"');

local room = svg.picture(1080, 2400, [
  gradient('wall', [[0, '#fdf1dc'], [1, '#f6d9a8']], 0.2, 1),
  '<rect width="1080" height="2400" fill="url(#wall)"/>',
  '<g fill="#e8b877" opacity=".22">',
  svg.times(11, function(row) svg.times(8, function(col)
    '<path d="M%s %sl30 30l-30 30l-30-30Z"/>' % [col * 150 + (if row % 2 == 0 then 0 else 75), 100 + row * 220])),
  '</g>',
  // A round-cornered rug with a stitched border, under the table.
  svg.rect(60, 240, 960, 1920, 120, 'fill="#3d3a50" opacity=".12" filter="url(#soft)"'),
  svg.rect(50, 220, 980, 1940, 120, 'fill="#ff8f7d"'),
  svg.rect(80, 250, 920, 1880, 96, 'fill="none" stroke="#fffaf0" stroke-width="6" stroke-dasharray="18 14" opacity=".8"'),
  svg.rect(110, 280, 860, 1820, 76, 'fill="#ffd9d0" opacity=".55"'),
  '<g fill="#dd5f53" opacity=".35">',
  svg.times(9, function(i) '<circle cx="%s" cy="%s" r="16"/><circle cx="%s" cy="%s" r="16"/>' % [150 + 97.5 * i, 320, 150 + 97.5 * i, 2060]),
  '</g>',
  '<radialGradient id="light" cx=".3" cy=".35" r=".8"><stop stop-color="#fff" stop-opacity=".6"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>',
  '<rect width="1080" height="2400" fill="url(#light)"/>',
], 'data-scale="0.5"');

{
  table: table,
  ball: svg.centred(112, 112, ballBody),
  hole: svg.centred(150, 150, holeBody),
  glow: glow,
  arrow: arrow,
  ring: ring,
  hand: hand,
  room: room,
  '/icons/tuiQiu': svg.picture(400, 320, [
    gradient('baize', [[0, '#5fb7ea'], [1, '#2f78b8']]),
    gradient('rail', [[0, '#e9b57a'], [1, '#a4683a']]),
    svg.rect(66, 28, 268, 270, 40, 'fill="#3d3a50" opacity=".3" filter="url(#soft)"'),
    svg.rect(60, 14, 280, 280, 40, 'fill="url(#rail)"'),
    svg.rect(60, 14, 280, 280, 40, 'filter="url(#grain)"'),
    svg.rect(88, 42, 224, 224, 16, 'fill="url(#baize)"'),
    '<g transform="translate(250 96) scale(.62)">%s</g>' % std.join('', holeBody),
    '<path d="M158 214L230 120" stroke="#fffaf0" stroke-width="8" stroke-dasharray="14 12" stroke-linecap="round" opacity=".85"/>',
    '<g transform="translate(150 224) scale(.9)">%s</g>' % std.join('', ballBody),
  ]),
}
