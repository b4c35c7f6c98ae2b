// The names of the 32 layers, by number. A game that needs a layer takes a free number here.
local named = {
  '0': 'Default',
  '2': 'NoRays',
  '5': 'UI',
  '8': 'ShowModels',
  '20': 'puppet',
};

[std.get(named, std.toString(number), '') for number in std.range(0, 31)]
