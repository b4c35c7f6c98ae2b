local svg = import 'svg.libsonnet';

local rad = 3.14159265 / 180;
local around(count, part) = svg.times(count, function(i) '<g transform="rotate(%.2f)">%s</g>' % [360 * i / count, part]);

// Three lobes round a middle, one smooth outline: circles joined by waisted bridges.
local lobeAt = 150, lobeRadius = 92, middle = 98;
local body = |||
  <g id="lobes"><circle r="%(middle)d"/>%(lobes)s</g>
||| % {
  middle: middle,
  lobes: around(3, '<circle cy="-%d" r="%d"/><path d="M-62 -40Q-40 -%d -58 -%dL58 -%dQ40 -%d 62 -40Z"/>' % [lobeAt, lobeRadius, lobeAt / 2, lobeAt - 20, lobeAt - 20, lobeAt / 2]),
};

local bearing(r) = |||
  <circle r="%(r)d" fill="#5a5f72"/><circle r="%(r1)d" fill="url(#steel)"/>
  <circle r="%(r2)d" fill="#7d8396"/>%(balls)s<circle r="%(r3)d" fill="url(#steel)"/>
||| % { r: r, r1: r - 4, r2: r * 0.62, r3: r * 0.38, balls: around(8, '<circle cy="-%.2f" r="%.2f" fill="#e8ebf3"/>' % [r * 0.5, r * 0.1]) };

local spinner = svg.centred(560, 560, [
  |||
    <radialGradient id="plastic" cx=".35" cy=".3" r=".9"><stop stop-color="#ffb0a0"/><stop offset=".45" stop-color="#ff8f7d"/><stop offset="1" stop-color="#c9483e"/></radialGradient>
    <radialGradient id="steel" cx=".35" cy=".3" r=".8"><stop stop-color="#ffffff"/><stop offset=".5" stop-color="#c3c8d6"/><stop offset="1" stop-color="#6c7184"/></radialGradient>
  |||,
  '<g fill="#b03f36" transform="translate(0 8)">' + body + '</g>',
  '<g fill="url(#plastic)">' + body + '</g>',
  '<g fill="none" stroke="#ffd2c6" stroke-width="5" opacity=".6" transform="translate(-2 -3) scale(.96)">' + body + '</g>',
  around(3, '<g transform="translate(0 -%d)">%s</g>' % [lobeAt, bearing(56)]),
  around(3, '<path d="M-34 -%d a34 34 0 0 1 30 -30" stroke="#ffffff" stroke-width="6" fill="none" stroke-linecap="round" opacity=".5" transform="rotate(-20)"/>' % (lobeAt - 10)),
], 'data-scale="1"');

// The arms as the eye sees them at speed: a smeared ring of the plastic's colour with the bearings' silver in it.
local blur = svg.centred(560, 560, |||
  <filter id="smear" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="10"/></filter>
  <g filter="url(#smear)">
    <circle r="172" fill="none" stroke="#ff8f7d" stroke-width="136" opacity=".8"/>
    <circle r="150" fill="none" stroke="#d8dce8" stroke-width="70" opacity=".7"/>
    <circle r="150" fill="none" stroke="#8d93a6" stroke-width="18" opacity=".5"/>
    <circle r="100" fill="#ff8f7d"/>
  </g>
|||);

local shadow = svg.centred(620, 620, '<g fill="#3d3a50" opacity=".28" filter="url(#soft)">' + body + '</g>');

// The cap in the middle, which stays still under a finger while the rest turns about it.
local cap = svg.centred(200, 200, |||
  <radialGradient id="cap" cx=".35" cy=".3" r=".8"><stop stop-color="#fff3c8"/><stop offset=".45" stop-color="#ffcb52"/><stop offset="1" stop-color="#c58a1e"/></radialGradient>
  <circle r="70" fill="#5a5f72"/><circle r="64" fill="#3d3a50" opacity=".3" transform="translate(3 6)" filter="url(#soft)"/>
  <circle r="62" fill="#a8721a"/><circle r="58" fill="url(#cap)" transform="translate(0 -3)"/>
  <circle r="40" fill="none" stroke="#fff3c8" stroke-width="4" opacity=".6" transform="translate(0 -3)"/>
  <ellipse cx="-20" cy="-26" rx="18" ry="9" transform="rotate(-35 -20 -26)" fill="#ffffff" opacity=".7"/>
|||);

