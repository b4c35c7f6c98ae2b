// The older run's sounds: the runner's gates and punches, the marbles, and its panels.
local v = import 'voices.libsonnet';

{
  // Through a green gate: a bright rising sparkle.
  '/squid_assetbundle/TQ/Sound/run_po': v.mix([
    v.melody('C6 E6 G6 C7', 'glockenspiel', 0.06),
    v.tone(0.35, [600, 1500], [1, 0.3], [6, 0.02]) { gain: 0.25 },
  ]) { room: 0.25, level: -6 },
  // A red gate or a knock: a falling buzz and a bump.
  '/squid_assetbundle/TQ/Sound/run_na': v.mix([
    v.tone(0.32, [330, 150], [1, 0.5, 0.25], [14, 0.04]) { gain: 0.6 },
    v.thud(110, 0.18) { gain: 0.7 },
  ]) { level: -6 },
  // A glove on a body: a padded smack.
  '/squid_assetbundle/TQ/Sound/run_punch': v.mix([
    v.thud(95, 0.16) { gain: 0.9 },
    v.noise(0.09, [2600, 700], 0.8) { decay: 0.06, gain: 0.7 },
    v.knock(260, 0.07) { gain: 0.4 },
  ]) { level: -4 },
  // A marble leaving the fingers: a flick and a short whirr.
  '/squid_assetbundle/TQ/Sound/marble_throw': v.mix([
    v.click(3600, 0.02) { gain: 0.7 },
    v.whoosh(0.3, [700, 2200, 900]) { at: 0.02, gain: 0.6 },
  ]) { level: -8 },
  // A glass marble landing on grass and sand: a soft thump with a glassy tick.
  '/squid_assetbundle/TQ/Sound/marble_bound_grass': v.mix([
    v.thud(210, 0.1) { gain: 0.7 },
    v.rustle(0.16, 2200) { gain: 0.4 },
    v.chime(2900, 0.25) { gain: 0.2 },
  ]) { level: -6 },
  // The reward: a fanfare over a shimmer of coins.
  '/squid_assetbundle/TQ/Sound/UI_final_win': v.mix([
    v.melody('G4 C5 E5 G5:3', 'brass', 0.11),
    v.melody('E4 G4 C5 E5:3', 'brass', 0.11) { gain: 0.6 },
    v.chime(2600, 0.6) { at: 0.35, gain: 0.25, repeat: { count: 5, every: 0.08 } },
  ]) { room: 0.3, level: -6 },
  // The panels' own jingles: a cheerful turn and a let-down.
  win: v.mix([
    v.melody('C5 E5 G5 E5 C6:4', 'marimba', 0.1),
    v.melody('C3:2 G3:2 C4:4', 'pizzicato', 0.1) { gain: 0.6 },
  ]) { room: 0.3, level: -6 },
  lose: v.mix([
    v.melody('G4 F4 E4 D4:2 C4:5', 'clarinet', 0.14),
    v.tone(0.9, [200, 140], [1, 0.4], [5, 0.02]) { at: 0.5, gain: 0.25 },
  ]) { room: 0.3, level: -7 },
  // A quiet tune for the boxing ring, which loops.
  ring: v.mix([
    v.melody('A3 C4 E4 C4 | A3 C4 E4 G4 | F3 A3 C4 A3 | G3 B3 D4 B3 | A3 C4 E4 C4 | A3 C4 E4 A4 | F3 A3 C4 F4 | E4:4', 'pizzicato', 0.22),
    v.melody('A2:4 | A2:4 | F2:4 | G2:4 | A2:4 | A2:4 | F2:4 | E2:4', 'harp', 0.22) { gain: 0.5 },
    v.thud(80) { gain: 0.3, repeat: { count: 32, every: 0.44 } },
  ]) { room: 0.2, level: -11, loop: 32 * 0.44 },
}
