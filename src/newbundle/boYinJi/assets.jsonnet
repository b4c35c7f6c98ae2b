// The dancers, the two notes and the sound wave. A dancer's origin is the point between its feet on the floor.
local anim = import 'anim.libsonnet';

local bone(name, parent=null, position=[0, 0], rotation=0) = { name: name, parent: parent, position: position, rotation: rotation };

// How long each dance of each dancer runs; the game waits as long before it lets the dancer stand again.
local lengths = {
  '1': { tw1: 1.52, tw2: 2.3, tw3: 2.3 },
  '2': { tw1: 1.52, tw2: 2.3, tw3: 2.3, tw4: 1.2 },
  '3': { tw1: 1.52, tw2: 1.83, tw3: 2.66, tw4: 2.7, tw5: 1.83 },
};

// A hop from `at` that takes `seconds`: crouch, leap, land and settle. Keys for the root and for the shadow.
local hop(at, seconds, height) = {
  local t(share) = at + share * seconds,
  root: [[t(0), [0, 0]], [t(0.25), [0, 0]], [t(0.55), [0, height], 'OutQuad'], [t(0.85), [0, 0], 'InQuad']],
  squash: [[t(0), 1], [t(0.2), [1.1, 0.88]], [t(0.35), [0.94, 1.08]], [t(0.8), 1], [t(0.9), [1.1, 0.9]], [t(1), 1]],
  shadow: [[t(0), 1], [t(0.25), 1], [t(0.55), 0.7], [t(0.85), 1]],
};
local hops(count, seconds, height) = {
  local each = [hop(i * seconds / count, seconds / count, height) for i in std.range(0, count - 1)],
  root: std.flattenArrays([it.root for it in each]),
  squash: std.flattenArrays([it.squash for it in each]),
  shadow: std.flattenArrays([it.shadow for it in each]),
};
// Values spread over the whole of a dance, back to the first at its end.
local over(seconds, values) = anim.cycle(seconds, values);

local dances(l) = {
  // Hop, hop, with the paws thrown up in turn.
  tw1: {
    local h = hops(2, l, 90),
    length: l,
    bones: {
      dancer: { position: h.root },
      body: { scale: h.squash },
      shadow: { scale: h.shadow },
      armLeft: { rotation: over(l, [0, -110, -10, -110]) },
      armRight: { rotation: over(l, [0, 10, 110, 10]) },
      head: { rotation: over(l, [0, 8, 0, -8]) },
    },
  },
  // Steps from side to side, swinging.
  tw2: {
    local steps = over(l, [[0, 0], [-70, 0], [0, 20], [70, 0]]),
    length: l,
    bones: {
      dancer: { position: steps },
      shadow: { position: steps },
      body: { rotation: over(l, [0, 12, 0, -12]) },
      head: { rotation: over(l, [0, -10, 0, 10]) },
      armLeft: { rotation: over(l, [0, -70, -20, 30]) },
      armRight: { rotation: over(l, [0, -30, 20, 70]) },
      footLeft: { position: over(l, [[0, 0], [0, 30], [0, 0], [0, 0]]) },
      footRight: { position: over(l, [[0, 0], [0, 0], [0, 0], [0, 30]]) },
    },
  },
  // A leap and a twirl.
  tw3: {
    local h = hop(0, l * 0.6, 150),
    length: l,
    bones: {
      dancer: {
        position: h.root,
        scale: [[0, 1], [l * 0.3, 1], [l * 0.4, [-1, 1], 'InOutSine'], [l * 0.5, 1, 'InOutSine'], [l * 0.6, [-1, 1], 'InOutSine'], [l * 0.7, 1, 'InOutSine']],
      },
      body: { scale: h.squash + [[l * 0.75, 1], [l * 0.85, [1.08, 0.92]], [l, 1]] },
      shadow: { scale: h.shadow },
      armLeft: { rotation: [[0, 0], [l * 0.3, -150], [l * 0.75, -150], [l, 0]] },
      armRight: { rotation: [[0, 0], [l * 0.3, 150], [l * 0.75, 150], [l, 0]] },
      head: { rotation: over(l, [0, 0, 12, -12, 0]) },
    },
  },
  // Points up to one side and down to the other, hips rocking.
  tw4: {
    length: l,
    bones: {
      armRight: { rotation: over(l, [0, 150, 40, 150]) },
      armLeft: { rotation: over(l, [0, -20, -60, -20]) },
      body: { rotation: over(l, [0, -10, 8, -10]), position: over(l, [[0, 0], [-20, -10], [20, 0], [-20, -10]]) },
      head: { rotation: over(l, [0, -12, 10, -12]) },
      footLeft: { rotation: over(l, [0, 20, 0, 20]) },
    },
  },
  // Down into a crouch, then up with both paws high: hooray.
  tw5: {
    local h = hop(l * 0.2, l * 0.6, 200),
    length: l,
    bones: {
      dancer: { position: h.root },
      body: { scale: [[0, 1], [l * 0.25, [1.14, 0.82]], [l * 0.45, [0.92, 1.1]], [l * 0.7, 1], [l * 0.78, [1.1, 0.9]], [l, 1]] },
      shadow: { scale: h.shadow },
      armLeft: { rotation: [[0, 0], [l * 0.25, 20], [l * 0.45, -160, 'OutBack'], [l * 0.8, -160], [l, 0]] },
      armRight: { rotation: [[0, 0], [l * 0.25, -20], [l * 0.45, 160, 'OutBack'], [l * 0.8, 160], [l, 0]] },
      head: { position: [[0, [0, 0]], [l * 0.25, [0, -30]], [l * 0.45, [0, 14]], [l * 0.7, [0, 0]]] },
    },
  },
};

