// Tracks for skeletons (engine/anim/SkeletonData.h), clips (engine/anim/ClipSet.h) and effects. engine/anim/Track.h
// explains how one is written by hand: [[time, value], [time, value, 'OutBack'], ...].
{
  // A sine that fits `cycles` times into the animation; `phase` is in turns.
  wave(swing, around=null, cycles=1, phase=0)::
    { wave: swing, cycles: cycles, phase: phase } + (if around == null then {} else { around: around }),
  // The values, evenly spaced over `seconds`.
  through(seconds, values):: [[seconds * i / (std.length(values) - 1), values[i]] for i in std.range(0, std.length(values) - 1)],
  // The same and back to the first, for a loop.
  cycle(seconds, values):: self.through(seconds, values + [values[0]]),
  fromTo(from, to, seconds, ease='OutQuad', delay=0):: [[delay, from], [delay + seconds, to, ease]],
  // A steady turn: degrees for a skeleton's bone or about z, or [x, y, z].
  spin(seconds, turn=360):: self.fromTo(if std.isArray(turn) then [0, 0, 0] else 0, turn, seconds, 'Linear'),
  // The same keys, later.
  delayed(seconds, keys):: [[key[0] + seconds] + key[1:] for key in keys],

  // Scales
  pop(seconds=0.35, delay=0):: self.fromTo(0, 1, seconds, 'OutBack', delay),
  squash(seconds=0.4, amount=0.2)::
    self.through(seconds, [[1 + amount * k, 1 - amount * k, 1 + amount * k] for k in [0, 1, -0.6, 0.25, 0]]),
  blink(at):: [[at, 1], [at + 0.06, [1, 0.1, 1]], [at + 0.16, 1]],

  // An angle that swings and dies away.
  wobble(seconds=0.6, degrees=12):: self.through(seconds, [degrees * k for k in [0, 1, -0.7, 0.4, -0.15, 0]]),
}
