local svg = import 'svg.libsonnet';

// A plastic ball of the pit, 100 pixels across: a glossy sphere, a darker lip and a window's gleam.
local ballBody(fill, pattern='', id='inside') = std.join('', [
  '<circle r="48" fill="url(#%s)"/>' % fill,
  '<clipPath id="%s"><circle r="48"/></clipPath><g clip-path="url(#%s)">%s</g>' % [id, id, pattern],
  '<circle r="47" fill="none" stroke="#3d3a50" stroke-width="2" opacity=".18"/>',
  '<ellipse cx="-16" cy="-20" rx="16" ry="10" transform="rotate(-35 -16 -20)" fill="#fff" opacity=".8"/>',
  '<circle cx="-28" cy="-4" r="3.5" fill="#fff" opacity=".7"/>',
  '<path d="M20 38A44 44 0 0 0 40 16" fill="none" stroke="#fff" stroke-width="4" stroke-linecap="round" opacity=".35"/>',
]);
local ball(fill, pattern='') = svg.centred(100, 100, ballBody(fill, pattern));

local star(r, fill) = '<path d="%s" fill="%s"/>' % [
  'M' + std.join('L', ['%.2f %.2f' % [(if i % 2 == 0 then r else r * 0.45) * std.sin(3.14159265 * i / 5), -(if i % 2 == 0 then r else r * 0.45) * std.cos(3.14159265 * i / 5)] for i in std.range(0, 9)]) + 'Z',
  fill,
];
local heart(s, fill) = '<path transform="scale(%s)" d="M0 14C-20 0-26-8-22-16C-18-24-6-24 0-14C6-24 18-24 22-16C26-8 20 0 0 14Z" fill="%s"/>' % [s, fill];

// Each target is a ball like no other in the pit.
local patterns = [
  ['honey-ball', star(30, '#fffaf0') + star(22, '#ffeeb8')],
  ['cream-ball', svg.times(6, function(i) '<path d="M0 0L%.2f %.2fA50 50 0 0 1 %.2f %.2fZ" fill="%s"/>' % [50 * std.cos(i * 1.0472), 50 * std.sin(i * 1.0472), 50 * std.cos((i + 0.5) * 1.0472), 50 * std.sin((i + 0.5) * 1.0472), ['#ff8f7d', '#82c4f2', '#ffcb52'][i % 3]]) + '<circle r="9" fill="#fffaf0"/>'],
  ['mint-ball', '<circle cx="-14" cy="-6" r="6" fill="#3d3a50"/><circle cx="14" cy="-6" r="6" fill="#3d3a50"/><path d="M-18 12Q0 28 18 12" fill="none" stroke="#3d3a50" stroke-width="6" stroke-linecap="round"/><circle cx="-24" cy="10" r="6" fill="#ff8f7d" opacity=".6"/><circle cx="24" cy="10" r="6" fill="#ff8f7d" opacity=".6"/>'],
  ['lilac-ball', svg.times(9, function(i) '<circle cx="%.2f" cy="%.2f" r="8" fill="#fffaf0"/>' % [-30 + 30 * (i % 3) + 10 * (std.floor(i / 3) % 2), -30 + 30 * std.floor(i / 3)])],
  ['coral-ball', heart(1.5, '#fffaf0') + heart(1.1, '#ffd9d0')],
];
local targets = [ball(p[0], p[1]) for p in patterns];
local hues = ['coral', 'sky', 'honey', 'mint', 'lilac', 'leaf'];

// The pit: a deep padded pool of soft blue with cushioned walls, seen across.
local pit = svg.picture(1080, 1400, [
  '<linearGradient id="pool" x2="0" y2="1"><stop stop-color="#d3ecfd"/><stop offset="1" stop-color="#9fd0f4"/></linearGradient>',
  '<linearGradient id="pad" x2="1"><stop stop-color="#4a94d0"/><stop offset=".35" stop-color="#82c4f2"/><stop offset="1" stop-color="#4a94d0"/></linearGradient>',
  '<linearGradient id="floor" x2="0" y2="1"><stop stop-color="#82c4f2"/><stop offset="1" stop-color="#4a94d0"/></linearGradient>',
  '<rect x="40" y="0" width="1000" height="1340" rx="30" fill="url(#pool)"/>',
  '<rect x="40" y="0" width="1000" height="1340" fill="#fff" opacity=".25" filter="url(#grain)"/>',
  svg.times(5, function(i) '<path d="M%d 40V1300" stroke="#fff" stroke-width="6" opacity=".25"/>' % (140 + 200 * i)),
  '<rect x="0" y="1300" width="1080" height="100" rx="40" fill="url(#floor)"/>',
  '<rect x="20" y="1304" width="1040" height="14" rx="7" fill="#fff" opacity=".35"/>',
  // The cushioned sides, each of stacked pads.
  svg.times(2, function(side) svg.times(6, function(k)
    local x = if side == 0 then 0 else 1020;
    '<rect x="%d" y="%d" width="60" height="222" rx="26" fill="url(#pad)"/><rect x="%d" y="%d" width="14" height="180" rx="7" fill="#fff" opacity=".35"/>' % [x, 4 + 224 * k, x + 12, 24 + 224 * k])),
], 'data-pivot="0.5 0" data-scale="0.5" data-atlas="no"');

