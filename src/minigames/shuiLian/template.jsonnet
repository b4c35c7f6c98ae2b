local kit = import 'kit.libsonnet';

// The camera shows 12.8 units from bottom to top on every screen, and so 7.2 across at 16:9 and 5.76 at 20:9. The
// water reaches down to the bank at y -4.6; a pad pushed past the bank or off a side is out of the pond.
local sprite(name, picture, position, size, order) = {
  name: name,
  position: position,
  SpriteRenderer: { sprite: 'shuiLian/' + picture, size: size, sortingOrder: order },
};

// Frogs by `id`; a pad without one has `id` 0.
local frog(id, turn) = {
  name: 'Frog',
  rotation: turn,
  WorldSkeleton: { data: 'shuiLian/frog', startAnimation: 'idle', sortingOrder: 20 },
  // Drawn above its pad, so that a touch on it is the frog's.
  CircleCollider2D: { radius: 0.5, isTrigger: true },
  shuiLian_QingGua: { ninfea: '..' },
};
local jumpClip(id) = if id == 4 then 'shuiLian/jump1' else if id == 3 then 'shuiLian/jump2' else null;

local lily(name, position, diameter, flower, id, turn=0) = sprite(name, if flower then 'padFlower' else 'pad', position, [diameter, diameter], 10 + std.length(name) % 3) {
  rotation: turn,
  Body2D: { useGravity: false, drag: 1.4, angularDrag: 1.6 },
  CircleCollider2D: { radius: diameter * 0.45, friction: 0.2, bounciness: 0.35 },
  Ninfea: {
    suonoCollisione: kit.numbered('shuiLian/knock', 4),
    enterGame_ShuiLian_1: '/',
    id: id,
    ani: if id == 0 then null else 'Frog',
    skeletonAnimation: if id == 0 then null else 'Frog',
    jumpClip: jumpClip(id),
  },
  chiTang_IPoint: {},
  children: if id == 0 then [] else [frog(id, -turn + 40 * (id % 3) - 30)],
};

// The pond as it starts, and the pads that may come in place of one that drifts away.
local pads = [
  lily('HeHua1', [-1.6, 3.3], 1.9, false, 4, 20),
  lily('HeHua2', [1.5, 3.6], 1.6, true, 0, 140),
  lily('HeHua3', [0.1, 1.7], 1.7, false, 2, 260),
  lily('HeHua4', [-1.9, 0.6], 1.5, true, 0, 80),
  lily('HeHua5', [1.8, 0.9], 2.0, false, 3, 200),
  lily('HeHua6', [-0.4, -0.9], 1.6, false, 0, 320),
  lily('HeHua7', [-1.8, -2.4], 1.9, false, 5, 110),
  lily('HeHua8', [1.4, -1.9], 1.7, true, 7, 30),
  lily('HeHua9', [0.1, -3.4], 1.4, false, 0, 230),
];
local spares = [
  lily('Spare1', [0, 0], 1.8, false, 4),
  lily('Spare2', [0, 0], 1.6, true, 0),
  lily('Spare3', [0, 0], 1.9, false, 5),
  lily('Spare4', [0, 0], 1.5, false, 0),
  lily('Spare5', [0, 0], 1.7, false, 3),
  lily('Spare6', [0, 0], 1.7, true, 7),
  lily('Spare7', [0, 0], 1.8, false, 2),
];

kit.game('ab1_', 'enterGame_shuiLian') {
  enterGame_shuiLian: {
    pefabHeHuas: ['Spares/' + pad.name for pad in spares],
    gameSpace: 'Pond',
    camera: 'Camera',
    ripple: 'Ripples/Ripple',
    dipClips: kit.numbered('shuiLian/dip', 3),
  },
  MultiDragRigidbody2D: { maxTouch: 2, frequency: 3, dampingRatio: 0.9, linearDrag: 2.5, angularDrag: 3 },
  children: [
    { name: 'Camera', position: [0, 0, -10], Camera: { orthographic: true, orthographicSize: 6.4, keepWidth: false, background: '#4aa3b0' }, ColliderPicker: {} },
    sprite('Water', 'water', [0, 1.2], [8, 13], 0),
    sprite('Bank', 'bank', [0, -5.6], [8, 2.6], 30),
    kit.group('Ripples', [sprite('Ripple', 'ripple', [0, 0], [1.6, 1.6], 1) { active: false }]),
    kit.group('Pond', pads),
    kit.group('Spares', [pad { active: false } for pad in spares]),
    kit.canvas('GameCanvas', [
      kit.hint('Hint', '推一推荷叶，点一点青蛙', 'Push the lily pads about, tap a frog', 820, [0, -300]) + kit.top + { UiGroup: {}, HintFade: {} },
    ]),
  ],
}
