local layout = import 'layout.libsonnet';
local svg = import 'svg.libsonnet';

// The frame is drawn as the template lays it out: its picture's top edge is at y = 270 and its middle at x = 0, so a
// point (x, y) of the template is (540 + x, 270 - y) here.
local X(x) = 540 + x, Y(y) = 270 - y;

local chrome = |||
  <linearGradient id="chrome" x2="1" y2="0"><stop stop-color="#7d8396"/><stop offset=".25" stop-color="#f4f6fb"/><stop offset=".45" stop-color="#c3c8d6"/>
    <stop offset=".8" stop-color="#6c7184"/><stop offset="1" stop-color="#9aa0b2"/></linearGradient>
  <linearGradient id="chromeDown" x2="0" y2="1"><stop stop-color="#f4f6fb"/><stop offset=".35" stop-color="#c3c8d6"/><stop offset=".8" stop-color="#6c7184"/><stop offset="1" stop-color="#4d5162"/></linearGradient>
|||;

local walnut = |||
  <linearGradient id="walnutTop" x2="0" y2="1"><stop stop-color="#c98d5a"/><stop offset="1" stop-color="#a86a3c"/></linearGradient>
  <linearGradient id="walnutFront" x2="0" y2="1"><stop stop-color="#8a5530"/><stop offset=".5" stop-color="#6e3f22"/><stop offset="1" stop-color="#552f18"/></linearGradient>
|||;

local frame = svg.picture(1080, 640, [
  chrome,
  walnut,
  // The plinth: its top, on which the balls cast their shadows, and its front with a rolled edge and grain.
  '<rect x="14" y="%d" width="1052" height="110" rx="34" fill="#3d3a50" opacity=".28" filter="url(#soft)"/>' % (Y(-250)),
  '<rect x="18" y="%d" width="1044" height="70" rx="22" fill="url(#walnutFront)"/>' % (Y(-262)),
  '<rect x="18" y="%d" width="1044" height="44" rx="20" fill="url(#walnutTop)"/>' % (Y(-222)),
  '<rect x="28" y="%d" width="1024" height="6" rx="3" fill="#e8b888" opacity=".8"/>' % (Y(-224)),
  svg.scatter(14, 3, function(pick, i) '<path d="M%.1f %.1fq%.1f %.1f %.1f 0" stroke="#4a2812" stroke-width="%.1f" fill="none" opacity=".35"/>'
                                       % [pick(1, 30, 940), pick(2, Y(-272), Y(-318)), pick(3, 40, 90), pick(4, -6, 6), pick(5, 90, 180), pick(6, 1.5, 3)]),
  svg.scatter(10, 4, function(pick, i) '<path d="M%.1f %.1fh%.1f" stroke="#8a5530" stroke-width="2" opacity=".5"/>' % [pick(1, 40, 960), pick(2, Y(-226), Y(-258)), pick(3, 40, 110)]),
  // The posts stand in round feet, and the bar runs across their tops; the knocker hangs from a rod of its own.
  std.join('', [
    |||
      <ellipse cx="%(x)d" cy="%(foot)d" rx="40" ry="12" fill="#3d3a50" opacity=".35" filter="url(#soft)"/>
      <path d="M%(l)d %(foot)d a30 10 0 0 0 60 0 v-12 h-60z" fill="url(#chrome)"/><ellipse cx="%(x)d" cy="%(footTop)d" rx="30" ry="9" fill="#e9ecf4"/>
      <rect x="%(rod)d" y="%(top)d" width="20" height="%(length)d" fill="url(#chrome)"/>
    ||| % { x: X(x), l: X(x) - 30, rod: X(x) - 10, foot: Y(-232), footTop: Y(-232) - 12, top: Y(212), length: Y(-220) - Y(212) }
    for x in [-498, 498]
  ]),
  '<rect x="%d" y="%d" width="%d" height="22" rx="11" fill="url(#chromeDown)"/>' % [X(-520), Y(211), 1040],
  '<rect x="%d" y="%d" width="%d" height="5" rx="2.5" fill="#ffffff" opacity=".8"/>' % [X(-508), Y(208), 1016],
  '<rect x="%d" y="%d" width="14" height="%d" fill="url(#chrome)"/>' % [X(layout.pivot[0]) - 7, Y(202), Y(layout.pivot[1]) - Y(202)],
  // Where each string is tied on.
  std.join('', ['<rect x="%d" y="%d" width="16" height="16" rx="4" fill="#5a5f72"/><rect x="%d" y="%d" width="10" height="4" rx="2" fill="#d8dce8"/>' % [X(x) - 8, Y(200) - 4, X(x) - 5, Y(200) - 1] for x in [layout.ballX(k) for k in std.range(0, 4)]]),
]);

