local kit = import 'kit.libsonnet';

{
  name: 'Main_NewUI',
  children: [
    // It only clears the screen: a game that has a world brings its own camera.
    { name: 'Main Camera', position: [0, 0, -10], Camera: { order: -100, orthographic: true, layers: [] } },
    {
      name: 'ProjectStart',
      AssestBundleManager: {},
      ProjectStart: {
        assestBundleManager: '.',
        projectLoadingUI: '/Canvas/ProjectLoadingUI',
        fpsUI: '/Canvas/FpsUI',
        testHideObjPar: '/TestYouYuGame/TestHideObjPar',
        SIMHEI_Font: 'fonts/bold',
      },
    },
    (import 'platform/platform.libsonnet').entry('privacy/PrivacyPanel', 'privacy/PrivacyWidget'),
    kit.group('PackageAssetsPar', [kit.group('PackageAssets', [
      kit.group('PackageAssetsCanvas', [{ name: 'ArialText', Text: { font: 'fonts/bold' } }]) { active: false },
    ])]),
    // With isTest_DirectEnterSmallGame, a template placed in here under its own name is launched in place of the stored one.
    kit.group('TestYouYuGame', [kit.group('TestHideObjPar', []) { active: false }]),
    kit.group('game_scene_root_par', [import 'screens/root.libsonnet']),
    // Over everything else. The platform adds its toasts, ads and the privacy panel.
    kit.canvas('Canvas', [
      import 'screens/loading.libsonnet',
      kit.text('FpsUI', '', 36, [110, 40]) {
        anchor: [0, 0],
        active: false,
        Text+: { outlineWidth: 4, outlineColor: kit.palette.cream.light },
        FrameRateDisplay: {},
      },
    ], order=200),
  ],
}
