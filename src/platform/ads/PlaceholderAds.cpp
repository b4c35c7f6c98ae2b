/*
 * Turns a click on a placeholder ad into log lines and, for the close button, the removal of the
 * ad. Each handler logs the pressed button's name, then leaves the reaction to one shared function
 * that compares names.
 */
#include "platform/ads/PlaceholderAds.h"

#include "engine/input/Pointer.h"
#include "platform/QxUtils.h"

namespace calm {
namespace {

void answerButton(Ref<Object> ad, const char* clickedLine) {
  // Held as a copy, so the download test does not read the selection again after the ad has been
  // destroyed.
  const std::string name = pressedButtonName();
  if (name == "BtnClose") ad->destroy();
  if (isDownloadButton(name)) QxUtils::showLog(clickedLine);
}

}  // namespace

CALM_COMPONENT(NativeBannerAd) { HANDLERS(OnBtnClickListener); }
CALM_COMPONENT(NativeIconAd) { HANDLERS(OnBtnClickListener); }
CALM_COMPONENT(NativeIntersititialAd) { HANDLERS(OnBtnClickListener); }

// With nothing selected the result is empty, which matches no button name, so callers need no test
// of their own.
std::string pressedButtonName() { return Pointer::selected() ? Pointer::selected()->name : ""; }

bool isDownloadButton(const std::string& name) { return name == "BtnDownLoad" || name == "BtnHideDownLoad"; }

void NativeBannerAd::OnBtnClickListener() {
  Log::info("NativeBanner btnName >>>{}", pressedButtonName());
  answerButton(object(), "点击了原生Banner广告");
}

void NativeIconAd::OnBtnClickListener() {
  Log::info("NativeIcon btnName >>>{}", pressedButtonName());
  answerButton(object(), "点击了原生悬浮ICON广告");
}

void NativeIntersititialAd::OnBtnClickListener() {
  QxUtils::showLog("NativeIntersititialAd btnName >>>" + pressedButtonName());
  answerButton(object(), "点击了原生插屏广告");
}

}  // namespace calm
