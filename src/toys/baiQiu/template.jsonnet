local kit = import 'kit.libsonnet';

local layout = import 'layout.libsonnet';

local radius = layout.radius, threadLength = layout.threadLength, restY = layout.restY, ballX = layout.ballX;
local knockerLength = layout.knockerLength, knockerRadius = layout.knockerRadius, pivot = layout.pivot;
local plinthTop = layout.plinthTop;
local balls = std.range(0, 4);

local ball(k) = kit.image('Ball' + (k + 1), 'baiQiu/ball', [ballX(k), restY]) {
  Body2D: { gravityScale: 100, drag: 0.03, angularDrag: 0, continuous: true },
  CircleCollider2D: { radius: radius, friction: 0, bounciness: 1 },
  HingeJoint2D: { anchor: [0, threadLength], limits: [-85, 85] },
  Pendolo: {},
  BigliaCradle: { clacks: kit.numbered('baiQiu/clack', 5) },
  children: [kit.image('Thread', 'baiQiu/thread', [0, radius + (threadLength - radius) / 2], [6, threadLength - radius])],
};

local shadow(k) = kit.image('Shadow' + (k + 1), 'baiQiu/shadow', [ballX(k), plinthTop]) {
  OmbraCradle: { quota: plinthTop, parent: '#Ball' + (k + 1), yParentMassima: restY + threadLength / 2 },
};

kit.game('ab1_', 'enterGame_baiQiu') {
  // A coarse scale, so that even a gentle meeting of two balls is fast enough for them to bounce apart.
  PhysicsScale2D: { unitsPerMeter: 20 },
  PendoloController: { tip: '#Hint', pen: '#Knocker', shengZiClip: 'baiQiu/creak' },
  MultiDragRigidbody2D: { maxTouch: 2, frequency: 4, dampingRatio: 0.8, linearDrag: 2, angularDrag: 0 },
  children: [
    kit.canvas('GameCanvas', [
      kit.image('Wall', 'baiQiu/wall', null, [1080, 2400]) + kit.fill { size: [0, 0] },
      kit.image('Desk', 'baiQiu/desk', [0, plinthTop - 510], [1080, 900]),
      kit.image('Frame', 'baiQiu/frame', [0, -50]),
      std.map(shadow, balls),
      // A tap anywhere about the knocker swings it faster.
      kit.touchArea('KnockerPad', [300, 320]) {
        position: [pivot[0], pivot[1] - 120],
        Button: { clicked: [{ call: 'PendoloController.AumentaVelocita' }] },
      },
      {
        name: 'Knocker',
        position: pivot,
        Body2D: { type: 'Kinematic' },
        children: [
          kit.image('Arm', 'baiQiu/knockerArm', [0, -knockerLength / 2], [16, knockerLength]),
          kit.image('Bob', 'baiQiu/knockerBob', [0, -knockerLength]) { CircleCollider2D: { radius: knockerRadius, friction: 0, bounciness: 0 } },
          kit.image('Cap', 'baiQiu/knockerCap'),
        ],
      },
      std.map(ball, balls),
      kit.hint('Hint', '拉起一颗球放手，或点点小锤', 'Lift a ball and let go, or tap the knocker', 900, [0, 170]) + kit.bottom,
    ]),
  ],
}
