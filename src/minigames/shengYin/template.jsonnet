local channels = import 'channels.libsonnet';
local kit = import 'kit.libsonnet';

// As in the console's picture: the strips' spacing and the span of the faders' grooves.
local spacing = 148, trackY = -200, trackHeight = 1100;
local stripX(i) = (i - 3) * spacing;

local strip(i, channel) = {
  name: channel.name,
  position: [stripX(i), 0],
  children: [
    kit.image('Icon', 'shengYin/icon-' + channel.clip, [0, 560], [150, 150]),
    kit.bilingual('Name', channel.chinese, channel.english, 36, [0, 448]) { size: [146, 60], Text+: { shrinkToFit: true } },
    {
      name: 'Fader',
      position: [0, trackY],
      size: [140, trackHeight],
      Image: { color: kit.palette.clear, hittable: true },
      Slider: {
        direction: 'BottomToTop',
        handle: 'Handle',
        fill: 'Groove/Fill',
        value: channel.volume,
        changed: [{ target: '/', call: 'enterGame_shengYin.OnSlideValChange' }],
      },
      children: [
        { name: 'Groove', size: [26, 0], anchor: [0.5, 0, 0.5, 1], children: [
          kit.image('Fill', 'shengYin/fill-' + channel.hue) { anchor: [0, 0, 1, 0.5] },
        ] },
        kit.image('Handle', 'shengYin/cap-' + channel.hue, size=[150, 115]) {
          anchor: [0.5, 0.5],
          position: [0, -4],
          Image+: { hittable: true },
        },
      ],
    },
  ],
};

// Entry 0 of the lists is a spare, kept out of sight and never driven.
local spare = {
  name: 'Spare',
  active: false,
  children: [{ name: 'Fader', Slider: {} }, { name: 'Icon' }],
};

kit.game('ab1_', 'enterGame_shengYin') {
  enterGame_shengYin: {
    audioSources: ['Loops/Spare'] + ['Loops/' + c.name for c in channels],
    sliders: ['GameCanvas/Mixer/Spare/Fader'] + ['GameCanvas/Mixer/%s/Fader' % c.name for c in channels],
    icons: ['GameCanvas/Mixer/Spare/Icon'] + ['GameCanvas/Mixer/%s/Icon' % c.name for c in channels],
  },
  children: [
    kit.canvas('GameCanvas', [
      kit.image('Console', 'shengYin/console', size=[1080, 2400]),
      kit.group('Mixer', [spare] + [strip(i, channels[i]) for i in std.range(0, std.length(channels) - 1)]),
      kit.hint('Hint', '推拉推子，调出你的声音', 'Slide the faders to mix your own sounds', 860, [0, 62]) + kit.bottom
      + { UiGroup: {}, HintFade: {} },
    ]),
    kit.group('Loops', [{ name: 'Spare', AudioPlayer: {} }] + [
      { name: c.name, AudioPlayer: { clip: 'shengYin/' + c.clip, loop: true, playOnEnable: true, volume: c.volume } }
      for c in channels
    ]),
  ],
}
