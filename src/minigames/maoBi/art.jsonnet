local svg = import 'svg.libsonnet';

// The gradients that the beans, the bowl and the bomb share.
local defs = |||
  <defs>
    <radialGradient id="gold" cx=".36" cy=".3" r=".85"><stop stop-color="#fff6c8"/><stop offset=".35" stop-color="#ffd65a"/><stop offset=".8" stop-color="#e09c22"/><stop offset="1" stop-color="#a8661a"/></radialGradient>
    <linearGradient id="goldBand" x2="0" y2="1"><stop stop-color="#fff1b0"/><stop offset=".45" stop-color="#ffcb52"/><stop offset="1" stop-color="#c47f1c"/></linearGradient>
    <linearGradient id="lacquer" x2="1" y2=".3"><stop stop-color="#ff8f7d"/><stop offset=".35" stop-color="#e65a4c"/><stop offset="1" stop-color="#9e2f2b"/></linearGradient>
    <radialGradient id="inside" cx=".5" cy=".3" r=".7"><stop stop-color="#7a2522"/><stop offset="1" stop-color="#4a1716"/></radialGradient>
    <radialGradient id="iron" cx=".36" cy=".32" r=".8"><stop stop-color="#8a86a8"/><stop offset=".45" stop-color="#4d4a66"/><stop offset="1" stop-color="#25233a"/></radialGradient>
  </defs>
|||;

// A bean of gold: plump, a little kidney-shaped, with a bright gleam and a darker crease. Three takes of its shape.
local bean(k) = svg.centred(92, 72, [
  defs,
  '<ellipse cx="2" cy="24" rx="34" ry="8" fill="#3d3a50" opacity=".18" filter="url(#soft)"/>',
  '<g transform="rotate(%d)"><path d="M-38 0C-38-22-18-30 0-24C10-21 14-28 26-26C38-22 40 -6 38 6C35 24 14 30-4 28C-24 26-38 18-38 0Z" fill="url(#gold)" stroke="#b8741c" stroke-width="2"/>' % [[-8, 6, -2][k]],
  '<path d="M4-22Q0-8 8 6" stroke="#c47f1c" stroke-width="3" fill="none" stroke-linecap="round" opacity=".6"/>',
  '<ellipse cx="-16" cy="-12" rx="11" ry="6" transform="rotate(-25 -16 -12)" fill="#fffbe6" opacity=".9"/><circle cx="20" cy="-14" r="3" fill="#fffbe6" opacity=".8"/></g>',
]);

// A round bomb with a capped neck, a curled fuse and a spark at its end.
local bomb = svg.centred(110, 124, [
  defs,
  '<ellipse cx="0" cy="54" rx="38" ry="8" fill="#3d3a50" opacity=".2" filter="url(#soft)"/>',
  '<circle cx="0" cy="10" r="44" fill="url(#iron)"/>',
  '<ellipse cx="-16" cy="-10" rx="13" ry="8" transform="rotate(-35 -16 -10)" fill="#fff" opacity=".45"/>',
  '<rect x="-14" y="-44" width="28" height="16" rx="4" fill="#6c6a86"/><rect x="-14" y="-44" width="28" height="5" rx="2" fill="#aeb0c6"/>',
  '<path d="M0-44C2-54 12-56 16-50" stroke="#b07a45" stroke-width="5" fill="none" stroke-linecap="round"/>',
  '<g transform="translate(18 -52)"><circle r="10" fill="#ffcb52" opacity=".6" filter="url(#soft)"/><path d="M0-10L3-3 10 0 3 3 0 10-3 3-10 0-3-3Z" fill="#ffeeb8"/><circle r="3" fill="#fff"/></g>',
  '<path d="M-26 28Q-6 44 20 36" stroke="#ff8f7d" stroke-width="4" fill="none" stroke-linecap="round" opacity=".7"/>',
]);

