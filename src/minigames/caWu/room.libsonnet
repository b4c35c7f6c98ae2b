local kit = import 'kit.libsonnet';

// The room's side of the window: its frame, a valance, and the sill with what stands on it.
[
  kit.image('LeftJamb', 'caWu/jamb', [37, 0], [74, 0]) { anchor: [0, 0, 0, 1] },
  kit.image('RightJamb', 'caWu/jamb', [-37, 0], [74, 0]) { anchor: [1, 0, 1, 1], scale: [-1, 1] },
  kit.image('Valance', 'caWu/valance') + kit.top + { pivot: [0.5, 1] },
  kit.image('Sill', 'caWu/sill') + kit.bottom + { pivot: [0.5, 0] },
  kit.hint('Hint', '擦掉雾气，看看窗外', 'Wipe the fog away to look outside', 780, [0, 84]) + kit.bottom + { UiGroup: {}, HintFade: {} },
]
