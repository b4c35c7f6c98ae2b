// Every balloon shares this rubber; the toy paints it afresh for each one.
{ balloon: { color: '#ff8f7d', gloss: 0.75, rim: 0.35, rimColor: '#fff0e0' } }