local dancer(n) = {
  bones: [
    bone('shadow'),
    bone('dancer'),
    bone('footLeft', 'dancer', [-78, 30]),
    bone('footRight', 'dancer', [78, 30]),
    bone('body', 'dancer', [0, 40]),
    bone('head', 'body', [0, 280]),
    bone('eyes', 'head', [0, 160]),
    bone('armLeft', 'body', [-128, 230], -22),
    bone('armRight', 'body', [128, 230], 22),
  ],
  slots: [
    { name: 'shadow', picture: { sprite: 'kit/groundShadow', size: [420, 100] } },
    { name: 'footLeft', picture: 'boYinJi/foot' + n },
    { name: 'footRight', picture: 'boYinJi/foot' + n },
    { name: 'body', picture: { sprite: 'boYinJi/body' + n, position: [0, 150] } },
    { name: 'head', picture: { sprite: 'boYinJi/headBare' + n, position: [0, 320] } },
    { name: 'eyes', picture: 'boYinJi/eyes', pictures: { happy: 'boYinJi/eyesHappy' } },
    { name: 'armLeft', picture: { sprite: 'boYinJi/armLeft' + n, position: [0, -90] } },
    { name: 'armRight', picture: { sprite: 'boYinJi/armRight' + n, position: [0, -90] } },
  ],
  animations: {
    // Breathes, sways a little and blinks its ears.
    daiji: {
      length: 2,
      bones: {
        body: { scale: anim.wave([0.015, -0.02]) },
        head: { rotation: anim.wave(3), position: anim.wave([0, 5], cycles=2) },
        armLeft: { rotation: anim.wave(-4) },
        armRight: { rotation: anim.wave(4, phase=0.5) },
        eyes: { scale: anim.blink(1.4) },
      },
    },
    // Waves the player closer: speak to me.
    zhaoshou: {
      length: 1.2,
      bones: {
        armRight: { rotation: [[0, 120], [0.3, 150], [0.6, 110], [0.9, 150], [1.2, 120]] },
        armLeft: { rotation: anim.wave(-6) },
        head: { rotation: [[0, -8], [0.6, -12], [1.2, -8]], position: anim.wave([0, 6], cycles=2) },
        body: { rotation: anim.wave(3), scale: anim.wave([0.01, -0.015], cycles=2) },
      },
    },
  } + {
    // Dancing makes it smile with its eyes.
    [name]: dances(lengths[n][name])[name] { slots: { eyes: { attachment: [[0, 'happy']] } } }
    for name in std.objectFields(lengths[n])
  },
};

// Six ways for a note to dance near the speakers.
local noteAnimations = {
  // Floats up and comes back down, swaying.
  animation1: { length: 2.4, bones: { note: { position: anim.wave([0, 40]), rotation: anim.wave(12, cycles=2) } } },
  // Bounces on the beat.
  animation2: { length: 1, bones: { note: { position: [[0, [0, 0]], [0.25, [0, 70], 'OutQuad'], [0.5, [0, 0], 'InQuad'], [1, [0, 0]]], scale: [[0.5, 1], [0.6, [1.2, 0.8]], [0.75, 1]] } } },
  // Rocks like a pendulum.
  animation3: { length: 1.6, bones: { note: { rotation: anim.through(1.6, [0, 25, 0, -25, 0]) } } },
  // Zigzags.
  animation4: { length: 2, bones: { note: { position: anim.cycle(2, [[0, 0], [40, 40], [0, 80], [-40, 40]]), rotation: anim.cycle(2, [0, -15, 0, 15]) } } },
  // Swells and shrinks with a twist.
  animation5: { length: 1.2, bones: { note: { scale: anim.wave(0.18), rotation: anim.wave(10, phase=0.25) } } },
  // A full somersault between two hops.
  animation6: { length: 2, bones: { note: { rotation: [[0, 0], [0.6, 0], [1.4, -360, 'InOutSine'], [2, -360]], position: [[0, [0, 0]], [0.5, [0, 0]], [1, [0, 90], 'OutQuad'], [1.5, [0, 0], 'InQuad'], [2, [0, 0]]] } } },
};
local note(picture) = {
  bones: [bone('note')],
  slots: [{ name: 'note', picture: picture }],
  animations: noteAnimations,
};

local bars = 11;
{
  dancer1: dancer('1'),
  dancer2: dancer('2'),
  dancer3: dancer('3'),
  note1: note('boYinJi/note1'),
  note2: note('boYinJi/note2'),
  // The bars of the sound wave rise and fall one after the other; the game swells them with the voice.
  wave: {
    bones: [bone('bar' + i, null, [(i - (bars - 1) / 2) * 56, 0]) for i in std.range(0, bars - 1)],
    slots: [{ name: 'bar' + i, picture: 'boYinJi/waveBar' } for i in std.range(0, bars - 1)],
    animations: {
      animation: {
        length: 1,
        bones: { ['bar' + i]: { scale: anim.wave([0, 0.45], around=[1, 0.55], phase=i / bars) } for i in std.range(0, bars - 1) },
      },
    },
  },
}
