// What the figures of the older run's games do: a boxing match at the end of the runner's course, and the cheer or
// the sulk at the end of the marble throw.
local anim = import 'anim.libsonnet';
local moves = import 'figureClips.libsonnet';

local x(degrees) = [degrees, 0, 0];
// Fists up, knees soft, weight rocking from foot to foot.
local guard = { lift: [0, -0.05, 0], thighs: x(-22), shins: x(36), feet: x(-14), waist: x(10), arms: [-55, 0, 28], forearms: [-120, 0, 0], face: 'smile' };
local jab(side) = guard {
  face: 'laugh',
  waist: [12, 18 * side, 0],
  [if side > 0 then 'armR' else 'armL']: [-92, 0, 6 * side],
  [if side > 0 then 'forearmR' else 'forearmL']: x(-8),
  lift: [0, -0.05, 0.06],
};
local hook = guard { face: 'laugh', waist: [8, -34, 0], armL: [-88, 0, -70], forearmL: [0, 0, -92], lift: [0, -0.07, 0.04] };
local rocked(turn) = guard { face: 'worry', eyes: [1.2, 0.4, 1], waist: [-18, turn, 0], head: [-24, turn, 0], arms: [-20, 0, 55], forearms: x(-60), lift: [0, -0.02, -0.08] };
local wound = guard { lift: [0, -0.16, -0.02], thighs: x(-50), shins: x(82), feet: x(-32), waist: [24, 20, 0], armR: [10, 0, 20], forearmR: x(-80) };
local rising = guard { face: 'laugh', lift: [0, 0.14, 0.05], thighs: x(-8), shins: x(10), waist: [-10, -10, 0], armR: [-170, 0, 12], forearmR: x(-10) };

local punchClip(pose) = moves.poses([[0, guard], [0.12, pose, 'OutQuad'], [0.3, pose], [0.5, guard, 'InOutQuad']]);
local hitClip(turn) = moves.poses([[0, guard], [0.1, rocked(turn), 'OutQuad'], [0.3, rocked(turn * 0.6)], [0.6, guard, 'InOutQuad']]);

{
  clips: {
    include: ['figures/clips-sprint'],
    Idle: moves.clips.idle,
    'fight _idle': moves.tracks(guard {
      lift: anim.wave([0, 0.03, 0], [0, -0.05, 0], cycles=2),
      body: anim.wave([0, 8, 0]),
      head: anim.wave([0, 6, 0], x(6)),
    }) { length: 0.9, loop: true },
    punch_1: punchClip(jab(1)),
    punch_2: punchClip(jab(-1)),
    punch_3: punchClip(hook),
    // The blow lands at its top, where the animation tells its owner.
    uppercut: moves.poses([[0, guard], [0.3, wound, 'OutQuad'], [0.48, rising, 'OutBack'], [0.8, rising], [1.1, guard, 'InOutQuad']]) { events: [[0.5, 'attackEvent']] },
    hit_1: hitClip(-25),
    hit_2: hitClip(25),
    hit_3: hitClip(0),
    // Bent over, one hand on the belly, swaying.
    idle_injured: moves.tracks({
      face: 'worry',
      eyes: [1, 0.6, 1],
      lift: anim.wave([0, -0.04, 0], [0, -0.07, 0]),
      waist: anim.wave(x(4), x(26)),
      head: anim.wave([0, 6, 0], x(14)),
      armR: [-35, 0, 18],
      forearmR: x(-95),
      armL: anim.wave([0, 0, -6], [0, 0, -12]),
      thighs: x(-12),
      shins: x(18),
    }) { length: 2.2, loop: true },
    // Head hung, arms dangling, a sigh now and then.
    'Defeat Idle': moves.tracks({
      face: 'worry',
      eyes: [1, 0.45, 1],
      head: anim.wave([0, 5, 0], x(32)),
      chest: anim.wave(x(3), x(10)),
      arms: anim.wave([0, 0, 2], [6, 0, 4]),
      lift: anim.wave([0, 0.01, 0], [0, -0.03, 0]),
    }) { length: 3, loop: true },
  },
}
