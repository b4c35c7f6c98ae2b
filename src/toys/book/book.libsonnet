local kit = import 'kit.libsonnet';

// An open book whose pages turn with a curl: a `Book` on a panel as wide as two pages, its middle the spine's.
// The owner fills `bookPages`. A drag from a page turns it under the finger; a tap turns it by itself.
{
  // `canvas` is a link to the canvas that holds it; `onFlip` the calls bound to each completed turn.
  book(name, page, canvas, position=[0, 0], onFlip=[]):: {
    local w = page[0],
    local h = page[1],
    local face(name, pivot) = { name: name, position: [0, -h / 2], pivot: pivot, size: [w, h], Image: { sprite: 'book/none' } },
    local mask(name) = { name: name, size: [w, h], Image: { color: kit.palette.clear }, Mask: { showGraphic: false } },
    local strip(name, sprite, pivot, width) = { name: name, pivot: pivot, size: [width, h], Image: { sprite: sprite } },
    // A little wider and lower than the page, so that a corner is easy to take.
    local hot(name, x, drag, tap) = kit.touchArea(name, [w + 60, h + 60]) {
      position: [x, -30],
      PointerEvents: {
        beginDrag: [{ call: 'Book.' + drag }],
        up: [{ call: 'Book.OnMouseRelease' }],
        click: [{ call: 'AutoFlip.' + tap }],
      },
    },
    name: name,
    position: position,
    size: [2 * w, h],
    Book: {
      canvas: canvas,
      BookPanel: '.',
      background: 'book/none',
      ClippingPlane: 'ClippingPlane',
      NextPageClip: 'NextPageClip',
      Shadow: 'Shadow',
      ShadowLTR: 'ShadowLTR',
      CastShadow: 'RightNext/Cast',
      OnFlip: onFlip,
      Left: 'Left',
      Right: 'Right',
      LeftNext: 'LeftNext',
      RightNext: 'RightNext',
    },
    // Forty steps, one a frame, so that a tapped page turns in two thirds of a second.
    AutoFlip: { AutoStartFlip: false, PageFlipTime: 0.5, AnimationFramesCount: 40 },
    children: [
      // The pages beneath keep the cast shade inside their edges.
      face('LeftNext', [0, 0]) { position: [-w, -h / 2], Mask: {} },
      face('RightNext', [0, 0]) { Mask: {}, children: [strip('Cast', 'book/cast', [0.5, 0.12], 150) { size: [150, 2 * h] }] },
      mask('NextPageClip'),
      mask('ClippingPlane'),
      // The faces of the turning page keep their shades inside their edges.
      face('Left', [0, 0]) { Mask: {} },
      face('Right', [0, 0]) { Mask: {} },
      strip('Shadow', 'book/shadow', [1, 0.35], 120) { active: false },
      strip('ShadowLTR', 'book/shadowLTR', [0, 0.35], 120) { active: false },
      hot('LeftHot', -w / 2 - 30, 'OnMouseDragLeftPage', 'FlipLeftPage'),
      hot('RightHot', w / 2 + 30, 'OnMouseDragRightPage', 'FlipRightPage'),
    ],
  },
}
