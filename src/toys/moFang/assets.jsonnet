// The cube's plastic, which the toy paints in a colour of its list when it starts.
{ plastic: { color: '#82c4f2', gloss: 0.55, rim: 0.3, rimColor: '#ffffff' } }
