local svg = import 'svg.libsonnet';
local views = import 'views.libsonnet';

// The view as it shows through the mist, with the beads and runnels that stand on the glass.
local fogged(view, mist) = svg.picture(1280, 1760, [
  views.shared,
  |||
    <filter id="blur" x="0" y="0" width="1280" height="1760" filterUnits="userSpaceOnUse"><feGaussianBlur stdDeviation="30"/></filter>
    <filter id="dew" x="0" y="0" width="1" height="1"><feTurbulence type="fractalNoise" baseFrequency=".17" seed="3"/><feColorMatrix values="0 0 0 0 1  0 0 0 0 1  0 0 0 0 1  1.1 0 0 0 -.42"/></filter>
    <filter id="patches" x="0" y="0" width="1" height="1"><feTurbulence type="fractalNoise" baseFrequency=".003" numOctaves="2" seed="5"/><feColorMatrix values="0 0 0 0 1  0 0 0 0 1  0 0 0 0 1  .9 0 0 0 -.3"/></filter>
    <linearGradient id="water" x2=".3" y2="1"><stop stop-color="#4a6a9a" stop-opacity=".5"/><stop offset=".55" stop-color="#8fb0d8" stop-opacity=".2"/><stop offset="1" stop-color="#fff" stop-opacity=".9"/></linearGradient>
    <linearGradient id="runnel" x2="0" y2="1"><stop stop-color="#5a7aaa" stop-opacity="0"/><stop offset="1" stop-color="#5a7aaa" stop-opacity=".26"/></linearGradient>
    <defs><g id="bead"><ellipse cx="1" cy="2.5" rx="10.5" ry="11.5" fill="#4a6a9a" opacity=".16"/><ellipse rx="10" ry="11" fill="url(#water)"/><circle cx="-3.5" cy="-4.5" r="2.4" fill="#fff"/></g></defs>
    <rect width="1280" height="1760" fill="#dde8f4"/><g filter="url(#blur)">
  |||,
  view.scenery,
  std.join('', ['<g transform="translate(%d %d)">' % it.at + it.drawing + '</g>' for it in view.movers]),
  '</g><rect width="1280" height="1760" fill="#e2ecf6" opacity="%.2f"/>' % mist,
  '<rect width="1280" height="1760" filter="url(#patches)"/><rect width="1280" height="1760" filter="url(#dew)" opacity=".6"/>',
  svg.scatter(520, 1, function(pick, i) '<use href="#bead" transform="translate(%.2f %.2f) scale(%.2f)"/>' % [pick(1, 80, 1200), pick(2, 100, 1640), 0.25 + 0.8 * std.pow(pick(3, 0, 1), 4)]),
  svg.scatter(11, 2, function(pick, i)
    '<g transform="translate(%.2f %.2f)"><path d="M0 0q-7-60 0-120t0-130" fill="none" stroke="url(#runnel)" stroke-width="11"/><use href="#bead" transform="scale(1.2 1.45)"/></g>'
    % [150 + 96 * i + pick(1, -25, 25), pick(2, 400, 1480)]),
], 'data-scale="0.5"');

local jamb = svg.picture(74, 240, |||
  <linearGradient id="inset"><stop stop-color="#3d3a50" stop-opacity=".3"/><stop offset="1" stop-color="#3d3a50" stop-opacity="0"/></linearGradient>
  <rect x="44" width="30" height="240" fill="url(#inset)"/><rect width="46" height="240" fill="#b98350"/><rect width="38" height="240" fill="#f6d9a8"/><rect width="33" height="240" fill="#e6b87e"/><path d="M9 0v240M21 0v240" stroke="#d6a268" stroke-width="2"/>
|||);

local valance = svg.picture(1080, 310, [
  '<linearGradient id="fold"><stop stop-color="#f07f70"/><stop offset=".35" stop-color="#ffb0a0"/><stop offset="1" stop-color="#f58878"/></linearGradient>',
  '<rect x="-40" y="150" width="1160" height="116" fill="#3d3a50" opacity=".3" filter="url(#soft)"/>',
  svg.times(8, function(i) |||
    <g transform="translate(%d 0)"><path d="M0 212a67.5 46 0 0 0 135 0" fill="#fffaf0" stroke="#fffaf0" stroke-width="22" stroke-linecap="round" stroke-dasharray="0 18.2"/>
      <path d="M0 0V206a67.5 46 0 0 0 135.5 0V0Z" fill="url(#fold)"/><path d="M12 204a56 36 0 0 0 111 0" fill="none" stroke="#fffaf0" stroke-width="3" stroke-dasharray="9 7" opacity=".8"/>
      <path d="M34 30h0M101 30h0M67 84h0M34 138h0M101 138h0M67 192h0" stroke="#fffaf0" stroke-width="13" stroke-linecap="round" opacity=".55"/></g>
  ||| % (135 * i)),
]);

