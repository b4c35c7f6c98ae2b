local anim = import 'anim.libsonnet';
local kit = import 'kit.libsonnet';

local skins = ['1ey', '2bai', '3hui', '4laoh', '5lan'];
local numbers = std.range(1, 9);

// Each tooth's place along the gum: a curve that is lowest and nearest at tooth 5.
local place(n) = local t = (n - 5) / 4; { x: 118 * (n - 5), y: -335 + 80 * t * t, scale: 0.92 - 0.12 * std.abs(t) };
local skeleton(name, data, animation, size=null) = { name: name, size: size, UiSkeleton: { data: 'yaYi/' + data, startAnimation: animation } };

local position(n) = kit.group('Tooth_' + n, [
  skeleton('xiao_' + n, 'stub', 'dle', [130, 180]),
  skeleton('ya_' + n, 'tooth', 'dle', [130, 180]) { UiSkeleton+: { hittable: true }, EYuYaYi_YaChi: { eYuYaYi_GameControl: '/' } },
  skeleton('chong_' + n, 'worm', 'ya1', [130, 180]) { active: false },
  skeleton('zou_' + n, 'walker', 'zuo', [130, 180]) { active: false },
], [place(n).x, place(n).y]) { scale: place(n).scale };

local touchTip = kit.group('touchTip', [
  kit.image('ani', 'shell/hand') {
    Animator: { clips: { touchTip_1: { loop: true, objects: { '.': {
      position: anim.cycle(1, [[0, 0], [-30, 36], [0, 0]]),
      scale: anim.cycle(1, [1, 0.88, 1]),
    } } } } },
  },
], [place(5).x + 90, place(5).y - 150]) { active: false };

local skinButton(n) = kit.button('Tou_' + n, { call: 'EYuYaYi_GameControl.Btn_Select_Tou', with: '.' }, [176, 176], [
  kit.image('Face', 'yaYi/head-' + skins[n - 1] + '-upper', [0, 8], [150, 110]),
  kit.image('Chosen', 'yaYi/chosen', [0, 0], [196, 196]) { active: false },
  // The first skin is free: its button carries the badge only to keep the list alike, hidden.
  kit.image('vedioIcon', 'yaYi/videoBadge', [54, -56], [72, 54]) { active: n > 1 },
], hue='cream', position=[196 * (n - 3), 0]);

kit.game('newAb1_', 'enterGame_yaYi') {
  EYuYaYi_SumControl: {},
  EYuYaYi_GameControl: {
    eYuYaYi_SumControl: '/',
    tou: '#tou',
    normalYaChis: ['#ya_' + n for n in numbers],
    xiaoYaChis: ['#xiao_' + n for n in numbers],
    yaChongs: ['#chong_' + n for n in numbers],
    yaChong_zous: ['#zou_' + n for n in numbers],
    miFeng_penTi: '#bee',
    touchTip: '#touchTip',
    yanHua: '#yanHua',
    suiPingImgObj: '#SuiPing',
    imgWarnObj: '#Warn',
    list: '#List',
    listTouClickImgs: ['#Tou_' + n + '/Chosen' for n in std.range(1, 5)],
    vedioIcons: ['#Tou_' + n + '/vedioIcon' for n in std.range(1, 5)],
    bgAudioSource: '#Music',
    yanHuaAudioSource: '#FireworksSound',
    daGeSource: '#HiccupSound',
    miFengFei: '#BeeSound',
    yaoClip: 'yaYi/bite',
    pressClip: kit.numbered('yaYi/pull', 4),
    miFengDing: 'yaYi/sting',
    daPenTiClip: 'yaYi/sneeze',
    suiPingClip: 'yaYi/crack',
  },
  children: [
    { name: 'Music', AudioPlayer: { clip: 'yaYi/music', loop: true, volume: 0.5 } },
    { name: 'FireworksSound', AudioPlayer: { clip: 'yaYi/fireworks' } },
    { name: 'HiccupSound', AudioPlayer: { clip: 'yaYi/hiccup' } },
    { name: 'BeeSound', AudioPlayer: { clip: 'yaYi/buzz', loop: true } },
    kit.canvas('GameCanvas', [
      kit.image('Wall', 'yaYi/wall') + kit.fill,
      kit.group('Head', [
        skeleton('tou', 'head', 'dle'),
        kit.group('Teeth', [position(n) for n in numbers]),
        kit.group('Bee', [skeleton('bee', 'bee', 'mifebf', [220, 170]) { active: false }], [0, -490]),
      ], [0, -10]),
      skeleton('yanHua', 'fireworks', 'animation') { active: false },
      touchTip,
      kit.group('List', [skinButton(n) for n in std.range(1, 5)], [0, -800]),
      kit.image('Warn', 'yaYi/warn') + kit.fill { active: false },
      kit.image('SuiPing', 'yaYi/cracks', null, [1080, 1920]) { active: false },
    ]),
  ],
}
