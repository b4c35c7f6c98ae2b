// The buttons of the button board and the keys of the calculator: a touch area that carries a pressed and a
// released look, and the clips of each.
local kit = import 'kit.libsonnet';

{
  // A push button shows `down` while it is held; a toggle (`toggle` true) flips between the two at each press.
  pressButton(name, position, size, down, up, downClip=null, upClip=null, toggle=false):: kit.touchArea(name, size) {
    position: position,
    IPointerButton: {
      buttonType: if toggle then 'pressDownSwitch' else 'pressHoldSwitch',
      btnDownObj: 'Down',
      btnUpObj: 'Up',
      pressDownAudioClip: downClip,
      pressUpAudioClip: upClip,
    },
    children: [down { active: false }, up],
  },
}
