local palette = import 'palette.libsonnet';
local svg = import 'svg.libsonnet';

// An envelope seen from its back, 240 by 160 with a soft shadow around it: the four flaps meet under a seal.
local paper = {
  cream: ['#fffaf0', '#f3e4c8', '#d9c29b'],
  sky: ['#e6f4fe', '#bfe0f8', '#7fb4de'],
  mint: ['#e4f8ee', '#b9ead4', '#6fc3a2'],
  lilac: ['#f1ebfd', '#d6cbf6', '#a08ddc'],
  coral: ['#fff0ec', '#ffcfc4', '#ec9486'],
  honey: ['#fff7da', '#ffe59c', '#e6b44a'],
};

local heart(scale, fill) = '<path transform="scale(%s)" d="M0 13C-19 1-25-7-21-15C-17-23-6-23 0-13C6-23 17-23 21-15C25-7 19 1 0 13Z" fill="%s"/>' % [scale, fill];
local star(r, fill) = '<path d="%s" fill="%s"/>' % [
  'M' + std.join('L', ['%.2f %.2f' % [(if i % 2 == 0 then r else r * 0.45) * std.sin(3.14159265 * i / 5), -(if i % 2 == 0 then r else r * 0.45) * std.cos(3.14159265 * i / 5)] for i in std.range(0, 9)]) + 'Z',
  fill,
];

// Wax seals: the heart marks the letter to find; the others only look like it from afar.
local wax(colour, dark, mark) = std.join('', [
  '<circle cx="2" cy="4" r="27" fill="#3d3a50" opacity=".25" filter="url(#near)"/>',
  '<path d="M0-26C9-28 14-21 21-19C28-14 26-6 27 0C28 9 22 13 19 19C13 27 5 25 0 27C-9 28-14 22-20 19C-27 13-25 5-27 0C-28-8-22-13-19-19C-13-26-6-25 0-26Z" fill="%s"/>' % dark,
  '<circle r="21" fill="%s"/>' % colour,
  '<circle r="16" fill="none" stroke="%s" stroke-width="2.5" opacity=".6"/>' % dark,
  mark,
  '<ellipse cx="-8" cy="-11" rx="7" ry="4" transform="rotate(-30 -8 -11)" fill="#fff" opacity=".45"/>',
]);
local seals = {
  heart: wax('#ef5a62', '#b8343f', heart(0.62, '#b8343f') + heart(0.5, '#ff8a8f')),
  star: wax('#f2b53a', '#b97f17', star(12, '#b97f17') + star(9, '#ffd680')),
  round: wax('#6f9fd6', '#3f6ea6', '<circle r="8" fill="#3f6ea6"/><circle r="5" fill="#9cc2ec"/>'),
  leaf: wax('#6fbf6a', '#3f8a3d', '<path d="M-9 8C-9-4 0-11 10-10C10 1 3 9-9 8Z" fill="#3f8a3d"/><path d="M-7 6L6-7" stroke="#a5e09d" stroke-width="2.5"/>'),
  flower: wax('#b08ae6', '#7b58b8', svg.times(5, function(i) '<circle cx="%.2f" cy="%.2f" r="5" fill="#7b58b8"/>' % [7 * std.sin(i * 1.2566), -7 * std.cos(i * 1.2566)]) + '<circle r="4" fill="#e2d3fb"/>'),
};

local envelopeBody(hue, seal, tag='') =
  local p = paper[hue];
  std.join('', [
    '<linearGradient id="body%s" x2=".4" y2="1"><stop stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>' % [tag, p[0], p[1]],
    '<linearGradient id="flap%s" x2="0" y2="1"><stop stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>' % [tag, p[0], p[1]],
    svg.rect(-118, -74, 240, 160, 12, 'fill="#3d3a50" opacity=".28" filter="url(#soft)"'),
    svg.rect(-120, -80, 240, 160, 12, 'fill="url(#body%s)"' % tag),
    // The side flaps, the bottom one over them, and the top one over all, each casting a thin shadow.
    '<path d="M-118-76L-8 6-118 76Z" fill="%s" opacity=".35"/>' % p[2],
    '<path d="M118-76L8 6 118 76Z" fill="%s" opacity=".35"/>' % p[2],
    '<path d="M-116 80L-4 8H4L116 80Z" fill="#3d3a50" opacity=".08" transform="translate(0 -3)"/>',
    '<path d="M-116 80L-4 10H4L116 80Z" fill="url(#flap%s)"/>' % tag,
    '<path d="M-120-80H120L6 20Q0 25-6 20Z" fill="#3d3a50" opacity=".14" transform="translate(0 5)"/>',
    '<path d="M-120-80H120L6 20Q0 25-6 20Z" fill="url(#flap%s)"/>' % tag,
    '<path d="M-112-78L0 12 112-78" fill="none" stroke="#fff" stroke-width="3" opacity=".7"/>',
    svg.rect(-117, -77, 234, 154, 10, 'fill="none" stroke="%s" stroke-width="3" opacity=".7"' % p[2]),
    '<g transform="translate(0 14)">%s</g>' % seals[seal],
  ]);
