// The four pictures of the jigsaw, each 1200 by 900.
local svg = import 'svg.libsonnet';

local gull(x, y, s) = '<path transform="translate(%s %s) scale(%s)" d="M-20 0q10-12 20 0q10-12 20 0" fill="none" stroke="#5a3d5c" stroke-width="4" stroke-linecap="round"/>' % [x, y, s];
local cloud(x, y, s, o=0.9) = '<path transform="translate(%s %s) scale(%s)" d="M-100 40a40 40 0 0 1 4-80a62 62 0 0 1 116-18a46 46 0 0 1 72 24a37 37 0 0 1 4 74z" fill="#fff" opacity="%s"/>' % [x, y, s, o];
local pine(x, y, s, c) = '<g transform="translate(%s %s) scale(%s)"><rect x="-6" y="-10" width="12" height="30" fill="#4a3428"/><path d="M0-150L-45-60H-25L-60 10H60L25-60H45z" fill="%s"/></g>' % [x, y, s, c];
local fish(x, y, s, body, fin, flip=1) = |||
  <g transform="translate(%(x)s %(y)s) scale(%(sx)s %(s)s)"><path d="M-40 0q40-44 80 0q-40 44-80 0z" fill="%(body)s"/><path d="M-36 0l-30-24v48z" fill="%(fin)s"/>
  <path d="M-6-22q10 22 0 44" fill="none" stroke="%(fin)s" stroke-width="5"/><circle cx="22" cy="-6" r="6" fill="#fff"/><circle cx="24" cy="-6" r="3" fill="#2b2a3a"/></g>
||| % { x: x, y: y, s: s, sx: s * flip, body: body, fin: fin };
local balloon(x, y, s, a, b) = |||
  <g transform="translate(%(x)s %(y)s) scale(%(s)s)"><path d="M0-130C-80-130-100-60-90-20C-80 20-30 50-18 80H18C30 50 80 20 90-20C100-60 80-130 0-130z" fill="%(a)s"/>
  <path d="M0-130C-35-130-45-60-40-20C-36 20-12 50-6 80H6C12 50 36 20 40-20C45-60 35-130 0-130z" fill="%(b)s"/>
  <path d="M-70-100q-10 30 0 70" fill="none" stroke="#fff" stroke-width="8" opacity=".45" stroke-linecap="round"/>
  <path d="M-18 80L-14 108M18 80L14 108" stroke="#6b4a30" stroke-width="3"/><rect x="-18" y="106" width="36" height="28" rx="5" fill="#a86c3c"/></g>
||| % { x: x, y: y, s: s, a: a, b: b };

