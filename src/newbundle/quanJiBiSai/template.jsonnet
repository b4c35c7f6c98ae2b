local anim = import 'anim.libsonnet';
local figure = import 'figure.libsonnet';
local kit = import 'kit.libsonnet';
local m = import 'mesh.libsonnet';
local gear = import 'newbundle/quanJiBiSai/gear.libsonnet';
local ring = import 'newbundle/quanJiBiSai/ring.libsonnet';
local stage = import 'stage.libsonnet';

local ids = [1, 2, 3, 4];
// The player's four boxers and the four opponents: shirt, shorts, hair and the colour of their plain gloves.
local boxers = [
  { shirt: '#fffaf0', trim: '#dd5f53', trousers: '#dd5f53', shoes: '#fffaf0', hair: 'short', hairColor: '#4a3a48', glove: '#dd5f53' },
  { shirt: '#82c4f2', trim: '#fffaf0', trousers: '#4a94d0', shoes: '#ffcb52', hair: 'tuft', hairColor: '#9c6638', glove: '#ffcb52' },
  { skin: '#e8b97e', joints: '#cf9556', shirt: '#bfe6ff', trim: '#4a94d0', trousers: '#82c4f2', shoes: '#fffaf0', hair: 'curls', hairColor: '#55455c', glove: '#d3ecfd' },
  { skin: '#c48d58', joints: '#a36f3e', shirt: '#ffcb52', trim: '#dd5f53', trousers: '#ff8f7d', shoes: '#dd5f53', hair: 'bun', hairColor: '#3d2a30', glove: '#ff7a3c' },
];
local rivals = [
  { shirt: '#b6a1ee', trim: '#fffaf0', trousers: '#8468cf', shoes: '#5b5878', hair: 'short', hairColor: '#3d2a30', glove: '#8468cf' },
  { skin: '#c48d58', joints: '#a36f3e', shirt: '#5b5878', trim: '#ffcb52', trousers: '#3d3a50', shoes: '#ffcb52', hair: 'short', hairColor: '#1e1b26', glove: '#4a4470' },
  { skin: '#e8b97e', joints: '#cf9556', shirt: '#7fd8b6', trim: '#fffaf0', trousers: '#45ad8c', shoes: '#fffaf0', hair: 'pigtails', hairColor: '#e8863c', glove: '#45ad8c' },
  { shirt: '#ffb3c7', trim: '#fffaf0', trousers: '#e06c9a', shoes: '#8468cf', hair: 'tuft', hairColor: '#ffe08a', glove: '#e06c9a' },
];
local boxer(name, look, detail=2) =
  figure.skinned(look { hat: 'none' }, detail, gear.perBone(look.glove), 'quanJiBiSai/clips', 'daiji') { name: name, active: false };

// The effects are small machines of glowing pieces with one clip, "animation", which starts afresh when shown.
local glow(hue) = stage.glowing(hue);
local fx(name, children, clip, loop=false, position=[0, 1.5, 0.1]) = {
  name: name,
  position: position,
  active: false,
  Animator: { clips: { animation: clip { loop: loop } }, startState: 'animation' },
  children: children,
};
local bolt(k, hue, size=1) = stage.solid('Bolt' + k, m.tube([[0, 0, 0], [0.08, -0.12, 0], [-0.04, -0.2, 0], [0.06, -0.34, 0]], 0.022 * size) { sides: 4, scale: size }, glow(hue)) {
  position: [0.32 * std.cos(k * 1.6), 0.1 + 0.25 * std.sin(k * 2.3), 0.32 * std.sin(k * 1.6)],
  rotation: [0, k * 70, 20 * k],
};
// Each star turns its face outwards from the ring it circles on, so that some always face the camera.
local star(k) = stage.solid('Star' + k, m.extrusion(m.star(0.11, 0.05), 0.05) { round: 0.015 }, glow('#ffe25a')) {
  position: [0.36 * std.cos(k * 2.094), 0.34, 0.36 * std.sin(k * 2.094)],
  rotation: [0, 90 - k * 120, 0],
};
local shard(k, size=1) = stage.solid('Shard' + k, m.cone(0.05 * size, 0.26 * size) { sides: 5 }, glow('#d8f4ff')) {
  rotation: [0, 60 * k, 60 + 15 * (k % 3)],
};
local flame(k, size=1) = stage.solid('Flame' + k, m.group([
  m.ellipsoid([0.07, 0.16, 0.07]) { sides: 6, color: '#ff7a3c' },
  m.ellipsoid([0.04, 0.09, 0.04]) { sides: 5, position: [0, -0.03, 0.03], color: '#ffe25a' },
]) { scale: size }, glow('#ffffff')) {
  position: [0.26 * std.cos(k * 1.3), -0.1 + 0.06 * k, 0.26 * std.sin(k * 1.3)],
};
local flicker(seconds, parts, step=0.05) = {
  [p]: { active: [[step * i, (i + std.length(p)) % 2 == 0, 'Step'] for i in std.range(0, std.floor(seconds / step))] }
  for p in parts
};

