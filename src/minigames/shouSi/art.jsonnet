local svg = import 'svg.libsonnet';

// A hundred pixels of every picture make one unit of the world; the sushi are drawn at twice that, to stay sharp
// when they hang large.

// Rice, pressed into a rounded block: creamy with a shaded underside and grains that catch the light.
local rice(w, h, top) = |||
                          <linearGradient id="rice" x2="0" y2="1"><stop stop-color="#fffdf6"/><stop offset=".6" stop-color="#f4ecda"/><stop offset="1" stop-color="#d9cdb2"/></linearGradient>
                          <rect x="%(x)s" y="%(top)s" width="%(w)s" height="%(h)s" rx="%(r)s" fill="#b9aa8a"/>
                          <rect x="%(x)s" y="%(top)s" width="%(w)s" height="%(h2)s" rx="%(r)s" fill="url(#rice)"/>
                        ||| % { x: -w / 2, top: top, w: w, h: h, h2: h - 8, r: h / 2.4 }
                        + svg.scatter(26, 3, function(pick, i) '<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="4" transform="rotate(%.0f %.1f %.1f)" fill="#ffffff" stroke="#e2d8c0" stroke-width="1.5"/>'
                                                               % [
                                                                 pick(1, -w / 2 + 18, w / 2 - 18),
                                                                 pick(2, top + 14, top + h - 18),
                                                                 pick(3, 7, 10),
                                                                 pick(4, -40, 40),
                                                                 pick(1, -w / 2 + 18, w / 2 - 18),
                                                                 pick(2, top + 14, top + h - 18),
                                                               ]);

// A slice of fish laid over the rice, draped past its ends, with a gloss and the pale lines of its fat.
local nigiri(id, light, mid, dark, stripe) = [
  rice(216, 84, -8),
  |||
    <linearGradient id="%(id)s" x2="0" y2="1"><stop stop-color="%(light)s"/><stop offset=".55" stop-color="%(mid)s"/><stop offset="1" stop-color="%(dark)s"/></linearGradient>
    <path d="M-124 10Q-130 -26 -96 -44Q-20 -74 70 -60Q126 -50 126 -12Q128 14 104 10Q40 -4 -30 2Q-96 10 -124 10Z" fill="%(dark)s"/>
    <path d="M-122 4Q-128 -28 -96 -46Q-20 -76 70 -62Q124 -52 124 -16Q126 8 104 4Q40 -10 -30 -4Q-96 4 -122 4Z" fill="url(#%(id)s)"/>
    <g fill="none" stroke="%(stripe)s" stroke-width="7" stroke-linecap="round" opacity=".85">
      <path d="M-86 -36Q-60 -20 -62 0"/><path d="M-36 -52Q-8 -30 -12 -4"/><path d="M18 -58Q44 -36 42 -8"/><path d="M70 -56Q94 -34 92 -6"/>
    </g>
    <path d="M-92 -40Q-20 -66 60 -56" stroke="#ffffff" stroke-width="8" stroke-linecap="round" fill="none" opacity=".55"/>
    <ellipse cx="-40" cy="-50" rx="24" ry="6" transform="rotate(-8 -40 -50)" fill="#ffffff" opacity=".6"/>
  ||| % { id: id, light: light, mid: mid, dark: dark, stripe: stripe },
];

local salmon = nigiri('salmon', '#ffb48a', '#ff8a5c', '#e0623c', '#ffe0cc');
local tuna = nigiri('tuna', '#ff7f86', '#dd3f4e', '#a8263a', '#ff9aa0');

