local anim = import 'anim.libsonnet';
local effects = import 'effects.libsonnet';
local kit = import 'kit.libsonnet';

// Pixels from the screen's middle. The plates stand on the shelf at the top, the cake is built on the stand in the
// middle, and the tray of twelve foods fills the counter below it.
local platesY = 540, plateXs = [-355, 0, 355], plateScale = 1.15;
local work = [0, 60];
local workScale = 2;
local buttonsY = 120, buttonsX = 430;
local kIntroSeconds = 15;

// The twelve foods: id, sprite, Chinese and English names. The tray has a column for each kind.
local foods = [
  [9, '9_面包_海绵', '海绵蛋糕', 'Sponge'],
  [10, '10_面包_巧克力', '巧克力蛋糕', 'Choc cake'],
  [11, '11_面包_彩虹', '彩虹蛋糕', 'Rainbow'],
  [0, '0_奶油_香草', '香草奶油', 'Vanilla'],
  [1, '1_奶油_草莓', '草莓奶油', 'Pink cream'],
  [2, '2_奶油_抹茶', '抹茶奶油', 'Matcha'],
  [3, '3_水果_草莓', '草莓', 'Strawberry'],
  [4, '4_水果_蓝莓', '蓝莓', 'Blueberry'],
  [5, '5_水果_樱桃', '樱桃', 'Cherry'],
  [6, '6_巧克力_板', '巧克力板', 'Choc bar'],
  [7, '7_巧克力_棒', '巧克力棒', 'Choc sticks'],
  [8, '8_巧克力_心', '巧克力心', 'Choc heart'],
];
local columnXs = [-390, -130, 130, 390], rowYs = [-455, -640, -825], hues = ['honey', 'sky', 'coral', 'wood'];
local sprite(id) = 'moKuai/' + [food[1] for food in foods if food[0] == id][0];
// Where a food's picture sits in the tray, and how large it is drawn there.
local buttonAt(index) = [columnXs[std.floor(index / 3)], rowYs[index % 3]];
local pictureUp = 24;
local pictureSizes = {
  '0': [190, 102],
  '1': [190, 102],
  '2': [190, 102],
  '3': [82, 90],
  '4': [84, 78],
  '5': [74, 100],
  '6': [54, 112],
  '7': [60, 112],
  '8': [60, 112],
  '9': [150, 128],
  '10': [150, 128],
  '11': [150, 128],
};

local foodButton(index) =
  local food = foods[index], id = food[0], at = buttonAt(index);
  kit.image('%d_btn' % id, 'moKuai/tile-' + hues[std.floor(index / 3)], at, [236, 176]) {
    Image+: { hittable: true },
    tianPinDanGao_foodBtn: { enterGame_TianPinDanGao_1: '/' },
    Button: { face: 'Face' },
    children: [
      kit.group('Face', [
        kit.image('Picture', sprite(id), [0, pictureUp], pictureSizes[std.toString(id)]),
        kit.bilingual('Name', food[2], food[3], 30, [0, -53]) { size: [196, 40], Text+: { shrinkToFit: true } },
      ]),
    ],
  };

// The cake's slots, in the work area's own pixels.
local creamAt = [0, 61], chocolateAt = [[-70, 100], [70, 100]];
local slot(name, position, sprite) = kit.image(name, sprite, position) { active: false };

local trigger(name, position, size) = { name: name, position: position, BoxCollider2D: { size: size, isTrigger: true } };

local roundButton(name, call, sprite, chinese, english, x) = kit.touchArea(name, [180, 180]) {
  position: [x, buttonsY],
  active: false,
  Button: { face: 'Face', pressedScale: 0.86, clicked: [{ call: call }] },
  children: [
    kit.group('Face', [
      kit.image('Disc', sprite),
      kit.image('Pill', 'kit/pill', [0, -118], [170, 58]) {
        Image+: { color: '#fffaf0e0' },
        children: [kit.bilingual('Label', chinese, english, 34) + kit.fill { Text+: { shrinkToFit: true } }],
      },
    ]),
  ],
};

// ---------------------------------------------------------------------------------------------------------------
// The introduction: a hand builds one cake to show how, and serves it to the first plate.
local onScreen(id) = local index = [i for i in std.range(0, 11) if foods[i][0] == id][0], at = buttonAt(index); [at[0], at[1] + pictureUp];
// From a place on the cake, in the demo cake's pixels, to a point on the screen, as an offset in those pixels.
local fromCake(place, point) = [(point[0] - work[0]) / workScale - place[0], (point[1] - work[1]) / workScale - place[1]];
local minus(a, b) = [a[0] - b[0], a[1] - b[1]];

local berry1 = [-62, 66], berry2 = [54, 74], stickAt = chocolateAt[1];
local toServe = [buttonsX, buttonsY];
local firstPlate = [plateXs[0], platesY + 60 * plateScale];

