// The games that the menu shows, best first, one to a line: its stem, and the hue of its card (sky, honey, mint,
// coral, lilac or leaf). Choose a hue that sets off the icon and differs from the two lines above.
[
  ['paoMo', 'sky'],
  ['jingZi', 'lilac'],
  ['yinLiao', 'honey'],
  ['shuZi', 'mint'],
  ['muKuai', 'honey'],
  ['shaiZi', 'coral'],
  ['qiQiao', 'sky'],
  ['puppet', 'mint'],
  ['taoYi', 'sky'],
  ['huaTong', 'mint'],
  ['caWu', 'coral'],
  ['miGong', 'coral'],
  ['jingXiDan', 'coral'],
  ['xiaoBi', 'sky'],
  ['muTouRen', 'leaf'],
]
