// What the player's body and the crowd do on the bridge.
local anim = import 'anim.libsonnet';
local moves = import 'figureClips.libsonnet';

local x(degrees) = [degrees, 0, 0];
local crouch = { lift: [0, -0.12, 0], thighs: x(-50), shins: x(90), feet: x(-40), waist: x(18), arms: [30, 0, 20], forearms: x(-40) };
local airborne = { face: 'laugh', lift: [0, 0.05, 0], thighs: x(-60), shins: x(95), feet: x(-20), waist: x(-4), arms: [-40, 0, 120], forearms: x(-20) };
local reach = { lift: [0, 0.02, 0], thighR: x(-35), shinR: x(40), thighL: x(-10), shinL: x(20), arms: [-20, 0, 70], forearms: x(-15) };
local flail = { face: 'worry', eyes: [1.25, 1.35, 1] };

{
  clips: {
    include: ['figures/clips'],
    Idle: moves.clips.idle,
    idle_happy: moves.tracks({
      face: 'laugh',
      lift: anim.wave([0, 0.02, 0], [0, -0.01, 0], cycles=2),
      waist: anim.wave([0, 0, 4]),
      arms: anim.wave([0, 0, 40], [0, 0, 60], cycles=2),
      forearms: x(-30),
      head: anim.wave([0, 10, 0]),
    }) { length: 1.6, loop: true },
    // A crouch, the spring and the knees drawn up in the air, and the arms out for the landing.
    Jumping: moves.poses([
      [0, crouch, 'OutQuad'],
      [0.22, airborne, 'OutQuad'],
      [0.6, airborne { arms: [-25, 0, 95], thighs: x(-45), shins: x(70) }, 'InOutQuad'],
      [0.86, reach, 'InQuad'],
      [1, crouch { lift: [0, -0.06, 0], thighs: x(-30), shins: x(55), feet: x(-25) }, 'OutQuad'],
    ]),
    Jump: moves.poses([[0, crouch, 'OutQuad'], [0.3, airborne, 'OutQuad'], [0.7, reach, 'InQuad']]),
    Jump_1: moves.poses([[0, {}, 'OutQuad'], [0.25, airborne { face: 'smile' }, 'OutQuad'], [0.6, reach, 'InQuad']]),
    // Arms and legs wheel while the floor comes up.
    Falling: moves.tracks(flail {
      lift: [0, 0.05, 0],
      arms: anim.wave([-170, 0, 80], [-150, 0, 120], cycles=2),
      forearms: anim.wave(x(-20), x(-40), cycles=2),
      thighR: anim.wave(x(-60), x(10)),
      thighL: anim.wave(x(10), x(-60)),
      shins: anim.wave(x(30), x(60), cycles=2),
      body: anim.wave(x(-6), x(6), cycles=2),
    }) { length: 0.8, loop: true },
  },
}
