local palette = import 'palette.libsonnet';
local svg = import 'svg.libsonnet';

local gradient(id, stops, way='x2="0" y2="1"') =
  '<linearGradient id="%s" %s>%s</linearGradient>' % [id, way, std.join('', ['<stop offset="%s" stop-color="%s"/>' % stop for stop in stops])];
local near = svg.blur('near', 6);
local wide = svg.blur('wide', 18, [0.4, 0.6]);

// A kitchen: a wall of glazed tiles, a shelf with jars and a herb, and a wooden worktop over cream cupboards. The
// scale stands on the worktop, whose front edge is at 1800.
local kitchen = svg.picture(1080, 2400, [
  gradient('wall', [[0, '#e3f6ec'], [1, '#b6e6d2']]),
  gradient('top', [[0, '#e9c08a'], [1, '#d49a5c']]),
  gradient('door', [[0, '#fffaf0'], [1, '#f3e4c8']]),
  '<radialGradient id="daylight" cx=".2" cy=".12" r=".7"><stop stop-color="#fff" stop-opacity=".7"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>',
  near,
  wide,
  '<rect width="1080" height="1700" fill="url(#wall)"/>',
  // The tiles, each with a glaze that catches the light at its upper left.
  svg.times(9 * 14, function(i)
    local x = 120 * (i % 9) + (if std.floor(i / 9) % 2 == 0 then 0 else -60), y = 120 * std.floor(i / 9);
    svg.rect(x + 4, y + 4, 112, 112, 14, 'fill="#ffffff" opacity="%s"' % (0.18 + 0.12 * svg.chance(i)))
    + svg.rect(x + 12, y + 10, 44, 10, 5, 'fill="#fff" opacity=".5"')),
  '<rect width="1080" height="1700" fill="url(#daylight)"/>',
  // The shelf, with two jars and a pot of basil.
  '<g transform="translate(0 760)">',
  '<rect x="150" y="26" width="780" height="34" rx="10" fill="#3d3a50" opacity=".2" filter="url(#near)"/>',
  svg.rect(130, 0, 820, 40, 12, 'fill="url(#top)"') + svg.rect(130, 30, 820, 14, 7, 'fill="#9c6638"'),
  svg.rect(130, 0, 820, 40, 12, 'filter="url(#grain)"'),
  // A jar of flour and one of sugar lumps, with paper labels and wooden lids.
  std.join('', [
    local x = jar[0], fill = jar[1];
    '<g transform="translate(%s 0)">' % x
    + '<ellipse cx="0" cy="-4" rx="80" ry="12" fill="#3d3a50" opacity=".25" filter="url(#near)"/>'
    + svg.rect(-78, -230, 156, 226, 40, 'fill="#eef6f8" opacity=".9"')
    + svg.rect(-66, -170, 132, 158, 30, 'fill="%s"' % fill)
    + svg.rect(-78, -230, 156, 226, 40, 'fill="none" stroke="#fff" stroke-width="6" opacity=".9"')
    + svg.rect(-62, -218, 20, 190, 10, 'fill="#fff" opacity=".55"')
    + svg.rect(-70, -262, 140, 40, 14, 'fill="#c98f55"') + svg.rect(-70, -262, 140, 14, 7, 'fill="#e9bd86"')
    + svg.rect(-48, -132, 96, 62, 10, 'fill="#fffaf0" stroke="#d6c4a2" stroke-width="3"')
    + '<path d="M-30 -108h60M-22 -90h44" stroke="#b7a07c" stroke-width="6" stroke-linecap="round"/>'
    + '</g>'
    for jar in [[280, '#fdf6e8'], [470, '#f7ede0']]
  ]),
  // Basil in a terracotta pot.
  '<g transform="translate(760 0)">',
  '<ellipse cy="-4" rx="86" ry="12" fill="#3d3a50" opacity=".25" filter="url(#near)"/>',
  '<path d="M-70 -150H70L56 -6Q54 0 48 0H-48Q-54 0-56 -6Z" fill="#e0845f"/><path d="M-74 -160H74V-130H-74Z" fill="#c9694a"/><rect x="-74" y="-168" width="148" height="18" rx="8" fill="#ef9a76"/>',
  '<path d="M-48 -140V-20" stroke="#fff" stroke-width="10" stroke-linecap="round" opacity=".25"/>',
  svg.times(11, function(i)
    local a = -150 + i * 30, r = 80 + 30 * svg.chance(i, 3);
    '<g transform="translate(0 -170) rotate(%s)"><path d="M0 0Q%s %s 0 %s Q%s %s 0 0" fill="%s"/><path d="M0 0V%s" stroke="#3f7f34" stroke-width="3" opacity=".5"/></g>'
    % [a, 32, -r / 2, -r, -32, -r / 2, if i % 2 == 0 then '#6fb54f' else '#8fcb5a', -r + 10]),
  '</g>',
  '</g>',
  // The worktop, seen from above its front edge, with the wood's grain running across.
  '<rect y="1620" width="1080" height="180" fill="url(#top)"/>',
  '<rect y="1620" width="1080" height="180" filter="url(#grain)"/>',
  '<rect y="1620" width="1080" height="10" fill="#fff" opacity=".25"/>',
  '<rect y="1600" width="1080" height="26" fill="#3d3a50" opacity=".12" filter="url(#near)"/>',
  '<rect y="1790" width="1080" height="44" fill="#b97c43"/><rect y="1790" width="1080" height="10" fill="#f1cf9c" opacity=".8"/>',
  // Cupboards below, with round wooden knobs.
  '<rect y="1834" width="1080" height="566" fill="#e6d5b6"/>',
  '<rect y="1834" width="1080" height="40" fill="#3d3a50" opacity=".18" filter="url(#near)"/>',
  std.join('', [
    local x = door[0], knob = door[1];
    svg.rect(x, 1880, 500, 540, 28, 'fill="url(#door)"')
    + svg.rect(x + 30, 1910, 440, 480, 20, 'fill="none" stroke="#e3cfa8" stroke-width="8"')
    + '<circle cx="%s" cy="1990" r="22" fill="#9c6638"/><circle cx="%s" cy="1986" r="18" fill="url(#wood-ball)"/>' % [x + knob, x + knob]
    for door in [[20, 440], [560, 60]]
  ]),
  // A tea towel hung over the worktop's edge, with coral stripes and a soft fold.
  '<path d="M168 1812L380 1812L372 2190Q350 2205 326 2190Q300 2178 274 2192Q248 2206 222 2192Q196 2178 176 2190Z" fill="#3d3a50" opacity=".18" filter="url(#near)" transform="translate(14 12)"/>',
  '<clipPath id="towel"><path d="M168 1786L380 1786L372 2190Q350 2205 326 2190Q300 2178 274 2192Q248 2206 222 2192Q196 2178 176 2190Z"/></clipPath>',
  '<g clip-path="url(#towel)"><rect x="150" y="1780" width="250" height="440" fill="#fffaf0"/>',
  std.join('', ['<rect x="150" y="%d" width="250" height="%d" fill="%s"/>' % [y, if y % 2 == 0 then 22 else 10, palette.coral.mid] for y in [1900, 1935, 2080, 2115]]),
  '<rect x="150" y="1780" width="250" height="70" fill="#ecd9b8" opacity=".55"/>',
  '<path d="M300 1850Q292 2000 310 2190" stroke="#3d3a50" stroke-width="14" opacity=".06" fill="none"/>',
  '<rect x="150" y="1780" width="250" height="440" fill="url(#daylight)" opacity=".6"/></g>',
]);

