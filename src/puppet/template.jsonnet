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
  import 'levels/puppet08/scene.libsonnet',
  import 'levels/puppet09/scene.libsonnet',
  import 'levels/puppet10/scene.libsonnet',
  import 'levels/puppet11/scene.libsonnet',
  import 'levels/puppet12/scene.libsonnet',
  import 'levels/puppet13/scene.libsonnet',
  import 'levels/puppet14/scene.libsonnet',
  import 'levels/puppet15/scene.libsonnet',
  import 'levels/puppet16/scene.libsonnet',
  import 'levels/puppet17/scene.libsonnet',
  import 'levels/puppet18/scene.libsonnet',
  import 'levels/puppet19/scene.libsonnet',
  import 'levels/puppet20/scene.libsonnet',
])
