local kit = import 'kit.libsonnet';
local m = import 'mesh.libsonnet';
local stage = import 'stage.libsonnet';

// A keyboard lying on a desk, its rows running along x and away from the player along z, a unit to a key; a sheet
// stands behind it with the typed text. Each key's cap sinks into its well under the finger.
local pitch = 1.0, gap = 0.1, capHeight = 0.34;
local rows = [
  [['1|!'], ['2|@'], ['3|#'], ['4|$'], ['5|%'], ['6|^'], ['7|&'], ['8|*'], ['9|('], ['0|)'], ['delete', 1.5, '←']],
  [['Q'], ['W'], ['E'], ['R'], ['T'], ['Y'], ['U'], ['I'], ['O'], ['P'], ['-|_', 1.5]],
  [['caps', 1.25, 'Aa'], ['A'], ['S'], ['D'], ['F'], ['G'], ['H'], ['J'], ['K'], ['L'], ['return', 1.25, ['回车', 'enter']]],
  [['shift', 1.5, '⇧'], ['Z'], ['X'], ['C'], ['V'], ['B'], ['N'], ['M'], [',|?'], ['.|!'], ["'|:", 1]],
  [[' ', 6, '']],
];
local rowWidth(row) = std.foldl(function(sum, key) sum + (if std.length(key) > 1 then key[1] else 1) * pitch, row, 0);
local hues = { delete: 'coral', return: 'mint', caps: 'honey', shift: 'honey', ' ': 'sky' };
local call(handler) = [{ call: handler }];

// The label that a key's cap shows: both characters of a pair, the shifted one small above.
local label(text, shown) =
  local parts = std.split(text, '|');
  if std.isArray(shown) then [kit.bilingual('Label', shown[0], shown[1], 40, [0, -4])]
  else if shown != null then [kit.text('Label', shown, 64, [0, -6])]
  else if std.length(parts) == 2 then [kit.text('Label', parts[0], 56, [-14, -22]), kit.text('Shifted', parts[1], 40, [20, 26], '#3d3a50a0')]
  else [kit.text('Label', text, 64, [0, -4])];

local key(text, x, z, span, shown) =
  local width = span * pitch - gap, hue = if text in hues then hues[text] else 'cream';
  {
    name: 'Key ' + (if text == ' ' then 'space' else text),
    position: [x, 0, z],
    BoxCollider: { size: [span * pitch, 0.6, pitch], center: [0, 0.2, 0] },
    TouchableV2: { eventiTocco: {
      onPress: call('PulsanteTastiera.Premi') + (if text == 'delete' then call('Tastiera.StartCancella') else []),
      onRelease: call('PulsanteTastiera.Lascia') + (if text == 'delete' then call('Tastiera.StopCancella') else []),
    } },
    PulsanteTastiera: {
      lettera: text,
      tastiera: '/',
      pulsante: 'Cap',
      velocitaPressione: 0.06,
      curvaPressione: 'OutQuad',
      velocitaLascia: 0.14,
      curvaLascia: 'OutBack',
      randomPitch: 0.15,
      suonoPremuto: kit.numbered('daZi/down', 4),
      suonoLasciato: kit.numbered('daZi/up', 4),
    },
    children: [{
      name: 'Cap',
      MeshRenderer: { mesh: m.box([width, capHeight, pitch - gap], 0.12) { position: [0, capHeight / 2, 0] }, material: stage.plastic(kit.palette[hue].light) { gloss: 0.5 } },
      children: [{
        name: 'Face',
        position: [0, capHeight + 0.005, 0],
        rotation: [90, 0, 0],
        scale: 0.006,
        size: [width / 0.006, (pitch - gap) / 0.006],
        Canvas: { space: 'World', sortingOrder: 1 },
        children: label(text, shown),
      }],
    }],
  };

local rowKeys(r) =
  local row = rows[r], left = -rowWidth(row) / 2;
  [
    local before = std.foldl(function(sum, k) sum + (if std.length(k) > 1 then k[1] else 1) * pitch, row[0:i], 0);
    local span = if std.length(row[i]) > 1 then row[i][1] else 1;
    key(row[i][0], left + before + span * pitch / 2, -r * pitch, span, if std.length(row[i]) > 2 then row[i][2] else null)
    for i in std.range(0, std.length(row) - 1)
  ];

local board = { width: rowWidth(rows[0]) + 0.6, depth: std.length(rows) * pitch + 0.6 };

kit.olderToy('enterGame_jianPan', 'daZi', '键盘', 'Keyboard', 'sky') {
  Tastiera: { scritta: 'Sheet/Page/Text', tempoRipetizione: 0.15 },
  children: [
    stage.camera([0, 26, -17.5], at=[0, 0, 2.0], fieldOfView=40, hue='sky'),
    stage.light(softness=0.12) { Light+: { intensity: 0.9, shadowStrength: 0.45 } },
    stage.backdrop('Desk', m.plane([60, 60]), stage.wood('#e3b57c', 6) { rim: 0 }, [0, -0.35, 10]),
    stage.solid('Board', m.box([board.width, 0.5, board.depth], 0.25), stage.plastic(kit.palette.sky.mid) { gloss: 0.6 }, [0, -0.3, -(std.length(rows) - 1) * pitch / 2]),
    // Beside the keyboard on the desk, nearer the player.
    { name: 'Plant', position: [-3.3, -0.3, -6.6], rotation: [90, 0, 0], SpriteRenderer: { sprite: 'wood/plant', size: [3.4, 3.4] } },
    { name: 'Pencil', position: [2.6, -0.3, -6.2], rotation: [90, -14, 0], SpriteRenderer: { sprite: 'wood/pencil', size: [5, 1.08] } },
    kit.group('Keys', std.flattenArrays([rowKeys(r) for r in std.range(0, std.length(rows) - 1)])),
    // The sheet leans on a stand behind the keyboard, towards the player; the newest lines stay in view at its foot.
    {
      name: 'Sheet',
      position: [0, 2.3, 5.6],
      rotation: [60, 0, 0],
      scale: 0.0105,
      size: [1000, 760],
      Canvas: { space: 'World' },
      children: [
        kit.image('Paper', 'daZi/paper') + kit.fill,
        {
          name: 'Page',
          size: [860, 610],
          position: [20, -30],
          Mask: { showGraphic: false },
          PaginaScritta: { scritta: 'Text' },
          Image: { color: kit.palette.clear },
          children: [kit.text('Text', '|', 68) + kit.fill + { Text+: { wrap: true, align: [0, 0], lineSpacing: 1.1 } }],
        },
      ],
    },
  ],
}
