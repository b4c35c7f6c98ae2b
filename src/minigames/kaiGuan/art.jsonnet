local svg = import 'svg.libsonnet';

// One room at night, drawn once: with the ceiling lamp lit, and with it out, when only the moon comes in at the
// window. The picture is as tall as the tallest screen; a shorter one loses its top and bottom.
local W = 1080, H = 2400;

local window = |||
  <linearGradient id="night" x2=".2" y2="1"><stop stop-color="#2a3166"/><stop offset=".7" stop-color="#4a5a9a"/><stop offset="1" stop-color="#7a7ab8"/></linearGradient>
  <g transform="translate(90 560)">
    <rect x="-14" y="-14" width="408" height="568" rx="18" fill="#3d3a50" opacity=".25" filter="url(#soft)" transform="translate(10 22)"/>
    <rect x="-18" y="-18" width="416" height="576" rx="20" fill="#fffaf0"/>
    <rect x="0" y="0" width="380" height="540" rx="8" fill="url(#night)"/>
    <circle cx="268" cy="130" r="74" fill="#fff6d8" opacity=".18"/>
    <circle cx="268" cy="130" r="50" fill="#fff6d8"/><circle cx="290" cy="116" r="44" fill="url(#night)"/>
    <g fill="#fffaf0">%s</g>
    <path d="M0 430Q60 380 120 412T250 396T380 404V540H0Z" fill="#26305a"/>
    <path d="M40 540V440q-30-4-20-40q-20-30 20-44q10-40 40-10q40 0 20 40q20 30-20 54V540ZM300 540V460q-20-10 0-36q-10-30 20-30q30 4 20 34q20 24 0 32V540Z" fill="#1e2648"/>
    <path d="M190 0V540M0 270H380" stroke="#fffaf0" stroke-width="18"/>
    <path d="M4 4h372" stroke="#fff" stroke-width="6" opacity=".5"/>
    <rect x="-40" y="548" width="460" height="34" rx="10" fill="#ecd9b8"/><rect x="-40" y="548" width="460" height="12" rx="6" fill="#fffaf0"/>
  </g>
||| % svg.scatter(16, 4, function(pick, i) '<circle cx="%.1f" cy="%.1f" r="%.1f"/>' % [pick(1, 20, 360), pick(2, 20, 360), pick(3, 2, 5)]);

// Curtains fall in folds from a rail beside the window.
local curtain(x, flip) = |||
  <g transform="translate(%d 520) scale(%d 1)">
    <path d="M-10 0H120Q96 300 140 640H-30Q-40 300-10 0Z" fill="#3d3a50" opacity=".2" filter="url(#soft)" transform="translate(12 20)"/>
    <path d="M-10 0H120Q96 300 140 640H-30Q-40 300-10 0Z" fill="url(#lilac)"/>
    <path d="M20 10Q14 320 10 630M62 10Q58 320 70 634M100 10Q90 320 112 636" fill="none" stroke="#8468cf" stroke-width="10" opacity=".35"/>
    <path d="M34 10Q30 320 30 630" fill="none" stroke="#fff" stroke-width="8" opacity=".45"/>
    <path d="M-22 420Q60 400 128 436" fill="none" stroke="#ffcb52" stroke-width="18" stroke-linecap="round"/>
  </g>
||| % [x, flip];

local lampShade = |||
  <linearGradient id="shade" x2="1"><stop stop-color="#e09c22"/><stop offset=".3" stop-color="#ffeeb8"/><stop offset=".65" stop-color="#ffcb52"/><stop offset="1" stop-color="#c98a1a"/></linearGradient>
  <path d="M540 0V640" stroke="#3d3a50" stroke-width="6"/>
  <rect x="522" y="620" width="36" height="34" rx="8" fill="#8a7e6a"/>
  <path d="M420 800Q420 660 540 650Q660 660 660 800Z" fill="url(#shade)"/>
  <ellipse cx="540" cy="800" rx="120" ry="18" fill="#c98a1a"/>
  <path d="M452 760Q458 690 520 668" fill="none" stroke="#fff" stroke-width="10" stroke-linecap="round" opacity=".6"/>
|||;

