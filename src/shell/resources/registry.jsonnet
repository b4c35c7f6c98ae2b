std.mapWithKey(function(key, game) game { english:: null }, import 'shell/registry.libsonnet')