local hitEffects(side) = [
  fx('tx_beHit_xing_' + side, [kit.group('Spin', [star(k) for k in [0, 1, 2]])], {
    objects: { '.': { scale: [[0, 0.3], [0.12, 1.15, 'OutBack'], [0.33, 0.9]] }, Spin: { rotation: anim.spin(0.33, [0, 240, 0]) } },
  }),
  fx('tx_beHit_dian_' + side, [bolt(k, if k % 2 == 0 then '#7fe9ff' else '#fff27a') for k in std.range(0, 5)], {
    length: 0.33,
    objects: { '.': { scale: [[0, 0.5], [0.08, 1.2, 'OutQuad'], [0.33, 1]], rotation: anim.spin(0.33, [0, 90, 0]) } } + flicker(0.33, ['Bolt' + k for k in std.range(0, 5)]),
  }),
  fx('tx_beHit_bing_' + side, [shard(k) for k in std.range(0, 5)], {
    objects: { '.': { scale: [[0, 0.2], [0.15, 1.25, 'OutBack'], [0.53, 0.8, 'InQuad']], rotation: anim.spin(0.53, [0, 40, 0]) } },
  }),
  fx('tx_beHit_huo_' + side, [flame(k) for k in std.range(0, 4)], {
    objects: { '.': { scale: [[0, 0.3], [0.1, 1.2, 'OutBack'], [0.23, 0.7]], position: [[0, [0, 0, 0]], [0.23, [0, 0.15, 0]]] } },
  }),
];
local deathEffects(side) = [
  fx('tx_die_dian_' + side, [bolt(k, if k % 2 == 0 then '#7fe9ff' else '#fff27a', 1.8) { position: [0.4 * std.cos(k * 1.1), -0.6 + 0.2 * k, 0.4 * std.sin(k * 1.1)] } for k in std.range(0, 7)], {
    length: 1.2,
    objects: flicker(1.2, ['Bolt' + k for k in std.range(0, 7)], 0.06),
  }, loop=true, position=[0, 1.1, 0]),
  fx('tx_die_bing_' + side, [
    stage.solid('Block', m.box([0.95, 1.95, 0.8], 0.1), stage.glass('#bfe9ff66')) { position: [0, 0.97, 0] },
    kit.group('Shards', [shard(k, 2) { position: [0.45 * std.cos(k), 0.1, 0.4 * std.sin(k)] } for k in std.range(0, 5)]),
  ], {
    objects: { Block: { scale: [[0, [1, 0.05, 1]], [0.5, [1, 1.06, 1], 'OutQuad'], [0.6, 1]] }, Shards: { scale: [[0, 0], [0.4, 1, 'OutBack']] } },
  }, position=[0, 0, 0]),
  fx('tx_die_huo_' + side, [flame(k, 2) { position: [0.35 * std.cos(k * 1.3), 0.1 + 0.18 * k, 0.3 * std.sin(k * 1.3)] } for k in std.range(0, 6)], {
    length: 0.6,
    objects: { '.': { scale: anim.cycle(0.6, [1, [1.08, 1.15, 1.08], [0.95, 0.9, 0.95]]) } } + flicker(0.6, ['Flame' + k for k in [1, 4]], 0.1),
  }, loop=true, position=[0, 0.2, 0]),
];

