// The egg's skeleton. Its origin is the point on which the egg stands.
local anim = import 'anim.libsonnet';

local skins = ['green', 'mtr', 'xuer'];

local bone(name, parent, position=[0, 0], rotation=0) = { name: name, parent: parent, position: position, rotation: rotation };
// `picture` is the part of the picture's name after the skin's.
local part(name, offset=[0, 0], picture=name) = { name: name, picture: picture, offset: offset };

// The layers, from the inside out.
local layers = {
  toy: [
    part('earLeft', picture='ear'),
    part('earRight', picture='ear'),
    part('armLeft', picture='arm'),
    part('armRight', picture='arm'),
    part('body', [0, 170]),
    part('footLeft', picture='foot'),
    part('footRight', picture='foot'),
    part('head', [0, 160]),
  ],
  capsule: [part('capsuleTop'), part('capsuleBottom')],
  shell: [part('shellBottom', [0, 400]), part('shellTop')],
  foil: [part('foilLeft', [0, 400]), part('foilRight', [0, 400]), part('bow')],
};
local parts = layers.toy + layers.capsule + layers.shell + layers.foil;
local slotsOf(layer) = [{ name: it.name, picture: { sprite: 'jingXiDan/green-' + it.picture, position: it.offset } } for it in layer];
local namesOf(layer) = [it.name for it in layers[layer]] + (if layer == 'toy' then ['eyes', 'rays'] else []);

// Slot keys that show only the given layers.
local showing(shown) = { crack: { alpha: 0 } } + {
  [name]: { alpha: 0 }
  for layer in std.objectFields(layers)
  if !std.member(shown, layer)
  for name in namesOf(layer)
};
local fadeOut(from, to) = { alpha: [[from, 1], [to, 0, 'Linear']] };
local happy(from, to) = { eyes: { attachment: [[from, 'happy'], [to, 'eyes']] } };
local mirrored(keys) = [[key[0], -key[1]] + key[2:] for key in keys];
local both(name, keys) = { [name + 'Left']: { rotation: mirrored(keys) }, [name + 'Right']: { rotation: keys } };

// Keys for hops that begin at the given times.
local hops(starts, seconds, height) = {
  local each(keys) = std.flattenArrays([anim.delayed(start, keys) for start in starts]),
  local at(share) = share * seconds,
  position: each([[at(0.2), [0, 0]], [at(0.5), [0, height], 'OutQuad'], [at(0.8), [0, 0], 'InQuad']]),
  scale: each([[0, 1], [at(0.18), [1.12, 0.86]], [at(0.34), [0.93, 1.09]], [at(0.76), 1], [at(0.86), [1.12, 0.87]], [at(0.99), 1]]),
  shadow: { scale: each([[at(0.2), 1], [at(0.5), 0.7], [at(0.8), 1]]) },
};
local hopping(name, keys) = { [name]: { position: keys.position, scale: keys.scale }, shadow: keys.shadow };

local toyAnimation(length, bones, slots={}) = {
  length: length,
  bones: { rays: { rotation: anim.spin(length, 30) } } + bones,
  slots: showing(['toy']) + slots,
};

