local at = import 'layout.libsonnet';
local svg = import 'svg.libsonnet';

// The table's drawing is 1080 by 1800 pixels, a hundred to a unit, around the middle of the table.
local W = 1080, H = 100 * at.fieldHeight;
local px(x) = 100 * x;
local py(y) = -100 * (y - at.fieldY);
local point(p) = '%.1f %.1f' % [px(p[0]), py(p[1])];
local path(points) = 'M' + std.join('L', [point(p) for p in points]) + 'Z';
local outline = path(at.outline);

local gradient(id, stops, x2=0, y2=1) =
  '<linearGradient id="%s" x2="%s" y2="%s">%s</linearGradient>' % [id, x2, y2, std.join('', ['<stop offset="%s" stop-color="%s"/>' % s for s in stops])];

// A chevron lamp pointing up, lit or not, at a point of the table.
local chevron(p, colour, lit, angle=0) =
  '<g transform="translate(%s) rotate(%s)"><path d="M-34 14L0-16L34 14L34 30L0 0L-34 30Z" fill="%s" opacity="%s" stroke="#fffaf0" stroke-opacity=".5" stroke-width="3" stroke-linejoin="round"/></g>'
  % [std.strReplace(point(p), ' ', ' '), angle, colour, if lit then 0.95 else 0.45];
// A round lamp insert set into the playfield, with its glint.
local lamp(p, colour, r=16) =
  '<g transform="translate(%s)"><circle r="%s" fill="#1a1638" opacity=".6"/><circle r="%s" fill="%s"/><circle cx="-%s" cy="-%s" r="%s" fill="#fff" opacity=".7"/></g>'
  % [point(p), r + 5, r, colour, r * 0.35, r * 0.35, r * 0.3];

local block(side) =
  local pts = at.block(side);
  local face = [pts[0], pts[1]];
  local lip = [[p[0] + 0.06, p[1] - 0.1] for p in pts];
  |||
    <path d="%(lip)s" fill="#1a1638" opacity=".55" filter="url(#soft)"/>
    <path d="%(body)s" fill="url(#blockFill)" stroke="#e09c22" stroke-width="8" stroke-linejoin="round"/>
    <path d="M%(a)sL%(b)s" stroke="#fffaf0" stroke-width="22" stroke-linecap="round"/>
    <path d="M%(a)sL%(b)s" stroke="#ff8f7d" stroke-width="10" stroke-linecap="round"/>
    %(lampA)s%(lampB)s
  ||| % {
    lip: path(lip),
    body: path(pts),
    a: point(face[0]),
    b: point(face[1]),
    lampA: lamp([side * 3.95, -4.6], '#ffcb52', 14),
    lampB: lamp([side * 3.95, -5.6], '#ffcb52', 14),
  };

local apron = [[-at.halfWidth, -6.7], [-2.55, -6.7], [-1.25, -7.55], [1.25, -7.55], [2.55, -6.7], [at.halfWidth, -6.7], [at.halfWidth, at.bottom], [-at.halfWidth, at.bottom]];