// The steel pan, seen a little from above: a shallow dish with a rolled rim. It alone takes the fingers.
local dish = svg.centred(940, 360, [
  '<radialGradient id="steel" cx=".32" cy=".2" r=".9"><stop stop-color="#ffffff"/><stop offset=".45" stop-color="#e4ebf1"/><stop offset="1" stop-color="#aab7c4"/></radialGradient>',
  '<radialGradient id="well" cx=".4" cy=".3" r=".8"><stop stop-color="#f5f8fb"/><stop offset=".7" stop-color="#d2dce5"/><stop offset="1" stop-color="#b8c5d1"/></radialGradient>',
  near,
  '<ellipse cy="22" rx="452" ry="150" fill="#7d8b99"/>',
  '<ellipse cy="8" rx="456" ry="152" fill="url(#steel)"/>',
  '<ellipse cy="8" rx="456" ry="152" fill="none" stroke="#8795a3" stroke-width="4"/>',
  '<ellipse cy="6" rx="450" ry="148" fill="none" stroke="#fff" stroke-width="6" opacity=".8"/>',
  '<ellipse cy="14" rx="396" ry="120" fill="#9aa8b6"/>',
  '<ellipse cy="18" rx="392" ry="116" fill="url(#well)"/>',
  '<ellipse cx="-150" cy="-30" rx="170" ry="36" fill="#fff" opacity=".55" filter="url(#near)" transform="rotate(-6 -150 -30)"/>',
  '<path d="M180 104Q300 86 360 40" fill="none" stroke="#fff" stroke-width="8" stroke-linecap="round" opacity=".5"/>',
]);

