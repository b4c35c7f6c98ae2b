local svg = import 'svg.libsonnet';

// The chalks' own colours, as the sticks on the ledge show them.
local chalks = [
  { name: 'white', light: '#ffffff', mid: '#f3efe6', dark: '#cfc8ba' },
  { name: 'yellow', light: '#fff6c4', mid: '#ffe066', dark: '#d8b236' },
  { name: 'pink', light: '#ffe0ec', mid: '#ff9ec4', dark: '#d86f98' },
  { name: 'blue', light: '#e0f4ff', mid: '#8fd3ff', dark: '#5a9fd0' },
];

// A stick of chalk lying along x, rounded at its worn end, with a paper band around its middle.
local stick(c, length=210, thick=46) = |||
  <linearGradient id="body-%(n)s" x2="0" y2="1"><stop stop-color="%(l)s"/><stop offset=".45" stop-color="%(m)s"/><stop offset="1" stop-color="%(d)s"/></linearGradient>
  <rect x="%(x0)s" y="%(y0)s" width="%(len)s" height="%(t)s" rx="%(r)s" fill="url(#body-%(n)s)"/>
  <rect x="%(bx)s" y="%(y0)s" width="%(bw)s" height="%(t)s" fill="#fffaf0" opacity=".55"/>
  <path d="M%(hx)s %(hy)sh%(hl)s" stroke="#fff" stroke-width="6" stroke-linecap="round" opacity=".7"/>
||| % { n: c.name, l: c.light, m: c.mid, d: c.dark, x0: -length / 2, y0: -thick / 2, len: length, t: thick, r: thick / 2.6, bx: -length / 6, bw: length / 3, hx: -length / 2 + 18, hy: -thick / 2 + 11, hl: length - 40 };

// The button: a chalk on the ledge, with its soft shadow.
local chalkButton(c) = svg.centred(260, 120, [
  '<ellipse cx="8" cy="30" rx="110" ry="14" fill="#3d3a50" opacity=".28" filter="url(#soft)"/>',
  '<g transform="rotate(-8)">' + stick(c) + '</g>',
]);

local eraserBody = |||
  <linearGradient id="back" x2="0" y2="1"><stop stop-color="#f6d9a8"/><stop offset=".5" stop-color="#d6a268"/><stop offset="1" stop-color="#a8703e"/></linearGradient>
  <linearGradient id="felt" x2="0" y2="1"><stop stop-color="#6a6e86"/><stop offset="1" stop-color="#3d3a50"/></linearGradient>
  <rect x="-110" y="-34" width="220" height="52" rx="16" fill="url(#back)"/>
  <rect x="-110" y="-34" width="220" height="52" rx="16" filter="url(#grain)" opacity=".5"/>
  <path d="M-96 -22h192" stroke="#fff3d8" stroke-width="6" stroke-linecap="round" opacity=".7"/>
  <rect x="-112" y="12" width="224" height="28" rx="8" fill="url(#felt)"/>
  <path d="M-100 34h200" stroke="#fff" stroke-width="3" stroke-dasharray="3 7" opacity=".35"/>
|||;

