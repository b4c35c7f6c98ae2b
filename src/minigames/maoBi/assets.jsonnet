{
  // The bomb goes off: a white flash, a ring of air that races out, three puffs of smoke that swell and drift up,
  // and rays that turn as they fade.
  explosion: {
    bones: [{ name: 'flash' }, { name: 'ring' }, { name: 'rays' }, { name: 'smoke1' }, { name: 'smoke2' }, { name: 'smoke3' }],
    slots: [
      { name: 'rays', picture: 'maoBi/fxRays' },
      { name: 'smoke1', picture: 'maoBi/fxSmoke' },
      { name: 'smoke2', picture: 'maoBi/fxSmoke' },
      { name: 'smoke3', picture: 'maoBi/fxSmoke' },
      { name: 'ring', picture: 'maoBi/fxRing' },
      { name: 'flash', picture: 'maoBi/fxFlash' },
    ],
    animations: {
      boom: {
        length: 1,
        bones: {
          flash: { scale: [[0, 0.3], [0.08, 1.25, 'OutCubic'], [0.3, 0.7, 'InQuad']] },
          ring: { scale: [[0, 0.2], [0.4, 1.6, 'OutCubic']] },
          rays: { scale: [[0, 0.4], [0.25, 1.3, 'OutBack']], rotation: [[0, 0], [0.6, 30, 'OutQuad']] },
          smoke1: { position: [[0, [0, 0]], [1, [-120, 150], 'OutCubic']], scale: [[0, 0.3], [0.5, 1.1, 'OutQuad'], [1, 1.3]] },
          smoke2: { position: [[0, [0, 0]], [1, [130, 120], 'OutCubic']], scale: [[0, 0.3], [0.5, 1.0, 'OutQuad'], [1, 1.2]] },
          smoke3: { position: [[0, [0, 0]], [1, [10, 230], 'OutCubic']], scale: [[0, 0.2], [0.6, 0.9, 'OutQuad'], [1, 1.1]] },
        },
        slots: {
          flash: { alpha: [[0, 1], [0.3, 0, 'InQuad']] },
          ring: { alpha: [[0, 0.9], [0.4, 0, 'InQuad']] },
          rays: { alpha: [[0, 1], [0.15, 1], [0.55, 0, 'Linear']] },
          smoke1: { alpha: [[0, 0], [0.1, 0.9], [1, 0, 'InQuad']] },
          smoke2: { alpha: [[0, 0], [0.12, 0.9], [1, 0, 'InQuad']] },
          smoke3: { alpha: [[0, 0], [0.15, 0.8], [1, 0, 'InQuad']] },
        },
      },
    },
  },
}