// The camera looks along -z, so +x is on the left of the screen: the player stands there, facing -x and turned a
// little towards the camera, as the opponent is.
local gap = 0.66;
local side(name, prefix, looks, turn, x, effectSide) = {
  name: name,
  position: [x, 0, 0],
  rotation: [0, turn, 0],
  children: [boxer(prefix + n, looks[n - 1]) for n in ids] + hitEffects(effectSide) + deathEffects(effectSide),
};

// The fight's HUD.
local top = kit.top { position: [0, -kit.overlayHeight - 20] };
local marker(name) = kit.image(name, 'quanJiBiSai/' + (if std.startsWith(name, 'Win') then 'won' else 'lost'), [0, 0], [72, 72]) { active: false };
local bout(n) = kit.group('Bout' + n, [kit.image('Socket', 'quanJiBiSai/socket', [0, 0], [64, 64]), marker('Win'), marker('Fail')], [(n - 1.5) * 80, -82]);
local card(name, chinese, english, x, hue) = kit.panel(name, [440, 270], [
  kit.bilingual('Name', chinese, english, 46, [0, 92]),
  kit.image('Heart', 'quanJiBiSai/heart', [-120, 18], [70, 70]),
  kit.text('HP', '6', 54, [-50, 24]),
  kit.image('Fist', 'quanJiBiSai/fist', [60, 18], [70, 70]),
  kit.text('Attack', '1', 54, [130, 24]),
  bout(1),
  bout(2),
], hue) + kit.top { position: [x, -kit.overlayHeight - 130] };

local fightButton(name, call, icon, chinese, english, hue, x) = kit.button(name, 'QuanJiBiSai_GameUI.' + call, [300, 300], [
  kit.image('Icon', 'quanJiBiSai/' + icon, [0, 26], [180, 180]),
  kit.bilingual('Label', chinese, english, 50, [0, -100]),
  kit.image('tx', 'quanJiBiSai/burst', [0, 0], [360, 360]) {
    active: false,
    Animator: { clips: { animation: { objects: { '.': { scale: [[0, 0.6], [0.2, 1.1, 'OutQuad']], alpha: [[0, 1], [0.2, 0]] } } } }, startState: 'animation' },
  },
  kit.image('cd', 'quanJiBiSai/cooldown', [0, 0], [300, 300]) { active: false, Image+: { fill: 'Radial' } },
], hue) + kit.bottom { position: [x, 260] };

local gameUI = kit.group('GameUI', [
  card('PlayerCard', '你', 'You', -270, 'cream'),
  card('EnemyCard', '对手', 'Rival', 270, 'cream'),
  kit.image('SkillPill', 'kit/pill', null, [360, 80]) + kit.top { position: [0, -kit.overlayHeight - 310] } {
    children: [kit.text('SkillPoints', '', 38)],
  },
  kit.button('BackHome', 'QuanJiBiSai_GameUI.Btn_Back', [120, 120], [kit.image('Icon', 'quanJiBiSai/back', [0, 4], [80, 80])], 'coral')
  + kit.top { position: [-440, -110] },
  fightButton('Btn_Attack', 'Btn_Attack', 'glove', '出拳', 'Punch', 'honey', 230),
  fightButton('Btn_Defend', 'Btn_Defend', 'shield', '防御', 'Block', 'sky', -230),
]) + kit.fill { active: false, QuanJiBiSai_GameUI: {
  quanJiBiSai_GameControl: '/',
  remainSkinNodeTxt: '#SkillPoints',
  playerWinNodes: ['#PlayerCard/Bout%d/Win' % n for n in [1, 2]],
  playerFailNodes: ['#PlayerCard/Bout%d/Fail' % n for n in [1, 2]],
  enemyWinNodes: ['#EnemyCard/Bout%d/Win' % n for n in [1, 2]],
  enemyFailNodes: ['#EnemyCard/Bout%d/Fail' % n for n in [1, 2]],
  playerAttackText: '#PlayerCard/Attack',
  playerHPText: '#PlayerCard/HP',
  enemyAttackText: '#EnemyCard/Attack',
  enemyHPText: '#EnemyCard/HP',
  attackBtn_txObj: '#Btn_Attack/tx',
  defendBtn_txObj: '#Btn_Defend/tx',
  attackBtn_cdObj: '#Btn_Attack/cd',
  defendBtn_cdObj: '#Btn_Defend/cd',
  btn_attack: '#Btn_Attack',
  btn_defend: '#Btn_Defend',
} + {
  [fx]: '#' + fx
  for fx in ['tx_beHit_%s_%s' % [kind, s] for kind in ['bing', 'huo', 'dian', 'xing'] for s in ['p', 'e']]
            + ['tx_die_%s_%s' % [kind, s] for s in ['p', 'e'] for kind in ['bing', 'huo', 'dian']]
} + {
  huiHeStartAni_cn: '#huiHeStartAni_cn',
  huiHeStartAni_en: '#huiHeStartAni_en',
  duiJu_win_ani: '#duiJu_win_ani',
  duiJu_lose_ani: '#duiJu_lose_ani',
  players: ['#Player_%d' % n for n in ids],
  enemys: ['#Enemy_%d' % n for n in ids],
  playersObj: '#Players',
  fightCamera: '#FightCamera',
  enemysObj: '#Enemys',
} };

