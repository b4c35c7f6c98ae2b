local svg = import 'svg.libsonnet';

local brass = |||
  <linearGradient id="brass" x1="0" x2="1"><stop stop-color="#7a4a16"/><stop offset=".16" stop-color="#c98a2e"/><stop offset=".34" stop-color="#ffe6a0"/><stop offset=".46" stop-color="#f0c15a"/><stop offset=".78" stop-color="#b57424"/><stop offset="1" stop-color="#6b3f12"/></linearGradient>
  <linearGradient id="lip" x1="0" x2="1"><stop stop-color="#a8692a"/><stop offset=".3" stop-color="#fff2c8"/><stop offset=".55" stop-color="#f7d27a"/><stop offset="1" stop-color="#8f5a20"/></linearGradient>
  <radialGradient id="hollow" cx=".42" cy=".75" r=".7"><stop stop-color="#e7b45a"/><stop offset=".5" stop-color="#9c6226"/><stop offset="1" stop-color="#5e3612"/></radialGradient>
|||;

// A brass singing bowl seen a little from above: its mouth, the dark hollow inside, engraved bands and a bright lip.
local bowlBody = [
  brass,
  '<path d="M-290-100C-286 40-200 150-80 170H80C200 150 286 40 290-100Z" fill="url(#brass)"/>',
  '<path d="M-250-40C-236 40-170 104-90 124" fill="none" stroke="#fff6d6" stroke-width="14" stroke-linecap="round" opacity=".55"/>',
  '<path d="M-281-60C-270 0-240 40-200 70M281-60C270 0 240 40 200 70" fill="none" stroke="#6b3f12" stroke-width="3" opacity=".35"/>',
  '<path d="M-286-74C-140-40 140-40 286-74M-276-30C-136 4 136 4 276-30" fill="none" stroke="#6b3f12" stroke-width="4" opacity=".45"/>',
  '<path d="M-286-70C-140-36 140-36 286-70" fill="none" stroke="#ffe9a8" stroke-width="3" opacity=".7" transform="translate(0 5)"/>',
  '<g opacity=".5" fill="none" stroke="#6b3f12" stroke-width="3">' + svg.times(9, function(i) '<path d="M%d -52l10 12l10 -12"/>' % (-200 + 46 * i)) + '</g>',
  '<ellipse cx="0" cy="168" rx="84" ry="10" fill="#5e3612" opacity=".5"/>',
  '<ellipse cy="-100" rx="292" ry="64" fill="url(#lip)"/>',
  '<ellipse cy="-96" rx="268" ry="52" fill="url(#hollow)"/>',
  '<ellipse cx="60" cy="-86" rx="120" ry="22" fill="#ffe3a0" opacity=".35"/>',
  '<ellipse cy="-100" rx="290" ry="63" fill="none" stroke="#fff7dc" stroke-width="4" opacity=".8"/>',
  '<path d="M-230-128A290 63 0 0 1-60-162" fill="none" stroke="#fff" stroke-width="7" stroke-linecap="round" opacity=".8"/>',
];

// A round cushion of coral silk, with the bowl's seat pressed into it and a tassel at the front.
local cushionBody = [
  '<radialGradient id="silk" cx=".4" cy=".3" r=".8"><stop stop-color="#ffc2b6"/><stop offset=".55" stop-color="#ff8f7d"/><stop offset="1" stop-color="#c54c44"/></radialGradient>',
  '<ellipse cy="40" rx="350" ry="110" fill="#3d3a50" opacity=".25" filter="url(#soft)"/>',
  '<ellipse cy="14" rx="330" ry="104" fill="#b9473e"/>',
  '<ellipse rx="330" ry="100" fill="url(#silk)"/>',
  '<ellipse cy="-6" rx="210" ry="56" fill="#c54c44" opacity=".55"/>',
  '<ellipse cy="-2" rx="180" ry="44" fill="#a73c36" opacity=".55"/>',
  '<path d="M-300-20C-200-86 200-86 300-20" fill="none" stroke="#fff" stroke-width="8" stroke-linecap="round" opacity=".35"/>',
  '<g stroke="#ffcb52" stroke-linecap="round"><path d="M0 96v44" stroke-width="6"/><path d="M-8 150l-4 40M0 150v44M8 150l4 40" stroke-width="5"/></g>',
  '<circle cy="146" r="12" fill="url(#honey-ball)" stroke="#e09c22" stroke-width="3"/>',
];

// A low round table of wood.
local table = svg.centred(1060, 420, [
  '<ellipse cy="150" rx="470" ry="80" fill="#3d3a50" opacity=".25" filter="url(#soft)"/>',
  '<path d="M-330 40L-350 170H-300L-286 40ZM330 40L350 170H300L286 40Z" fill="#8a5630"/>',
  '<path d="M-480 0V44C-480 110-264 150 0 150C264 150 480 110 480 44V0Z" fill="#9c6638"/>',
  '<path d="M-480 0V44C-480 110-264 150 0 150C264 150 480 110 480 44V0Z" filter="url(#grain)"/>',
  '<ellipse rx="480" ry="110" fill="url(#wood)"/>',
  '<ellipse rx="480" ry="110" filter="url(#grain)"/>',
  '<ellipse rx="476" ry="107" fill="none" stroke="#fff3dc" stroke-width="5" opacity=".55"/>',
]);

