local svg = import 'svg.libsonnet';

// A hundred pixels make one unit of the world; small things are drawn at twice that. The pond is seen from above,
// in daylight from the upper left.

// A lily pad: a round leaf with a slit to its middle, veins, a rolled edge and its shadow on the water.
local padBody(flower) = [
  |||
    <radialGradient id="leaf" cx=".38" cy=".34" r=".75"><stop stop-color="#c6ec8a"/><stop offset=".55" stop-color="#8fcb5a"/><stop offset="1" stop-color="#4f9440"/></radialGradient>
    <path d="M0 0L22 -106A108 108 0 1 1 -22 -106Z" transform="translate(10 14)" fill="#1f4a5a" opacity=".35" filter="url(#soft)"/>
    <path d="M0 0L22 -106A108 108 0 1 1 -22 -106Z" fill="#3f7f38"/>
    <path d="M0 -4L20 -100A102 102 0 1 1 -20 -100Z" fill="url(#leaf)"/>
    <g stroke="#b8e27a" stroke-width="4" stroke-linecap="round" fill="none" opacity=".8">
      <path d="M0 0L-70 -66M0 0L-96 -8M0 0L-78 58M0 0L-20 96M0 0L46 86M0 0L92 30M0 0L88 -40M0 0L62 -80"/>
    </g>
    <path d="M-80 -50A96 96 0 0 1 -30 -92" stroke="#ffffff" stroke-width="7" stroke-linecap="round" fill="none" opacity=".45"/>
    <circle r="7" fill="#6fae48"/>
  |||,
  if flower then |||
    <g transform="translate(-44 40)">
      <ellipse cx="6" cy="8" rx="40" ry="36" fill="#1f4a5a" opacity=".25" filter="url(#soft)"/>
      <g fill="#ffd9d0" stroke="#ff8f7d" stroke-width="3">
        <ellipse cy="-24" rx="13" ry="26"/><ellipse cy="-24" rx="13" ry="26" transform="rotate(60)"/><ellipse cy="-24" rx="13" ry="26" transform="rotate(120)"/>
        <ellipse cy="-24" rx="13" ry="26" transform="rotate(180)"/><ellipse cy="-24" rx="13" ry="26" transform="rotate(240)"/><ellipse cy="-24" rx="13" ry="26" transform="rotate(300)"/>
      </g>
      <g fill="#fffaf0"><ellipse cy="-14" rx="8" ry="15" transform="rotate(30)"/><ellipse cy="-14" rx="8" ry="15" transform="rotate(150)"/><ellipse cy="-14" rx="8" ry="15" transform="rotate(270)"/></g>
      <circle r="10" fill="#ffcb52"/><circle cx="-3" cy="-3" r="4" fill="#fff1c9"/>
    </g>
  ||| else '',
];
local pad(flower) = svg.centred(240, 240, padBody(flower));

// The water: deep in the middle, paler near the bank, with soft ripples and a few floating leaves.
local water = svg.picture(800, 1300, [
  |||
    <radialGradient id="deep" cx=".5" cy=".42" r=".75"><stop stop-color="#6fc3c9"/><stop offset=".6" stop-color="#4aa3b0"/><stop offset="1" stop-color="#2f7f8f"/></radialGradient>
    <linearGradient id="sheen" x2="1" y2="1"><stop stop-color="#ffffff" stop-opacity=".28"/><stop offset=".5" stop-color="#ffffff" stop-opacity="0"/></linearGradient>
    <rect width="800" height="1300" fill="url(#deep)"/>
    <rect width="800" height="1300" fill="url(#sheen)"/>
  |||,
  svg.scatter(26, 3, function(pick, i) '<ellipse cx="%.0f" cy="%.0f" rx="%.0f" ry="%.0f" fill="none" stroke="#d3f2f0" stroke-width="3" opacity=".35"/>'
                                       % [pick(1, 40, 760), pick(2, 60, 1200), pick(3, 30, 90), pick(4, 8, 20)]),
  svg.scatter(14, 6, function(pick, i) '<path d="M%.0f %.0fq%.0f -10 %.0f 0" stroke="#ffffff" stroke-width="4" stroke-linecap="round" fill="none" opacity=".4"/>'
                                       % [pick(1, 40, 720), pick(2, 60, 1200), pick(3, 20, 40), pick(3, 40, 80)]),
  // Weed under the surface.
  svg.scatter(9, 9, function(pick, i) '<path d="M%.0f %.0fq%.0f -60 %.0f -120q%.0f -40 %.0f -90" stroke="#3d8a6e" stroke-width="9" stroke-linecap="round" fill="none" opacity=".35"/>'
                                      % [pick(1, 60, 740), pick(2, 300, 1250), pick(3, -30, 30), pick(4, -20, 20), pick(5, -30, 30), pick(6, -20, 20)]),
]);

