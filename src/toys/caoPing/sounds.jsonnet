local v = import 'voices.libsonnet';

// A small two-stroke engine ticking over: a buzzing note that chugs at every firing, a throaty rumble and the hiss of
// its blade. The toy raises its pitch for every cut.
{
  engine: v.steady(v.mix([
    v.tone(5, 92, [1, 0.75, 0.55, 0.4, 0.3, 0.2, 0.12], vibrato=[3, 0.012]) { tremolo: [27, 0.75], drive: 3, lowpass: 2400 },
    v.noise(5, [420, 520, 460], 1.2) { tremolo: [27, 0.9], gain: 0.55 },
    v.noise(5, 3200, 1.5) { gain: 0.1 },
  ]), 2) { level: -6 },
}
