local svg = import 'svg.libsonnet';

local gradient(id, stops, way='') =
  '<linearGradient id="%s" %s>%s</linearGradient>' % [id, way, std.join('', ['<stop offset="%s" stop-color="%s"/>' % stop for stop in stops])];
local near = svg.blur('near', 6);

local outline = 'M0-556C112-556 178-500 184-360C190-180 182-60 185 80C188 220 190 330 180 410C168 510 96 556 0 556C-96 556-168 510-180 410C-190 330-187 200-185 80C-183-60-190-180-184-360C-178-500-112-556 0-556Z';
local inside(body) = '<clipPath id="body"><path d="%s"/></clipPath><g clip-path="url(#body)">%s</g>' % [outline, body];
// A line from end to end, `x` from the middle.
local meridian(x, more) =
  '<path d="M0-560C%s-540 %s-470 %s-330V340C%s 470 %s 540 0 560" fill="none" %s/>' % [x * 0.8, x, x, x, x * 0.8, more];
local ends(colour, opacity) =
  '<g fill="%s" opacity="%s" filter="url(#soft)"><path d="M-260-380Q0-680 260-380V-640H-260Z"/><path d="M-260 360Q0 660 260 360V640H-260Z"/></g>' % [colour, opacity];

local skinBody = gradient('rind', [[0, '#2c6f35'], [0.24, '#58a847'], [0.52, '#35873a'], [0.86, '#1d5a2f'], [1, '#2b6d3c']])
                 + near + '<path d="%s" fill="url(#rind)"/>' % outline + inside(
  '<g filter="url(#near)">' + svg.times(7, function(i)
    meridian((i - 3) * 54, 'stroke="#b5de72" stroke-width="11" opacity=".34" stroke-dasharray="%s 30 %s 50"' % [200 + 200 * svg.chance(i), 90 + 200 * svg.chance(i, 1)])
    + meridian((i - 2.5) * 54, 'stroke="#164a28" stroke-width="12" opacity=".3"')) + '</g>'
  + svg.times(420, function(i)
    '<ellipse cx="%s" cy="%s" rx="1.5" ry="%s" fill="#c6e88a" opacity=".2"/>' % [370 * svg.chance(i, 2) - 185, 1100 * svg.chance(i, 3) - 550, 3 + 9 * svg.chance(i, 4)])
  + svg.times(77, function(i)
    '<g transform="translate(%s %s) scale(%s)"><ellipse cx="2" cy="4" rx="8" ry="9" fill="#123f24" opacity=".4"/><ellipse rx="7" ry="8" fill="#5fae4c"/><circle cx="-1.5" cy="-2" r="3.2" fill="#e2f5b8"/></g>'
    % [(i % 7 - 3) * 52 + 22 * svg.chance(i, 5) - 11, -510 + 94 * std.floor(i / 7) + 80 * svg.chance(i, 6), 0.6 + 0.5 * svg.chance(i, 7)])
  + ends('#123f24', 0.45)
  + '<ellipse cy="556" rx="110" ry="56" fill="#b5d060" opacity=".7" filter="url(#soft)"/>'
  + '<rect x="-116" y="-430" width="36" height="830" rx="18" fill="#fff" opacity=".3" filter="url(#near)"/>'
  + '<path d="M-70-494Q-112-468-116-390V-200M-116-160v40" fill="none" stroke="#fff" stroke-width="11" stroke-linecap="round" opacity=".6"/>'
);

