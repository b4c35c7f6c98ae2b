// What the pullers do: stand holding the rope ("move"), heave on it ("action") and go over into the pit ("death").
local anim = import 'anim.libsonnet';
local moves = import 'figureClips.libsonnet';

local x(degrees) = [degrees, 0, 0];
local grip = { arms: [-62, 0, 14], forearms: x(-28) };
local flail = { face: 'worry', eyes: [1.2, 1.3, 1] };

{
  clips: {
    include: ['kit/figureClips'],
    move: moves.tracks(grip {
      body: anim.wave(x(3), x(-5)),
      head: anim.wave([0, 8, 0], phase=0.2),
      thighL: x(-16),
      shinL: x(6),
      thighR: x(10),
      shinR: x(14),
    }) { length: 1.8, loop: true },
    action: moves.tracks({
      face: 'worry',
      body: anim.wave(x(6), x(-22)),
      lift: anim.wave([0, 0.035, 0], [0, -0.13, 0]),
      arms: anim.wave(x(10), [-74, 0, 10], phase=0.1),
      forearms: anim.wave(x(14), x(-18), phase=0.1),
      head: anim.wave(x(6), x(14), phase=0.15),
      thighL: x(-42),
      shinL: x(20),
      footL: x(18),
      thighR: anim.wave(x(6), x(22)),
      shinR: anim.wave(x(8), x(44)),
    }) { length: 0.62, loop: true },
    death: moves.poses([
      [0, flail + grip],
      [0.2, flail { lift: [0, 0.12, 0], body: x(18), arms: [-150, 0, 50], thighs: x(-30), shins: x(50) }, 'OutQuad'],
      [0.45, flail { body: x(30), arms: [-170, 0, 95], thighR: x(-70), thighL: x(25), shins: x(30) }],
      [0.7, flail { body: x(34), arms: [-150, 0, 60], thighR: x(20), thighL: x(-65), shins: x(45) }],
      [0.95, flail { body: x(38), arms: [-170, 0, 100], thighR: x(-60), thighL: x(20), shins: x(30) }],
      [1.3, flail { body: x(40), arms: [-120, 0, 80], thighs: x(-20), shins: x(40), eyes: [1, 0.2, 1] }, 'OutBack'],
    ]),
  },
}
