// The toy figure's clips, baked as "kit/figureClips", and the means to write more:
//
//   local moves = import 'figureClips.libsonnet';
//   figure.skinned(clips={
//     include: ['kit/figureClips'],
//     Running: 'run',
//     salute: moves.pose({ armR: [-120, 0, 30], forearmR: [-70, 0, 0], face: 'laugh' }),
//     bow: moves.poses([[0, {}], [0.4, { waist: [50, 0, 0], arms: [20, 0, 0] }], [1, {}, 'OutBack']]),
//     nod: moves.tracks({ head: anim.wave([12, 0, 0]) }) { length: 0.8, loop: true },
//   })
//
// A POSE gives Euler angles by the keys of figure.bones (hips, waist, chest, head, armL, forearmR, handL, thighR,
// shinL, footR...). +x bends the trunk forwards and swings a limb back; +z lifts a right limb sideways, -z a left one.
// The plurals (arms, forearms, hands, thighs, shins, feet) set the right side and mirror it. Also:
//   lift   moves the hips, [x, y, z]       body   turns the whole figure about its feet
//   eyes   scales the eyes, to blink       face   'smile', 'laugh' or 'worry'
local anim = import 'anim.libsonnet';
local figure = import 'figure.libsonnet';

local plurals = { arms: 'arm', forearms: 'forearm', hands: 'hand', thighs: 'thigh', shins: 'shin', feet: 'foot' };
local channels = { [b.key]: [b.name, 'rotation'] for b in figure.bones } + {
  lift: ['Bip001 Pelvis', 'position'],
  body: ['Bip001', 'rotation'],
  eyes: ['Eyes', 'scale'],
};

local reflect(angles) = [angles[0], -angles[1], -angles[2]];
local reflectTrack(track) =
  if std.isObject(track) then track { wave: reflect(track.wave), [if 'around' in track then 'around']: reflect(track.around) }
  else if std.isArray(track[0]) then [[key[0], reflect(key[1])] + key[2:] for key in track]
  else reflect(track);
local bothSides(pose) =
  { [plurals[key] + 'R']: pose[key] for key in std.objectFields(plurals) if key in pose }
  + { [plurals[key] + 'L']: reflectTrack(pose[key]) for key in std.objectFields(plurals) if key in pose }
  + { [key]: pose[key] for key in std.objectFields(pose) if !(key in plurals) };

// `face` is one name or a list of [time, name].
local faceObjects(face) =
  local keys = if std.isString(face) then [[0, face]] else face;
  local slide(name, shown, hidden) = { position: [[key[0], [0, 0, if key[1] == name then shown else hidden], 'Step'] for key in keys] };
  { Smile: slide('smile', 0, -figure.tuck), Laugh: slide('laugh', figure.tuck, 0), Worry: slide('worry', figure.tuck, 0) };

// A clip from a pose whose members are tracks.
local tracks(pose) = {
  local sided = bothSides(pose),
  local add(objects, key) =
    if key == 'face' then objects + faceObjects(sided.face)
    else objects { [channels[key][0]]+: { [channels[key][1]]: sided[key] } },
  objects: std.foldl(add, std.objectFields(sided), {}),
};

// A clip from [[time, pose], [time, pose, ease], ...]. What a pose leaves out is at rest in it.
local poses(keys) =
  local sided = [bothSides(key[1]) for key in keys];
  local rest(name) = if name == 'face' then 'smile' else if name == 'eyes' then 1 else [0, 0, 0];
  tracks({
    [name]: [[keys[i][0], if name in sided[i] then sided[i][name] else rest(name)] + keys[i][2:] for i in std.range(0, std.length(keys) - 1)]
    for name in std.objectFields(std.foldl(function(all, pose) all + pose, sided, {}))
  });

local x(degrees) = [degrees, 0, 0];

