local anim = import 'anim.libsonnet';

{
  hint: { sway: { length: 1.6, loop: true, objects: { '.': { position: anim.cycle(1.6, [[0, 0], [60, 0], [0, 0], [-60, 0]]) } } } },
}
