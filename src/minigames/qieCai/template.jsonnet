local effects = import 'effects.libsonnet';
local kit = import 'kit.libsonnet';
local loaf = import 'loaf.libsonnet';

local loafAt = [90, -40];
// The knife comes down on the loaf's first edge, and the loaf is moved up to it a slice at a time.
local knifeX = loafAt[0] + loaf.edges[1];
local rowY = -440;
local resting = [-385, -205, -15, 175, 370];

local middle(n) = (loaf.edges[n - 1] + loaf.edges[n]) / 2;
local part(n) = kit.image('_' + n, 'qieCai/part' + n, [middle(n), 0]) {
  pivot: loaf.picture(n).pivot,
  // Seen from a little to the left, each cut shows the crumb of the part to its right.
  children: if n == 1 then [] else [
    kit.image('Face', 'qieCai/face', [loaf.edges[n - 1] - middle(n) + 4, -6], [44, loaf.heightAt(loaf.edges[n - 1]) + 4]) {
      // From the part's foot, which is its pivot, not from the middle of its picture.
      anchor: loaf.picture(n).pivot,
      pivot: [0.5, 0],
      active: false,
    },
  ],
};
// After cut k the loaf stands k slices nearer the knife.
local after(k) = { name: 'dao_' + k, children: [{ name: 'p' + n, position: [middle(n) - (loaf.edges[k + 1] - loaf.edges[1]), 0] } for n in std.range(k + 1, 5)] };

local template = {
  name: 'MianBao',
  active: false,
  position: loafAt,
  // The knife is put among the parts, just behind the slice that it is cutting off.
  children: [part(n) for n in [5, 4, 3, 2, 1]] + [{
    name: 'pos',
    children: [
      { name: 'targetPut', children: [{ name: '' + n, position: [resting[n - 1] - loafAt[0], rowY - loafAt[1]] } for n in std.range(1, 5)] },
      after(1),
      after(2),
      after(3),
    ],
  }],
};

kit.game('ab2_', 'enterGame_qieCai') {
  children: [
    kit.canvas('GameCanvas', [
      kit.image('Kitchen', 'qieCai/kitchen'),
      kit.touchArea('PlayArea') + kit.fill {
        qieMianBao_dao: {
          dao: '/GameCanvas/KnifeHolder/Dao',
          daoStartPoint: '/GameCanvas/Marks/Start',
          daoQiePoint: '/GameCanvas/Marks/Cut',
          qieSpeed: 16,
          addQieSpeed: 7,
          slowQieSpeed: 0.25,
          maxQieSpeed: 48,
          curMianBaoPar: '/GameCanvas/Loaves',
          templateMianBao: '/GameCanvas/Loaves/MianBao',
          daoPar: '/GameCanvas/KnifeHolder',
          qieMianBaoClip: kit.numbered('qieCai/chop', 3),
          loafClip: 'qieCai/loaf',
          crumbs: '/GameCanvas/Crumbs',
          streaks: ['/GameCanvas/KnifeHolder/Dao/Streak1', '/GameCanvas/KnifeHolder/Dao/Streak2'],
        },
      },
      kit.image('Board', 'qieCai/board', [0, -270]),
      kit.group('Marks', [{ name: 'Start', position: [knifeX, 300] }, { name: 'Cut', position: [knifeX, loafAt[1] - 8] }]),
      kit.group('Loaves', [template]),
      kit.group('KnifeHolder', [kit.image('Dao', 'qieCai/knife', [knifeX, 300]) {
        pivot: loaf.knifePivot,
        Image+: { color: kit.palette.clear },
        // Ghosts of the knife that trail behind it when it is fast, and the knife itself in front of them.
        children: [kit.image('Streak' + n, 'qieCai/knife') + kit.fill { pivot: loaf.knifePivot, Image+: { color: kit.palette.clear } } for n in [2, 1]]
                  + [kit.image('Blade', 'qieCai/knife') + kit.fill { pivot: loaf.knifePivot }],
      }]),
      effects.onCanvas.puff('#fbe7c0', effects.onDemand {
        sprites: ['qieCai/crumb1', 'qieCai/crumb2', 'qieCai/crumb3'],
        sprite: 'qieCai/crumb1',
        radius: 20,
        speed: [150, 520],
        drag: 1.5,
        gravity: [0, -1600, 0],
        width: [10, 22],
        lifetime: [0.4, 0.7],
        sizeOverLife: 1,
      }) { name: 'Crumbs' },
      kit.hint('Hint', '点一下切面包，点得越快，刀越快', 'Tap to slice the bread; tap faster and the knife speeds up', 860, [0, -330]) + kit.top
      + { UiGroup: {}, HintFade: {} },
    ]),
  ],
}