{
  egg: {
    bones: [
      { name: 'shadow' },
      { name: 'rays', position: [0, 420] },
      { name: 'egg' },
      bone('foilLeft', 'egg'),
      bone('foilRight', 'egg'),
      bone('bow', 'egg', [0, 790], -8),
      bone('shellBottom', 'egg'),
      bone('shellTop', 'egg', [0, 400]),
      { name: 'capsule' },
      bone('capsuleTop', 'capsule', [0, 250]),
      bone('capsuleBottom', 'capsule', [0, 250]),
      { name: 'toy' },
      bone('body', 'toy', [0, 10]),
      bone('footLeft', 'toy', [-96, 26]),
      bone('footRight', 'toy', [96, 26]),
      bone('armLeft', 'body', [-128, 250], -32),
      bone('armRight', 'body', [128, 250], 32),
      bone('head', 'body', [0, 300]),
      bone('eyes', 'head', [0, 150]),
      bone('earLeft', 'head', [-140, 300], 18),
      bone('earRight', 'head', [140, 300], -18),
    ],
    slots: [
             { name: 'rays', picture: { sprite: 'jingXiDan/rays', scale: 1.2 } },
             { name: 'shadow', picture: { sprite: 'kit/groundShadow', size: [760, 190], position: [24, 0] } },
           ] + slotsOf(layers.toy)
           + [{ name: 'eyes', picture: 'jingXiDan/eyes', pictures: { happy: 'jingXiDan/eyesHappy' } }]
           + slotsOf(layers.capsule + layers.shell)
           + [{ name: 'crack', bone: 'shellTop', picture: 'jingXiDan/crack' }]
           + slotsOf(layers.foil),
    skins: { [skin]: { [it.name]: 'jingXiDan/' + skin + '-' + it.picture for it in parts } for skin in skins },

    animations: {
      // Something inside wants out.
      '1mo-daiji': {
        length: 2,
        bones: {
          egg: { rotation: anim.through(1, [0, 6, -7, 6, -4, 1.5, 0]), scale: anim.wave([0.008, -0.008], cycles=2) },
          bow: { rotation: anim.delayed(0.08, anim.through(1.2, [0, -9, 11, -9, 6, -3, 1, 0])) },
        },
        slots: showing(['foil']),
      },
      // Played at double speed.
      '1mo-s': {
        length: 2.13,
        local flung(side) = {
          position: [[0.4, [0, 0]], [0.8, [side * 50, 0]], [1.9, [side * 560, -60], 'InQuad']],
          rotation: [[0.3, 0], [0.8, side * -12], [1.9, side * -75, 'InQuad']],
          scale: [[0.8, 1], [1.9, [0.55, 0.8]]],
        },
        bones: {
          egg: { scale: anim.squash(0.9, 0.12) },
          bow: { position: [[0, [0, 0]], [0.7, [150, 260], 'OutQuad'], [1.6, [420, -200], 'InQuad']], rotation: anim.spin(1.6, -300) },
          foilLeft: flung(-1),
          foilRight: flung(1),
        },
        slots: showing(['foil', 'shell']) + { foilLeft: fadeOut(1.5, 1.9), foilRight: fadeOut(1.5, 1.9), bow: fadeOut(1.2, 1.6) },
      },
      '2d-daiji': { length: 1.8, bones: hopping('egg', hops([0, 0.55], 0.55, 70)), slots: showing(['shell']) },
      '2d-kai': {
        length: 0.7,
        bones: {
          egg: { scale: anim.squash(0.24, 0.08) },
          shellTop: { position: [[0.2, [0, 0]], [0.65, [330, 520], 'OutQuad']], rotation: [[0.2, 0], [0.65, -65]] },
          shellBottom: { position: [[0.26, [0, 0]], [0.65, [-430, -60], 'InQuad']], rotation: [[0.26, 0], [0.65, 60]] },
          capsule: { position: [[0.2, [0, 50]], [0.42, [0, 230], 'OutQuad'], [0.62, [0, 0], 'InQuad']], scale: [[0.6, 1], [0.65, [1.08, 0.92]], [0.7, 1]] },
        },
        slots: showing(['shell', 'capsule']) + {
          crack: { alpha: [[0, 1], [0.2, 0, 'Step']] },
          shellTop: fadeOut(0.5, 0.65),
          shellBottom: fadeOut(0.5, 0.65),
        },
      },
      // It rolls a little to and fro, and the lid lifts.
      '3j-daiji': {
        length: 2.2,
        bones: {
          capsule: { position: anim.wave([26, 0]), rotation: anim.wave(-6) },
          shadow: { position: anim.wave([40, 0]), scale: 0.8 },
          capsuleTop: { position: [[1.2, [0, 0]], [1.3, [0, 20]], [1.4, [0, 0]], [1.5, [0, 12]], [1.6, [0, 0]]] },
        },
        slots: showing(['capsule']),
      },
      '3j-kai': {
        length: 0.86,
        bones: {
          capsule: { scale: anim.squash(0.24, 0.16) },
          capsuleTop: { position: [[0.1, [0, 0]], [0.6, [-380, 680], 'OutQuad']], rotation: [[0.1, 0], [0.6, 110]] },
          capsuleBottom: { position: [[0.2, [0, 0]], [0.65, [520, -40], 'InQuad']], rotation: [[0.2, 0], [0.65, -120]] },
          toy: {
            position: [[0.1, [0, 120]], [0.42, [0, 300], 'OutQuad'], [0.68, [0, 0], 'InQuad']],
            scale: [[0.1, 0.3], [0.45, [0.92, 1.06], 'OutQuad'], [0.66, 1], [0.75, [1.12, 0.88]], [0.86, 1]],
          },
          rays: { scale: anim.pop(0.5, 0.1), rotation: anim.spin(0.86, 60) },
        } + both('arm', [[0.1, 0], [0.4, 68], [0.86, 0]]),
        slots: showing(['capsule', 'toy']) + happy(0, 0.8) + { capsuleTop: fadeOut(0.45, 0.6), capsuleBottom: fadeOut(0.5, 0.65) },
      },

      // It breathes and blinks.
      '4g-daiji1': toyAnimation(3, {
        body: { scale: anim.wave([-0.012, 0.018], cycles=2) },
        head: { rotation: anim.wave(2.5) },
        eyes: { scale: [[2, 1], [2.06, [1, 0.1]], [2.16, 1]] },
        earLeft: { rotation: anim.wave(4, cycles=2) },
        earRight: { rotation: anim.wave(-4, cycles=2) },
      }),
      // It jumps for joy.
      '4g-daiji2': toyAnimation(
        2.66,
        hopping('toy', hops([0, 0.85, 1.7], 0.85, 240))
        + both('arm', anim.through(2.55, [0, 68, 0, 68, 0, 68, 0]))
        + both('ear', anim.through(2.55, [0, -22, 6, -22, 6, -22, 0])),
        happy(0, 2.5)
      ),
      // It dances from side to side and twirls.
      '4g-daiji3': toyAnimation(4, {
        local steps = [[0, [0, 0]], [0.3, [-130, 0]], [0.9, [130, 0]], [1.5, [-130, 0]], [2.1, [130, 0]], [2.5, [0, 0]]],
        toy: {
          position: steps + [[2.9, [0, 150], 'OutQuad'], [3.3, [0, 0], 'InQuad']],
          scale: [[2.5, 1], [2.7, [-1, 1], 'InOutSine'], [2.9, 1, 'InOutSine'], [3.1, [-1, 1], 'InOutSine'], [3.3, 1, 'InOutSine'], [3.42, [1.1, 0.9]], [3.6, 1]],
        },
        shadow: { position: steps },
        body: { rotation: [[0, 0], [0.3, 11], [0.9, -11], [1.5, 11], [2.1, -11], [2.5, 0]] },
        head: { rotation: [[0, 0], [0.4, 9], [1, -9], [1.6, 9], [2.2, -9], [2.6, 0]] },
        footLeft: { position: anim.through(2.4, [[0, 0], [0, 0], [0, 0], [0, 50], [0, 0], [0, 0], [0, 0], [0, 50], [0, 0]]) },
        footRight: { position: anim.through(2.4, [[0, 0], [0, 50], [0, 0], [0, 0], [0, 0], [0, 50], [0, 0], [0, 0], [0, 0]]) },
      } + both('arm', [[0, 0], [0.2, 42], [3.3, 42], [3.5, 72], [4, 0]]), happy(2.5, 3.9)),
      // It waves, and takes a bow.
      '4g-daiji4': toyAnimation(2.66, {
        armRight: { rotation: anim.through(1.6, [0, 80, 42, 80, 42, 80, 42, 0]) },
        body: { rotation: [[0, 0], [0.2, 7], [1.4, 7], [1.6, 0]], scale: [[1.6, 1], [1.9, [1.04, 0.86]], [2.2, [1.04, 0.86]], [2.6, 1]] },
        head: { rotation: [[0, 0], [0.25, 12], [1.4, 12], [1.6, 0]], position: [[1.6, [0, 0]], [1.9, [0, -50]], [2.2, [0, -50]], [2.6, [0, 0]]] },
        eyes: { position: [[1.6, [0, 0]], [1.9, [0, -16]], [2.2, [0, -16]], [2.6, [0, 0]]] },
      } + both('ear', [[1.6, 0], [1.95, -38], [2.2, -38], [2.66, 0]]), happy(1.6, 2.5)),
    },
  },
}
