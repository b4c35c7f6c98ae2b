local v = import 'voices.libsonnet';

// A hushed waltz for the carving, and a cheeky gallop for the winner's dance.
{
  bgm: v.music('Am Dm7 E7 Am', 'A4:2 C5 B4:2 E4 | F4:2 A4 G#4:3 | A4 C5 E5:2 D5 | C5 B4 G#4 A4:3', lead='celesta', backing='pizzicato', pad='warmPad', tempo=84, beats=3) { level: -8 },
  dance: v.music('C G Am F', 'C5 C5 E5 G5 | G5 E5 D5 C5 | A4 C5 E5 A5 | F5 E5 D5 G5', lead='xylophone', backing='pizzicato', pad='strings', tempo=128, beats=4) { level: -6 },
  // The bat's whack, and the startled gasp of the room.
  hit: v.mix([v.whoosh(0.28) { gain: 0.6 }, v.knock(150, 0.25) { at: 0.22 }, v.thud(80, 0.35) { at: 0.23, gain: 0.8 }]) { level: -3 },
  // The needle on sugar: a dry scratch that the game plays on while a finger is held.
  '/squid_assetbundle/TQ/Sound/candy_scratch': v.mix([
    v.noise(0.6, [3800, 4400, 3600], 2.5) { envelope: [0, 1, 0.9, 1, 0.8, 0], gain: 0.55 },
    v.crackle(0.6, 5200, [90, 60]) { gain: 0.35 },
  ]) { level: -8 },
} + v.variants('snap', 3, v.mix([v.crackle(0.12, 3000, [300, 40]) { gain: 0.8 }, v.knock(900, 0.05), v.click(4200, 0.02) { at: 0.03, gain: 0.4 }]) { level: -6 })
