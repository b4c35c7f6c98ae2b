// The two templates of a stage: the stage itself, which finds its levels when it starts, and the model for its results.
local figure = import 'figure.libsonnet';
local kit = import 'kit.libsonnet';
local parts = import 'shell/screens/parts.libsonnet';

local tip = kit.group('TipPanel', [
  kit.group('Hint', [
    kit.image('Way', 'puppet/tipWay', [-250, -325]),
    kit.image('Hand', 'shell/hand', [40, -110]),
    kit.hint('Advice', '把木偶拖到螺旋桨上', 'Drag the puppet into the rotor', 680, [-277, -1320]),
  ]) {
    Animator: { startState: 'show', clips: { show: { length: 2.4, loop: true, objects: { Hand: {
      position: [[0.4, [0, 0]], [0.9, [-280, 70]], [1.3, [-470, -180]], [1.8, [-470, -700]]],
      scale: [[0, 1.2], [0.35, 1], [1.8, 1], [2.1, 1.2]],
      alpha: [[0, 0], [0.2, 1], [1.9, 1], [2.2, 0]],
    } } } } },
  },
]) { active: false };

local levelSign = kit.panel('LevelSign', [280, 126], [kit.text('LevelText', '', 58, [0, 7])], position=[0, parts.topRow]) + kit.top;
local again = parts.cornerButton('Again', 'PuppetSumControl.Btn_ChongLai', -1, [kit.image('Arrow', 'puppet/again', [0, 6])]) {
  position: [252, parts.topRow],
};

// The result screen shows this model at 2.8 times its size and 2 lower than one that it shows at 20 times.
local model = figure.skinned(figure.mannequin, detail=3);
local resultModel = model { children: [{ name: 'Stand', position: [0, 2 / 2.8, 0], scale: 20 / 2.8, children: model.children }] };

{
  stage(number)::
    local package = 'puppet_assetbundle_' + number;
    local stored(name) = { name: name, package: package, resource: 'puppet/%s/%s' % [package, name] };
    [
      stored('puppet_enterGame_puppet_' + number) {
        PuppetSumControl: { gameSapce: 'gameSapce', levelTex: '#LevelText', tipPanel: '#TipPanel', gameUI: '#PuppetUI', canvas: 'PuppetCanvas' },
        children: [
          // The stage's levels are added here when it starts.
          { name: 'PrefabLevels', active: false },
          { name: 'hideObjs' },
          { name: 'gameSapce' },
          kit.canvas('PuppetCanvas', [
            kit.group('PuppetUI', [tip, levelSign, again]) + kit.fill { active: false, Puppet_GameUI: { tipPanel: 'TipPanel' } },
          ]),
        ],
      },
      resultModel + stored('trueMode_1'),
    ],
}
