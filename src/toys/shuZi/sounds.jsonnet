local v = import 'voices.libsonnet';

v.variants('clack', 4, v.mix([v.knock(760, 0.08), v.click(2300) { gain: 0.3 }, v.knock(240, 0.11) { gain: 0.4 }]))
+ v.variants('slide', 2, v.rustle(0.2, 1500) { lowpass: 4200 })
+ { solved: v.melody('G4 C5 E5 G5 E5 G5 C6+E6:4', 'kalimba', beat=0.1) { room: 0.25 } }
