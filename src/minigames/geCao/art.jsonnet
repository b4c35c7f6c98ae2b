// Two biscuits, each cut into the pieces that a bite takes, and the glaze on each that can be licked away. Every
// piece is the whole biscuit drawn through that piece's outline, so that together they show one biscuit.
local shapes = import 'shapes.libsonnet';
local svg = import 'svg.libsonnet';

local f(n) = '%.1f' % n;
local path(points) = 'M' + std.join('L', [f(p[0]) + ' ' + f(p[1]) for p in points]) + 'Z';

local round = shapes.round, square = shapes.square;

// ---- The round butter cookie with chocolate chips, under a pink glaze with sprinkles.

local roundBody =
  '<radialGradient id="dough" cx=".44" cy=".38" r=".62"><stop stop-color="#f9d999"/><stop offset=".55" stop-color="#edb86a"/><stop offset=".9" stop-color="#cf8f43"/><stop offset="1" stop-color="#b0702f"/></radialGradient>'
  + '<path d="%s" fill="url(#dough)"/>' % round.outline
  + svg.scatter(170, 1, function(pick, i)
    local a = pick(0, 0, 6.283), r = 330 * std.sqrt(pick(1, 0, 1));
    '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" opacity=".4"/>'
    % [f(r * std.cos(a)), f(r * std.sin(a)), f(pick(2, 1.5, 4)), f(pick(3, 1.2, 3)), ['#a4652a', '#fff0c8', '#c07a36'][i % 3]])
  + svg.scatter(19, 2, function(pick, i)
    local a = i * 2.4 + pick(0, 0, 0.5), r = 120 + 190 * std.sqrt(pick(1, 0.1, 1)), s = pick(2, 0.8, 1.35);
    '<g transform="translate(%s %s) rotate(%s) scale(%s)"><path d="M-20-6C-18-20 2-24 14-16C26-8 24 10 12 18C0 26-22 16-22 4Z" fill="#3f200d" opacity=".35" transform="translate(3 5)"/><path d="M-20-6C-18-20 2-24 14-16C26-8 24 10 12 18C0 26-22 16-22 4Z" fill="#5e3114"/><path d="M-12-10C-6-16 4-16 8-12" stroke="#9a6640" stroke-width="4" stroke-linecap="round" fill="none"/></g>'
    % [f(r * std.cos(a)), f(r * std.sin(a)), f(pick(3, 0, 360)), f(s)])
  // The baked rim: darker, with a lit upper left.
  + '<path d="%s" fill="none" stroke="#9c5d25" stroke-width="22" opacity=".55"/>' % round.outline
  + '<path d="M-262-190A330 330 0 0 1 150-300" fill="none" stroke="#fff6dc" stroke-width="9" stroke-linecap="round" opacity=".55"/>';

local roundGlaze =
  local edge = [
    local a = k * 6.283 / 160, r = 238 + 14 * std.sin(9 * a + 0.6) + 8 * std.sin(23 * a) + 20 * std.max(0, std.sin(5 * a + 1.2));
    [r * std.cos(a), r * std.sin(a)]
    for k in std.range(0, 159)
  ];
  '<radialGradient id="glaze" cx=".42" cy=".36" r=".7"><stop stop-color="#ffd9e1"/><stop offset=".6" stop-color="#ff9fb4"/><stop offset="1" stop-color="#f07b97"/></radialGradient>'
  + '<path d="%s" fill="#b0493f" opacity=".3" transform="translate(5 9)" filter="url(#edge)"/>' % path(edge)
  + '<path d="%s" fill="url(#glaze)" stroke="#e86f8c" stroke-width="5"/>' % path(edge)
  + '<ellipse cx="-80" cy="-110" rx="120" ry="56" transform="rotate(-28 -80 -110)" fill="#fff" opacity=".42" filter="url(#edge)"/>'
  + '<path d="M-190-40C-180-120-120-180-40-196" stroke="#fff" stroke-width="12" stroke-linecap="round" fill="none" opacity=".7"/>'
  + svg.scatter(64, 3, function(pick, i)
    local a = pick(0, 0, 6.283), r = 205 * std.sqrt(pick(1, 0, 1));
    '<rect x="-11" y="-4" width="22" height="8" rx="4" transform="translate(%s %s) rotate(%s)" fill="%s"/>'
    % [f(r * std.cos(a)), f(r * std.sin(a)), f(pick(2, 0, 180)), ['#fffaf0', '#82c4f2', '#ffcb52', '#8fcb5a', '#b6a1ee', '#ff8f7d'][i % 6]]);

