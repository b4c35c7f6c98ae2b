local kit = import 'kit.libsonnet';
local layout = import 'layout.libsonnet';

// The camera shows 10.8 units across, a hundred of the layout's pixels to the unit.
local u(pixels) = pixels / 100;
local at(point) = [u(point[0]), u(point[1])];
local radius = layout.radius, threadLength = layout.threadLength, restY = layout.restY, ballX = layout.ballX;
local knockerLength = layout.knockerLength, pivot = layout.pivot, plinthTop = layout.plinthTop;
local balls = std.range(0, 4);

local sprite(name, picture, position, order, size=null) = {
  name: name,
  position: position,
  SpriteRenderer: { sprite: 'baiQiu/' + picture, sortingOrder: order } + (if size == null then {} else { size: size }),
};

local ball(k) = sprite('Ball' + (k + 1), 'ball', at([ballX(k), restY]), 20) {
  Body2D: { drag: 0.03, angularDrag: 0, continuous: true },
  CircleCollider2D: { radius: u(radius), friction: 0, bounciness: 1 },
  HingeJoint2D: { anchor: [0, u(threadLength)], limits: [-70, 70] },
  Pendolo: {},
  BigliaCradle: { clacks: kit.numbered('baiQiu/clack', 5), quiet: 0.05, loud: 2.5, airDrag: 0.12 },
  children: [sprite('Thread', 'thread', [0, u(radius + (threadLength - radius) / 2)], 15, [0.06, u(threadLength - radius)])],
};

local shadow(k) = sprite('Shadow' + (k + 1), 'shadow', at([ballX(k), plinthTop]), 5) {
  OmbraCradle: { quota: u(plinthTop), parent: '#Ball' + (k + 1), yParentMassima: u(restY + threadLength / 2) },
};

kit.game('ab1_', 'enterGame_baiQiu') {
  // A coarse scale, so that even a gentle meeting of two balls is fast enough for them to bounce apart.
  PhysicsScale2D: { unitsPerMeter: 0.2 },
  PendoloController: { tip: '#Hint', pen: '#Knocker', shengZiClip: 'baiQiu/creak' },
  MultiDragRigidbody2D: { maxTouch: 2, frequency: 4, dampingRatio: 0.8, linearDrag: 2, angularDrag: 0 },
  children: [
    { name: 'Camera', position: [0, 0, -10], Camera: { orthographic: true, orthographicSize: 9.6, background: '#e8defc' } },
    sprite('Wall', 'wall', [0, 0], 0, [10.8, 24]),
    sprite('Desk', 'desk', [0, u(plinthTop - 510)], 1, [10.8, 9]),
    sprite('Frame', 'frame', [0, -0.5], 2),
    sprite('Books', 'books', [-3.6, u(plinthTop) - 2.3], 3),
    sprite('Fern', 'fern', [3.7, u(plinthTop) - 2.2], 3),
    std.map(shadow, balls),
    sprite('KnockerShadow', 'shadow', at([pivot[0], plinthTop]), 5) {
      scale: [0.85, 0.85, 1],
      OmbraCradle: { quota: u(plinthTop), parent: '#Bob', yParentMassima: u(pivot[1]) },
    },
    {
      name: 'Knocker',
      position: at(pivot),
      Body2D: { type: 'Kinematic' },
      children: [
        sprite('Arm', 'knockerArm', [0, u(-knockerLength / 2)], 10, [0.16, u(knockerLength)]),
        sprite('Bob', 'knockerBob', [0, u(-knockerLength)], 11) {
          CircleCollider2D: { radius: u(layout.knockerRadius), friction: 0, bounciness: 0 },
        },
        sprite('Cap', 'knockerCap', [0, 0], 12),
      ],
    },
    std.map(ball, balls),
    kit.canvas('GameCanvas', [
      // A tap anywhere about the knocker swings it faster.
      kit.touchArea('KnockerPad', [300, 320]) {
        position: [pivot[0], pivot[1] - 110],
        Button: { clicked: [{ call: 'PendoloController.AumentaVelocita' }] },
      },
      kit.hint('Hint', '拉起一颗球放手，或点点小锤', 'Lift a ball and let go, or tap the knocker', 900, [0, 170]) + kit.bottom,
    ]),
  ],
}
