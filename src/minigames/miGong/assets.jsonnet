{
  flag: { sway: { length: 2.4, loop: true, objects: { '.': { rotation: { wave: 7 } } } } },
}
