local kit = import 'kit.libsonnet';
local book = import 'toys/book/book.libsonnet';

// One page is 520 by 740 canvas units; the spine runs down the screen's middle, a little above its centre.
local page = [520, 740], centreY = 80;
local bottom = centreY - page[1] / 2;

kit.olderToy('enterGame_fanShu', 'fanShu', '翻书', 'Page Turner', 'honey') {
  Libro: {
    book: '/GameCanvas/Book',
    testo: '/GameCanvas/Spread/Count',
    suoni: kit.numbered('fanShu/page', 4),
    posSotto: '/GameCanvas/Stacks/Low',
    posSopra: '/GameCanvas/Stacks/High',
    sottoSX: '/GameCanvas/Stacks/Left',
    sottoDX: '/GameCanvas/Stacks/Right',
    copertina: 'fanShu/cover',
    pagSXvuota: 'fanShu/blankLeft',
    pagDXvuota: 'fanShu/blankRight',
    pagSX: 'fanShu/pageLeft',
    pagDX: 'fanShu/pageRight',
    copertinaBack: 'fanShu/coverBack',
  },
  children: [
    { name: 'Camera', position: [0, 0, -10], Camera: { orthographic: true, orthographicSize: 9.6, background: '#c99a66' } },
    kit.canvas('GameCanvas', [
      kit.backdrop('wood'),
      kit.group('Stacks', [
        { name: 'High', position: [0, bottom + 12] },
        { name: 'Low', position: [0, bottom - 34] },
        kit.image('Left', 'fanShu/edges', [-page[0] / 2 - 2, bottom + 12], [page[0] + 12, 136]),
        kit.image('Right', 'fanShu/edges', [page[0] / 2 + 2, bottom - 34], [page[0] + 12, 136]),
      ]),
      book.book('Book', page, '/GameCanvas', [0, centreY], [{ target: '/', call: 'Libro.AA' }]),
      kit.panel('Spread', [300, 120], position=[0, bottom - 170], children=[
        kit.bilingual('Title', '页', 'Spread', 40, [-60, 4]),
        kit.text('Count', '1', 64, [70, 4], kit.palette.coral.dark),
      ]),
      kit.hint('Hint', '拖着书页的一角翻过去，轻点一下也会翻', 'Drag a page by its corner, or just tap it, to turn it', 900, [0, 170])
      + kit.bottom + { UiGroup: {}, HintFade: {} },
    ]) { Canvas+: { space: 'Camera', camera: '/Camera', distance: 10 } },
  ],
}