// A felt mat, stitched round its edge, with a printed grid and a dial round the place where the spinner lies
// (drawn at half size: the spinner's middle is at 270, 580).
local mat = svg.picture(540, 1200, [
  |||
    <radialGradient id="felt" cx=".5" cy=".48" r=".7"><stop stop-color="#c9f2e0"/><stop offset=".7" stop-color="#a4e4c6"/><stop offset="1" stop-color="#7fd8b6"/></radialGradient>
    <rect width="540" height="1200" fill="url(#felt)"/>
    <rect width="540" height="1200" filter="url(#grain)" opacity=".12"/>
    <g stroke="#ffffff" opacity=".35">
  |||,
  svg.times(11, function(i) '<path d="M%d 0V1200" stroke-width="%s"/>' % [54 * i, if i % 5 == 0 then '2' else '1']),
  svg.times(23, function(i) '<path d="M0 %dH540" stroke-width="%s"/>' % [580 - 54 * 11 + 54 * i, if (i - 11) % 5 == 0 then '2' else '1']),
  '</g><circle cx="270" cy="580" r="214" fill="#c9f2e0" opacity=".7"/><circle cx="270" cy="580" r="214" fill="none" stroke="#45ad8c" stroke-width="2" opacity=".6"/>',
  svg.times(72, function(i) '<path d="M270 %dv%d" stroke="#45ad8c" stroke-width="%s" opacity=".7" transform="rotate(%d 270 580)"/>'
                            % [580 - 212, if i % 6 == 0 then 16 else 8, if i % 6 == 0 then '3' else '1.5', 5 * i]),
  '<rect x="24" y="24" width="492" height="1152" rx="40" fill="none" stroke="#45ad8c" stroke-width="3" stroke-dasharray="12 9" opacity=".6"/>',
], 'data-scale="0.5"');

local icon = svg.picture(400, 320, [
  |||
    <radialGradient id="plastic" cx=".35" cy=".3" r=".9"><stop stop-color="#ffb0a0"/><stop offset=".45" stop-color="#ff8f7d"/><stop offset="1" stop-color="#c9483e"/></radialGradient>
    <radialGradient id="steel" cx=".35" cy=".3" r=".8"><stop stop-color="#ffffff"/><stop offset=".5" stop-color="#c3c8d6"/><stop offset="1" stop-color="#6c7184"/></radialGradient>
    <radialGradient id="cap" cx=".35" cy=".3" r=".8"><stop stop-color="#fff3c8"/><stop offset=".45" stop-color="#ffcb52"/><stop offset="1" stop-color="#c58a1e"/></radialGradient>
    <ellipse cx="200" cy="292" rx="150" ry="20" fill="url(#spot)"/>
  |||,
  '<g transform="translate(200 158) scale(.52) rotate(12)">',
  '<g fill="#3d3a50" opacity=".25" transform="translate(14 22)">' + body + '</g>',
  '<g fill="#b03f36" transform="translate(0 8)">' + body + '</g>',
  '<g fill="url(#plastic)">' + body + '</g>',
  around(3, '<g transform="translate(0 -%d)">%s</g>' % [lobeAt, bearing(56)]),
  '<circle r="62" fill="#a8721a"/><circle r="58" fill="url(#cap)" transform="translate(0 -3)"/><ellipse cx="-20" cy="-26" rx="18" ry="9" transform="rotate(-35 -20 -26)" fill="#fff" opacity=".7"/>',
  '</g>',
  '<path d="M60 120q-20 40 0 80M340 120q20 40 0 80" stroke="#fff" stroke-width="8" fill="none" stroke-linecap="round" opacity=".85"/>',
]);

{ spinner: spinner, blur: blur, shadow: shadow, cap: cap, mat: mat, '/icons/tuoLuo': icon }
