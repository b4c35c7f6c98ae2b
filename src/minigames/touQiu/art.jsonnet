local svg = import 'svg.libsonnet';

// Each skin is 380 across with the ball's rim at 170, lit from the upper left, with its shade on the right.
local shade = '<radialGradient id="shade" cx=".35" cy=".3" r=".75"><stop stop-color="#fff" stop-opacity=".35"/><stop offset=".55" stop-color="#fff" stop-opacity="0"/><stop offset="1" stop-color="#3d3a50" stop-opacity=".32"/></radialGradient>';
local finish = [
  '<circle r="170" fill="url(#shade)"/>',
  '<circle r="167" fill="none" stroke="#fff" stroke-width="4" opacity=".35"/>',
  '<ellipse cx="-70" cy="-92" rx="44" ry="22" transform="rotate(-38 -70 -92)" fill="#fff" opacity=".55"/>',
];
local skinBody(body) = [shade, '<circle cx="6" cy="12" r="172" fill="#3d3a50" opacity=".25" filter="url(#soft)"/>'] + body + finish;
local skin(body) = svg.centred(380, 380, skinBody(body));

// A tomato pincushion: plump segments and a felt leaf at its crown.
local tomatoBody = [
  '<radialGradient id="tomato" cx=".4" cy=".35" r=".7"><stop stop-color="#ffb3a3"/><stop offset=".5" stop-color="#ff6f5c"/><stop offset="1" stop-color="#c8413a"/></radialGradient>',
  '<circle r="170" fill="url(#tomato)"/>',
  svg.times(8, function(i) '<path d="M0 0Q%s %s 0 -170" fill="none" stroke="#b8362f" stroke-width="5" opacity=".5" transform="rotate(%s)"/>' % [60, -85, 45 * i]),
  '<g fill="#5fae4a" stroke="#3f7a32" stroke-width="4" stroke-linejoin="round">',
  svg.times(5, function(i) '<path d="M0 0C10-20 8-44 0-62C-8-44-10-20 0 0Z" transform="rotate(%s)"/>' % (72 * i)),
  '</g><circle r="14" fill="#8fcb5a" stroke="#3f7a32" stroke-width="4"/>',
];
local tomato = skin(tomatoBody);

// An orange: pitted peel and a navel.
local orange = skin([
  '<radialGradient id="peel" cx=".4" cy=".35" r=".7"><stop stop-color="#ffe08a"/><stop offset=".5" stop-color="#ffaa2e"/><stop offset="1" stop-color="#d9731c"/></radialGradient>',
  '<circle r="170" fill="url(#peel)"/>',
  svg.scatter(70, 3, function(pick, i)
    local a = pick(0, 0, 6.283), r = 160 * std.sqrt(pick(1, 0.02, 1));
    '<circle cx="%s" cy="%s" r="%s" fill="#e08a1e" opacity=".45"/>' % [r * std.cos(a), r * std.sin(a), pick(2, 2.5, 5)]),
  '<circle cx="0" cy="0" r="16" fill="#e09c22"/><path d="M-8-4L8 4M-8 5L8-5M0-9V9" stroke="#b06a14" stroke-width="3" stroke-linecap="round"/>',
  '<path d="M30 -150q24 -30 60 -26q-18 30 -60 26Z" fill="#8fcb5a" stroke="#4f9440" stroke-width="4"/>',
]);

// A ball of yarn, wound round and round.
local yarn = skin([
  '<radialGradient id="wool" cx=".4" cy=".35" r=".7"><stop stop-color="#e8defc"/><stop offset=".5" stop-color="#b6a1ee"/><stop offset="1" stop-color="#7a5cc4"/></radialGradient>',
  '<circle r="170" fill="url(#wool)"/>',
  '<clipPath id="ball"><circle r="168"/></clipPath><g clip-path="url(#ball)" fill="none" stroke-linecap="round">',
  svg.times(9, function(i) '<ellipse rx="%s" ry="180" transform="rotate(%s)" stroke="#8468cf" stroke-width="7" opacity=".55"/><ellipse rx="%s" ry="180" transform="rotate(%s)" stroke="#f4efff" stroke-width="3" opacity=".6"/>' % [40 + 14 * i, 20 * i, 36 + 14 * i, 20 * i]),
  '</g>',
]);

