local bars = import 'bars.libsonnet';
local v = import 'voices.libsonnet';

// A tuned wooden bar under a hard mallet: the fundamental, the tuned third and sixth partials that die much faster,
// an untuned knock of the wood, and the mallet's click. Each take hits a little harder or softer, and a little off the
// middle, which moves the balance of the partials.
local struck(note) = function(take)
  local f = v.hz(note), hard = [1, 0.8, 1.15][take % 3], ring = 0.55 - 0.12 * (v.hz(note) - 523) / 523;
  v.mix([
    v.modes(f, [[1, 1, ring], [3.0, 0.32 * hard, ring * 0.3], [6.04, 0.12 * hard, ring * 0.14], [2.42, 0.06 + 0.03 * take, ring * 0.12]]),
    v.noise(0.025, f * 5, 0.8) { decay: 0.012 + 0.003 * take, gain: 0.3 * hard },
    v.knock(f / 2, 0.05) { gain: 0.18 },
  ]) { length: 1.1, room: 0.14, roomSize: 0.4 };

std.foldl(function(all, i) all + v.variants('note' + (i + 1) + '-', 3, struck(bars[i].note)), std.range(0, std.length(bars) - 1), {})
