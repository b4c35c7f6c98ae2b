local svg = import 'svg.libsonnet';

// A beach at noon: sky, a strip of sea with glints, and the sand that the coconuts fall on.
local backdrop = svg.centred(1080, 2400, [
  '<linearGradient id="air" x2="0" y2="1"><stop stop-color="#82c4f2"/><stop offset=".6" stop-color="#d3ecfd"/><stop offset="1" stop-color="#fffaf0"/></linearGradient>',
  '<linearGradient id="sea" x2="0" y2="1"><stop stop-color="#4a94d0"/><stop offset="1" stop-color="#7fd8b6"/></linearGradient>',
  '<rect x="-540" y="-1200" width="1080" height="2400" fill="url(#air)"/>',
  '<g fill="#fff" opacity=".85"><ellipse cx="-300" cy="-760" rx="120" ry="40"/><ellipse cx="-230" cy="-790" rx="80" ry="46"/><ellipse cx="280" cy="-560" rx="100" ry="32"/><ellipse cx="330" cy="-585" rx="70" ry="38"/></g>',
  '<rect x="-540" y="280" width="1080" height="260" fill="url(#sea)"/>',
  svg.scatter(30, 3, function(pick, i) '<path d="M%.2f %.2fh%.2f" stroke="#fff" stroke-width="5" stroke-linecap="round" opacity=".6"/>' % [pick(0, -520, 480), pick(1, 300, 520), pick(2, 20, 60)]),
  '<path d="M-540 270Q-300 256 0 268T540 262V290H-540Z" fill="#d3ecfd" opacity=".7"/>',
  // Wet sand along the water, seen between the sea and the dry sand on a tall screen.
  '<linearGradient id="wet" x2="0" y2="1"><stop stop-color="#e2c497"/><stop offset=".4" stop-color="#eed3a6"/><stop offset="1" stop-color="#f6d9a8"/></linearGradient>',
  '<rect x="-540" y="536" width="1080" height="664" fill="url(#wet)"/>',
  '<path d="M-540 540Q-400 556 -260 542T20 546T300 540T540 548" fill="none" stroke="#fff" stroke-width="8" opacity=".8"/>',
], 'data-atlas="no" data-scale="0.5"');

// The sand, whose top edge is the ground that stops the coconuts.
local sand = svg.picture(1080, 900, [
  '<linearGradient id="dune" x2="0" y2="1"><stop stop-color="#fff1c9"/><stop offset=".3" stop-color="#f6d9a8"/><stop offset="1" stop-color="#dfab6b"/></linearGradient>',
  '<path d="M0 40Q270 -6 540 28T1080 20V900H0Z" fill="url(#dune)"/>',
  '<path d="M0 40Q270 -6 540 28T1080 20" fill="none" stroke="#fff" stroke-width="10" opacity=".5"/>',
  svg.scatter(140, 9, function(pick, i) '<circle cx="%.2f" cy="%.2f" r="%.2f" fill="%s" opacity=".35"/>' % [pick(0, 0, 1080), pick(1, 60, 900), pick(2, 1.5, 4), ['#9c6638', '#fff'][i % 2]]),
  '<g transform="translate(860 160)"><path d="M0 0C20-30 60-30 80 0C60 10 20 10 0 0Z" fill="#ff8f7d"/><path d="M40-18V4M20-10L30 4M60-10L50 4" stroke="#dd5f53" stroke-width="4" stroke-linecap="round"/></g>',
  '<g transform="translate(160 240) rotate(-20)"><path d="M0 0L12-40L24 0L60 6L28 20L30 56L8 28L-26 40L-10 10L-40-14Z" fill="#ffcb52"/><circle cx="10" cy="8" r="6" fill="#e09c22"/></g>',
], 'data-atlas="no" data-scale="0.6" data-pivot="0.5 1"');

// The trunk, leaning a little, ringed, and hanging down from the crown (its top is the pivot).
local trunk = svg.picture(300, 1700, [
  '<linearGradient id="bark" x2="1"><stop stop-color="#9c6638"/><stop offset=".35" stop-color="#dfab6b"/><stop offset=".7" stop-color="#c98d52"/><stop offset="1" stop-color="#7a4a22"/></linearGradient>',
  '<path d="M128 0C118 500 90 1100 40 1700H250C210 1100 182 500 172 0Z" fill="url(#bark)"/>',
  svg.times(40, function(i)
    local y = 30 + 42 * i, t = y / 1700, left = 128 - 88 * t * t - 10 * t, right = 172 + 78 * t * t;
    '<path d="M%.2f %.2fQ150 %.2f %.2f %.2f" fill="none" stroke="#7a4a22" stroke-width="5" opacity=".55"/>' % [left, y, y + 16, right, y - 4]),
  '<path d="M140 10C134 500 112 1100 74 1700" fill="none" stroke="#fff" stroke-width="10" opacity=".25"/>',
], 'data-pivot="0.5 1"');

