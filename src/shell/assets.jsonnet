// The shell's skeletons. Each has one animation, "animation".
local p = import 'palette.libsonnet';
local d = import 'screens/drawing.libsonnet';

local pi = 3.14159265;
local polar(radius, degrees) = [radius * std.cos(degrees * pi / 180), radius * std.sin(degrees * pi / 180)];
// The same scatter in every bake, from 0 to 1.
local scatter(i, salt) = local x = std.sin(i * 12.9898 + salt * 78.233) * 43758.5453; x - std.floor(x);
local festive = [p.coral.mid, p.honey.mid, p.mint.mid, p.sky.mid, p.lilac.mid, p.white];

// A picture on a bone of its own. `keys` hold the bone's tracks and the slot's `alpha`; `rest` is the bone's pose.
local part(sprite, keys={}, rest={}, color=p.white, offset=[0, 0]) =
  { sprite: if std.member(sprite, '/') then sprite else 'shell/' + sprite, keys: keys, rest: rest, color: color, offset: offset };

local rig(length, nested) =
  local parts = d.flat(nested), all = std.range(0, std.length(parts) - 1), name(i) = 'part' + i;
  {
    bones: [parts[i].rest { name: name(i) } for i in all],
    slots: [{ name: name(i), color: parts[i].color, picture: { sprite: parts[i].sprite, position: parts[i].offset } } for i in all],
    animations: { animation: {
      length: length,
      bones: { [name(i)]: parts[i].keys { alpha:: null } for i in all },
      slots: { [name(i)]: { alpha: parts[i].keys.alpha } for i in all if 'alpha' in parts[i].keys },
    } },
  };

local wave(size, cycles=1, phase=0) = { wave: size, cycles: cycles, phase: phase };

// Appears at `start`, travels by `by` and shrinks away within `seconds`.
local flying(sprite, from, by, start, seconds, scale=1, color=p.white, rotation=0, spin=0) = part(sprite, {
  position: [[start, [0, 0]], [start + seconds, by, 'OutCubic']],
  scale: [[start, 0], [start + seconds * 0.25, 1], [start + seconds * 0.6, 0.85], [start + seconds, 0]],
  rotation: [[start, 0], [start + seconds, spin]],
}, { position: from, scale: scale, rotation: rotation }, color);

local ripple(at, start, seconds, scale, color=p.white) = part('ring', {
  scale: [[0, 0], [start + 0.001, 0.2, 'Step'], [start + seconds, 1, 'OutCubic']],
  alpha: [[start, 1], [start + seconds, 0]],
}, { position: at, scale: scale }, color);

local burst(sprite, at, count, radius, start, seconds, scale, colors) = [
  local angle = 360 * i / count + 15;
  flying(sprite, at, polar(radius * (1 - 0.2 * (i % 2)), angle), start, seconds, scale, colors[i % std.length(colors)], angle)
  for i in std.range(0, count - 1)
];

local face(mood, length, keys, extras=[]) = rig(length, [part('face' + mood, keys), extras]);

// Shot from a bottom corner of the board; flutters down past it.
local confetto(i) =
  local side = if i % 2 == 0 then -1 else 1, start = 0.25 * scatter(i, 1), end = 2.4 + 0.6 * scatter(i, 2);
  local across = -side * (120 + 760 * scatter(i, 3)), up = 700 + 850 * scatter(i, 4);
  part(['paper', 'paper', 'streamer', 'sparkle', 'paper'][i % 5], {
    position: [[start, [0, 0]], [start + 0.7, [across * 0.85, up], 'OutCubic'], [end, [across, up - 900], 'InSine']],
    rotation: [[0, 0], [3, side * (400 + 700 * scatter(i, 5)), 'Linear']],
    scale: { wave: [0, 0.45], around: [1, 0.7], cycles: 4 + i % 4, phase: scatter(i, 6) },
    alpha: [[start, 0], [start + 0.05, 1], [end - 0.4, 1], [end, 0]],
  }, { position: [side * 540, -560], scale: 1 + 0.5 * scatter(i, 7) }, festive[std.floor(i / 2) % 6]);

local firework(at, start, color) = [
  ripple(at, start, 0.6, 1.5, color),
  burst('ray', at, 12, 190, start, 0.85, 0.9, [color, p.white]),
];

