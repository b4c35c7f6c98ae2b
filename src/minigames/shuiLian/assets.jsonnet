// The frog, a 2D skeleton seen from above. One unit of the world is 100 of its pixels; its middle is the frog's
// place on the pad. It sits and breathes, and each of its five ways off the pad ends in a splash where it goes in.
local anim = import 'anim.libsonnet';

local frogSlots = ['shade', 'legBL', 'legBR', 'legFL', 'legFR', 'body', 'head', 'eyes'];

// The frog is under water from `at` on.
local under(at) = { [slot]: { alpha: [[0, 1], [at, 1], [at + 0.12, 0]] } for slot in frogSlots };
// A ring that widens and a crown of drops that bursts where the frog went in.
local splash(at, where) = {
  bones: {
    splash: { position: [[0, where]], scale: [[0, 0.2], [at, 0.2], [at + 0.8, 1.6, 'OutQuad']] },
    drops: { scale: [[0, 0.3], [at, 0.3], [at + 0.4, 1.4, 'OutQuad']] },
  },
  slots: {
    ripple: { alpha: [[0, 0], [at, 0], [at + 0.04, 1], [at + 0.8, 0]] },
    drops: { alpha: [[0, 0], [at, 0], [at + 0.04, 1], [at + 0.45, 0]] },
  },
};
local way(length, at, where, bones, slots={}) = {
  local s = splash(at, where),
  length: length,
  bones: s.bones + bones,
  slots: under(at) + s.slots + slots,
};
// Legs held in while it rolls.
local tucked(at) = {
  legBL: { rotation: [[0, 0], [0.12, -30]], position: [[0, [0, 0]], [0.12, [8, 6]]] },
  legBR: { rotation: [[0, 0], [0.12, 30]], position: [[0, [0, 0]], [0.12, [-8, 6]]] },
  legFL: { rotation: [[0, 0], [0.12, 25]] },
  legFR: { rotation: [[0, 0], [0.12, -25]] },
};
// Back legs flung out straight behind for a leap, from `at`, folded again at `back`.
local kick(at, back) = {
  legBL: { scale: [[0, 1], [at - 0.08, [1, 0.75]], [at, [0.9, 1.9], 'OutQuad'], [back, 1]], rotation: [[at - 0.08, 0], [at, -20], [back, 0]] },
  legBR: { scale: [[0, 1], [at - 0.08, [1, 0.75]], [at, [0.9, 1.9], 'OutQuad'], [back, 1]], rotation: [[at - 0.08, 0], [at, 20], [back, 0]] },
  legFL: { rotation: [[at - 0.08, 0], [at, -40], [back, 0]] },
  legFR: { rotation: [[at - 0.08, 0], [at, 40], [back, 0]] },
};

