// The crocodile's skeletons. Teeth, stubs and worms stand on the gum `base` below their origin.
local anim = import 'anim.libsonnet';

local headSkins = ['1ey', '2bai', '3hui', '4laoh', '5lan'];
local colours = std.range(1, 9);

// How far below the middle of a tooth's object its base is, so that the whole tooth takes the touch.
local base = 85;
local bone(name, parent=null, position=[0, 0]) = { name: name, parent: parent, position: position };
local eyes(keys) = { eyeLeft: keys, eyeRight: keys };

// The teeth and the stubs they leave move with the head, in animations of the same names.
local toothAnimations(tooth) = {
  dkai: { length: 0.4, bones: { [tooth]: { scale: [[0, [0.6, 0.2]], [0.3, [1.08, 1.1], 'OutBack'], [0.4, 1]] } } },
  dle: { length: 2, bones: { [tooth]: { scale: anim.wave([0.015, -0.02]), rotation: anim.wave(1.5) } } },
  'dle-dj': { length: 0.33, bones: { [tooth]: { rotation: anim.through(0.33, [0, -7, 6, -3, 0]), scale: anim.through(0.33, [1, [1.06, 0.9], 1]) } } },
  dage: { length: 0.8, bones: { [tooth]: { position: [[0, [0, 0]], [0.12, [0, 26], 'OutQuad'], [0.36, [0, 0], 'InQuad'], [0.5, [0, 8]], [0.62, [0, 0]]] } } },
  gbi: { length: 1.1, bones: { [tooth]: { scale: [[0, 1], [0.22, [1.15, 0.55], 'InQuad'], [1.1, [1.15, 0.55]]] } } },
  cg: { length: 1, bones: { [tooth]: { position: anim.through(1, [[0, 0], [0, 20], [0, 0]]), rotation: anim.through(1, [0, 6, 0, -6, 0]) } } },
};

