local kit = import 'kit.libsonnet';

// The fishes' skins: each fish takes one at random, over the pale shading of its model.
{
  ['skin' + (i + 1)]: { color: ['#ff7a66', '#ffb92e', '#4fa6e8', '#9a7ee6', '#4cc49a', '#ff9a4a'][i], gloss: 0.75, rim: 0.25, rimColor: '#fff6e8' }
  for i in std.range(0, 5)
}