// A playroom: a warm wall with a rail of stars, and a soft rug below the pit.
local room = svg.centred(1080, 2400, [
  '<linearGradient id="wall" x2="0" y2="1"><stop stop-color="#ffeeb8"/><stop offset=".7" stop-color="#fdf1dc"/><stop offset="1" stop-color="#ffd9d0"/></linearGradient>',
  '<rect x="-540" y="-1200" width="1080" height="2400" fill="url(#wall)"/>',
  svg.scatter(40, 1, function(pick, i) '<g transform="translate(%.2f %.2f) scale(%.2f)" opacity=".22">%s</g>' % [pick(0, -520, 520), pick(1, -1180, 600), pick(2, 0.25, 0.5), star(30, ['#ff8f7d', '#82c4f2', '#7fd8b6', '#b6a1ee'][i % 4])]),
  // A floor of boards, on which the pit stands in its own shadow.
  '<rect x="-540" y="880" width="1080" height="320" fill="#dfab6b"/><rect x="-540" y="880" width="1080" height="320" filter="url(#grain)" opacity=".6"/>',
  svg.times(4, function(i) '<path d="M-540 %dH540" stroke="#9c6638" stroke-width="4" opacity=".35"/>' % (950 + 70 * i)),
  svg.times(7, function(i) '<path d="M%d %dv70" stroke="#9c6638" stroke-width="4" opacity=".3"/>' % [-500 + 160 * i + 80 * (i % 2), 950 + 70 * (i % 4)]),
  '<rect x="-540" y="872" width="1080" height="16" fill="#fffaf0"/>',
  '<ellipse cx="0" cy="905" rx="560" ry="40" fill="#3d3a50" opacity=".3" filter="url(#soft)"/>',
], 'data-scale="0.4" data-atlas="no"');

// The cup that a found ball is put in, on a short wooden stand; its bowl is drawn apart, in front of the ball.
local holder = svg.picture(180, 170, [
  '<ellipse cx="90" cy="160" rx="70" ry="10" fill="url(#spot)"/>',
  '<rect x="78" y="90" width="24" height="70" fill="#9c6638"/><rect x="50" y="150" width="80" height="14" rx="7" fill="#9c6638"/>',
  '<ellipse cx="90" cy="40" rx="80" ry="14" fill="#b8443c"/>',
], 'data-pivot="0.5 0.7"');
local bowl = svg.picture(180, 170, [
  '<path d="M10 40Q90 60 170 40L150 100Q90 120 30 100Z" fill="#dd5f53"/><path d="M10 40Q90 60 170 40L164 58Q90 76 16 58Z" fill="#ff8f7d"/>',
  '<path d="M10 40Q90 56 170 40" fill="none" stroke="#ffd9d0" stroke-width="5" stroke-linecap="round"/>',
], 'data-pivot="0.5 0.7"');

{
  pit: pit,
  room: room,
  holder: holder,
  bowl: bowl,
}
+ { ['ball-' + hue]: ball(hue + '-ball') for hue in hues }
+ { ['target' + (i + 1)]: targets[i] for i in std.range(0, 4) }
+ {
  '/icons/xinFeng': svg.picture(400, 320, [
    '<ellipse cx="200" cy="300" rx="170" ry="14" fill="url(#spot)"/>',
    '<rect x="30" y="130" width="340" height="170" rx="34" fill="#4a94d0"/><rect x="30" y="120" width="340" height="164" rx="34" fill="#82c4f2"/>',
    svg.times(13, function(i)
      local row = std.floor(i / 5), x = 72 + 64 * (i % 5) + 32 * (row % 2), y = 246 - 52 * row;
      '<g transform="translate(%d %d) scale(.62)">%s</g>' % [x, y, ballBody(hues[i % 6] + '-ball', '', 'in%d' % i)]),
    '<g transform="translate(200 96) scale(.95)">%s</g>' % ballBody(patterns[0][0], patterns[0][1], 'star'),
    '<rect x="30" y="250" width="340" height="40" rx="20" fill="#4a94d0" opacity=".9"/>',
  ]),
}
