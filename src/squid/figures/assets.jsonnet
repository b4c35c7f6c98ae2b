// What the toys do. Every fall ends lying down, and every dive standing up.
local anim = import 'anim.libsonnet';
local moves = import 'figureClips.libsonnet';

local x(degrees) = [degrees, 0, 0];
local wound(clip, turns=1) = clip { objects+: { Key: { rotation: anim.spin(clip.length, [0, 0, 180 * turns]) } } };

// Ways of running. Each makes a set of its own, "clips-<way>", in which it is the state "Running".

local run(gait, seconds) = wound(moves.tracks(gait) { length: seconds, loop: true });
local sprint = moves.gait(stride=52, knee=95, swing=58, elbow=75, lean=12, bounce=0.06);
local runs = {
  sprint: run(sprint, 0.44),
  waddle: run(moves.gait(30, 40, 14, 10, 2, 0.035) { body: anim.wave([0, 0, 11], phase=0.25), armR: [0, 0, 42], armL: [0, 0, -42] }, 0.42),
  flail: run(sprint { face: 'laugh', armR: anim.wave([0, 0, 22], [-15, 0, 112]), armL: anim.wave([0, 0, 22], [-15, 0, -112]) }, 0.5),
  glide: run(moves.gait(48, 90, 0, 0, 26, 0.04) { armR: [25, 0, 82], armL: [25, 0, -82], body: anim.wave([0, 0, 6]) }, 0.52),
  march: run(moves.gait(58, 8, 70, 4, -4, 0.028), 0.62),
  hop: run({
    lift: [[0, [0, -0.08, 0]], [0.22, [0, 0.36, 0], 'OutQuad'], [0.44, [0, -0.08, 0], 'InQuad']],
    thighs: anim.cycle(0.44, [x(-38), x(8)]),
    shins: anim.cycle(0.44, [x(70), x(25)]),
    arms: anim.cycle(0.44, [[10, 0, 20], [-20, 0, 75]]),
    waist: x(8),
  }, 0.44),
};

// Poses to freeze in, which tremble a little

local frozen(pose) = moves.tracks(pose { body: anim.wave([0.3, 0, 0.9], cycles=3), eyes: [1.15, 1.25, 1] }) { length: 1, loop: true };
local poses = [
  { hips: x(14), thighR: x(-85), shinR: x(85), thighL: x(-14), armR: [60, 0, 25], armL: [-75, 0, -25], forearms: x(-70) },
  { arms: [0, 0, 88], thighL: [0, 0, -62], waist: [0, 0, -12], head: [0, 0, 10], face: 'worry' },
  { lift: [0, -0.22, 0], thighs: [-68, 0, 18], shins: x(112), feet: x(-44), waist: x(22), arms: [-110, 0, 40], forearms: x(-70), face: 'worry' },
  { armR: [0, 0, 132], armL: [0, 0, -50], forearmL: [0, 0, 95], hips: [0, 0, 8], waist: [0, 0, 8], thighs: [0, 0, 15], face: 'laugh' },
  { arms: [0, 0, 100], forearms: [0, 0, 55], thighR: [-25, 0, 58], shinR: [0, 0, -105], head: [0, 0, -7] },
  { hips: x(48), thighL: x(-48), thighR: x(45), head: x(-38), arms: [10, 0, 92] },
];

// Falls