// The three facets that the blade leaves, each greener at its edges, where the cut is shallow.
local fleshBody =
  gradient('facet', [[0, '#9ed267'], [0.1, '#cdeba0'], [0.34, '#ecf8cf'], [0.6, '#e9f7c8'], [0.9, '#c6e796'], [1, '#94cb5e']])
  + gradient('round', [[0, '#5da13c38'], [0.25, '#ffffff20'], [0.55, '#ffffff00'], [1, '#3f863258']])
  + '<g transform="scale(.99 .995)">' + inside(
    svg.times(3, function(i) '<rect x="%s" y="-560" width="121" height="1120" fill="url(#facet)"/>' % (121 * i - 181.5))
    + svg.times(170, function(i)
      '<path d="M%s %sv%s" stroke="%s" stroke-width="%s" stroke-linecap="round" opacity=".4"/>'
      % [360 * svg.chance(i, 1) - 180, 1100 * svg.chance(i, 2) - 600, 30 + 130 * svg.chance(i, 3), ['#fff', '#b4dc82'][i % 2], 1.5 + 2 * svg.chance(i, 4)])
    + ends('#7fbf4f', 0.8) + '<rect x="-190" y="-560" width="380" height="1120" fill="url(#round)"/>'
    + '<path d="M-138-380V-120m0 40v50M-22-330V60m0 40v60M100-300v200M-138 120V330" stroke="#fff" stroke-width="9" stroke-linecap="round" opacity=".75"/>'
    + svg.times(22, function(i)
      '<g transform="translate(%s %s) scale(%s)"><ellipse cx="1" cy="3" rx="8" ry="10" fill="#8fc45e" opacity=".55"/><ellipse rx="7.5" ry="9.5" fill="#eefad8"/><circle cx="-2.5" cy="-3.5" r="2.8" fill="#fff"/></g>'
      % [300 * svg.chance(i, 8) - 150, 40 * i - 430, 0.6 + 0.7 * svg.chance(i, 9)])
  ) + '</g>';
local stem = |||
  <path d="M-24-548C-18-572-18-592-8-612L26-604C18-586 20-570 26-548Q0-538-24-548Z" fill="#6fa544"/>
  <path d="M10-608L26-604C18-586 20-570 26-548L8-543Q2-576 10-608Z" fill="#487f34"/><ellipse cx="9" cy="-608" rx="18" ry="7" transform="rotate(13 9 -608)" fill="#dcebac"/>
|||;

// A strip of peel with wavy edges and a round tip.
local stripOutline =
  local edge(side) = [
    local y = 600 * k / 40, taper = std.sqrt(std.min(1, std.min(y / 60, (610 - y) / 30)));
    '%s %s' % [60 + side * taper * (53 + 3 * std.sin(k * 0.9 + side)), 2 + y * 0.99]
    for k in std.range(0, 40)
  ];
  'M' + std.join('L', edge(1) + std.reverse(edge(-1))) + 'Z';
local strip(stops, rim, marks) = svg.picture(120, 600, [
  gradient('across', stops),
  '<path d="%s" fill="url(#across)" stroke="%s" stroke-width="6" stroke-linejoin="round"/>' % [stripOutline, rim],
  marks,
]);
local streaks(colours) = svg.times(46, function(i)
  '<path d="M%s %sv%s" stroke="%s" stroke-width="2.5" stroke-linecap="round" opacity=".4"/>'
  % [20 + 80 * svg.chance(i, 1), 50 + 440 * svg.chance(i, 2), 20 + 70 * svg.chance(i, 3), colours[i % 2]]);

// The blade's slot is at (0, 0).
local peelerBody =
  local blade = 'M-290 0C-280-44-240-62-196-62H236V62H-196C-240 62-280 44-290 0Z';
  local slot = 'M-170-13H170a13 13 0 0 1 0 26H-170a13 13 0 0 1 0-26Z';
  local handle = 'M226-58Q226-76 246-76C300-76 320-56 360-58C420-62 470-84 530-80C600-74 600 74 530 80C470 84 420 62 360 58C320 56 300 76 246 76Q226 76 226 58Z';
  gradient('steel', [[0, '#aab6c8'], [0.12, '#ffffff'], [0.36, '#d5deea'], [0.6, '#b4c0d2'], [0.82, '#e9eff7'], [1, '#8793ab']], 'x2="0" y2="1"')
  + gradient('grip', [[0, '#ffc2b4'], [0.35, '#ff8f7d'], [1, '#e2604f']], 'x2="0" y2="1"')
  + '<g fill="#22301f" opacity=".36" filter="url(#soft)"><path d="%s" transform="translate(8 20)"/><path d="%s" transform="translate(14 40)"/></g>' % [blade, handle]
  + '<path d="%s" transform="translate(0 7)" fill="#6d7892"/><path d="%s" fill="url(#steel)"/>' % [blade, blade]
  + '<path d="M-130-62L-180 62H-120L-70-62ZM-50-62L-100 62H-82L-32-62ZM130-62L80 62H116L166-62Z" fill="#fff" opacity=".4"/>'
  + svg.rect(-198, -30, 396, 60, 30, 'fill="#f7faff" stroke="#94a0b6" stroke-width="2.5"')
  + '<path d="M-190 0H190A22 22 0 0 0 168-28H-168A22 22 0 0 0-190 0Z" fill="#b9c4d6"/>'
  + '<path d="%s" fill="#46563f"/><path d="M-168 8H168" stroke="#b7d98a" stroke-width="8" stroke-linecap="round"/>' % slot
  + '<ellipse cx="-240" rx="19" ry="14" fill="#8793ab"/><ellipse cx="-238" cy="3" rx="15" ry="10" fill="#c9d3e1"/>'
  + '<path d="%s" transform="translate(0 12)" fill="#b8463f"/><path d="%s" fill="url(#grip)"/>' % [handle, handle]
  + svg.times(4, function(i) '<path d="M%s-30V34" stroke="#d4554a" stroke-width="9" stroke-linecap="round"/><path d="M%s-28V34" stroke="#ffc2b4" stroke-width="3" stroke-linecap="round"/>' % [268 + 26 * i, 275 + 26 * i])
  + '<path d="M376-42C424-47 470-66 522-63" fill="none" stroke="#fff" stroke-width="9" stroke-linecap="round" opacity=".65"/>'
  + '<circle cx="524" r="27" fill="#fffaf0"/><circle cx="524" r="19" fill="#a9713f"/><path d="M505 0a19 19 0 0 1 38 0a22 16 0 0 0-38 0Z" fill="#74461f"/>';

