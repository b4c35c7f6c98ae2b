local kit = import 'kit.libsonnet';
local m = import 'mesh.libsonnet';
local p = kit.palette;
local stage = import 'stage.libsonnet';

// The camera sees 10 units from top to bottom at 9:16, more at 20:9; the sequins lie at z = 0, packed as coins are.
local radius = 0.22, row = 0.38, board = { left: -2.95, top: 6.4, right: 3.05, bottom: -6.5 };

// A shallow cup of foil: the face that the board's colour tints looks at the viewer until the sequin is turned, and
// then the underside takes its place.
local face = m.lathe([[0, 0.07], [0.13, 0.05], [0.205, 0]]) { sides: 12, rotation: [-90, 0, 0] };
local back = m.lathe([[0.205, 0], [0, 0.06]]) { sides: 12, rotation: [-90, 0, 0] };
local foil = { color: p.white, gloss: 0.92, metal: 0.55, rim: 0.35, rimColor: '#ffffff' };

local sequin = {
  name: 'Sequin',
  active: false,
  layer: 'NoRays',
  SphereCollider: { radius: radius - 0.02 },
  children: [
    stage.solid('sprite', face, foil) {
      MeshRenderer+: { castsShadows: false },
      children: [stage.solid('Underside', back, foil { gloss: 0.96, metal: 0.25, rim: 0.5 }) { MeshRenderer+: { castsShadows: false } }],
    },
  ],
};

kit.game('ab2_', 'enterGame_linPian') {
  enterGame_linPian: { trigerObj: '#Trigger' },
  children: [
    { name: 'Camera', position: [0, 0, -10], Camera: { orthographic: true, orthographicSize: 5 } },
    stage.light(softness=0.2) { Light+: { shadowStrength: 0, intensity: 1.05 } },
    sequin,
    { name: 'Facing', rotation: [0, 180, 0] },
    { name: 'TopLeft', position: [board.left, board.top, 0] },
    { name: 'BottomRight', position: [board.right, board.bottom, 0] },
    kit.group('Sequins', []),
    // The cloth that the sequins are sewn on, a shade darker than they are.
    stage.backdrop('Cloth', m.quad([14, 16]), stage.matte('#b8b0b4') { rim: 0 }, [0, 0, 0.3]),
    // Where the stroke is read: its face is the sequins' plane, so that a press is already where the trigger goes.
    {
      name: 'Board',
      position: [0, 0, 0.05],
      BoxCollider: { size: [14, 16, 0.1] },
      Touchable: {
        onPress: [{ target: '#Trigger', call: 'ControllerPeliNuovo.OnPress' }],
        onKeep: [{ target: '#Trigger', call: 'ControllerPeliNuovo.Tocca' }],
        onRelease: [{ target: '#Trigger', call: 'ControllerPeliNuovo.FinisciTratto' }],
      },
    },
    {
      name: 'Trigger',
      active: false,
      layer: 'NoRays',
      SphereCollider: { radius: 0.2, isTrigger: true },
      AudioPlayer: { clip: 'linPian/rustle1' },
      ControllerPeliNuovo: {
        templateSequin: '#Sequin',
        direzioneIniziale: '#Facing',
        myTrans: '.',
        angoloAltoSx: '#TopLeft',
        angoloBassoDx: '#BottomRight',
        containerSequin: '#Sequins',
        gapTraRighe: row,
        // Neighbours in a row are one diameter apart.
        distanzaTraFili: radius,
        raggioSequin: radius,
        coloriCausali: [p.coral.mid, p.sky.mid, p.lilac.mid, p.mint.mid, p.honey.mid],
        coloriSotto: ['#ffe07a', '#f2f4ff', '#ffc2dc', '#fff0a0', '#ff9fb4'],
        suonoSequin: '.',
        fruscii: kit.numbered('linPian/rustle', 4),
        sogliaVibra: 0.05,
        toutail: '#Hint',
        stoffa: '#Cloth',
      },
    },
    kit.canvas('GameCanvas', [
      kit.hint('Hint', '用手指抚过亮片，让它们翻面', 'Stroke the sequins to turn them over', 860, [0, 140]) + kit.bottom,
    ]),
  ],
}
