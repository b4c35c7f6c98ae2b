local m = import 'mesh.libsonnet';

// Four kinds of river stone, each in a colour of its own: worn pebbles, flat below and domed above, oval seen from
// above. Each touches with the same shape a little coarser, so that what is seen rests where it is drawn.
local pebble(radius, height, scale, smooth) = m.group([
  m.lathe([
    [0, 0],
    [0.72 * radius, 0],
    [0.95 * radius, 0.14 * height],
    [radius, 0.42 * height],
    [0.9 * radius, 0.76 * height],
    [0.55 * radius, 0.97 * height],
    [0, height],
  ], smooth) { position: [0, -height / 2, 0], scale: scale },
]);
local stones = [
  [[1.12, 0.62, [1.05, 1, 0.68]], '#a7abb2'],
  [[0.82, 0.82, [1.12, 1, 0.9]], '#cbb594'],
  [[0.92, 0.72, [0.92, 1, 0.8]], '#737883'],
  [[1.3, 0.5, [1, 1, 0.62]], '#ddd6c8'],
];

{
  ['stone' + (i + 1)]: local s = stones[i][0]; pebble(s[0], s[1], s[2], 3) { color: stones[i][1], detail: 1.1 }
  for i in std.range(0, 3)
} + {
  ['shape' + (i + 1)]: local s = stones[i][0]; pebble(s[0], s[1], s[2], 1) { detail: 0.5 }
  for i in std.range(0, 3)
} + {
  stone: { color: '#ffffff', gloss: 0.28, rim: 0.22, rimColor: '#f4f0e8', texture: 'dieShi/speckle' },
}
