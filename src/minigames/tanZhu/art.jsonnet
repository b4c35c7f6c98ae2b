local svg = import 'svg.libsonnet';

// The table is 800 wide inside its rails, from 640 below its middle to an arch that tops out 540 above it.
local arch = std.join(' ', ['%s %s' % [400 * std.cos(t * 3.14159265 / 24), -(380 + 160 * std.sin(t * 3.14159265 / 24))] for t in std.range(0, 24)]);
local outline = 'M400 -380L400 640L-400 640L-400 -380L' + std.strReplace(arch, ' ', ' ') + 'Z';
local gradient(id, stops, x2=0.3, y2=1) =
  '<linearGradient id="%s" x2="%s" y2="%s">%s</linearGradient>' % [id, x2, y2, std.join('', ['<stop offset="%s" stop-color="%s"/>' % s for s in stops])];

local field = svg.centred(960, 1520, [
  gradient('cabinet', [[0, '#b6a1ee'], [1, '#8468cf']]),
  gradient('play', [[0, '#2e2a5a'], [0.5, '#3b3375'], [1, '#4b3f8f']], 0.2, 1),
  '<path d="%s" fill="#3d3a50" opacity=".35" filter="url(#soft)" transform="translate(10 24) scale(1.08)"/>' % outline,
  '<path d="%s" fill="#5b47a8" transform="translate(0 14) scale(1.1)"/>' % outline,
  '<path d="%s" fill="url(#cabinet)" transform="scale(1.1)"/>' % outline,
  '<path d="%s" fill="none" stroke="url(#rim)" stroke-width="5" transform="scale(1.085)"/>' % outline,
  '<path d="%s" fill="url(#play)"/>' % outline,
  // Painted stars and lanes on the playfield.
  '<clipPath id="field"><path d="%s"/></clipPath><g clip-path="url(#field)">' % outline,
  svg.scatter(40, 5, function(pick, i)
    '<circle cx="%s" cy="%s" r="%s" fill="%s" opacity="%s"/>' % [pick(0, -390, 390), pick(1, -520, 690), pick(2, 1.5, 4), ['#fffaf0', '#ffcb52', '#82c4f2'][i % 3], pick(3, 0.3, 0.8)]),
  '<g fill="none" stroke="#b6a1ee" stroke-width="4" opacity=".35"><circle cy="-250" r="230"/><circle cy="-250" r="150" stroke-dasharray="10 14"/></g>',
  '<path d="M-300 360L-120 480M300 360L120 480" stroke="#ffcb52" stroke-width="6" stroke-linecap="round" opacity=".35" stroke-dasharray="2 22"/>',
  '<path d="M-60 590H60" stroke="#ff8f7d" stroke-width="6" opacity=".5"/>',
  '<radialGradient id="glass" cx=".25" cy=".15" r=".9"><stop stop-color="#fff" stop-opacity=".22"/><stop offset=".5" stop-color="#fff" stop-opacity="0"/></radialGradient>',
  '<rect x="-400" y="-540" width="800" height="1180" fill="url(#glass)"/>',
  '</g>',
]);

// A long rail with a rounded end, drawn from (0, 0) along +x for `length`.
local rail(length, width, colours) = svg.picture(length + width, width + 12, [
  svg.rect(0, 8, length + width, width, width / 2, 'fill="%s"' % colours[0]),
  svg.rect(0, 2, length + width, width, width / 2, 'fill="%s"' % colours[1]),
  svg.rect(width / 4, 5, length + width / 2, width / 4, width / 8, 'fill="#fff" opacity=".5"'),
]);

local flipper = svg.picture(220, 64, [
  '<path d="M30 6L206 22A10 10 0 0 1 206 42L30 58A26 26 0 0 1 30 6Z" fill="#3d3a50" opacity=".3" transform="translate(4 6)"/>',
  '<linearGradient id="blade" x2="0" y2="1"><stop stop-color="#fffaf0"/><stop offset="1" stop-color="#ecd9b8"/></linearGradient>',
  '<path d="M30 4L206 20A12 12 0 0 1 206 44L30 60A28 28 0 0 1 30 4Z" fill="#dd5f53"/>',
  '<path d="M30 10L204 24A8 8 0 0 1 204 40L30 54A22 22 0 0 1 30 10Z" fill="url(#blade)"/>',
  '<circle cx="30" cy="32" r="11" fill="#ffcb52" stroke="#e09c22" stroke-width="4"/>',
], 'data-pivot="0.136 0.5"');

local bumper(hue) = svg.centred(140, 140, [
  '<circle cx="4" cy="10" r="60" fill="#1b1838" opacity=".5" filter="url(#soft)"/>',
  '<circle r="58" fill="url(#%s)"/><circle r="58" fill="none" stroke="#fffaf0" stroke-width="6"/>' % hue,
  '<circle r="38" fill="url(#%s-ball)"/>' % hue,
  '<circle r="20" fill="#fffaf0"/><circle r="12" fill="url(#%s)"/>' % hue,
  '<ellipse cx="-22" cy="-30" rx="16" ry="8" transform="rotate(-35 -22 -30)" fill="#fff" opacity=".7"/>',
]);

