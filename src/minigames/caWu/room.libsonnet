local kit = import 'kit.libsonnet';

// The room's side of the window: its frame, a valance, and the sill with what stands on it.
[
  kit.image('Frame', 'caWu/frame') + kit.fill,
  kit.image('Valance', 'caWu/valance') + kit.top + { pivot: [0.5, 1] },
  kit.image('Sill', 'caWu/sill') + kit.bottom + { pivot: [0.5, 0] },
  kit.hint('Hint', '擦掉雾气，看看窗外', 'Wipe the fog away to look outside', 780, [0, 84]) + kit.bottom,
]
