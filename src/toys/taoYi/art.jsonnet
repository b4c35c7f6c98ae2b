local palette = import 'palette.libsonnet';
local svg = import 'svg.libsonnet';

// Wraps round the vase: its foot is at the bottom, its lip at y = 250, and above that lies the inside.
local clay =
  local round(part) = '<g id="once">' + part + '</g><use href="#once" x="-768"/><use href="#once" x="768"/>';
  svg.picture(768, 1024, [
    |||
      <linearGradient id="body" x2="0" y2="1"><stop stop-color="#4a2420"/><stop offset=".22" stop-color="#642f26"/><stop offset=".275" stop-color="#9a4e36"/>
        <stop offset=".3" stop-color="#f0aa80"/><stop offset=".36" stop-color="#e08f65"/><stop offset=".8" stop-color="#d9835b"/><stop offset="1" stop-color="#c06e4b"/></linearGradient>
      <rect width="768" height="1024" fill="url(#body)"/>
    |||,
    // The groove that a fingertip leaves climbs a little with every turn.
    svg.scatter(50, 1, function(pick, i) |||
      <path d="M0 %(y)dl768 20" stroke="#9c5236" stroke-width="4" opacity=".16"/><path d="M0 %(y)dl768 20" transform="translate(0 5)" stroke="#ffd2b0" stroke-width="3" opacity=".2"/>
    ||| % { y: 20 * i + 10 }),
    round(
      svg.scatter(130, 2, function(pick, i) '<ellipse cx="%.2f" cy="%.2f" rx="%.2f" ry="%.2f" fill="%s" opacity="%.2f"/>'
                                            % [pick(1, 0, 768), pick(2, 290, 1024), pick(3, 30, 130), pick(4, 1.2, 4.5), ['#ffd9bd', '#a3573a'][i % 2], pick(5, 0.1, 0.3)])
      + svg.scatter(110, 3, function(pick, i) '<ellipse cx="%.2f" cy="%.2f" rx="2" ry="1.8" fill="#7a3f2c" opacity=".4"/>' % [pick(1, 0, 768), pick(2, 300, 1024)])
    ),
    // Bands of cream slip, whose pattern shows the turning.
    '<g fill="#fdebd0"><path d="M0 584h768v7H0zM0 672h768v7H0zM0 392h768v5H0z"/>',
    svg.times(8, function(i) |||
      <g transform="translate(%d 632)"><path d="M-32 14Q-28-22 8-22Q4 12-32 14Z"/><path d="M-27 10L0-15" stroke="#d9835b" stroke-width="2"/><circle cx="28" cy="-12" r="6"/><circle cx="24" cy="12" r="4"/></g>
    ||| % (96 * i + 48)),
    svg.times(16, function(i) '<ellipse cx="%d" cy="412" rx="5" ry="5.5"/>' % (48 * i + 24)),
    '</g>',
  ], 'data-atlas="no"');

local head = svg.centred(512, 512, [
  '<rect x="-256" y="-256" width="512" height="512" fill="#9d9bb8"/><circle r="248" fill="#d2d1e2"/>',
  svg.times(4, function(i) '<circle r="%d" fill="none" stroke="#9d9bb8" stroke-width="2.5"/>' % (140 + 28 * i)),
  '<circle r="150" fill="#c9774f" filter="url(#soft)"/>',
  svg.scatter(26, 4, function(pick, i) '<circle r="%.2f" fill="none" stroke="%s" stroke-width="%.2f" stroke-linecap="round" stroke-dasharray="%.2f 2000" opacity=".6" transform="rotate(%.2f)"/>'
                                       % [pick(1, 120, 215), ['#d9835b', '#eeb08a'][i % 2], pick(2, 4, 13), pick(3, 50, 220), pick(4, 0, 360)]),
  svg.scatter(16, 5, function(pick, i) '<circle cx="%.2f" r="%.2f" fill="#c9774f" transform="rotate(%.2f)"/>' % [pick(1, 190, 238), pick(2, 3, 8), pick(3, 0, 360)]),
], 'data-atlas="no"');

