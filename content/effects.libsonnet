// Ready particle effects, each an object. `onCanvas` ones measure in pixels and `inWorld` ones in units, of which
// one is like 300 pixels; the object's scale makes any of them larger.
//
//   local effects = import 'effects.libsonnet';
//   effects.onCanvas.sparkle()                                   bursts whenever it is shown, and on Particles::play
//   effects.onCanvas.puff('#f6d9a8', effects.onDemand)           waits for play() or emitAt(point, count)
//   effects.inWorld.splash('#ff8f7d', effects.once) { scale: 2 } for a template: destroys itself afterwards
//
// The last argument sets any field of engine/effects/Particles.h.
local festive = ['#ff8f7d', '#ffcb52', '#7fd8b6', '#82c4f2', '#b6a1ee', '#fffaf0'];

// `px` is the length of a pixel.
local family(component, px) = {
  local span(low, high) = [low * px, high * px],
  local effect(name, fields) = { name: name, [component]: fields },

  puff(color='#fffaf0', fields={}):: effect('Puff', {
    sprite: 'kit/fxPuff',
    startColor: color,
    duration: 0.1,
    burst: 11,
    radius: 30 * px,
    lifetime: [0.45, 0.7],
    speed: span(90, 600),
    drag: 5.5,
    gravity: [0, 260 * px, 0],
    width: span(90, 150),
    angle: [-25, 25],
    spin: [-40, 40],
    sizeOverLife: [[0, 0.35], [0.25, 1, 'OutQuad'], [1, 0.3, 'InQuad']],
    alphaOverLife: [[0.6, 1], [1, 0]],
  } + fields),

  sparkle(color='#ffcb52', fields={}):: effect('Sparkle', {
    sprites: ['kit/fxSparkle', 'kit/fxSparkle', 'kit/fxStar'],
    colors: [color, color, '#fffaf0'],
    duration: 0.1,
    burst: 14,
    radius: 40 * px,
    lifetime: [0.45, 0.85],
    speed: span(350, 1000),
    drag: 5,
    width: span(40, 90),
    angle: [-20, 20],
    spin: [-120, 120],
    sizeOverLife: [[0, 0], [0.2, 1, 'OutBack'], [0.5, 0.65], [0.7, 0.85], [1, 0]],
  } + fields),

  splash(color='#82c4f2', fields={}):: effect('Splash', {
    sprite: 'kit/fxDrop',
    startColor: color,
    duration: 0.1,
    burst: 20,
    radius: 25 * px,
    spread: 55,
    lifetime: [0.5, 0.85],
    speed: span(450, 1150),
    gravity: [0, -2800 * px, 0],
    width: span(22, 52),
    stretch: 0.025,
    sizeOverLife: [[0, 0.5], [0.15, 1], [0.7, 0.85], [1, 0]],
  } + fields),

  confetti(colors=festive, fields={}):: effect('Confetti', {
    sprites: ['kit/fxPaper', 'kit/fxPaper', 'kit/fxStreamer', 'kit/fxStar'],
    colors: colors,
    duration: 0.2,
    burst: 45,
    rate: 200,
    spread: 38,
    lifetime: [1.8, 2.8],
    speed: span(900, 3200),
    drag: 2.8,
    gravity: [0, -1000 * px, 0],
    width: span(26, 44),
    angle: [0, 360],
    spin: [-220, 220],
    flutter: [0.6, 1.8],
    alphaOverLife: [[0.8, 1], [1, 0]],
  } + fields),
};

{
  onCanvas: family('UiParticles', 1),
  inWorld: family('WorldParticles', 1 / 300),

  onDemand: { playOnEnable: false },
  once: { destroyWhenDone: true },
  // Fields for a UiTrail or WorldTrail that tapers and fades, with soft edges.
  streak(width, seconds=0.3):: {
    sprite: 'kit/fxStreak',
    width: width,
    seconds: seconds,
    spacing: width / 4,
    widthAlong: [[0, 1], [1, 0, 'InQuad']],
    alphaAlong: [[0.3, 1], [1, 0]],
  },
}
