// Where the result screen's figure stands: a small stage of its own, far below every game.
local effects = import 'effects.libsonnet';
local figure = import 'figure.libsonnet';
local m = import 'mesh.libsonnet';
local palette = import 'palette.libsonnet';
local stage = import 'stage.libsonnet';

local hues = ['coral', 'honey', 'mint', 'sky', 'lilac'];

local drum = m.group([
  m.cylinder(1.3, 0.2, 0.07) { sides: 40, position: [0, -0.42, 0], color: palette.sky.dark },
  m.cylinder(1.12, 0.3, 0.04) { sides: 40, position: [0, -0.22, 0], color: palette.cream.light },
  m.cylinder(1.18, 0.12, 0.05) { sides: 40, position: [0, -0.06, 0], color: palette.honey.mid },
  m.sphere(0.055) { sides: 8, position: [0, -0.22, 1.11], color: palette.coral.mid, repeat: { count: 20, rotation: [0, 18, 0] } },
]);

local balloon(at, hue) = m.group([
  m.lathe([[0, -0.4], [0.14, -0.3], [0.29, -0.02], [0.26, 0.2], [0, 0.35]], 3) { sides: 16, color: palette[hue].mid },
  m.cone(0.05, 0.08) { sides: 6, position: [0, -0.41, 0], color: palette[hue].dark },
  m.tube([[0, -0.42, 0], [0.04, -1, 0], [std.sign(at[0]) * 1.75 - at[0], -0.5 - at[1], 0]], 0.008, 2) { sides: 3, color: palette.white },
]) { position: at };
local balloons = m.group([
  balloon([-1.55, 1.75, 1.3], 'coral'),
  balloon([-1.95, 1.25, 1.5], 'honey'),
  balloon([-1.4, 1.0, 1.7], 'lilac'),
  balloon([1.6, 1.85, 1.3], 'mint'),
  balloon([1.95, 1.3, 1.5], 'coral'),
  balloon([1.4, 1.1, 1.7], 'sky'),
]);

local cloud = m.group([
  m.sphere(puff[2]) { sides: 14, position: [puff[0], puff[1], 0] }
  for puff in [[0, 0.06, 0.27], [-0.3, -0.02, 0.19], [0.29, 0, 0.21], [-0.5, -0.06, 0.12], [0.5, -0.06, 0.13]]
]) { scale: [1, 0.85, 0.8] };
local drizzle = effects.inWorld.splash('#6fb4ea', {
  burst: 0,
  rate: 16,
  loop: true,
  duration: 1,
  box: [0.8, 0, 0.2],
  direction: [0, -1, 0],
  spread: 2,
  speed: 1,
  gravity: [0, -2, 0],
  lifetime: 0.75,
  width: 0.05,
});

local blocks = m.group([
  m.box(b[0], b[0] / 8) { position: [b[1], b[2] + b[0] / 2 - 0.52, b[3]], rotation: [0, b[4], 0], color: palette[hues[b[5]]].mid }
  for b in [[0.5, -1.8, 0, 1.2, 20, 2], [0.36, -1.76, 0.5, 1.2, 48, 0], [0.46, 1.8, 0, 1.1, -25, 4], [0.3, 1.55, 0, 0.2, 30, 1], [0.26, -1.5, 0, 0.1, -20, 3]]
]) { detail: 0.6 };

local walker = figure.skinned({ shirt: palette.honey.mid, trousers: palette.mint.dark, hair: 'none', hat: 'straw' }, detail=2, clips='panels/walkerClips');

{
  name: 'showModelSpace',
  active: false,
  layer: 'ShowModels',
  position: [0, -1500, 0],
  children: [
    stage.camera([0, 2.4, -9], at=[0, 0.85, 0], fieldOfView=40) {
      Camera+: { isMain: false, order: 50, layers: ['ShowModels'], farPlane: 60 },
      Sky+: { top: palette.sky.mid, horizon: palette.cream.light, bottom: palette.cream.light, horizonHeight: 0.55 } + stage.haze(11, 24),
    },
    // The panel dims the key light for some games, so the ambient light does more than usual.
    stage.light(turn=-12, softness=0.06, distance=14, height=42) { Light+: { ambient: 1.15, color: '#d8d0c0' } },
    stage.ground('#86d2ac', 90) { position: [0, -0.52, 0] },
    stage.solid('Drum', drum),
    stage.solid('Blocks', blocks),
    {
      name: 'Mood',
      children: [
        {
          name: 'Won',
          Animator: { clips: 'panels/moodClips', startState: 'sway' },
          children: [
            stage.solid('Drift', balloons),
            effects.inWorld.sparkle(fields={ burst: 0, rate: 7, loop: true, duration: 1, box: [2.6, 2, 1], speed: 0.2 }) { position: [0, 1.2, 0.6] },
          ],
        },
        {
          name: 'Lost',
          Animator: { clips: 'panels/moodClips', startState: 'sway' },
          children: [stage.solid('Drift', cloud, stage.clay('#c3bddc'), [1.05, 1.7, 0.3]) { children: [drizzle] }],
        },
      ],
    },
    {
      name: 'Podium',
      rotation: [0, 188, 0],
      children: [{ name: 'ModelPar_youYu_muOu' }, { name: 'ModelPar_duMuQiao', children: [walker { name: 'Role_JieSuan' }] }],
    },
  ],
}