// Sweet omelette: a thick yellow block with browned layers, tied on with a band of seaweed.
local egg = [
  rice(216, 70, 8),
  |||
    <linearGradient id="egg" x2="0" y2="1"><stop stop-color="#fff0a0"/><stop offset=".6" stop-color="#ffd34f"/><stop offset="1" stop-color="#e9a92a"/></linearGradient>
    <linearGradient id="nori" x2="1"><stop stop-color="#1f3a2c"/><stop offset=".5" stop-color="#36594a"/><stop offset="1" stop-color="#1b3226"/></linearGradient>
    <rect x="-118" y="-62" width="236" height="80" rx="18" fill="#c98a1e"/>
    <rect x="-118" y="-66" width="236" height="76" rx="18" fill="url(#egg)"/>
    <path d="M-104 -36H104M-104 -14H104" stroke="#e2a63a" stroke-width="4" opacity=".7"/>
    <rect x="-108" y="-60" width="150" height="10" rx="5" fill="#fffbe0" opacity=".7"/>
    <rect x="-26" y="-70" width="52" height="142" rx="8" fill="url(#nori)"/>
    <path d="M-18 -64V64" stroke="#6f9a80" stroke-width="4" opacity=".6"/>
  |||,
];

// A shrimp opened flat, white and coral in bands, with its tail fanned at one end.
local shrimp = [
  rice(206, 80, -4),
  |||
    <linearGradient id="shrimp" x2="0" y2="1"><stop stop-color="#fff4ec"/><stop offset="1" stop-color="#ffd6c4"/></linearGradient>
    <path d="M96 -40Q130 -62 128 -24Q126 -2 98 -10Z" fill="#dd5f53"/><path d="M100 -34Q122 -46 120 -24" stroke="#ff9a7d" stroke-width="5" fill="none"/>
    <path d="M-118 6Q-128 -34 -92 -50Q0 -76 100 -46Q112 -20 96 6Q0 -8 -118 6Z" fill="#e8785e"/>
    <path d="M-116 0Q-126 -36 -92 -52Q0 -78 98 -50Q110 -24 94 0Q0 -14 -116 0Z" fill="url(#shrimp)"/>
  |||,
  svg.times(6, function(i) '<path d="M%d -%dQ%d -22 %d 0" stroke="#ff8a6a" stroke-width="13" fill="none" stroke-linecap="round" opacity=".9"/>'
                           % [-90 + 34 * i, 50 + (if i < 3 then 6 * i else 6 * (5 - i)), -80 + 34 * i, -84 + 34 * i]),
  '<path d="M-90 -46Q-10 -70 80 -48" stroke="#ffffff" stroke-width="7" stroke-linecap="round" fill="none" opacity=".6"/>',
];

// A cucumber roll seen from its end: dark seaweed round the rice and a green heart.
local roll = |||
  <linearGradient id="wrap" x2="0" y2="1"><stop stop-color="#47705a"/><stop offset=".5" stop-color="#28463a"/><stop offset="1" stop-color="#172a22"/></linearGradient>
  <radialGradient id="heart" cx=".4" cy=".35" r=".7"><stop stop-color="#d6f5a8"/><stop offset=".6" stop-color="#8fcb5a"/><stop offset="1" stop-color="#4f9440"/></radialGradient>
  <rect x="-112" y="-64" width="224" height="132" rx="44" fill="#10201a"/>
  <rect x="-112" y="-68" width="224" height="128" rx="44" fill="url(#wrap)"/>
  <rect x="-96" y="-54" width="192" height="98" rx="34" fill="#f4ecda"/>
  <rect x="-96" y="-56" width="192" height="92" rx="34" fill="#fffdf6"/>
  <g fill="#ffffff" stroke="#e2d8c0" stroke-width="1.5">
    <ellipse cx="-70" cy="-30" rx="9" ry="4"/><ellipse cx="-60" cy="12" rx="9" ry="4" transform="rotate(30 -60 12)"/><ellipse cx="66" cy="-26" rx="9" ry="4" transform="rotate(-20 66 -26)"/>
    <ellipse cx="72" cy="16" rx="9" ry="4" transform="rotate(40 72 16)"/><ellipse cx="-20" cy="-42" rx="9" ry="4"/><ellipse cx="24" cy="22" rx="9" ry="4"/>
  </g>
  <rect x="-46" y="-30" width="92" height="44" rx="18" fill="#2f6a3a"/>
  <rect x="-40" y="-26" width="80" height="36" rx="14" fill="url(#heart)"/>
  <path d="M-30 -16h26M6 -4h22" stroke="#f2ffe0" stroke-width="4" stroke-linecap="round" opacity=".8"/>
  <path d="M-92 -60Q0 -76 92 -60" stroke="#9ccfb0" stroke-width="6" stroke-linecap="round" fill="none" opacity=".6"/>
