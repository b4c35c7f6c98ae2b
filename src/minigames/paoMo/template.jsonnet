local kit = import 'kit.libsonnet';
local sheets = import 'sheets.libsonnet';

// A bubble's pictures have room for its shadow, so they are a little larger than the gap to its neighbour. It is
// touched only where its creased skin is drawn, so that a finger between two bubbles does not pop both.
local bubble(at, pitch) =
  local size = pitch * 1.2;
  kit.image('Bubble', 'paoMo/popped-' + at.hue, [at.x, at.y], size) {
    Image+: { hittable: true, hitRound: true, hitAlpha: 0.3 },
    paoMo_iPointButton: { enterGame_paoMo_1: '/', pressClip: 'paoMo/pop1' },
    children: [kit.image('on', 'paoMo/bubble-' + at.hue, size=size)],
  };

// A sheet's first child is all that is not a bubble. Its backdrop covers the tallest screen while it springs in.
local sheet(layout) = {
  name: layout.name,
  active: false,
  SpringIn: { from: 0.88, seconds: 0.45 },
  children: [
    kit.group('Backing', [
      kit.image('Backdrop', 'kit/backdrop-' + layout.backdrop, size=[1280, 3000]),
      kit.image('Film', 'paoMo/film-' + layout.name),
    ]),
    [bubble(at, layout.pitch) for at in layout.bubbles],
  ],
};

local bursts = kit.numbered('Burst', 40);

kit.game('ab1_', 'enterGame_paoMo') {
  enterGame_paoMo: {
    curPaitnPar: '#Table',
    anis: ['GameCanvas/Bursts/' + name for name in bursts],
    clickClips: kit.numbered('paoMo/pop', 6),
  },
  children: [
    kit.canvas('GameCanvas', [
      kit.group('Table', [], [0, -kit.overlayHeight / 2 + 20]),
      kit.group('Bursts', [
        { name: name, active: false, UiSkeleton: { data: 'paoMo/burst', startAnimation: 'pop', startLoop: false } }
        for name in bursts
      ]),
      kit.group('Templates', std.map(sheet, sheets)),
    ]),
  ],
}
