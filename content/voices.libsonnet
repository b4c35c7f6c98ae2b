// Sound recipes. A folder's sounds.jsonnet is {name: sound}:
//
//   local v = import 'voices.libsonnet';
//   {
//     tap: v.knock(420),
//     win: v.melody('C5 E5 G5 C6:3', 'marimba') { room: 0.2 },
//     slice: v.mix([v.whoosh(0.15) { gain: 0.5 }, v.knock(260) { at: 0.12 }]),
//     rain: v.steady(v.effect('rain', 8), 6) { level: -4 },
//     theme: v.music('C Am F G', lead='kalimba'),
//   } + v.variants('pop', 4, v.pop(700))                                          // pop1 ... pop4
//
// VOICES    pop, knock, click, thud, chime, rustle, crackle, whoosh, bubbles, boing, squeak, syllable, note, melody,
//           drum, effect, applause, music. Their arguments are below.
// SOURCES   noise, tone, modes, grains, notes and mix, of which the voices are made.
// HELPERS   variants (several takes of one sound), steady (a loop of a sustained sound), hz (of a note's name).
//
// Times are seconds and frequencies hertz. A CURVE is a number, evenly spaced values ([300, 900, 400]) or points
// along the sound's length ([[0, 0], [0.1, 1], [1, 0]]). Any sound takes these members, applied in this order:
//
//   length     cuts it or pads it                speed      plays it faster and higher
//   reverse    true plays it backwards           drive      soft distortion, 1 to 10
//   formants   [[frequency, q, gain], ...]       lowpass, highpass   curves of the cut-off
//   attack     fade-in                           decay      time in which it falls by 60 dB
//   envelope   a curve of gain                   tremolo    [rate, depth 0 to 1]
//   repeat     {count, every (a curve), jitter (0 to 1), gain (a curve), speed (a curve), vary (of speed, 0.1)}
//   room       reverberation, 0 to 1             roomSize   how long that rings (0.5)
//   seed       another take of its randomness
//
// Inside a mix each sound is first brought to the same peak, then placed by `at`, `gain` and `pan` (-1 to 1).
// The outermost sound, the clip, also takes:
//
//   level      decibels from the common loudness, to which the bake brings every clip, or from as loud as its peak
//              lets it be (peaks stay under -4 dBFS): no clip needs to be turned down to leave room in the mix
//   loop       the length of a seamless loop: what rings on past it wraps round to the start
//   crossfade  with `loop`, blends the end into the start instead (see steady)
//   stereo     true keeps two channels
//
// Silence at the end is trimmed unless `length` or `loop` is given. Clips are baked to build/resources/<path>.flac:
// look at one with `sox clip.flac -n spectrogram -o clip.png stats`.
local words(text) = [word for word in std.split(std.strReplace(text, '\n', ' '), ' ') if word != '' && word != '|'];
local pick(table, what, name) =
  if std.objectHas(table, name) then table[name]
  else error 'no %s "%s"; there are: %s' % [what, name, std.join(', ', std.objectFields(table))];
// In [0, 1), and the same for the same arguments.
local chance(seed, index) = std.parseHex(std.md5('%s/%s' % [seed, index])[0:4]) / 65536;

// 'F#m' is {semitone: 6, rest: 'm'}.
local pitchClass(name) =
  local shift = if name[1:2] == '#' then 1 else if name[1:2] == 'b' then -1 else 0;
  {
    semitone: pick({ C: 0, D: 2, E: 4, F: 5, G: 7, A: 9, B: 11 }, 'note', name[0]) + shift,
    rest: name[1 + std.abs(shift):],
  };
local key(note) =
  if std.isNumber(note) then note else local it = pitchClass(note); it.semitone + 12 * (std.parseInt(it.rest) + 1);

// The keys of a chord from its root, which lies between F2 and E3.
local chordKeys(name) =
  local it = pitchClass(name), root = 41 + (it.semitone + 7) % 12;
  local shapes = {
    '': [0, 4, 7, 12],
    m: [0, 3, 7, 12],
    '6': [0, 4, 7, 9],
    '7': [0, 4, 7, 10],
    m7: [0, 3, 7, 10],
    maj7: [0, 4, 7, 11],
    add9: [0, 4, 7, 14],
    sus2: [0, 2, 7, 12],
    sus4: [0, 5, 7, 12],
    dim: [0, 3, 6, 12],
  };
  [root + step for step in pick(shapes, 'chord', it.rest)];