// The banners on the front canvas, low over the ring's apron, clear of the boxers' faces. Each bout's words are
// children; a clip shows the one it names.
local words = ['R1', 'R2', 'R3', 'R', 'Fight'];
local showOnly(shown) = { [w]: { active: [[0, w == shown, 'Step']] } for w in words };
local bannerText(name, text) = kit.text(name, text, 120, [0, 10], '#fffaf0') { active: false, Text+: { outlineWidth: 8, outlineColor: '#9c2f3a' } };
local roundBanner(name, texts) = kit.group(name, [
  kit.image('Ribbon', 'quanJiBiSai/ribbon', [0, 0], [1000, 260]),
] + [bannerText(words[i], texts[i]) for i in std.range(0, 4)], [0, -330]) {
  active: false,
  Animator: { clips: {
    [clip[0]]: { objects: showOnly(clip[1]) { '.': { scale: [[0, [0.2, 0.2, 1]], [0.3, 1, 'OutBack']] } } }
    for clip in [['round1', 'R1'], ['round2', 'R2'], ['round3', 'R3'], ['round', 'R']]
  } + {
    fight: { objects: showOnly('Fight') { '.': { scale: [[0, 1.4], [0.25, 1, 'OutBack'], [1.5, 1], [1.9, [1.6, 0.1, 1], 'InQuad']] } } },
  } },
};
local boutBanner(name, chinese, english, hue) = kit.group(name, [
  kit.image('Ribbon', 'quanJiBiSai/ribbon', [0, 0], [1000, 260]) { Image+: { color: hue } },
  kit.bilingual('Words', chinese, english, 110, [0, 10], '#fffaf0') { Text+: { outlineWidth: 8, outlineColor: '#3d3a50' } },
], [0, -330]) {
  active: false,
  Animator: { clips: { animation: { objects: { '.': { scale: [[0, [0.2, 0.2, 1]], [0.35, 1, 'OutBack'], [3, 1], [3.4, [1.2, 0.05, 1], 'InQuad']] } } } }, startState: 'animation' },
};
local forward = kit.group('GameUI_forward', [
  roundBanner('huiHeStartAni_cn', ['第一回合', '第二回合', '第三回合', '新回合', '开打！']),
  roundBanner('huiHeStartAni_en', ['ROUND 1', 'ROUND 2', 'ROUND 3', 'ROUND', 'FIGHT!']),
  boutBanner('duiJu_win_ani', '这局赢了！', 'Round won!', '#ffffff'),
  boutBanner('duiJu_lose_ani', '这局输了', 'Round lost', '#9aa1c0'),
]) + kit.fill { active: false };

