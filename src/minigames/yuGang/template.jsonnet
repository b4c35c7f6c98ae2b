local effects = import 'effects.libsonnet';
local kit = import 'kit.libsonnet';

// The tank's water reaches from the sand, about 420 above the screen's bottom, to the surface, about 300 below its
// top. The five lanes share that height evenly at any screen: lane k lies at a fraction of the height from its
// anchor, plus a fixed offset.
local laneAnchor(k) = 0.9 - 0.2 * (k - 1);
local laneOffset(k) = 420 - 720 * laneAnchor(k);
local swimsRight(k) = k == 1 || k == 2 || k == 4;

local tapSpot = { wangPar: '/GameCanvas/WangPar', wang: '/GameCanvas/WangPar/Wang', title: '/GameCanvas/Title', enterGame_buYu_1: '/' };

// Each kind's body length and height, as drawn in art.jsonnet.
local kinds = {
  coral: { length: 210, half: 66 },
  sky: { length: 250, half: 52 },
  honey: { length: 170, half: 72 },
  lilac: { length: 180, half: 70 },
  mint: { length: 220, half: 58 },
};

// A fish faces right; a fish that swims left is mirrored. Its tail and side fin wave about their roots.
local fish(kind, fields={}) =
  local a = kinds[kind].length / 2, h = kinds[kind].half;
  {
    name: 'fish_' + kind,
    buYu_yu: { enterGame_BuYu_1: '/', look: 'Look', tail: 'Look/Tail', fin: 'Look/Fin' } + fields,
    buYu_IPoint: tapSpot,
    children: [kit.group('Look', [
      kit.image('Tail', 'yuGang/tail-' + kind, [-a + 10, 0]) { pivot: [1, 0.5], Image+: { hittable: true, hitAlpha: 0.3 } },
      kit.image('Body', 'yuGang/fish-' + kind) { Image+: { hittable: true, hitAlpha: 0.3 } },
      kit.image('Fin', 'yuGang/fin-' + kind, [0.3 * a, -0.3 * h]) { pivot: [0, 0.5], scale: [-1, 1, 1] },
    ])],
  };

// The fish in the tank when it opens, one on each lane.
local firstFish = [
  fish(f[0], { road: f[1], walkSpeed: f[3], isWalkForRight: swimsRight(f[1]) }) {
    anchor: [0.5, laneAnchor(f[1])],
    position: [f[2], laneOffset(f[1])],
    scale: if swimsRight(f[1]) then 1 else [-1, 1, 1],
  }
  for f in [['coral', 1, -180, 1.6], ['sky', 2, 260, 2.6], ['honey', 3, 120, 1.2], ['lilac', 4, -330, 2.1], ['mint', 5, 320, 1.8]]
];

local plant(sprite, x, fields={}) = kit.image('Plant', 'yuGang/' + sprite, [x, 250]) + kit.bottom { pivot: [0.5, 0] } + fields;

// A caption on its plate, which springs up each time it is shown.
local caption(name, plate, text) = kit.image(name, 'yuGang/plate-' + plate, size=[600, 150]) {
  active: false,
  SpringIn: { from: 0.6, seconds: 0.35 },
  children: [kit.text('Label', text, 60, [0, 10]) { size: [560, 100], Text+: { shrinkToFit: true } }],
};