// A round clock high on the wall, at ten past ten.
local frame = |||
  <g transform="translate(870 760)">
    <circle r="96" fill="#3d3a50" opacity=".25" filter="url(#soft)" transform="translate(8 16)"/>
    <circle r="96" fill="#9c6638"/><circle r="92" cy="-4" fill="url(#wood)"/><circle r="72" cy="-4" fill="#fffaf0"/>
    <g stroke="#3d3a50" stroke-width="6" stroke-linecap="round" transform="translate(0 -4)">
      <path d="M0-60v12M0 60v-12M-60 0h12M60 0h-12" opacity=".5"/><path d="M0 0L-26-16M0 0L30-40"/>
    </g>
    <circle cy="-4" r="7" fill="#dd5f53"/><path d="M-60-44A70 70 0 0 1-20-72" fill="none" stroke="#fff" stroke-width="6" stroke-linecap="round" opacity=".7"/>
  </g>
|||;

local sofa = |||
  <g transform="translate(400 1440)">
    <ellipse cx="330" cy="392" rx="360" ry="40" fill="url(#spot)"/>
    <rect x="40" y="0" width="560" height="240" rx="60" fill="#dd5f53"/>
    <rect x="40" y="0" width="560" height="226" rx="60" fill="url(#coral)"/>
    <path d="M100 30H540" stroke="#fff" stroke-width="12" stroke-linecap="round" opacity=".45"/>
    <rect x="30" y="190" width="600" height="150" rx="40" fill="#dd5f53"/>
    <rect x="30" y="180" width="600" height="140" rx="40" fill="url(#coral)"/>
    <path d="M330 190V316" stroke="#dd5f53" stroke-width="6"/>
    <rect x="-20" y="120" width="120" height="240" rx="50" fill="#dd5f53"/><rect x="-20" y="112" width="120" height="226" rx="50" fill="url(#coral)"/>
    <rect x="560" y="120" width="120" height="240" rx="50" fill="#dd5f53"/><rect x="560" y="112" width="120" height="226" rx="50" fill="url(#coral)"/>
    <path d="M6 140Q40 124 80 136" fill="none" stroke="#fff" stroke-width="10" stroke-linecap="round" opacity=".5"/>
    <rect x="380" y="60" width="170" height="150" rx="40" fill="#8468cf" transform="rotate(8 465 135)"/>
    <rect x="380" y="54" width="170" height="144" rx="40" fill="url(#lilac)" transform="rotate(8 465 135)"/>
    <rect x="20" y="350" width="30" height="40" rx="8" fill="#9c6638"/><rect x="610" y="350" width="30" height="40" rx="8" fill="#9c6638"/>
  </g>
|||;

local table = |||
  <g transform="translate(110 1530)">
    <ellipse cx="110" cy="300" rx="150" ry="26" fill="url(#spot)"/>
    <rect x="30" y="60" width="20" height="240" rx="8" fill="#9c6638"/><rect x="170" y="60" width="20" height="240" rx="8" fill="#9c6638"/>
    <rect x="0" y="40" width="220" height="36" rx="14" fill="#9c6638"/><rect x="0" y="34" width="220" height="30" rx="14" fill="url(#wood)"/>
    <path d="M80 34L70-40H150L140 34Z" fill="url(#sky-ball)"/><rect x="62" y="-52" width="96" height="20" rx="8" fill="#82c4f2"/>
    %s
  </g>
||| % std.join('', [
  '<g transform="translate(110 -50) rotate(%d)"><path d="M0 0C-30-40-24-110 0-150C24-110 30-40 0 0Z" fill="%s"/><path d="M0-10V-130" stroke="#d9f0b0" stroke-width="4" opacity=".7"/></g>' % it
  for it in [[-50, '#4f9440'], [46, '#4f9440'], [-20, '#69b04c'], [20, '#5da548'], [0, '#8fcb5a']]
]);