{
  // The brushes, texel for texel. A stamp replaces what is under it, so the trailing edge of each is what stays:
  // chalk is a square of dust with no clear texels, whose grain draws streaks along the stroke.
  chalk: svg.picture(10, 10, svg.times(100, function(i)
    local grain = svg.chance(i, 4);
    '<rect x="%d" y="%d" width="1" height="1" fill="%s" opacity="%.2f"/>' % [i % 10, std.floor(i / 10), if grain < 0.2 then '#e6e0d4' else '#ffffff', if grain < 0.12 then 0.35 else 0.62 + 0.38 * grain]), 'data-atlas="no"'),
  // A wiped board is clear, but for a faint haze of the dust that the felt leaves behind.
  eraser: svg.picture(44, 26, svg.scatter(26, 5, function(pick, i)
    '<rect x="%.1f" y="%.1f" width="1" height="1" fill="#fff" opacity=".12"/>' % [pick(1, 0, 43), pick(2, 0, 25)]), 'data-atlas="no"'),

  // Slate, with the ghosts of lessons wiped away.
  slate: svg.picture(410, 660, |||
    <radialGradient id="slate" cx=".4" cy=".35" r=".8"><stop stop-color="#3f6b58"/><stop offset="1" stop-color="#24463a"/></radialGradient>
    <filter id="smudge" x="0" y="0" width="1" height="1"><feTurbulence type="fractalNoise" baseFrequency=".012 .03" numOctaves="3" seed="7"/><feColorMatrix values="0 0 0 0 1  0 0 0 0 1  0 0 0 0 1  0 0 0 .9 -.38"/></filter>
    <filter id="dust" x="0" y="0" width="1" height="1"><feTurbulence type="fractalNoise" baseFrequency=".9" seed="2"/><feColorMatrix values="0 0 0 0 1  0 0 0 0 1  0 0 0 0 1  0 0 0 1.2 -.8"/></filter>
    <rect width="410" height="660" fill="url(#slate)"/><rect width="410" height="660" filter="url(#smudge)" opacity=".35"/><rect width="410" height="660" filter="url(#dust)" opacity=".25"/>
  |||),
  // The wooden frame, drawn over the board's edge; the chalk ledge is the canvas's.
  frame: svg.picture(470, 720, |||
    <linearGradient id="wood" x2="1" y2="1"><stop stop-color="#e6b87e"/><stop offset=".5" stop-color="#c9945a"/><stop offset="1" stop-color="#9c6638"/></linearGradient>
    <path d="M0 0H470V720H0ZM30 30V690H440V30Z" fill-rule="evenodd" fill="url(#wood)"/>
    <path d="M0 0H470V720H0ZM30 30V690H440V30Z" fill-rule="evenodd" filter="url(#grain)" opacity=".45"/>
    <path d="M30 30H440V690" fill="none" stroke="#7a4a28" stroke-width="5" opacity=".6"/><path d="M6 6H464" stroke="#fff3d8" stroke-width="5" opacity=".6"/>
  |||),
  wall: svg.picture(108, 240, |||
    <linearGradient id="wall" x2="0" y2="1"><stop stop-color="#f6ead8"/><stop offset="1" stop-color="#e8d6bc"/></linearGradient>
    <rect width="108" height="240" fill="url(#wall)"/>
    <path d="M0 0v240M27 0v240M54 0v240M81 0v240" stroke="#dcc6a6" stroke-width="1.2" opacity=".6"/>
  |||),
  ledge: svg.picture(1080, 330, |||
    <linearGradient id="top" x2="0" y2="1"><stop stop-color="#f3d29e"/><stop offset="1" stop-color="#d6a268"/></linearGradient>
    <linearGradient id="front" x2="0" y2="1"><stop stop-color="#c9945a"/><stop offset="1" stop-color="#8a5632"/></linearGradient>
    <rect x="-40" y="10" width="1160" height="60" fill="#3d3a50" opacity=".3" filter="url(#soft)"/>
    <rect y="30" width="1080" height="180" fill="url(#top)"/><rect y="30" width="1080" height="180" filter="url(#grain)" opacity=".4"/>
    <path d="M0 36h1080" stroke="#fff3d8" stroke-width="6"/>
    <rect y="206" width="1080" height="124" fill="url(#front)"/><rect y="206" width="1080" height="124" filter="url(#grain)" opacity=".35"/>
    <path d="M0 208h1080" stroke="#fff3d8" stroke-width="3" opacity=".6"/>
    <ellipse cx="300" cy="170" rx="60" ry="8" fill="#fff" opacity=".35"/><ellipse cx="720" cy="150" rx="40" ry="6" fill="#fff" opacity=".3"/>
  |||),
  // The glow under the chosen chalk.
  chosen: svg.centred(280, 140, '<ellipse rx="130" ry="52" fill="#fff6c4" opacity=".75" filter="url(#soft)"/>'),
  eraserButton: svg.centred(260, 120, ['<ellipse cx="6" cy="40" rx="116" ry="14" fill="#3d3a50" opacity=".28" filter="url(#soft)"/>', '<g transform="rotate(4)">' + eraserBody + '</g>']),
  // The cursors: the tip of each at the sprite's pivot, where the mark is made.
  chalkCursor: svg.picture(230, 230, [
    '<ellipse cx="150" cy="160" rx="70" ry="16" transform="rotate(45 150 160)" fill="#1a2a22" opacity=".3" filter="url(#soft)"/>',
    '<g transform="translate(115 115) rotate(45)">' + stick(chalks[0], 290, 40) + '</g>',
  ], 'data-pivot="0.09 0.91"'),
  eraserCursor: svg.centred(250, 110, ['<ellipse cx="14" cy="20" rx="120" ry="26" fill="#1a2a22" opacity=".35" filter="url(#soft)"/>', eraserBody]),
}
+ { ['chalk-' + c.name]: chalkButton(c) for c in chalks }
