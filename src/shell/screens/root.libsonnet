// The scene root: the central state, the sounds and the shell's screens.
local kit = import 'kit.libsonnet';

local effectPlayers = kit.numbered('effect', 20);
local player(name, clip=null, loop=false) = { name: name, AudioPlayer: { clip: clip, loop: loop } };

{
  name: 'game_scene_root',
  active: false,
  children: [
    kit.group('myAudios', [player(name) for name in effectPlayers] + [player('button', 'shell/button')]) {
      MyAudios: {
        audioSources: effectPlayers,
        btnAudioSource: 'button',
        paiShouSussClip: 'shell/applause',
        paiShouSussClipShort: 'shell/applauseShort',
        hoNoFailClip: 'shell/ohNo',
        GameBtnCommonSoundClip_1: 'shell/gameButton',
        daoJiShiClip: 'shell/countdown',
        bodyBreak: 'shell/woodBreak',
      },
    },
    kit.group('OriginAudios', [player('MenuMusic', 'shell/music', loop=true), player('Fireworks', 'shell/fireworks')]),
    {
      name: 'Start',
      MyGameManager: {
        gameRooot: '../GameRoot',
        paoPaoLongObj: '../PaoPaoLong',
        newUI_MainUI_1: '#MainUI',
        newUI_GameUI_1: '#GameUI',
        rankUI: '#RankUI',
        SquicGame_JieSuanUI_1: '#SettlementUI',
        squicGame_FuHuoUI_1: '#ReviveUI',
        olderMenu: '#OlderMenu',
      },
    },
    { name: 'PaoPaoLong', active: false },
    kit.group('GameRoot', [
      import 'gameplay/toy/control.libsonnet',
      import 'squid/panels/podium.libsonnet',
      kit.canvas('MyCanvas', [
        import 'menu.libsonnet',
        import 'shell/legacy/menu.libsonnet',
        import 'overlay.libsonnet',
        import 'squid/panels/settlement.libsonnet',
        import 'squid/panels/revive.libsonnet',
        import 'ranking.libsonnet',
      ], order=100),
    ]) { active: false },
  ],
}
