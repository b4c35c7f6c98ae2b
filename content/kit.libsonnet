// The UI kit. Every function gives one object; add to it with `{ ... }` and to a component with `Image+: { ... }`.
// Positions are pixels from the parent's centre. The screen is 1080 wide and 1920 to 2400 high.
local palette = import 'palette.libsonnet';

local shadowMargin = 48;

{
  palette: palette,

  // Members that make an object fill its parent, or hang from one of its edges.
  fill: { anchor: [0, 0, 1, 1] },
  top: { anchor: [0.5, 1] },
  bottom: { anchor: [0.5, 0] },
  // The height at the top of the screen that belongs to the overlay's Home button and bar.
  overlayHeight: 220,

  // The root of a game's template, stored under its prefix and key.
  game(prefix, key):: {
    name: prefix + key,
    resource: std.get({ squid_: 'squid_assetbundle/Games/', newAb1_: 'games_bundle_new_1/' }, prefix, 'Games/') + self.name,
    package: {
      ab1_: 'games_bundle_1',
      ab2_: 'games_bundle_2',
      ab3_: 'games_bundle_3',
      squid_: 'squid_assetbundle',
      newAb1_: 'games_bundle_new_1',
    }[prefix],
  },

  // The root of a toy that only the older menu offers. `folder` is the one with its icon.svg, `hue` that of its card.
  olderToy(key, folder, chinese, english, hue):: {
    name: key,
    resource: 'Games/' + key,
    OlderToyCard: { chinese: chinese, english: english, icon: 'icons/' + folder, card: 'shell/card-' + hue },
  },

  // A canvas over the whole screen. A game's canvases keep their order below 100, where the shell's begin.
  canvas(name, children, order=0):: { name: name, layer: 'UI', Canvas: { sortingOrder: order }, children: children },

  group(name, children, position=null):: { name: name, position: position, children: children },

  // Without a size it takes the sprite's own.
  image(name, sprite, position=null, size=null):: { name: name, position: position, size: size, Image: { sprite: sprite } },

  // An invisible rectangle that takes touches.
  touchArea(name, size=null):: { name: name, size: size, Image: { color: palette.clear, hittable: true } },

  text(name, text, size=48, position=null, color=palette.ink):: {
    name: name,
    position: position,
    Text: { text: text, size: size, color: color },
  },

  // A text in the player's language.
  bilingual(name, chinese, english, size=48, position=null, color=palette.ink)::
    self.text(name, english, size, position, color) { SwitchCNENText: { cnStr: chinese, enStr: english } },

  // A gradient in one of the palette's hues that reaches every edge.
  backdrop(hue):: self.image('Backdrop', 'kit/backdrop-' + hue) + self.fill,

  // A soft shadow for something to stand on.
  shadow(position, size):: self.image('Shadow', 'kit/groundShadow', position, size),

  // A raised card of exactly `size`; its shadow lies outside that.
  local raised(name, sprite, size, position, children) = {
    name: name,
    position: position,
    size: size,
    Image: { color: palette.clear, hittable: true },
    children: [$.image('Face', sprite, size=2 * shadowMargin) + $.fill] + children,
  },
  panel(name, size, children=[], hue='cream', position=null):: raised(name, 'kit/panel-' + hue, size, position, children),

  // `call` is a handler such as 'Board.Btn_Reset' (found on an ancestor), a whole binding, or null.
  button(name, call, size, children=[], hue='honey', position=null)::
    raised(name, 'kit/button-' + hue, size, position, children) {
      Button: { clicked: if call == null then [] else [if std.isString(call) then { call: call } else call] },
    },

  textButton(name, call, chinese, english, size=[420, 132], hue='honey', position=null)::
    self.button(name, call, size, [self.bilingual('Label', chinese, english, 52, [0, 5])], hue, position),

  // A quiet line of advice on a pale pill.
  hint(name, chinese, english, width=760, position=null):: self.image(name, 'kit/pill', position, [width, 92]) {
    Image+: { color: '#fffaf0d0' },
    children: [$.bilingual('Label', chinese, english, 42) + $.fill { size: [-60, 0], Text+: { shrinkToFit: true } }],
  },

  // The hint of a toy that is shaken or tilted. `phone` and `keys` are each [chinese, english]; without a motion sensor
  // the latter is shown, after a key cap that reads `cap`: 'X' shakes and the arrows tilt.
  motionHint(phone, keys, cap='X', width=760, position=null):: self.group('Hint', [
    $.hint('Phone', phone[0], phone[1], width),
    $.group('Keys', [
      $.hint('Advice', keys[0], keys[1], width) { children: [super.children[0] { position: [50, 0], size: [-180, 0] }] },
      $.image('Cap', 'kit/keyCap', [50 - width / 2, 0]) { children: [$.text('Letter', cap, 56, [0, 12])] },
    ]),
  ], position) { MotionHint: { withSensor: 'Phone', withKeys: 'Keys' } },

  // Names 'prefix1' to 'prefix<count>', as for the variants of a sound.
  numbered(prefix, count):: [prefix + n for n in std.range(1, count)],
}