// What the hand carries: food, its place on the cake, when it is taken and when it lands, and its scale in the hand
// as a share of its scale on the cake.
local demoItems = [
  ['Base', 9, [0, 0], 3.45, 4.5, 0.5],
  ['Cream', 0, creamAt, 5.45, 6.5, 1],
  ['Berry1', 3, berry1, 7.45, 8.3, 1],
  ['Berry2', 3, berry2, 8.95, 9.7, 1],
  ['Stick', 7, stickAt, 10.45, 11.3, 1],
];
local screenOf(place) = [work[0] + workScale * place[0], work[1] + workScale * place[1]];
local handPath = [[2.9, [-300, -560]]] + std.flattenArrays([
  local button = onScreen(item[1]), place = screenOf(item[2]), taken = item[3], put = item[4];
  [[taken - 0.35, button], [taken + 0.15, button], [put - 0.1, place], [put + 0.25, [place[0] + 70, place[1] - 80]]]
  for item in demoItems
]) + [[12.0, toServe], [12.4, toServe], [12.9, [300, -200]]];
local presses = [item[3] - 0.05 for item in demoItems] + [12.15];

// A food carried from its button to its place on the cake: it shows when it is taken, rides with the hand and lands.
local carried(id, place, takenAt, putAt, carriedScale) = {
  local button = fromCake(place, onScreen(id)),
  active: [[0, false], [takenAt, true, 'Step']],
  position: [[takenAt, button], [takenAt + 0.15, button], [putAt - 0.1, [0, 14]], [putAt, [0, 0], 'InQuad']],
  scale: [
    [takenAt, carriedScale * 0.6],
    [takenAt + 0.15, carriedScale, 'OutBack'],
    [putAt - 0.05, carriedScale],
    [putAt + 0.08, [1.15, 0.82]],
    [putAt + 0.35, 1, 'OutBack'],
  ],
};
local demoFood(item) = kit.image(item[0], sprite(item[1]), item[2]) {
  scale: if item[1] >= 9 then 2 else 1,
  active: false,
  keys:: carried(item[1], item[2], item[3], item[4], item[5]),
};

local step(name, chinese, english, from, to) = kit.hint(name, chinese, english, 760, [0, 420]) {
  active: false,
  keys:: {
    active: [[0, false], [from, true, 'Step'], [to, false, 'Step']],
    scale: [[from, 0.6], [from + 0.3, 1, 'OutBack'], [to - 0.2, 1], [to, 0.8]],
  },
};

local introParts = [
  // The title, at first.
  kit.image('Ribbon', 'moKuai/ribbon', [0, 250]) {
    children: [
      kit.bilingual('Title', '甜品蛋糕', 'Cake Maker', 66, [0, -2], '#fffaf0') { size: [560, 90] },
      kit.bilingual('Tagline', '做一块你自己的甜品吧', 'Build a dessert of your own', 40, [0, -120]) { size: [700, 60] },
    ],
    keys:: {
      active: [[0, true], [2.8, false, 'Step']],
      scale: [[0, 0], [0.5, 1, 'OutBack'], [2.4, 1], [2.8, 0, 'InBack']],
      rotation: [[0.5, 0], [0.9, 3], [1.4, -2], [1.9, 0]],
    },
  },
  // The demo cake, built where the real one will be.
  kit.group('Demo', [
    // The cream first, the chocolate behind the fruit, as on the real cake.
    [demoFood(demoItems[i]) for i in [0, 1, 4, 2, 3]],
  ], work) {
    scale: workScale,
    keys:: {
      local to = minus(firstPlate, work),
      active: [[0, true], [14.9, false, 'Step']],
      position: [[12.3, [0, 0]], [12.65, [to[0] / 2, to[1] + 160], 'OutQuad'], [13.0, to, 'InQuad']],
      local on = 0.35 * plateScale,
      scale: [[12.3, 1], [12.9, on, 'InOutQuad'], [13.05, [on * 1.2, on * 0.8]], [13.3, on, 'OutBack'], [14.5, on], [14.9, 0, 'InBack']],
    },
  },
  effects.onCanvas.sparkle('#ffcb52') {
    name: 'IntroSparkle',
    position: firstPlate,
    active: false,
    keys:: { active: [[0, false], [13.0, true, 'Step']] },
  },
  kit.image('Hand', 'moKuai/hand') {
    active: false,
    keys:: {
      active: [[0, false], [2.9, true, 'Step'], [13.0, false, 'Step']],
      position: [[key[0], key[1]] for key in handPath],
      scale: [[0, 1]] + std.flattenArrays([[[t - 0.08, 1], [t, 0.82], [t + 0.12, 1]] for t in presses]),
    },
  },
  step('Step1', '① 先放一块蛋糕胚', '1. First, a cake base', 2.9, 4.9),
  step('Step2', '② 挤上奶油', '2. Then some cream', 4.9, 6.8),
  step('Step3', '③ 摆上水果', '3. Add fruit', 6.8, 9.9),
  step('Step4', '④ 插上巧克力', '4. Top with chocolate', 9.9, 11.7),
  step('Step5', '⑤ 点这里上菜！', '5. Tap here to serve!', 11.7, 13.4),
  step('Step6', '轮到你啦！按住食物拖到蛋糕上', 'Your turn! Drag foods onto the stand', 13.4, 15.2),
  { name: 'Music', AudioPlayer: { clip: 'moKuai/intro', playOnEnable: true } },
];
// One animator on the introduction moves all of its parts, since a part that it hides would stop an animator of its own.
local keysOf(parts, prefix) = std.foldl(function(all, part)
                                          all
                                          + (if std.objectHasAll(part, 'keys') then { [prefix + part.name]: part.keys } else {})
                                          + (if std.objectHas(part, 'children') then keysOf(std.flattenArrays([if std.isArray(c) then c else [c] for c in part.children]), prefix + part.name + '/') else {}),
                                        parts,
                                        {});
