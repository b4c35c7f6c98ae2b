// The boxers' equipment. Each of the eleven slots hangs from a bone of the toy figure and holds one object for each
// level, "lv_0" to "lv_3", of which the game shows one. Level 0 is what a boxer wears before any upgrade: gloves
// and nothing else. Leather, then steel, then gold.
local figure = import 'figure.libsonnet';
local m = import 'mesh.libsonnet';

local leather = '#b0703a', strap = '#7a4424', steel = '#c4cde2', rivet = '#6d7894', gold = '#ffc93a', gem = '#e8404c';
local tone = [null, leather, steel, gold];
local trimOf = [null, strap, rivet, gem];
local shine = [figure.material, figure.material, { gloss: 0.9, metal: 0.75, rim: 0.3, rimColor: '#ffffff' }, { gloss: 0.95, metal: 0.85, rim: 0.4, rimColor: '#fff2c0' }];

local piece(level, mesh) = {
  name: 'lv_' + level,
  active: level == 0,
  MeshRenderer: { mesh: mesh, material: shine[level], castsShadows: false },
};
local none = { name: 'lv_0', active: true };

// A glove on the hand bone. At level 0 it takes the boxer's own colour.
local glove(own) = [piece(level, m.group([
  m.ellipsoid([0.105, 0.115, 0.12]) { sides: 10, position: [0, -0.075, 0.015] },
  m.ellipsoid([0.045, 0.065, 0.05]) { sides: 6, position: [-0.08, -0.06, 0.06], rotation: [-30, 0, 20] },
  m.cylinder(0.078, 0.07) { sides: 10, position: [0, 0.01, 0], color: if level == 0 then '#fffaf0' else trimOf[level] },
  if level >= 2 then [m.sphere(0.022) { sides: 5, position: [k * 0.045, -0.1, 0.125], color: trimOf[level] } for k in [-1, 0, 1]],
  if level == 3 then m.extrusion(m.star(0.05, 0.024), 0.02) { position: [0.1, -0.07, 0], rotation: [0, 90, 0], color: '#fffaf0' },
]) { color: if level == 0 then own else tone[level] }) for level in [0, 1, 2, 3]];

// A guard around the forearm.
local bracer = [none] + [piece(level, m.group([
  m.cylinder(0.072 + 0.004 * level, 0.11) { sides: 10, position: [0.008, -0.085, 0] },
  m.torus(0.074 + 0.004 * level, 0.012) { sides: 10, position: [0.008, -0.035, 0], color: trimOf[level] },
  m.torus(0.074 + 0.004 * level, 0.012) { sides: 10, position: [0.008, -0.135, 0], color: trimOf[level] },
  if level == 3 then m.cone(0.025, 0.07) { sides: 5, position: [0.008, -0.085, 0.09], rotation: [90, 0, 0], color: '#fffaf0' },
]) { color: tone[level] }) for level in [1, 2, 3]];

// The helmet on the head bone, whose sphere has its centre 0.3 up and a radius of 0.33.
local helmet = [none] + [piece(level, m.group([
  // It sits above the eyes, which are a little below the head's middle.
  m.lathe([[0.34, 0.42], [0.352, 0.47], [0.325, 0.55], [0.24, 0.615], [0.12, 0.655], [0, 0.665]], 1) { sides: 14 },
  m.torus(0.342, 0.025) { sides: 14, position: [0, 0.425, 0], color: trimOf[level] },
  // Ear guards, and a crest from level 2.
  m.ellipsoid([0.05, 0.12, 0.1]) { sides: 6, position: [0.325, 0.33, -0.02], mirror: true },
  if level >= 2 then m.box([0.05, 0.1, 0.42], 0.025) { position: [0, 0.68, -0.02], color: trimOf[level] },
  if level == 3 then m.extrusion(m.star(0.08, 0.038), 0.03) { position: [0, 0.53, 0.28], rotation: [-35, 0, 0], color: gem },
]) { color: tone[level] }) for level in [1, 2, 3]];

// The plate over the chest bone, and the pads on the shoulders.
local vest = [none] + [piece(level, m.group([
  m.lathe([[0.228, -0.04], [0.236, 0.1], [0.212, 0.22], [0.12, 0.27]], 1) { sides: 12, scale: [1, 1, 0.86] },
  m.torus(0.23, 0.016) { sides: 12, scale: [1, 1, 0.86], position: [0, -0.03, 0], color: trimOf[level] },
  if level >= 2 then m.box([0.03, 0.22, 0.03], 0.01) { position: [0, 0.1, 0.205], color: trimOf[level] },
  if level == 3 then m.extrusion(m.star(0.07, 0.032), 0.03) { position: [0, 0.12, 0.205], color: gem },
]) { color: tone[level] }) for level in [1, 2, 3]];
local pads = [none] + [piece(level, m.group([
  m.ellipsoid([0.1, 0.07, 0.11]) { sides: 8, position: [0.235, 0.2, 0], rotation: [0, 0, -20], mirror: true },
  if level >= 2 then m.sphere(0.025) { sides: 5, position: [0.27, 0.26, 0], mirror: true, color: trimOf[level] },
  if level == 3 then m.cone(0.035, 0.09) { sides: 5, position: [0.28, 0.3, 0], rotation: [0, 0, -25], mirror: true, color: '#fffaf0' },
]) { color: tone[level] }) for level in [1, 2, 3]];

// A knee pad at the top of the shin, and a boot on the foot.
local knee = [none] + [piece(level, m.group([
  m.ellipsoid([0.085, 0.075, 0.06]) { sides: 8, position: [0, -0.01, 0.045] },
  if level >= 2 then m.sphere(0.02) { sides: 5, position: [0, -0.01, 0.105], color: trimOf[level] },
]) { color: tone[level] }) for level in [1, 2, 3]];
local boot = [none] + [piece(level, m.group([
  m.dome(1) { sides: 10, scale: [0.108, 0.14, 0.168], position: [0, -0.105, 0.045] },
  m.cylinder(0.08, 0.12) { sides: 10, position: [0, -0.04, 0] },
  m.torus(0.08, 0.014) { sides: 10, position: [0, 0.02, 0], color: trimOf[level] },
  if level == 3 then m.extrusion(m.star(0.04, 0.018), 0.02) { position: [0.1, -0.06, 0.03], rotation: [0, 90, 0], color: gem },
]) { color: tone[level] }) for level in [1, 2, 3]];

local slot(name, levels) = { name: name, children: levels };

{
  // The slots of each part, in the order the game dresses them.
  slots: {
    huBi: ['zuoshou', 'zuoq', 'youshou', 'youq'],
    touKui: ['touk'],
    xiongJia: ['kaijia', 'jianb'],
    huXue: ['zuoxi', 'zuojiao', 'youxig', 'youjiao'],
  },
  // Members for figure.skinned's perBone: the slots on each bone. `own` is the colour of the plain gloves.
  perBone(own):: function(bone)
    local on = {
      forearmL: [slot('zuoshou', bracer)],
      handL: [slot('zuoq', glove(own))],
      forearmR: [slot('youshou', bracer)],
      handR: [slot('youq', glove(own))],
      head: [slot('touk', helmet)],
      chest: [slot('kaijia', vest), slot('jianb', pads)],
      shinL: [slot('zuoxi', knee)],
      footL: [slot('zuojiao', boot)],
      shinR: [slot('youxig', knee)],
      footR: [slot('youjiao', boot)],
    };
    { [if bone.key in on then 'children']+: on[bone.key] },
}