local bench = svg.picture(900, 1064, [
  svg.scatter(8, 6, function(pick, i) |||
    <rect y="%(y)d" width="900" height="133" fill="%(fill)s"/><path d="M0 %(y)dh900" stroke="#9c6638" stroke-width="5" opacity=".55"/>
    <path d="M0 %(y)dm0 4h900" stroke="#fff3d8" stroke-width="3" opacity=".5"/>
  ||| % { y: 133 * i, fill: ['#ecc38c', '#e6b87e', '#f0cb98'][i % 3] }),
  // The shadows of the pan, the vase, the bowl and the tools, and the damp patch where the sponge rests.
  |||
    <rect width="900" height="1064" filter="url(#grain)"/><filter id="close"><feGaussianBlur stdDeviation="4"/></filter>
    <g fill="#5a3428"><g opacity=".42" filter="url(#soft)"><circle cx="478" cy="296" r="250"/><path d="M520 120L680-40L860 60L680 260Z"/><circle cx="310" cy="612" r="62"/></g>
    <g opacity=".36" filter="url(#close)"><circle cx="452" cy="310" r="230"/><circle cx="292" cy="622" r="38"/><rect x="-32" y="-32" width="66" height="64" rx="22" opacity=".6" transform="translate(616 616) rotate(28)"/>
    <path d="M394 640L526 597M406 668L548 648" stroke="#5a3428" stroke-width="15" stroke-linecap="round"/></g></g>
  |||,
  svg.scatter(46, 7, function(pick, i) '<circle cx="%.2f" cy="%.2f" r="%.2f" fill="#cf7f58" opacity=".6"/>' % [pick(1, 180, 720), pick(2, 60, 800), pick(3, 1.5, 6)]),
], 'data-atlas="no"');

// What the vase casts on the wheel's head, which turns beneath it.
local shadow = svg.centred(256, 256, |||
  <clipPath id="disc"><circle r="127"/></clipPath>
  <g clip-path="url(#disc)"><path d="M-44-40L60-150L150-70L44 42Z" fill="#3d3060" opacity=".36" filter="url(#soft)"/></g>
|||);

local sponge = svg.picture(128, 128, [
  '<rect width="128" height="128" fill="#ffd65e"/>',
  svg.scatter(46, 8, function(pick, i) '<circle cx="%.2f" cy="%.2f" r="%.2f" fill="#dd9a24" opacity=".75"/>' % [pick(1, 4, 124), pick(2, 4, 124), pick(3, 1.5, 5)]),
], 'data-atlas="no"');

// Finished pots, each standing on (0, 0): its outline, its height and the width of its mouth.
local forms = {
  bottle: ['M-30 0C-78-40-62-104-18-122C-12-140-14-160-22-172H22C14-160 12-140 18-122C62-104 78-40 30 0Z', 172, 22],
  jar: ['M-38 0C-76-30-76-92-36-108L-42-122H42L36-108C76-92 76-30 38 0Z', 122, 42],
  bowl: ['M-30 0V-8C-62-18-74-44-76-66H76C74-44 62-18 30-8V0Z', 66, 76],
  tall: ['M-26 0C-34-50-58-100-44-140C-38-156-22-160-22-176L-32-196H32L22-176C22-160 38-156 44-140C58-100 34-50 26 0Z', 196, 32],
  mug: ['M-32 0Q-42-4-42-30V-84H42V-72C84-76 84-14 41-18Q39-3 32 0ZM42-58V-32C64-30 64-60 42-58Z', 84, 42],
};
local pot(form, hue, x, y, scale=1) = |||
  <g transform="translate(%(x)d %(y)d) scale(%(scale).2f)">
    <path d="%(d)s" transform="translate(20 2)" fill="#2f6a5c" opacity=".3" filter="url(#near)"/>
    <clipPath id="pot%(x)d-%(y)d"><path d="%(d)s" clip-rule="evenodd"/></clipPath><path d="%(d)s" fill="url(#%(hue)s-ball)" fill-rule="evenodd"/>
    <g clip-path="url(#pot%(x)d-%(y)d)" fill="none" stroke="%(band)s" stroke-linecap="round">
      <path d="M-80-%(mid)dq80 18 160 0" stroke-width="7"/><path d="M-80-%(mid)dm0 17q80 18 160 0" stroke-width="6" stroke-dasharray="0 15"/>
      <path d="M-90 0q90 10 180 0" stroke="#d9a073" stroke-width="24"/>
    </g>
    <ellipse cy="-%(h)d" rx="%(mouth)d" ry="7" fill="%(dark)s" stroke="%(light)s" stroke-width="4"/>
    <ellipse cx="-26" cy="-%(gleam)d" rx="6" ry="12" fill="#fff" opacity=".6"/>
  </g>