local table = svg.centred(W, H, [
  gradient('cabinet', [[0, '#c7b5f4'], [0.5, '#9a80e0'], [1, '#6f55bb']], 1, 0.3),
  gradient('play', [[0, '#40387e'], [0.55, '#312b66'], [1, '#27224f']]),
  gradient('blockFill', [[0, '#ffe39a'], [1, '#f0a93a']], 0.3, 1),
  gradient('apronFill', [[0, '#fffaf0'], [1, '#ecd9b8']]),
  '<radialGradient id="pool" r=".5"><stop stop-color="#b6a1ee" stop-opacity=".55"/><stop offset="1" stop-color="#b6a1ee" stop-opacity="0"/></radialGradient>',
  '<radialGradient id="warm" r=".5"><stop stop-color="#ffcb52" stop-opacity=".35"/><stop offset="1" stop-color="#ffcb52" stop-opacity="0"/></radialGradient>',
  // The cabinet: its shadow, its lacquered rail and a bright lip on the side of the light.
  '<path d="%s" fill="none" stroke="#3d3a50" stroke-opacity=".3" stroke-width="170" stroke-linejoin="round" transform="translate(8 16)" filter="url(#soft)"/>' % outline,
  '<path d="%s" fill="none" stroke="#5b47a8" stroke-width="168" stroke-linejoin="round" transform="translate(0 10)"/>' % outline,
  '<path d="%s" fill="none" stroke="url(#cabinet)" stroke-width="160" stroke-linejoin="round"/>' % outline,
  '<path d="%s" fill="none" stroke="#fff" stroke-opacity=".35" stroke-width="6" transform="translate(-3 -4) scale(1.16 1.05)"/>' % outline,
  '<path d="%s" fill="url(#play)"/>' % outline,
  '<clipPath id="field"><path d="%s"/></clipPath><g clip-path="url(#field)">' % outline,
  // Pools of light under the bumpers and around the goal's places.
  '<circle cx="0" cy="%s" r="330" fill="url(#pool)"/>' % py(2.7),
  '<circle cx="0" cy="%s" r="260" fill="url(#warm)"/>' % py(-1.4),
  svg.scatter(70, 7, function(pick, i)
    '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" opacity="%.2f"/>' % [pick(0, -440, 440), pick(1, -780, 520), pick(2, 1.5, 4), ['#fffaf0', '#ffcb52', '#82c4f2'][i % 3], pick(3, 0.25, 0.7)]),
  // Painted rings about the bumpers, and a sweep along the orbit.
  '<g fill="none" stroke="#b6a1ee" stroke-width="5" opacity=".45"><circle cy="%s" r="250"/><circle cy="%s" r="200" stroke-dasharray="12 16"/></g>' % [py(2.7), py(2.7)],
  '<path d="M%s A %s %s 0 0 0 %s" fill="none" stroke="#82c4f2" stroke-width="8" stroke-dasharray="4 26" stroke-linecap="round" opacity=".6"/>' % [point([3.75, 1.6]), px(3.75), px(3.75), point([-3.75, 1.6])],
  // The launch lane's arrows up the right, the orbit's down the left, and the way up the middle.
  std.join('', [chevron([3.7, y], '#7fd8b6', y > 0) for y in [-0.7, 0.1, 0.9]]),
  std.join('', [chevron([-3.7, y], '#82c4f2', false, 180) for y in [-0.3, 0.5]]),
  std.join('', [chevron([0, y], '#ff8f7d', y > -3.5) for y in [-4.3, -3.6, -2.9]]),
  std.join('', [lamp(p, '#ffcb52', 11) for p in [[-3.1, 4.1], [-2.5, 4.8], [-1.7, 5.4], [3.1, 4.1], [2.5, 4.8], [1.7, 5.4]]]),
  // The goal's places, as faint stars.
  std.join('', ['<g transform="translate(%s)"><circle r="34" fill="none" stroke="#ffcb52" stroke-width="3" opacity=".35"/></g>' % point(p) for p in at.goalPlaces]),
  // A gloss that the light leaves on the lacquer.
  '<rect x="-540" y="-900" width="1080" height="1800" fill="url(#glassTop)"/>',
  '<radialGradient id="glassTop" cx=".2" cy=".1" r=".8"><stop stop-color="#fff" stop-opacity=".16"/><stop offset=".55" stop-color="#fff" stop-opacity="0"/></radialGradient>',
  // The blocks over the flippers and the apron below them.
  block(-1),
  block(1),
  '<path d="%s" fill="#1a1638" opacity=".5" transform="translate(0 -10)" filter="url(#soft)"/>' % path(apron),
  '<path d="%s" fill="url(#apronFill)" stroke="#ecd9b8" stroke-width="6" stroke-linejoin="round"/>' % path(apron),
  '<path d="M%sL%sL%sL%sL%s" fill="none" stroke="#fff" stroke-width="6" opacity=".85" stroke-linejoin="round"/>' % [point([-4.45, -6.78]), point([-2.55, -6.78]), point([-1.25, -7.63]), point([1.25, -7.63]), point([2.55, -6.78])],
  '<path d="M%sL%sL%sL%s" fill="none" stroke="#c9b28a" stroke-width="5" opacity=".7" stroke-linejoin="round"/>' % [point([2.55, -6.62]), point([1.25, -7.47]), point([-1.25, -7.47]), point([-2.55, -6.62])],
  std.join('', [lamp([x, -7.2], '#ff8f7d', 12) for x in [-3.7, -3.2, 3.2, 3.7]]),
  '<rect x="-110" y="%s" width="220" height="60" rx="30" fill="#27224f"/>' % (py(-7.75) - 10),
  '<rect x="-100" y="%s" width="200" height="14" rx="7" fill="#000" opacity=".25"/>' % (py(-7.75) - 6),
  '</g>',
  // The chrome rail inside the cabinet.
  '<path d="%s" fill="none" stroke="#3a3372" stroke-width="18"/>' % outline,
  '<path d="%s" fill="none" stroke="#e8e6f4" stroke-width="8"/>' % outline,
]);

