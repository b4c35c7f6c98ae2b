local v = import 'voices.libsonnet';

// Every column's voice is a seamless loop on middle C, which the instrument tunes to the column's note. Low on the
// left are the warm, held voices; further right they shimmer and ring, struck again and again in one slow pulse, so
// that the loop's ends meet on a beat.
local seconds = 4, lasting = seconds + 2.5;
local held(instrument, velocity=88) = v.note('C4', instrument, held=lasting, velocity=velocity);
local struck(instrument, every, velocity=84) =
  v.notes(instrument, [[t * every, 'C4', every * 1.5, velocity - 12 * (t % 2)] for t in std.range(0, std.floor(lasting / every))]);
local loop(layers) = v.steady(v.mix(layers), seconds) { room: 0.28, roomSize: 0.75, level: -10 };

{
  voice1: loop([held('cello') { gain: 0.8 }, held('warmPad') { gain: 0.7 }]),
  voice2: loop([held('warmPad')]),
  voice3: loop([held('oohs') { gain: 0.9 }, held('strings') { gain: 0.4 }]),
  voice4: loop([held('strings') { gain: 0.6 }, struck('harp', 1) { gain: 0.6 }]),
  voice5: loop([struck('vibraphone', 0.5)]),
  voice6: loop([struck('kalimba', 0.5), held('warmPad', 60) { gain: 0.25 }]),
  voice7: loop([struck('celesta', 1), struck('glockenspiel', 1) { at: 0.5, gain: 0.4 }]),
  voice8: loop([held('crystal') { gain: 0.6 }, struck('musicBox', 1) { gain: 0.6 }]),
}
