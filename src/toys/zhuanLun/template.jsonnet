local kit = import 'kit.libsonnet';

// The camera shows 10.8 units across on every screen, 19.2 to 24 from top to bottom; a unit is 100 pixels of the
// pictures. The wheel's middle stands `wheelY` above the screen's.
local wheelY = 1.2, diameter = 8.6;
local sprite(name, picture, position, size, order) = {
  name: name,
  position: position,
  SpriteRenderer: { sprite: 'zhuanLun/' + picture, size: size, sortingOrder: order },
};

kit.olderToy('enterGame_zhuanLun', 'zhuanLun', '转轮', 'Finger Wheel', 'honey') {
  children: [
    { name: 'Camera', position: [0, 0, -10], Camera: { orthographic: true, orthographicSize: 9.6, background: '#ffeeb8' } },
    kit.canvas('Backdrop', [kit.backdrop('honey')], -10) { Canvas+: { space: 'Camera', camera: '/Camera' } },
    sprite('Floor', 'floor', [0, wheelY - 6.6], [12, 14], -2),
    sprite('Shadow', 'shadow', [0, wheelY - 7.45], [7, 1.5], 0),
    sprite('Stand', 'stand', [0, wheelY], [5.2, 7.6], 1),
    {
      name: 'Wheel',
      position: [0, wheelY],
      CircleCollider2D: { radius: diameter / 2 },
      Bilancia: { myCollider2D: '.', ruota: 'Disc', velocita: 3, suono: 'zhuanLun/click' },
      RuotaTicchetti: {
        ruota: 'Disc',
        lancetta: 'Pointer',
        passo: 22.5,
        sfasamento: 11.25,
        ticchettii: kit.numbered('zhuanLun/tick', 5),
        ronzio: '#Whir',
        sfocatura: 'Disc/Blur',
        velocitaPiena: 240,
      },
      children: [
        sprite('Disc', 'wheel', [0, 0], [diameter * 86 / 84, diameter * 86 / 84], 5) {
          children: [sprite('Blur', 'blur', [0, 0], [diameter * 86 / 84, diameter * 86 / 84], 6) { SpriteRenderer+: { color: '#ffffff00' } }],
        },
        sprite('Shine', 'shine', [0, 0], [diameter, diameter], 7),
        sprite('Pointer', 'pointer', [0, diameter / 2 + 0.15, -0.1], [1.4, 2], 8),
      ],
    },
    {
      name: 'Whir',
      AudioPlayer: { clip: 'zhuanLun/whir', loop: true },
      SpeedSound: { quiet: 8, loud: 260, mostVolume: 0.6, lowPitch: 0.75, highPitch: 1.3, fadePerSecond: 5 },
    },
    { name: 'Fingers', TouchVisualizer: { modelloTocco: 'Ring' }, children: [sprite('Ring', 'finger', [0, 0], [1.8, 1.8], 20)] },
    kit.canvas('GameCanvas', [
      kit.hint('Hint', '手指放在转轮上，手指越多，转得越远', 'Rest fingers on the wheel: the more fingers, the further it turns', 940, [0, 170])
      + kit.bottom { UiGroup: {}, HintFade: {} },
    ]),
  ],
}
