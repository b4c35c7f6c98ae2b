local effects = import 'effects.libsonnet';
local kit = import 'kit.libsonnet';

local fireBase = [-170, -90];
local extinguisherAt = [300, -560];
// Where the horn's mouth is, and the way it points, in degrees from +x.
local nozzle = [extinguisherAt[0] - 305, extinguisherAt[1] + 281];
local aim = 117;

local flame(name, sprite, position=[0, 0], rotation=0) =
  kit.image(name, 'yaGao/' + sprite, position) { pivot: [0.5, 0], rotation: rotation };

// Emitted by the game while the spray runs.
local foam = effects.onCanvas.puff('#ffffff', {
  loop: true,
  duration: 1,
  burst: 0,
  rate: 0,
  radius: 6,
  direction: [std.cos(aim * 3.14159265 / 180), std.sin(aim * 3.14159265 / 180), 0],
  spread: 10,
  speed: [900, 1400],
  drag: 2.2,
  gravity: [0, -200, 0],
  lifetime: [0.35, 0.55],
  width: [40, 90],
  sizeOverLife: [[0, 0.4], [0.4, 1.2, 'OutQuad'], [1, 1.8]],
  alphaOverLife: [[0.5, 0.95], [1, 0]],
}) { name: 'Foam', position: nozzle };
local steam = effects.onCanvas.puff('#f4f2f8', {
  loop: true,
  duration: 1,
  burst: 0,
  rate: 0,
  radius: 70,
  direction: [0, 1, 0],
  spread: 25,
  speed: [150, 420],
  gravity: [0, 160, 0],
  lifetime: [0.6, 1.1],
  width: [80, 160],
}) { name: 'Steam', position: [fireBase[0], fireBase[1] + 60] };

kit.game('ab2_', 'enterGame_yaGao') {
  children: [
    kit.canvas('GameCanvas', [
      kit.image('Backdrop', 'yaGao/backdrop'),
      kit.hint('Hint', '按住灭火器，把火扑灭', 'Hold the extinguisher to put the fire out', 820, [0, 650]) {
        UiGroup: {},
        HintFade: {},
      },
      kit.image('Logs', 'yaGao/logs', [fireBase[0], fireBase[1] - 30]),
      {
        name: 'Fire',
        position: fireBase,
        scale: 1.5,
        Animator: { clips: 'yaGao/fire', startState: 'burn' },
        // The flames are waved about by the animator and grow back when the fire catches again.
        children: [kit.group('Flames', [
          kit.image('Glow', 'kit/fxGlow', [0, 190], [760, 760]) { Image+: { color: '#ffb36a', blend: 'Add' } },
          flame('TongueL', 'tongue', [-82, 6], 20),
          flame('TongueR', 'tongue', [86, 4], -22),
          flame('Outer', 'flameOuter'),
          flame('Mid', 'flameMid', [0, 4]),
          flame('Core', 'flameCore', [0, 6]),
          effects.onCanvas.sparkle('#ffcb52', {
            sprites: ['yaGao/spark'],
            colors: ['#ffffff'],
            loop: true,
            duration: 1,
            burst: 0,
            rate: 14,
            radius: 60,
            direction: [0, 1, 0],
            spread: 20,
            speed: [180, 420],
            drag: 0.8,
            gravity: [0, 60, 0],
            lifetime: [0.8, 1.5],
            width: [10, 24],
            sizeOverLife: [[0, 1], [1, 0]],
          }) { name: 'Sparks', position: [0, 140] },
        ])],
      },
      {
        name: 'Smoke',
        active: false,
        position: [fireBase[0], fireBase[1] + 40],
        Animator: { clips: 'yaGao/smoke', startState: 'billow' },
        children: [
          kit.image('Lobe' + i, 'yaGao/smoke', [40 * (i - 2.5), 30 * (i % 2)])
          for i in [1, 2, 3, 4]
        ] + [effects.onCanvas.puff('#ece9f2', { burst: 16, radius: 80, speed: [200, 700], width: [120, 220] })],
      },
      steam,
      {
        name: 'Spray',
        active: false,
        position: nozzle,
        rotation: aim,
        Animator: { clips: 'yaGao/spray', startState: 'gush' },
        children: [kit.image('Cone', 'yaGao/spray') { pivot: [10 / 620, 0.5], scale: 0.95 }],
      },
      foam,
      {
        name: 'Extinguisher',
        position: extinguisherAt,
        mieHuoQi_IPoint: {
          fireClip: kit.numbered('yaGao/spray', 3),
          leverClip: kit.numbered('yaGao/lever', 3),
          outClip: 'yaGao/out',
          igniteClip: 'yaGao/ignite',
          wu: '#Spray',
          yaoGang: '#Lever',
          fire: '#Fire',
          yanWu: '#Smoke',
          audioSoureceObjs: '#FireSounds',
          fireAudioSource_1: '#Crackle',
          fireAudioSource_2: '#Roar',
          foam: '#Foam',
          steam: '#Steam',
          bottle: '#Bottle',
        },
        children: [
          kit.image('Bottle', 'yaGao/extinguisher') { pivot: [0.5, 54 / 800], position: [0, -346] },
          kit.image('Lever', 'yaGao/lever', [-10, 250]) { pivot: [0.1, 0.4] },
          kit.touchArea('Grip', [460, 820]) { position: [-20, 20] },
        ],
      },
      {
        name: 'FireSounds',
        children: [
          { name: 'Crackle', AudioPlayer: { clip: 'yaGao/crackle', loop: true, playOnEnable: true } },
          { name: 'Roar', active: false, AudioPlayer: { clip: 'yaGao/roar', loop: true, playOnEnable: true } },
        ],
      },
    ]),
  ],
}