local ball = svg.centred(104, 104, |||
  <radialGradient id="steel" cx=".36" cy=".3" r=".78"><stop stop-color="#ffffff"/><stop offset=".22" stop-color="#e4e7f0"/><stop offset=".6" stop-color="#9097ab"/>
    <stop offset=".9" stop-color="#50546a"/><stop offset="1" stop-color="#3e4152"/></radialGradient>
  <linearGradient id="desk" x2="0" y2="1"><stop stop-color="#a86a3c" stop-opacity="0"/><stop offset="1" stop-color="#b4743f" stop-opacity=".75"/></linearGradient>
  <circle r="50" fill="url(#steel)"/>
  <path d="M-46 14A47 47 0 0 0 46 14Q0 30-46 14Z" fill="url(#desk)"/>
  <path d="M-38 -8Q0 -22 38 -8" stroke="#cfe3f5" stroke-width="3" fill="none" opacity=".5"/>
  <ellipse cx="-17" cy="-22" rx="15" ry="9" transform="rotate(-35 -17 -22)" fill="#ffffff"/>
  <circle cx="20" cy="24" r="4" fill="#ffffff" opacity=".55"/>
  <circle r="49" fill="none" stroke="#3d3a50" stroke-width="2" opacity=".35"/>
  <rect x="-6" y="-55" width="12" height="10" rx="3" fill="#5a5f72"/><rect x="-4" y="-54" width="3" height="7" rx="1.5" fill="#e8ebf3"/>
|||);

// A thread of the cradle, tied at its top and at the ball's eyelet.
local thread = svg.picture(6, 100, '<rect x="1.5" width="3" height="100" fill="#e9e4da"/><rect x="3" width="1.5" height="100" fill="#8d8577" opacity=".7"/>', 'preserveAspectRatio="none"');

local shadow = svg.centred(160, 40, '<ellipse rx="62" ry="11" fill="#3b1e0c" filter="url(#soft)"/>');

// The knocker: a lacquered wooden ball on a brass arm.
local knockerBob = svg.centred(96, 96, |||
  <radialGradient id="lacquer" cx=".36" cy=".3" r=".8"><stop stop-color="#ffd0c0"/><stop offset=".3" stop-color="#ff8f7d"/><stop offset=".8" stop-color="#dd5f53"/><stop offset="1" stop-color="#a63d36"/></radialGradient>
  <circle r="42" fill="url(#lacquer)"/>
  <path d="M-30 22Q0 40 30 22" stroke="#a63d36" stroke-width="4" fill="none" opacity=".6"/>
  <ellipse cx="-14" cy="-18" rx="12" ry="7" transform="rotate(-35 -14 -18)" fill="#ffffff" opacity=".9"/>
  <circle r="41" fill="none" stroke="#7a2a24" stroke-width="2" opacity=".5"/>
  <rect x="-8" y="-48" width="16" height="12" rx="4" fill="#c58a1e"/>
|||);
local knockerArm = svg.picture(16, 100, |||
  <linearGradient id="brass" x2="1" y2="0"><stop stop-color="#9a6a14"/><stop offset=".35" stop-color="#ffe29a"/><stop offset=".7" stop-color="#e09c22"/><stop offset="1" stop-color="#8a5a10"/></linearGradient>
  <rect x="3" width="10" height="100" fill="url(#brass)"/>
|||, 'preserveAspectRatio="none"');
local knockerCap = svg.centred(44, 44, |||
  <radialGradient id="cap" cx=".35" cy=".3" r=".8"><stop stop-color="#fff3c8"/><stop offset=".5" stop-color="#e6a630"/><stop offset="1" stop-color="#8a5a10"/></radialGradient>
  <circle r="17" fill="url(#cap)"/><circle r="6" fill="#8a5a10"/><circle cx="-2" cy="-2" r="2.5" fill="#fff3c8"/>
|||);

