// The painter gives the sheet its texture: chalk over a clear board.
{ sheet: { shading: 'Unlit', transparent: true } }
