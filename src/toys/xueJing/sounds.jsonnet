local v = import 'voices.libsonnet';

{
  // A music box, as a snow globe has under its stand.
  music: v.music('Cmaj7 Am7 Fmaj7 G6 Em7 Am7 Dm7 Gsus4', lead='musicBox', backing='harp', tempo=60, seed=12) { level: -6 },
  // Snow swirling in water behind glass: a soft hiss with a glassy glitter in it.
  swirl: v.steady(v.mix([
    v.noise(3, 900, 1.2) { tremolo: [3, 0.35] },
    v.noise(3, 2600, 3) { gain: 0.35 },
    v.grains(3, 30, 5200, ring=0.03) { gain: 0.12 },
  ]) { lowpass: 5000 }, 2) { level: -12 },
}
