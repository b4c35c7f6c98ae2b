{
  // The top-level object that the first scene must hold beside "Canvas". The privacy templates are the shell's.
  entry(privacyPanelTemplate=null, privacyWidgetTemplate=null):: {
    name: 'QxUtilsPar',
    children: [{
      name: 'QxUtils',
      active: false,
      QxUtils: {
        privacyPanelTemplate: privacyPanelTemplate,
        privacyWidgetTemplate: privacyWidgetTemplate,
        moreGamesWidgetTemplate: 'platform/moreGamesWidget',
        nativeBannerAdTemplate: 'platform/nativeBannerAd',
        nativeIntersitialAdTemplate: 'platform/nativeIntersitialAd',
        nativeIconAdTemplate: 'platform/nativeIconAd',
      },
    }],
  },
}
