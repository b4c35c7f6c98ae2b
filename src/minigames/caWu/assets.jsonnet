// The painter gives each its texture.
{
  sheet: { shading: 'Unlit', transparent: true },
  view: { shading: 'Unlit' },
}
