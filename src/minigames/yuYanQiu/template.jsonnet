local effects = import 'effects.libsonnet';
local kit = import 'kit.libsonnet';

// The opening's middle, from the screen's middle; the pot's feet stand on the rug of the room's picture below it.
local potY = -60;
// The ellipse that the stick is kept in, a little inside the liquid, so that a stick on the rim still dips in.
local reachX = 320, reachY = 90;

// The liquid's colours in the order they come, each one's neighbour on the wheel of hues, so that the blend between
// two is a colour too: the last child shows first, the one before it is next.
local colours = ['sky', 'emerald', 'gold', 'rose', 'violet'];
local layers = [
  kit.image('Layer_' + colours[i], 'yuYanQiu/liquid-' + colours[i], [0, -6]) { Image+: { color: if i == 4 then '#ffffff' else '#ffffff00' } }
  for i in std.range(0, 4)
];

local ellipse(x, y, count) = [[x * std.cos(2 * 3.14159265 * i / count), y * std.sin(2 * 3.14159265 * i / count)] for i in std.range(0, count - 1)];

kit.game('ab2_', 'enterGame_yuYanQiu') {
  moFaGuo: {
    rongYePar: '/GameCanvas/Pot/RongYe',
    titleTxt: '/GameCanvas/Title/Label',
    swirl: '/GameCanvas/Pot/Squash/Swirl',
    sparkles: '/GameCanvas/Pot/Sparkle',
    backing: '/GameCanvas/Pot/Backing',
    changeClip: 'yuYanQiu/change',
  },
  PhysicsScale2D: { unitsPerMeter: 100 },
  children: [
    { name: 'Simmer', AudioPlayer: { clip: 'yuYanQiu/simmer', loop: true, playOnEnable: true } },
    kit.canvas('GameCanvas', [
      kit.image('Room', 'yuYanQiu/room', size=[1080, 2400]),
      // Round the pot the stick may be dragged anywhere; the opening, inside it, lets it stir.
      kit.touchArea('MoveArea') + kit.fill {
        moFaGuo_MveeArea: { title: '/GameCanvas/Title', bang: '/GameCanvas/Pot/Stick' },
        children: [
          kit.touchArea('Opening', [2 * reachX + 40, 2 * reachY + 40]) {
            position: [0, potY],
            Image+: { hitRound: true },
            moFaGuo_MOUSE: {
              title: '/GameCanvas/Title',
              bang: '/GameCanvas/Pot/Stick',
              moFaGuo_Bangzi_1: '/GameCanvas/Pot/Stick',
              centerPoint: 'Centre',
              xZhouPoint: 'AxisX',
              yZhouPoint: 'AxisY',
            },
            children: [{ name: 'Centre' }, { name: 'AxisX', position: [reachX, 0] }, { name: 'AxisY', position: [0, reachY] }],
          },
        ],
      },
      kit.group('Pot', [
        kit.image('Glow', 'yuYanQiu/glow', [0, -180]) { AnimateDirection: { nextScale: [1.06, 1.08, 1], duration: 1.6 } },
        kit.image('Back', 'yuYanQiu/pot-back'),
        kit.image('Backing', 'yuYanQiu/liquid-rose', [0, -6]),
        kit.group('RongYe', layers),
        // The liquid's trigger, which the stick's meets.
        { name: 'Pool', position: [0, -6], PolygonCollider2D: { points: ellipse(reachX + 10, reachY + 6, 16), isTrigger: true } },
        kit.group('Squash', [kit.image('Swirl', 'yuYanQiu/swirl') { Image+: { color: '#ffffff55' } }], [0, -6]) { scale: [1, 0.29, 1] },
        // Bubbles that swell on the liquid and burst, as it simmers.
        {
          name: 'Simmering',
          position: [0, -6],
          UiParticles: {
            sprite: 'yuYanQiu/bubble',
            loop: true,
            rate: 5,
            box: [440, 70, 0],
            speed: [4, 16],
            direction: [0, 1, 0],
            spread: 30,
            lifetime: [0.5, 1.1],
            width: [14, 34],
            sizeOverLife: [[0, 0.2], [0.8, 1], [1, 1.3]],
            alphaOverLife: [[0.75, 1], [1, 0]],
          },
        },
        effects.onCanvas.sparkle('#fff4c8', effects.onDemand {
          box: [600, 120, 0],
          burst: 0,
          speed: [80, 260],
          direction: [0, 1, 0],
          spread: 35,
          gravity: [0, 160, 0],
          lifetime: [0.8, 1.5],
          width: [26, 60],
        }),
        {
          name: 'Stick',
          position: [-110, 10],
          rotation: 4,
          CircleCollider2D: { radius: 22, isTrigger: true },
          moFaGuo_bangzi: { moFaGuo_1: '/', clip: kit.numbered('yuYanQiu/stir', 3), ripple: 'Ripple' },
          children: [
            kit.image('Wood', 'yuYanQiu/stick') { pivot: [0.5, 60 / 820] },
            kit.image('Ripple', 'yuYanQiu/ripple') { active: false, AnimateDirection: { nextScale: [1.12, 1.12, 1], duration: 0.5 } },
          ],
        },
        kit.image('Front', 'yuYanQiu/pot-front') { pivot: [0.5, 1 - 130 / 800] },
        // Steam that curls up off the liquid.
        effects.onCanvas.puff('#fbf6ff', {
          loop: true,
          duration: 1,
          burst: 0,
          rate: 2.2,
          box: [560, 40, 0],
          speed: [30, 90],
          direction: [0, 1, 0],
          spread: 25,
          gravity: [0, 30, 0],
          drag: 0.5,
          lifetime: [2.5, 3.5],
          width: [180, 300],
          angle: [0, 360],
          alphaOverLife: [[0, 0], [0.35, 0.22], [1, 0]],
        }) { name: 'Steam', position: [0, 60] },
      ], [0, potY]),
      kit.image('Title', 'kit/pill', [0, -330], [760, 100]) + kit.top {
        Image+: { color: '#fffaf0e0' },
        children: [kit.text('Label', '', 46) + kit.fill { size: [-60, 0], Text+: { shrinkToFit: true } }],
      },
    ]),
  ],
}
