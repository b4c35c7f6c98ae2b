local envelopes = import 'envelopes.libsonnet';
local palette = import 'palette.libsonnet';
local svg = import 'svg.libsonnet';

local w = envelopes.width;
local half = w / 2;
// SVG's y runs down; the envelope's runs up.
local top = -envelopes.backTop;
local pocketTop = -envelopes.pocketTop;
local bottom = -envelopes.bottom;

local red = { light: '#f2564a', mid: '#d8322f', dark: '#a81f24', deep: '#7e1319' };
local gold = { light: '#fff1b8', mid: '#f6c04a', dark: '#c98a1c' };

local goldDefs = |||
  <linearGradient id="gold" x2=".3" y2="1"><stop stop-color="%(light)s"/><stop offset=".45" stop-color="%(mid)s"/><stop offset="1" stop-color="%(dark)s"/></linearGradient>
||| % gold;

// The back of the envelope and its open flap, folded up behind it: the lining shows inside.
local back = svg.centred(w + 100, 1260, [
  goldDefs,
  |||
    <linearGradient id="inside" y2="1"><stop stop-color="%(deep)s"/><stop offset="1" stop-color="%(dark)s"/></linearGradient>
    <linearGradient id="flap" y2="1"><stop stop-color="%(mid)s"/><stop offset="1" stop-color="%(dark)s"/></linearGradient>
  ||| % red,
  '<path d="M%d %d Q%d %d 0 %d Q%d %d %d %d Z" fill="url(#flap)"/>' % [-half + 10, top + 20, -half + 40, top - 170, top - 190, half - 40, top - 170, half - 10, top + 20],
  '<path d="M%d %d Q%d %d 0 %d Q%d %d %d %d" fill="none" stroke="url(#gold)" stroke-width="8" opacity=".8"/>' % [-half + 40, top + 10, -half + 60, top - 140, top - 160, half - 60, top - 140, half - 40, top + 10],
  '<path d="M%d %d Q%d %d 0 %d Q%d %d %d %d" fill="none" stroke="#fff" stroke-width="5" opacity=".25"/>' % [-half + 22, top + 12, -half + 48, top - 160, top - 180, half - 48, top - 160, half - 22, top + 12],
  svg.rect(-half, top, w, bottom - top, 34, 'fill="url(#inside)"'),
  svg.rect(-half + 24, top + 24, w - 48, 70, 30, 'fill="#000" opacity=".16" filter="url(#soft)"'),
]);

// The pocket that holds the notes: a gentle notch in its mouth for a thumb, a gold frame, the emblem.
local emblem = {
  coin: |||
    <circle r="112" fill="%(dark)s" opacity=".5" transform="translate(6 10)"/>
    <circle r="108" fill="url(#gold)"/><circle r="92" fill="none" stroke="%(dark)s" stroke-width="6" opacity=".6"/>
    <rect x="-32" y="-32" width="64" height="64" rx="8" fill="%(deep)s"/><rect x="-32" y="-32" width="64" height="64" rx="8" fill="none" stroke="%(dark)s" stroke-width="8"/>
    <g fill="%(dark)s" opacity=".75"><circle cy="-62" r="11"/><circle cy="62" r="11"/><circle cx="-62" r="11"/><circle cx="62" r="11"/></g>
    <path d="M-74-46A88 88 0 0 1 -20-86" fill="none" stroke="#fff" stroke-width="9" stroke-linecap="round" opacity=".7"/>
  |||,
  blossom: |||
    <g transform="translate(6 10)" fill="%(dark)s" opacity=".45">%(petalsShadow)s</g>
    <g fill="url(#gold)" stroke="%(dark)s" stroke-width="5">%(petals)s</g>
    <circle r="34" fill="%(deep)s"/><g fill="url(#gold)">%(stamens)s</g>
    <path d="M-30-92A50 50 0 0 1 26-96" fill="none" stroke="#fff" stroke-width="8" stroke-linecap="round" opacity=".6"/>
  |||,
  lantern: |||
    <g transform="translate(6 10)" opacity=".45" fill="%(dark)s"><ellipse rx="96" ry="112"/></g>
    <rect x="-6" y="-170" width="12" height="60" fill="%(dark)s"/>
    <rect x="-44" y="-128" width="88" height="26" rx="10" fill="url(#gold)" stroke="%(dark)s" stroke-width="4"/>
    <rect x="-44" y="102" width="88" height="26" rx="10" fill="url(#gold)" stroke="%(dark)s" stroke-width="4"/>
    <ellipse rx="96" ry="112" fill="url(#gold)" stroke="%(dark)s" stroke-width="5"/>
    <g fill="none" stroke="%(dark)s" stroke-width="5" opacity=".7"><ellipse rx="58" ry="112"/><ellipse rx="18" ry="112"/></g>
    <g stroke="url(#gold)" stroke-width="7" stroke-linecap="round"><path d="M-20 132v54M0 132v64M20 132v54"/></g>
    <path d="M-70-56A90 100 0 0 1 -24-100" fill="none" stroke="#fff" stroke-width="9" stroke-linecap="round" opacity=".65"/>
  |||,
};
local petal(i, shift) = '<ellipse cx="0" cy="-62" rx="44" ry="54" transform="rotate(%d)%s"/>' % [72 * i, shift];
local petals = std.join('', [petal(i, '') for i in std.range(0, 4)]);
local stamens = std.join('', ['<circle cx="%.2f" cy="%.2f" r="7"/>' % [22 * std.sin(i * 1.2566), -22 * std.cos(i * 1.2566)] for i in std.range(0, 4)]);
local emblemOf(name) = emblem[name] % (gold { deep: red.deep, petals: petals, petalsShadow: petals, stamens: stamens });

