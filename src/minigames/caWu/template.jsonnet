local anim = import 'anim.libsonnet';
local effects = import 'effects.libsonnet';
local kit = import 'kit.libsonnet';
local m = import 'mesh.libsonnet';
local views = import 'views.libsonnet';

// The pane reaches past the window's frame on every side. A picture has 80 pixels to a unit, and the sheet half that.
local pixelsPerUnit = 80, paneSize = [16, 22], paneY = -0.3;
local brushSize = 84 / 40;
local onPane(at, z) = [at[0] / pixelsPerUnit - paneSize[0] / 2, paneSize[1] / 2 - at[1] / pixelsPerUnit, z];

// A picture, with the things that float before it.
local view(name, picture, weather) = {
  name: name,
  position: [0, paneY, 2],
  MaterialSprite: { material: 'caWu/view', size: paneSize, sortingOrder: -1 },
  active: false,
  children: [weather] + [
    {
      name: it.name,
      position: onPane(it.at, -0.5),
      SpriteRenderer: { sprite: 'caWu/' + it.name, pixelsPerUnit: pixelsPerUnit },
      Animator: { startState: 'live', clips: { live: { length: it.seconds, loop: true, objects: { '.': it.motion } } } },
    }
    for it in picture.movers
  ],
};

local drifting(name, fields) = {
  name: name,
  position: [0, 0, -1],
  WorldParticles: { loop: true, flat: true, box: [14, 20, 0], lifetime: [3, 5], spread: 20, alphaOverLife: [[0, 0], [0.2, 1], [0.8, 1], [1, 0]] } + fields,
};
local snow = drifting('Snow', { sprite: 'caWu/flake', rate: 22, direction: [-0.3, -1, 0], speed: [0.6, 1.4], width: [0.12, 0.3] });
local petals = drifting('Petals', { sprite: 'caWu/petal', rate: 3, direction: [1, -0.4, 0], speed: [0.8, 1.5], width: [0.25, 0.4], spin: [-90, 90], flutter: [0.3, 0.7] });

local once(seconds, keys) = { startState: 'once', clips: { once: { length: seconds, objects: { '.': keys } } } };

local round = {
  name: 'Window',
  active: false,
  Pennello_CaBoLi: {
    gommaAppannato: true,
    pennelloAppannato: 'caWu/wiper',
    pennelloCancellino: 'caWu/wiper',
    pennelloGesso: 'caWu/flake',
    colori: ['#ffffff'],
    resX: 640,
    resY: 880,
    huTutexs: [null, null],
    riferimentoVetro: ['caWu/winter-fog', 'caWu/valley-fog'],
    sfondoVetro: ['caWu/winter', 'caWu/valley'],
    materialeFoglio: 'caWu/sheet',
    materialeSfondo: 'caWu/view',
    suonoTocco: 'caWu/touch',
    suonoStriscia: 'caWu/squeak',
    suonoCancellino: 'caWu/wipe',
    strofinio: 'Rub',
    magnitudeStriscia: 0.002,
    sogliaCambioDirezione: 25,
    enterGame_CaWu_2: '/',
    enterGame_CaWu_22: '/',
    tu_Qing_1: 'tu_Qing_1',
    tu_Qing_2: 'tu_Qing_2',
  },
  children: [
    // Pixels a frame: a slow finger barely whispers, a brisk one rubs at full strength.
    {
      name: 'Rub',
      AudioPlayer: { clip: 'caWu/rub' },
      SpeedSound: { quiet: 1, loud: 30, leastVolume: 0.2, mostVolume: 0.55, lowPitch: 0.9, highPitch: 1.1, fadePerSecond: 5 },
    },
    view('tu_Qing_1', views.winter, snow),
    view('tu_Qing_2', views.valley, petals),
    { name: 'tu_hu', position: [0, paneY], Condensation: { painter: '..', size: paneSize, sortingOrder: 1 } },
    // A stamp reaches up and to the right of its texel; shifted like this, it is centred on the finger.
    { name: 'Pane', position: [brushSize / 2, paneY + brushSize / 2], MeshCollider: { mesh: m.quad(paneSize) } },
    // A breath hides the change of pictures.
    {
      name: 'Breath',
      SpriteRenderer: { sprite: 'caWu/breath', size: [16, 25], sortingOrder: 2 },
      Animator: once(0.9, { alpha: anim.fromTo(1, 0, 0.9), active: [[0, true], [0.9, false]] }),
      AudioPlayer: { clip: 'caWu/breathe', playOnEnable: true },
    },
    {
      name: 'Shine',
      active: false,
      AudioPlayer: { clip: 'caWu/clean', playOnEnable: true },
      children: [
        {
          name: 'Gleam',
          rotation: -28,
          SpriteRenderer: { sprite: 'caWu/gleam', size: [6, 34], sortingOrder: 2 },
          Animator: once(1.1, { position: anim.fromTo([-16, 0], [18, 0], 1.1, 'InOutSine') }),
        },
        effects.inWorld.sparkle('#fff0b0', { box: [10, 16, 0], flat: true, burst: 16, rate: 22, duration: 1.2, speed: [0, 1], width: [0.5, 1.2], sortingOrder: 3 }),
      ],
    },
  ],
};

// Six by eight, within the narrowest screen and clear of where the probe waits.
local checks = [
  {
    name: 'drawCollider_' + (6 * row + column + 1),
    position: [1.6 * column - 4, 1.85 * row - 5.9],
    BoxCollider2D: { size: [1.2, 1.4], isTrigger: true },
  }
  for row in std.range(0, 7)
  for column in std.range(0, 5)
];

kit.game('ab3_', 'enterGame_caWu') {
  enterGame_caWu_2: {
    gameObjTemplate: 'Window',
    checkCaCuObj: 'Probe',
    leftSide: 'LeftSide',
    rightSide: 'RightSide',
    colliderObjsPar: 'Checks',
  },
  children: [
    { name: 'Camera', position: [0, 0, -10], Camera: { orthographic: true, orthographicSize: 12.1, keepWidth: false, background: '#e6eff7' } },
    round,
    { name: 'LeftSide' },
    { name: 'RightSide' },
    kit.group('Checks', checks),
    { name: 'Probe', active: false, CircleCollider2D: { radius: 0.9, isTrigger: true }, CaWu2_CheckCaCu: { enterGame_CaWu_22: '/' } },
    kit.canvas('GameCanvas', [
      kit.touchArea('Glass') + kit.fill + { CaChu2_IPoint: { checkCaChuObj: '/Probe', enterGame_CaWu_22: '/' } },
      import 'room.libsonnet',
    ]),
  ],
}
