local v = import 'voices.libsonnet';

{ fingertip: v.mix([v.knock(330, 0.05), v.thud(190, 0.06) { gain: 0.6 }]) { lowpass: 2200, level: -6 } }
