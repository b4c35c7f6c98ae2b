// The room's walls and the switch's plate share one paint, so that they all go dark with the light.
{ room: { color: '#fff4e0', gloss: 0.05, rim: 0.08 } }
