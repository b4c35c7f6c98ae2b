local svg = import 'svg.libsonnet';

// The balloons' rubber, by the name of their picture: the lit side, the body and the side away from the light. The
// burst of each is tinted with its body's colour.
local rubber = {
  '1': ['#a9a3ff', '#392fd6', '#1f1680'],
  '2': ['#d4f4ff', '#53c9f2', '#1f86b8'],
  '3': ['#c8f7ce', '#4cdd5f', '#1f9a3a'],
  '4': ['#ffc2b8', '#e94c43', '#a3201f'],
  '5': ['#fff6cf', '#f7d662', '#c9951c'],
  '6': ['#f0d2ff', '#c760f6', '#7c24b0'],
  '7': ['#ffc9ea', '#ee47af', '#a8166f'],
};

// A balloon tied to a brass pin, which is its pivot. It casts its shadow on the cork to the lower right.
local body = 'M0 -16C-30 -18 -84 -62 -84 -130C-84 -186 -46 -222 0 -222C46 -222 84 -186 84 -130C84 -62 30 -18 0 -16Z';
local balloon(name) =
  local c = rubber[name];
  svg.picture(220, 280, |||
    <g transform="translate(110 238)">
      <radialGradient id="skin" cx=".34" cy=".28" r=".85"><stop stop-color="%(light)s"/><stop offset=".45" stop-color="%(mid)s"/><stop offset="1" stop-color="%(dark)s"/></radialGradient>
      <radialGradient id="glow" cx=".6" cy=".8" r=".5"><stop stop-color="%(light)s" stop-opacity=".55"/><stop offset="1" stop-color="%(light)s" stop-opacity="0"/></radialGradient>
      <path d="%(body)s" transform="translate(14 16)" fill="#3d3a50" opacity=".28" filter="url(#soft)"/>
      <path d="M0 -8Q-6 8 4 22" fill="none" stroke="#3d3a50" stroke-width="3" opacity=".35" transform="translate(6 6)"/>
      <path d="M0 -8Q-6 8 4 22" fill="none" stroke="#fffaf0" stroke-width="3"/>
      <path d="%(body)s" fill="url(#skin)"/>
      <path d="%(body)s" fill="url(#glow)"/>
      <path d="M-8 -6L0 -18L8 -6Q0 -2 -8 -6Z" fill="%(dark)s"/>
      <path d="M-6 -8L0 -17L5 -8Z" fill="%(mid)s"/>
      <ellipse cx="-40" cy="-160" rx="16" ry="30" transform="rotate(28 -40 -160)" fill="#fff" opacity=".78"/>
      <circle cx="-22" cy="-194" r="6" fill="#fff" opacity=".85"/>
      <path d="M52 -80A80 80 0 0 1 14 -34" fill="none" stroke="#fff" stroke-width="6" stroke-linecap="round" opacity=".35"/>
      <circle cx="2" cy="3" r="9" fill="#3d3a50" opacity=".3"/><circle r="8" fill="url(#honey-ball)"/><circle cx="-2" cy="-2" r="3" fill="#fff" opacity=".8"/>
    </g>
  ||| % { light: c[0], mid: c[1], dark: c[2], body: body }, 'data-pivot="0.5 0.15"');

// Cork in a frame of maple, with room around it for the frame's shadow on the wall.
local board = svg.centred(1060, 1220, [
  '<filter id="cork" x="0" y="0" width="1" height="1"><feTurbulence type="fractalNoise" baseFrequency=".55" numOctaves="2" seed="3"/><feColorMatrix values="0 0 0 0 .42  0 0 0 0 .25  0 0 0 0 .1  0 0 0 -1.6 1.05"/><feComposite in2="SourceAlpha" operator="in"/></filter>',
  '<filter id="flecks" x="0" y="0" width="1" height="1"><feTurbulence type="fractalNoise" baseFrequency=".9" numOctaves="1" seed="11"/><feColorMatrix values="0 0 0 0 1  0 0 0 0 .93  0 0 0 0 .8  0 0 0 -2.2 1.1"/><feComposite in2="SourceAlpha" operator="in"/></filter>',
  '<linearGradient id="corkTone" x2=".4" y2="1"><stop stop-color="#e2b27a"/><stop offset="1" stop-color="#c98d52"/></linearGradient>',
  '<linearGradient id="inner" x2="0" y2="1"><stop stop-color="#3d3a50" stop-opacity=".35"/><stop offset=".08" stop-color="#3d3a50" stop-opacity="0"/></linearGradient>',
  svg.rect(-500, -560, 1010, 1150, 54, 'fill="#3d3a50" opacity=".35" filter="url(#soft)"'),
  svg.rect(-505, -575, 1010, 1150, 50, 'fill="#8f5a2e"'),
  svg.rect(-505, -590, 1010, 1150, 50, 'fill="url(#wood)"'),
  svg.rect(-505, -590, 1010, 1150, 50, 'filter="url(#grain)"'),
  svg.rect(-500, -585, 1000, 1140, 46, 'fill="none" stroke="url(#rim)" stroke-width="6"'),
  svg.rect(-456, -544, 912, 1060, 20, 'fill="#fff" opacity=".4"'),
  svg.rect(-456, -548, 912, 1060, 20, 'fill="#7a4a22"'),
  svg.rect(-450, -540, 900, 1046, 16, 'fill="url(#corkTone)"'),
  svg.rect(-450, -540, 900, 1046, 16, 'filter="url(#cork)" opacity=".9"'),
  svg.rect(-450, -540, 900, 1046, 16, 'filter="url(#flecks)" opacity=".5"'),
  svg.rect(-450, -540, 900, 1046, 16, 'fill="url(#inner)"'),
  // Old holes of darts that missed.
  svg.scatter(26, 4, function(pick, i)
    '<circle cx="%.2f" cy="%.2f" r="%.2f" fill="#5e3a1c" opacity=".55"/>' % [pick(0, -420, 420), pick(1, -510, 480), pick(2, 2, 4.5)]),
]);

