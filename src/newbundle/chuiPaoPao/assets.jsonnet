// The wand, a bursting bubble and a splash, as 2D skeletons. One unit of the world is 100 of their pixels.
local anim = import 'anim.libsonnet';

local skins = ['1red', '2pink', '3yellow', '4bule', '5green', '6per'];
// The ring's middle above the grip, which is the wand's origin.
local ringAt = 520;
local rest = [0, 0];
// How far the wand goes down to reach the soap in the bowl.
local down = -980;

// Into the bowl, round in the soap, out with a film, a shake over the bowl to lose the drips, and back to the hand
// at `up` seconds, when it takes touches again: until then it is plainly busy at its bowl.
local length = 5.467;
local dip(start, up) = {
  local back = up - start,
  local last = length - start,
  length: length,
  bones: {
    wand: {
      position: anim.delayed(start, [
        [0, rest],
        [0.45, [0, down], 'InOutSine'],
        [0.7, [40, down + 60]],
        [1.0, [-40, down]],
        [1.25, [30, down + 40]],
        [1.5, [-24, down]],
        [1.8, [0, down + 20]],
        [2.6, [0, down + 560], 'OutQuad'],
        [3.4, [0, down + 600]],
        [back - 0.35, [0, down + 560]],
        [back, rest, 'OutBack'],
        [last, rest],
      ]),
      rotation: anim.delayed(start, [
        [0, 0],
        [0.45, -14],
        [0.7, 10],
        [1.0, -10],
        [1.25, 6],
        [1.5, -6],
        [1.8, 0],
        [2.6, 0],
        [2.72, 12],
        [2.84, -12],
        [2.96, 10],
        [3.08, -9],
        [3.2, 6],
        [3.32, -4],
        [3.45, 0],
        [last, 0],
      ]),
    },
    drip: { scale: anim.delayed(start, [[0, 0.01], [2.4, 0.01], [2.6, 1.1], [2.9, 0.01], [back - 0.2, 0.01], [std.min(back + 0.7, last), 1]]) },
  },
  slots: { film: { alpha: anim.delayed(start, [[0, 0], [1.8, 0], [2.5, 1]]) } },
};

{
  wand: {
    bones: [
      { name: 'wand' },
      { name: 'stick', parent: 'wand' },
      { name: 'ring', parent: 'wand', position: [0, ringAt] },
      { name: 'film', parent: 'ring' },
      { name: 'drip', parent: 'ring', position: [0, -196] },
    ],
    slots: [
      { name: 'stick', picture: { sprite: 'chuiPaoPao/stick-1red', position: [0, 0], size: [76, 620] } },
      { name: 'film', picture: { sprite: 'chuiPaoPao/film', size: [330, 330] } },
      { name: 'ring', picture: { sprite: 'chuiPaoPao/ring-1red', size: [400, 400] } },
      { name: 'drip', picture: { sprite: 'chuiPaoPao/drip', position: [0, -30], size: [56, 74] } },
    ],
    skins: { [skin]: { stick: 'chuiPaoPao/stick-' + skin, ring: 'chuiPaoPao/ring-' + skin } for skin in skins },
    animations: {
      // The first dip hands the wand back after four seconds, when it first takes touches.
      don1: dip(0, 4),
      // The empty wand is shaken before it goes down again, and is back in the hand when the dip ends.
      don2: dip(0.3, length) + {
        bones+: { wand+: { rotation: [[0, 0], [0.1, 0], [0.16, 10], [0.22, -10], [0.28, 0]] + super.rotation[1:] } },
      },
      // Waiting with a full film that shimmers and sways.
      daiji2: {
        length: 2,
        bones: {
          wand: { rotation: anim.wave(3, cycles=1), position: anim.wave([0, 10], cycles=1, phase=0.25) },
          film: { scale: anim.wave([0.03, -0.03], cycles=2) },
          drip: { scale: anim.through(2, [0.7, 1, 0.7]) },
        },
      },
      // Air through the film: it bulges out and lets a bubble go, again and again.
      chui2: {
        length: 0.4,
        bones: {
          film: { scale: anim.through(0.4, [1, [1.06, 1.22], [0.96, 1.08], 1]), position: anim.through(0.4, [[0, 0], [0, 40], [0, 10], [0, 0]]) },
          wand: { rotation: anim.through(0.4, [0, 3, -2, 0]) },
          drip: { scale: [[0, 0.01]] },
        },
        slots: { film: { alpha: anim.through(0.4, [1, 0.55, 0.9, 1]) } },
      },
      // The film is spent: an empty hoop that droops a little.
      daiji3: {
        length: 2.4,
        bones: { wand: { rotation: anim.wave(5, cycles=1), position: anim.wave([0, -14], cycles=1) }, drip: { scale: [[0, 0.01]] } },
        slots: { film: { alpha: [[0, 0]] } },
      },
    },
  },

  // A bubble's pop, for a bubble of radius 100 pixels: the film flashes out and its curls fly away.
  pop: {
    bones: [{ name: 'flash' }] + [{ name: 'curl' + i, rotation: 60 * i - 90 } for i in std.range(0, 5)],
    slots: [{ name: 'flash', picture: { sprite: 'chuiPaoPao/popRing', size: [230, 230] } }]
           + [{ name: 'curl' + i, picture: { sprite: 'chuiPaoPao/shard-' + ['pink', 'gold', 'mint'][i % 3], position: [0, 100], size: [90, 60], rotation: 0 } } for i in std.range(0, 5)],
    animations: {
      animation: {
        length: 0.42,
        bones: { flash: { scale: [[0, 0.9], [0.3, 1.5, 'OutQuad']] } } + {
          ['curl' + i]: { scale: [[0, 1], [0.42, [1.9, 1.9], 'OutQuad']], rotation: [[0, 0], [0.42, (if i % 2 == 0 then 30 else -30)]] }
          for i in std.range(0, 5)
        },
        slots: { flash: { alpha: [[0, 1], [0.3, 0]] } } + { ['curl' + i]: { alpha: [[0, 1], [0.2, 1], [0.42, 0]] } for i in std.range(0, 5) },
      },
    },
  },

  // A drop landing: a ring that widens on the grass and a crown of beads that jumps up and falls.
  splash: {
    bones: [{ name: 'ring' }] + [{ name: 'bead' + i } for i in std.range(0, 4)],
    slots: [{ name: 'ring', picture: { sprite: 'chuiPaoPao/splashRing', size: [190, 76] } }]
           + [{ name: 'bead' + i, picture: { sprite: 'chuiPaoPao/drop', size: [30, 30] } } for i in std.range(0, 4)],
    animations: {
      animation: {
        length: 0.43,
        local bead(x, h) = { position: [[0, [0, 0]], [0.2, [x * 0.9, h * 1.4], 'OutQuad'], [0.43, [x * 1.5, 0], 'InQuad']], scale: [[0, 1.2], [0.43, 0.5]] },
        bones: { ring: { scale: [[0, 0.3], [0.43, 1.4, 'OutQuad']] } } + {
          ['bead' + i]: bead([-60, -30, 0, 30, 60][i], [40, 70, 86, 70, 40][i])
          for i in std.range(0, 4)
        },
        slots: { ring: { alpha: [[0, 1], [0.43, 0]] } } + { ['bead' + i]: { alpha: [[0, 1], [0.3, 1], [0.43, 0]] } for i in std.range(0, 4) },
      },
    },
  },
}
