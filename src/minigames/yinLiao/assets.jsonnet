{
  // The blade's shadow runs out along the cut and thins away.
  flash: {
    flash: {
      objects: { '.': { scale: [[0, [0.4, 1.6]], [0.3, [1.1, 0.3], 'OutCubic']], alpha: [[0.1, 1], [0.3, 0]] } },
    },
  },
}