// A dart standing on its point, which is its pivot: steel point, knurled brass barrel, shaft and coral flights.
local dartBody = |||
  <linearGradient id="steel" x2="1"><stop stop-color="#6d6f80"/><stop offset=".35" stop-color="#f4f6ff"/><stop offset="1" stop-color="#8a8ca0"/></linearGradient>
  <linearGradient id="brass" x2="1"><stop stop-color="#9a6416"/><stop offset=".3" stop-color="#ffe7a0"/><stop offset=".65" stop-color="#e09c22"/><stop offset="1" stop-color="#8a5210"/></linearGradient>
  <linearGradient id="shaft" x2="1"><stop stop-color="#2c6fb0"/><stop offset=".35" stop-color="#9fd4fa"/><stop offset="1" stop-color="#2c6fb0"/></linearGradient>
  <linearGradient id="flight" x2="0" y2="1"><stop stop-color="#ffb3a4"/><stop offset=".6" stop-color="#ff8f7d"/><stop offset="1" stop-color="#dd5f53"/></linearGradient>
|||;
local dart = svg.picture(110, 330, [
  '<g transform="translate(55 0)">',
  dartBody,
  '<ellipse cx="10" cy="312" rx="40" ry="10" fill="url(#spot)"/>',
  '<path d="M0 2L6 70H-6Z" fill="url(#steel)"/>',
  '<rect x="-12" y="68" width="24" height="96" rx="8" fill="url(#brass)"/>',
  svg.times(9, function(i) '<path d="M-12 %d H12" stroke="#7a4a10" stroke-width="2.5" opacity=".55"/>' % (80 + 9 * i)),
  '<path d="M-12 164L-6 178H6L12 164Z" fill="#8a5210"/>',
  '<rect x="-5" y="176" width="10" height="84" rx="4" fill="url(#shaft)"/>',
  '<path d="M-5 210L-46 262L-46 304L-5 272Z" fill="url(#flight)" stroke="#b8443c" stroke-width="3" stroke-linejoin="round"/>',
  '<path d="M5 210L46 262L46 304L5 272Z" fill="url(#flight)" stroke="#b8443c" stroke-width="3" stroke-linejoin="round"/>',
  '<path d="M-3 206H3V300H-3Z" fill="#dd5f53"/>',
  '<path d="M-40 266L-10 226" stroke="#fff" stroke-width="4" stroke-linecap="round" opacity=".6"/>',
  '<circle cx="-4" cy="96" r="3" fill="#fff" opacity=".7"/>',
  '</g>',
], 'data-pivot="0.5 1"');

// A dart stuck in the cork, seen from behind and a little below: its flights make a cross around the shaft.
local stuck = svg.picture(180, 180, [
  '<g transform="translate(90 120)">',
  dartBody,
  '<ellipse cx="12" cy="6" rx="30" ry="10" fill="#3d3a50" opacity=".35" filter="url(#soft)"/>',
  '<circle r="5" fill="#5e3a1c"/>',
  '<path d="M-7 -2L-10 -44H10L7 -2Z" fill="url(#brass)"/>',
  '<path d="M-4 -44H4V-76H-4Z" fill="url(#shaft)"/>',
  '<path d="M0 -64L-48 -100L-44 -76Z" fill="url(#flight)" stroke="#b8443c" stroke-width="3" stroke-linejoin="round"/>',
  '<path d="M0 -64L48 -100L44 -76Z" fill="url(#flight)" stroke="#b8443c" stroke-width="3" stroke-linejoin="round"/>',
  '<path d="M0 -64L-6 -112L6 -112Z" fill="#dd5f53" stroke="#b8443c" stroke-width="3" stroke-linejoin="round"/>',
  '<path d="M-2 -40L-4 -8" stroke="#fff" stroke-width="3" stroke-linecap="round" opacity=".6"/>',
  '</g>',
], 'data-pivot="0.5 0.33"');

