// What the boxers do. They face +z, each towards the other; "lift" moves the hips, so a punch steps in.
local anim = import 'anim.libsonnet';
local moves = import 'figureClips.libsonnet';

local x(degrees) = [degrees, 0, 0];
// Fists up by the chin, one foot forward, knees soft.
local guard = {
  armR: [-64, 0, 28],
  armL: [-64, 0, -28],
  forearms: [-112, 0, -8],
  hands: [0, 0, 0],
  thighL: x(-22),
  shinL: x(18),
  thighR: x(14),
  shinR: x(16),
  feet: x(-6),
  lift: [0, -0.035, 0],
  waist: x(8),
};
local bob(seconds, depth, sway) = moves.tracks(guard {
  lift: anim.wave([0, depth, 0], [0, -0.035, 0], cycles=2),
  body: anim.wave([0, sway, 0]),
  chest: anim.wave([0, 0, 3], x(4), phase=0.2),
  head: anim.wave([0, 6, 0], x(-4), phase=0.1),
  eyes: anim.blink(seconds * 0.6),
}) { length: seconds, loop: true };
local dazed = { face: 'worry', eyes: [1.25, 0.35, 1] };
local flat = { face: 'worry', eyes: [1, 0.15, 1] };
// Lying on the back, behind where the boxer stood.
local onBack = flat { body: x(-88), lift: [0, -0.06, 0], arms: [-10, 0, 70], forearms: [0, 0, 20], thighs: [-10, 0, 12], shins: x(15) };
// Face down, in front.
local onFront = flat { body: x(86), lift: [0, -0.06, 0], arms: [-160, 0, 30], forearms: x(-20), thighs: x(10), shins: x(20) };