local counter = svg.picture(1080, 2400, [
  '<rect width="1080" height="2400" fill="#eefaf4"/>',
  svg.times(84, function(i)
    local x = 180 * (i % 6) + 4, y = 180 * std.floor(i / 6) - 56;
    svg.rect(x, y + 3, 172, 170, 16, 'fill="#6cc7a6"') + svg.rect(x, y, 172, 168, 16, 'fill="#a5e6cc"')
    + svg.rect(x, y, 172, 168, 16, 'fill="url(#mint)" opacity="%s"' % (0.3 + 0.6 * svg.chance(i)))),
], 'data-scale="0.5"');

local board = svg.centred(1080, 1780, [
  svg.rect(-496, -810, 1004, 1680, 90, 'fill="#1d4a3c" opacity=".36" filter="url(#soft)"'),
  svg.rect(-505, -816, 1010, 1666, 84, 'fill="#a9713f"'),
  '<clipPath id="top">%s</clipPath><g clip-path="url(#top)">' % svg.rect(-505, -840, 1010, 1666, 84, ''),
  svg.times(7, function(i) '<rect x="%s" y="-840" width="146" height="1670" fill="%s"/>' % [145 * i - 507, ['#f0cc96', '#e8bd82', '#f3d3a0', '#ebc48c'][i % 4]]),
  '<rect x="-840" y="-505" width="1680" height="1010" transform="rotate(90)" filter="url(#grain)"/>',
  svg.times(26, function(i)
    '<path d="M0 0h%s" transform="translate(%s %s) rotate(%s)" stroke="#fff3d8" stroke-width="2.5" opacity=".4"/>'
    % [60 + 120 * svg.chance(i), 700 * svg.chance(i, 1) - 420, 1400 * svg.chance(i, 2) - 700, 70 * svg.chance(i, 3) - 35]),
  '</g>',
  svg.rect(-500, -835, 1000, 1656, 80, 'fill="none" stroke="url(#rim)" stroke-width="6"'),
  svg.rect(-456, -788, 914, 1568, 50, 'fill="none" stroke="#fff3d8" stroke-width="16" opacity=".6"'),
  svg.rect(-458, -792, 914, 1568, 50, 'fill="none" stroke="#c8935a" stroke-width="15"'),
], 'data-scale="0.75"');

local slice = svg.centred(230, 230, [
  '<ellipse cx="8" cy="16" rx="104" ry="98" fill="url(#spot)"/><circle cx="2" cy="12" r="84" fill="#1d5a2f"/><circle r="84" fill="#35873a"/>',
  '<radialGradient id="cut"><stop stop-color="#eef8d2"/><stop offset=".72" stop-color="#e6f5c2"/><stop offset="1" stop-color="#a8d870"/></radialGradient><circle r="78" fill="url(#cut)"/>',
  svg.times(3, function(i)
    '<g transform="rotate(%s)"><path d="M0-5L-38-30A48 48 0 0 1 38-30Z" fill="#c5e596" stroke="#c5e596" stroke-width="5" stroke-linejoin="round"/>' % (120 * i)
    + svg.times(4, function(k) '<ellipse cy="-33" rx="4" ry="10" transform="rotate(%s)" fill="#fbfde8"/>' % (22 * k - 33)) + '</g>'),
  '<path d="M-62-22A66 66 0 0 1-30-58" fill="none" stroke="#fff" stroke-width="6" stroke-linecap="round" opacity=".8"/>',
]);

