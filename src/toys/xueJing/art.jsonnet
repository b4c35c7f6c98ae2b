local svg = import 'svg.libsonnet';

local gradients = |||
  <radialGradient id="water" cx=".42" cy=".34" r=".72"><stop stop-color="#f4fbff"/><stop offset=".55" stop-color="#c6e6fb"/><stop offset="1" stop-color="#86bfe9"/></radialGradient>
  <linearGradient id="snowHill" y2="1"><stop stop-color="#ffffff"/><stop offset="1" stop-color="#d6e9f8"/></linearGradient>
  <linearGradient id="pine" x2="1"><stop stop-color="#6fb58a"/><stop offset="1" stop-color="#3f8d6b"/></linearGradient>
  <linearGradient id="plinth" x2="1"><stop stop-color="#c98d55"/><stop offset=".35" stop-color="#e3ad72"/><stop offset="1" stop-color="#8f5a31"/></linearGradient>
  <linearGradient id="collar" x2="1"><stop stop-color="#a56a3b"/><stop offset=".3" stop-color="#d59b62"/><stop offset="1" stop-color="#7a4a28"/></linearGradient>
  <linearGradient id="brass" y2="1"><stop stop-color="#fff0b8"/><stop offset=".5" stop-color="#f2c45a"/><stop offset="1" stop-color="#c98f22"/></linearGradient>
  <radialGradient id="glassEdge" r=".5"><stop offset=".78" stop-color="#ffffff" stop-opacity="0"/><stop offset=".97" stop-color="#d8efff" stop-opacity=".55"/><stop offset="1" stop-color="#ffffff" stop-opacity=".9"/></radialGradient>
|||;

local pine(x, y, size) =
  '<g transform="translate(%s %s) scale(%s)"><path d="M0-60L28-8H14L36 28H-36L-14-8H-28Z" fill="url(#pine)"/>' % [x, y, size]
  + '<path d="M0-60L12-38C4-32-6-36-12-38ZM-14-8C-4-2 6-4 14-8L22 6C8 10-8 10-22 6Z" fill="#fff" opacity=".9"/>'
  + '<rect x="-6" y="28" width="12" height="14" fill="#8f5a31"/></g>';

// The far side of the globe: water, hills and pines, the snowfield. Centred on the glass, 455 across its radius.
local inside = [
  '<clipPath id="globe"><circle r="455"/></clipPath><g clip-path="url(#globe)">',
  '<circle r="455" fill="url(#water)"/>',
  '<path d="M-455 120C-300 40-180 70-60 30S200-20 455 90V460H-455Z" fill="#e6f3fc"/>',
  pine(-250, 70, 1.1),
  pine(-150, 40, 0.8),
  pine(230, 40, 1.25),
  pine(320, 90, 0.9),
  pine(140, 25, 0.65),
  '<path d="M-455 190C-250 140-120 170 0 150S260 120 455 180V460H-455Z" fill="url(#snowHill)"/>',
  '<circle cx="-150" cy="-230" r="150" fill="#fff" opacity=".35" filter="url(#soft)"/>',
  '</g>',
];

local glass = [
  '<circle r="455" fill="url(#glassEdge)"/>',
  '<circle r="452" fill="none" stroke="#ffffff" stroke-opacity=".7" stroke-width="6"/>',
  '<path d="M-352-150C-320-260-240-340-130-380" fill="none" stroke="#fff" stroke-width="34" stroke-linecap="round" opacity=".55" filter="url(#soft)"/>',
  '<path d="M-340-170C-310-255-250-320-170-360" fill="none" stroke="#fff" stroke-width="14" stroke-linecap="round" opacity=".8"/>',
  '<circle cx="-120" cy="-392" r="14" fill="#fff" opacity=".9"/>',
  '<path d="M300 240C260 310 190 360 110 390" fill="none" stroke="#fff" stroke-width="10" stroke-linecap="round" opacity=".35"/>',
];

// The wooden stand that the globe sits in, with a brass plate. Its top is the globe's seat.
local base(plate) = [
  '<ellipse cx="14" cy="150" rx="430" ry="40" fill="url(#spot)"/>',
  '<path d="M-360 128Q-370 150-340 158H340Q370 150 360 128Z" fill="#7a4a28"/>',
  '<path d="M-300-90H300L360 128Q0 150-360 128Z" fill="url(#plinth)"/>',
  '<path d="M-300-90H300L308-60Q0-40-308-60Z" fill="#fff" opacity=".18"/>',
  '<path d="M-360 128Q0 150 360 128" fill="none" stroke="#5e3a1f" stroke-width="6" opacity=".5"/>',
  '<path d="M-300-90H300L360 128Q0 150-360 128Z" fill="#9c6638" filter="url(#grain)" opacity=".6"/>',
  '<rect x="-330" y="-150" width="660" height="70" rx="30" fill="url(#collar)"/>',
  '<rect x="-316" y="-146" width="632" height="16" rx="8" fill="#fff" opacity=".25"/>',
  if plate then '<rect x="-120" y="-10" width="240" height="84" rx="18" fill="#9a6a18"/><rect x="-120" y="-16" width="240" height="82" rx="18" fill="url(#brass)"/>'
                + '<g stroke="#b07a1a" stroke-width="7" stroke-linecap="round" transform="translate(0 25)"><path d="M0-26V26M-22-13L22 13M-22 13L22-13"/></g>' else '',
];