// The near bank: a grassy edge with stones and reeds that leans over the water.
local bank = svg.picture(800, 260, [
  |||
    <linearGradient id="grass" x2="0" y2="1"><stop stop-color="#a8dc6e"/><stop offset=".5" stop-color="#8fcb5a"/><stop offset="1" stop-color="#5fa844"/></linearGradient>
    <radialGradient id="stone" cx=".35" cy=".3" r=".8"><stop stop-color="#f4f1ea"/><stop offset=".6" stop-color="#c9c3b6"/><stop offset="1" stop-color="#8f8878"/></radialGradient>
    <path d="M0 40Q120 10 240 34T480 30T800 36V260H0Z" fill="#2f6f5a" opacity=".45" filter="url(#soft)"/>
    <path d="M0 56Q120 26 240 50T480 46T800 52V260H0Z" fill="url(#grass)"/>
    <path d="M0 56Q120 26 240 50T480 46T800 52" stroke="#d9f0b0" stroke-width="6" fill="none" opacity=".7"/>
  |||,
  svg.scatter(5, 2, function(pick, i) '<g transform="translate(%.0f %.0f)"><ellipse cx="6" cy="10" rx="%.0f" ry="%.0f" fill="#3d3a50" opacity=".25" filter="url(#soft)"/><ellipse rx="%.0f" ry="%.0f" fill="url(#stone)"/></g>'
                                      % [pick(1, 40, 760), pick(2, 70, 110), pick(3, 30, 46), pick(4, 16, 24), pick(3, 30, 46), pick(4, 16, 24)]),
  svg.scatter(70, 4, function(pick, i) '<path d="M%.0f %.0fl%.0f -%.0f" stroke="%s" stroke-width="5" stroke-linecap="round"/>'
                                       % [pick(1, 0, 800), pick(2, 120, 260), pick(3, -10, 10), pick(4, 18, 40), ['#4f9440', '#b5e07f', '#6fb84a'][i % 3]]),
  // Reeds with brown heads at both ends.
  std.join('', [|||
    <path d="M%(x)d 240Q%(x2)d 120 %(x3)d 10" stroke="#4f9440" stroke-width="8" fill="none" stroke-linecap="round"/>
    <rect x="%(hx)d" y="8" width="18" height="56" rx="9" transform="rotate(%(t)d %(x3)d 36)" fill="#9c6638"/>
  ||| % { x: x, x2: x + 10, x3: x + 16, hx: x + 7, t: (x % 7) - 3 } for x in [14, 44, 74, 722, 752]]),
]);

// The frog, seen from above and drawn round its own middle.
local frogGreen = |||
  <radialGradient id="frogSkin" cx=".4" cy=".3" r=".8"><stop stop-color="#d6f5a8"/><stop offset=".5" stop-color="#8fcb5a"/><stop offset="1" stop-color="#4f9440"/></radialGradient>
|||;
local bodyBody = [frogGreen, |||
  <ellipse cx="8" cy="12" rx="86" ry="96" fill="#1f4a2a" opacity=".3" filter="url(#soft)"/>
  <ellipse rx="84" ry="96" fill="#3f7f38"/>
  <ellipse cy="-4" rx="80" ry="90" fill="url(#frogSkin)"/>
  <g fill="#4f9440" opacity=".7"><circle cx="-30" cy="20" r="12"/><circle cx="26" cy="40" r="9"/><circle cx="10" cy="-10" r="10"/><circle cx="-14" cy="56" r="7"/></g>
  <path d="M-50 -50Q-10 -76 30 -64" stroke="#ffffff" stroke-width="10" stroke-linecap="round" fill="none" opacity=".45"/>
|||];
local body = svg.centred(200, 220, bodyBody);
// Its pale underside, seen when it tumbles over.
local belly = svg.centred(200, 220, |||
  <radialGradient id="frogBelly" cx=".45" cy=".35" r=".8"><stop stop-color="#fffaf0"/><stop offset=".7" stop-color="#f4e6b8"/><stop offset="1" stop-color="#c9b77a"/></radialGradient>
  <ellipse rx="84" ry="96" fill="#a8965a"/>
  <ellipse cy="-4" rx="80" ry="90" fill="url(#frogBelly)"/>
  <path d="M-30 20Q0 40 30 20" stroke="#d8c690" stroke-width="6" fill="none" stroke-linecap="round"/>
|||);
local headBody = [frogGreen, |||
  <ellipse cy="10" rx="86" ry="58" fill="#3f7f38"/>
  <ellipse cy="6" rx="82" ry="54" fill="url(#frogSkin)"/>
  <path d="M-40 40Q0 56 40 40" stroke="#3f7f38" stroke-width="6" fill="none" stroke-linecap="round"/>
  <g fill="#2f6a3a"><circle cx="-12" cy="36" r="4"/><circle cx="12" cy="36" r="4"/></g>
|||];
local head = svg.centred(220, 160, headBody);
local eye(shut, x) = |||
  <g transform="translate(%(x)d -24)">
    <circle r="34" fill="#3f7f38"/><circle r="30" fill="#8fcb5a"/>
    %(inside)s
  </g>
