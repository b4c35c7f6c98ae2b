local effects = import 'effects.libsonnet';
local kit = import 'kit.libsonnet';

// The camera shows 24 units from bottom to top on every screen, and so 13.5 across at 16:9 and 10.8 at 20:9. A
// hundred pixels of each picture make a unit. The board's top is at y -7 (from x -3.42 to 3.42) and the counter's at
// -8.45; pieces that fall past the board meet a "die" strip.
local sprite(name, picture, position, size, order) = {
  name: name,
  position: position,
  SpriteRenderer: { sprite: 'shouSi/' + picture, size: size, sortingOrder: order },
};

local kinds = ['salmon', 'tuna', 'egg', 'shrimp', 'roll'];
// Rounded boxes, a little inside each drawing, so that the rice sits on rice and a piece placed off-centre slides.
local outline = {
  salmon: { size: [1.6, 0.62], offset: [0, 0.06] },
  tuna: { size: [1.6, 0.62], offset: [0, 0.06] },
  egg: { size: [1.6, 0.78], offset: [0, 0.03] },
  shrimp: { size: [1.54, 0.64], offset: [0, 0.04] },
  roll: { size: [1.6, 0.94], offset: [0, 0.01] },
};

local piece(kind) = sprite('food_' + kind, kind, [0, 0], [1.9, 1.1], 10) {
  active: false,
  Body2D: { type: 'Kinematic', angularDrag: 0.8 },
  BoxCollider2D: outline[kind] { cornerRadius: 0.16, friction: 0.55, bounciness: 0 },
  shuoSi_food: { shouSi_1: '/', die: 'die', foodDrapClip: kit.numbered('shouSi/land', 4) },
  // A puff of rice dust, shown anew at each landing.
  children: [effects.inWorld.puff('#fffaf0', { burst: 7, speed: [0.6, 1.8], width: [0.18, 0.34], radius: 0.4, flat: true, sortingOrder: 30 }) { name: 'die', active: false, position: [0, -0.3] }],
};

local box(name, position, size, trigger=false) = { name: name, position: position, BoxCollider2D: { size: size, isTrigger: trigger, friction: 0.6 } };

kit.game('ab2_', 'enterGame_taShi') {
  shouSi: {
    templates: ['Kinds/food_' + kind for kind in kinds],
    gmaeSpace: 'Stack',
    startPoint: 'StartPoint',
    leftSide: 'Walls/Left',
    rightSide: 'Walls/Right',
    clickClip: kit.numbered('shouSi/drop', 3),
    toppleClip: 'shouSi/topple',
    toppled: '#Toppled',
    table: 'table',
    chopsticks: 'Chopsticks',
    view: 'Camera',
    upperStick: 'Chopsticks/Upper',
    lowerStick: 'Chopsticks/Lower',
  },
  children: [
    { name: 'Camera', position: [0, 0, -10], Camera: { orthographic: true, orthographicSize: 12, keepWidth: false, background: '#f6e2bf' } },
    sprite('Wall', 'wall', [0, 0], [14, 24], 0),
    sprite('UpperWall', 'upperWall', [0, 24], [14, 24], 0),
    sprite('Counter', 'counter', [0, -11.05], [14, 5.2], 2),
    sprite('Board', 'board', [0, -7.8], [7.2, 1.6], 3),
    box('table', [0, -7.35], [6.84, 0.7]),
    box('counter', [0, -10.45], [30, 4]),
    // Over the counter, and beside the board up to its top, so that a piece wedged between board and wall is lost too.
    box('die', [0, -8.1], [30, 0.5], true),
    box('die', [-9.05, -7.6], [11, 1.1], true),
    box('die', [9.05, -7.6], [11, 1.1], true),
    // The game sets each wall's x by the screen's shape; its inner face is then at the screen's edge.
    kit.group('Walls', [
      { name: 'Left', children: [box('Face', [0, 0], [6, 60])] },
      { name: 'Right', children: [box('Face', [0, 0], [6, 60])] },
    ]),
    { name: 'StartPoint', position: [0, 6] },
    // The chopsticks that hold the hanging piece by its top and bottom, and open to let it go. Each turns about its tip.
    {
      name: 'Chopsticks',
      position: [0, 6],
      children: [
        { name: 'Upper', rotation: 24, children: [sprite('Stick', 'chopstick', [2.5, 0], [5, 0.22], 12)] },
        // Behind the piece, as its tip is under it.
        { name: 'Lower', rotation: 31, children: [sprite('Stick', 'chopstick', [2.5, 0], [5, 0.22], 9)] },
      ],
    },
    kit.group('Kinds', [piece(kind) for kind in kinds]),
    kit.group('Stack', []),
    kit.canvas('GameCanvas', [
      kit.hint('Hint', '点一下，寿司就落到那里', 'Tap where the sushi should drop', 820, [0, -300]) + kit.top + { UiGroup: {}, HintFade: {} },
      kit.hint('Toppled', '倒啦！马上重新摆', 'It toppled! A new stack is coming', 820, [0, -300]) + kit.top + { active: false },
    ]),
  ],
}