// The post under the pan, that dips into the scale's deck.
local post = svg.centred(120, 260, [
  gradient('chrome', [[0, '#8e9aa6'], [0.35, '#f3f6f9'], [0.6, '#c4ceda'], [1, '#7b8794']], 'x2="1" y2="0"'),
  svg.rect(-34, -130, 68, 260, 14, 'fill="url(#chrome)"'),
  svg.rect(-50, -130, 100, 26, 12, 'fill="#9aa7b4"'),
]);

// The scale's body: a mint deck on top, the front with the display window, and rubber feet. The display's glass is
// dark until the glow inside it lights.
local body = svg.centred(900, 470, [
  gradient('deck', [[0, '#e3f8ee'], [1, '#a8e6cc']]),
  gradient('front', [[0, '#9ee2c6'], [0.7, '#7fd8b6'], [1, '#6cc9a5']]),
  gradient('glass', [[0, '#4d5c57'], [1, '#313d39']]),
  near,
  wide,
  '<ellipse cy="222" rx="420" ry="26" fill="#3d3a50" opacity=".35" filter="url(#wide)"/>',
  svg.rect(-380, 180, 90, 34, 14, 'fill="#4a4468"') + svg.rect(290, 180, 90, 34, 14, 'fill="#4a4468"'),
  // The front, its darker lip below, and the deck with the shadow that the pan casts on it.
  svg.rect(-440, -150, 880, 350, 70, 'fill="%s"' % palette.mint.dark),
  svg.rect(-440, -160, 880, 340, 70, 'fill="url(#front)"'),
  svg.rect(-440, -230, 880, 170, 70, 'fill="url(#deck)"'),
  svg.rect(-430, -224, 860, 150, 64, 'fill="none" stroke="#fff" stroke-width="6" opacity=".7"'),
  '<ellipse cy="-150" rx="330" ry="44" fill="#3d7a66" opacity=".35" filter="url(#near)"/>',
  '<ellipse cy="-152" rx="64" ry="20" fill="#3d5a52"/>',
  '<path d="M-370 -60H370" stroke="#fff" stroke-width="5" opacity=".35" stroke-linecap="round"/>',
  // The display window.
  svg.rect(-300, -40, 480, 190, 30, 'fill="#3d6e60"'),
  svg.rect(-290, -32, 460, 174, 24, 'fill="url(#glass)"'),
  svg.rect(-280, -24, 120, 12, 6, 'fill="#fff" opacity=".18"'),
  // Beside it the switch's socket.
  '<circle cx="300" cy="58" r="76" fill="#4fb891"/><circle cx="300" cy="54" r="70" fill="#3d9c7a"/>',
  // The maker's little mark.
  '<text x="0" y="186" font-family="Quicksand" font-weight="700" font-size="30" fill="#fff" opacity=".6" text-anchor="middle">calm · 5 kg</text>',
]);

