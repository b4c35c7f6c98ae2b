// The second stage of the campaign.
local campaign = import 'campaign/stage.libsonnet';

campaign.stage(2, [
  import 'levels/puppet21/scene.libsonnet',
  import 'levels/puppet22/scene.libsonnet',
  import 'levels/puppet23/scene.libsonnet',
  import 'levels/puppet24/scene.libsonnet',
])
