local anim = import 'anim.libsonnet';
local kit = import 'kit.libsonnet';

// The stage: the floor of each studio lies 300 pixels below the screen's middle, the dancer stands on its rug.
local feet = -430;
local hues = ['honey', 'mint', 'lilac'];

local hand(name, at) = kit.group(name, [
  kit.image('ani', 'shell/hand', [0, 0], [150, 150]) {
    Animator: { clips: { touchTip_1: { loop: true, objects: { '.': {
      position: anim.cycle(1, [[0, 0], [-30, 36], [0, 0]]),
      scale: anim.cycle(1, [1, 0.86, 1]),
    } } } } },
  },
], at);

// A round button that swells while it is held: the swelling part is the group around it.
local bigButton(name, call, icon, chinese, english, hue, x, extra) = kit.group(name + 'Par', [
  kit.button(name, call, [380, 170], [
    kit.image('Icon', icon, [-110, 6], [96, 110]),
    kit.bilingual('Label', chinese, english, 50, [50, 6], '#ffffff') { Text+: { outlineWidth: 4, outlineColor: kit.palette[hue].dark } },
  ] + extra, hue) { BoYinJi_Button_ScaleAni: {} },
], [x, 330]) + kit.bottom;

// Its cones pump while a song plays, as fast as the song goes.
local speaker(name, x) = kit.image(name, 'boYinJi/speaker', [x, -150]) {
  Animator: { startState: 'rest', clips: {
    rest: { loop: true, length: 1, objects: {} },
    pump: { loop: true, objects: {
      Woofer: { scale: [[0, 1], [0.08, 1.12, 'OutQuad'], [0.5, 1, 'InQuad']] },
      Tweeter: { scale: [[0.25, 1], [0.31, 1.1, 'OutQuad'], [0.5, 1, 'InQuad']] },
    } },
  } },
  children: [kit.image('Tweeter', 'boYinJi/tweeter', [0, 88]), kit.image('Woofer', 'boYinJi/woofer', [0, -80])],
};

local role(n) = kit.button('Role_' + n, { call: 'BoYinJi_Game_Control.Btn_Select_Skin', with: '.' }, [190, 190], [
  kit.image('select', 'boYinJi/chosen', [0, 0], [230, 230]) { active: n == 1 },
  kit.image('Face', 'boYinJi/head' + n, [0, -4], [96, 176]),
  kit.image('vedioIcon', 'shell/lockBadge', [0, -82], [130, 48]) { active: n > 1 },
], hue=hues[n - 1], position=[-230 + 230 * (n - 1), 0]);

