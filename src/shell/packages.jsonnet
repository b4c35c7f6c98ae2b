// Where on the content server each edition looks for its packages: see AssestBundleManager.
local folder(stage, platform, version) =
  '%s/%s/lumaTarenVeshko/v%d/%s.lumaTarenVeshko.v%d.res/packages' % [stage, platform, version, platform, version];

{
  folders: [
    folder('test', 'win64', 109),
    folder('test', 'wechat', 116),
    folder('file', 'wechat', 115),
    folder('test', 'oppo', 113),
    folder('file', 'oppo', 107),
  ],
  manifests: ['win64', 'webGl'],
}