// The pin: its point reaches 8 past the top of the picture's box, which is 260 tall; its head is at the bottom.
local pin = svg.picture(60, 280, [
  '<linearGradient id="steel" x2="1"><stop stop-color="#f4f6fb"/><stop offset=".5" stop-color="#b9bfd0"/><stop offset="1" stop-color="#7e8598"/></linearGradient>',
  '<radialGradient id="head" cx=".38" cy=".32" r=".7"><stop stop-color="#ffe6a8"/><stop offset=".5" stop-color="#ffcb52"/><stop offset="1" stop-color="#d98a12"/></radialGradient>',
  '<path d="M26 246V24L30 6L34 24V246Z" fill="#3d3a50" opacity=".2" transform="translate(4 4)"/>',
  '<path d="M26 246V24L30 4L34 24V246Z" fill="url(#steel)" stroke="#6d7386" stroke-width="1.5"/>',
  '<circle cx="33" cy="252" r="23" fill="#3d3a50" opacity=".25" filter="url(#soft)"/>',
  '<circle cx="30" cy="248" r="23" fill="url(#head)" stroke="#b06a14" stroke-width="3"/>',
  '<ellipse cx="23" cy="240" rx="8" ry="5" transform="rotate(-30 23 240)" fill="#fff" opacity=".85"/>',
]);

local hub = svg.centred(150, 150, [
  '<circle cx="3" cy="6" r="62" fill="#3d3a50" opacity=".25" filter="url(#soft)"/>',
  '<circle r="60" fill="#ecd9b8"/><circle cy="-3" r="57" fill="url(#cream)"/>',
  '<circle cy="-3" r="52" fill="none" stroke="url(#rim)" stroke-width="4"/>',
]);

local shoot = svg.centred(240, 240, [
  '<circle cx="4" cy="14" r="100" fill="#3d3a50" opacity=".25" filter="url(#soft)"/>',
  '<circle cy="10" r="98" fill="#dd5f53"/><circle r="98" fill="url(#coral)"/>',
  '<circle r="90" fill="none" stroke="url(#rim)" stroke-width="6"/>',
  '<path d="M0-52L34-8H14V46H-14V-8H-34Z" fill="#fffaf0" stroke="#fffaf0" stroke-width="8" stroke-linejoin="round"/>',
]);

local sky = svg.picture(1080, 2400, [
  '<linearGradient id="dusk" x2=".2" y2="1"><stop stop-color="#e8defc"/><stop offset=".6" stop-color="#d3ecfd"/><stop offset="1" stop-color="#c9f2e0"/></linearGradient>',
  '<rect width="1080" height="2400" fill="url(#dusk)"/>',
  // Rings that spread from where the ball turns.
  '<g fill="none" stroke="#fff" opacity=".5">',
  svg.times(6, function(i) '<circle cx="540" cy="920" r="%s" stroke-width="%s"/>' % [260 + 120 * i, 14 - 2 * i]),
  '</g>',
  svg.scatter(26, 7, function(pick, i)
    '<circle cx="%s" cy="%s" r="%s" fill="%s" opacity=".5"/>' % [pick(0, 20, 1060), pick(1, 40, 2360), pick(2, 5, 14), ['#fffaf0', '#b6a1ee', '#82c4f2'][i % 3]]),
], 'data-scale="0.5"');

{
  skin1: tomato,
  skin2: orange,
  skin3: yarn,
  pin: pin,
  hub: hub,
  shoot: shoot,
  sky: sky,
  '/icons/touQiu': svg.picture(400, 320, [
    '<g transform="translate(200 148) scale(.36)">',
    std.join('', ['<g transform="rotate(%s) translate(-30 150)"><g transform="scale(1 1)">%s</g></g>' % [a, '<path d="M26 246V24L30 4L34 24V246Z" fill="#b9bfd0" stroke="#6d7386" stroke-width="3"/><circle cx="30" cy="248" r="23" fill="#ffcb52" stroke="#b06a14" stroke-width="4"/>'] for a in [-30, 20, 75, 140, 200]]),
    std.join('', skinBody(tomatoBody)),
    '</g>',
    '<g transform="translate(190 232) scale(.33)"><path d="M26 246V24L30 4L34 24V246Z" fill="#b9bfd0" stroke="#6d7386" stroke-width="3"/><circle cx="30" cy="248" r="23" fill="#ffcb52" stroke="#b06a14" stroke-width="4"/></g>',
  ]),
}