|||;

// The restaurant's wall: warm plaster, a band of bamboo slats, two paper lanterns and a curtain over the kitchen door.
local wall = svg.picture(1400, 2400, [
  |||
    <linearGradient id="plaster" x2="0" y2="1"><stop stop-color="#fdf1dc"/><stop offset=".55" stop-color="#f6e2bf"/><stop offset="1" stop-color="#e8c99a"/></linearGradient>
    <linearGradient id="slat" x2="1"><stop stop-color="#c9a15e"/><stop offset=".4" stop-color="#ecd39a"/><stop offset="1" stop-color="#b08a4a"/></linearGradient>
    <linearGradient id="cloth" x2="0" y2="1"><stop stop-color="#4a94d0"/><stop offset="1" stop-color="#2f6fa8"/></linearGradient>
    <radialGradient id="glow"><stop stop-color="#fff3c4" stop-opacity=".95"/><stop offset="1" stop-color="#fff3c4" stop-opacity="0"/></radialGradient>
    <radialGradient id="paper" cx=".4" cy=".35" r=".7"><stop stop-color="#fffaf0"/><stop offset=".6" stop-color="#ffcf9a"/><stop offset="1" stop-color="#ee8f5a"/></radialGradient>
    <rect width="1400" height="2400" fill="url(#plaster)"/>
  |||,
  svg.scatter(60, 5, function(pick, i) '<circle cx="%.0f" cy="%.0f" r="%.1f" fill="#d8b98a" opacity=".25"/>' % [pick(1, 0, 1400), pick(2, 300, 2000), pick(3, 2, 5)]),
  // The slats behind the upper half, each a cane with its joints.
  svg.times(15, function(i) |||
    <rect x="%(x)d" y="0" width="80" height="940" fill="url(#slat)"/><rect x="%(x)d" y="0" width="6" height="940" fill="#9c7434" opacity=".5"/>
    <rect x="%(x)d" y="%(j1)d" width="80" height="8" fill="#a9823f"/><rect x="%(x)d" y="%(j2)d" width="80" height="8" fill="#a9823f"/>
  ||| % { x: 10 + 92 * i, j1: 420 + 37 * (i % 3), j2: 720 - 29 * (i % 4) }),
  |||
    <rect y="930" width="1400" height="30" fill="#9c6638"/><rect y="930" width="1400" height="8" fill="#dfab6b"/>
    <rect y="960" width="1400" height="30" fill="#3d3a50" opacity=".12" filter="url(#soft)"/>
  |||,
  // The curtain: three panels of indigo cloth with a white wave, split so that it sways apart.
  svg.times(3, function(i) |||
    <g transform="translate(%(x)d 990)">
      <path d="M0 0H250V420Q240 436 226 420Q210 404 196 420Q125 440 56 420Q40 404 24 420Q10 436 0 420Z" fill="url(#cloth)"/>
      <path d="M0 0H250V24H0Z" fill="#255b8c"/>
      <path d="M30 300q32 -40 64 0t64 0t64 0" stroke="#fffaf0" stroke-width="12" fill="none" stroke-linecap="round"/>
      <path d="M40 250q32 -30 64 0t64 0" stroke="#d3ecfd" stroke-width="8" fill="none" stroke-linecap="round" opacity=".8"/>
    </g>
  ||| % { x: 320 + 258 * i }),
  '<rect x="300" y="980" width="800" height="22" rx="11" fill="#6e4420"/><rect x="300" y="980" width="800" height="7" rx="3" fill="#b07a45"/>',
  // The shop's sign on the middle panel: a leaping fish.
  |||
    <g transform="translate(700 1200)" fill="none" stroke="#fffaf0" stroke-width="12" stroke-linecap="round" stroke-linejoin="round">
      <path d="M-80 10Q-20 -60 60 -10Q-20 50 -80 10Z"/><path d="M60 -10L100 -40L96 30Z"/><circle cx="-44" cy="0" r="5" fill="#fffaf0"/>
    </g>
  |||,
  // Lanterns on either side, their light on the wall.
  std.join('', [|||
    <circle cx="%(x)d" cy="1250" r="260" fill="url(#glow)"/>
    <rect x="%(cx)d" y="960" width="6" height="150" fill="#6e4420"/>
    <rect x="%(bx)d" y="1100" width="80" height="24" rx="8" fill="#3d3a50"/>
    <ellipse cx="%(x)d" cy="1240" rx="96" ry="130" fill="url(#paper)"/>
    <path d="M%(l)d 1160Q%(x)d 1148 %(r)d 1160M%(l2)d 1220Q%(x)d 1206 %(r2)d 1220M%(l2)d 1280Q%(x)d 1266 %(r2)d 1280M%(l)d 1330Q%(x)d 1318 %(r)d 1330" stroke="#d86a40" stroke-width="4" fill="none" opacity=".6"/>
    <rect x="%(bx)d" y="1358" width="80" height="22" rx="8" fill="#3d3a50"/>
    <path d="M%(x)d 1380v60" stroke="#dd5f53" stroke-width="8" stroke-linecap="round"/>
    <ellipse cx="%(hx)d" cy="1196" rx="22" ry="46" fill="#ffffff" opacity=".55"/>
  ||| % { x: x, cx: x - 3, bx: x - 40, l: x - 70, r: x + 70, l2: x - 92, r2: x + 92, hx: x - 40 } for x in [160, 1240]]),
]);