kit.game('ab1_', 'enterGame_yuGang') {
  enterGame_buYu: {
    paoPaoPar: '/GameCanvas/Bubbles',
    paoPaoTemplate: '/GameCanvas/Templates/Bubble',
    paoPaoStartPoint: '/GameCanvas/Bubbles/BubbleStart',
    templates: ['/GameCanvas/Templates/fish_' + kind for kind in std.objectFields(kinds)],
    fishs: '/GameCanvas/Fishes',
    buYuClip: kit.numbered('yuGang/net', 3),
  } + { ['startPoint_%d' % k]: '/GameCanvas/Lanes/Lane%d' % k for k in std.range(1, 5) },
  children: [
    { name: 'Audio Source', AudioPlayer: { clip: 'yuGang/water', loop: true, playOnEnable: true } },
    kit.canvas('GameCanvas', [
      kit.image('bgClick', 'yuGang/water') + kit.fill { Image+: { hittable: true }, buYu_IPoint: tapSpot },
      kit.image('Rays', 'yuGang/rays', [0, 0]) + kit.top { pivot: [0.5, 1], buYu_sway: { degrees: 2.5, seconds: 11 } },
      kit.image('Surface', 'yuGang/surface', [0, -240]) + kit.top,
      // The plants at the back, then the sand they stand in.
      kit.group('Back', [
        plant('weed-tall', -400, { buYu_sway: { degrees: 5, seconds: 4.5 } }),
        plant('coral', -170),
        plant('weed-short', 80, { buYu_sway: { degrees: 7, seconds: 3.6 } }),
        plant('bush', 300),
        plant('weed-tall', 440, { buYu_sway: { degrees: 6, seconds: 5.2 }, scale: [-0.8, 0.8, 1] }),
      ]) + kit.fill,
      kit.image('Seabed', 'yuGang/seabed', [0, 300]) + kit.bottom,
      kit.group('Bubbles', [
        { name: 'BubbleStart', anchor: [0.5, 0], position: [0, 330] },
        { name: 'SurfaceMark', anchor: [0.5, 1], position: [0, -285] },
      ]) + kit.fill,
      kit.group('Fishes', firstFish) + kit.fill,
      kit.group('Front', [plant('weed-short', -500, { buYu_sway: { degrees: 6, seconds: 4 }, scale: 0.9, position: [-500, 190] })]) + kit.fill,
      kit.image('GlassLeft', 'yuGang/glass', [35, 0]) { anchor: [0, 0, 0, 1], size: [70, 0] },
      kit.image('GlassRight', 'yuGang/glass', [-35, 0]) { anchor: [1, 0, 1, 1], size: [70, 0], scale: [-1, 1, 1] },
      kit.group('Lanes', [
        { name: 'Lane%d' % k, anchor: [0.5, laneAnchor(k)], position: [if swimsRight(k) then -660 else 660, laneOffset(k)] }
        for k in std.range(1, 5)
      ]) + kit.fill,
      kit.group('WangPar', [
        // Bubbles stirred up where the net lands, the net, and the glitter as it is lifted away with its fish.
        effects.onCanvas.puff('#e9f8ff', effects.onDemand { burst: 9, alphaOverLife: [[0, 0.8], [1, 0]] }),
        kit.image('Wang', 'yuGang/net') { active: false },
        effects.onCanvas.sparkle('#fffaf0', effects.onDemand),
      ]),
      kit.group('Title', [
        kit.group('cn', [
          caption('good_1', 'good', '抓到啦！'),
          caption('good_2', 'good', '好厉害！'),
          caption('good_3', 'good', '网住了，真棒！'),
          caption('bad', 'bad', '哎呀，溜走了'),
        ]),
        kit.group('en', [
          caption('good_1', 'good', 'Got it!'),
          caption('good_2', 'good', 'Nice catch!'),
          caption('good_3', 'good', 'In the net, well done!'),
          caption('bad', 'bad', 'Oops, it got away'),
        ]),
      ], [0, -545]) + kit.top,
      kit.hint('Hint', '点一条鱼，把网撒下去', 'Tap a fish to drop the net on it', 820, [0, 150]) + kit.bottom { UiGroup: {}, HintFade: {} },
      kit.group('Templates', [
        fish(kind) { active: false }
        for kind in std.objectFields(kinds)
      ] + [
        kit.image('Bubble', 'yuGang/bubble') { active: false, buYu_paoPao: { surface: '/GameCanvas/Bubbles/SurfaceMark' } },
      ]) { active: false },
    ]),
  ],
}
