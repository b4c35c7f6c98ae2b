local effects = import 'effects.libsonnet';
local kit = import 'kit.libsonnet';

// A desk seen from above, a unit to a hundred pixels; the camera keeps the width, 10.8 units. The heap lies in an open
// tray, and the card above it shows the letter to find.
local size = [2.4, 1.6];
local heap = { left: -3.3, right: 3.3, down: -6.2, up: 2.0 };
local tray = { y: -2.3, width: 10.4, height: 12.3 };
local cardY = 5.7;
local call(handler) = [{ call: 'EnvelopeController.' + handler }];

// Each envelope slides on the desk without gravity, passes over the others and stops at the tray's rim.
local envelope(name, hue, seal, special=false) = {
  name: name,
  SpriteRenderer: { sprite: 'xunXin/envelope-%s-%s' % [hue, seal], size: [size[0] * 1.25, size[1] * 1.375] },
  Body: { useGravity: false, drag: 2.5, angularDrag: 2.5, freezePosition: 'z', freezeRotation: 'xy' },
  BoxCollider: { size: size + [0.003], friction: 0.2, bounciness: 0.3, collidesWith: ['NoRays'] },
  Touchable: { onPress: call(if special then 'Trovato' else 'Sfiora') },
};
local plain = [['cream', 'star'], ['sky', 'round'], ['mint', 'leaf'], ['lilac', 'flower'], ['honey', 'star'], ['coral', 'round'], ['cream', 'leaf'], ['sky', 'flower'], ['mint', 'round'], ['lilac', 'star']];
local special = ['coral', 'cream', 'sky', 'honey'];

local rim(name, x, y, w, h) = { name: name, layer: 'NoRays', position: [x, y, 0], BoxCollider: { size: [w, h, 4], friction: 0.2, bounciness: 0.3 } };
local inner = { x: tray.width / 2 - 0.45, down: tray.y - tray.height / 2 + 0.55, up: tray.y + tray.height / 2 - 0.8 };

kit.olderToy('enterGame_xinFeng', 'xunXin', '找信封', 'Envelope Search', 'coral') {
  EnvelopeController: {
    bustePrefab: ['Prefabs/Plain%d' % i for i in std.range(0, std.length(plain) - 1)],
    busteSpecialiPrefab: ['Prefabs/Special%d' % i for i in std.range(0, std.length(special) - 1)],
    busteDaCreare: 36,
    limiteSu: 'Bounds/Up',
    limiteGiu: 'Bounds/Down',
    limiteDx: 'Bounds/Right',
    limiteSx: 'Bounds/Left',
    postoLetteraDaCercare: 'Card/Spot',
    shakeScript: '.',
    suonoTrovato: 'xunXin/found',
    suonoShake: 'xunXin/shuffle',
    suoniSfiora: kit.numbered('xunXin/slide', 4),
    container: 'Heap',
    bloccoIsResetting: 'GameCanvas/Found',
    scintille: 'Sparkle',
  },
  Shake: { potenzaShake: 7 },
  ShakeTrigger: { callbackShake: [{ call: 'Shake.Scuoti' }] + call('RumoreShake') },
  MultiDragRigidbody3D: { layerMask: ['Default'], frequency: 60, dampingRatio: 8, linearDrag: 6, angularDrag: 8 },
  children: [
    { name: 'Camera', position: [0, 0, -10], Camera: { orthographic: true, orthographicSize: 9.6 }, ColliderPicker: {} },
    { name: 'Desk', position: [0, 0, 5], SpriteRenderer: { sprite: 'xunXin/desk', size: [10.8, 24], sortingOrder: -20 } },
    // Things that a desk holds, in sight on the taller screens.
    { name: 'Plant', position: [3.9, 8.75, 4.5], SpriteRenderer: { sprite: 'wood/plant', size: [2.8, 2.8], sortingOrder: -15 } },
    { name: 'Pencil', position: [1.6, -10.6, 4.5], rotation: [0, 0, 8], SpriteRenderer: { sprite: 'wood/pencil', size: [5.4, 1.17], sortingOrder: -15 } },
    { name: 'Tray', position: [0, tray.y, 4], SpriteRenderer: { sprite: 'xunXin/tray', size: [tray.width, tray.width * 1280 / 1080], sortingOrder: -10 } },
    kit.group('Rim', [
      rim('Left', -inner.x - 1, tray.y, 2, 20),
      rim('Right', inner.x + 1, tray.y, 2, 20),
      rim('Bottom', 0, inner.down - 1, 14, 2),
      rim('Top', 0, inner.up + 1, 14, 2),
    ]),
    kit.group('Bounds', [
      { name: 'Up', position: [0, heap.up] },
      { name: 'Down', position: [0, heap.down] },
      { name: 'Left', position: [heap.left, 0] },
      { name: 'Right', position: [heap.right, 0] },
    ]),
    kit.group('Prefabs', [envelope('Plain%d' % i, plain[i][0], plain[i][1]) for i in std.range(0, std.length(plain) - 1)]
                         + [envelope('Special%d' % i, special[i], 'heart', true) for i in std.range(0, std.length(special) - 1)]),
    kit.group('Heap', []),
    {
      name: 'Card',
      position: [0, cardY, 3],
      SpriteRenderer: { sprite: 'xunXin/card', size: [8.8, 3], sortingOrder: -5 },
      children: [{ name: 'Spot', position: [2.05, -0.1, -0.5] }],
    },
    effects.inWorld.sparkle('#ffcb52', effects.onDemand { radius: 1.5, burst: 40, sortingOrder: 5 }) { name: 'Sparkle', position: [0, 0, -2] },
    kit.canvas('GameCanvas', [
      kit.bilingual('Ask', '找到这封信', 'Find this letter', 58, [-1.9 * 100, cardY * 100 + 24]) { size: [400, 90], Text+: { shrinkToFit: true } },
      kit.bilingual('Heart', '认准爱心封印', 'the one with the heart', 36, [-1.9 * 100, cardY * 100 - 44], kit.palette.coral.dark) { size: [400, 60], Text+: { shrinkToFit: true } },
      // Shown while a new letter is hidden; it also keeps the fingers off the heap.
      kit.touchArea('Found') + kit.fill + {
        active: false,
        children: [kit.panel('Banner', [520, 140], position=[0, 60], children=[kit.bilingual('Label', '找到啦！', 'Found it!', 64, [0, 6], kit.palette.coral.dark)]) { SpringIn: { from: 0.5, seconds: 0.4 } }],
      },
      kit.motionHint(['摇一摇手机，或推开信封找一找', 'Shake your phone, or push the envelopes aside'],
                     ['按 X 键摇一摇，或推开信封', 'Press X to shake, or push the envelopes aside'],
                     width=900,
                     position=[0, -860]),
    ]),
  ],
}
