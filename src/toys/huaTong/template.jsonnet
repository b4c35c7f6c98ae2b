local anim = import 'anim.libsonnet';
local glass = import 'glass.libsonnet';
local kit = import 'kit.libsonnet';
local svg = import 'svg.libsonnet';

// The camera sees 10.8 units across, and the mirrors look at what lies within 5 of the middle.
local colors = std.objectFields(glass.colors);
local loopSeconds = 240;

// The glass lies in layers that slide over each other; `turns` is how often one goes round in a loop.
local layers = [
  { name: 'Deep', count: 17, size: [1.25, 1.6], turns: -1, shapes: ['petal', 'shard', 'petal', 'blossom'], tint: '#e0d8ff' },
  { name: 'Middle', count: 26, size: [0.7, 1.05], turns: 1, shapes: ['gem', 'petal', 'blossom', 'sprig', 'shard', 'ring'], tint: '#ffffff' },
  { name: 'Near', count: 44, size: [0.24, 0.46], turns: 3, shapes: ['bead', 'star', 'bead', 'gem', 'bead'], tint: '#ffffff' },
];

// Spread like a sunflower's seeds, so that no gap and no heap forms.
local piece(depth, i) =
  local layer = layers[depth], pick = svg.picker(depth, i);
  local away = 4.9 * std.sqrt((i + 1.5) / layer.count), angle = 2.39996 * i;
  {
    name: layer.name + i,
    position: [away * std.cos(angle), away * std.sin(angle)],
    rotation: pick(1, 0, 360),
    scale: pick(2, layer.size[0], layer.size[1]),
    SpriteRenderer: {
      sprite: 'huaTong/%s-%s' % [layer.shapes[i % std.length(layer.shapes)], colors[(3 * i + depth) % std.length(colors)]],
      color: layer.tint,
      sortingOrder: 100 * depth + i + 1,
    },
    tumbling:: {
      rotation: anim.spin(loopSeconds, 360 * std.floor(pick(3, 3, 9)) * (i % 2 * 2 - 1)),
      position: anim.wave([pick(4, -0.4, 0.4), pick(5, -0.4, 0.4)], cycles=std.floor(pick(6, 12, 24)), phase=pick(7, 0, 1)),
    },
  };
local pieces = [[piece(depth, i) for i in std.range(0, layers[depth].count - 1)] for depth in std.range(0, std.length(layers) - 1)];

local drift = {
  length: loopSeconds,
  loop: true,
  objects: { [layer.name]: { rotation: anim.spin(loopSeconds, 360 * layer.turns) } for layer in layers }
           + { [it.name]: it.tumbling for it in std.flattenArrays(pieces) },
};

kit.game('ab3_', 'enterGame_huaTong') {
  AudioPlayer: { clip: 'huaTong/music', loop: true, playOnEnable: true },
  children: [
    {
      name: 'Camera',
      position: [0, 0, -10],
      Camera: { orthographic: true, orthographicSize: 9.6, background: '#2b1f72' },
      Mirror: {
        _shader: { source: importstr 'kaleidoscope.glsl' },
        _repeat: 6,
        _symmetry: true,
        velocitaOffset: -4,
        velocitaRoll: 2.5,
      },
    },
    {
      name: 'Chamber',
      SpriteRenderer: { sprite: 'huaTong/light' },
      Animator: { clips: { drift: drift }, startState: 'drift' },
      children: [kit.group(layers[depth].name, pieces[depth]) for depth in std.range(0, std.length(layers) - 1)],
    },
  ],
}
