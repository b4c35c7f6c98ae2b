local kit = import 'kit.libsonnet';

kit.button('PrivacyWidget', 'PrivacyWidget.OnBtnClickListener', [190, 96], [
  kit.bilingual('Label', '隐私协议', 'Privacy', 34, [0, 5]),
], 'cream') { layer: 'UI', PrivacyWidget: {} }
