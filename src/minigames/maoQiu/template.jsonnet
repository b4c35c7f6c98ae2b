local kit = import 'kit.libsonnet';
local wood = import 'toys/wood/wood.libsonnet';

// World units. The camera keeps the height: the view runs from y = -4.2 to 13 on any screen, and the game moves the
// walls in on a narrower one.
local viewBottom = -4.2, halfHeight = 8.6;
local lampY = 10.1;
local hues = ['coral', 'sky', 'lilac', 'honey', 'mint'];

local ball(hue) = {
  name: 'Ball-' + hue,
  Body2D: { mass: 0.3, drag: 0.05, angularDrag: 1.5 },
  CircleCollider2D: { radius: 1.72, bounciness: 0.55, friction: 0.25 },
  CubettoLegno: { rigid: '.', suonoCubetto: 'maoQiu/boop', suonoSlide: 'maoQiu/fluff', sogliaRumore: 0.7, sogliaSlide: 0.14 },
  PieceTouch: { picture: 'Picture', clip: 'maoQiu/pat' },
  maoQiu_dir: { targetPoint: '/Gaze', canUpdate: true },
  children: [{ name: 'Picture', SpriteRenderer: { sprite: 'maoQiu/ball-' + hue, sortingOrder: 10 } }],
};

local wall(name, x) = {
  name: name,
  position: [x, 4],
  BoxCollider2D: { size: [0.4, 30], friction: 0.2, bounciness: 0.3 },
  children: [{ name: 'Post', SpriteRenderer: { sprite: 'maoQiu/post', size: [0.5, 30], sortingOrder: 20 } }],
};

kit.game('ab3_', 'enterGame_maoQiu') {
  enterGame_maoQiu: {
    leftSide: 'sides/LeftSide',
    rightSide: 'sides/RightSide',
    paoPaoTemplates: ['Templates/Ball-' + hue for hue in hues],
    paoPaosPar: 'Balls',
  },
  children: [
    {
      name: 'Camera',
      position: [0, viewBottom + halfHeight, -10],
      Camera: { orthographic: true, orthographicSize: halfHeight, keepWidth: false, background: '#e8defc' },
      ColliderPicker: {},
    },
    kit.canvas('Room', [kit.image('Backdrop', 'maoQiu/backdrop') + kit.bottom { pivot: [0.5, 0] }], -10) {
      Canvas+: { space: 'Camera', camera: '/Camera' },
    },
    {
      name: 'Lamp',
      position: [0, lampY],
      SpriteRenderer: { sprite: 'maoQiu/lamp', sortingOrder: 5 },
    },
    { name: 'Gaze', position: [0, lampY], maoQiu_Gaze: { rest: '/Lamp' } },
    kit.group('sides', [
      wall('LeftSide', -4.42),
      wall('RightSide', 4.42),
      { name: 'Floor', position: [0, -9], BoxCollider2D: { size: [20, 2] } },
      { name: 'Ceiling', position: [0, 8.7], BoxCollider2D: { size: [20, 1] } },
    ]),
    kit.group('Balls', []),
    kit.group('Templates', [ball(hue) for hue in hues]) { active: false },
    wood.fingers,
    kit.canvas('GameCanvas', [
      kit.image('Basket', 'maoQiu/basket', [0, 0]) + kit.bottom { pivot: [0.5, 0] },
      kit.hint('Hint', '拨一拨毛球，它们会看着你的手指', 'Nudge the fuzz balls; they watch your finger', 860, [0, -kit.overlayHeight - 40]) + kit.top + { UiGroup: {}, HintFade: {} },
    ]),
  ],
}