// The treasure bowl in two layers, so that what falls in goes down between them: its back (the dark inside, a heap
// of gold and the far half of the rim) and its front (the lacquered body, coins of gold, the foot and the near rim).
local bowlBackBody = [
  '<ellipse cx="220" cy="60" rx="204" ry="34" fill="url(#inside)"/>',
  '<g transform="translate(220 72)">',
  svg.scatter(11, 5, function(pick, i) '<ellipse cx="%.1f" cy="%.1f" rx="20" ry="14" transform="rotate(%.1f %.1f %.1f)" fill="url(#gold)" stroke="#b8741c" stroke-width="1.5"/>'
                                       % [pick(1, -150, 150), pick(2, -8, 14), pick(3, -40, 40), pick(1, -150, 150), pick(2, -8, 14)]),
  '</g>',
  '<path d="M10 60A210 38 0 0 1 430 60" stroke="url(#goldBand)" stroke-width="16" fill="none"/>',
  '<path d="M30 52A192 30 0 0 1 410 52" stroke="#fff6c8" stroke-width="3" fill="none" opacity=".7"/>',
];
local bowlFrontBody = [
  '<path d="M12 43C22 170 110 240 220 242C330 240 418 170 428 43A208 36 0 0 1 12 43Z" fill="url(#lacquer)"/>',
  '<path d="M24 70C46 90 120 104 220 104C320 104 394 90 416 70" stroke="url(#goldBand)" stroke-width="12" fill="none"/>',
  std.join('', [
    '<g transform="translate(%d %d)"><circle r="%d" fill="url(#gold)" stroke="#b8741c" stroke-width="2"/><rect x="-%d" y="-%d" width="%d" height="%d" fill="#9e2f2b"/></g>'
    % [it[0], it[1], it[2], it[2] / 3, it[2] / 3, 2 * std.floor(it[2] / 3), 2 * std.floor(it[2] / 3)]
    for it in [[220, 160, 30], [130, 148, 22], [310, 148, 22], [70, 118, 14], [370, 118, 14]]
  ]),
  '<path d="M60 110C70 160 110 196 150 212" stroke="#ffd9d0" stroke-width="10" fill="none" stroke-linecap="round" opacity=".55"/>',
  '<rect x="140" y="232" width="160" height="30" rx="12" fill="url(#goldBand)"/><rect x="150" y="236" width="140" height="5" rx="2.5" fill="#fff6c8" opacity=".8"/>',
  '<path d="M8 43A212 40 0 0 0 432 43" stroke="url(#goldBand)" stroke-width="16" fill="none" stroke-linecap="round"/>',
  '<path d="M40 58A190 28 0 0 0 200 80" stroke="#fff6c8" stroke-width="3" fill="none" opacity=".8"/>',
];
local beanBody = '<path d="M-38 0C-38-22-18-30 0-24C10-21 14-28 26-26C38-22 40 -6 38 6C35 24 14 30-4 28C-24 26-38 18-38 0Z" fill="url(#gold)" stroke="#b8741c" stroke-width="2"/><ellipse cx="-16" cy="-12" rx="11" ry="6" transform="rotate(-25 -16 -12)" fill="#fffbe6" opacity=".9"/>';

// The explosion's pieces.
local flash = svg.centred(260, 260, '<defs><radialGradient id="f"><stop stop-color="#ffffff"/><stop offset=".3" stop-color="#fff6c8"/><stop offset=".65" stop-color="#ffcb52" stop-opacity=".7"/><stop offset="1" stop-color="#ff8f7d" stop-opacity="0"/></radialGradient></defs><circle r="130" fill="url(#f)"/>');
local ring = svg.centred(300, 300, '<circle r="130" fill="none" stroke="#fffaf0" stroke-width="14" opacity=".85"/><circle r="120" fill="none" stroke="#ffcb52" stroke-width="6" opacity=".6"/>');
local rays = svg.centred(360, 360, [
  '<g fill="#ffcb52">',
  svg.times(10, function(i) '<path d="M-12 0L0-%d 12 0Z" transform="rotate(%d)"/>' % [[170, 130][i % 2], 36 * i]),
  '</g><g fill="#fff6c8">',
  svg.times(10, function(i) '<path d="M-5 0L0-%d 5 0Z" transform="rotate(%d)"/>' % [[140, 100][i % 2], 36 * i]),
  '</g>',
]);
local smoke = svg.centred(180, 160, '<g fill="#8a86a8" opacity=".8"><circle cx="-30" cy="10" r="46"/><circle cx="26" cy="0" r="54"/><circle cx="0" cy="-30" r="44"/></g><g fill="#c8c5dc" opacity=".8"><circle cx="-36" cy="0" r="28"/><circle cx="14" cy="-24" r="30"/></g>');