// ---- The square shortbread with pricked holes, under a chocolate glaze with a white drizzle.

local squareBody =
  '<linearGradient id="dough" x1=".1" y1="0" x2=".8" y2="1"><stop stop-color="#fde9bd"/><stop offset=".55" stop-color="#f1c888"/><stop offset="1" stop-color="#d59a55"/></linearGradient>'
  + '<path d="%s" fill="url(#dough)"/>' % square.outline
  + svg.scatter(150, 4, function(pick, i)
    '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" opacity=".35"/>'
    % [f(pick(0, -300, 300)), f(pick(1, -300, 300)), f(pick(2, 1.5, 4)), f(pick(3, 1.2, 3)), ['#b5783a', '#fff6dc'][i % 2]])
  + svg.rect(-236, -236, 472, 472, 44, 'fill="none" stroke="#c88c48" stroke-width="10" opacity=".55"')
  + svg.rect(-232, -231, 472, 472, 44, 'fill="none" stroke="#fff4d8" stroke-width="4" opacity=".6"')
  + svg.times(36, function(i)
    local x = -190 + 76 * (i % 6), y = -190 + 76 * std.floor(i / 6);
    '<ellipse cx="%s" cy="%s" rx="7" ry="8" fill="#fff2d2" opacity=".7"/><ellipse cx="%s" cy="%s" rx="6" ry="7" fill="#a86a2e" opacity=".75"/>' % [x + 1.5, y + 2.5, x, y])
  + '<path d="%s" fill="none" stroke="#a7692c" stroke-width="20" opacity=".5"/>' % square.outline
  + '<path d="M-292 120V-250Q-292-292-250-292H150" fill="none" stroke="#fff8e4" stroke-width="8" stroke-linecap="round" opacity=".5"/>';

local squareGlaze =
  local side = 196;
  local edge = [
    local t = k / 40,
          along = -side + 2 * side * t,
          wave(n) = 10 * std.sin(along / 23 + n) + 22 * std.max(0, std.sin(along / 41 + 2 * n));
    [[along, -side - wave(0)], [side + wave(1), along], [-along, side + wave(2)], [-side - wave(3), -along]]
    for k in std.range(0, 39)
  ];
  local outline = path([edge[k][0] for k in std.range(0, 39)] + [edge[k][1] for k in std.range(0, 39)]
                       + [edge[k][2] for k in std.range(0, 39)] + [edge[k][3] for k in std.range(0, 39)]);
  '<linearGradient id="glaze" x1=".15" y1="0" x2=".75" y2="1"><stop stop-color="#9a5a33"/><stop offset=".45" stop-color="#6d3a1d"/><stop offset="1" stop-color="#4b2511"/></linearGradient>'
  + '<path d="%s" fill="#3d1f0c" opacity=".35" transform="translate(5 9)" filter="url(#edge)"/>' % outline
  + '<path d="%s" fill="url(#glaze)" stroke="#3f1e0b" stroke-width="5" stroke-linejoin="round"/>' % outline
  + '<path d="M-170-120C-150-170-100-186-30-186" stroke="#d9a47a" stroke-width="12" stroke-linecap="round" fill="none" opacity=".6"/>'
  + '<path d="M-175 -110L-40-170L-150-40L60-150L-130 50L150-110L-90 140L170 10L0 175L160 120" fill="none" stroke="#fff4e0" stroke-width="13" stroke-linecap="round" stroke-linejoin="round" opacity=".95"/>'
  + '<path d="M-175 -106L-40-166L-150-36L60-146L-130 54L150-106L-90 144L170 14L0 179L160 124" fill="none" stroke="#8c5a3a" stroke-width="5" stroke-linecap="round" stroke-linejoin="round" opacity=".25"/>';

local biscuits = { round: { cut: round, body: roundBody }, square: { cut: square, body: squareBody } };