// A slingshot in the corner above a flipper: a rubber-lined triangle; the right one is this turned over.
local sling = svg.picture(170, 230, [
  '<path d="M20 20L150 200L20 200Z" fill="#1b1838" opacity=".45" transform="translate(6 10)" filter="url(#soft)"/>',
  '<path d="M20 20L150 200L20 200Z" fill="url(#honey)" stroke="#e09c22" stroke-width="10" stroke-linejoin="round"/>',
  '<path d="M24 30L142 196" stroke="#ff8f7d" stroke-width="14" stroke-linecap="round"/>',
  '<path d="M30 40L132 186" stroke="#fff" stroke-width="4" stroke-linecap="round" opacity=".6"/>',
  '<circle cx="48" cy="170" r="10" fill="#fffaf0" opacity=".85"/>',
]);

local booster = svg.centred(280, 90, [
  '<rect x="-128" y="-26" width="256" height="60" rx="20" fill="#1b1838" opacity=".5"/>',
  '<rect x="-124" y="-34" width="248" height="56" rx="18" fill="url(#mint)" stroke="#45ad8c" stroke-width="6"/>',
  '<path d="M-70 8L-40-14L-10 8M10 8L40-14L70 8" fill="none" stroke="#fffaf0" stroke-width="9" stroke-linecap="round" stroke-linejoin="round"/>',
]);

local flower = svg.centred(130, 130, [
  '<circle cx="3" cy="8" r="52" fill="#1b1838" opacity=".45" filter="url(#soft)"/>',
  svg.times(8, function(i) '<ellipse cx="0" cy="-30" rx="17" ry="27" transform="rotate(%s)" fill="#fffaf0" stroke="#ffd9d0" stroke-width="3"/>' % (45 * i)),
  '<circle r="22" fill="url(#honey-ball)" stroke="#e09c22" stroke-width="3"/>',
  '<circle cx="-7" cy="-7" r="6" fill="#fff" opacity=".7"/>',
]);

local marble = svg.centred(80, 80, [
  '<radialGradient id="steel" cx=".35" cy=".3" r=".8"><stop stop-color="#ffffff"/><stop offset=".35" stop-color="#d7dcec"/><stop offset=".8" stop-color="#8a90a8"/><stop offset="1" stop-color="#5e6480"/></radialGradient>',
  '<circle cx="4" cy="7" r="29" fill="#1b1838" opacity=".5" filter="url(#soft)"/>',
  '<circle r="28" fill="url(#steel)"/>',
  '<path d="M-18 12A22 22 0 0 0 16 18" stroke="#ffcb52" stroke-width="4" fill="none" opacity=".5" stroke-linecap="round"/>',
  '<ellipse cx="-9" cy="-11" rx="9" ry="6" transform="rotate(-35 -9 -11)" fill="#fff"/>',
]);

local room = svg.picture(1080, 2400, [
  gradient('wall', [[0, '#e8defc'], [1, '#c9b8f4']], 0.2, 1),
  '<rect width="1080" height="2400" fill="url(#wall)"/>',
  '<g fill="#fffaf0" opacity=".35">',
  svg.times(12, function(row) svg.times(7, function(col) '<circle cx="%s" cy="%s" r="6"/>' % [col * 170 + (if row % 2 == 0 then 30 else 115), 60 + row * 200])),
  '</g>',
  // Seen on tall screens: the cabinet's legs below the table.
  std.join('', ['<path d="M%s 2130L%s 2400H%sL%s 2130Z" fill="#8468cf"/><path d="M%s 2130L%s 2400H%sL%s 2130Z" fill="#b6a1ee"/>' % [x - 50, x - 40, x + 40, x + 50, x - 50, x - 40, x - 10, x - 20] for x in [260, 820]]),
  '<ellipse cx="540" cy="2390" rx="480" ry="40" fill="#3d3a50" opacity=".12"/>',
], 'data-scale="0.5"');

{
  field: field,
  wall: rail(200, 28, ['#5b47a8', '#b6a1ee']),
  flipper: flipper,
  bumperCoral: bumper('coral'),
  bumperSky: bumper('sky'),
  sling: sling,
  booster: booster,
  flower: flower,
  marble: marble,
  room: room,
  '/icons/tanZhu': svg.picture(400, 320, [
    gradient('iplay', [[0, '#2e2a5a'], [1, '#4b3f8f']], 0.2, 1),
    svg.rect(86, 20, 236, 296, 60, 'fill="#3d3a50" opacity=".3" filter="url(#soft)"'),
    svg.rect(80, 8, 240, 300, 60, 'fill="url(#lilac)"'),
    svg.rect(98, 26, 204, 264, 46, 'fill="url(#iplay)"'),
    '<g transform="translate(160 110)"><circle r="30" fill="url(#coral)" stroke="#fffaf0" stroke-width="5"/><circle r="14" fill="#fffaf0"/></g>',
    '<g transform="translate(244 140)"><circle r="26" fill="url(#sky)" stroke="#fffaf0" stroke-width="5"/><circle r="12" fill="#fffaf0"/></g>',
    '<path d="M126 236L186 258" stroke="#fffaf0" stroke-width="16" stroke-linecap="round"/><path d="M274 236L214 258" stroke="#fffaf0" stroke-width="16" stroke-linecap="round"/>',
    '<circle cx="126" cy="236" r="7" fill="#ffcb52"/><circle cx="274" cy="236" r="7" fill="#ffcb52"/>',
    '<g transform="translate(206 196)"><circle r="16" fill="#d7dcec"/><circle cx="-5" cy="-6" r="5" fill="#fff"/></g>',
  ]),
}
