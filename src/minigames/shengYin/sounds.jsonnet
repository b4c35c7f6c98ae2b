local v = import 'voices.libsonnet';

// Seven places to listen to, each a loop of its own length, so that together they never fall into step. A sustained
// bed is taken from the middle of a longer take and its end blended into its start; what happens now and then
// (a drop, a chirp, a crack, a chime) is strewn over the take, so the seam has nothing of its own to give it away.
local fade = 3;
local loop(length, layers, level=-6) = v.mix(layers) { loop: length, crossfade: fade, level: level };
// How long a take must be for a loop of `length`.
local take(length) = length + 2 * fade + 1;
// In [0, 1), and the same for the same arguments.
local chance(seed, index) = std.parseHex(std.md5('%s/%s' % [seed, index])[0:4]) / 65536;
// Things that happen now and then fall inside the loop, clear of its seam, where they would ring across the join.
local strewn(seed, count, length, event) =
  local first = fade + 0.5, span = length - 2;
  [event(i, first + span * (i + chance(seed, i)) / count, function(n) chance(seed, [i, n])) for i in std.range(0, count - 1)];

// Three kinds of song: a clear whistle that rises and settles, a quick trill, and a call of two falling notes.
local whistle(f) = v.tone(0.32, [f * 0.8, f * 1.2, f * 1.05], [1, 0.12], [9, 0.01]) { envelope: [0, 1, 0.85, 0] };
local trill(f) = v.tone(0.05, [f, f * 1.35, f * 0.95], [1, 0.1]) {
  envelope: [0, 1, 0.4, 0],
  repeat: { count: 9, every: 0.065, gain: [0.5, 1, 0.7], speed: [1, 1.06, 0.97] },
};
local call(f) = v.mix([
  v.tone(0.22, [f, f * 1.04], [1, 0.2]) { envelope: [0, 1, 0.7, 0] },
  v.tone(0.3, [f * 0.78, f * 0.72], [1, 0.2]) { at: 0.26, envelope: [0, 1, 0.6, 0] },
]);
local song(kind, f) = [whistle, trill, call][kind](f);

local effect(name, length, semitones=0, velocity=110) =
  local place = v.effects[name];
  v.notes(place[1], [[0, 60 + semitones, length, velocity]], bank=place[0]);

