local kit = import 'kit.libsonnet';

// A unit is a hundred pixels. The disc turns about `centre`.
local centre = [0, 0.6];
local pictures = ['cuiMian/spiral-' + n for n in ['classic', 'rainbow', 'dots', 'petals']];

local layer(name, picture, active) = {
  name: name,
  active: active,
  SpriteRenderer: { sprite: picture, sortingOrder: 2, color: if active then '#ffffff' else '#ffffff00' },
};

kit.game('ab3_', 'enterGame_cuiMian') {
  AccelerometroValore: {
    rotazioneScript: '#Disc',
    velocitaLerp: 260,
    startVelocity: -120,
    velocitaTransizione: 3.2,
    listaSprite: pictures,
    forward: '#Forward',
    backward: '#Backward',
    ronzio: '#Audio Source',
  },
  children: [
    { name: 'Camera', position: [0, 0, -10], Camera: { orthographic: true, orthographicSize: 9.6, background: '#e8defc' } },
    { name: 'Room', position: [0, 0, 5], SpriteRenderer: { sprite: 'cuiMian/room', size: [12, 26], sortingOrder: -10 } },
    { name: 'Shadow', position: [centre[0] + 0.2, centre[1] - 0.35, 1], SpriteRenderer: { sprite: 'cuiMian/shadow', sortingOrder: -2 } },
    { name: 'Frame', position: [centre[0], centre[1], 0.5], SpriteRenderer: { sprite: 'cuiMian/frame', sortingOrder: -1 } },
    {
      name: 'Disc',
      position: centre,
      Rotazione: {},
      children: [layer('Forward', pictures[0], true), layer('Backward', pictures[1], false)],
    },
    { name: 'Glass', position: [centre[0], centre[1], -0.5], SpriteRenderer: { sprite: 'cuiMian/glass', sortingOrder: 5 } },
    {
      name: 'Audio Source',
      AudioPlayer: { clip: 'cuiMian/loop', loop: true, playOnEnable: true },
      SpeedSound: { quiet: -1, loud: 400, leastVolume: 0.35, mostVolume: 0.8, lowPitch: 0.85, highPitch: 1.2, fadePerSecond: 3 },
    },
    kit.canvas('GameCanvas', [
      kit.hint('TapHint', '轻点屏幕换一幅图案', 'Tap to change the pattern', 700) + kit.bottom { position: [0, 260] },
      kit.motionHint(['左右倾斜手机，让它转快转慢', 'Tilt your phone sideways to speed it up or slow it'],
                     ['左右方向键让它转快转慢', 'Left and right arrows speed it up or slow it'],
                     cap='←',
                     width=820) + kit.bottom { position: [0, 130], MotionHint+: { bouncesOnTouch: false } },
    ]),
  ],
}