{
  frog: {
    bones: [
      { name: 'shade' },
      { name: 'frog' },
      { name: 'body', parent: 'frog' },
      { name: 'legBL', parent: 'body', position: [-26, -22] },
      { name: 'legBR', parent: 'body', position: [26, -22] },
      { name: 'legFL', parent: 'body', position: [-28, 24] },
      { name: 'legFR', parent: 'body', position: [28, 24] },
      { name: 'head', parent: 'body', position: [0, 40] },
      { name: 'splash' },
      { name: 'drops', parent: 'splash' },
    ],
    slots: [
      { name: 'ripple', bone: 'splash', color: '#ffffff00', picture: { sprite: 'shuiLian/ripple', size: [200, 200] } },
      { name: 'shade', picture: { sprite: 'shuiLian/shade', position: [4, -6], size: [92, 96] } },
      { name: 'legBL', picture: { sprite: 'shuiLian/backLeg', position: [-16, -20], size: [56, 64] } },
      { name: 'legBR', picture: { sprite: 'shuiLian/backLeg', position: [16, -20], size: [56, 64], scale: [-1, 1] } },
      { name: 'legFL', picture: { sprite: 'shuiLian/frontLeg', position: [-6, 14], size: [32, 40] } },
      { name: 'legFR', picture: { sprite: 'shuiLian/frontLeg', position: [6, 14], size: [32, 40], scale: [-1, 1] } },
      { name: 'body', picture: { sprite: 'shuiLian/body', size: [80, 88] }, pictures: { belly: { sprite: 'shuiLian/belly', size: [80, 88] } } },
      { name: 'head', picture: { sprite: 'shuiLian/head', size: [88, 64] } },
      { name: 'eyes', bone: 'head', picture: { sprite: 'shuiLian/eyes', size: [88, 64] }, pictures: { shut: { sprite: 'shuiLian/eyesShut', size: [88, 64] } } },
      { name: 'drops', color: '#ffffff00', picture: { sprite: 'shuiLian/drops', size: [150, 150] } },
    ],
    animations: {
      // Sitting: the back rises and falls, the head looks about, and now and then it blinks.
      idle: {
        length: 3.2,
        bones: {
          body: { scale: anim.cycle(3.2, [1, [1.04, 1.02], 1, [1.03, 1.01]]) },
          head: { rotation: anim.wave(5, cycles=1), scale: anim.cycle(1.6, [1, 1.03]) },
        },
        slots: { eyes: { attachment: [[2.3, 'shut'], [2.42, 'eyes']] } },
      },

      // Rolls off to the left, turning over and over.
      gun1: way(1.8, 0.95, [-150, -30], tucked(0) + {
        frog: { position: [[0, [0, 0]], [0.95, [-150, -30], 'InQuad']], rotation: [[0, 0], [0.95, 420, 'InQuad']], scale: [[0, 1], [0.15, [1.12, 0.86]], [0.95, 0.85]] },
        shade: { position: [[0, [0, 0]], [0.95, [-150, -30], 'InQuad']] },
      }),

      // Tumbles head over heels off the front: its pale belly turns up, then its back again.
      gun2: way(1.8, 1.0, [0, 170], tucked(0) + {
        frog: {
          position: [[0, [0, 0]], [1.0, [0, 170], 'InOutSine']],
          scale: [[0, 1], [0.2, [1.06, 0.08]], [0.4, [1, -1]], [0.6, [1.06, 0.08]], [0.8, [1, 1]], [1.0, 0.8]],
          rotation: [[0, 0], [0.5, 12], [1.0, -8]],
        },
        shade: { position: [[0, [0, 0]], [1.0, [0, 170], 'InOutSine']] },
      }, { body: { attachment: [[0.2, 'belly'], [0.6, 'body']] } }),

      // Spins off to the right, fast, twice round.
      gun3: way(1.7, 0.85, [160, -50], tucked(0) + {
        frog: { position: [[0, [0, 0]], [0.1, [-12, 6]], [0.85, [160, -50], 'InQuad']], rotation: [[0, 0], [0.1, 20], [0.85, -720, 'InQuad']], scale: [[0, 1], [0.85, 0.8]] },
        shade: { position: [[0, [0, 0]], [0.1, [-12, 6]], [0.85, [160, -50], 'InQuad']] },
      }),

      // Crouches and leaps far off up and to the right, coming close to the eye on the way.
      jump1: way(1.9, 0.95, [120, 160], kick(0.25, 0.75) + {
        frog: {
          position: [[0, [0, 0]], [0.17, [0, -10]], [0.95, [120, 160], 'OutQuad']],
          scale: [[0, 1], [0.17, [1.12, 0.84]], [0.55, 1.75, 'OutQuad'], [0.95, 0.9, 'InQuad']],
          rotation: [[0, 0], [0.25, -36]],
        },
        shade: { position: [[0, [0, 0]], [0.17, [0, -10]], [0.95, [120, 160], 'OutQuad']], scale: [[0, 1], [0.55, 0.55], [0.95, 1]] },
      }),

      // Two little hops on the pad, then one long leap away to the left.
      jump2: way(2.1, 1.25, [-140, 110], kick(0.62, 1.05) + {
        frog: {
          position: [[0, [0, 0]], [0.55, [0, 0]], [1.25, [-140, 110], 'OutQuad']],
          scale: [[0, 1], [0.12, 1.22, 'OutQuad'], [0.25, [1.1, 0.9]], [0.3, 1], [0.42, 1.22, 'OutQuad'], [0.55, [1.12, 0.86]], [0.9, 1.8, 'OutQuad'], [1.25, 0.9, 'InQuad']],
          rotation: [[0, 0], [0.55, 0], [0.7, 44]],
        },
        shade: { position: [[0, [0, 0]], [0.55, [0, 0]], [1.25, [-140, 110], 'OutQuad']], scale: [[0, 1], [0.12, 0.8], [0.25, 1], [0.42, 0.8], [0.55, 1], [0.9, 0.5], [1.25, 1]] },
      }),
    },
  },
}
