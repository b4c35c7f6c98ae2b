local v = import 'voices.libsonnet';

{ music: v.music('Dmaj7 Bm7 Gmaj7 Asus2 F#m7 Gadd9 Em7 Asus4', lead='celesta', tempo=58, seed=7) }