{
  // Steady rain on a roof, a heavier shower under it and single drops ticking close by.
  rain: loop(24, [
    // The same shower at four pitches, each of which repeats at its own period, so that together they never do.
    effect('rain', take(24)),
    effect('rain', take(24), -5) { gain: 0.7 },
    effect('rain', take(24), 3) { gain: 0.6 },
    effect('rain', take(24), -9) { gain: 0.5 },
    v.noise(take(24), 900, 0.6, 'low') { gain: 0.35 },
    v.noise(take(24), 3000, 0.7) { gain: 0.2 },
    v.grains(take(24), 45, 4200, spread=1.2, ring=0.008) { gain: 0.2 },
  ]) { lowpass: 10000 },

  // A brook over stones: running water, and the gulps and gurgles where it drops.
  stream: loop(29, [
    // As with the rain, the same water at several pitches, so that the take's own repeats are lost among them.
    effect('stream', take(29)) { gain: 0.6 },
    effect('stream', take(29), 4) { gain: 0.6 },
    effect('stream', take(29), -3) { gain: 0.6 },
    effect('stream', take(29), 7) { gain: 0.45 },
    effect('stream', take(29), -6) { gain: 0.45 },
    v.noise(take(29), [700, 900, 600, 800], 0.8) { gain: 0.2, tremolo: [0.7, 0.3] },
    // The sparkle of water splashing over the stones.
    v.grains(take(29), 140, 3800, spread=1, ring=0.02) { gain: 0.3 },
    v.noise(take(29), 5200, 0.8) { gain: 0.1, tremolo: [3.1, 0.3] },
    v.bubbles(take(29), 560, 16) { gain: 0.7 },
    v.grains(take(29), 7, 280, spread=0.7, ring=0.14, tonal=true, glide=1.8) { gain: 0.55 },
  ]),

  // Wind through trees, rising in long gusts and falling away.
  wind: loop(31, [
    effect('wind', take(31)) { gain: 0.8 },
    effect('wind', take(31), -7) { gain: 0.6 },
    v.noise(take(31), [260, 520, 340, 760, 420, 300, 640, 380, 280, 560, 320], 2.2) {
      gain: 0.7,
      envelope: [0.4, 0.9, 0.5, 1, 0.6, 0.35, 0.85, 0.55, 0.4, 0.95, 0.45],
    },
  ]) { lowpass: 4500 },

  // A morning wood: songbirds near and far, and now and then a single call.
  birds: loop(43, [
    v.noise(take(43), 2400, 0.5) { gain: 0.04 },
    v.notes(123, strewn('birds', 12, 43, function(i, at, pick)
      [at, 60 + std.floor(pick(1) * 9) - 3, 2 + 3 * pick(2), 70 + 40 * pick(3)]), bank=3) { room: 0.2 },
    v.notes(123, strewn('tweets', 18, 43, function(i, at, pick)
      [at, 62 + std.floor(pick(1) * 10), 0.4 + 0.5 * pick(2), 50 + 40 * pick(3)]), bank=0) { gain: 0.5, room: 0.3 },
    // Near birds are loud and dry; far ones quiet, and softened by the wood between.
    v.mix([
      song(std.floor(event.pick(1) * 3), 2200 + 2600 * event.pick(2)) {
        at: event.at,
        gain: 0.15 + 0.6 * event.pick(3),
        pan: 0,
      }
      for event in strewn('songs', 34, 43, function(i, at, pick) { at: at, pick: pick })
    ]) { room: 0.35, roomSize: 1.2, lowpass: 9000 },
  ], level=-1),

  // Waves rolling in on a beach, about one every seven seconds, over the hush of the sea.
  waves: loop(28, [
    effect('sea', take(28)) { gain: 0.7 },
    v.noise(7, [[0, 250], [0.45, 900], [0.7, 1600], [1, 400]], 0.7, 'low') {
      envelope: [[0, 0], [0.4, 0.8], [0.55, 1], [0.7, 0.6], [1, 0]],
      repeat: { count: 6, every: 7, gain: [1, 0.85, 1, 0.9, 1, 0.85], speed: 1, vary: 0.04 },
    },
    v.grains(take(28), 90, 3000, spread=1, ring=0.01) { gain: 0.08, tremolo: [1 / 7, 0.8] },
  ]),

  // A campfire: the low roar of the flames, their crackle, and the odd loud snap of a log.
  fire: loop(26, [
    v.noise(take(26), 160, 0.7, 'low') { gain: 0.22, tremolo: [2.3, 0.25] },
    v.noise(take(26), 700, 1.2) { gain: 0.08, tremolo: [6.1, 0.4] },
    v.crackle(take(26), 2400, 26),
    v.crackle(take(26), 1000, 7) { gain: 0.9 },
    v.mix([
      v.pop(600 + 500 * pick(1), 0.03) { at: at, gain: 0.25 + 0.35 * pick(2) }
      for event in strewn('snaps', 14, 26, function(i, at, pick) { at: at, pick: pick })
      for at in [event.at]
      for pick in [event.pick]
    ]),
  ], level=0),

  // Wind chimes on a porch: tubes in a pentatonic scale, knocked by a breeze that can just be heard.
  chimes: loop(33, [
    effect('wind', take(33), 5) { gain: 0.12 },
    v.notes(124, strewn('chimes', 8, 33, function(i, at, pick)
      [at, 60 + [0, 2, 4, 7, 9][std.floor(pick(1) * 5)], 3, 60 + 40 * pick(2)]), bank=5) { gain: 0.7 },
    v.mix([
      v.chime(v.hz(['C6', 'D6', 'E6', 'G6', 'A6', 'C7'][std.floor(event.pick(1) * 6)]), 2.4) {
        at: event.at,
        gain: 0.3 + 0.5 * event.pick(2),
      }
      for event in strewn('tubes', 26, 33, function(i, at, pick) { at: at, pick: pick })
    ]) { room: 0.4 },
  ], level=-2),
}
