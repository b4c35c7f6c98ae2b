// The fourteen sheets, in the order of play. A letter is a bubble of that hue; bubbles in a row stand two columns
// apart. Rows that are shifted against each other pack as a honeycomb, unless the sheet is `square`.
local hues = { b: 'sky', m: 'mint', v: 'lilac', r: 'coral', y: 'honey', g: 'leaf', w: 'wood', c: 'cream' };

local sheet(name, film, backdrop, picture, square=false) =
  local rows = std.split(picture, '\n');
  local rowStep = if square then 1 else 0.87;
  local cells = [
    { x: column / 2, y: row * rowStep, hue: hues[rows[row][column]] }
    for row in std.range(0, std.length(rows) - 1)
    for column in std.range(0, std.length(rows[row]) - 1)
    if rows[row][column] != ' ' && rows[row][column] != '.'
  ];
  local right = std.foldl(function(most, cell) if cell.x > most then cell.x else most, cells, 0);
  local bottom = cells[std.length(cells) - 1].y;
  local pitch = std.floor(std.min(170, std.min(1000 / (right + 1.5), 1540 / (bottom + 1.5))));
  {
    name: name,
    film: film,
    backdrop: backdrop,
    // The distance between neighbours, and where each bubble is from the sheet's middle.
    pitch: pitch,
    size: [(right + 1.5) * pitch, (bottom + 1.5) * pitch],
    bubbles: [
      { x: std.floor((cell.x - right / 2) * pitch), y: std.floor((bottom / 2 - cell.y) * pitch), hue: cell.hue }
      for cell in cells
    ],
  };

[
  sheet('classic', 'sky', 'mint', |||
    b b b b b b b
    .b b b b b b
    b b b b b b b
    .b b b b b b
    b b b b b b b
    .b b b b b b
    b b b b b b b
    .b b b b b b
    b b b b b b b
    .b b b b b b
    b b b b b b b
  |||),
  sheet('heart', 'coral', 'lilac', |||
    ..r r     r r
    .r c r   r r r
    r c r r r r r r
    .r r r r r r r
    ..r r r r r r
    ...r r r r r
    ....r r r r
    .....r r r
    ......r r
    .......r
  |||),
  sheet('rainbow', 'cream', 'sky', |||
    r r r r r r
    r r r r r r
    y y y y y y
    y y y y y y
    g g g g g g
    m m m m m m
    b b b b b b
    b b b b b b
    v v v v v v
  |||, square=true),
  sheet('kitten', 'honey', 'lilac', |||
    .w           w
    w r y y y y r w
    .y y y w y y y
    y y y y y y y y
    .y b y y y b y
    y y y c c y y y
    .r y c r c y r
    ..y y c c y y
    ...y y y y y
  |||),
  sheet('cone', 'cream', 'coral', |||
    .....r
    ..m m m m
    .m m m m m
    m m m m m m
    .v v v v v
    v v v v v v
    .w w w w w
    ..w w w w
    ...w w w
    ....w w
    .....w
  |||),
  sheet('melon', 'leaf', 'honey', |||
    .......r
    ......r r
    .....r r r
    ....r w r r
    ...r r r w r
    ..r w r r r r
    .r r r w r w r
    g c c c c c c g
    .g g g g g g g
  |||),
  sheet('flower', 'mint', 'sky', |||
    ...v v v v
    ..v v v v v
    .v v y y v v
    v v y y y v v
    .v v y y v v
    ..v v v v v
    ...v v v v
    ......g
    .g g g g g g
    ..g g g g g
    .....g g
  |||),
  sheet('fish', 'sky', 'mint', |||
    .....y y
    ....y y y
    ...y b y y
    ..y y y y y
    .r r r r r r
    y y y y y y y
    .r r r r r r
    ..y y y y y
    ....y y y
    .....r r
    ....r r r
    ...r r r r
  |||),
  sheet('mushroom', 'wood', 'mint', |||
    ....r r r r
    ...r c r r r
    ..r r r r c r
    .r c r r r r r
    r r r r c r r r
    .r r r r r r c
    ......w w
    .....w w w
    ....w w w w
    .....w w w
  |||),
  sheet('cactus', 'mint', 'honey', |||
    ......r
    ....g g g
    g   g g g
    g   g g g   g
    g g g g g   g
    ....g g g g g
    ....g g g
    ..r r r r r
    ..w w w w w
    ....w w w
  |||, square=true),
  sheet('butterfly', 'lilac', 'mint', |||
    .v v       v v
    v v v     v v v
    .v y v w v y v
    ..v v v v v v
    ...v v w v v
    ..b b b b b b
    .b r b w b r b
    ..b b     b b
  |||),
  sheet('house', 'cream', 'sky', |||
    ......r
    ....r r r
    ..r r r r r
    r r r r r r r
    ..y y y y y
    ..y b y b y
    ..y y y y y
    ..y y w y y
    g g g w g g g
  |||, square=true),
  sheet('doughnut', 'wood', 'lilac', |||
    ....r r r r r
    ...r y r r m r
    ..r r r r r r r
    .r b r     r c r
    r r r       r r r
    .w r r     r y w
    ..w r c r r r w
    ...w w r b w w
    ....w w w w w
  |||),
  sheet('rocket', 'sky', 'lilac', |||
    ......r
    .....r r
    ....r r r
    ...c c c c
    ....c b c
    ...c b b c
    ....c c c
    ...c c c c
    ..r c c c r
    .r r c c r r
    r r y y y r r
    .....y y
    ......y
  |||),
]
