local palette = import 'palette.libsonnet';
local svg = import 'svg.libsonnet';

// The ball's matcaps: a glossy coral ball lit from the upper left, with a face in the middle. The middle of the
// picture is the part of the ball that faces the camera, so the face always looks out.
local shading = [
  '<radialGradient id="ball" cx=".4" cy=".36" r=".66"><stop offset="0" stop-color="#ffe2d6"/><stop offset=".45" stop-color="#ffa28c"/><stop offset=".85" stop-color="#ea6a5a"/><stop offset="1" stop-color="#b94a48"/></radialGradient>',
  '<radialGradient id="shine" cx=".5" cy=".5" r=".5"><stop offset="0" stop-color="#fff" stop-opacity=".95"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>',
  '<rect width="512" height="512" fill="url(#ball)"/>',
  '<ellipse cx="170" cy="140" rx="80" ry="56" fill="url(#shine)" transform="rotate(-30 170 140)"/>',
  '<circle cx="256" cy="256" r="250" fill="none" stroke="#ffb6a0" stroke-width="12" opacity=".5"/>',
];
local cheeks = '<ellipse cx="170" cy="300" rx="30" ry="18" fill="#ff6f8a" opacity=".45"/><ellipse cx="342" cy="300" rx="30" ry="18" fill="#ff6f8a" opacity=".45"/>';

local sleep = svg.picture(512, 512, shading + [
  cheeks,
  '<path d="M166 256Q196 282 226 256M286 256Q316 282 346 256" fill="none" stroke="%s" stroke-width="12" stroke-linecap="round"/>' % palette.ink,
  '<path d="M240 316Q256 326 272 316" fill="none" stroke="%s" stroke-width="9" stroke-linecap="round"/>' % palette.ink,
]);

local scared = svg.picture(512, 512, shading + [
  '<path d="M156 190L222 212M356 190L290 212" stroke="%s" stroke-width="11" stroke-linecap="round"/>' % palette.ink,
  '<circle cx="196" cy="252" r="34" fill="#fff" stroke="%s" stroke-width="9"/><circle cx="316" cy="252" r="34" fill="#fff" stroke="%s" stroke-width="9"/>' % [palette.ink, palette.ink],
  '<circle cx="198" cy="256" r="10" fill="%s"/><circle cx="314" cy="256" r="10" fill="%s"/>' % [palette.ink, palette.ink],
  '<ellipse cx="256" cy="344" rx="34" ry="46" fill="#7a2638" stroke="%s" stroke-width="9"/>' % palette.ink,
  '<ellipse cx="256" cy="368" rx="20" ry="14" fill="#ff7f8f"/>',
  '<path d="M372 196q10 -26 2 -44q22 22 8 50z" fill="#8fd3f5"/>',
]);

// A padded room: quilted cushions in soft lilac, buttoned where they meet, with the side walls a little darker.
local tuft(x, y) = '<circle cx="%d" cy="%d" r="9" fill="#9e86da"/><circle cx="%d" cy="%d" r="4" fill="#e8defc"/>' % [x, y, x - 2, y - 2];
local room = svg.picture(1080, 2400, [
  '<linearGradient id="wall" x2="0" y2="1"><stop offset="0" stop-color="#d9ccfa"/><stop offset=".5" stop-color="#efe8ff"/><stop offset="1" stop-color="#d9ccfa"/></linearGradient>',
  '<radialGradient id="pad" cx=".4" cy=".35" r=".7"><stop offset="0" stop-color="#fff" stop-opacity=".8"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>',
  '<linearGradient id="side" x2="1" y2="0"><stop offset="0" stop-color="#a58ee0"/><stop offset="1" stop-color="#c8b8f2"/></linearGradient>',
  '<rect width="1080" height="2400" fill="url(#wall)"/>',
  svg.times(14 * 8, function(i)
    local col = i % 8, row = std.floor(i / 8), x = col * 160 - 100 + (if row % 2 == 0 then 0 else 80), y = row * 180 - 60;
    '<path d="M%d %dl80 90l-80 90l-80 -90z" fill="url(#pad)" opacity=".75"/>' % [x, y]),
  svg.times(14 * 8, function(i)
    local col = i % 8, row = std.floor(i / 8), x = col * 160 - 100 + (if row % 2 == 0 then 0 else 80), y = row * 180 - 60;
    '<path d="M%d %dl80 90" stroke="#b9a6ec" stroke-width="4" opacity=".7"/>' % [x, y] + tuft(x, y)),
  '<rect width="56" height="2400" fill="url(#side)"/>',
  '<rect x="1024" width="56" height="2400" fill="url(#side)" transform="rotate(180 1052 1200)"/>',
]);

{
  faceSleep: sleep,
  faceScared: scared,
  room: room,
  '/icons/tanQiu': svg.picture(400, 320, [
    '<svg x="60" y="20" width="280" height="280" viewBox="0 0 512 512"><clipPath id="c"><circle cx="256" cy="256" r="250"/></clipPath><g clip-path="url(#c)">'
    + std.join('', shading) + '<path d="M156 190L222 212M356 190L290 212" stroke="%s" stroke-width="11" stroke-linecap="round"/>' % palette.ink
    + '<circle cx="196" cy="252" r="34" fill="#fff" stroke="%s" stroke-width="9"/><circle cx="316" cy="252" r="34" fill="#fff" stroke="%s" stroke-width="9"/>' % [palette.ink, palette.ink]
    + '<circle cx="198" cy="256" r="10" fill="%s"/><circle cx="314" cy="256" r="10" fill="%s"/>' % [palette.ink, palette.ink]
    + '<ellipse cx="256" cy="344" rx="34" ry="46" fill="#7a2638" stroke="%s" stroke-width="9"/></g></svg>' % palette.ink,
  ]),
}
