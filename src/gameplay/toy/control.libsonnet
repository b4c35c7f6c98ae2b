// The toy framework's place in the scene root: its controller and its sound channels.
// In the order of `SoundChannel`.
local channels = ['TapChannel', 'StrokeChannel', 'FingerChannel'];

{
  name: 'Control',
  Controller: { audio: 'shell/button', menu: '#OlderMenu', homeBtn: '#OldUI_Home', newUI_OPZIONI: '#newUI_OPZIONI' },
  GestoreSuoni: { canali: channels },
  children: [{ name: name, AudioPlayer: {} } for name in channels],
}