local floor = std.join('', [
  '<rect y="1730" width="1080" height="670" fill="url(#wood)"/>',
  '<rect y="1730" width="1080" height="670" filter="url(#grain)" opacity=".8"/>',
  svg.times(8, function(i) '<path d="M0 %dH1080" stroke="#9c6638" stroke-width="4" opacity=".45"/>' % (1800 + 80 * i)),
  svg.scatter(24, 2, function(pick, i)
    local row = i % 8;
    '<path d="M%.0f %dv80" stroke="#9c6638" stroke-width="4" opacity=".4"/>' % [pick(1, 0, 1080), 1720 + 80 * row]),
  '<rect y="1690" width="1080" height="50" fill="#fffaf0"/><rect y="1732" width="1080" height="8" fill="#ecd9b8"/>',
  '<ellipse cx="620" cy="2010" rx="420" ry="120" fill="#45ad8c"/><ellipse cx="620" cy="2000" rx="420" ry="118" fill="url(#mint)"/>',
  '<ellipse cx="620" cy="2000" rx="330" ry="86" fill="none" stroke="#fffaf0" stroke-width="10" opacity=".7" stroke-dasharray="24 16"/>',
]);

local wall = |||
  <linearGradient id="wall" x2="0" y2="1"><stop stop-color="#fdf1dc"/><stop offset="1" stop-color="#f6d9a8"/></linearGradient>
  <rect width="1080" height="1740" fill="url(#wall)"/>
  %s
||| % svg.times(14, function(i) '<rect x="%d" width="38" height="1700" fill="#ecd9b8" opacity=".35"/>' % (i * 80 + 20));

local furnished = [wall, window, curtain(-44, 1), curtain(614, -1), frame, floor, table, sofa];

// The lamp's warm light falls in a cone and pools on the floor.
local lamplight = |||
  <radialGradient id="pool"><stop stop-color="#fff1c0" stop-opacity=".55"/><stop offset="1" stop-color="#fff1c0" stop-opacity="0"/></radialGradient>
  <linearGradient id="cone" x2="0" y2="1"><stop stop-color="#fff6d0" stop-opacity=".75"/><stop offset="1" stop-color="#fff6d0" stop-opacity="0"/></linearGradient>
  <radialGradient id="bulb"><stop stop-color="#fff"/><stop offset=".3" stop-color="#fff6d0"/><stop offset="1" stop-color="#ffcb52" stop-opacity="0"/></radialGradient>
  <radialGradient id="falloff" cx="540" cy="900" r="1500" gradientUnits="userSpaceOnUse"><stop offset=".25" stop-color="#5a3a20" stop-opacity="0"/><stop offset="1" stop-color="#5a3a20" stop-opacity=".32"/></radialGradient>
  <rect width="1080" height="2400" fill="url(#falloff)"/>
  <path d="M430 800L100 2100H980L650 800Z" fill="url(#cone)"/>
  <ellipse cx="540" cy="1990" rx="520" ry="200" fill="url(#pool)"/>
  <circle cx="540" cy="790" r="240" fill="url(#bulb)" opacity=".7"/>
  <ellipse cx="540" cy="806" rx="60" ry="22" fill="#fff"/>
|||;

// With the lamp out the room sinks into blue, and moonlight falls through the window across the floor.
local moonlight = |||
  <path d="M0 0H1080V2400H0ZM90 560V1100H470V560Z" fill="#161a3a" opacity=".78" fill-rule="evenodd"/>
  <rect x="90" y="560" width="380" height="540" fill="#161a3a" opacity=".3"/>
  <linearGradient id="beam" x1="0" y1="0" x2=".5" y2="1"><stop stop-color="#c8d4ff" stop-opacity=".28"/><stop offset="1" stop-color="#c8d4ff" stop-opacity="0"/></linearGradient>
  <path d="M90 1100H470L820 2300H260Z" fill="url(#beam)"/>
  <ellipse cx="540" cy="806" rx="56" ry="18" fill="#5a5a7a"/>
|||;