local bumper(hue, light, mid, dark) = svg.centred(170, 170, |||
  <radialGradient id="cap" cx=".38" cy=".32" r=".75"><stop stop-color="%(light)s"/><stop offset=".55" stop-color="%(mid)s"/><stop offset="1" stop-color="%(dark)s"/></radialGradient>
  <circle cx="6" cy="12" r="70" fill="#15122e" opacity=".55" filter="url(#soft)"/>
  <circle r="72" fill="%(dark)s"/>
  <circle r="66" fill="url(#%(hue)s)"/>
  <circle r="62" fill="none" stroke="#fffaf0" stroke-width="9"/>
  <circle r="62" fill="none" stroke="#3d3a50" stroke-opacity=".2" stroke-width="2" transform="translate(1 3)"/>
  <circle r="44" fill="url(#cap)"/>
  <circle r="44" fill="none" stroke="%(dark)s" stroke-width="3"/>
  <path d="M0-24l7 14 15 2-11 11 3 15-14-7-14 7 3-15-11-11 15-2z" fill="#fffaf0" opacity=".9"/>
  <ellipse cx="-18" cy="-24" rx="15" ry="8" transform="rotate(-35 -18 -24)" fill="#fff" opacity=".75"/>
||| % { hue: hue, light: light, mid: mid, dark: dark });

local flipper = svg.picture(282, 82, |||
  <linearGradient id="bladeTop" x2="0" y2="1"><stop stop-color="#fffaf0"/><stop offset=".6" stop-color="#f3e7d0"/><stop offset="1" stop-color="#d9c7a5"/></linearGradient>
  <path d="M44 15L254 29A12 12 0 0 1 254 53L44 67A26 26 0 0 1 44 15Z" fill="#15122e" opacity=".45" transform="translate(5 7)" filter="url(#soft)"/>
  <path d="M44 13L254 28A13 13 0 0 1 254 54L44 69A28 28 0 0 1 44 13Z" fill="#dd5f53"/>
  <path d="M44 19L252 32A9 9 0 0 1 252 50L44 63A22 22 0 0 1 44 19Z" fill="url(#bladeTop)"/>
  <path d="M52 25L238 34" stroke="#fff" stroke-width="5" stroke-linecap="round" opacity=".9"/>
  <circle cx="44" cy="41" r="13" fill="url(#honey-ball)" stroke="#e09c22" stroke-width="4"/>
  <circle cx="40" cy="37" r="4" fill="#fff" opacity=".8"/>
|||);

local ball = svg.picture(78, 78, |||
  <radialGradient id="chrome" cx=".36" cy=".3" r=".78"><stop stop-color="#ffffff"/><stop offset=".28" stop-color="#e4e6f2"/><stop offset=".62" stop-color="#9ea3bd"/><stop offset=".85" stop-color="#5d5f86"/><stop offset="1" stop-color="#3e3a68"/></radialGradient>
  <circle cx="43" cy="45" r="30" fill="#15122e" opacity=".5" filter="url(#soft)"/>
  <circle cx="39" cy="39" r="30" fill="url(#chrome)"/>
  <path d="M15 48A26 26 0 0 0 63 48" fill="none" stroke="#b6a1ee" stroke-width="5" opacity=".55" stroke-linecap="round"/>
  <ellipse cx="29" cy="27" rx="10" ry="6.5" transform="rotate(-35 29 27)" fill="#fff"/>
  <circle cx="52" cy="55" r="3" fill="#fff" opacity=".6"/>
|||);