// The sight: a coral ring with ticks and a dot, outlined in cream so that it shows on every balloon.
local sight = svg.centred(200, 200, |||
  <g fill="none" stroke-linecap="round">
    <circle r="62" stroke="#3d3a50" stroke-width="16" opacity=".18" transform="translate(4 6)"/>
    <circle r="62" stroke="#fffaf0" stroke-width="18"/>
    <circle r="62" stroke="#ff8f7d" stroke-width="9"/>
    <path d="M0-92V-40M0 40V92M-92 0H-40M40 0H92" stroke="#fffaf0" stroke-width="17"/>
    <path d="M0-90V-42M0 42V90M-90 0H-42M42 0H90" stroke="#dd5f53" stroke-width="8"/>
    <path d="M-40-38A56 56 0 0 1 -14 -58" stroke="#fff" stroke-width="5" opacity=".8"/>
  </g>
  <circle r="11" fill="#fffaf0"/><circle r="6" fill="#dd5f53"/>
|||);

// The pieces of a burst, white so that they take the balloon's colour: a star of air and scraps of rubber.
local flash = svg.centred(260, 260, |||
  <radialGradient id="air"><stop stop-color="#fff"/><stop offset=".5" stop-color="#fff" stop-opacity=".7"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>
  <circle r="128" fill="url(#air)"/>
  <path d="M0-122L18-34L86-86L40-14L124 0L40 14L86 86L18 34L0 122L-18 34L-86 86L-40 14L-124 0L-40-14L-86-86L-18-34Z" fill="#fff" opacity=".9"/>
|||);
local shred(i) = svg.centred(90, 90, [
  '<linearGradient id="scrap" x2=".5" y2="1"><stop stop-color="#fff"/><stop offset="1" stop-color="#c8c8d4"/></linearGradient>',
  [
    '<path d="M-30-20Q-4-34 26-22Q14-4 30 18Q0 8-26 24Q-14 2-30-20Z" fill="url(#scrap)"/>',
    '<path d="M-34-6Q-10-26 10-14Q32-30 34 0Q14 4 18 26Q-8 10-34-6Z" fill="url(#scrap)"/>',
    '<path d="M-16-32Q8-20 28-30Q20 0 24 30Q2 16-22 28Q-6 0-16-32Z" fill="url(#scrap)"/>',
  ][i],
  '<path d="M-18-14Q0-22 14-14" fill="none" stroke="#fff" stroke-width="5" stroke-linecap="round"/>',
]);

// The advice to swipe: three chevrons, brightest at the top.
local chevrons = svg.centred(160, 220, svg.times(3, function(i) |||
  <path d="M-52 %(y)d L0 %(top)d L52 %(y)d" fill="none" stroke="#3d3a50" stroke-width="26" stroke-linecap="round" stroke-linejoin="round" opacity=".15" transform="translate(3 6)"/>
  <path d="M-52 %(y)d L0 %(top)d L52 %(y)d" fill="none" stroke="#fffaf0" stroke-width="22" stroke-linecap="round" stroke-linejoin="round" opacity="%(o)s"/>
||| % { y: 70 - 62 * i, top: 30 - 62 * i, o: [0.45, 0.7, 1][i] }));

// The stall: a counter of painted planks, seen from above its front edge.
local counter = svg.picture(1080, 760, [
  '<linearGradient id="top" x2="0" y2="1"><stop stop-color="#f6d9a8"/><stop offset="1" stop-color="#dfab6b"/></linearGradient>',
  '<linearGradient id="front" x2="0" y2="1"><stop stop-color="#ff8f7d"/><stop offset="1" stop-color="#dd5f53"/></linearGradient>',
  '<rect y="0" width="1080" height="30" fill="#3d3a50" opacity=".2" filter="url(#soft)"/>',
  '<rect y="20" width="1080" height="150" fill="url(#top)"/>',
  '<rect y="20" width="1080" height="150" filter="url(#grain)"/>',
  '<rect y="20" width="1080" height="8" fill="#fff" opacity=".6"/>',
  '<rect y="166" width="1080" height="20" fill="#9c6638"/>',
  '<rect y="186" width="1080" height="574" fill="url(#front)"/>',
  svg.times(7, function(i) '<rect x="%d" y="186" width="80" height="574" fill="#fffaf0" opacity=".9"/>' % (40 + 160 * i)),
  '<rect y="186" width="1080" height="24" fill="#3d3a50" opacity=".18"/>',
], 'data-pivot="0.5 1" data-scale="0.6"');