// Each side is half a stride behind the other. A knee bends most as its leg swings forwards.
local gait(stride, knee, swing, elbow, lean, bounce) = {
  thighR: anim.wave(x(stride), x(-lean - knee / 5)),
  thighL: self.thighR { phase: 0.5 },
  shinR: anim.wave(x(knee / 2), x(knee / 2 + 3), phase=-0.2),
  shinL: self.shinR { phase: 0.3 },
  footR: anim.wave(x(12), phase=-0.05),
  footL: self.footR { phase: 0.45 },
  armR: anim.wave(x(swing), [0, 0, 10], phase=0.5),
  armL: anim.wave(x(swing), [0, 0, -10]),
  forearmR: anim.wave(x(12), x(-elbow), phase=0.42),
  forearmL: self.forearmR { phase: -0.08 },
  hips: anim.wave([0, 6, 0], x(lean)),
  chest: anim.wave([0, -13, 2]),
  head: anim.wave([0, 6, -3], x(-lean * 0.7), phase=-0.06),
  lift: anim.wave([0, bounce, 0], [0, bounce - 0.035, 0], cycles=2, phase=if bounce > 0.03 then -0.2 else 0.25),
};

local crouch = { lift: [0, -0.11, 0], thighs: x(-42), shins: x(80), feet: x(-38), waist: x(14), arms: [25, 0, 25], forearms: x(-50) };
local leap = { lift: [0, 0.3, 0], thighs: [-5, 0, 14], shins: x(40), feet: x(25), waist: x(-6), head: x(-12), arms: [-15, 0, 128], forearms: [0, 0, 22] };
local flung = { face: 'laugh', arms: [-40, 0, 100], forearms: x(-30), thighs: [-25, 0, 10], shins: x(30) };
local sprawled = { face: 'worry', eyes: [1, 0.15, 1], hips: x(-84), lift: [0, -0.48, -0.5], head: [16, 18, 0], arms: [8, 0, 70], forearms: [0, 0, 25], thighs: [-2, 0, 17] };

{
  tracks:: tracks,
  poses:: poses,
  // A pose that is held.
  pose(pose):: tracks(pose) { length: 1 },
  gait:: gait,

  clips: {
    idle: tracks({
      lift: anim.wave([0, 0.006, 0], [0, -0.006, 0], cycles=2),
      waist: anim.wave([0, 0, 1.5]),
      chest: anim.wave(x(2), cycles=2, phase=0.1),
      head: anim.wave([0, 7, -4], x(-2), phase=-0.1),
      arms: anim.wave([0, 0, 2.5], [0, 0, 6], cycles=2, phase=-0.1),
      forearms: x(-14),
      eyes: anim.blink(2.2),
    }) { length: 3.2, loop: true },
    walk: tracks(gait(stride=26, knee=42, swing=26, elbow=20, lean=2, bounce=0.018)) { length: 0.9, loop: true },
    run: tracks(gait(stride=48, knee=90, swing=52, elbow=75, lean=12, bounce=0.05)) { length: 0.52, loop: true },
    cheer: poses([
      [key[0], key[1] { face: 'laugh' }] + key[2:]
      for key in [[0, crouch], [0.3, leap, 'OutQuad'], [0.56, { arms: [-15, 0, 105] }, 'InQuad'], [0.72, crouch, 'OutQuad']]
    ]) { loop: true },
    wave: tracks({
      face: 'laugh',
      waist: [0, 0, 5],
      head: anim.wave([0, 0, 3], [-3, 0, 8]),
      armR: [-15, 0, 100],
      forearmR: anim.wave([0, 0, 24], [0, 0, 32], cycles=2),
      armL: [0, 0, -10],
    }) { length: 1.1, loop: true },
    sad: tracks({
      face: 'worry',
      eyes: [1, 0.75, 1],
      lift: [0, -0.012, 0],
      waist: x(6),
      chest: anim.wave(x(2.5), x(5), cycles=2),
      head: anim.wave([0, 13, 0], x(8)),
      arms: anim.wave(x(3), [-20, 0, -8], phase=0.2),
      forearms: [-22, 0, -22],
      thighs: [-10, -12, 0],
      shins: x(20),
      feet: x(-10),
    }) { length: 2.6, loop: true },
    fall: poses([
      [0, {}],
      [0.22, flung { hips: x(-38), lift: [0, 0.1, -0.22] }, 'OutQuad'],
      [0.48, sprawled { thighs: [-40, 0, 14], arms: [-25, 0, 80] }, 'InQuad'],
      [0.64, sprawled { lift: [0, -0.41, -0.5], thighs: [-58, 0, 16], shins: x(25) }, 'OutQuad'],
      [1.1, sprawled, 'OutBounce'],
    ]),
  },
}