// The display's backlight, with the decimal point and the unit, which go dark with it.
local glow = svg.centred(460, 174, [
  '<radialGradient id="lit" cx=".35" cy=".3" r=".9"><stop stop-color="#eaf7d2"/><stop offset="1" stop-color="#bcd99a"/></radialGradient>',
  svg.rect(-230, -87, 460, 174, 24, 'fill="url(#lit)"'),
  svg.rect(-220, -80, 110, 10, 5, 'fill="#fff" opacity=".5"'),
  '<rect x="-54" y="46" width="16" height="16" rx="3" fill="#2b3a2c"/>',
  '<text x="180" y="62" font-family="Quicksand" font-weight="700" font-size="40" fill="#2b3a2c" text-anchor="middle">kg</text>',
]);

// A digit of seven segments. The unlit ones show faintly, as they do on a real display.
local segments = {
  a: 'M-26 -62H26L34 -54L26 -46H-26L-34 -54Z',
  g: 'M-26 -8H26L34 0L26 8H-26L-34 0Z',
  d: 'M-26 46H26L34 54L26 62H-26L-34 54Z',
  f: 'M-38 -50L-30 -42V-12L-38 -4L-46 -12V-42Z',
  b: 'M38 -50L46 -42V-12L38 -4L30 -12V-42Z',
  e: 'M-38 4L-30 12V42L-38 50L-46 42V12Z',
  c: 'M38 4L46 12V42L38 50L30 42V12Z',
};
local lit = ['abcdef', 'bc', 'abged', 'abgcd', 'fgbc', 'afgcd', 'afgedc', 'abc', 'abcdefg', 'abcdfg'];
local digit(n) = svg.centred(96, 140, [
  '<g transform="skewX(-6)">',
  std.join('', [
    '<path d="%s" fill="#2b3a2c" opacity="%s"/>' % [segments[s], if std.member(lit[n], s) then '0.92' else '0.07']
    for s in std.objectFields(segments)
  ]),
  '</g>',
]);

// The switch: a round button with the power sign.
local switch = svg.centred(150, 150, [
  '<radialGradient id="knob" cx=".36" cy=".3" r=".8"><stop stop-color="#fffaf0"/><stop offset="1" stop-color="#e9dcc2"/></radialGradient>',
  '<circle cy="6" r="62" fill="#c7b694"/><circle r="62" fill="url(#knob)"/>',
  '<circle r="58" fill="none" stroke="#fff" stroke-width="5" opacity=".8"/>',
  '<path d="M-18 -14A26 26 0 1 0 18 -14" fill="none" stroke="%s" stroke-width="10" stroke-linecap="round"/>' % palette.coral.dark,
  '<path d="M0 -34V0" stroke="%s" stroke-width="10" stroke-linecap="round"/>' % palette.coral.dark,
]);

{
  kitchen: kitchen,
  dish: dish,
  post: post,
  body: body,
  glow: glow,
  switch: switch,
}
+ { ['digit-%d' % n]: digit(n) for n in std.range(0, 9) }
// The menu's icon: the scale with a weight on its display.
+ {
  local place(picture, x, y, width, height) =
    std.strReplace(picture, '<svg ', '<svg x="%s" y="%s" width="%s" height="%s" ' % [x - width / 2, y - height / 2, width, height]),
  '/icons/yaCheng': svg.picture(400, 320, [
    place(post, 200, 120, 40, 86),
    place(dish, 200, 86, 330, 126),
    place(body, 200, 214, 330, 172),
    place(glow, 180, 218, 168, 64),
    place(digit(0), 126, 218, 34, 50),
    place(digit(1), 158, 218, 34, 50),
    place(digit(4), 200, 218, 34, 50),
    place(digit(6), 232, 218, 34, 50),
    place(switch, 310, 220, 54, 54),
  ]),
}