{
  clips: {
    include: ['kit/figureClips'],
    daiji: bob(0.9, 0.02, 4),
    daiji2: bob(0.7, 0.045, -6) { objects+: {} },
    // A straight right: a twist, the arm shoots out, and back.
    gongji1: moves.poses([
      [0, guard],
      [0.1, guard { chest: [0, 18, 0], lift: [0, -0.05, -0.04] }, 'OutQuad'],
      [0.22, guard { face: 'laugh', chest: [0, -28, 0], waist: x(16), lift: [0, -0.06, 0.42], armR: [-102, 0, 6], forearmR: x(-6), thighR: x(-4) }, 'OutQuad'],
      [0.32, guard { face: 'laugh', chest: [0, -24, 0], waist: x(14), lift: [0, -0.06, 0.22], armR: [-98, 0, 8], forearmR: x(-12) }],
      [0.53, guard, 'InOutQuad'],
    ]),
    // A left hook that swings round from the side.
    gongji2: moves.poses([
      [0, guard],
      [0.1, guard { chest: [0, -20, 0], armL: [-40, 0, -70], forearmL: [-70, 0, 0] }, 'OutQuad'],
      [0.22, guard { face: 'laugh', chest: [0, 30, 0], waist: x(14), lift: [0, -0.07, 0.4], armL: [-85, -40, -55], forearmL: [-60, 0, 0] }, 'OutQuad'],
      [0.3, guard { face: 'laugh', chest: [0, 26, 0], lift: [0, -0.07, 0.34], armL: [-85, -30, -40], forearmL: [-70, 0, 0] }],
      [0.5, guard, 'InOutQuad'],
    ]),
    // Both gloves in front of the face, and the head tucked in behind them.
    fanyu: moves.tracks(guard {
      arms: [-84, 0, 16],
      forearms: [-104, 0, -34],
      head: x(10),
      waist: x(14),
      lift: anim.wave([0, 0.01, 0], [0, -0.08, -0.04]),
    }) { length: 0.6, loop: true },
    // Snapped back by a punch.
    shouji: moves.poses([
      [0, guard],
      [0.08, guard { face: 'worry', eyes: [1.3, 1.3, 1], head: x(-32), chest: x(-16), lift: [0, -0.02, -0.2], arms: [-10, 0, 45], forearms: x(-70) }, 'OutQuad'],
      [0.22, guard { face: 'worry', head: x(-14), chest: x(-8), lift: [0, -0.04, -0.16] }],
      [0.5, guard, 'InOutQuad'],
    ]),
    // Swaying on the spot, arms hanging, the head going round.
    xuanyun: moves.tracks(dazed {
      head: anim.wave([0, 14, 0], [0, 0, 10], cycles=3),
      body: anim.wave([0, 0, 7], cycles=2, phase=0.25),
      chest: anim.wave(x(5), x(10), cycles=3),
      arms: anim.wave([4, 0, 6], [6, 0, 10], cycles=2),
      forearms: x(-12),
      thighs: x(-6),
      shins: x(10),
      lift: anim.wave([0, 0.012, 0], [0, -0.05, 0], cycles=3),
    }) { length: 1.3, loop: false },
    // Both gloves up, bouncing.
    shengli: moves.tracks({
      face: 'laugh',
      armR: anim.wave([-8, 0, 8], [-20, 0, 150], cycles=2),
      armL: anim.wave([-8, 0, -8], [-20, 0, -150], cycles=2, phase=0.5),
      forearms: x(-20),
      lift: anim.wave([0, 0.05, 0], [0, 0.02, 0], cycles=2),
      head: anim.wave([0, 10, 0], x(-10)),
      thighs: x(-8),
      shins: x(12),
    }) { length: 1.1, loop: true },

    // The falls, one for each kind of finishing punch. Each ends still on the floor.
    // Knocked out: over backwards.
    siw_tc: moves.poses([
      [0, guard],
      [0.15, dazed { head: x(-30), chest: x(-12), lift: [0, 0.04, -0.15], arms: [-30, 0, 80], forearms: x(-30) }, 'OutQuad'],
      [0.6, onBack { body: x(-60), lift: [0, 0.05, -0.2] }, 'InQuad'],
      [0.8, onBack, 'OutBounce'],
      [1.2, onBack],
    ]),
    // Shaken by the shock, then over backwards.
    siw_dian: moves.poses([[0, guard]] + [
      [0.06 * k + 0.04, dazed { face: 'laugh', eyes: [1.4, 1.4, 1], arms: [-20, 0, if k % 2 == 0 then 95 else 70], forearms: x(if k % 2 == 0 then -40 else 10), head: [0, 0, if k % 2 == 0 then 8 else -8], lift: [0, 0.02 * (k % 2), 0] }, 'Step']
      for k in std.range(0, 11)
    ] + [[0.9, onBack { body: x(-50) }, 'InQuad'], [1.1, onBack, 'OutBounce'], [1.4, onBack]]),
    // The other's shock: it jerks, then folds forwards.
    siw3_hs: moves.poses([[0, guard]] + [
      [0.06 * k + 0.04, dazed { face: 'laugh', eyes: [1.4, 1.4, 1], arms: [if k % 2 == 0 then -150 else -120, 0, 40], forearms: x(-20), lift: [0, 0.03 * (k % 2), 0] }, 'Step']
      for k in std.range(0, 11)
    ] + [[0.9, onFront { body: x(55) }, 'InQuad'], [1.1, onFront, 'OutBounce'], [1.4, onFront]]),
    // Frozen stiff where it stands, in the ice that grows round it, with a last shiver.
    siw_bing: moves.poses([
      [0, guard],
      [0.15, guard { face: 'worry', eyes: [1.3, 1.3, 1], arms: [-20, 0, 60], forearms: x(-90), head: x(-10) }, 'OutQuad'],
      [0.5, guard { face: 'worry', eyes: [1.3, 1.3, 1], arms: [-20, 0, 62], forearms: x(-92), head: x(-10), body: x(-3) }],
      [0.56, guard { face: 'worry', eyes: [1.3, 1.3, 1], arms: [-20, 0, 62], forearms: x(-92), head: x(-10), body: [-3, 0, 2] }, 'Step'],
      [0.62, guard { face: 'worry', eyes: [1.3, 1.3, 1], arms: [-20, 0, 62], forearms: x(-92), head: x(-10), body: [-3, 0, -2] }, 'Step'],
      [0.7, guard { face: 'worry', eyes: [1.3, 1.3, 1], arms: [-20, 0, 62], forearms: x(-92), head: x(-10), body: x(-3) }],
    ]),
    // The other frozen mid-step, leaning, its gloves still up.
    siw1: moves.poses([
      [0, guard],
      [0.15, guard { face: 'worry', eyes: [1.3, 1.3, 1], waist: x(20), head: x(-16) }, 'OutQuad'],
      [0.5, guard { face: 'worry', eyes: [1.3, 1.3, 1], waist: x(20), head: x(-16), body: [0, 0, -5] }],
      [0.56, guard { face: 'worry', eyes: [1.3, 1.3, 1], waist: x(20), head: x(-16), body: [2, 0, -5] }, 'Step'],
      [0.62, guard { face: 'worry', eyes: [1.3, 1.3, 1], waist: x(20), head: x(-16), body: [-2, 0, -5] }, 'Step'],
      [0.7, guard { face: 'worry', eyes: [1.3, 1.3, 1], waist: x(20), head: x(-16), body: [0, 0, -5] }],
    ]),
    // Hot! Two hops with the gloves in the air, then down on the face.
    siw_huo: moves.poses([
      [0, guard],
      [0.15, dazed { lift: [0, 0.3, 0], arms: [-20, 0, 150], forearms: x(-10), thighs: x(-30), shins: x(60) }, 'OutQuad'],
      [0.3, dazed { lift: [0, -0.05, 0], arms: [-20, 0, 130], thighs: x(-10), shins: x(20) }, 'InQuad'],
      [0.45, dazed { lift: [0, 0.3, 0.1], arms: [-20, 0, 160], forearms: x(-10), thighs: x(-30), shins: x(60) }, 'OutQuad'],
      [0.6, dazed { lift: [0, -0.05, 0.1], arms: [-20, 0, 130] }, 'InQuad'],
      [0.95, onFront, 'InQuad'],
      [1.1, onFront { lift: [0, -0.02, 0] }, 'OutQuad'],
      [1.3, onFront],
    ]),
    // The other on fire: it runs on the spot, then sits down hard and lies back.
    siw2: moves.poses([[0, guard]] + [
      [0.08 * k + 0.08, dazed { arms: [if k % 2 == 0 then -120 else 20, 0, 30], forearms: x(-40), thighR: x(if k % 2 == 0 then -60 else 10), thighL: x(if k % 2 == 0 then 10 else -60), shins: x(50), lift: [0, 0.06, 0] }]
      for k in std.range(0, 7)
    ] + [
      [0.95, dazed { lift: [0, -0.46, -0.1], thighs: x(-90), shins: x(90), arms: [-30, 0, 40] }, 'InQuad'],
      [1.3, onBack { lift: [0, -0.08, 0] }, 'OutQuad'],
      [1.5, onBack],
    ]),
  },
}
