// The third stage of the campaign. Its levels are not built yet: the campaign leads from it back to the menu.
local campaign = import 'campaign/stage.libsonnet';

campaign.stage(3, [])
