// The menu's games with all that is known of each. After the free ones at the top, one in five is locked.
local registry = import 'shell/registry.libsonnet';

local freeGames = 8;

std.mapWithIndex(
  function(place, line) registry['enterGame_' + line[0]] {
    key: 'enterGame_' + line[0],
    icon: 'icons/' + line[0],
    hue: line[1],
    locked: place >= freeGames && (place - freeGames) % 5 == 2,
  },
  import 'shell/menu-order.libsonnet'
)