// The lobby.
local parts = [['huBi', '护臂', 'Arm guards', 'lans_huBi'], ['touKui', '头盔', 'Helmet', 'lans_touKui'], ['kaiJia', '铠甲', 'Armour', 'lans_kuiJia'], ['huXue', '护靴', 'Boots', 'lans_huXue']];
local partRow(id) = local p = parts[id - 1]; kit.panel('Part_' + id, [480, 170], [
  kit.image('Icon', 'quanJiBiSai/' + p[0], [-170, 0], [130, 130]),
  kit.bilingual('Name', p[1], p[2], 40, [6, 36]) { size: [190, 60], Text+: { shrinkToFit: true } },
  kit.group('Lamps', [kit.image('Lamp_' + j, 'quanJiBiSai/lampOff', [-80 + 56 * j, -34], [56, 56]) {
    children: [kit.image('On', 'quanJiBiSai/lampOn', [0, 0], [56, 56]) { active: false }],
  } for j in [0, 1, 2]]),
  kit.button('Btn_Add_' + id, { call: 'QuanJiBiSai_MainUI.Btn_Add_SkillNode', with: '.' }, [110, 110], [kit.image('Plus', 'quanJiBiSai/plus', [0, 4], [70, 70])], 'leaf', [170, 0]),
], 'cream', [if id % 2 == 1 then -262 else 262, if id <= 2 then 540 else 350]) + kit.bottom { position: [if id % 2 == 1 then -262 else 262, if id <= 2 then 540 else 350] };

local teachHand(name, position) = kit.group(name, [
  kit.image('Glow', 'quanJiBiSai/tip', [0, 0], [200, 200]),
  kit.image('Hand', 'shell/hand', [40, -60]) {
    Animator: { clips: { tap: { loop: true, objects: { '.': { position: anim.cycle(1, [[0, 0], [-24, 30], [0, 0]]), scale: anim.cycle(1, [1, 0.88, 1]) } } } }, startState: 'tap' },
  },
], position);

local mainUI = kit.group('MainUI', [
  kit.bilingual('Title', '拳击比赛', 'Boxing Match', 84, null, '#fffaf0') + kit.top { position: [0, -kit.overlayHeight - 60], Text+: { outlineWidth: 8, outlineColor: '#8468cf' } },
  kit.image('StatsPill', 'kit/pill', null, [560, 96]) + kit.top { position: [0, -kit.overlayHeight - 170] } {
    children: [
      kit.image('Heart', 'quanJiBiSai/heart', [-220, 0], [66, 66]),
      kit.text('HP', '6', 52, [-130, -2]),
      kit.image('Fist', 'quanJiBiSai/fist', [20, 0], [66, 66]),
      kit.text('Attack', '1', 52, [110, -2]),
    ],
  },
  kit.button('Btn_Select_Left', 'QuanJiBiSai_MainUI.Btn_Select_Left', [140, 140], [kit.image('Arrow', 'quanJiBiSai/arrow', [-4, 4], [100, 100])], 'lilac', [-430, 140]),
  kit.button('Btn_Select_Right', 'QuanJiBiSai_MainUI.Btn_Select_Right', [140, 140], [kit.image('Arrow', 'quanJiBiSai/arrow', [4, 4], [100, 100]) { scale: [-1, 1, 1] }], 'lilac', [430, 140]),
  kit.group('Skill', [
    kit.bilingual('Label', '技能点', 'Skill points', 44, [-60, 0], '#fffaf0') { Text+: { outlineWidth: 6, outlineColor: '#8468cf' } },
    kit.text('Value', '2', 64, [130, 0], '#ffcb52') { Text+: { outlineWidth: 6, outlineColor: '#8468cf' } },
  ]) + kit.bottom { position: [0, 690] },
] + [partRow(id) for id in ids] + [
  kit.textButton('Btn_Play', 'QuanJiBiSai_MainUI.Btn_Play', '开始比赛', 'Fight!', [520, 150], 'coral') + kit.bottom { position: [0, 150] },
  kit.group('teachPanel', [
    kit.group('teachState_1', [
      teachHand('1', [430, 140]) + { children+: [kit.hint('Say', '先挑一位拳手', 'Pick your boxer', 520, [-300, -130])] },
      teachHand('2', [0, 0]) + kit.bottom { position: [0, 150] } + { children+: [kit.hint('Say', '点这里开打', 'Tap to fight', 460, [0, 170])] },
    ]) + kit.fill,
    kit.group('teachState_2', [
      teachHand('Hand', [0, 0]) + kit.bottom { position: [432, 540] } + { children+: [kit.hint('Say', '用技能点升级头盔', 'Spend a point on the helmet', 640, [-300, 150])] },
    ]) + kit.fill,
  ]) + kit.fill { active: false },
]) + kit.fill { active: false, QuanJiBiSai_MainUI: {
  quanJiBiSai_GameControl: '/',
  remainSkinNodeTxt: '#Skill/Value',
  teachPanel: '#teachPanel',
  hpText: '#StatsPill/HP',
  attackText: '#StatsPill/Attack',
  lans_huBi: ['#Part_1/Lamps/Lamp_%d' % j for j in [0, 1, 2]],
  lans_touKui: ['#Part_2/Lamps/Lamp_%d' % j for j in [0, 1, 2]],
  lans_kuiJia: ['#Part_3/Lamps/Lamp_%d' % j for j in [0, 1, 2]],
  lans_huXue: ['#Part_4/Lamps/Lamp_%d' % j for j in [0, 1, 2]],
  mainUI_characters: ['#Lobby_%d' % n for n in ids],
  tx_shengJis: ['#tx_shengJi_%d' % k for k in [1, 2, 3]],
} };

