// The envelopes: the emblem on the front, and the notes inside, the top one last. Sizes are the envelope's pixels
// from its middle.
{
  width: 620,
  // The back reaches to `backTop`, its open flap above that; the pocket in front reaches from the bottom to `pocketTop`.
  bottom: -420,
  backTop: 420,
  pocketTop: 210,
  note: { width: 420, height: 680, centre: 60 },
  designs: [
    { name: 'coin', notes: 6, value: '100', paper: 'coral' },
    { name: 'blossom', notes: 8, value: '50', paper: 'mint' },
    { name: 'lantern', notes: 10, value: '20', paper: 'lilac' },
  ],
}
