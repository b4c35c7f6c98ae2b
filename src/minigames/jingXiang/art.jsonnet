local svg = import 'svg.libsonnet';

// A clipboard of wood with a sheet of drawing paper, and a dashed line down its middle where the mirror stands.
local board = svg.centred(1040, 1120, [
  svg.rect(-500, -510, 1000, 1090, 54, 'fill="#3d3a50" opacity=".25" filter="url(#soft)"'),
  svg.rect(-505, -530, 1010, 1080, 50, 'fill="#9c6638"'),
  svg.rect(-505, -540, 1010, 1070, 50, 'fill="url(#wood)"'),
  svg.rect(-505, -540, 1010, 1070, 50, 'filter="url(#grain)"'),
  svg.rect(-500, -535, 1000, 1060, 46, 'fill="none" stroke="url(#rim)" stroke-width="6"'),
  svg.rect(-474, -468, 948, 960, 10, 'fill="#ecd9b8"'),
  svg.rect(-480, -478, 960, 960, 10, 'fill="#fffaf0"'),
  '<path d="M0-470V474" stroke="#b6a1ee" stroke-width="5" stroke-dasharray="18 14" stroke-linecap="round" opacity=".75"/>',
  // The clip that holds the paper.
  svg.rect(-150, -560, 300, 96, 26, 'fill="#8f98a8"'),
  svg.rect(-150, -568, 300, 92, 26, 'fill="url(#metal)"'),
  svg.rect(-60, -600, 120, 60, 22, 'fill="none" stroke="#8f98a8" stroke-width="16"'),
  svg.rect(-60, -604, 120, 60, 22, 'fill="none" stroke="#dfe4ee" stroke-width="10"'),
  '<path d="M-126-540H126" stroke="#fff" stroke-width="6" stroke-linecap="round" opacity=".6"/>',
  '<linearGradient id="metal" x2="0" y2="1"><stop stop-color="#f3f5fa"/><stop offset=".5" stop-color="#c4cad6"/><stop offset="1" stop-color="#9aa3b4"/></linearGradient>',
], 'data-scale="0.5" data-atlas="no"');

// A pencil, its point at the bottom left, where it draws.
local pencilBody = [
  '<g transform="translate(14 186) rotate(-45)">',
  '<rect x="34" y="-20" width="230" height="40" rx="6" fill="#3d3a50" opacity=".18" transform="translate(6 10)" filter="url(#soft)"/>',
  '<path d="M0 0L36-17V17Z" fill="#f6d9a8"/><path d="M0 0L12-6V6Z" fill="#3d3a50"/>',
  '<rect x="36" y="-17" width="150" height="34" fill="url(#honey)"/>',
  '<path d="M36-6H186M36 6H186" stroke="#e09c22" stroke-width="2.5"/>',
  '<rect x="186" y="-18" width="22" height="36" fill="#c4cad6"/><path d="M192-18V18M200-18V18" stroke="#9aa3b4" stroke-width="2"/>',
  '<rect x="208" y="-17" width="30" height="34" rx="8" fill="#ff8f7d"/>',
  '<path d="M40-12H180" stroke="#fff" stroke-width="4" opacity=".6"/>',
  '</g>',
];

// The round buttons under the board.
local button(hue, symbol) = svg.centred(200, 200, [
  '<circle cy="12" r="84" fill="#3d3a50" opacity=".22" filter="url(#soft)"/>',
  '<circle cy="9" r="80" fill="%s"/>' % hue.dark,
  '<circle r="80" fill="url(#%s-ball)"/>' % hue.name,
  '<circle r="74" fill="none" stroke="url(#rim)" stroke-width="5"/>',
  '<g fill="none" stroke="#fffaf0" stroke-width="14" stroke-linecap="round" stroke-linejoin="round">' + symbol + '</g>',
]);

// A stroke of wax crayon, white so that the line's colour tints it: soft at its sides, and grainy where the paper
// shows through. It repeats along the line.
local crayon = svg.picture(128, 32, |||
  <linearGradient id="across" x2="0" y2="1"><stop stop-color="#fff" stop-opacity="0"/><stop offset=".2" stop-color="#fff" stop-opacity=".85"/>
    <stop offset=".5" stop-color="#fff"/><stop offset=".8" stop-color="#fff" stop-opacity=".85"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></linearGradient>
  <filter id="wax" x="0" y="0" width="1" height="1"><feTurbulence type="fractalNoise" baseFrequency=".25 .7" numOctaves="2" seed="4" stitchTiles="stitch"/>
    <feColorMatrix values="0 0 0 0 1  0 0 0 0 1  0 0 0 0 1  0 0 0 -1.4 1.45"/><feComposite in2="SourceGraphic" operator="in"/></filter>
  <rect width="128" height="32" fill="url(#across)" filter="url(#wax)"/>
|||, 'data-atlas="no"');

{
  board: board,
  crayon: crayon,
  pencil: svg.picture(200, 200, pencilBody, 'data-pivot="0.07 0.07"'),
  undo: button({ name: 'sky', dark: '#4a94d0' }, '<path d="M-30-20H14A30 30 0 0 1 14 40H-18"/><path d="M-10-44L-34-20L-10 4"/>'),
  clear: button({ name: 'coral', dark: '#dd5f53' }, '<path d="M-36-26H36M-12-26V-38H12V-26"/><path d="M-26-14L-20 40H20L26-14"/><path d="M-6 -2V28M6-2V28" stroke-width="8"/>'),
  // The toy in the menu: a heart drawn half by hand and half in the mirror.
  '/icons/jingXiang': svg.picture(400, 320, [
    '<g transform="translate(200 160) rotate(-3)">',
    svg.rect(-150, -132, 300, 276, 26, 'fill="#3d3a50" opacity=".25" filter="url(#soft)"'),
    svg.rect(-150, -140, 300, 280, 26, 'fill="url(#wood)"'),
    svg.rect(-132, -118, 264, 242, 6, 'fill="#fffaf0"'),
    '<path d="M0-112V118" stroke="#b6a1ee" stroke-width="4" stroke-dasharray="10 8"/>',
    '<path d="M0 86L-74 16C-104-12-96-64-58-70C-30-74-10-56 0-36" fill="none" stroke="#dd5f53" stroke-width="14" stroke-linecap="round" stroke-linejoin="round"/>',
    '<path d="M0 86L74 16C104-12 96-64 58-70C30-74 10-56 0-36" fill="none" stroke="#ff8f7d" stroke-width="14" stroke-linecap="round" stroke-linejoin="round" opacity=".85"/>',
    '<g transform="translate(-86 -74) scale(.45)">',
  ] + pencilBody + [
    '</g>',
    '</g>',
  ]),
}