{
  lighthouse: [
    '<linearGradient id="dusk" x2="0" y2="1"><stop stop-color="#6c5bb8"/><stop offset=".45" stop-color="#f59ab0"/><stop offset=".62" stop-color="#ffd08a"/></linearGradient>',
    '<linearGradient id="sea" x2="0" y2="1"><stop stop-color="#4a7fc4"/><stop offset="1" stop-color="#27487a"/></linearGradient>',
    svg.rect(0, 0, 1200, 900, 0, 'fill="url(#dusk)"'),
    '<circle cx="820" cy="540" r="120" fill="#ffe7a8"/><circle cx="820" cy="540" r="90" fill="#fff3cc"/>',
    cloud(300, 180, 0.9, 0.6) + cloud(980, 260, 0.7, 0.5) + cloud(620, 120, 0.5, 0.4),
    '<rect y="560" width="1200" height="340" fill="url(#sea)"/>',
    std.join('', ['<path d="M%d %dh%d" stroke="#ffe0a8" stroke-width="6" stroke-linecap="round" opacity=".7"/>' % [700 + 20 * (i % 3) - 10 * i, 590 + 26 * i, 240 - 30 * i] for i in std.range(0, 6)]),
    std.join('', ['<path d="M%d %dq30-14 60 0" fill="none" stroke="#8fb6e8" stroke-width="4" opacity=".6"/>' % [80 + 170 * (i % 6) + 40 * (i % 2), 640 + 60 * std.floor(i / 6)] for i in std.range(0, 17)]),
    '<path d="M0 900V700Q90 640 200 660Q300 610 420 690Q470 760 520 900z" fill="#4b3b52"/><path d="M0 900V760Q120 720 240 750Q360 730 460 900z" fill="#6a5370"/>',
    '<g transform="translate(250 660)"><path d="M-50 0L-34-330H34L50 0z" fill="#fffaf0"/>',
    std.join('', ['<path d="M%.1f %dL%.1f %dH%.1f L%.1f %dz" fill="#e8594a"/>' % [-50 + 16 * f / 330, -f, -50 + 16 * (f + 50) / 330, -(f + 50), 50 - 16 * (f + 50) / 330, 50 - 16 * f / 330, -f] for f in [30, 150, 270]]),
    '<rect x="-50" y="-380" width="100" height="50" rx="6" fill="#3d3a50"/><rect x="-34" y="-372" width="68" height="36" fill="#ffe89a"/><path d="M-60-380H60L0-440z" fill="#e8594a"/>',
    '<path d="M34-356L420-420V-300z" fill="#fff3b0" opacity=".35"/></g>',
    '<g transform="translate(640 700)"><path d="M-70 0H70L50 30H-50z" fill="#fffaf0"/><path d="M0-4V-130L60-10z" fill="#ffd08a"/><path d="M-6-4V-110L-60-10z" fill="#fff"/></g>',
    gull(480, 260, 1.2) + gull(540, 300, 0.9) + gull(1050, 160, 1),
  ],
  balloons: [
    '<linearGradient id="day" x2="0" y2="1"><stop stop-color="#7cc4f5"/><stop offset=".7" stop-color="#dff1fd"/></linearGradient>',
    svg.rect(0, 0, 1200, 900, 0, 'fill="url(#day)"'),
    '<circle cx="1040" cy="130" r="70" fill="#fff2a8"/>',
    cloud(200, 160, 1) + cloud(760, 110, 0.7) + cloud(1020, 330, 0.6) + cloud(420, 380, 0.5, 0.7),
    '<path d="M0 640Q200 520 420 600T860 560T1200 590V900H0z" fill="#a8dc8c"/>',
    '<path d="M0 720Q260 620 560 700T1200 680V900H0z" fill="#7cc46a"/>',
    '<path d="M0 820Q300 740 640 800T1200 780V900H0z" fill="#5aa856"/>',
    std.join('', ['<g transform="translate(%d %d)"><rect x="-30" y="-40" width="60" height="40" fill="#fffaf0"/><path d="M-38-38L0-72L38-38z" fill="%s"/><rect x="-8" y="-24" width="16" height="24" fill="#8a5a3a"/></g>' % [x[0], x[1], x[2]] for x in [[300, 700, '#e8594a'], [390, 712, '#4a94d0'], [860, 690, '#e09c22']]]),
    std.join('', ['<g transform="translate(%d %d)"><rect x="-5" y="-20" width="10" height="24" fill="#6b4a30"/><circle cy="-40" r="28" fill="#4f9440"/><circle cx="-8" cy="-48" r="12" fill="#8fcb5a"/></g>' % [x[0], x[1]] for x in [[180, 690], [520, 730], [1000, 700], [1080, 720], [700, 800]]]),
    balloon(330, 330, 1.1, '#ff8f7d', '#ffcb52'),
    balloon(720, 250, 0.8, '#82c4f2', '#fffaf0'),
    balloon(980, 470, 0.6, '#b6a1ee', '#8fcb5a'),
    gull(560, 420, 0.8) + gull(600, 440, 0.6),
  ],
  reef: [
    '<linearGradient id="deep" x2="0" y2="1"><stop stop-color="#5fd0d8"/><stop offset="1" stop-color="#1f6b9a"/></linearGradient>',
    svg.rect(0, 0, 1200, 900, 0, 'fill="url(#deep)"'),
    std.join('', ['<path d="M%d 0L%d 900H%dL%d 0z" fill="#fff" opacity=".08"/>' % [120 + 260 * i, 20 + 260 * i, 120 + 260 * i, 200 + 260 * i] for i in std.range(0, 4)]),
    '<path d="M0 760Q300 700 600 760T1200 740V900H0z" fill="#f2d9a0"/><path d="M0 820Q320 790 620 830T1200 810V900H0z" fill="#e6c484"/>',
    '<g fill="#ff8f7d"><path d="M140 780V660q0-30 20-50M160 680q30-30 30-70M150 700q-40-20-50-70" stroke="#ff8f7d" stroke-width="22" stroke-linecap="round" fill="none"/></g>',
    '<g transform="translate(980 760)" fill="none" stroke="#f59ac6" stroke-width="20" stroke-linecap="round"><path d="M0 20V-80q0-40 40-70M0-60q-40-30-40-80M0-20q50-10 70-60"/></g>',
    std.join('', ['<path d="M%d 800q-30-80 0-160q30-80 0-160" fill="none" stroke="%s" stroke-width="16" stroke-linecap="round"/>' % [x[0], x[1]] for x in [[330, '#4f9440'], [370, '#8fcb5a'], [860, '#4f9440'], [900, '#7cc46a']]]),
    '<path transform="translate(620 800) rotate(12)" d="M0-40L11-14L40-12L18 6L26 36L0 20L-26 36L-18 6L-40-12L-11-14z" fill="#ffcb52" stroke="#e09c22" stroke-width="4" stroke-linejoin="round"/>',
    '<g transform="translate(480 790)"><ellipse rx="60" ry="26" fill="#b6a1ee"/><path d="M-50-6q50-40 100 0" fill="none" stroke="#8468cf" stroke-width="6"/></g>',
    fish(520, 300, 1.6, '#ffab5e', '#ff8f7d'),
    fish(820, 420, 1.2, '#ffcb52', '#e09c22', -1),
    fish(300, 480, 1, '#82c4f2', '#4a94d0'),
    fish(720, 600, 0.8, '#f59ac6', '#cf5f98', -1),
    fish(1000, 220, 0.7, '#8fcb5a', '#4f9440', -1),
    std.join('', ['<circle cx="%d" cy="%d" r="%d" fill="none" stroke="#fff" stroke-width="3" opacity=".7"/>' % [x[0], x[1], x[2]] for x in [[600, 220, 10], [610, 180, 7], [596, 150, 5], [880, 360, 8], [890, 330, 5], [200, 300, 9]]]),
  ],
  campfire: [
    '<linearGradient id="night" x2="0" y2="1"><stop stop-color="#1f2a5a"/><stop offset=".6" stop-color="#4a4a8f"/></linearGradient>',
    svg.rect(0, 0, 1200, 900, 0, 'fill="url(#night)"'),
    svg.scatter(60, 7, function(pick, i) '<circle cx="%.0f" cy="%.0f" r="%.1f" fill="#fff" opacity="%.2f"/>' % [pick(0, 0, 1200), pick(1, 0, 420), pick(2, 1.5, 4), pick(3, 0.4, 1)]),
    '<circle cx="900" cy="150" r="90" fill="#fff6d8" opacity=".15"/><circle cx="900" cy="150" r="64" fill="#fff6d8"/><circle cx="880" cy="135" r="10" fill="#e8dfc0"/><circle cx="918" cy="170" r="7" fill="#e8dfc0"/>',
    '<path d="M0 520L200 300L360 470L560 240L800 500L980 330L1200 520V900H0z" fill="#6a6fb8"/>',
    '<path d="M200 300L160 344L182 336L200 352L220 334L242 348z" fill="#eef0ff" opacity=".85"/>',
    '<path d="M560 240L508 300L534 290L556 310L580 288L612 302z" fill="#eef0ff" opacity=".85"/>',
    '<path d="M980 330L944 370L964 362L980 376L996 360L1018 372z" fill="#eef0ff" opacity=".85"/>',
    '<rect y="560" width="1200" height="120" fill="#2e5c8a"/><path d="M860 580h80M840 610h120M870 640h60" stroke="#fff6d8" stroke-width="5" opacity=".5" stroke-linecap="round"/>',
    '<path d="M0 600Q300 560 600 620T1200 600V900H0z" fill="#2f5a3a"/><path d="M0 700Q400 660 800 720T1200 710V900H0z" fill="#3f7244"/>',
    pine(80, 640, 1.4, '#1e4a2e') + pine(170, 660, 1.1, '#255a36') + pine(1100, 650, 1.5, '#1e4a2e') + pine(1010, 680, 1, '#255a36'),
    '<g transform="translate(420 760)"><path d="M-130 40L0-140L130 40z" fill="#ff8f7d"/><path d="M0-140L-40 40H40z" fill="#ffd08a"/><path d="M0-140L-130 40H-100z" fill="#dd5f53"/></g>',
    '<g transform="translate(720 790)"><ellipse cy="34" rx="90" ry="18" fill="#1e3a24" opacity=".6"/><path d="M-60 30L60 10M-60 10L60 30" stroke="#8a5a3a" stroke-width="16" stroke-linecap="round"/>',
    '<path d="M0 20C-50 10-40-40-10-80C-10-40 10-50 20-90C50-40 50 10 0 20z" fill="#ff8f3a"/><path d="M0 20C-24 14-20-16 0-40C10-16 24 6 0 20z" fill="#ffe07a"/></g>',
    '<radialGradient id="glow"><stop stop-color="#ffb060" stop-opacity=".35"/><stop offset="1" stop-color="#ffb060" stop-opacity="0"/></radialGradient>',
    '<circle cx="720" cy="770" r="220" fill="url(#glow)"/>',
  ],
}
