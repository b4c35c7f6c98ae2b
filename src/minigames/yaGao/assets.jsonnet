local anim = import 'anim.libsonnet';

// Uneven breaths of a flame: how much wider and taller it is at each of the evenly spaced moments of a loop.
local breathing(seconds, pairs) = anim.cycle(seconds, [[p[0], p[1], 1] for p in pairs]);
local loop = 2.4;

{
  fire: {
    burn: {
      length: loop,
      loop: true,
      objects: {
        Outer: {
          scale: breathing(loop, [[1, 1], [1.05, 0.93], [0.96, 1.07], [1.03, 0.96], [0.95, 1.09], [1.04, 0.97], [0.98, 1.04], [1.02, 0.94]]),
          rotation: anim.cycle(loop, [0, 3, -2, 4, -3, 1, -4, 2]),
        },
        Mid: {
          scale: breathing(loop, [[1, 1], [0.94, 1.1], [1.05, 0.95], [0.97, 1.08], [1.06, 0.9], [0.95, 1.06], [1.03, 0.97], [0.96, 1.12], [1.02, 0.95], [0.98, 1.05]]),
          rotation: anim.cycle(loop, [0, -4, 3, -2, 5, -3, 2, -5, 1, 3]),
        },
        Core: {
          scale: breathing(loop, [[1, 1], [1.08, 0.9], [0.94, 1.12], [1.05, 0.94], [0.92, 1.1], [1.06, 0.96]]),
          position: anim.cycle(loop, [[0, 0], [-6, 4], [5, -2], [-3, 6], [6, 0], [-4, -3]]),
        },
        TongueL: {
          scale: breathing(loop, [[1, 1], [0.9, 1.2], [1.05, 0.8], [0.95, 1.15], [1, 0.75], [0.92, 1.1]]),
          rotation: anim.cycle(loop, [0, 6, -4, 8, -2, 5]),
        },
        TongueR: {
          scale: breathing(loop, [[1, 1], [1.05, 0.78], [0.9, 1.18], [1, 0.85], [0.93, 1.22], [1.04, 0.9], [0.96, 1.1]]),
          rotation: anim.cycle(loop, [0, -5, 4, -8, 3, -6, 2]),
        },
        Glow: { alpha: anim.cycle(loop, [0.75, 0.9, 0.7, 0.95, 0.8, 0.68, 0.92, 0.78]) },
      },
    },
  },
  spray: {
    gush: {
      length: 0.3,
      loop: true,
      objects: { Cone: { scale: breathing(0.3, [[1, 1], [1.03, 0.9], [0.98, 1.1], [1.02, 0.95]]) } },
    },
  },
  smoke: {
    // Lobes rise, swell and thin out; one wisp goes on rising while the fire is out.
    billow: {
      length: 2.2,
      next: 'wisp',
      objects: {
        Lobe1: { position: anim.fromTo([0, 0], [-60, 420], 2.2), scale: anim.fromTo(0.5, 1.7, 2.2), alpha: [[0, 0], [0.15, 1], [1.4, 0.8], [2.2, 0]] },
        Lobe2: { position: anim.fromTo([0, 0], [70, 360], 2), scale: anim.fromTo(0.4, 1.5, 2), alpha: [[0, 0], [0.2, 1], [1.3, 0.7], [2, 0]] },
        Lobe3: { position: anim.fromTo([0, 0], [10, 560], 2.2), scale: anim.fromTo(0.3, 1.3, 2.2), alpha: [[0.1, 0], [0.4, 0.9], [1.6, 0.6], [2.2, 0]] },
        Lobe4: { position: anim.fromTo([0, 0], [-20, 250], 1.6), scale: anim.fromTo(0.6, 1.9, 1.6), alpha: [[0, 0], [0.1, 1], [0.9, 0.7], [1.6, 0]] },
      },
    },
    wisp: {
      length: 3,
      loop: true,
      objects: {
        Lobe1: { position: anim.fromTo([0, 0], [-30, 300], 3, 'Linear'), scale: anim.fromTo(0.3, 0.9, 3, 'Linear'), alpha: [[0, 0], [0.6, 0.5], [3, 0]] },
        Lobe2: { alpha: 0 },
        Lobe3: { alpha: 0 },
        Lobe4: { alpha: 0 },
      },
    },
  },
}