local intro = kit.group('Intro', introParts) {
  active: false,
  Animator: { startState: 'show', clips: { show: {
    length: kIntroSeconds,
    objects: keysOf(introParts, ''),
    events: std.sort([[t, 'DemoPressed'] for t in presses]
                     + [[item[4], 'DemoLanded', { Base: 'bread', Cream: 'cream', Berry1: 'fruit', Berry2: 'fruit', Stick: 'chocolate' }[item[0]]] for item in demoItems]
                     + [[13.0, 'DemoServed']], function(event) event[0]),
  } } },
};

kit.game('ab3_', 'enterGame_moKuai') {
  PhysicsScale2D: { unitsPerMeter: 100 },
  enterGame_tianPinDanGao: {
    foodImgs: [sprite(id) for id in std.range(0, 11)],
    handFoodImg: '#Held',
    mousePoint: '#mousePoint',
    curQiaoKeLi_1: '#curQiaoKeLi_1',
    curQiaoKeLi_2: '#curQiaoKeLi_2',
    curMianBaoImg: '#mianBao',
    curNaiPaoImg: '#curNaiPaoImg',
    curShuiGuoImg_1: '#curShuiGuoImg_1',
    curShuiGuoImg_2: '#curShuiGuoImg_2',
    curShuiGuoImg_3: '#curShuiGuoImg_3',
    aniObj: '#Intro',
    btn_canel: '#btn_canel',
    btn_next: '#btn_next',
    curFoodPar: '#curFoodPar',
    panZi_1: '#panZi_1',
    panZi_2: '#panZi_2',
    panZi_3: '#panZi_3',
    breadClips: kit.numbered('moKuai/bread', 3),
    creamClips: kit.numbered('moKuai/cream', 3),
    fruitClips: kit.numbered('moKuai/fruit', 4),
    chocolateClips: kit.numbered('moKuai/chocolate', 3),
    serveClip: 'moKuai/serve',
    clearClip: 'moKuai/clear',
    dropPuff: '#Puff',
    serveSparkle: '#Sparkle',
    heldShadow: '#Lifted',
    stand: '#Stand',
  },
  children: [
    kit.canvas('GameCanvas', [
      kit.image('Kitchen', 'moKuai/kitchen', size=[1080, 2400]),
      // The plates hold nothing but a served dessert.
      [kit.image('panZi_%d' % (i + 1), 'moKuai/plate', [plateXs[i], platesY]) { scale: plateScale } for i in std.range(0, 2)],
      kit.image('Stand', 'moKuai/stand', [work[0], work[1] - 206]),
      trigger('curFoodArea_common', [0, 80], [640, 520]),
      trigger('curFoodArea_firuts', [0, 170], [380, 40]),
      kit.group('curFoodPar', [
        slot('mianBao', [0, 0], sprite(9)),
        slot('curNaiPaoImg', creamAt, sprite(0)),
        slot('curQiaoKeLi_1', chocolateAt[0], sprite(6)),
        slot('curQiaoKeLi_2', chocolateAt[1], sprite(6)),
        [slot('curShuiGuoImg_%d' % i, [0, 80], sprite(3)) for i in std.range(1, 3)],
      ], work) { scale: workScale },
      roundButton('btn_canel', 'enterGame_tianPinDanGao.ClearFood', 'moKuai/clear', '清空', 'Clear', -buttonsX),
      roundButton('btn_next', 'enterGame_tianPinDanGao.NextFood', 'moKuai/serve', '上菜', 'Serve', buttonsX),
      kit.group('Tray', [foodButton(i) for i in std.range(0, 11)]),
      effects.onCanvas.puff('#fdf1dc', effects.onDemand),
      effects.onCanvas.sparkle('#ffcb52', effects.onDemand),
      intro,
      {
        name: 'mousePoint',
        active: false,
        scale: 2,
        BoxCollider2D: { size: [100, 100], isTrigger: true },
        tianPinDanGao_UiFromMouse: {
          enterGame_TianPinDanGao_1: '/',
          canvas: '/GameCanvas',
          canvasRectTransform: '/GameCanvas',
          curFoodPar: '#curFoodPar',
        },
        children: [kit.shadow([0, -60], [120, 34]) { name: 'Lifted' }, kit.image('Held', sprite(9))],
      },
    ]),
  ],
}
