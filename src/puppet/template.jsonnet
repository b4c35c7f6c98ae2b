// The first stage of the campaign, and the puppet that cheers on its result screen.
local campaign = import 'campaign/stage.libsonnet';

campaign.stage(1, [
  import 'levels/puppet01/scene.libsonnet',
  import 'levels/puppet02/scene.libsonnet',
  import 'levels/puppet03/scene.libsonnet',
  import 'levels/puppet04/scene.libsonnet',
  import 'levels/puppet05/scene.libsonnet',
  import 'levels/puppet06/scene.libsonnet',
  import 'levels/puppet07/scene.libsonnet',
] + [
  // The places of levels 8 to 13, kept until they are listed here.
  { name: 'enterGame_puppet_level_' + n }
  for n in std.range(8, 13)
] + [
  import 'levels/puppet14/scene.libsonnet',
  import 'levels/puppet15/scene.libsonnet',
  import 'levels/puppet16/scene.libsonnet',
  import 'levels/puppet17/scene.libsonnet',
  import 'levels/puppet18/scene.libsonnet',
  import 'levels/puppet19/scene.libsonnet',
])
