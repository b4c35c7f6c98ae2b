local kit = import 'kit.libsonnet';
local svg = import 'svg.libsonnet';

// The view is 4.5 units across and 8 to 10 high, so that a bubble that starts again at -6 starts out of sight.
// Each bubble's size, rising speed and breathing rate.
local bubbles = [[0.95, 0.8, 1.9], [0.7, 1.0, 2.4], [1.15, 0.6, 1.7], [0.6, 1.1, 2.8], [0.85, 0.9, 2.1], [0.75, 0.7, 2.6], [1.0, 0.65, 2.2], [0.65, 0.95, 2.5], [0.9, 0.75, 2.0], [0.8, 0.85, 2.3]];

local bubble(i, b) =
  local pick = svg.picker(5, i);
  {
    name: 'Bubble' + (i + 1),
    position: [pick(0, -1.8, 1.8), -5.2 + i * 1.1, 0],
    scale: b[0],
    SpriteRenderer: { sprite: 'piaoPao/film' + (1 + i % 3), size: [1.3, 1.3], sortingOrder: 2 + i },
    CircleCollider2D: { radius: 0.63 },
    Bolla: { velocitaAnimazione: b[2], tempoAnimazione: 0.45, suoni: kit.numbered('piaoPao/pop', 4), gocce: 'Drops' },
    Risalita: { velocita: b[1], oscillazione: 0.35, periodo: 2.5 + i * 0.4 },
    children: [{ name: 'Drops', SpriteRenderer: { sprite: 'piaoPao/drops', size: [1.6, 1.6], sortingOrder: 20 } + { enabled: false } }],
  };

kit.olderToy('enterGame_piaoPao', 'piaoPao', '飘泡泡', 'Soap Bubbles', 'sky') {
  Bolle: { materialeBolle: { shading: 'Unlit', transparent: true }, bolle: ['#Bubble' + (i + 1) for i in std.range(0, std.length(bubbles) - 1)] },
  children: [
    { name: 'Camera', position: [0, 0, -10], Camera: { orthographic: true, orthographicSize: 4, background: kit.palette.sky.light } },
    { name: 'Sky', position: [0, 0, 5], SpriteRenderer: { sprite: 'piaoPao/sky', size: [9, 16], sortingOrder: -10 } },
    { name: 'Cloud1', position: [-1.1, 2.6, 4], SpriteRenderer: { sprite: 'piaoPao/cloud', size: [2, 0.9], sortingOrder: -8 } },
    { name: 'Cloud2', position: [1.3, -1.2, 4], SpriteRenderer: { sprite: 'piaoPao/cloud', size: [1.5, 0.68], sortingOrder: -8, color: '#ffffffb0' } },
    std.mapWithIndex(bubble, bubbles),
    kit.canvas('GameCanvas', [
      kit.hint('Hint', '点一点，戳破飘起的泡泡', 'Tap the rising bubbles to pop them', 780, [0, 110]) + kit.bottom,
    ]),
  ],
}
