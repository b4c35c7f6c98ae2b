local kit = import 'kit.libsonnet';

// The camera shows 10.8 units across. The spinner's touch and its cap's lie on layers of their own.
local spinnerLayer = 8, capLayer = 9;
local centre = [0, 0.4], size = 1.4;

local sprite(name, picture, position, order) = {
  name: name,
  position: position,
  SpriteRenderer: { sprite: 'tuoLuo/' + picture, sortingOrder: order },
};

kit.game('ab1_', 'enterGame_tuoLuo') {
  children: [
    { name: 'Camera', position: [0, 0, -10], Camera: { orthographic: true, orthographicSize: 9.6, background: '#a4e4c6' } },
    sprite('Mat', 'mat', [0, 0], 0) { SpriteRenderer+: { size: [10.8, 24] } },
    sprite('Shadow', 'shadow', [centre[0] + 0.25, centre[1] - 0.45], 1) { scale: [size, size, 1] },
    {
      name: 'Spinner',
      position: centre,
      scale: [size, size, 1],
      Spinner: {
        layerMask: [spinnerLayer],
        spinner: '.',
        sogliaToccato: 0.35,
        clampInerzia: 40,
        modificatoreInerzia: 1.3,
        coefficenteFrenata: 2.6,
        myAudio: '#Hum',
      },
      SpinnerLook: { spinner: '.', sharp: 'Arms', blur: 'Blur', shadow: '#Shadow', blurredAt: 28 },
      children: [
        { name: 'Touch', layer: spinnerLayer, CircleCollider2D: { radius: 2.5 } },
        sprite('Arms', 'spinner', [0, 0], 10),
        sprite('Blur', 'blur', [0, 0], 11) { SpriteRenderer+: { color: '#ffffff00' } },
      ],
    },
    sprite('Cap', 'cap', centre, 20) {
      scale: [size, size, 1],
      layer: capLayer,
      CircleCollider2D: { radius: 0.7 },
      CentroSpinner: { spinner: '#Spinner', layerMask: [capLayer], sogliaTimer: 0.2 },
    },
    {
      name: 'Hum',
      AudioPlayer: { clip: 'tuoLuo/hum', loop: true },
      SpeedSound: { quiet: 0, loud: 40, lowPitch: 0.7, highPitch: 1.25, fadePerSecond: 8 },
    },
    kit.canvas('GameCanvas', [
      kit.hint('Hint', '用手指拨动它，松手让它飞转', 'Flick it round with a finger and let it spin', 860, [0, 170]) + kit.bottom { UiGroup: {}, HintFade: {} },
    ]),
  ],
}
