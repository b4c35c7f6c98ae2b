local keys = import 'keys.libsonnet';
local v = import 'voices.libsonnet';

// Every key is the grand piano of the sound font at its own pitch, struck firmly and left to ring, as a held key
// would, with a little of the room around it.
local struck(name) =
  local note = std.strReplace(name, 's', '#');
  v.note(note, 'piano', held=2.2, velocity=100) { length: 3, room: 0.12, roomSize: 0.6, level: -2 };

{ [key.note]: struck(key.note) for key in keys.whites + keys.blacks }