// A cloud curl in a corner, in thin gold.
local curl(x, y, flip) = '<path transform="translate(%d %d) scale(%d 1)" d="M0 0c0-30 40-30 40 0s-26 24-26 4 20-14 20 0M40 0h50" fill="none" stroke="url(#gold)" stroke-width="6" stroke-linecap="round" opacity=".9"/>' % [x, y, flip];

local mouth = 'M%d %d Q%d %d 0 %d Q%d %d %d %d' % [-half, pocketTop, -half / 2, pocketTop, pocketTop + 46, half / 2, pocketTop, half, pocketTop];
local pocket(design) = svg.centred(w + 120, bottom - pocketTop + 160, [
  '<g transform="translate(0 %d)">' % -((bottom + pocketTop) / 2),
  goldDefs,
  |||
    <linearGradient id="red" x2=".35" y2="1"><stop stop-color="%(light)s"/><stop offset=".5" stop-color="%(mid)s"/><stop offset="1" stop-color="%(dark)s"/></linearGradient>
    <radialGradient id="sheen" cx=".28" cy=".2" r=".7"><stop stop-color="#fff" stop-opacity=".28"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>
  ||| % red,
  // A shadow that the pocket casts on the notes behind its mouth.
  '<path d="%s L%d %d L%d %d Z" transform="translate(0 -14)" fill="#000" opacity=".18" filter="url(#soft)"/>' % [mouth, half, pocketTop + 60, -half, pocketTop + 60],
  '<path d="%s L%d %d Q%d %d %d %d L%d %d Q%d %d %d %d Z" fill="%s"/>' % [mouth, half, bottom - 34, half, bottom, half - 34, bottom, -half + 34, bottom, -half, bottom, -half, bottom - 34, red.deep],
  '<path d="%s L%d %d Q%d %d %d %d L%d %d Q%d %d %d %d Z" fill="url(#red)"/>' % [mouth, half, bottom - 46, half, bottom - 12, half - 34, bottom - 12, -half + 34, bottom - 12, -half, bottom - 12, -half, bottom - 46],
  '<path d="%s L%d %d L%d %d Z" fill="url(#sheen)"/>' % [mouth, half, bottom - 12, -half, bottom - 12],
  // The rim of the mouth catches the light.
  '<path d="%s" fill="none" stroke="%s" stroke-width="10" stroke-linecap="round" opacity=".9"/>' % [mouth, red.light],
  '<path d="%s" transform="translate(0 20) scale(.9 1)" fill="none" stroke="url(#gold)" stroke-width="5" opacity=".85"/>' % mouth,
  svg.rect(-half + 30, pocketTop + 90, w - 60, bottom - pocketTop - 146, 22, 'fill="none" stroke="url(#gold)" stroke-width="5" opacity=".75"'),
  curl(-half + 52, bottom - 84, 1),
  curl(half - 52, bottom - 84, -1),
  '<g transform="translate(0 %d)">' % (pocketTop + 300),
  emblemOf(design.name),
  '</g>',
  '</g>',
]);