// A piece: its outline's soft shadow on the plate, the biscuit through its outline, and the faint crack it breaks
// along.
local piece(cut, body, index) =
  local p = cut.pieces[index], box = p.box;
  '<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="%s %s %s %s">' % [f(box.w), f(box.h), f(box.x), f(box.y), f(box.w), f(box.h)]
  + '<clipPath id="piece"><path d="%s"/></clipPath><clipPath id="shape"><path d="%s"/></clipPath>' % [path(p.points), cut.outline]
  + '<mask id="plate"><rect x="-600" y="-600" width="1200" height="1200" fill="#fff"/><path d="%s" fill="#000"/></mask>' % cut.outline
  + '<g mask="url(#plate)"><g clip-path="url(#piece)"><path d="%s" fill="#5b3a22" opacity=".4" transform="translate(8 16)" filter="url(#crisp)"/></g></g>' % cut.outline
  + '<g clip-path="url(#shape)"><g clip-path="url(#piece)">' + body
  + '<path d="%s" fill="none" stroke="#fff1cf" stroke-width="10" opacity=".35"/><path d="%s" fill="none" stroke="#8b5122" stroke-width="3" opacity=".3"/>' % [path(p.points), path(p.points)]
  + '</g></g>'
  + svg.blur('crisp', 7, [0.1, 0.1]) + '</svg>';

local glaze(body) = svg.centred(720, 720, [svg.blur('edge', 5, [0.1, 0.1]), body], 'data-atlas="no" data-scale="0.5"');

// A biscuit broken into pieces, the glaze still on them: the picture for the menu.
local iconBiscuit =
  local cut = round, gone = 1;
  '<clipPath id="kept"><path d="%s"/></clipPath>' % std.join('', [path(cut.pieces[i].points) for i in std.range(0, std.length(cut.pieces) - 1) if i != gone])
  + '<clipPath id="shape"><path d="%s"/></clipPath>' % cut.outline
  + svg.blur('edge', 5, [0.1, 0.1]);