{
  head: {
    bones: [
      bone('head'),
      bone('mouth', 'head', [0, -300]),
      bone('lower', 'head', [0, -760]),
      bone('upper', 'head', [0, 330]),
      bone('eyeLeft', 'upper', [-290, 300]),
      bone('eyeRight', 'upper', [290, 300]),
    ],
    slots: [
      { name: 'mouth', picture: 'yaYi/mouth' },
      { name: 'lower', picture: 'yaYi/head-1ey-lower' },
      { name: 'upper', picture: 'yaYi/head-1ey-upper' },
      { name: 'eyeLeft', picture: 'yaYi/eye', pictures: { shut: 'yaYi/eyeShut', happy: 'yaYi/eyeHappy' } },
      { name: 'eyeRight', picture: 'yaYi/eye', pictures: { shut: 'yaYi/eyeShut', happy: 'yaYi/eyeHappy' } },
    ],
    skins: { [skin]: { upper: 'yaYi/head-' + skin + '-upper', lower: 'yaYi/head-' + skin + '-lower' } for skin in headSkins },
    animations: {
      // The mouth opens wide.
      dkai: { length: 0.4, bones: { upper: { position: [[0, [0, -360]], [0.34, [0, 20], 'OutBack'], [0.4, [0, 0]]] }, lower: { position: [[0, [0, 60]], [0.3, [0, 0], 'OutQuad']] } } },
      // It breathes, and blinks now and then.
      dle: {
        length: 2.4,
        bones: { upper: { position: anim.wave([0, 10]) }, lower: { position: anim.wave([0, -4]) } } + eyes({ scale: anim.blink(1.7) }),
      },
      // A wince at a pulled tooth.
      'dle-dj': {
        length: 0.33,
        bones: { upper: { position: anim.through(0.33, [[0, 0], [0, 34], [0, 0]]) } } + eyes({ scale: anim.through(0.33, [1, [1.1, 0.7], 1]) }),
        slots: { eyeLeft: { attachment: [[0, 'shut'], [0.26, 'eyeLeft']] }, eyeRight: { attachment: [[0, 'shut'], [0.26, 'eyeRight']] } },
      },
      // Hic!
      dage: {
        length: 0.8,
        bones: {
          head: { position: [[0, [0, 0]], [0.12, [0, 40], 'OutQuad'], [0.36, [0, 0], 'InQuad'], [0.5, [0, 10]], [0.62, [0, 0]]], scale: [[0, 1], [0.12, [0.97, 1.04]], [0.4, 1]] },
          upper: { position: [[0, [0, 0]], [0.1, [0, 60], 'OutQuad'], [0.4, [0, 0], 'OutBack']] },
        } + eyes({ scale: [[0, 1], [0.1, 1.2], [0.5, 1]] }),
      },
      // The jaws snap shut, hold, and open again.
      gbi: {
        length: 1.1,
        bones: {
          upper: { position: [[0, [0, 0]], [0.22, [0, -350], 'InQuad'], [0.3, [0, -330]], [0.75, [0, -330]], [1.05, [0, 0], 'OutBack']] },
          lower: { position: [[0, [0, 0]], [0.22, [0, 40], 'InQuad'], [0.75, [0, 40]], [1.05, [0, 0], 'OutQuad']] },
          head: { rotation: [[0.22, 0], [0.3, 2], [0.38, -2], [0.46, 1], [0.54, 0]] },
        },
        slots: { eyeLeft: { attachment: [[0.2, 'shut'], [0.8, 'eyeLeft']] }, eyeRight: { attachment: [[0.2, 'shut'], [0.8, 'eyeRight']] } },
      },
      // A happy sway.
      cg: {
        length: 1.2,
        bones: { head: { rotation: anim.wave(3) }, upper: { position: anim.wave([0, 24], cycles=2) } } + eyes({ scale: anim.wave([0.04, 0.04], cycles=2) }),
        slots: { eyeLeft: { attachment: [[0, 'happy']] }, eyeRight: { attachment: [[0, 'happy']] } },
      },
    },
  },

  // A standing tooth, with a face that squints after a pull and bites.
  tooth: {
    bones: [bone('tooth', null, [0, -base]), bone('face', 'tooth', [0, 60]), bone('sparkle', 'tooth', [34, 130])],
    slots: [
      { name: 'tooth', picture: { sprite: 'yaYi/tooth-ya1', position: [0, 85] } },
      { name: 'face', picture: 'yaYi/toothFace', pictures: { shut: 'yaYi/toothFaceShut' } },
      { name: 'sparkle', picture: 'yaYi/toothSparkle' },
    ],
    skins: { ['ya' + c]: { tooth: 'yaYi/tooth-ya' + c } for c in colours },
    animations: toothAnimations('tooth') + {
      dle+: { bones+: { sparkle: { scale: [[0, 0], [0.9, 0], [1.1, 1, 'OutBack'], [1.4, 0]], rotation: anim.spin(2, 90) } } },
      'dle-dj'+: { slots: { face: { attachment: [[0, 'shut'], [0.3, 'face']] }, sparkle: { alpha: 0 } } },
      gbi+: { slots: { face: { attachment: [[0.1, 'shut']] }, sparkle: { alpha: 0 } } },
      dage+: { slots: { sparkle: { alpha: 0 } }, bones+: { face: { scale: [[0, 1], [0.12, 1.2], [0.5, 1]] } } },
      dkai+: { slots: { sparkle: { alpha: 0 } } },
    },
  },

  // What a pulled tooth leaves.
  stub: {
    bones: [bone('stub', null, [0, -base])],
    slots: [{ name: 'stub', picture: { sprite: 'yaYi/stub-ya1', position: [0, 16] } }],
    skins: { ['ya' + c]: { stub: 'yaYi/stub-ya' + c } for c in colours },
    animations: toothAnimations('stub'),
  },

  // A tooth worm, peeping out of its tooth; it runs off with a bundle in "ya2".
  worm: {
    bones: [bone('worm', null, [0, 40 - base]), bone('ring1', 'worm', [-40, -10]), bone('ring2', 'worm', [-10, 10]), bone('ring3', 'worm', [20, 30]), bone('wormHead', 'worm', [44, 62]), bone('bag', 'worm', [-60, 40])],
    slots: [
      { name: 'bag', picture: 'yaYi/wormBag', attachment: null },
      { name: 'ring1', picture: 'yaYi/wormRing' },
      { name: 'ring2', picture: 'yaYi/wormRing' },
      { name: 'ring3', picture: 'yaYi/wormRing' },
      { name: 'wormHead', picture: 'yaYi/wormHead' },
    ],
    local wiggle(length, cycles) = {
      ring1: { position: anim.wave([0, 8], cycles=cycles) },
      ring2: { position: anim.wave([0, 8], cycles=cycles, phase=0.2) },
      ring3: { position: anim.wave([0, 8], cycles=cycles, phase=0.4) },
      wormHead: { rotation: anim.wave(10, cycles=cycles, phase=0.5) },
    },
    animations: {
      'ya1-d': { length: 1, bones: { worm: { position: [[0, [0, -70]], [0.4, [0, 10], 'OutBack'], [0.6, [0, 0]]], scale: [[0, 0.2], [0.4, 1, 'OutBack']] } } + wiggle(1, 2) },
      ya1: { length: 0.8, bones: wiggle(0.8, 1) },
      ya2: { length: 0.6, bones: wiggle(0.6, 1) + { bag: { rotation: anim.wave(12) } }, slots: { bag: { attachment: [[0, 'bag']] } } },
    },
  },

  // A worm that gets up and walks off.
  walker: {
    bones: [bone('walker', null, [0, -base]), bone('w1', 'walker', [-50, 30]), bone('w2', 'walker', [-16, 30]), bone('w3', 'walker', [18, 30]), bone('wHead', 'walker', [60, 60])],
    slots: [{ name: 'w1', picture: 'yaYi/wormRing' }, { name: 'w2', picture: 'yaYi/wormRing' }, { name: 'w3', picture: 'yaYi/wormRing' }, { name: 'wHead', picture: 'yaYi/wormHead' }],
    animations: {
      qi: { length: 0.53, bones: { walker: { scale: [[0, [1.2, 0.5]], [0.3, [0.9, 1.15], 'OutQuad'], [0.53, 1]] }, wHead: { position: [[0, [-20, -40]], [0.35, [0, 0], 'OutBack']] } } },
      zuo: {
        length: 0.5,
        bones: {
          w1: { position: anim.wave([0, 20]) },
          w2: { position: anim.wave([0, 20], phase=0.25) },
          w3: { position: anim.wave([0, 20], phase=0.5) },
          wHead: { position: anim.wave([0, 10], phase=0.75) },
        },
      },
    },
  },

  // The bee that tickles the crocodile's nose, and the sneeze it causes, which bursts from the nostrils.
  bee: {
    bones: [bone('bee'), bone('wingBack', 'bee', [10, 50]), bone('wingFront', 'bee', [30, 56]), bone('puff', null, [0, 746])],
    slots: [
      { name: 'wingBack', picture: 'yaYi/beeWing' },
      { name: 'body', bone: 'bee', picture: 'yaYi/beeBody' },
      { name: 'wingFront', picture: 'yaYi/beeWing' },
      { name: 'puff', picture: 'yaYi/sneeze', attachment: null },
    ],
    local flap = { wingBack: { scale: anim.through(0.12, [1, [1, 0.3], 1]), rotation: anim.wave(15) }, wingFront: { scale: anim.through(0.12, [1, [1, 0.25], 1]) } },
    animations: {
      mifebf: { length: 0.6, bones: flap { bee: { position: anim.wave([0, 18]) } } },
      // It dives at a nostril, stings, and hovers.
      mifebf2: {
        length: 2,
        bones: flap { bee: { position: [[0, [0, 0]], [1.0, [40, 20], 'InOutSine'], [1.3, [-130, -40], 'InQuad'], [1.5, [20, 10], 'OutQuad'], [2, [0, 0]]], rotation: [[1, 0], [1.3, 14], [1.6, 0]] } },
      },
      pent: {
        length: 1.4,
        bones: { puff: { scale: [[0, 0.1], [0.25, 1.1, 'OutQuad'], [1.4, 1.5]], position: [[0, [0, 0]], [1.4, [0, 90]]] } },
        slots: { puff: { attachment: [[0, 'puff']], alpha: [[0.6, 1], [1.4, 0]] }, body: { alpha: 0 }, wingBack: { alpha: 0 }, wingFront: { alpha: 0 } },
      },
    },
  },

  // Bursts of five colours, one after another.
  fireworks: {
    local spots = [[-300, 500], [260, 640], [0, 380], [-180, 760], [330, 300]],
    local hues = ['coral', 'honey', 'mint', 'sky', 'lilac'],
    bones: [bone('f' + i, null, spots[i]) for i in std.range(0, 4)],
    slots: [{ name: 'f' + i, picture: 'yaYi/burst-' + hues[i] } for i in std.range(0, 4)],
    animations: {
      animation: {
        length: 2,
        bones: { ['f' + i]: { scale: anim.delayed(0.27 * i, [[0, 0.1], [0.5, 1.2, 'OutQuad'], [0.9, 1.4]]), rotation: anim.spin(2, 30) } for i in std.range(0, 4) },
        slots: { ['f' + i]: { alpha: anim.delayed(0.27 * i, [[0, 0], [0.02, 1, 'Step'], [0.5, 1], [0.9, 0]]) + [[2, 0]] } for i in std.range(0, 4) },
      },
    },
  },
}