kit.game('newAb1_', 'enterGame_boYinJi') {
  BoYinJi_Game_Control: {
    boLangTx: '#Wave',
    yinFus: ['#Note1', '#Note2'],
    characterTxs: ['#Rays%d' % n for n in [1, 2, 3]],
    characters: ['#Dancer%d' % n for n in [1, 2, 3]],
    luYinTipAni: '#RecordHint',
    bgs: ['#Studio%d' % n for n in [1, 2, 3]],
    tingGeBtn: '#Listen',
    luYinBtn: '#Record',
    testMicro: 'Recorder',
    teGeSource: 'Songs',
    scrollViewContent: '#Roles',
    tips: '#Tips',
    songs: ['boYinJi/song%d' % n for n in [1, 2, 3]],
    speakers: ['#SpeakerLeft', '#SpeakerRight'],
  },
  children: [
    { name: 'Songs', AudioPlayer: { loop: true } },
    { name: 'Recorder', AudioPlayer: {}, TestMicro: { boYinJi_Game_Control: '/', audioSource: '.', Infotxt: '#Info/Label' } },
    kit.canvas('GameCanvas', [
      // The studio and the show stand on the bottom of the screen; a taller screen shows more wall.
      kit.group('Studios', [kit.image('Studio%d' % n, 'boYinJi/studio' + n, [0, 1200]) + kit.bottom { active: n == 1 } for n in [1, 2, 3]]) + kit.fill,
      // Spotlights under the top of the screen, whatever its height, light the dancer.
      kit.group('Lights', [
        kit.image('Beam%d' % i, 'boYinJi/beam', [[-400, 400][i], -320], [560, 1400]) { pivot: [0.5, 1], rotation: [0, 0, [22, -22][i]], Image+: { color: '#ffffffb0' } }
        for i in [0, 1]
      ] + [
        kit.image('Spot%d' % i, 'boYinJi/spot', [[-430, 430][i], -250]) { rotation: [0, 0, [32, -32][i]] }
        for i in [0, 1]
      ]) + kit.top,
      kit.group('Show', [
        speaker('SpeakerLeft', -410),
        speaker('SpeakerRight', 410),
        kit.group('Stage', [
          kit.image('Rays%d' % n, 'boYinJi/rays' + n, [0, 220], [900, 900]) {
            active: false,
            Animator: { startState: 'turn', clips: { turn: { loop: true, objects: { '.': {
              rotation: anim.spin(12, [0, 0, -360]),
              scale: anim.wave(0.04, around=1, cycles=4),
            } } } } },
          }
          for n in [1, 2, 3]
        ] + [
          { name: 'Dancer%d' % n, active: n == 1, scale: 0.8, UiSkeleton: { data: 'boYinJi/dancer' + n, startAnimation: 'daiji' } }
          for n in [1, 2, 3]
        ] + [
          kit.touchArea('Touch', [520, 720]) { position: [0, 300], BoYinJi_Character: { boYinJi_Game_Control: '/' } },
        ], [0, feet]),
        { name: 'Note1', active: false, position: [-330, 160], UiSkeleton: { data: 'boYinJi/note1', startAnimation: 'animation1' } },
        { name: 'Note2', active: false, position: [330, 220], UiSkeleton: { data: 'boYinJi/note2', startAnimation: 'animation2' } },
        { name: 'Wave', active: false, position: [0, 250], scale: 0.9, UiSkeleton: { data: 'boYinJi/wave', startAnimation: 'animation' } },
        // While a recording runs the studio's lamp lights up and glows.
        kit.group('RecordHint', [
          kit.image('Glow', 'boYinJi/lampGlow', [0, 0], [560, 360]) {
            Animator: { startState: 'pulse', clips: { pulse: { loop: true, objects: { '.': { alpha: anim.cycle(1.2, [1, 0.35]), scale: anim.cycle(1.2, [1.05, 0.92]) } } } } },
          },
          kit.image('Lamp', 'boYinJi/lampOn', [0, 0], [340, 160]),
        ], [0, 470]) { active: false },
      ], [0, 960]) + kit.bottom,
      kit.group('Info', [
        kit.image('Pill', 'kit/pill', [0, 0], [760, 96]) { Image+: { color: '#fffaf0e0' } },
        kit.text('Label', '', 44) + kit.fill { size: [-70, 0], Text+: { shrinkToFit: true } },
        kit.text('English', '', 34, [0, -74]) { size: [760, 50], Text+: { shrinkToFit: true, outlineWidth: 5, outlineColor: '#fffaf0' }, BoYinJi_LabelEnglish: { chinese: '../Label' } },
      ], [0, -330]) + kit.top,
      kit.group('Buttons', [
        bigButton('Listen', 'BoYinJi_Game_Control.Btn_TingGe', 'boYinJi/iconListen', '听歌', 'Listen', 'sky', -220, [
          kit.image('on', 'kit/pill', [0, 0], [380, 170]) {
            active: false,
            Image+: { color: '#ffffff' },
            Animator: { startState: 'glow', clips: { glow: { loop: true, objects: { '.': { alpha: anim.cycle(1, [0.1, 0.35]) } } } } },
          },
        ]),
        bigButton('Record', 'BoYinJi_Game_Control.Btn_LuYin', 'boYinJi/iconRecord', '录音', 'Record', 'coral', 220, [
          // Recording: the face glows and a red dot blinks in its corner.
          kit.group('on', [
            kit.image('Glow', 'kit/pill', [0, 0], [380, 170]) {
              Image+: { color: '#ffffff' },
              Animator: { startState: 'glow', clips: { glow: { loop: true, objects: { '.': { alpha: anim.cycle(0.8, [0.1, 0.4]) } } } } },
            },
            kit.image('Dot', 'boYinJi/recDot', [150, 56], [56, 56]) {
              Animator: { startState: 'blink', clips: { blink: { loop: true, objects: { '.': { alpha: anim.cycle(0.8, [1, 1, 0.2]) } } } } },
            },
          ]) { active: false },
          // Playing back: headphones in the corner, swaying.
          kit.image('playing', 'boYinJi/iconListen', [148, 54], [64, 64]) {
            active: false,
            Animator: { startState: 'sway', clips: { sway: { loop: true, objects: { '.': { rotation: anim.cycle(1, [[0, 0, -12], [0, 0, 12]]) } } } } },
          },
        ]) { name: 'RecordPar' },
      ]) + kit.fill,
      kit.group('Roles', [role(n) for n in [1, 2, 3]], [0, 130]) + kit.bottom,
      kit.group('Tips', [
        hand('touchTip_listen', [-60, 200]) + kit.bottom,
        hand('touchTip_record', [380, 200]) + kit.bottom { active: false },
      ]) + kit.fill,
    ]),
  ],
}