// Reads 'C5 E5:2 - C4+G4:0.5' into {notes, length}.
local phrase(text, beat, velocity) = std.foldl(
  function(so, word)
    local parts = std.split(word, ':');
    local length = beat * (if std.length(parts) > 1 then std.parseJson(parts[1]) else 1);
    local keys = if parts[0] == '-' then [] else std.map(key, std.split(parts[0], '+'));
    { notes: so.notes + [[so.length, k, length, velocity] for k in keys], length: so.length + length },
  words(text),
  { notes: [], length: 0 }
);

{
  local v = self,

  // General MIDI programs, counted from 0. Any other is given by its number.
  instruments:: {
    piano: 0,
    electricPiano: 4,
    celesta: 8,
    glockenspiel: 9,
    musicBox: 10,
    vibraphone: 11,
    marimba: 12,
    xylophone: 13,
    bells: 14,
    dulcimer: 15,
    organ: 19,
    accordion: 21,
    harmonica: 22,
    guitar: 24,
    steelGuitar: 25,
    bass: 32,
    violin: 40,
    cello: 42,
    pizzicato: 45,
    harp: 46,
    timpani: 47,
    strings: 49,
    choir: 52,
    oohs: 53,
    trumpet: 56,
    trombone: 57,
    tuba: 58,
    horn: 60,
    brass: 61,
    oboe: 68,
    bassoon: 70,
    clarinet: 71,
    flute: 73,
    panFlute: 75,
    bottle: 76,
    whistle: 78,
    ocarina: 79,
    square: 80,
    warmPad: 89,
    crystal: 98,
    sitar: 104,
    banjo: 105,
    koto: 107,
    kalimba: 108,
    tinkleBell: 112,
    steelDrum: 114,
    woodblock: 115,
    taiko: 116,
  },
  drums:: {
    kick: 36,
    stick: 37,
    snare: 38,
    clap: 39,
    hat: 42,
    lowTom: 45,
    openHat: 46,
    crash: 49,
    highTom: 50,
    ride: 51,
    tambourine: 54,
    splash: 55,
    cowbell: 56,
    bongo: 60,
    conga: 63,
    cabasa: 69,
    maracas: 70,
    whistle: 72,
    guiro: 74,
    claves: 75,
    woodblock: 76,
    triangle: 81,
    shaker: 82,
    jingle: 83,
    castanets: 85,
  },
  // [bank, program] in the sound fonts.
  effects:: {
    fret: [0, 120],
    stringSlap: [2, 120],
    breath: [0, 121],
    keyClick: [1, 121],
    sea: [0, 122],
    rain: [1, 122],
    thunder: [2, 122],
    wind: [3, 122],
    stream: [4, 122],
    bubbles: [5, 122],
    tweet: [0, 123],
    dog: [1, 123],
    gallop: [2, 123],
    birds: [3, 123],
    telephone: [0, 124],
    ring: [1, 124],
    creak: [2, 124],
    door: [3, 124],
    scratch: [4, 124],
    windChimes: [5, 124],
    helicopter: [0, 125],
    engine: [1, 125],
    skid: [2, 125],
    carPass: [3, 125],
    crash: [4, 125],
    siren: [5, 125],
    train: [6, 125],
    jet: [7, 125],
    starship: [8, 125],
    applause: [0, 126],
    laugh: [1, 126],
    scream: [2, 126],
    punch: [3, 126],
    heartbeat: [4, 126],
    footstep: [5, 126],
    gunshot: [0, 127],
    machineGun: [1, 127],
    laser: [2, 127],
    explosion: [3, 127],
  },

  // ---- Sources

  // Noise through a 'band', 'low' or 'high' filter; `freq` is a curve.
  noise(length, freq, q=1, filter='band'):: { kind: 'noise', length: length, freq: freq, q: q, filter: filter },
  // `freq` is a curve, `harmonics` their gains, `vibrato` [rate, depth as a fraction of the frequency].
  tone(length, freq, harmonics=[1], vibrato=[0, 0])::
    { kind: 'tone', length: length, freq: freq, harmonics: harmonics, vibrato: vibrato },
  // A struck body. `partials` are [ratio to freq, gain, decay]; each slides to `glide` times its pitch as it dies.
  modes(freq, partials, glide=1):: { kind: 'modes', freq: freq, partials: partials, glide: glide },
  // `rate` (a curve) tiny events a second, within `spread` octaves of `freq` (a curve), each ringing for `ring`.
  // They are scraps of noise, or pure drops that slide by `glide` when `tonal`.
  grains(length, rate, freq, spread=1, ring=0.01, tonal=false, glide=1)::
    { kind: 'grains', length: length, rate: rate, freq: freq, spread: spread, ring: ring, tonal: tonal, glide: glide },
  // Sound-font notes, each [start, note ('C#4' or a MIDI key), held for, velocity 1 to 127].
  notes(instrument, notes, bank=0):: {
    kind: 'notes',
    bank: bank,
    program: if std.isNumber(instrument) then instrument else pick(v.instruments, 'instrument', instrument),
    notes: [[note[0], key(note[1]), note[2], note[3]] for note in notes],
  },
  mix(layers):: { kind: 'mix', layers: layers },

  // ---- Helpers

  hz(note):: 440 * std.pow(2, (key(note) - 69) / 12),
  // {name1: ..., name2: ...}: takes of a sound whose speeds differ by up to `spread` either way.
  // `sound` may also be a function of the take's index, from 0.
  variants(name, count, sound, spread=0.1):: {
    [name + (i + 1)]:
      if std.isFunction(sound) then { seed: i + 1 } + sound(i)
      else sound {
        seed: i + 1,
        speed: std.get(sound, 'speed', 1) * (1 + spread * (2 * i - count + 1) / std.max(count - 1, 1)),
      }
    for i in std.range(0, count - 1)
  },
  // A seamless loop from the middle of a sustained sound, which must last a second longer than the loop.
  steady(sound, length):: v.mix([sound]) { loop: length, crossfade: std.min(0.5, length / 2) },

  // ---- Voices

  // A bubble or a cork: a click and a short falling resonance.
  pop(freq=700, decay=0.09):: v.mix([
    v.noise(0.02, freq * 4, 0.8) { decay: 0.015, gain: 0.6 },
    v.modes(freq * 1.3, [[1, 1, decay], [2.1, 0.25, decay / 2]], glide=0.45),
    v.noise(decay, [freq * 2, freq], 3) { decay: decay * 0.7, gain: 0.3 },
  ]) { room: 0.06, roomSize: 0.25 },
  // Wood.
  knock(freq=400, decay=0.14):: v.mix([
    v.modes(freq, [[1, 1, decay], [1.58, 0.45, decay * 0.7], [2.76, 0.4, decay * 0.45], [4.9, 0.18, decay * 0.25]]),
    v.noise(0.03, freq * 4, 0.7) { decay: 0.02, gain: 0.45 },
  ]) { room: 0.08, roomSize: 0.3 },
  // Hard plastic, a switch.
  click(freq=2400, decay=0.03):: v.mix([
    v.noise(0.015, freq * 1.5, 1.2) { decay: 0.01 },
    v.modes(freq, [[0.23, 0.5, decay * 1.3], [1, 1, decay], [1.47, 0.6, decay * 0.7], [2.3, 0.3, decay * 0.5]]) { gain: 0.8 },
  ]) { room: 0.04, roomSize: 0.2 },
  // Something soft and heavy landing.
  thud(freq=120, decay=0.22):: v.mix([
    v.modes(freq * 1.4, [[1, 1, decay], [2.2, 0.35, decay / 2]], glide=0.55),
    v.noise(decay, [freq * 8, freq * 2], 0.7, 'low') { decay: decay * 0.6, gain: 0.6 },
  ]),
  // Glass or thin metal.
  chime(freq=1320, decay=1.2):: v.mix([
    v.modes(freq, [[1, 1, decay], [1.004, 0.4, decay], [2.76, 0.3, decay * 0.5], [5.4, 0.12, decay * 0.25], [8.93, 0.05, decay * 0.12]]),
    v.noise(0.01, 6000) { decay: 0.008, gain: 0.12 },
  ]) { room: 0.15, roomSize: 0.8 },
  // Paper, leaves, peeling.
  rustle(length=0.4, freq=3200):: v.mix([
    v.grains(length, 420, freq, spread=1.1, ring=0.012),
    v.noise(length, [freq * 0.7, freq * 1.2, freq * 0.8], 0.8) { gain: 0.3 },
  ]) { envelope: [[0, 0], [0.15, 1], [0.45, 0.6], [0.65, 0.85], [1, 0]], lowpass: 9000 },
  // Crunching, cracking, a fire.
  crackle(length=0.3, freq=2000, rate=[200, 30]):: v.grains(length, rate, freq, spread=1.4, ring=0.014) { lowpass: 9000 },
  whoosh(length=0.35, freq=[350, 1800, 600]):: v.noise(length, freq, 1.6) { envelope: [0, 0.25, 1, 0.4, 0.1, 0], lowpass: 6000 },
  // Water: drops that rise in pitch.
  bubbles(length=0.6, freq=700, rate=25)::
    v.grains(length, rate, freq, spread=0.8, ring=0.09, tonal=true, glide=2) { room: 0.1 },
  // A spring or jelly.
  boing(freq=180, length=0.5)::
    v.tone(length, [[0, freq * 0.7], [0.15, freq * 1.2], [1, freq * 1.5]], [1, 0.4, 0.2, 0.08], [17, 0.14]) { decay: length * 1.3 },
  // Rubber.
  squeak(freq=1100, length=0.2)::
    v.tone(length, [freq * 0.75, freq * 1.15, freq], [1, 0.5, 0.35, 0.12], [38, 0.025]) { envelope: [0, 1, 0.8, 0] },
  // A toy figure's voice saying 'a', 'e', 'i', 'o' or 'u'; `freq` is a curve.
  syllable(vowel='a', freq=[330, 380, 290], length=0.25)::
    local formants = pick({ a: [850, 1300], e: [550, 2100], i: [330, 2700], o: [520, 900], u: [350, 750] }, 'vowel', vowel);
    v.tone(length, freq, [1 / n for n in std.range(1, 16)], [6, 0.012]) {
      formants: [[formants[0], 5, 1], [formants[1], 8, 0.7], [3100, 10, 0.25]],
      envelope: [[0, 0], [0.12, 1], [0.7, 0.8], [1, 0]],
    },

  note(note='C5', instrument='marimba', held=0.5, velocity=96):: v.notes(instrument, [[0, note, held, velocity]]),
  // Notes between blanks: 'E5:2' lasts two beats, '-' is a rest, 'C4+E4+G4' a chord, and '|' is ignored.
  melody(text, instrument='marimba', beat=0.12, velocity=96):: v.notes(instrument, phrase(text, beat, velocity).notes),
  drum(name, velocity=100):: v.notes(0, [[0, pick(v.drums, 'drum', name), 1, velocity]], bank=128),
  // A recording from `effects`, held for `held` and shifted by `semitones`.
  effect(name, held=1.5, semitones=0)::
    local place = pick(v.effects, 'effect', name);
    v.notes(place[1], [[0, 60 + semitones, held, 110]], bank=place[0]),
  applause(length=2.5):: v.effect('applause', length) { length: length, envelope: [[0, 1], [0.55, 1], [1, 0]] },

  // A quiet loop of 30 s or more, a bar of `beats` to each chord (C, Am, G7, Dm7, Fmaj7, Cadd9, Dsus2, ...).
  // `tune` is written as for melody and repeats; without one, `seed` picks a sparse tune from the chords.
  music(chords='C Am F G', tune='', lead='musicBox', backing='harp', pad='warmPad', tempo=66, beats=4, seed=1)::
    local beat = 60 / tempo, bar = beats * beat, round = std.map(chordKeys, words(chords));
    local written = phrase(tune, beat, 80);
    local roundLength = std.length(round) * bar;
    local verseRounds = std.max(1, std.ceil(written.length / roundLength - 1e-6));
    local verses = std.ceil(30 / (verseRounds * roundLength));
    local bars = std.range(0, verses * verseRounds * std.length(round) - 1);
    local chord(b) = round[b % std.length(round)];
    local writtenTune = [
      [note[0] + verse * verseRounds * roundLength] + note[1:]
      for verse in std.range(0, verses - 1)
      for note in written.notes
    ];
    local pickedTune = [
      [b * bar + i * beat, 24 + chord(b)[std.floor(4 * chance(seed, [b, i]))], 1.5 * beat, 64 + 20 * chance(seed, [i, b, 0])]
      for b in bars
      for i in std.range(0, beats - 1)
      if i == 0 || chance(seed, [b, i, 1]) < 0.45
    ];
    local brokenChords = [
      [b * bar + i * beat / 2, chord(b)[[0, 2, 3, 1, 2, 1][i]] + [0, 0, 0, 12, 12, 12][i], bar - i * beat / 2, 66 - 3 * i]
      for b in bars
      for i in std.range(0, std.min(5, 2 * beats - 2))
    ];
    local heldChords = [[b * bar, k, bar, 56] for b in bars for k in [chord(b)[0], chord(b)[2], chord(b)[1] + 12]];
    v.mix([
      v.notes(lead, if tune == '' then pickedTune else writtenTune) { pan: 0.2 },
      v.notes(backing, brokenChords) { gain: 0.7, pan: -0.25 },
      v.notes(pad, heldChords) { gain: 0.25, lowpass: 1800 },
    ]) { loop: std.length(bars) * bar, stereo: true, room: 0.3, roomSize: 1.8, level: -5 },
}
