local lamp = import 'lamp.libsonnet';
local svg = import 'svg.libsonnet';

local centre = (lamp.bottom + lamp.top) / 2;
// The glass's outline in the pixels of a picture centred on the glass.
local path(inset) = 'M' + std.join('L', ['%.1f %.1f' % [p[0] * 100, -(p[1] - centre) * 100] for p in lamp.outline(inset)]) + 'Z';

local glow(colour) = svg.centred(1000, 1500, |||
  <radialGradient id="g" cy=".45" r=".5"><stop stop-color="%(c)s" stop-opacity=".8"/><stop offset=".35" stop-color="%(c)s" stop-opacity=".35"/><stop offset="1" stop-color="%(c)s" stop-opacity="0"/></radialGradient>
  <ellipse rx="500" ry="750" fill="url(#g)"/>
||| % { c: colour }, 'data-scale="0.4" data-atlas="no"');

local metal = |||
  <linearGradient id="chrome" x2="1"><stop stop-color="#8d94a8"/><stop offset=".18" stop-color="#f4f6fb"/><stop offset=".42" stop-color="#b9bfcd"/><stop offset=".75" stop-color="#6d7386"/><stop offset="1" stop-color="#9aa1b3"/></linearGradient>
|||;

{
  room: svg.centred(1200, 2600, [
    '<linearGradient id="wall" y2="1"><stop stop-color="#2e2a45"/><stop offset=".55" stop-color="#4b4270"/><stop offset="1" stop-color="#5d4f86"/></linearGradient>',
    '<linearGradient id="desk" y2="1"><stop stop-color="#b9804a"/><stop offset=".06" stop-color="#9c6638"/><stop offset="1" stop-color="#5e3a1f"/></linearGradient>',
    '<rect x="-600" y="-1300" width="1200" height="2600" fill="url(#wall)"/>',
    svg.scatter(30, 4, function(pick, i) '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#fff" opacity="%.2f"/>' % [pick(0, -580, 580), pick(1, -1280, 500), pick(2, 2, 5), pick(3, 0.08, 0.3)]),
    '<rect x="-600" y="800" width="1200" height="500" fill="url(#desk)"/>',
    '<rect x="-600" y="800" width="1200" height="500" fill="#9c6638" filter="url(#grain)" opacity=".5"/>',
    '<rect x="-600" y="796" width="1200" height="10" fill="#e3b07a" opacity=".8"/>',
    '<ellipse cx="20" cy="850" rx="360" ry="40" fill="#1c1a2a" opacity=".45" filter="url(#soft)"/>',
  ], 'data-scale="0.5" data-atlas="no"'),

  'glow-yellow': glow('#ffd45a'),
  'glow-purple': glow('#c79bff'),
  'glow-qing': glow('#5ff0e0'),

  liquid: svg.centred(460, 1080, [
    '<linearGradient id="fluid" x2="1"><stop stop-color="#231d44"/><stop offset=".35" stop-color="#4a3f7a"/><stop offset=".7" stop-color="#362d62"/><stop offset="1" stop-color="#1c1738"/></linearGradient>',
    '<path d="%s" fill="url(#fluid)" opacity=".92"/>' % path(1),
  ]),
  tint: svg.centred(460, 1080, [
    '<linearGradient id="heat" y2="1"><stop stop-color="#fff" stop-opacity="0"/><stop offset=".8" stop-color="#fff" stop-opacity=".1"/><stop offset="1" stop-color="#fff" stop-opacity=".35"/></linearGradient>',
    '<path d="%s" fill="url(#heat)"/>' % path(1),
  ]),
  shine: svg.centred(460, 1080, [
    '<path d="%s" fill="none" stroke="#fff" stroke-opacity=".55" stroke-width="6"/>' % path(1),
    '<path d="M-130 420C-170 200-175 0-150-240" fill="none" stroke="#fff" stroke-width="26" stroke-linecap="round" opacity=".28"/>',
    '<path d="M-122 380C-150 220-156 60-140-120" fill="none" stroke="#fff" stroke-width="9" stroke-linecap="round" opacity=".6"/>',
    '<path d="M150 380C165 240 160 100 140-40" fill="none" stroke="#fff" stroke-width="6" stroke-linecap="round" opacity=".25"/>',
  ]),
  cap: svg.centred(260, 140, [
    metal,
    '<path d="M-100 60L-72-46Q0-64 72-46L100 60Z" fill="url(#chrome)"/>',
    '<path d="M-100 60Q0 74 100 60" fill="none" stroke="#4d5264" stroke-width="6"/>',
    '<ellipse cy="-48" rx="72" ry="10" fill="#d8dcec"/>',
  ]),
  // The base widens down to the desk; the off button sits on its front.
  base: svg.centred(640, 420, [
    metal,
    '<path d="M-160-190H160L300 170Q0 200-300 170Z" fill="url(#chrome)"/>',
    '<path d="M-300 170Q0 200 300 170V190Q0 220-300 190Z" fill="#4d5264"/>',
    '<path d="M-160-190H160L170-160Q0-146-170-160Z" fill="#fff" opacity=".35"/>',
    '<path d="M-160-190Q0-176 160-190" fill="none" stroke="#4d5264" stroke-width="6"/>',
  ], 'data-atlas="no"'),
  // Wider than the blob's body and soft at the edge, so that blobs that touch run together.
  blob: svg.centred(150, 150, |||
    <radialGradient id="wax" r=".5"><stop offset=".45" stop-color="#ffffff"/><stop offset=".7" stop-color="#f0f0f0" stop-opacity=".95"/><stop offset="1" stop-color="#e6e6e6" stop-opacity="0"/></radialGradient>
    <circle r="75" fill="url(#wax)"/>
  |||),
  power: svg.centred(70, 70, '<path d="M-17-14A24 24 0 1 0 17-14" fill="none" stroke="#fffaf0" stroke-width="8" stroke-linecap="round"/><path d="M0-28V2" stroke="#fffaf0" stroke-width="8" stroke-linecap="round"/>'),

  '/icons/laDeng': svg.centred(400, 320, [
    metal,
    '<radialGradient id="halo"><stop stop-color="#ffb13d" stop-opacity=".5"/><stop offset="1" stop-color="#ffb13d" stop-opacity="0"/></radialGradient>',
    '<ellipse cy="-10" rx="150" ry="150" fill="url(#halo)"/>',
    '<g transform="translate(0 -20) scale(.22)"><path d="%s" fill="#ff8f3d"/>' % path(1),
    '<circle cx="-40" cy="300" r="90" fill="#ffd35a"/><circle cx="50" cy="180" r="60" fill="#ffd35a"/><circle cx="-10" cy="-60" r="50" fill="#ffd35a"/><circle cx="20" cy="-300" r="36" fill="#ffd35a"/>',
    '<path d="%s" fill="none" stroke="#fff" stroke-opacity=".6" stroke-width="12"/></g>' % path(1),
    '<path d="M-22-148L-16-168H16L22-148Z" fill="url(#chrome)"/>',
    '<path d="M-34 97H34L64 150Q0 158-64 150Z" fill="url(#chrome)"/>',
  ], 'data-atlas="no"'),
}