// A study's wall with a window's light on it, and the desk the cradle stands on.
local wall = svg.picture(540, 1200, |||
                                      <linearGradient id="wall" x2="0" y2="1"><stop stop-color="#d8d0f4"/><stop offset=".7" stop-color="#e8defc"/><stop offset="1" stop-color="#f3ecff"/></linearGradient>
                                      <rect width="540" height="1200" fill="url(#wall)"/>
                                      <g opacity=".35" filter="url(#soft)"><path d="M60 180h190v300H60zM290 180h190v300H290zM60 520h190v300H60zM290 520h190v300H290z" fill="#ffffff" transform="skewX(-12) translate(120 0)"/></g>
                                      <g fill="none" stroke="#c7bdea" stroke-width="2" opacity=".5">
                                    |||
                                    + svg.times(30, function(i) '<path d="M0 %dH540"/>' % (40 * i + 20)) + '</g>', 'data-scale="0.5"');
local desk = svg.picture(540, 450, [
  |||
    <linearGradient id="deskTop" x2="0" y2="1"><stop stop-color="#e0a66a"/><stop offset=".06" stop-color="#f0c08a"/><stop offset=".1" stop-color="#c98d5a"/><stop offset="1" stop-color="#9c6638"/></linearGradient>
    <rect width="540" height="450" fill="url(#deskTop)"/>
    <rect width="540" height="6" fill="#fff0d8" opacity=".7"/>
  |||,
  svg.scatter(26, 9, function(pick, i) '<path d="M%.1f %.1fc%.1f %.1f %.1f %.1f %.1f 0" stroke="#8a5530" stroke-width="%.1f" fill="none" opacity=".3"/>'
                                       % [pick(1, -60, 480), pick(2, 40, 440), pick(3, 40, 90), pick(4, -8, 8), pick(5, 120, 200), pick(6, -8, 8), pick(7, 200, 320), pick(8, 1, 2.5)]),
  '<rect width="540" height="450" filter="url(#grain)" opacity=".5"/>',
], 'data-scale="0.5"');

// The icon: the cradle with one ball swung out.
local icon = svg.picture(400, 320, [
  chrome,
  walnut,
  |||
    <radialGradient id="steel" cx=".36" cy=".3" r=".78"><stop stop-color="#ffffff"/><stop offset=".22" stop-color="#e4e7f0"/><stop offset=".6" stop-color="#9097ab"/><stop offset=".9" stop-color="#50546a"/><stop offset="1" stop-color="#3e4152"/></radialGradient>
    <ellipse cx="200" cy="290" rx="180" ry="22" fill="url(#spot)"/>
    <rect x="30" y="262" width="340" height="30" rx="12" fill="url(#walnutFront)"/><rect x="30" y="246" width="340" height="24" rx="11" fill="url(#walnutTop)"/>
    <rect x="44" y="40" width="12" height="214" fill="url(#chrome)"/><rect x="344" y="40" width="12" height="214" fill="url(#chrome)"/>
    <rect x="36" y="32" width="328" height="14" rx="7" fill="url(#chromeDown)"/>
    <g stroke="#e9e4da" stroke-width="3"><path d="M120 44L64 152M160 44V190M200 44V190M240 44V190M280 44V190"/></g>
    <g fill="#3b1e0c" opacity=".3" filter="url(#soft)"><ellipse cx="160" cy="254" rx="18" ry="4"/><ellipse cx="200" cy="254" rx="18" ry="4"/><ellipse cx="240" cy="254" rx="18" ry="4"/><ellipse cx="280" cy="254" rx="18" ry="4"/></g>
  |||,
  svg.times(5, function(i) local at = [[56, 166], [160, 210], [200, 210], [240, 210], [280, 210]][i]; |||
    <g transform="translate(%d %d)"><circle r="20" fill="url(#steel)"/><ellipse cx="-7" cy="-9" rx="6" ry="3.5" transform="rotate(-35 -7 -9)" fill="#fff"/></g>
  ||| % at),
  '<path d="M34 140q-14 22 0 44" stroke="#fff" stroke-width="6" fill="none" stroke-linecap="round" opacity=".85"/>',
]);

