local m = import 'mesh.libsonnet';

// Four kinds of river stone, each in a colour of its own, and the shape that each one touches with: the same, a
// little coarser, so that what is seen rests where it is drawn.
local stones = [
  [m.box([2.3, 0.6, 1.5], 0.29), '#a7abb2'],
  [m.box([1.9, 0.86, 1.6], 0.42), '#cbb594'],
  [m.box([1.6, 0.78, 1.25], 0.37), '#737883'],
  [m.box([2.6, 0.52, 1.7], 0.25), '#ddd6c8'],
];

{
  ['stone' + (i + 1)]: stones[i][0] { color: stones[i][1], detail: 1.1 }
  for i in std.range(0, 3)
} + {
  ['shape' + (i + 1)]: stones[i][0] { detail: 0.45 }
  for i in std.range(0, 3)
} + {
  stone: { color: '#ffffff', gloss: 0.28, rim: 0.22, rimColor: '#f4f0e8', texture: 'dieShi/speckle' },
}