// The result.
local resultTitle(name, texts) = kit.group(name, [
  kit.image('Ribbon', 'quanJiBiSai/ribbon', [0, 0], [1000, 260]),
  kit.text('Win', texts[0], 120, [0, 10], '#fffaf0') { Text+: { outlineWidth: 8, outlineColor: '#9c2f3a' } },
  kit.text('Lose', texts[1], 120, [0, 10], '#fffaf0') { Text+: { outlineWidth: 8, outlineColor: '#3d3a50' } },
], [0, 260]) {
  active: false,
  Animator: { clips: {
    'shengli-cx': { length: 0.36, objects: { Win: { active: [[0, true]] }, Lose: { active: [[0, false]] }, Ribbon: { color: [[0, '#ffffff']] }, '.': { scale: [[0, 0.2], [0.36, 1, 'OutBack']] } } },
    'shengli-daiji': { loop: true, length: 1.2, objects: { Win: { active: [[0, true]] }, Lose: { active: [[0, false]] }, '.': { scale: anim.cycle(1.2, [1, 1.05]) } } },
    'shibai-cx': { length: 0.53, objects: { Win: { active: [[0, false]] }, Lose: { active: [[0, true]] }, Ribbon: { color: [[0, '#9aa1c0']] }, '.': { position: [[0, [0, 300, 0]], [0.53, [0, 0, 0], 'OutBounce']] } } },
    'shibai-daiji': { loop: true, length: 2, objects: { Win: { active: [[0, false]] }, Lose: { active: [[0, true]] }, '.': { rotation: anim.wave([0, 0, 2]) } } },
  } },
};

// The driver and the random-touch checks find a way out of a panel by the "Home" at the end of a button's name.
local result = kit.group('JieSuanUI', [
  kit.image('Shade', 'kit/pill') + kit.fill { Image+: { color: '#2b284299', hittable: true } },
  kit.group('winPanel', [kit.bilingual('Reward', '技能点 +1', 'Skill point +1', 60, [0, 0], '#ffcb52') { Text+: { outlineWidth: 6, outlineColor: '#3d3a50' } }], [0, -80]),
  kit.group('failPanel', [kit.bilingual('Again', '再练练，下次一定行', 'Train up and try again', 56, [0, 0], '#fffaf0') { Text+: { outlineWidth: 6, outlineColor: '#3d3a50' } }], [0, -80]),
  kit.group('gameEndAni_win', []),
  kit.group('gameEndAni_lose', []),
  kit.group('caiDai', [
    kit.image('Ribbon_%d' % k, 'quanJiBiSai/ribbon', [(k - 2.5) * 240, 900], [300, 80]) { rotation: [0, 0, (k % 3 - 1) * 25], Image+: { color: ['#ffcb52', '#82c4f2', '#7fd8b6', '#ffb3c7'][k % 4] } }
    for k in std.range(0, 5)
  ]) { active: false, Animator: { clips: { animation: { objects: {
    ['Ribbon_%d' % k]: { position: [[0, [0, 0]], [2.4, [60 * (k % 2 * 2 - 1), -1900], 'InQuad']], rotation: anim.spin(2.4, [0, 0, 360 * (k % 2 * 2 - 1)]) }
    for k in std.range(0, 5)
  } } } } },
  resultTitle('jieSuanAni_cn', ['胜利！', '失败']),
  resultTitle('jieSuanAni_en', ['YOU WIN!', 'YOU LOSE']),
  kit.textButton('ContinueHome', 'QuanJiBiSai_JieSuanUI.Btn_Contine_Restart', '继续', 'Continue', [460, 150], 'honey') + kit.bottom { position: [0, 520] },
]) + kit.fill { active: false, QuanJiBiSai_JieSuanUI: {
  quanJiBiSai_GameControl: '/',
  winPanel: '#winPanel',
  failPanel: '#failPanel',
  gameEndAni_win: '#gameEndAni_win',
  gameEndAni_lose: '#gameEndAni_lose',
  caiDai: '#caiDai',
  jieSuanAni_cn: '#jieSuanAni_cn',
  jieSuanAni_en: '#jieSuanAni_en',
} };

