local anim = import 'anim.libsonnet';
local svg = import 'svg.libsonnet';

local shredCount = 9;
local fly(i) =
  local angle = 2 * 3.14159265 * (i + 0.3 * svg.chance(i)) / shredCount, reach = 170 + 110 * svg.chance(i, 1);
  local out = [reach * std.cos(angle), reach * std.sin(angle)];
  {
    position: [[0, [0, 0]], [0.22, out, 'OutQuad'], [0.75, [out[0] * 1.25, out[1] - 190], 'InQuad']],
    rotation: anim.fromTo(0, (if i % 2 == 0 then 1 else -1) * (200 + 160 * svg.chance(i, 3)), 0.75, 'OutQuad'),
    scale: [[0, 0.3], [0.12, 1.5, 'OutBack'], [0.75, 0.9]],
    alpha: [[0, 1], [0.5, 1], [0.75, 0]],
  };

{
  burst: {
    pop: {
      length: 0.8,
      objects: {
        Flash: { scale: [[0, 0.3], [0.14, 1.25, 'OutQuad'], [0.3, 1.5]], alpha: [[0, 1], [0.1, 0.9], [0.3, 0]] },
      } + { ['Shred' + (i + 1)]: fly(i) for i in std.range(0, shredCount - 1) },
    },
  },
  hint: {
    rise: {
      length: 1.4,
      loop: true,
      objects: { '.': { position: [[0, [0, -40]], [1.1, [0, 70], 'OutQuad'], [1.4, [0, 70]]], alpha: [[0, 0], [0.3, 1], [0.9, 1], [1.2, 0]] } },
    },
  },
}
