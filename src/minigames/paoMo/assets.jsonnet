{
  // A ring of air and a few sparks that fly from a popped bubble.
  burst: {
    bones: [{ name: 'ring' }, { name: 'rays' }],
    slots: [{ name: 'ring', picture: 'paoMo/ring' }, { name: 'rays', picture: 'paoMo/rays' }],
    animations: {
      pop: {
        bones: {
          ring: { scale: [[0, 0.6], [0.3, 1.15, 'OutCubic']] },
          rays: { scale: [[0, 0.6], [0.36, 1.2, 'OutCubic']], rotation: [[0, 0], [0.36, 18, 'OutQuad']] },
        },
        slots: {
          ring: { alpha: [[0, 1], [0.3, 0, 'InQuad']] },
          rays: { alpha: [[0.14, 1], [0.36, 0, 'Linear']] },
        },
      },
    },
  },
}