local sill = svg.picture(1080, 480, [
  |||
    <rect y="260" width="1080" height="220" fill="url(#mint)"/>
  |||,
  svg.times(12, function(i) '<path d="M%d 300v180" stroke="#45ad8c" stroke-width="4" opacity=".3"/>' % (90 * i + 45)),
  |||
    <rect x="-40" y="290" width="1160" height="46" fill="#3d3a50" opacity=".35" filter="url(#soft)"/>
    <rect y="196" width="1080" height="34" fill="#d6a268"/><rect y="196" width="1080" height="7" fill="#f6d9a8"/><rect y="226" width="1080" height="62" fill="#f3d29e"/><rect y="286" width="1080" height="32" fill="#c9945a"/>
    <rect y="196" width="1080" height="122" filter="url(#grain)"/><path d="M0 286h1080" stroke="#fff3d8" stroke-width="4"/>
    <g transform="translate(128 268)"><ellipse cx="14" rx="90" ry="18" fill="url(#spot)"/>
  |||,
  std.join('', [
    '<g transform="translate(0 -84) rotate(%d) scale(%.2f)"><path d="M0 0C-34-40-26-100 0-136C26-100 34-40 0 0Z" fill="%s"/><path d="M0-10V-112" stroke="#d9f0b0" stroke-width="3" opacity=".7"/></g>' % it
    for it in [[-62, 0.8, '#4f9440'], [62, 0.8, '#4f9440'], [-32, 1.05, '#69b04c'], [32, 1.05, '#5da548'], [0, 1.2, '#8fcb5a']]
  ]),
  |||
    <path d="M-52-78H52L40-6Q0 8-40-6Z" fill="url(#coral-ball)"/><rect x="-60" y="-98" width="120" height="28" rx="10" fill="#ff9f8d"/><path d="M-48-90h40" stroke="#fff" stroke-width="5" stroke-linecap="round" opacity=".6"/></g>
    <g transform="translate(940 266)"><ellipse cx="12" cy="2" rx="96" ry="18" fill="url(#spot)"/><ellipse cy="-2" rx="74" ry="13" fill="#fffaf0"/>
      <path d="M44-76c50-8 46 56-4 50" fill="none" stroke="#4a94d0" stroke-width="13"/><path d="M-52-94H52V-44Q52-2 0-2T-52-44Z" fill="url(#sky-ball)"/><ellipse cy="-94" rx="52" ry="12" fill="#9c6638" stroke="#d3ecfd" stroke-width="6"/>
      <path d="M0-30C-30-50-16-70 0-56C16-70 30-50 0-30Z" fill="#fffaf0"/><path d="M-16-118q-16-20 0-38t0-36M16-118q-14-16 0-32t0-26" fill="none" stroke="#fff" stroke-width="9" stroke-linecap="round" opacity=".75"/></g>
  |||,
]);

{
  jamb: jamb,
  valance: valance,
  sill: sill,
  // The brush is a block of clear glass.
  wiper: svg.picture(84, 84, '', 'data-atlas="no"'),
  breath: svg.picture(8, 8, '<rect width="8" height="8" fill="#e6eff7"/>', 'data-atlas="no"'),
  flake: svg.centred(32, 32, '<circle r="15" fill="#fff" opacity=".3"/><circle r="10" fill="#fff"/>'),
  petal: svg.centred(40, 40, '<path d="M0 17C-20 2-12-16-3-16L0-10L3-16C12-16 20 2 0 17Z" fill="#ffc2ce"/>'),
  gleam: svg.picture(128, 16, |||
    <linearGradient id="band"><stop stop-color="#fff" stop-opacity="0"/><stop offset=".6" stop-color="#fff" stop-opacity=".6"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></linearGradient>
    <rect width="92" height="16" fill="url(#band)"/><rect x="98" width="26" height="16" fill="url(#band)"/>
  |||),
  'valley-fog': fogged(views.valley, 0.6),
  'winter-fog': fogged(views.winter, 0.62),
}
+ { [name]: svg.picture(1280, 1760, views.shared + views[name].scenery, 'data-scale="0.8"') for name in std.objectFields(views) }
+ {
  [it.name]: svg.centred(it.size[0], it.size[1], views.shared + it.drawing)
  for it in views.valley.movers + views.winter.movers
}