// The wall and the floor of a quiet room, with a round paper window behind the bowl.
local room = svg.centred(1280, 2600, [
  '<linearGradient id="wall" x2="0" y2="1"><stop stop-color="#e8defc"/><stop offset="1" stop-color="#d6c8f6"/></linearGradient>',
  '<linearGradient id="floor" x2="0" y2="1"><stop stop-color="#dfab6b"/><stop offset="1" stop-color="#c98f52"/></linearGradient>',
  '<radialGradient id="paper" cx=".45" cy=".4" r=".6"><stop stop-color="#fffaf0"/><stop offset=".8" stop-color="#fdf1dc"/><stop offset="1" stop-color="#f3dfbf"/></radialGradient>',
  '<rect x="-640" y="-1300" width="1280" height="2600" fill="url(#wall)"/>',
  '<circle cy="-260" r="336" fill="#b6a1ee" opacity=".35"/>',
  '<circle cy="-260" r="312" fill="#9c6638"/><circle cy="-260" r="294" fill="url(#paper)"/>',
  '<g stroke="#c99c68" stroke-width="8" opacity=".7"><clipPath id="pane"><circle cy="-260" r="294"/></clipPath><path clip-path="url(#pane)" d="M-98-560V40M98-560V40M-300-358H300M-300-162H300"/></g>',
  '<circle cy="-260" r="294" fill="none" stroke="#fff" stroke-width="8" opacity=".5"/>',
  '<rect x="-640" y="250" width="1280" height="1050" fill="url(#floor)"/>',
  '<rect x="-640" y="250" width="1280" height="1050" filter="url(#grain)" opacity=".8"/>',
  '<g stroke="#9c6638" stroke-width="4" opacity=".35">' + svg.times(9, function(i) '<path d="M%d 250L%d 1300"/>' % [-560 + 140 * i, (-560 + 140 * i) * 2.4]) + '</g>',
  '<rect x="-640" y="236" width="1280" height="22" fill="#b57a45"/><rect x="-640" y="232" width="1280" height="8" fill="#f6d9a8"/>',
], 'data-scale="0.5" data-atlas="no"');

// A stick with a suede head. It turns about its handle's end, on the right.
local stickBody = [
  '<linearGradient id="handle" x2="0" y2="1"><stop stop-color="#f6d9a8"/><stop offset=".45" stop-color="#c98a50"/><stop offset="1" stop-color="#7c4a24"/></linearGradient>',
  '<radialGradient id="suede" cx=".38" cy=".3" r=".8"><stop stop-color="#f3b6a0"/><stop offset=".6" stop-color="#c9705c"/><stop offset="1" stop-color="#8a3f34"/></radialGradient>',
  '<path d="M-120-11L176-15A15 15 0 0 1 176 15L-120 11Z" fill="url(#handle)" stroke="#7c4a24" stroke-width="3"/>',
  '<path d="M-100-6L170-9" stroke="#fff" stroke-width="4" stroke-linecap="round" opacity=".5"/>',
  '<path d="M120-14V14M132-14V14M144-15V15" stroke="#7c4a24" stroke-width="3" opacity=".6"/>',
  '<ellipse cx="-126" cy="4" rx="54" ry="46" fill="#5e2e26" opacity=".35"/>',
  '<ellipse cx="-128" rx="54" ry="46" fill="url(#suede)" stroke="#8a3f34" stroke-width="3"/>',
  '<path d="M-100-40C-86-20-86 20-100 40" fill="none" stroke="#8a3f34" stroke-width="3" opacity=".6"/>',
  '<ellipse cx="-146" cy="-20" rx="16" ry="9" fill="#fff" opacity=".45" transform="rotate(-25 -146 -20)"/>',
];

// A ring of sound spreading from the rim.
local wave = svg.centred(660, 180, '<ellipse rx="310" ry="72" fill="none" stroke="#fff" stroke-width="10"/><ellipse rx="310" ry="72" fill="none" stroke="#fff" stroke-width="26" opacity=".25" filter="url(#soft)"/>');

// A floating word: honey letters with a cream outline and a soft glow.
local word(text, size) = svg.centred(180, 64, [
  svg.blur('glow', 5),
  '<linearGradient id="gold" x2="0" y2="1"><stop stop-color="#ffe08a"/><stop offset="1" stop-color="#e09c22"/></linearGradient>',
  local letters(more) = '<text y="%d" font-size="%d" text-anchor="middle" font-family="Quicksand, Noto Sans CJK SC" font-weight="700" %s>%s</text>' % [size * 0.36, size, more, text];
  std.join('', [
    letters('fill="#fffaf0" stroke="#fffaf0" stroke-width="11" stroke-linejoin="round" opacity=".5" filter="url(#glow)"'),
    letters('fill="#fffaf0" stroke="#fffaf0" stroke-width="6" stroke-linejoin="round"'),
    letters('fill="url(#gold)" stroke="#b9701c" stroke-width="1.3"'),
  ]),
], 'data-scale="2"');

local words = {
  cn: ['平静 +1', '烦恼 -1', '好运 +1', '自在 +1'],
  en: ['Calm +1', 'Worry -1', 'Luck +1', 'Ease +1'],
};

{
  bowl: svg.centred(620, 440, bowlBody),
  cushion: svg.centred(760, 320, cushionBody),
  table: table,
  room: room,
  stick: svg.centred(380, 110, stickBody, 'data-pivot="0.96 0.5"'),
  wave: wave,
  // The toy in the menu: the bowl on its cushion, and the stick raised over it.
  '/icons/qiaoBo': svg.picture(400, 320, ['<g transform="translate(196 232) scale(.5)">'] + cushionBody
                                         + ['</g><g transform="translate(190 172) scale(.5)">'] + bowlBody
                                         + ['</g><g transform="translate(300 96) rotate(-28) scale(.55)">'] + stickBody + ['</g>']),
}
+ { ['word-cn' + (i + 1)]: word(words.cn[i], 32) for i in std.range(0, 3) }
+ { ['word-en' + (i + 1)]: word(words.en[i], 33) for i in std.range(0, 3) }
