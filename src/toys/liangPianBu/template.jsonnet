local effects = import 'effects.libsonnet';
local kit = import 'kit.libsonnet';
local m = import 'mesh.libsonnet';
local p = kit.palette;

// The camera sees 10 units from top to bottom at 9:16 and more at 20:9. The cloth reaches past every edge; its top
// row lies deeper than its bottom one, so that each row hangs over the one above it as scales do.
local radius = 0.22, row = 0.32, cloth = { left: -3.0, top: 6.5, right: 3.1, bottom: -6.6 };

// A shallow cup of foil: its face bulges towards local +y and its back towards -y, so a turn about x by a half
// turn shows the other side.
local face = m.lathe([[0, 0.045], [0.15, 0.036], [0.25, 0]]) { sides: 14 };
local back = m.lathe([[0.25, 0], [0.15, -0.03], [0, -0.038]]) { sides: 14 };

local sequin = {
  name: 'Sequin',
  active: false,
  layer: 'NoRays',
  rotation: [90, 0, 0],
  SphereCollider: { radius: radius - 0.03, isTrigger: true },
  // Each sequin hangs a little askew on its thread, so that no two catch the light alike.
  children: [kit.group('Foil', [
    { name: 'Face', MeshRenderer: { mesh: face, material: 'liangPianBu/face', castsShadows: false } },
    { name: 'Back', MeshRenderer: { mesh: back, material: 'liangPianBu/back', castsShadows: false } },
    // The hole that the thread goes through, on the face's upper edge.
    { name: 'Hole', position: [0, 0.04, 0.16], MeshRenderer: { mesh: m.cylinder(0.035, 0.02), material: 'liangPianBu/thread', castsShadows: false } },
  ])],
};

kit.olderToy('enterGame_liangPianBu', 'liangPianBu', '亮片布', 'Sequin Cloth', 'sky') {
  children: [
    { name: 'Camera', position: [0, 0, -10], Camera: { orthographic: true, orthographicSize: 5 } },
    { name: 'Light', rotation: [38, 30, 0], Light: { intensity: 1.05, shadowStrength: 0 } },
    sequin,
    { name: 'Up', rotation: [90, 0, 0] },
    { name: 'Down', rotation: [-90, 0, 0] },
    { name: 'TopLeft', position: [cloth.left, cloth.top, 3.6] },
    { name: 'BottomRight', position: [cloth.right, cloth.bottom, 3] },
    kit.group('Sequins', [], [0, 0, 3]),
    // Where the stroke is read: the plane z = 0, where the brush goes.
    {
      name: 'Cloth',
      BoxCollider: { size: [16, 18, 0.1] },
      Touchable: {
        onPress: [{ target: '#Brush', call: 'Sequin.OnPress' }],
        onKeep: [{ target: '#Brush', call: 'Sequin.Tocca' }],
        onRelease: [{ target: '#Brush', call: 'Sequin.FinisciTratto' }],
      },
    },
    {
      name: 'Brush',
      layer: 'NoRays',
      // It reaches through every depth at which a sequin may lie, and not forward to the plane that reads the stroke.
      CapsuleCollider: { radius: 0.2, height: 10, center: [0, 0, 6], axis: 'z', isTrigger: true },
      Sequin: {
        templateSequin: '#Sequin',
        direzioneOrientatoInBasso: '#Down',
        direzioneOrientatoInAlto: '#Up',
        myTrans: '.',
        angoloAltoSx: '#TopLeft',
        angoloBassoDx: '#BottomRight',
        containerSequin: '#Sequins',
        gapTraRighe: row,
        // Neighbours in a row lie one diameter apart.
        distanzaTraFili: radius,
        raggioSequin: radius,
        coloriCausali: [p.coral.dark, p.sky.dark, p.lilac.dark, p.mint.dark, p.honey.dark, '#e0609a'],
        materialeSequin: 'liangPianBu/face',
        riflesso: '#Glare',
        riflessoSprite: '#Glare',
        sogliaVibra: 0.05,
        fruscii: kit.numbered('liangPianBu/rustle', 4),
        scintilla: '#Glint',
        suggerimento: '#Hint',
      },
    },
    effects.inWorld.sparkle('#fffaf0', effects.onDemand { radius: 0.15, speed: [0.6, 2.2], width: [0.12, 0.26] }) { name: 'Glint' },
    { name: 'Glare', position: [0, 0, 2.45], SpriteRenderer: { sprite: 'liangPianBu/glare', size: [12, 9], sortingOrder: 10, blend: 'Add' } },
    kit.canvas('GameCanvas', [
      kit.hint('Hint', '手指上下抚过亮片，翻出另一面', 'Stroke the sequins up or down to turn them over', 900, [0, 150])
      + kit.bottom,
    ]),
  ],
}
