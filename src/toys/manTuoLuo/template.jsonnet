local effects = import 'effects.libsonnet';
local kit = import 'kit.libsonnet';
local rings = import 'rings.libsonnet';

// The paint box's height from the bottom of the screen, of which `sunk` hides below it.
local trayHeight = 540, sunk = 30;
local colours = [
  '#dd5f53',
  '#ff8f7d',
  '#f4a6c6',
  '#e09c22',
  '#ffcb52',
  '#8fcb5a',
  '#45ad8c',
  '#7fd8b6',
  '#82c4f2',
  '#4a94d0',
  '#b6a1ee',
  '#8468cf',
];
local swatchAt(i) = [-400 + 160 * (i % 6), if i < 6 then 20 else -130];

local picture(name) = 'manTuoLuo/' + name;
local copies(s) = std.range(0, s.count - 1);

// A shape to fill: it masks the blot that runs over it while its colour changes.
local shape(name, sprite, at, degrees, size) = {
  name: name,
  position: at,
  rotation: degrees,
  size: size,
  Image: { sprite: picture(sprite), hittable: true, hitAlpha: 0.5 },
  Mask: { enabled: false, useGraphic: true, showGraphic: false },
  Button: { clicked: [{ target: '/', call: 'Mandala.Colora', with: '.' }], pressedScale: 1 },
};

// One drawing of a ring: its shapes, then their ink lines over them.
local variant(ring, index, sets) = {
  name: 'Ring%d_%d' % [ring + 1, index + 1],
  active: false,
  children: [
    kit.group('Shapes', [
      shape('S%d_%d' % [i + 1, n + 1], rings.picture(sets[i]), rings.at(sets[i], n), rings.degrees(sets[i], n) - 90, rings.box(sets[i]))
      for i in std.range(0, std.length(sets) - 1)
      for n in copies(sets[i])
    ]),
    kit.group('Lines', [
      kit.image('L%d_%d' % [i + 1, n + 1], picture(rings.picture(sets[i]) + '-line'), rings.at(sets[i], n), rings.box(sets[i]))
      { rotation: rings.degrees(sets[i], n) - 90 }
      for i in std.range(0, std.length(sets) - 1)
      for n in copies(sets[i])
    ]),
  ],
};

local swatch(i) = kit.image('Colour%d' % (i + 1), picture('drop'), swatchAt(i), [130, 130]) {
  Image+: { color: colours[i], hittable: true, hitRound: true },
  Button: { clicked: [{ target: '/', call: 'Mandala.SendColor', with: '.' }], pressedScale: 0.88 },
};

kit.olderToy('enterGame_manTuoLuo', 'manTuoLuo', '曼陀罗', 'Mandala', 'leaf') {
  Mandala: {
    coloreAttivo: colours[0],
    content: '#Mandala',
    primoGirone: ['#Ring1_%d' % n for n in [1, 2, 3]],
    secondoGirone: ['#Ring2_%d' % n for n in [1, 2, 3]],
    terzoGirone: ['#Ring3_%d' % n for n in [1, 2, 3]],
    selettoreColore: '#Marker',
    pulsanteUndo: '#Undo',
    templateMacchia: '#Spread',
    suoniColore: kit.numbered('manTuoLuo/dab', 4),
    suonoScelta: 'manTuoLuo/pick',
    suonoFinito: 'manTuoLuo/finish',
    scintille: '#Sparkle',
  },
  children: [
    kit.canvas('GameCanvas', [
      kit.backdrop('sky'),
      kit.image('Rosette', picture('rosette'), [380, -150], [900, 900]) + kit.top,
      kit.image('Rosette2', picture('rosette'), [-420, -60], [700, 700]) + { anchor: [0.5, 0.5] },
      {
        name: 'Viewport',
        anchor: [0, 0, 1, 1],
        size: [0, -(trayHeight - sunk)],
        position: [0, (trayHeight - sunk) / 2],
        Image: { color: kit.palette.clear },
        Mask: {},
        children: [
          // Zoomed in, the mandala runs on under the overlay up to the top of the screen; it stands in the middle
          // of what the overlay leaves free.
          kit.group('Mandala', [
            kit.image('Paper', picture('paper')),
            kit.group('Bands', [
              shape('Band%d' % (i + 1), 'band%d' % (i + 1), [0, 0], 0, [2 * rings.bands[i] + 12, 2 * rings.bands[i] + 12])
              for i in [0, 1, 2]
            ]),
            [variant(ring, index, rings.rings[ring][index]) for ring in [0, 1, 2] for index in [0, 1, 2]],
            kit.image('Circles', picture('circles')),
          ], [0, -kit.overlayHeight / 2]),
          effects.onCanvas.sparkle('#fffaf0', effects.onDemand {
            colors: ['#ffcb52', '#ff8f7d', '#b6a1ee', '#82c4f2', '#fffaf0'],
            burst: 48,
            radius: 420,
            speed: [120, 420],
            lifetime: [0.9, 1.6],
          }) { position: [0, -kit.overlayHeight / 2] },
        ],
      },
      {
        name: 'Spread',
        active: false,
        anchor: [0, 0, 1, 1],
        children: [
          kit.image('Paint', null) + kit.fill,
          kit.image('Blot', picture('spread'), size=[10, 10]),
        ],
      },
      kit.hint('Hint', '选一个颜色，点一块涂上', 'Pick a colour, then tap a shape to fill it', 860, [0, trayHeight + 30])
      + kit.bottom + { UiGroup: {}, HintFade: {} },
      {
        name: 'Paints',
        anchor: [0.5, 0],
        position: [0, trayHeight / 2 - sunk],
        size: [1080, trayHeight],
        children: [
          kit.panel('Tray', [1050, trayHeight], [], 'cream'),
          kit.button('Undo', { target: '/', call: 'Mandala.Undo' }, [150, 120], [kit.image('Icon', picture('undo'))], 'sky', [-420, 170])
          { active: false },
          kit.image('Smaller', picture('smaller'), [-250, 170]),
          kit.image('Larger', picture('larger'), [440, 170]),
          {
            name: 'Zoom',
            position: [95, 170],
            size: [560, 90],
            Image: { color: kit.palette.clear, hittable: true },
            Slider: { handle: 'Handle', min: 1, max: 1.7, value: 1, changed: [{ target: '/', call: 'Mandala.Scala' }] },
            children: [
              kit.image('Groove', picture('groove'), size=[560, 34]),
              kit.image('Handle', picture('knob')) { Image+: { hittable: true } },
            ],
          },
          kit.group('Colours', [swatch(i) for i in std.range(0, 11)] + [
            kit.image('Marker', picture('marker'), swatchAt(0), [160, 160]),
          ]),
        ],
      },
    ]),
  ],
}