// More of the same wall above, seen when a tall stack lifts the view: slats from a beam at the bottom.
local upperWall = svg.picture(1400, 2400, [
  '<rect width="1400" height="2400" fill="#fdf1dc"/>',
  svg.times(15, function(i) |||
    <rect x="%(x)d" y="0" width="80" height="2340" fill="url(#slat)"/><rect x="%(x)d" y="0" width="6" height="2340" fill="#9c7434" opacity=".5"/>
    <rect x="%(x)d" y="%(j1)d" width="80" height="8" fill="#a9823f"/><rect x="%(x)d" y="%(j2)d" width="80" height="8" fill="#a9823f"/><rect x="%(x)d" y="%(j3)d" width="80" height="8" fill="#a9823f"/>
  ||| % { x: 10 + 92 * i, j1: 400 + 37 * (i % 3), j2: 1100 - 29 * (i % 4), j3: 1800 + 23 * (i % 5) }),
  '<linearGradient id="slat" x2="1"><stop stop-color="#c9a15e"/><stop offset=".4" stop-color="#ecd39a"/><stop offset="1" stop-color="#b08a4a"/></linearGradient>',
  '<rect y="2340" width="1400" height="60" fill="#9c6638"/><rect y="2340" width="1400" height="12" fill="#dfab6b"/>',
]);

// The counter that the board stands on: a thick honey-coloured plank with grain and a rounded front edge.
local counter = svg.picture(1400, 520, [
  |||
    <linearGradient id="plank" x2="0" y2="1"><stop stop-color="#f2c98a"/><stop offset="1" stop-color="#dfab6b"/></linearGradient>
    <linearGradient id="front" x2="0" y2="1"><stop stop-color="#b98046"/><stop offset=".2" stop-color="#9c6638"/><stop offset="1" stop-color="#6e4420"/></linearGradient>
    <rect width="1400" height="520" fill="url(#front)"/>
    <rect width="1400" height="70" fill="url(#plank)"/>
    <rect y="66" width="1400" height="16" fill="#7a4a22"/>
    <rect y="4" width="1400" height="6" fill="#fff1c9" opacity=".8"/>
  |||,
  svg.scatter(24, 7, function(pick, i) '<path d="M%.0f %.0fq%.0f %.0f %.0f 0" stroke="#5a3418" stroke-width="%.1f" fill="none" opacity=".35"/>'
                                       % [pick(1, -100, 1300), pick(2, 110, 500), pick(3, 60, 140), pick(4, -8, 8), pick(5, 160, 320), pick(6, 2, 4)]),
  svg.scatter(14, 8, function(pick, i) '<path d="M%.0f %.0fh%.0f" stroke="#c48a4e" stroke-width="3" opacity=".6"/>' % [pick(1, 0, 1300), pick(2, 18, 58), pick(3, 60, 180)]),
]);