// Spare darts in a tin cup on the counter, and a prize waiting beside them.
local cup = svg.picture(220, 300, [
  '<linearGradient id="tin" x2="1"><stop stop-color="#8a8ca0"/><stop offset=".3" stop-color="#f4f6ff"/><stop offset=".7" stop-color="#b6b8c8"/><stop offset="1" stop-color="#6d6f80"/></linearGradient>',
  '<linearGradient id="flight" x2="0" y2="1"><stop stop-color="#b6a1ee"/><stop offset="1" stop-color="#8468cf"/></linearGradient>',
  '<ellipse cx="118" cy="290" rx="96" ry="12" fill="#3d3a50" opacity=".3" filter="url(#soft)"/>',
  svg.times(3, function(i) |||
    <g transform="translate(%(x)d 150) rotate(%(r)d)">
      <rect x="-4" y="-96" width="8" height="100" rx="4" fill="#4a94d0"/>
      <path d="M-4 -60L-30 -100L-30 -128L-4 -104ZM4 -60L30 -100L30 -128L4 -104Z" fill="%(f)s" stroke="#3d3a50" stroke-opacity=".25" stroke-width="3" stroke-linejoin="round"/>
    </g>
  ||| % { x: 80 + 30 * i, r: -16 + 16 * i, f: ['url(#flight)', '#ffcb52', '#7fd8b6'][i] }),
  '<path d="M40 150H180L168 286Q166 292 158 292H62Q54 292 52 286Z" fill="url(#tin)"/>',
  '<ellipse cx="110" cy="150" rx="70" ry="12" fill="#d6d8e4" stroke="#8a8ca0" stroke-width="4"/>',
  '<path d="M50 200H170M54 244H166" stroke="#6d6f80" stroke-width="4" opacity=".5"/>',
  '<path d="M62 160L70 280" stroke="#fff" stroke-width="6" stroke-linecap="round" opacity=".6"/>',
], 'data-pivot="0.5 0"');
local prize = svg.picture(240, 260, |||
  <radialGradient id="fur" cx=".38" cy=".3" r=".8"><stop stop-color="#fff6cf"/><stop offset=".55" stop-color="#ffcb52"/><stop offset="1" stop-color="#e09c22"/></radialGradient>
  <ellipse cx="124" cy="248" rx="96" ry="12" fill="#3d3a50" opacity=".3" filter="url(#soft)"/>
  <circle cx="66" cy="70" r="30" fill="url(#fur)"/><circle cx="174" cy="70" r="30" fill="url(#fur)"/>
  <circle cx="66" cy="70" r="14" fill="#ff8f7d"/><circle cx="174" cy="70" r="14" fill="#ff8f7d"/>
  <ellipse cx="120" cy="190" rx="84" ry="62" fill="url(#fur)"/>
  <circle cx="120" cy="112" r="70" fill="url(#fur)"/>
  <ellipse cx="120" cy="134" rx="30" ry="22" fill="#fffaf0"/>
  <circle cx="94" cy="104" r="8" fill="#3d3a50"/><circle cx="146" cy="104" r="8" fill="#3d3a50"/>
  <circle cx="96" cy="101" r="3" fill="#fff"/><circle cx="148" cy="101" r="3" fill="#fff"/>
  <path d="M112 128Q120 136 128 128" fill="none" stroke="#3d3a50" stroke-width="5" stroke-linecap="round"/>
  <circle cx="76" cy="130" r="10" fill="#ff8f7d" opacity=".5"/><circle cx="164" cy="130" r="10" fill="#ff8f7d" opacity=".5"/>
  <path d="M92 176L120 196L148 176" fill="none" stroke="#dd5f53" stroke-width="10" stroke-linecap="round"/>
|||, 'data-pivot="0.5 0"');

{ ['balloon/' + name]: balloon(name) for name in std.objectFields(rubber) }
+ {
  board: board,
  dart: dart,
  stuck: stuck,
  sight: sight,
  flash: flash,
  chevrons: chevrons,
  counter: counter,
  cup: cup,
  prize: prize,
  // Flags strung across the wall, above the board on a tall screen.
  bunting: svg.picture(1080, 240, svg.bunting([-20, 40], [540, 150], [1100, 40], 11, ['coral', 'honey', 'mint', 'sky', 'lilac'])),
}
+ { ['shred' + (i + 1)]: shred(i) for i in [0, 1, 2] }