local tomato = svg.centred(190, 190, [
  '<radialGradient id="ripe" cx=".36" cy=".3" r=".8"><stop stop-color="#ff9478"/><stop offset=".5" stop-color="#f04438"/><stop offset="1" stop-color="#b4232c"/></radialGradient>',
  '<circle cx="12" cy="16" r="76" fill="url(#spot)"/><circle cx="8" cy="12" r="70" fill="url(#spot)"/><circle r="60" fill="url(#ripe)"/>',
  '<ellipse cx="-26" cy="-30" rx="16" ry="9" transform="rotate(-42 -26 -30)" fill="#fff" opacity=".8"/><g transform="translate(8 2)">',
  svg.times(5, function(i) '<path d="M0 0Q-11-14 3-36Q8-14 0 0Z" transform="rotate(%s)" fill="#4f9440" stroke="#4f9440" stroke-width="3" stroke-linejoin="round"/>' % (72 * i + 10)),
  '<circle r="7" fill="#8fcb5a"/></g>',
]);

local sprig =
  local leaves(colour, vein) = '<path d="M0 150Q-8 40 0-70" fill="none" stroke="%s" stroke-width="7" stroke-linecap="round"/>' % colour + std.join('', [
    '<g transform="translate(-3 %s) rotate(%s) scale(%s)"><path d="M0 0C-46-20-40-80 0-112C40-80 46-20 0 0Z" fill="%s"/><path d="M0 0C-46-20-40-80 0-112Z" fill="%s" opacity=".45"/><path d="M0-4V-92M0-26l-20-18M0-26l20-18M0-52l-16-16M0-52l16-16" stroke="%s" stroke-width="2.5" stroke-linecap="round"/></g>'
    % (leaf + [colour, vein, vein])
    for leaf in [[84, -68, 1], [78, 62, 1], [4, -50, 0.88], [0, 52, 0.85], [-56, 4, 0.85]]
  ]);
  svg.centred(280, 350, near + '<g opacity=".28" filter="url(#near)" transform="translate(6 11)">%s</g>' % leaves('#3d3a50', '#3d3a50') + leaves('#4a9d48', '#9bd872'));

local strips = {
  'peel-skin': strip([[0, '#2c7335'], [0.3, '#54a446'], [0.7, '#2f7d38'], [1, '#256531']], '#b9e085', streaks(['#a9d86c', '#164a28'])),
  'peel-flesh': strip([[0, '#9ed267'], [0.25, '#e0f4b8'], [0.6, '#eef9d2'], [1, '#a4d56e']], '#3f8f3c', streaks(['#fff', '#b4dc82'])),
  'peel-shadow': svg.picture(120, 600, near + svg.rect(16, 18, 88, 564, 40, 'fill="#22301f" opacity=".26" filter="url(#near)"')),
};

strips {
  // The clear margin sets what share of the texels the three passes take.
  skin: svg.centred(600, 1160, skinBody, 'data-atlas="no"'),
  flesh: svg.centred(400, 1260, fleshBody + stem),
  shadow: svg.centred(480, 1240, '<path d="%s" fill="#4a2a10" opacity=".42" filter="url(#soft)"/>' % outline, 'data-scale="0.3"'),
  peeler: svg.picture(960, 280, '<g transform="translate(320 120)">%s</g>' % peelerBody),
  counter: counter,
  board: board,
  slice: slice,
  tomato: tomato,
  sprig: sprig,
  '/icons/xiaoBi': svg.centred(400, 320, [
    '<ellipse cy="128" rx="160" ry="22" fill="url(#spot)"/><g transform="translate(-6 6) rotate(56) scale(.33)">',
    fleshBody + stem,
    '<mask id="unpeeled"><rect x="-200" y="-600" width="400" height="1200" fill="#fff"/><path d="M-121 0V430M0 0V460M121 0V430" stroke="#000" stroke-width="112" stroke-linecap="round"/></mask>',
    '<g mask="url(#unpeeled)">%s</g><g transform="translate(0 -10) scale(.85)">%s</g></g>' % [skinBody, peelerBody],
  ]),
}