local out = { face: 'worry', eyes: [1, 0.15, 1] };
local onBack = out { hips: x(-86), lift: [0, -0.42, -0.45], head: [16, 20, 0], arms: [8, 0, 75], thighs: [-2, 0, 20] };
local seated = out { lift: [0, -0.5, -0.25], hips: x(-12), thighs: [-76, 0, 24], arms: [25, 0, 32] };
local onFace = out { hips: x(86), lift: [0, -0.42, 0.3], head: [-16, 40, 0], arms: [0, 0, 120], shins: x(20) };
local falls = {
  // Stiff as a plank.
  die_backwards: moves.poses([
    [0, { face: 'worry' }],
    [0.25, { face: 'worry', body: x(-12), arms: [0, 0, 85] }],
    [1.1, out { body: x(-86), lift: [0, 0, 0.18], head: x(14), arms: [0, 0, 40] }, 'OutBounce'],
  ]),
  // Sits down, and the head goes round.
  die_fallingback: moves.poses([
    [0, { face: 'worry' }],
    [0.2, { face: 'worry', lift: [0, 0.12, -0.12], thighs: x(-50), arms: [-60, 0, 60] }, 'OutQuad'],
    [0.55, seated, 'OutBounce'],
    [0.8, seated { head: [8, 0, 22] }],
    [1.05, seated { head: [8, 0, -22] }],
    [1.5, onBack { shins: x(35), thighs: [-40, 0, 20] }, 'OutBounce'],
  ]),
  // A whole backward somersault.
  die_flyingback: moves.poses([
    [0, { face: 'worry' }],
    [0.35, { face: 'worry', hips: x(-210), lift: [0, 0.75, -0.5], arms: [0, 0, 110], thighs: [-50, 0, 25], shins: x(50) }, 'OutQuad'],
    [0.7, onBack { hips: x(-446), lift: [0, -0.42, -0.9], thighs: [-50, 0, 20] }, 'InQuad'],
    [1.2, onBack { hips: x(-446), lift: [0, -0.42, -1] }, 'OutBounce'],
  ]),
  // Spins on one foot and flops on its face.
  die_swordandshield: moves.poses([
    [0, { face: 'worry' }],
    [0.75, { face: 'worry', body: [0, 400, 0], arms: [0, 0, 90], thighL: [0, 0, -45] }, 'OutQuad'],
    [1.4, onFace { body: [0, 400, 0] }, 'OutBounce'],
  ]),
};

// Dives, which play at twice their speed

local tucked = { face: 'laugh', waist: x(30), chest: x(20), thighs: x(-105), shins: x(115), arms: [-55, 0, 15], forearms: x(-70) };
local stretched = { face: 'laugh', hips: x(80), head: x(-40), arms: [-130, 0, 35] };
local dives = {
  dive_sprintingroll: moves.poses([
    [0, { hips: x(20) }],
    [0.5, stretched { lift: [0, 0.35, 0] }, 'OutQuad'],
    [1.0, tucked { hips: x(200), lift: [0, 0.1, 0] }, 'Linear'],
    [1.4, tucked { hips: x(340), lift: [0, -0.28, 0] }, 'Linear'],
    [1.8, { face: 'laugh', hips: x(360), arms: [0, 0, 60] }, 'OutBack'],
  ]),
  dive_standingdive: moves.poses([
    [0, { hips: x(20) }],
    [0.4, stretched { lift: [0, 0.3, 0] }, 'OutQuad'],
    [0.8, stretched { lift: [0, -0.42, 0], shins: x(70) }, 'InQuad'],
    [1.35, stretched { lift: [0, -0.42, 0], shins: x(30), arms: [0, 0, 95] }],
    [1.8, { face: 'laugh' }, 'OutBack'],
  ]),
  // A cartwheel.
  dive_standtoroll: moves.poses([
    [0, {}],
    [0.3, { face: 'laugh', hips: [0, 0, 30], arms: [0, 0, 125], thighs: [0, 0, 35] }],
    [0.9, { face: 'laugh', hips: [0, 0, 180], lift: [0, 0.6, 0], arms: [0, 0, 125], thighs: [0, 0, 45] }, 'Linear'],
    [1.5, { face: 'laugh', hips: [0, 0, 345], arms: [0, 0, 110], thighs: [0, 0, 30] }, 'Linear'],
    [1.8, { face: 'laugh', hips: [0, 0, 360] }],
  ]),
};

