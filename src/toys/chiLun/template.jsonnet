local kit = import 'kit.libsonnet';
local train = import 'train.libsonnet';

// The camera shows 10.8 units across, a hundred of the train's pixels to the unit.
local u(pixels) = pixels / 100;
local at(point) = [u(point[0]), u(point[1])];
local gears = train.gears, first = gears[0];

local sprite(name, picture, position, order, size=null) = {
  name: name,
  position: position,
  SpriteRenderer: { sprite: 'chiLun/' + picture, sortingOrder: order } + (if size == null then {} else { size: size }),
};

// The gear turns; its teeth are drawn turned by their phase, so that they fall into the gaps of the gear beside it.
local gear(i) = {
  name: gears[i].name,
  position: at(gears[i].at),
  Ingranaggi: {},
  children: [sprite('Teeth', 'gear' + (i + 1), [0, 0], 10 + 2 * i) { rotation: [0, 0, gears[i].phase] }],
};
local shine(i) = sprite(gears[i].name + 'Light', 'shine' + (i + 1), at(gears[i].at), 11 + 2 * i);

kit.game('ab1_', 'enterGame_chiLun') {
  GestoreIngranaggi: {
    suono: 'chiLun/click',
    manovella: '#Handle',
    pernoManovella: '#Pivot',
    ingranaggi: ['#' + g.name for g in gears],
    damping: [g.damping for g in gears],
    manovellaRigid: '#Handle',
    // A click for each tooth of the first gear that goes by.
    sogliaSuono: 360 / first.teeth,
  },
  MultiDragRigidbody2D: { maxTouch: 1, frequency: 5, dampingRatio: 0.9, linearDrag: 1, angularDrag: 1 },
  children: [
    { name: 'Camera', position: [0, 0, -10], Camera: { orthographic: true, orthographicSize: 9.6, background: '#fdf1dc' } },
    sprite('Board', 'board', [0, 0], 0, [10.8, 24]),
    [sprite('Shadow' + (i + 1), 'shadow' + (i + 1), at([gears[i].at[0] + 10, gears[i].at[1] - 16]), 1) for i in std.range(0, std.length(gears) - 1)],
    std.map(gear, std.range(0, std.length(gears) - 1)),
    std.map(shine, std.range(0, std.length(gears) - 1)),
    { name: 'Pivot', position: at(first.at) },
    // The knob goes round the first gear's axle on its arm; a finger pulls it round, and let go it runs on a little.
    {
      name: 'Handle',
      position: at([first.at[0], first.at[1] + train.crankLength]),
      Body2D: { useGravity: false, drag: 1.2, angularDrag: 1 },
      CircleCollider2D: { radius: 0.75, isTrigger: false },
      HingeJoint2D: { anchor: [0, -u(train.crankLength)] },
      children: [
        sprite('Arm', 'crankArm', [0, -u(train.crankLength) / 2], 30, [0.6, u(train.crankLength) + 0.4]),
        sprite('Knob', 'knob', [0, 0], 31),
      ],
    },
    kit.canvas('GameCanvas', [
      kit.hint('Hint', '转动手柄，齿轮就会转起来', 'Turn the handle to drive the gears', 820, [0, 150]) + kit.bottom { UiGroup: {}, HintFade: {} },
    ]),
  ],
}