// One frond: a stalk with leaflets down both sides, reaching right from the hub (its pivot, on the left).
local frond(light, mid, dark, under) = svg.picture(470, 220, [
  '<linearGradient id="leafy" x2="0" y2="1"><stop stop-color="%s"/><stop offset=".5" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>' % [light, mid, dark],
  '<path d="M10 100Q200 40 460 96Q200 120 10 112Z" fill="#3d3a50" opacity=".18" transform="translate(6 14)" filter="url(#soft)"/>',
  svg.times(11, function(i)
    local x = 40 + 38 * i, reach = 96 - 6.5 * i;
    '<path d="M%(x).2f %(y).2fQ%(a).2f %(b).2f %(c).2f %(d).2fQ%(e).2f %(f).2f %(x).2f %(y).2fZ" fill="url(#leafy)" stroke="#4f9440" stroke-width="2"/>'
    % { x: x, y: 96 - 0.06 * x, a: x + 20, b: 96 - reach * 0.8, c: x + 48, d: 96 - reach, e: x + 34, f: 96 - reach * 0.3 }
    + '<path d="M%(x).2f %(y).2fQ%(a).2f %(b).2f %(c).2f %(d).2fQ%(e).2f %(f).2f %(x).2f %(y).2fZ" fill="%(under)s" stroke="#4f9440" stroke-width="2"/>'
      % { x: x, y: 104 - 0.04 * x, a: x + 22, b: 104 + reach * 0.7, c: x + 50, d: 104 + reach * 0.85, e: x + 36, f: 104 + reach * 0.25, under: under }),
  '<path d="M10 100Q220 70 462 96" fill="none" stroke="#4f9440" stroke-width="12" stroke-linecap="round"/>',
  '<path d="M10 98Q220 68 440 92" fill="none" stroke="#d9f0b0" stroke-width="4" stroke-linecap="round"/>',
]);

local hub = svg.centred(200, 200, |||
  <radialGradient id="core" cx=".4" cy=".35" r=".7"><stop stop-color="#dfab6b"/><stop offset=".7" stop-color="#9c6638"/><stop offset="1" stop-color="#7a4a22"/></radialGradient>
  <circle r="80" fill="#3d3a50" opacity=".2" transform="translate(5 8)" filter="url(#soft)"/>
  <circle r="74" fill="url(#core)"/><circle r="74" filter="url(#grain)" opacity=".6"/>
  <circle r="50" fill="none" stroke="#7a4a22" stroke-width="4" opacity=".5"/><circle r="24" fill="none" stroke="#7a4a22" stroke-width="4" opacity=".5"/>
|||);

// A coconut: a brown husk lit from the upper left, with its three eyes and a tuft where it hung.
local coconut = svg.centred(140, 140, |||
  <radialGradient id="husk" cx=".36" cy=".3" r=".8"><stop stop-color="#c98d52"/><stop offset=".5" stop-color="#8a5a2c"/><stop offset="1" stop-color="#4a3228"/></radialGradient>
  <ellipse cx="6" cy="12" rx="56" ry="52" fill="#3d3a50" opacity=".25" filter="url(#soft)"/>
  <circle r="56" fill="url(#husk)"/>
  <circle r="56" filter="url(#grain)" opacity=".7"/>
  <g fill="#3d2a20"><ellipse cx="-12" cy="14" rx="6" ry="8"/><ellipse cx="10" cy="14" rx="6" ry="8"/><ellipse cx="-1" cy="32" rx="6" ry="8"/></g>
  <path d="M-6 -56Q0 -66 8 -56" fill="none" stroke="#8fcb5a" stroke-width="7" stroke-linecap="round"/>
  <ellipse cx="-22" cy="-26" rx="16" ry="10" transform="rotate(-35 -22 -26)" fill="#fff" opacity=".45"/>
  <circle cx="-34" cy="-6" r="4" fill="#fff" opacity=".4"/>
|||);

// The advice to swipe: a double arrow.
local arrows = svg.centred(420, 120, |||
  <g fill="none" stroke-linecap="round" stroke-linejoin="round">
    <path d="M-170 0H170M-130 -40L-180 0L-130 40M130 -40L180 0L130 40" stroke="#3d3a50" stroke-width="30" opacity=".15" transform="translate(4 7)"/>
    <path d="M-170 0H170M-130 -40L-180 0L-130 40M130 -40L180 0L130 40" stroke="#fffaf0" stroke-width="24"/>
  </g>
|||);

{
  backdrop: backdrop,
  sand: sand,
  trunk: trunk,
  frond: frond('#b5e07f', '#8fcb5a', '#4f9440', '#6fb24c'),
  // The fronds behind, in shade.
  frondBack: frond('#8fcb5a', '#5e9f45', '#3b7a34', '#4f9440'),
  hub: hub,
  coconut: coconut,
  arrows: arrows,
}
