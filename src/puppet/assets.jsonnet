local anim = import 'anim.libsonnet';
local moves = import 'figureClips.libsonnet';

{
  face: {
    calm: moves.tracks({ face: 'smile', eyes: anim.blink(2.4) }) { length: 3, loop: true },
    flying: moves.pose({ face: 'laugh', eyes: [1, 1.2, 1] }),
    dazed: moves.pose({ face: 'worry', eyes: [1, 0.15, 1] }),
  },
}