local flake(core, edge) = svg.centred(24, 24, '<radialGradient id="f"><stop offset=".3" stop-color="%s"/><stop offset="1" stop-color="%s" stop-opacity=".85"/></radialGradient><circle r="10.5" fill="#9cc3e6" opacity=".45"/><circle r="9.5" fill="url(#f)"/><circle cx="-3" cy="-3" r="3" fill="#fff"/>' % [core, edge]);

{
  room: svg.centred(1200, 2600, [
    gradients,
    '<linearGradient id="wall" y2="1"><stop stop-color="#d9ccf7"/><stop offset=".5" stop-color="#ece4fd"/><stop offset="1" stop-color="#e3d8fb"/></linearGradient>',
    '<linearGradient id="table" y2="1"><stop stop-color="#e9b97e"/><stop offset=".08" stop-color="#dfab6b"/><stop offset="1" stop-color="#b57a45"/></linearGradient>',
    '<rect x="-600" y="-1300" width="1200" height="2600" fill="url(#wall)"/>',
    svg.scatter(46, 5, function(pick, i)
      '<g transform="translate(%.2f %.2f) rotate(%.2f)" stroke="#fff" stroke-width="5" stroke-linecap="round" opacity=".5"><path d="M0-14V14M-12-7L12 7M-12 7L12-7"/></g>'
      % [pick(0, -570, 570), pick(1, -1280, 380), pick(2, 0, 60)]),
    '<path d="M-600-1300L-100-1300L400 440H-600Z" fill="#fff" opacity=".18"/>',
    '<rect x="-600" y="440" width="1200" height="860" fill="url(#table)"/>',
    '<rect x="-600" y="440" width="1200" height="860" fill="#9c6638" filter="url(#grain)" opacity=".5"/>',
    '<rect x="-600" y="436" width="1200" height="12" fill="#f6d9a8"/>',
  ], 'data-scale="0.5" data-atlas="no"'),

  inside: svg.centred(920, 920, [gradients] + inside, 'data-atlas="no"'),

  // The snow in front of the snowman's feet, inside the glass.
  drift: svg.centred(900, 300, [
    gradients,
    '<clipPath id="bowl"><circle cy="-345" r="440"/></clipPath>',
    '<g clip-path="url(#bowl)"><path d="M-330 80C-250 10-160-10-70-22S90-30 150-22 250 0 330 70V200H-330Z" fill="url(#snowHill)"/>',
    '<path d="M-200 10C-120-10-40-20 40-22" fill="none" stroke="#fff" stroke-width="10" stroke-linecap="round"/>',
    '<ellipse cx="30" cy="-6" rx="90" ry="12" fill="#b9d3ea" opacity=".6"/></g>',
  ]),

  glass: svg.centred(940, 940, [gradients] + glass),
  base: svg.centred(920, 380, [gradients] + base(true), 'data-atlas="no"'),
  flake1: flake('#ffffff', '#e4f1fd'),
  flake2: flake('#fbfdff', '#cfe6fa'),
  flake3: flake('#ffffff', '#f1e9ff'),

  '/icons/xueJing': svg.centred(400, 320, [
    gradients,
    '<g transform="translate(0 -36) scale(.26)">',
    std.join('', inside),
    '<circle cx="-110" cy="-120" r="14" fill="#fff"/><circle cx="60" cy="-250" r="12" fill="#fff"/><circle cx="170" cy="-60" r="15" fill="#fff"/><circle cx="-230" cy="-10" r="11" fill="#fff"/><circle cx="120" cy="-180" r="9" fill="#fff"/>',
    '<g transform="translate(0 150)"><circle cy="40" r="95" fill="#fff"/><circle cy="-80" r="70" fill="#fff"/><circle cy="-170" r="52" fill="#fff"/>',
    '<path d="M0-175L70-160L0-150Z" fill="#ff9a3c"/><circle cx="-18" cy="-190" r="8" fill="#3d3a50"/><circle cx="18" cy="-190" r="8" fill="#3d3a50"/>',
    '<rect x="-62" y="-130" width="124" height="30" rx="15" fill="#ff8f7d"/><rect x="-46" y="-262" width="92" height="60" rx="6" fill="#4a4560"/><rect x="-70" y="-212" width="140" height="14" rx="7" fill="#4a4560"/></g>',
    std.join('', glass),
    '</g>',
    '<g transform="translate(0 98) scale(.31)">',
    std.join('', base(false)),
    '</g>',
  ], 'data-atlas="no"'),
}
