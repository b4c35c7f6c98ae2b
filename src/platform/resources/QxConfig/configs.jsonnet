// The platform configuration: one section for each edition. A login reply's "app_data" replaces the section whole.
// The shell compares its switches with the text "true"; a JSON true would read as "True" and turn them off.
local version = '1.0.0';

local everywhere = {
  isOpenRankMode: 'true',
  sub_game_load_time: '0.3',
};

local hosted(name) = everywhere {
  app_id: 'calmbox-' + name,
  version: version,
  reward_video_pos_id: 'reward',
  banner_configs: [],
  interstitial_configs: [],
};

{
  other: { hq_app_id: 'calmbox' },

  // The desktop and the editor: nothing interrupts play.
  test: everywhere {
    enterMiniGameShowIntersititial: 'false',
    isShowIntersWhenBackMainUI: 'false',
    isShowAllGameIntersititial: 'false',
    mainUI_banner_height: '0',
    ad_location_configs: [
      { location: location, show_banner_ad: true, show_intersitial_ad: false }
      for location in std.range(0, 6)
    ],
  },

  android: everywhere {
    app_id: 'calmbox-android',
    version: version,
    channel: 'direct',
    is_privacy: true,
    is_more_game: true,
    banner_refresh_time: 30,
    native_icon_refresh_time: 15,
    interstitial_show_interval_time: 30,
  },

  wechat: hosted('wechat'),
  oppo: hosted('oppo'),
  kwai: hosted('kwai'),
}