// What else lies on the desk: a stack of books and a potted fern, each with its shadow.
local books = svg.picture(300, 190, |||
  <ellipse cx="150" cy="172" rx="146" ry="16" fill="#3b1e0c" opacity=".35" filter="url(#soft)"/>
  <rect x="20" y="118" width="250" height="50" rx="8" fill="#45ad8c"/><rect x="20" y="118" width="250" height="12" rx="6" fill="#7fd8b6"/><rect x="236" y="124" width="30" height="40" fill="#fffaf0"/>
  <path d="M240 134h24M240 144h24M240 154h24" stroke="#ecd9b8" stroke-width="2"/>
  <rect x="40" y="74" width="220" height="46" rx="8" fill="#dd5f53"/><rect x="40" y="74" width="220" height="11" rx="5" fill="#ff8f7d"/><rect x="34" y="80" width="28" height="36" fill="#fffaf0"/>
  <rect x="92" y="90" width="80" height="14" rx="4" fill="#ffd9c0" opacity=".8"/>
  <rect x="30" y="36" width="200" height="40" rx="8" fill="#8468cf"/><rect x="30" y="36" width="200" height="10" rx="5" fill="#b6a1ee"/><rect x="200" y="42" width="26" height="30" fill="#fffaf0"/>
|||);
local fern = svg.picture(260, 330, [
  '<ellipse cx="130" cy="312" rx="110" ry="14" fill="#3b1e0c" opacity=".35" filter="url(#soft)"/>',
  svg.times(9, function(i) |||
    <path d="M130 200Q%(cx).1f %(cy).1f %(x).1f %(y).1f" stroke="#2f7a4a" stroke-width="5" fill="none" stroke-linecap="round"/>
    <path d="M130 200Q%(cx).1f %(cy).1f %(x).1f %(y).1f" stroke="#8fcb5a" stroke-width="12" stroke-dasharray="3 9" fill="none" stroke-linecap="round"/>
  ||| % {
    x: 130 + 120 * std.cos(3.14159 * (0.08 + 0.105 * i)),
    y: 200 - 190 * std.sin(3.14159 * (0.08 + 0.105 * i)) + (if i == 0 || i == 8 then 40 else 0),
    cx: 130 + 40 * std.cos(3.14159 * (0.1 + 0.1 * i)),
    cy: 80,
  }),
  |||
    <path d="M72 196h116l-14 110q-2 10-12 10h-64q-10 0-12-10z" fill="url(#coral)"/><path d="M66 190h128v22H66z" fill="#dd5f53"/><rect x="66" y="188" width="128" height="8" rx="4" fill="#ffb0a0"/>
    <path d="M90 220l-6 80" stroke="#fff" stroke-width="6" stroke-linecap="round" opacity=".5"/>
  |||,
]);

{
  books: books,
  fern: fern,
  frame: frame,
  ball: ball,
  thread: thread,
  shadow: shadow,
  knockerBob: knockerBob,
  knockerArm: knockerArm,
  knockerCap: knockerCap,
  wall: wall,
  desk: desk,
  '/icons/baiQiu': icon,
}
