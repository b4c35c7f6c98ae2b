local anim = import 'anim.libsonnet';
local moves = import 'figureClips.libsonnet';
local palette = import 'palette.libsonnet';

local scraps = std.range(0, 43);
local hues = ['coral', 'honey', 'mint', 'sky', 'lilac'];
// Evenly scattered over [0, 1).
local scatter(i, step) = std.mod(i * step, 1);

// Shot up from a lower corner, a scrap slows, turns over and drifts down, on its own side of the figure so that
// none crosses its face.
local flight(i) =
  local side = if i % 2 == 0 then -1 else 1, start = 0.2 * scatter(i, 0.41);
  local top = [side * (600 - 340 * scatter(i, 0.618)), 1000 * scatter(i, 0.755) - 120];
  {
    position: [[start, [side * 680, -700]], [start + 0.6, top, 'OutCubic'], [2, [top[0] - side * 70, top[1] - 520], 'InQuad']],
    rotation: [[start, side * 25], [2, side * (120 + 400 * scatter(i, 0.29)), 'OutQuad']],
    scale: anim.wave([0.35, 0], [0.75, 0.9], cycles=3, phase=scatter(i, 0.37)),
  };

local x(degrees) = [degrees, 0, 0];
local crouch = { face: 'laugh', lift: [0, -0.11, 0], thighs: x(-42), shins: x(80), feet: x(-38), waist: x(12), arms: [25, 0, 25], forearms: x(-50) };
local star = { face: 'laugh', lift: [0, 0.26, 0], thighs: [0, 0, 24], head: x(-10), arms: [-15, 0, 120], forearms: [0, 0, 18] };
local waving(side, bend) = {
  face: 'laugh',
  waist: [0, 0, 7 * side],
  head: [-4, 0, 7 * side],
  armR: [-15, 0, 108],
  armL: [-15, 0, -108],
  forearmR: [0, 0, 25 + bend],
  forearmL: [0, 0, bend - 25],
};
local victory = moves.poses([
  [0, crouch],
  [0.3, star, 'OutQuad'],
  [0.55, waving(0, 0), 'InQuad'],
  [0.85, waving(1, 25)],
  [1.15, waving(-1, -25)],
  [1.45, waving(1, 25)],
  [1.75, waving(-1, -25)],
  [2.05, crouch],
]) { loop: true };

{
  ribbons: {
    bones: [{ name: 'scrap' + i } for i in scraps],
    slots: [
      { name: 'scrap' + i, picture: ['panels/ribbon', 'kit/fxPaper', 'kit/fxStar'][i % 3], color: palette[hues[i % 5]].mid }
      for i in scraps
    ],
    animations: {
      animation: {
        bones: { ['scrap' + i]: flight(i) for i in scraps },
        slots: { ['scrap' + i]: { alpha: [[1.6, 1], [1.95, 0]] } for i in scraps },
      },
    },
  },
  winClips: { show: victory },
  loseClips: { show: moves.clips.sad },
  walkerClips: { idle: moves.clips.idle, happy_jieSuan: victory, fail: moves.clips.sad },
  moodClips: { sway: { length: 4, loop: true, objects: { Drift: { position: anim.wave([0.03, 0.05, 0]), rotation: anim.wave([0, 0, 1], phase=0.25) } } } },
}
