// The waves of sound share one glowing paint; the halo sets each one's strength in its colour.
{ wave: { shading: 'Unlit', color: '#ffffff', transparent: true } }