{
  face1Rig: face(1, 0.9, { rotation: wave(4, 3) }, [part('scribble', { rotation: wave(10), scale: wave(0.1, 2) }, { position: [20, 64] })]),
  face2Rig: face(2, 1.2, { scale: wave([0.04, -0.04]) }, [flying('steam', [side * 40, 34], [side * 22, 26], 0.1, 0.9) for side in [-1, 1]]),
  face3Rig: face(3, 1.6, { rotation: wave(3), position: wave([0, 2]) }, [flying('sweat', [42, 34], [6, -30], 0.1, 1.4)]),
  face4Rig: face(4, 2.4, { rotation: [[0, 0], [0.4, 9], [1, 9], [1.4, -9], [2, -9], [2.4, 0]] }),
  face5Rig: face(5, 2, { scale: wave(0.04), position: wave([0, 3]) }),
  face6Rig: face(6, 1.6, { rotation: wave(9) }, [flying('note', [42, 34], [18, 34], 0.1, 1.4, spin=-20)]),
  face7Rig: face(7, 1, { position: wave([0, 5], 2), scale: wave([-0.04, 0.04], 2) }, [
    flying('sparkle', [side * 44, 36], [side * 16, 22], 0.2 + side * 0.15, 0.6, 0.7, spin=90)
    for side in [-1, 1]
  ]),
  face8Rig: face(8, 1.4, { rotation: wave(7), scale: wave(0.06, 2) }, [
    flying('heart', [side * 38, 34], [side * 20, 40], 0.25 + side * 0.2, 0.9, 0.8, spin=-side * 20)
    for side in [-1, 1]
  ]),
  twinkleRig: rig(0.6, [ripple([0, 0], 0, 0.45, 1), burst('sparkle', [0, 0], 8, 108, 0, 0.6, 0.8, [p.white, p.honey.mid])]),
  // The star at the bar's end, which wriggles at every report.
  goalRig: rig(0.3, [part('star', { scale: [[0, 1], [0.08, 1.22], [0.3, 1]], rotation: [[0, 0], [0.08, -12], [0.2, 6], [0.3, 0]] }, { scale: 0.82 })]),
  starBurstRig: rig(1, [
    [flying('sparkle', [-540 + 54 * i, 0], [0, if i % 2 == 0 then 70 else -80], 0.025 * i, 0.55, 1.1, festive[i % 6], spin=90) for i in std.range(0, 9)],
    ripple([0, 0], 0.05, 0.6, 2.2),
    burst('ray', [0, 0], 12, 200, 0.05, 0.75, 0.8, festive),
    part('happyStar', { scale: [[0, 0.8], [0.25, 1.85, 'OutBack'], [0.7, 1.6], [1, 1.25]], rotation: [[0, 0], [0.7, -360, 'OutBack']] }),
  ]),
  confettiRig: rig(3, [
    firework([-340, 700], 0.05, p.honey.mid),
    firework([350, 760], 0.5, p.coral.mid),
    firework([-200, 820], 1.05, p.mint.mid),
    firework([300, 600], 1.55, p.sky.mid),
    std.makeArray(56, confetto),
  ]),
  climbRig: rig(0.7, [
    flying('chevron', [side * 388, -40], [0, 100], start, 0.45, 0.8, p.mint.dark)
    for side in [-1, 1]
    for start in [0, 0.24]
  ]),
  handRig: rig(1.4, [
    ripple([0, 0], 0.4, 0.7, 1.2),
    part('hand', {
      position: [[0, [30, -40]], [0.4, [0, 0]], [0.6, [0, 0]], [1.1, [30, -40]]],
      scale: [[0, 1], [0.4, 0.86], [0.6, 0.86], [1.1, 1]],
    }, { rotation: 20 }, offset=[32, -100]),
  ]),
  giftRig: rig(2.6, [
    part('kit/groundShadow', {}, { scale: [1.1, 0.22] }),
    part('giftBody', { scale: [[0, 1], [0.2, [1.06, 0.92]], [0.4, [0.97, 1.05]], [0.7, 1]] }, offset=[0, 76]),
    part('giftLid', {
      position: [[0, [0, 0]], [0.2, [0, -12]], [0.45, [0, 40]], [0.9, [0, 0], 'OutBounce']],
      rotation: [[0.2, 0], [0.45, 9], [0.9, 0]],
    }, { position: [0, 184] }),
  ]),
  sleeperRig: rig(4, [
    part('sleeper', { scale: wave([0.02, 0.04]), position: wave([0, 8]), rotation: wave(3, phase=0.2) }, { position: [14, 78], rotation: -12 }),
    part('cloud', { position: wave([0, 6], phase=-0.08) }, { position: [0, -12], scale: [0.95, 0.62] }),
    [flying('snore', [104, 120], [44 + 22 * i, 40 + 16 * i], 0.1 + 0.9 * i, 2, 0.7 + 0.15 * i, spin=-15) for i in [0, 1, 2]],
  ]),
  boxRig: rig(2.4, [
    part('kit/groundShadow', {}, { position: [10, 6], scale: [2.3, 0.42] }),
    part('boxBack', { scale: wave([0.015, -0.02], 2) }, offset=[0, 322]),
    part('beam', { scale: wave([0.04, 0]) }, { position: [0, 600] }),
    [
      flying('sparkle', [-140 + 40 * i, 290], [(i - 3.5) * 62, 200 + 260 * scatter(i, 1)], 1.1 * scatter(i, 2), 1.3, 0.9 + 0.6 * scatter(i, 3), [p.white, p.honey.light][i % 2], spin=120)
      for i in std.range(0, 7)
    ],
    part('boxBody', { scale: wave([0.015, -0.02], 2) }, offset=[0, 146]),
  ]),
}
