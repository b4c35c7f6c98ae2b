local kit = import 'kit.libsonnet';
local parts = import 'shell/screens/parts.libsonnet';

local click = 'PrivacyPanel.OnBtnClickListener';
local paragraph(chinese, english, y) = kit.bilingual('Words', chinese, english, 44, [0, y]) {
  size: [740, 260],
  Text+: { wrap: true, lineSpacing: 1.15 },
};
local choices(y, noChinese='不同意', noEnglish='Decline') = [
  kit.textButton('BtnCancel', click, noChinese, noEnglish, [340, 132], 'cream', [-195, y]),
  kit.textButton('BtnOK', click, '同意', 'Agree', [340, 132], 'mint', [195, y]),
];
local title(y) = kit.bilingual('Title', '隐私协议', 'Your privacy', 68, [0, y]);

kit.fill {
  name: 'PrivacyPanel',
  layer: 'UI',
  PrivacyPanel: {
    mainPanel: 'MainPanel',
    contentPanel: 'ContentPanel',
    checkPanel: 'CheckPanel',
    content: 'ContentPanel/ContentScoView/Viewport/Content',
    btnView: 'ContentPanel/BtnView',
    subjectView: 'ContentPanel/SubjectView',
    subject: '放空小盒 Calmbox',
    email: '联系邮箱：hello@calmbox.example',
  },
  children: [
    parts.veil,
    kit.panel('MainPanel', [880, 820], [
      title(300),
      paragraph('开始之前，请阅读隐私协议，了解我们如何保存和使用你的信息。', 'Before you play, please read what we keep about you and what we use it for.', 110),
      kit.textButton('linkDesc', click, '阅读《隐私协议》', 'Read the full text', [730, 124], 'sky', [0, -100]),
      choices(-270),
    ]),
    kit.panel('CheckPanel', [880, 640], [
      title(210),
      paragraph('同意隐私协议之后才能开始游戏。确定要退出吗？', 'The game can only start once you agree. Do you want to leave?', 30),
      choices(-180, '退出', 'Leave'),
    ]) + parts.hidden,
    kit.panel('ContentPanel', [-60, -200], [
      title(-96) + kit.top,
      kit.touchArea('ContentScoView', [-40, -230]) + kit.fill {
        position: [0, -65],
        ScrollView: { content: 'Viewport/Content' },
        children: [kit.fill {
          name: 'Viewport',
          Mask: {},
          children: [kit.top {
            name: 'Content',
            pivot: [0.5, 1],
            size: [960, 0],
            LayoutGroup: {},
            children: [{ name: 'lastObjBu', size: [10, 250] }],
          }],
        }],
      },
      kit.bilingual('LoadingText', '加载中...', 'Loading...'),
      kit.group('SubjectView', [kit.text('subject', '', 38, [0, 30]), kit.text('email', '', 38, [0, -36])]) + parts.hidden { size: [900, 340] },
      kit.group('BtnView', choices(0)) + parts.hidden { size: [900, 260] },
      kit.button('BtnCloseContent', click, [116, 116], [kit.text('Cross', '×', 84, [0, 10])], 'coral', [-96, -96]) { anchor: [1, 1] },
    ]) + kit.fill + parts.hidden,
  ],
}