// A note of our own: tinted paper in a double frame, a band of waves, a rosette in an oval. The numbers are texts.
local note(design) =
  local hue = palette[design.paper];
  local nw = envelopes.note.width, nh = envelopes.note.height;
  local wave(y, phase) = '<path d="M%d %d %s" fill="none" stroke="%s" stroke-width="3" opacity=".35"/>' % [
    -nw / 2 + 34,
    y,
    std.join(' ', ['Q%d %d %d %d' % [-nw / 2 + 34 + 40 * k + 20, y + (if (k + phase) % 2 == 0 then -14 else 14), -nw / 2 + 34 + 40 * k + 40, y] for k in std.range(0, (nw - 68) / 40 - 1)]),
    hue.dark,
  ];
  svg.centred(nw + 60, nh + 60, [
    '<linearGradient id="paper" x2=".4" y2="1"><stop stop-color="%s"/><stop offset=".6" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>' % [hue.light, hue.light, hue.mid],
    svg.rect(-nw / 2 + 6, -nh / 2 + 10, nw, nh, 14, 'fill="#3d3a50" opacity=".22" filter="url(#soft)"'),
    svg.rect(-nw / 2, -nh / 2, nw, nh, 14, 'fill="url(#paper)"'),
    svg.rect(-nw / 2 + 18, -nh / 2 + 18, nw - 36, nh - 36, 8, 'fill="none" stroke="%s" stroke-width="6" opacity=".8"' % hue.dark),
    svg.rect(-nw / 2 + 30, -nh / 2 + 30, nw - 60, nh - 60, 4, 'fill="none" stroke="%s" stroke-width="2.5" opacity=".6"' % hue.dark),
    std.join('', [wave(-nh / 2 + 200, 0), wave(-nh / 2 + 222, 1), wave(nh / 2 - 190, 0), wave(nh / 2 - 168, 1)]),
    '<ellipse cy="10" rx="120" ry="150" fill="#fff" opacity=".45"/><ellipse cy="10" rx="120" ry="150" fill="none" stroke="%s" stroke-width="5" opacity=".7"/>' % hue.dark,
    '<g transform="translate(0 10)" fill="none" stroke="%s" stroke-width="3" opacity=".7">%s</g>' % [hue.dark, std.join('', ['<ellipse rx="26" ry="86" transform="rotate(%d)"/>' % (i * 30) for i in std.range(0, 5)])],
    '<circle cy="10" r="18" fill="%s" opacity=".8"/>' % hue.dark,
    // Paper catches the light at its top edge.
    '<rect x="%d" y="%d" width="%d" height="6" rx="3" fill="#fff" opacity=".8"/>' % [-nw / 2 + 16, -nh / 2 + 6, nw - 32],
  ]);

// A friendly hand, its finger pointing up, to show the swipe.
local hand = svg.centred(220, 440, |||
  <g transform="translate(6 12)" fill="#3d3a50" opacity=".25" filter="url(#soft)"><path d="M-16-96c0-18 30-18 30 0v70c6-8 30-6 30 10 8-6 30-2 30 14v50c0 40-30 64-66 64h-10c-36 0-52-24-60-50l-18-52c-6-16 14-26 24-12l12 18z"/></g>
  <path d="M-16-96c0-18 30-18 30 0v70c6-8 30-6 30 10 8-6 30-2 30 14v50c0 40-30 64-66 64h-10c-36 0-52-24-60-50l-18-52c-6-16 14-26 24-12l12 18z" fill="#fffaf0" stroke="#3d3a50" stroke-width="8" stroke-linejoin="round"/>
  <path d="M14-26v36M44-14v30" fill="none" stroke="#3d3a50" stroke-width="6" stroke-linecap="round" opacity=".6"/>
  <path d="M-6-98c0-6 10-6 10 0v40" fill="none" stroke="#fff" stroke-width="6" stroke-linecap="round"/>
  <circle cx="-1" cy="-150" r="8" fill="#fff" opacity=".9"/><circle cx="-1" cy="-180" r="6" fill="#fff" opacity=".6"/><circle cx="-1" cy="-206" r="4" fill="#fff" opacity=".35"/>
|||);

// A festive cloth for the table: warm, with a faint lattice of little coins and blossoms.
local cloth = svg.picture(1080, 2400, [
  |||
    <linearGradient id="cloth" x2=".3" y2="1"><stop stop-color="#fff3df"/><stop offset=".55" stop-color="#ffe2c8"/><stop offset="1" stop-color="#ffcdb4"/></linearGradient>
    <radialGradient id="glow" cx=".5" cy=".62" r=".6"><stop stop-color="#fff" stop-opacity=".55"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>
    <radialGradient id="edge" r=".75"><stop offset=".6" stop-color="#c0503c" stop-opacity="0"/><stop offset="1" stop-color="#c0503c" stop-opacity=".22"/></radialGradient>
    <rect width="1080" height="2400" fill="url(#cloth)"/><rect width="1080" height="2400" fill="url(#glow)"/>
  |||,
  std.join('', [
    local x = 90 + 180 * col + (if row % 2 == 0 then 0 else 90), y = 60 + 150 * row;
    if (row + col) % 2 == 0
    then '<circle cx="%d" cy="%d" r="16" fill="none" stroke="#e8a45a" stroke-width="5" opacity=".35"/><rect x="%d" y="%d" width="9" height="9" fill="#e8a45a" opacity=".35"/>' % [x, y, x - 4.5, y - 4.5]
    else '<g transform="translate(%d %d)" fill="#e98a7a" opacity=".28">%s</g>' % [x, y, std.join('', ['<circle cx="%.2f" cy="%.2f" r="8"/>' % [10 * std.sin(i * 1.2566), -10 * std.cos(i * 1.2566)] for i in std.range(0, 4)])]
    for row in std.range(0, 16)
    for col in std.range(0, 5)
  ]),
  '<rect width="1080" height="2400" fill="url(#edge)"/>',
], 'data-scale="0.5" data-atlas="no"');

{ back: back, hand: hand, cloth: cloth }
+ { ['pocket-' + d.name]: pocket(d) for d in envelopes.designs }
+ { ['note-' + d.paper]: note(d) for d in envelopes.designs }
