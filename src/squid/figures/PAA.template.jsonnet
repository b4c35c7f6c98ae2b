local figures = import 'figures.libsonnet';

local player = 8;
local runs = ['sprint', 'flail', 'hop', 'glide', 'waddle', 'march', 'waddle', 'sprint', 'glide', 'hop'];

[
  figures.toy(number, detail=if number == player then 2 else 1, clips='figures/clips-' + runs[number - 1], state='idle_1') {
    name: 'PAA_' + number,
    resource: 'squid_assetbundle/PlayerAndAIs/' + self.name,
    package: 'squid_assetbundle',
    CapsuleCollider: { center: [0, 0.9 * figures.size, 0], radius: 0.36 * figures.size, height: 1.8 * figures.size, friction: 0 },
  }
  for number in std.range(1, figures.count)
]
