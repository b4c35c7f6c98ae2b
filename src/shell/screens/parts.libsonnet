// What the shell's screens share.
local kit = import 'kit.libsonnet';

{
  editions: ['dorvaPilenStrucka', 'mibruKasteloFi', 'lumaTarenVeshko', 'grisolTamberNu', 'zentaPorvikEbo'],

  hidden: { active: false },
  // The height of the buttons in the top corners, from the top.
  topRow: -116,

  skeleton(name, data, position=null, loop=true, start='animation'):: {
    name: name,
    position: position,
    UiSkeleton: { data: 'shell/' + data + 'Rig', startAnimation: start, startLoop: loop, unscaledTime: true },
  },

  // A square cream button in a top corner: side is -1 or 1.
  cornerButton(name, call, side, children):: kit.button(name, call, [124, 126], children, 'cream', [-side * 106, $.topRow]) {
    anchor: [(side + 1) / 2, 1],
  },

  pill(name, color, position, size):: kit.image(name, 'kit/pill', position, size) {
    Image+: { color: color, borderScale: std.min(size[0], size[1]) / 132 },
  },

  // A text that shrinks to fit a box.
  within(width, height):: { size: [width, height], Text+: { shrinkToFit: true } },

  // Darkens the screen behind a dialog and takes its touches.
  veil: { name: 'Veil', Image: { color: '#463c78bc', hittable: true }, UiGroup: {}, SpringIn: { from: 1 } } + kit.fill,
}
