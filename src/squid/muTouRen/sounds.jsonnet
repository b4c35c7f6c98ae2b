local v = import 'voices.libsonnet';

// The owl's song tiptoes up the scale and ends on a question. It fills the first green light.
local beat = 0.25;
local tune = 'G4 C5 E5:0.5 D5:0.5 C5 | A4 D5 F5:0.5 E5:0.5 D5 | E5 G5 E5 C5 | D5:0.5 E5:0.5 F#5 G5:2';

local hoo(at, pitch, length) = v.tone(length, [pitch * 0.9, pitch, pitch * 0.86], [1, 0.18, 0.05], [7, 0.01]) { at: at, envelope: [0, 1, 0.8, 0] };

{
  muTouRen_robot_bg: v.mix([
    v.melody(tune, 'ocarina', beat),
    v.melody(tune, 'musicBox', beat) { gain: 0.45 },
    v.melody('C3 G3+E4 G2 G3+E4 | D3 A3+F4 A2 A3+F4 | C3 G3+E4 A2 A3+E4 | D3 A3+F#4 G2+B3:2', 'pizzicato', beat) { gain: 0.7 },
    v.click(1900) { gain: 0.1, repeat: { count: 16, every: beat } },
  ]) { room: 0.18, level: -2 },
  // The ratchet of her neck, and a hoot as her eyes come round.
  hoot: v.mix([
    v.click(1300, 0.025) { gain: 0.5, repeat: { count: 9, every: [0.03, 0.06], speed: [1.2, 0.85] } },
    hoo(0.12, 470, 0.16),
    hoo(0.33, 400, 0.42),
  ]) { room: 0.2, level: -2 },
  finish: v.mix([v.whoosh(0.4) { gain: 0.5 }, v.melody('E6 G6 C7:3', 'glockenspiel', 0.08) { at: 0.1 }, v.thud(140) { at: 0.55, gain: 0.6 }]) { room: 0.15 },
  // A cork and a wet splat. Twenty may sound at once.
  '/squid_assetbundle/TQ/Sound/Gun_4_2': v.mix([
    v.pop(330, 0.11),
    v.noise(0.22, [2400, 500], 1.2) { at: 0.06, decay: 0.2, gain: 0.7 },
    v.bubbles(0.2, 500, 40) { at: 0.08, gain: 0.4 },
  ]) { level: -11 },
  // For the things that TQ::CollierLister lets fall.
  '/squid_assetbundle/TQ/Sound/UI_box': v.mix([v.knock(190, 0.2), v.thud(90) { gain: 0.7 }]),
  '/squid_assetbundle/TQ/Sound/marble_bound_sand': v.mix([v.thud(260, 0.08), v.rustle(0.12, 2600) { gain: 0.5 }]),
} + v.variants('step', 5, v.mix([v.knock(520, 0.05), v.click(2800, 0.015) { at: 0.07, gain: 0.35 }, v.rustle(0.08) { gain: 0.3 }]) { level: -12 })
