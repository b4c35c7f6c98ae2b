// The menu's games with all that is known of each. After the free ones at the top, one in five is locked.
local registry = import 'shell/registry.libsonnet';

local freeGames = 8;
local order = import 'shell/menu-order.libsonnet';

// A card's hue differs from those of the two cards before it, its neighbour and the one above it.
local clashes = [
  order[i][0]
  for i in std.range(1, std.length(order) - 1)
  if order[i][1] == order[i - 1][1] || (i >= 2 && order[i][1] == order[i - 2][1])
];
assert clashes == [] : 'these cards have the hue of one of the two before them: ' + std.join(', ', clashes);

std.mapWithIndex(
  function(place, line) registry['enterGame_' + line[0]] {
    key: 'enterGame_' + line[0],
    icon: 'icons/' + line[0],
    hue: line[1],
    locked: place >= freeGames && (place - freeGames) % 5 == 2,
  },
  order
)