local upgradeEffect(k) = fx('tx_shengJi_%d' % k, [kit.group('Spin', [star(j) { position: [0.55 * std.cos(j * 1.05), 0.2 * j, 0.55 * std.sin(j * 1.05)] } for j in std.range(0, 5)])], {
  length: 1.6,
  objects: { '.': { scale: [[0, 0.3], [0.3, 1.1, 'OutBack'], [1.6, 0.8]], position: [[0, [0, 0.1, 0]], [1.6, [0, 1.1, 0], 'OutQuad']] }, Spin: { rotation: anim.spin(1.6, [0, 300, 0]) } },
}, position=[0, 0.1, 0]);

kit.game('newAb1_', 'enterGame_quanJiBiSai') {
  QuanJiBiSai_SavaManager: {},
  QuanJiBiSai_GameControl: {
    mainUIObj: '#MainUI',
    gameUIObj: '#GameUI',
    gameUIObj_forward: '#GameUI_forward',
    jieSuanUIObj: '#JieSuanUI',
    quanJiBiSai_SavaManager: '/',
    mainScene: '#MainScene',
    gameScene: '#GameScene',
    aduioClip_duiJu_win: 'quanJiBiSai/boutWon',
    aduioClip_duiJu_lose: 'quanJiBiSai/boutLost',
    aduioClip_fightStart: 'quanJiBiSai/bell',
    aduioClip_defend: 'quanJiBiSai/block',
    aduioClip_beXuanYun: 'quanJiBiSai/dizzy',
    aduioClip_beHit: 'quanJiBiSai/thump',
    aduioClip_attack_normal: 'quanJiBiSai/punch',
    aduioClip_attack_dian: 'quanJiBiSai/zap',
    aduioClip_attack_bing: 'quanJiBiSai/frost',
  },
  children: [
    { name: 'Music', AudioPlayer: { clip: 'quanJiBiSai/music', loop: true, playOnEnable: true, volume: 0.45 } },
    {
      name: 'GameRoot_StartNeedHide',
      active: false,
      children: [
        kit.canvas('GameCanvas', [kit.group('ui', [mainUI, gameUI, result]) + kit.fill]),
        kit.canvas('ForwardCanvas', [forward], 1),
        kit.group('GameSpace', [
          kit.group('MainScene', [
            stage.camera([0, 1.3, 6.7], [0, 0.83, 0], 40, 'lilac') { name: 'LobbyCamera' },
          ] + ring.lobby + [
            { name: 'Stand', position: [0, 0.3, 0], rotation: [0, 18, 0], children: [
              boxer('Lobby_%d' % n, boxers[n - 1], 3) { Animator+: { startState: 'daiji2' } }
              for n in ids
            ] + [upgradeEffect(k) for k in [1, 2, 3]] },
          ]) { active: false },
          kit.group('GameScene', [
            stage.camera([0, 2.1, 6.2], [0, 1.0, 0], 42) { name: 'FightCamera', Sky+: { top: '#8468cf', horizon: '#d2c3f7', bottom: '#b6a1ee', horizonHeight: 0.5 } },
          ] + ring.fight + [
            side('Players', 'Player_', boxers, -76, gap, 'p'),
            side('Enemys', 'Enemy_', rivals, 76, -gap, 'e'),
          ]) { active: false },
        ]),
      ],
    },
  ],
}
