/*
 * Turns each failure into a toast in the player's language. The language is read at the moment of
 * the call, so whoever reports a failure early in start-up has to set it first.
 */
#include "shell/Notices.h"

#include "platform/QxUtils.h"
#include "shell/MyGameManager.h"

namespace calm::Notices {
namespace {

constexpr float kNoticeSeconds = 4;

void tell(const char* chinese, const char* english, float seconds = kNoticeSeconds) {
  QxUtils::showToast(MyGameManager::isChinese() ? chinese : english, seconds);
}

}  // namespace

void gameDidNotLoad() {
  tell("这个游戏没能载入，\n请稍后再试。", "This game could not be loaded.\nPlease try again later.");
}

void contentDidNotArrive(float seconds) {
  tell("游戏内容没能下载，无法启动。\n请检查网络后再试。",
       "The game could not download its content.\nCheck the connection and try again.", seconds);
}

void filesAreDamaged(float seconds) {
  tell("游戏文件已损坏，无法启动。\n请重新安装游戏。",
       "The game's files are damaged, so it cannot start.\nPlease install it again.", seconds);
}

void anotherCopyIsOpen(float seconds) {
  tell("放空小盒已经打开了。\n请回到已打开的窗口。", "Calmbox is open already.\nPlease go back to its window.",
       seconds);
}

void progressCannotBeSaved() {
  static bool told = false;
  // The exchange stores true and returns the old value, so later calls end here for as long as the
  // process lives.
  if (std::exchange(told, true)) return;
  tell("无法保存进度：\n关闭游戏后，这次的进度会丢失。",
       "Progress cannot be saved:\nit will be lost when the game closes.", 2 * kNoticeSeconds);
}

}  // namespace calm::Notices