// The switch on its wall plate. Switched on, the rocker's upper half is pressed in; in the dark the plate shares the
// room's gloom and only its little locator glows.
local switch(on) = svg.centred(300, 420, [
  svg.blur('near', 8),
  svg.blur('glow', 10, [1, 1]),
  '<linearGradient id="paddle" x2="0" y2="1"><stop stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>'
  % (if on then ['#ecd9b8', '#fffaf0'] else ['#fffaf0', '#ecd9b8']),
  svg.rect(-104, -150, 220, 330, 36, 'fill="#3d3a50" opacity=".3" filter="url(#near)"'),
  svg.rect(-110, -165, 220, 330, 36, 'fill="#d9c9a8"'),
  svg.rect(-110, -170, 220, 326, 36, 'fill="url(#cream)"'),
  svg.rect(-104, -164, 208, 314, 32, 'fill="none" stroke="url(#rim)" stroke-width="5"'),
  '<circle cy="-134" r="8" fill="#ecd9b8"/><circle cy="128" r="8" fill="#ecd9b8"/><path d="M-5-134h10M-5 128h10" stroke="#b0a690" stroke-width="3"/>',
  svg.rect(-66, -108, 132, 216, 22, 'fill="#b0a690"'),
  // The raised half stands out towards the light; the other lies in its shadow.
  svg.rect(-60, -102, 120, 204, 18, 'fill="url(#paddle)"'),
  if on then svg.rect(-60, 0, 120, 102, 18, 'fill="#fff" opacity=".5"') + svg.rect(-60, -102, 120, 30, 14, 'fill="#3d3a50" opacity=".12"')
  else svg.rect(-60, -102, 120, 102, 18, 'fill="#fff" opacity=".5"') + svg.rect(-60, 72, 120, 30, 14, 'fill="#3d3a50" opacity=".12"'),
  '<path d="M-60 0H60" stroke="#b0a690" stroke-width="3" opacity=".6"/>',
  if on then '<path d="M0-66V-30" stroke="#8fcb5a" stroke-width="10" stroke-linecap="round"/>'
  else '<circle cy="50" r="17" fill="none" stroke="#b0a690" stroke-width="8"/>',
  if on then ''
  else '<rect x="-110" y="-170" width="220" height="335" rx="36" fill="#161a3a" opacity=".8"/>'
       + '<circle cy="50" r="20" fill="#ffcb52" opacity=".8" filter="url(#glow)"/><circle cy="50" r="9" fill="#fff1c0"/>',
]);

{
  // Half the wall lit and half in the dark, with the switch between them.
  '/icons/kaiGuan': svg.picture(400, 320, [
    svg.blur('near', 6),
    '<clipPath id="card"><rect x="40" y="20" width="320" height="280" rx="40"/></clipPath>',
    '<g clip-path="url(#card)"><rect x="40" y="20" width="320" height="280" fill="#fdf1dc"/>',
    '<path d="M230 20H360V300H170Z" fill="#2a3166"/><circle cx="318" cy="70" r="16" fill="#fff6d8"/><circle cx="326" cy="64" r="14" fill="#2a3166"/>',
    '<circle cx="300" cy="120" r="3" fill="#fffaf0"/><circle cx="336" cy="150" r="2.5" fill="#fffaf0"/>',
    '<path d="M110 20V78" stroke="#3d3a50" stroke-width="4"/><circle cx="110" cy="104" r="60" fill="#fff1c0" opacity=".6"/>',
    '<path d="M80 112Q80 80 110 78Q140 80 140 112Z" fill="#ffcb52"/><ellipse cx="110" cy="114" rx="16" ry="7" fill="#fff"/></g>',
    '<g transform="translate(210 176) scale(.62)">',
    svg.rect(-104, -150, 220, 330, 36, 'fill="#3d3a50" opacity=".3" filter="url(#near)"'),
    svg.rect(-110, -165, 220, 330, 36, 'fill="#d9c9a8"') + svg.rect(-110, -170, 220, 326, 36, 'fill="url(#cream)"'),
    svg.rect(-66, -108, 132, 216, 22, 'fill="#b0a690"') + svg.rect(-60, -102, 120, 204, 18, 'fill="#fffaf0"'),
    svg.rect(-60, 0, 120, 102, 18, 'fill="#ecd9b8"'),
    '<path d="M0-66V-30" stroke="#8fcb5a" stroke-width="12" stroke-linecap="round"/></g>',
  ]),
  'switch-on': switch(true),
  'switch-off': switch(false),
  'room-lit': svg.picture(W, H, furnished + [lampShade, lamplight], 'data-scale="0.6" data-atlas="no"'),
  'room-dark': svg.picture(W, H, furnished + [lampShade, moonlight], 'data-scale="0.6" data-atlas="no"'),
}