||| % { x: x, inside: if shut then '<path d="M-24 2Q0 18 24 2" stroke="#2f5a2a" stroke-width="7" stroke-linecap="round" fill="none"/>'
else '<circle r="22" fill="#fffaf0"/><circle cx="2" cy="-2" r="13" fill="#3d3a50"/><circle cx="-4" cy="-8" r="5" fill="#ffffff"/>' };
local eyes(shut) = svg.centred(220, 160, [eye(shut, -52), eye(shut, 52)]);
local backLegBody = [frogGreen, |||
  <path d="M40 -50Q-30 -60 -40 0Q-46 40 -10 56Q-40 64 -56 52" stroke="#3f7f38" stroke-width="40" stroke-linecap="round" stroke-linejoin="round" fill="none"/>
  <path d="M40 -50Q-30 -60 -40 0Q-46 40 -10 56Q-40 64 -56 52" stroke="url(#frogSkin)" stroke-width="32" stroke-linecap="round" stroke-linejoin="round" fill="none"/>
  <g fill="#8fcb5a" stroke="#3f7f38" stroke-width="4"><circle cx="-62" cy="40" r="10"/><circle cx="-68" cy="58" r="10"/><circle cx="-56" cy="72" r="10"/></g>
|||];
local backLeg = svg.centred(140, 160, backLegBody);
local frontLegBody = [frogGreen, |||
  <path d="M14 34Q-10 10 -8 -24" stroke="#3f7f38" stroke-width="24" stroke-linecap="round" fill="none"/>
  <path d="M14 34Q-10 10 -8 -24" stroke="url(#frogSkin)" stroke-width="17" stroke-linecap="round" fill="none"/>
  <g fill="#8fcb5a" stroke="#3f7f38" stroke-width="3"><circle cx="-20" cy="-30" r="8"/><circle cx="-6" cy="-38" r="8"/><circle cx="8" cy="-32" r="8"/></g>
|||];
local frontLeg = svg.centred(80, 100, frontLegBody);
local shade = svg.centred(200, 200, '<ellipse rx="80" ry="88" fill="#1f4a2a" opacity=".35" filter="url(#soft)"/>');
// Where the frog goes in: a ring on the water and a crown of drops.
local ripple = svg.centred(240, 240, |||
  <circle r="100" fill="none" stroke="#ffffff" stroke-width="10" opacity=".85"/>
  <circle r="70" fill="none" stroke="#d3f2f0" stroke-width="6" opacity=".6"/>
  <circle r="40" fill="#d3f2f0" opacity=".35"/>
|||);
local drops = svg.centred(200, 200, svg.times(8, function(i) '<ellipse cx="0" cy="-70" rx="10" ry="18" transform="rotate(%d)" fill="#e9fbfb" stroke="#82c4f2" stroke-width="3"/>' % (45 * i)));

// The icon: a frog in mid-leap between two pads.
local flat(parts) = [if std.isArray(part) then std.join('', part) else part for part in parts];
local icon = svg.picture(400, 320, flat([
  '<ellipse cx="206" cy="176" rx="192" ry="134" fill="#2f7f8f" opacity=".3" filter="url(#soft)"/><ellipse cx="200" cy="168" rx="190" ry="132" fill="#4aa3b0"/><path d="M40 120Q120 40 260 44" stroke="#d3f2f0" stroke-width="8" stroke-linecap="round" fill="none" opacity=".5"/>',
  '<ellipse cx="130" cy="250" rx="70" ry="18" fill="none" stroke="#d3f2f0" stroke-width="5" opacity=".5"/><ellipse cx="320" cy="70" rx="44" ry="12" fill="none" stroke="#d3f2f0" stroke-width="5" opacity=".5"/>',
  '<g transform="translate(110 210) scale(0.72) rotate(-20)">',
  padBody(true),
  '</g>',
  '<g transform="translate(310 220) scale(0.5) rotate(60)">',
  padBody(false),
  '</g>',
  '<g transform="translate(236 124) rotate(-30) scale(0.62)">',
  '<g transform="translate(-58 52) rotate(20)">',
  backLegBody,
  '</g><g transform="translate(58 52) scale(-1 1) rotate(20)">',
  backLegBody,
  '</g>',
  '<g transform="translate(-46 -30)">',
  frontLegBody,
  '</g><g transform="translate(46 -30) scale(-1 1)">',
  frontLegBody,
  '</g>',
  bodyBody,
  '<g transform="translate(0 -70)">',
  headBody,
  eye(false, -52),
  eye(false, 52),
  '</g>',
  '</g>',
]));

{
  pad: pad(false),
  padFlower: pad(true),
  water: water,
  bank: bank,
  body: body,
  belly: belly,
  head: head,
  eyes: eyes(false),
  eyesShut: eyes(true),
  backLeg: backLeg,
  frontLeg: frontLeg,
  shade: shade,
  ripple: ripple,
  drops: drops,
  '/icons/shuiLian': icon,
}
