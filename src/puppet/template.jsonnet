// The campaign's three stage templates, each with the puppet that cheers on its result screen. A stage finds its
// levels by their numbers, each in its own folder under levels/.
local campaign = import 'campaign/stage.libsonnet';

std.flattenArrays([campaign.stage(number) for number in [1, 2, 3]])