// The serving board: a pale slab on two feet, its shadow on the counter.
local board = svg.picture(800, 160, [
  |||
    <linearGradient id="hinoki" x2="0" y2="1"><stop stop-color="#fff1c9"/><stop offset=".5" stop-color="#f6d9a8"/><stop offset="1" stop-color="#dfab6b"/></linearGradient>
    <linearGradient id="foot" x2="1"><stop stop-color="#b98046"/><stop offset=".5" stop-color="#dfab6b"/><stop offset="1" stop-color="#9c6638"/></linearGradient>
    <ellipse cx="400" cy="148" rx="390" ry="14" fill="#3d2a20" opacity=".4" filter="url(#soft)"/>
    <rect x="90" y="60" width="90" height="88" rx="6" fill="url(#foot)"/><rect x="620" y="60" width="90" height="88" rx="6" fill="url(#foot)"/>
    <rect x="20" y="8" width="760" height="66" rx="14" fill="#b98046"/>
    <rect x="20" y="0" width="760" height="62" rx="14" fill="url(#hinoki)"/>
    <rect x="34" y="4" width="732" height="6" rx="3" fill="#ffffff" opacity=".8"/>
  |||,
  svg.scatter(9, 2, function(pick, i) '<path d="M%.0f %.0fq%.0f %.0f %.0f 0" stroke="#d7a868" stroke-width="3" fill="none" opacity=".7"/>' % [pick(1, 40, 560), pick(2, 18, 54), pick(3, 40, 90), pick(4, -4, 4), pick(5, 100, 200)]),
]);

local placed(at, turn, size, body) = ['<g transform="translate(%d %d) rotate(%d) scale(%s)">' % [at[0], at[1], turn, size]] + body + ['</g>'];
local icon = svg.picture(400, 320, [
  '<ellipse cx="200" cy="292" rx="170" ry="18" fill="#3d2a20" opacity=".3" filter="url(#soft)"/>',
  '<rect x="40" y="248" width="320" height="34" rx="10" fill="#b98046"/><rect x="40" y="242" width="320" height="32" rx="10" fill="#f6d9a8"/><rect x="52" y="246" width="296" height="4" rx="2" fill="#fff"/>',
] + placed([160, 186], 0, 0.78, egg) + placed([172, 78], -4, 0.78, salmon) + placed([306, 208], 0, 0.5, [roll]));

local piece(body) = svg.centred(260, 150, body);

// A lacquered chopstick, its tip at the left: red with a gold band and a darker square end.
local chopstick = svg.picture(1000, 44, |||
  <linearGradient id="lacquer" x2="0" y2="1"><stop stop-color="#ff9a86"/><stop offset=".45" stop-color="#dd5f53"/><stop offset="1" stop-color="#9c3a30"/></linearGradient>
  <path d="M6 17L990 6V38L6 27Z" fill="#3d2a20" opacity=".25" transform="translate(4 6)" filter="url(#soft)"/>
  <path d="M6 17L990 6V38L6 27Z" fill="url(#lacquer)"/>
  <path d="M6 17L6 27L120 26L120 16Z" fill="#f6d9a8"/>
  <rect x="700" y="8" width="26" height="29" fill="#ffcb52"/><rect x="736" y="8" width="8" height="29" fill="#e09c22"/>
  <path d="M130 17L980 9" stroke="#ffffff" stroke-width="3" opacity=".55"/>
|||);

{
  salmon: piece(salmon),
  tuna: piece(tuna),
  egg: piece(egg),
  shrimp: piece(shrimp),
  roll: piece(roll),
  chopstick: chopstick,
  wall: wall,
  upperWall: upperWall,
  counter: counter,
  board: board,
  '/icons/taShi': icon,
}