{
  table: table + '',
  bumper1: bumper('coral', '#ffe2da', '#ff8f7d', '#c24a40'),
  bumper2: bumper('sky', '#e4f3ff', '#82c4f2', '#3b7fb8'),
  bumper3: bumper('honey', '#fff4cc', '#ffcb52', '#c98514'),
  // The lamp in a bumper's cap, added over it while it flares.
  bumperFlash: svg.centred(220, 220, |||
    <radialGradient id="flash" r=".5"><stop stop-color="#fff4cc" stop-opacity=".35"/><stop offset=".3" stop-color="#fff4cc" stop-opacity=".25"/><stop offset=".55" stop-color="#ffffff" stop-opacity=".9"/><stop offset=".66" stop-color="#ffe39a" stop-opacity=".5"/><stop offset="1" stop-color="#ffcb52" stop-opacity="0"/></radialGradient>
    <circle r="110" fill="url(#flash)"/>
  |||),
  flipper: flipper,
  ball: ball,
  // The kicker that shoots the ball in: a ring of light around a sunken cup.
  launcher: svg.centred(110, 110, |||
    <radialGradient id="cup" r=".5"><stop stop-color="#15122e"/><stop offset=".8" stop-color="#2e2a5a"/><stop offset="1" stop-color="#5b47a8"/></radialGradient>
    <circle r="50" fill="#7fd8b6" opacity=".3"/>
    <circle r="42" fill="url(#mint)" stroke="#45ad8c" stroke-width="4"/>
    <circle r="30" fill="url(#cup)"/>
    <ellipse cx="-14" cy="-24" rx="12" ry="5" transform="rotate(-30 -14 -24)" fill="#fff" opacity=".7"/>
  |||),
  // The goal: a gold star on a glowing insert.
  goal: svg.centred(120, 120, |||
    <radialGradient id="insert" r=".5"><stop stop-color="#fff4cc"/><stop offset=".6" stop-color="#ffcb52"/><stop offset="1" stop-color="#e09c22"/></radialGradient>
    <circle cx="3" cy="6" r="46" fill="#15122e" opacity=".5" filter="url(#soft)"/>
    <circle r="46" fill="#e09c22"/>
    <circle r="41" fill="url(#insert)"/>
    <path d="M0-30l9 18 20 3-14 14 3 20-18-9-18 9 3-20-14-14 20-3z" fill="#fffaf0" stroke="#dd5f53" stroke-width="4" stroke-linejoin="round"/>
    <ellipse cx="-16" cy="-22" rx="11" ry="6" transform="rotate(-35 -16 -22)" fill="#fff" opacity=".8"/>
  |||),
  goalHalo: svg.centred(160, 160, |||
    <radialGradient id="ray" r=".5"><stop offset=".35" stop-color="#ffcb52" stop-opacity=".42"/><stop offset="1" stop-color="#ffcb52" stop-opacity="0"/></radialGradient>
    %s
  ||| % svg.times(8, function(i) '<path d="M0 0L-12-80L12-80Z" fill="url(#ray)" transform="rotate(%s)"/>' % (45 * i))),
  // A sheen over the whole glass, brightest at the upper left.
  glass: svg.centred(W, H, [
    '<clipPath id="pane"><path d="%s"/></clipPath><g clip-path="url(#pane)">' % outline,
    '<path d="M-540 -300L-120 -860L60 -860L-540 -60Z" fill="#fff" opacity=".07"/>',
    '<path d="M-540 60L100 -860L150 -860L-540 130Z" fill="#fff" opacity=".05"/>',
    '<path d="M200 860L540 380L540 470L290 860Z" fill="#fff" opacity=".04"/>',
    '</g>',
  ], 'data-scale="0.5"'),
  // The score's window: dark glass in a brass frame, its dots faintly lit.
  scorePlate: svg.centred(400, 110, |||
    <linearGradient id="brass" x2=".2" y2="1"><stop stop-color="#ffe39a"/><stop offset=".5" stop-color="#e0a33a"/><stop offset="1" stop-color="#a8701e"/></linearGradient>
    <rect x="-196" y="-46" width="396" height="100" rx="26" fill="#15122e" opacity=".35" filter="url(#soft)"/>
    <rect x="-198" y="-52" width="396" height="100" rx="26" fill="url(#brass)"/>
    <rect x="-186" y="-40" width="372" height="76" rx="18" fill="#221d46"/>
    <g fill="#ffcb52" opacity=".08">%s</g>
    <rect x="-180" y="-36" width="360" height="20" rx="10" fill="#fff" opacity=".08"/>
  ||| % svg.times(60, function(i) '<circle cx="%d" cy="%d" r="2.2"/>' % [-175 + (i % 30) * 12, -22 + std.floor(i / 30) * 40])),
  // The room behind the table: a lilac wall with a soft pattern and the cabinet's legs on the floor.
  room: svg.picture(1200, 2600, [
    gradient('wall', [[0, '#efe7fd'], [1, '#d6c8f6']], 0.2, 1),
    '<rect width="1200" height="2600" fill="url(#wall)"/>',
    '<g fill="#fffaf0" opacity=".4">',
    svg.times(14, function(row) svg.times(7, function(col) '<circle cx="%d" cy="%d" r="7"/>' % [col * 180 + (if row % 2 == 0 then 40 else 130), 60 + row * 190])),
    '</g>',
    // Bunting across the wall, seen above the table on a tall screen.
    svg.bunting([-20, 300], [600, 470], [1220, 300], 11, ['coral', 'honey', 'mint', 'sky', 'lilac']),
    '<rect y="2180" width="1200" height="420" fill="#c9b8f4"/>',
    '<rect y="2180" width="1200" height="12" fill="#fff" opacity=".5"/>',
    std.join('', ['<path d="M%d 2150L%d 2560H%dL%d 2150Z" fill="#6f55bb"/><path d="M%d 2150L%d 2560H%dL%d 2150Z" fill="#9a80e0"/>' % [x - 40, x - 30, x + 30, x + 40, x - 40, x - 30, x - 6, x - 16] for x in [240, 960]]),
    '<ellipse cx="600" cy="2570" rx="520" ry="34" fill="#3d3a50" opacity=".14"/>',
  ], 'data-scale="0.5" data-atlas="no"'),
}