local punch(side) = {
  face: 'laugh',
  waist: [0, 0, 9 * side],
  lift: [0, 0.05, 0],
  armR: if side > 0 then [-20, 0, 135] else [10, 0, 30],
  armL: if side < 0 then [-20, 0, -135] else [10, 0, -30],
  forearms: x(-35),
  [if side > 0 then 'thighL' else 'thighR']: x(-60),
  [if side > 0 then 'shinL' else 'shinR']: x(80),
};
local squat = { face: 'laugh', lift: [0, -0.11, 0], thighs: x(-42), shins: x(80), feet: x(-38), arms: [15, 0, 45] };
local leap = { face: 'laugh', lift: [0, 0.3, 0], thighs: [0, 0, 20], shins: x(35), head: x(-12), arms: [-15, 0, 128] };
local cheers = {
  happy_cheering: moves.poses([[0.7 * jump + key[0], key[1], key[2]] for jump in [0, 1, 2] for key in [[0, squat, 'InQuad'], [0.35, leap, 'OutQuad']]] + [[2.1, { face: 'laugh' }, 'InQuad']]),
  happy_rallying: moves.poses([[0.3 * i, punch(if i % 2 == 0 then 1 else -1), 'OutBack'] for i in std.range(0, 6)]),
};

// At the sugar-cake table: the guard sits on its stool, the players breathe, the guard strikes, the winner dances.
local sitting = { lift: [0, -0.25, 0.02], hips: x(-4), thighR: [-84, 0, 8], thighL: [-78, 0, -14], shins: x(84), feet: x(-6), arms: [18, 0, 14], forearms: x(-55), head: x(6) };
local step(side) = {
  face: 'laugh',
  lift: [0, 0.07, 0],
  [if side > 0 then 'thighR' else 'thighL']: x(-55),
  [if side > 0 then 'shinR' else 'shinL']: x(70),
  armR: [-70, 0, -18],
  armL: [-70, 0, 18],
  forearms: x(-40),
  waist: [0, 0, -6 * side],
};
local table = {
  'Female Sitting Pose': moves.tracks(sitting { chest: anim.wave(x(1.5), cycles=2), head: anim.wave([0, 10, 0], x(6)) }) { length: 4, loop: true },
  'Breathing Idle': moves.tracks({
    lift: anim.wave([0, 0.01, 0], [0, -0.01, 0], cycles=2),
    chest: anim.wave(x(3), cycles=2),
    head: anim.wave([0, 8, 0], x(-3)),
    arms: [0, 0, 7],
    forearms: x(-18),
  }) { length: 3.2, loop: true },
  Attack: moves.poses([
    [0, sitting { face: 'worry' }],
    [0.35, { face: 'worry', waist: [-14, 25, 0], armR: [-165, 0, 35], forearmR: x(-60), thighL: x(-20) }, 'OutQuad'],
    [0.7, { face: 'worry', waist: [28, -20, 0], armR: [-35, 0, 12], forearmR: x(-5), thighL: x(-35), shinL: x(30) }, 'InQuad'],
    [1.6, { face: 'worry', waist: [20, -15, 0], armR: [-30, 0, 12], forearmR: x(-10) }],
    [2.3, {}],
  ]),
  // Gallops on the spot with crossed wrists, then swings a lasso.
  'Gangnam Style': moves.poses([[0.36 * i, step(if i % 2 == 0 then 1 else -1), 'OutQuad'] for i in std.range(0, 7)]
                               + [[2.88 + 0.36 * i, step(if i % 2 == 0 then 1 else -1) { armR: [-170, 0, -20], forearmR: [0, 0, 60 * (if i % 2 == 0 then 1 else -1)] }, 'OutQuad'] for i in std.range(0, 6)]
                               + [[5.4, { face: 'laugh', arms: [0, 0, 130] }, 'OutBack']]),
};

{
  clips: { include: ['kit/figureClips'], idle_1: wound(moves.clips.idle { length: 2.4 }) } + falls + dives + cheers + table
         + { ['muTouRen_onPauseAction_' + n]: frozen(poses[n - 1]) for n in std.range(1, 6) },
} + { ['clips-' + style]: { include: ['figures/clips'], Running: runs[style] } for style in std.objectFields(runs) }