{
  ['%s%d' % [name, i + 1]]: piece(biscuits[name].cut, biscuits[name].body, i)
  for name in std.objectFields(biscuits)
  for i in std.range(0, std.length(biscuits[name].cut.pieces) - 1)
} + {
  'round-glaze': glaze(roundGlaze),
  'square-glaze': glaze(squareGlaze),

  // The plate, on a cloth of small checks that is larger than the tallest screen.
  cloth: svg.picture(1080, 2400, [
    '<rect width="1080" height="2400" fill="#fdf1dc"/>',
    svg.times(28, function(i) '<rect x="%d" width="40" height="2400" fill="#7fd8b6" opacity=".35"/>' % (i * 80)),
    svg.times(60, function(i) '<rect y="%d" width="1080" height="40" fill="#7fd8b6" opacity=".35"/>' % (i * 80)),
    svg.times(140, function(i) '<path d="M%d %dh30" stroke="#fffaf0" stroke-width="3" opacity=".4"/>' % [std.floor(i / 10) * 80 + 5, (i % 10) * 240 + 18]),
  ], 'data-scale="0.5"'),
  plate: svg.centred(1000, 1000, [
    '<radialGradient id="china" cx=".4" cy=".35" r=".7"><stop stop-color="#ffffff"/><stop offset=".7" stop-color="#f1f5fb"/><stop offset="1" stop-color="#d7e2f0"/></radialGradient>',
    '<radialGradient id="well" cx=".55" cy=".6" r=".6"><stop stop-color="#ffffff"/><stop offset=".8" stop-color="#f3f6fb"/><stop offset="1" stop-color="#dde6f2"/></radialGradient>',
    '<circle r="470" fill="#3d3a50" opacity=".25" transform="translate(10 26)" filter="url(#soft)"/>',
    '<circle r="470" fill="#c5d3e6"/><circle r="462" cy="-6" fill="url(#china)"/>',
    '<circle r="442" cy="-6" fill="none" stroke="#82c4f2" stroke-width="10" stroke-dasharray="18 22" opacity=".55"/>',
    '<circle r="360" cy="-6" fill="#d5dfee"/><circle r="352" cy="-2" fill="url(#well)"/>',
    '<path d="M-392-180A430 430 0 0 1 -120-410" fill="none" stroke="#fff" stroke-width="16" stroke-linecap="round" opacity=".9"/>',
  ], 'data-scale="0.6"'),

  // A mug of milk to go with it, seen from above and a little to the side.
  mug: svg.centred(340, 300, [
    '<linearGradient id="glaze" x2="1"><stop stop-color="#4a94d0"/><stop offset=".35" stop-color="#82c4f2"/><stop offset="1" stop-color="#3f7fb8"/></linearGradient>',
    '<radialGradient id="milk" cx=".4" cy=".4" r=".7"><stop stop-color="#ffffff"/><stop offset="1" stop-color="#eef1f6"/></radialGradient>',
    '<ellipse cx="10" cy="30" rx="140" ry="118" fill="#3d3a50" opacity=".25" filter="url(#soft)"/>',
    '<path d="M96-36C170-60 190 40 110 60" fill="none" stroke="#3f7fb8" stroke-width="30" stroke-linecap="round"/>',
    '<path d="M96-36C160-56 176 30 110 50" fill="none" stroke="#82c4f2" stroke-width="16" stroke-linecap="round"/>',
    '<circle r="120" fill="url(#glaze)"/><circle r="104" fill="#d3ecfd"/><circle r="96" cy="4" fill="url(#milk)"/>',
    '<path d="M-70-40A80 80 0 0 1 -20-82" stroke="#fff" stroke-width="12" stroke-linecap="round" fill="none" opacity=".9"/>',
    '<path d="M-104-40A112 112 0 0 1 -40-108" stroke="#fff" stroke-width="6" stroke-linecap="round" fill="none" opacity=".6"/>',
  ]),
  // A folded napkin.
  napkin: svg.centred(360, 300, [
    '<path d="M-150-110L150-130L160 120L-140 130Z" fill="#3d3a50" opacity=".18" transform="translate(8 14)" filter="url(#soft)"/>',
    '<path d="M-150-110L150-130L160 120L-140 130Z" fill="#ffd9d0"/>',
    '<path d="M-150-110L150-130L160 120Z" fill="#ff8f7d" opacity=".35"/>',
    '<path d="M-150-110L150-130L160 120" fill="none" stroke="#fffaf0" stroke-width="6" stroke-dasharray="14 12"/>',
  ]),

  // Bits that fly off a bite.
  crumb1: svg.centred(40, 40, '<path d="M-14-6L-4-16L12-12L16 4L4 15L-12 10Z" fill="#e9b266" stroke="#b8763a" stroke-width="3" stroke-linejoin="round"/><path d="M-6-10L6-9" stroke="#fff3d2" stroke-width="3" stroke-linecap="round"/>'),
  crumb2: svg.centred(40, 40, '<path d="M-15 2L-8-12L10-14L15 0L6 12L-9 12Z" fill="#f4cc85" stroke="#c0803e" stroke-width="3" stroke-linejoin="round"/>'),
  crumb3: svg.centred(40, 40, '<circle r="12" fill="#d99a52" stroke="#a8692f" stroke-width="3"/><circle cx="-4" cy="-4" r="4" fill="#fff0cc" opacity=".7"/>'),
  // The teeth's mark, which opens and fades where a bite is taken.
  chomp: svg.centred(260, 200, [
    '<path d="M-110 40C-110-40-60-90 0-90S110-40 110 40" fill="none" stroke="#fffaf0" stroke-width="16" stroke-linecap="round" opacity=".9"/>',
    svg.times(7, function(i)
      local a = 3.1416 * (0.05 + 0.9 * i / 6), x = -100 * std.cos(a), y = 35 - 110 * std.sin(a);
      '<path d="M%s %sl%s %s" stroke="#fffaf0" stroke-width="14" stroke-linecap="round" opacity=".85"/>' % [f(x), f(y), f(-22 * std.cos(a)), f(-22 * std.sin(a))]),
  ]),

  '/icons/geCao': svg.picture(400, 320, [
    '<radialGradient id="china" cx=".4" cy=".35" r=".7"><stop stop-color="#fff"/><stop offset="1" stop-color="#d7e2f0"/></radialGradient>',
    '<ellipse cx="206" cy="176" rx="176" ry="134" fill="#3d3a50" opacity=".25" filter="url(#soft)"/>',
    '<ellipse cx="200" cy="164" rx="176" ry="134" fill="url(#china)" stroke="#c5d3e6" stroke-width="4"/>',
    '<g transform="translate(200 158) scale(.37)">',
    iconBiscuit,
    '<g clip-path="url(#kept)"><path d="%s" fill="#5b3a22" opacity=".4" transform="translate(10 20)" filter="url(#soft)"/><g clip-path="url(#shape)">%s%s</g></g>' % [round.outline, roundBody, roundGlaze],
    '</g>',
    svg.times(6, function(i) '<path d="M%d %dl8-6 7 5-3 8-9 1Z" fill="#e9b266" stroke="#b8763a" stroke-width="2"/>' % [236 + 14 * i + (i % 2) * 6, 70 + (i % 3) * 11]),
  ]),
}
