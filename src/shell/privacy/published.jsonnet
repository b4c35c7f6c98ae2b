// The privacy text, as the pictures that the file server holds: seven for a tall screen, four for a wide one.
local palette = import 'palette.libsonnet';
local d = import 'shell/screens/drawing.libsonnet';
local svg = import 'svg.libsonnet';

local sections = [
  ['一、关于本协议  About this text', '本协议说明放空小盒保存和发送哪些信息。', 'This text says what Calmbox keeps', 'and what it sends.'],
  ['二、设备上的信息  On your device', '设置、解锁、关卡和解压值保存在你的设备上。', 'Settings, unlocks, stages and your score', 'are kept on your device.'],
  ['三、使用统计  Statistics', '统计开启时，会发送设备信息、标识和游玩记录。', 'When statistics are on, we send device details,', 'an identifier and which games you play.'],
  ['四、广告  Advertisements', '部分版本含有广告，由所在平台提供。', 'Some editions show advertisements,', 'which their platform supplies.'],
  ['五、传感器  Sensors', '部分玩具使用重力感应或麦克风，数据不会上传。', 'Some toys use tilt or the microphone.', 'What they sense stays on your device.'],
  ['六、排行榜  The ranking', '排行榜在本机模拟，其他玩家均为虚构。', 'The ranking is simulated on your device;', 'the other players are made up.'],
  ['七、你的选择  Your choices', '清除应用数据即可删除存档，有疑问请联系我们。', "Clear the game's data to erase your save,", 'and write to us with any question.'],
];

local section(lines) = [
  d.text(lines[0], 30, 48, 27, 'fill="%s"' % palette.coral.dark, 'start'),
  [d.text(lines[i], 30, 56 + 34 * i, 23, 'fill="%s"' % palette.ink, 'start') for i in [1, 2, 3]],
];
local page(shown, width) = svg.picture(width, 180, [d.at(620 * i, 0, section(shown[i])) for i in std.range(0, std.length(shown) - 1)], 'data-scale="1"');
local folder = 'file/privacy/kyx/privacyImg/';

{ [folder + 'p_%d.png' % n]: page([sections[n - 1]], 620) for n in std.range(1, 7) }
+ { [folder + 'h_%d.png' % n]: page(sections[2 * n - 2:2 * n], 1240) for n in std.range(1, 4) }