||| % (palette[hue] {
         x: x,
         y: y,
         scale: scale,
         hue: hue,
         d: forms[form][0],
         h: forms[form][1],
         mouth: forms[form][2],
         mid: self.h * 0.47,
         gleam: self.h * 0.6,
         band: if hue == 'cream' then palette.sky.dark else palette.cream.light,
       });

local shelf(x, y, width) = |||
  <g transform="translate(%(x)d %(y)d)">
    <rect x="12" y="20" width="%(w)d" height="40" fill="#2f6a5c" opacity=".35" filter="url(#soft)"/>
    <path d="M50 20h20v62q-20-8-20-30zM%(w)d 20m-70 0h20v62q-20-8-20-30z" fill="#b57c48"/>
    <rect y="-8" width="%(w)d" height="34" rx="8" fill="#c48d54"/><rect y="-8" width="%(w)d" height="15" rx="7" fill="#f6d9a8"/>
  </g>
||| % { x: x, y: y, w: width };

local leaf(x, y, angle, scale, fill) =
  '<path d="M0 0C-26-14-22-48 0-62C22-48 26-14 0 0Z" fill="%s" transform="translate(%.2f %.2f) rotate(%.2f) scale(%.2f)"/>' % [fill, x, y, angle, scale];

// The wall behind the bench, whose back edge is near y = 1420.
local workshop = svg.picture(1080, 1520, [
  svg.blur('near', 7),
  |||
    <linearGradient id="plaster" x2=".7" y2="1"><stop stop-color="#dff6ea"/><stop offset=".5" stop-color="#aee3cc"/><stop offset="1" stop-color="#86cdb2"/></linearGradient>
    <linearGradient id="outside" x2="0" y2="1"><stop stop-color="#8fcdf6"/><stop offset=".8" stop-color="#fff6dc"/></linearGradient>
    <linearGradient id="beam" x2="1" y2="1"><stop stop-color="#fffbe0" stop-opacity=".55"/><stop offset=".9" stop-color="#fffbe0" stop-opacity="0"/></linearGradient>
    <linearGradient id="foot" x2="0" y2="1"><stop stop-color="#3d3a50" stop-opacity="0"/><stop offset="1" stop-color="#3d3a50" stop-opacity=".3"/></linearGradient>
    <pattern id="tiles" width="90" height="90" y="1210" patternUnits="userSpaceOnUse">
      <rect width="90" height="90" fill="#dccdb2"/><rect x="2" y="2" width="86" height="86" rx="7" fill="url(#cream)"/>
      <path d="M45 20q12 13 0 25q-12-12 0-25M45 70q12-13 0-25q-12 12 0 25M20 45q13 12 25 0q-12-12-25 0M70 45q-13 12-25 0q12-12 25 0" fill="#82c4f2"/><circle cx="45" cy="45" r="5" fill="#ffcb52"/>
    </pattern>
    <clipPath id="view"><path id="arch" d="M40 900V640a140 140 0 0 1 280 0V900Z"/></clipPath>
    <rect width="1080" height="1520" fill="url(#plaster)"/>
  |||,
  svg.scatter(34, 9, function(pick, i) svg.rect(std.floor(pick(1, 0, 11)) * 100 - 40, std.floor(pick(2, 0, 24)) * 48, 92, 38, 9, 'fill="%s" opacity=".13"' % ['#fff', '#45ad8c'][i % 2])),
  |||
    <rect y="1210" width="1080" height="310" fill="url(#tiles)"/><rect y="1194" width="1080" height="20" fill="#6db4e8"/><rect y="1194" width="1080" height="6" fill="#d3ecfd"/>
    <rect y="1320" width="1080" height="90" fill="url(#foot)"/>
    <use href="#arch" transform="translate(8 14)" stroke="#2f6a5c" stroke-width="36" opacity=".25" filter="url(#soft)"/>
    <g clip-path="url(#view)"><rect x="30" y="490" width="300" height="420" fill="url(#outside)"/>
      <path d="M70 650a24 24 0 0 1 30-30a34 34 0 0 1 62 4a20 20 0 0 1 6 26ZM210 716a20 20 0 0 1 26-22a28 28 0 0 1 54 22Z" fill="#fff"/>
      <path d="M30 830Q120 760 220 812T340 790V910H30Z" fill="#b9e08e"/><path d="M30 880Q180 810 340 862V910H30Z" fill="#8fcb5a"/>
      <path d="M262 850v-40" stroke="#9c6638" stroke-width="7"/><circle cx="262" cy="792" r="30" fill="url(#leaf-ball)"/></g>
    <g fill="none"><use href="#arch" stroke="#ecd9b8" stroke-width="36"/><use href="#arch" stroke="#fffaf0" stroke-width="24"/><path d="M180 500V900M40 680H320" stroke="#fffaf0" stroke-width="13"/></g>
    <path d="M300 540L1080 1130V1440H700L60 910H330Z" fill="url(#beam)" filter="url(#soft)"/>
  |||,
  shelf(0, 912, 350),
  std.join('', [leaf(96, 846, a, 1.25, ['#4f9440', '#6fb34d'][std.abs(a) / 30 % 2]) for a in [-60, 60, -30, 30, 0]]),
  pot('mug', 'coral', 96, 912, 0.85),
  // A rack of tools.
  |||
    <rect x="46" y="1034" width="230" height="22" rx="8" fill="#c48d54"/>
    <g id="tools" stroke-linecap="round"><path d="M86 1046v70M160 1046v84M234 1046v56" stroke="#b57c48" stroke-width="15"/>
      <path d="M75 1116h22v18q4 26-11 42q-15-16-11-42z" fill="#fdf1dc"/><path d="M74 1150h24q-2 16-12 26q-10-10-12-26z" fill="#ff8f7d"/>
      <path d="M160 1134l-15 38h30z" fill="none" stroke="#7f7da0" stroke-width="5" stroke-linejoin="round"/><path d="M222 1100h24l10 56q-22 12-44 0z" fill="#dfab6b"/></g>
    <path d="M86 1045h0M160 1045h0M234 1045h0" stroke="#fffaf0" stroke-width="7" stroke-linecap="round"/>
  |||,
  shelf(760, 700, 360),
  pot('bottle', 'sky', 850, 700),
  pot('jar', 'honey', 996, 700),
  shelf(790, 950, 330),
  pot('bowl', 'coral', 890, 950, 0.9),
  pot('tall', 'lilac', 1018, 950, 0.9),
  shelf(790, 1140, 330),
  pot('mug', 'cream', 880, 1140, 0.9),
  pot('jar', 'sky', 1010, 1140, 0.72),
  // A string of flags across the top.
  svg.bunting([-20, 430], [540, 550], [1100, 390], 11, ['coral', 'honey', 'sky', 'lilac'], 0.76),
  // Dust in the air keeps the wall well behind the vase.
  '<rect width="1080" height="1520" fill="#e4f5ea" opacity=".2"/>',
]);

{ clay: clay, head: head, bench: bench, shadow: shadow, sponge: sponge, workshop: workshop }