local envelope(hue, seal) = svg.centred(300, 220, [svg.blur('near', 3, [0.4, 0.4]), envelopeBody(hue, seal)], 'data-scale="0.5"');

// The desk: warm boards with grain, a little lighter towards the window at the upper left.
local desk = svg.picture(1080, 2400, [
  '<linearGradient id="boards" x2=".6" y2="1"><stop stop-color="#e9bb80"/><stop offset="1" stop-color="#c98d4e"/></linearGradient>',
  '<rect width="1080" height="2400" fill="url(#boards)"/>',
  '<rect width="1080" height="2400" filter="url(#grain)" opacity=".55"/>',
  svg.times(5, function(i) '<path d="M%d 0V2400" stroke="#9c6638" stroke-width="5" opacity=".35"/><path d="M%d 0V2400" stroke="#fff" stroke-width="3" opacity=".15"/>' % [216 * i + 6, 216 * i + 11]),
  svg.scatter(26, 3, function(pick, i) '<path d="M%.1f %.1fq%.1f %.1f 0 %.1f" fill="none" stroke="#9c6638" stroke-width="3" opacity=".22"/>' % [pick(0, 30, 1050), pick(1, 0, 2300), pick(2, -24, 24), pick(3, 60, 120), pick(4, 160, 320)]),
  '<radialGradient id="window" cx=".1" cy=".05" r=".9"><stop stop-color="#fff6e0" stop-opacity=".45"/><stop offset="1" stop-color="#fff6e0" stop-opacity="0"/></radialGradient>',
  '<rect width="1080" height="2400" fill="url(#window)"/>',
], 'data-scale="0.4" data-atlas="no"');

// The open letter tray that holds the heap: a felt floor inside a raised rim of pale wood.
local tray = svg.centred(1080, 1280, [
  svg.rect(-512, -592, 1024, 1200, 70, 'fill="#3d3a50" opacity=".3" filter="url(#soft)"'),
  svg.rect(-520, -612, 1040, 1220, 70, 'fill="#9c6638"'),
  svg.rect(-520, -620, 1040, 1212, 70, 'fill="#f0c98e"'),
  svg.rect(-512, -612, 1024, 1196, 64, 'fill="none" stroke="#fff" stroke-opacity=".5" stroke-width="6"'),
  '<linearGradient id="felt" x2=".3" y2="1"><stop stop-color="#5b8f7e"/><stop offset="1" stop-color="#3f7464"/></linearGradient>',
  svg.rect(-480, -580, 960, 1130, 44, 'fill="url(#felt)"'),
  svg.rect(-480, -580, 960, 1130, 44, 'filter="url(#grain)" opacity=".35"'),
  svg.rect(-480, -580, 960, 40, 20, 'fill="#3d3a50" opacity=".25"'),
], 'data-scale="0.5"');

// The card that shows the letter to find, pinned to the desk.
local card = svg.centred(880, 300, [
  svg.rect(-424, -128, 860, 270, 40, 'fill="#3d3a50" opacity=".28" filter="url(#soft)"'),
  svg.rect(-430, -140, 860, 272, 40, 'fill="#ecd9b8"'),
  svg.rect(-430, -146, 860, 266, 40, 'fill="#fffaf0"'),
  svg.rect(-422, -138, 844, 250, 34, 'fill="none" stroke="#ff8f7d" stroke-width="6" stroke-dasharray="22 14" opacity=".7"'),
  '<circle cx="-390" cy="-106" r="16" fill="#dd5f53"/><circle cx="-394" cy="-110" r="6" fill="#fff" opacity=".6"/>',
  '<circle cx="390" cy="-106" r="16" fill="#dd5f53"/><circle cx="386" cy="-110" r="6" fill="#fff" opacity=".6"/>',
], 'data-scale="0.5"');

{ desk: desk, tray: tray, card: card }
+ { ['envelope-%s-%s' % [hue, seal]]: envelope(hue, seal) for hue in std.objectFields(paper) for seal in std.objectFields(seals) }
+ {
  '/icons/xunXin': svg.picture(400, 320, [
    '<ellipse cx="200" cy="296" rx="160" ry="16" fill="url(#spot)"/>',
    svg.blur('near', 3, [0.4, 0.4]),
    '<g transform="translate(140 190) rotate(-16) scale(.95)">%s</g>' % envelopeBody('sky', 'star', 'a'),
    '<g transform="translate(262 210) rotate(12) scale(.95)">%s</g>' % envelopeBody('honey', 'leaf', 'b'),
    '<g transform="translate(205 120) rotate(-4) scale(1.05)">%s</g>' % envelopeBody('coral', 'heart', 'c'),
  ]),
}