// A soft evening over a garden of gold: the sky warms to honey, clouds drift, hills and a lawn at the bottom.
local backdrop = svg.picture(1080, 2400, [
  |||
    <defs>
      <linearGradient id="sky" x2="0" y2="1"><stop stop-color="#b6a1ee"/><stop offset=".35" stop-color="#e8defc"/><stop offset=".7" stop-color="#ffeeb8"/><stop offset="1" stop-color="#ffd9a0"/></linearGradient>
      <radialGradient id="sun"><stop stop-color="#fffaf0"/><stop offset=".4" stop-color="#ffeeb8" stop-opacity=".8"/><stop offset="1" stop-color="#ffeeb8" stop-opacity="0"/></radialGradient>
      <linearGradient id="hills" x2="0" y2="1"><stop stop-color="#b6a1ee"/><stop offset="1" stop-color="#8468cf"/></linearGradient>
      <linearGradient id="lawn" x2="0" y2="1"><stop stop-color="#a9dc7a"/><stop offset="1" stop-color="#5fae55"/></linearGradient>
    </defs>
    <rect width="1080" height="2400" fill="url(#sky)"/>
    <circle cx="760" cy="1500" r="380" fill="url(#sun)"/>
    <g fill="#fffaf0" opacity=".8" filter="url(#soft)">
      <ellipse cx="240" cy="700" rx="170" ry="44"/><ellipse cx="320" cy="670" rx="90" ry="52"/>
      <ellipse cx="850" cy="1020" rx="160" ry="40"/><ellipse cx="300" cy="1360" rx="130" ry="32"/>
    </g>
    <g fill="#ffcb52" opacity=".8">
      <path d="M140 480l6 14 14 6-14 6-6 14-6-14-14-6 14-6z"/><path d="M920 620l5 11 11 5-11 5-5 11-5-11-11-5 11-5z"/>
      <path d="M620 300l4 9 9 4-9 4-4 9-4-9-9-4 9-4z"/><path d="M480 1180l5 11 11 5-11 5-5 11-5-11-11-5 11-5z"/>
    </g>
    <g transform="translate(130 900)">
      <path d="M0-900V-70" stroke="#9c6638" stroke-width="4"/>
      <rect x="-22" y="-84" width="44" height="16" rx="5" fill="#e09c22"/>
      <ellipse cx="0" cy="0" rx="70" ry="62" fill="#dd5f53"/><ellipse cx="-18" cy="-16" rx="30" ry="24" fill="#ff8f7d" opacity=".8"/>
      <g fill="none" stroke="#9e2f2b" stroke-width="3" opacity=".6"><ellipse rx="44" ry="62"/><ellipse rx="18" ry="62"/></g>
      <rect x="-22" y="60" width="44" height="14" rx="5" fill="#e09c22"/><path d="M0 74v50" stroke="#ffcb52" stroke-width="6"/>
    </g>
    <g transform="translate(960 700) scale(.85)">
      <path d="M0-900V-70" stroke="#9c6638" stroke-width="4"/>
      <rect x="-22" y="-84" width="44" height="16" rx="5" fill="#e09c22"/>
      <ellipse cx="0" cy="0" rx="70" ry="62" fill="#dd5f53"/><ellipse cx="-18" cy="-16" rx="30" ry="24" fill="#ff8f7d" opacity=".8"/>
      <g fill="none" stroke="#9e2f2b" stroke-width="3" opacity=".6"><ellipse rx="44" ry="62"/><ellipse rx="18" ry="62"/></g>
      <rect x="-22" y="60" width="44" height="14" rx="5" fill="#e09c22"/><path d="M0 74v50" stroke="#ffcb52" stroke-width="6"/>
    </g>
    <g fill="#fff6c8" stroke="#ffcb52" stroke-width="6" opacity=".9">
      <path d="M560 1000h260a40 40 0 0 0-30-70a50 50 0 0 0-80-40a60 60 0 0 0-110 20a45 45 0 0 0-40 90z"/>
      <path d="M200 1560h220a34 34 0 0 0-26-60a42 42 0 0 0-68-34a52 52 0 0 0-94 18a38 38 0 0 0-32 76z"/>
    </g>
    <path d="M0 1850C180 1740 380 1760 560 1820S900 1760 1080 1800V2400H0Z" fill="url(#hills)" opacity=".55"/>
    <path d="M0 1960C220 1900 420 1930 600 1960S920 1920 1080 1940V2400H0Z" fill="url(#lawn)"/>
    <g fill="#4f9440" opacity=".5"><ellipse cx="180" cy="2100" rx="120" ry="14"/><ellipse cx="860" cy="2160" rx="150" ry="16"/><ellipse cx="520" cy="2300" rx="200" ry="18"/></g>
    <g fill="#fffaf0"><circle cx="120" cy="2020" r="7"/><circle cx="940" cy="2060" r="6"/><circle cx="700" cy="2240" r="7"/><circle cx="320" cy="2260" r="6"/></g>
    <g fill="#ff8f7d"><circle cx="160" cy="2040" r="6"/><circle cx="900" cy="2030" r="5"/><circle cx="760" cy="2220" r="6"/></g>
  |||,
], 'data-scale="0.5"');

{
  bean1: bean(0),
  bean2: bean(1),
  bean3: bean(2),
  bomb: bomb,
  bowlBack: svg.picture(440, 120, [defs] + bowlBackBody),
  bowlFront: svg.picture(440, 280, [defs] + bowlFrontBody),
  fxFlash: flash,
  fxRing: ring,
  fxRays: rays,
  fxSmoke: smoke,
  backdrop: backdrop,
  '/icons/maoBi': svg.picture(400, 320, [
    defs,
    '<ellipse cx="200" cy="298" rx="150" ry="16" fill="url(#spot)"/>',
    '<g transform="translate(80 118) scale(.55)">%s</g>' % std.join('', bowlBackBody),
    '<g transform="translate(200 96) rotate(20) scale(.8)">%s</g>' % beanBody,
    '<g transform="translate(118 40) rotate(-30) scale(.6)">%s</g>' % beanBody,
    '<g transform="translate(300 50) rotate(10) scale(.7)">%s</g>' % beanBody,
    '<g transform="translate(80 127.4) scale(.55)">%s</g>' % std.join('', bowlFrontBody),
  ]),
}
