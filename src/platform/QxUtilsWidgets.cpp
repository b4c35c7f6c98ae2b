/*
 * Puts toasts, the privacy panel, the two corner widgets and the placeholder ads on the canvas.
 * Except for the toast, what is shown is remembered in a reference shared through QxUtils, so a
 * new showing replaces the old object and a later hide or destroy finds it. The widgets pass
 * through a common show and hide, driven by a constant that describes each kind. Actions that wait
 * for the privacy agreement are queued here and run when the panel's closing is announced.
 */
#include "engine/ui/Text.h"
#include "platform/QXLocalStorage.h"
#include "platform/QxConstant.h"
#include "platform/QxTimer.h"
#include "platform/QxUtils.h"
#include "platform/ads/PlaceholderAds.h"

namespace calm {
namespace {

constexpr float kToastSeconds = 3;
/// The sides of the screen that the placeholders are drawn for.
constexpr float kDesignShortSide = 1080, kDesignLongSide = 1920;
/// The share of a landscape screen that a toast or an interstitial takes.
constexpr float kLandscapeShare = 0.7f;

/// What differs between the more-games widget and the privacy widget.
struct WidgetKind {
  // Refers to the static in QxUtils itself, so a replacement made through a kind is visible to the
  // rest of the game.
  Ref<Object>& shown;
  // A pointer to a member, resolved against QxUtils::instance on each showing, so the constants
  // below need no instance when they are built.
  Asset<Template> QxUtils::*stored;
  const char* configKey;
  const char *showLine, *switchedOffLine, *noTemplateLine, *hideLine;
};

const WidgetKind kMoreGames{
    QxUtils::moreGamesWidget,         &QxUtils::moreGamesWidgetTemplate, "is_more_game",
    "showMoreGamesWidget #adParame=", "warn:更多游戏挂件组件不显示！",   "erro , 更多游戏挂件预制体不存在！",
    "warn:隐藏更多游戏挂件！"};
const WidgetKind kPrivacy{QxUtils::privacyWidget,
                          &QxUtils::privacyWidgetTemplate,
                          "is_privacy",
                          "ShowPrivacyWidget #adParame=",
                          "warn:用户协议挂件组件不显示！",
                          "erro , 隐私协议挂件预制体不存在！",
                          "隐藏隐私协议挂件！"};

// Actions registered before the agreement, in order of registration. emitPrivacyEvent empties the
// list.
std::vector<Action> privacyPanelCloseEvents;

/// The first scene's own, in preference to one that a running game has brought.
Ref<Object> canvas() {
  const Ref<Object> topLevel = Scene::find("/Canvas");
  return topLevel ? topLevel : Scene::find("Canvas");
}

// A square counts as portrait.
bool isLandscape(Vec2 size) { return size.y < size.x; }

// Scales by width in both orientations. With a share of 0.7, a 1920x1080 screen gives 1920 / 1920
// * 0.7 = 0.7, and a 720x1280 one gives 720 / 1080, about 0.67, the share being ignored. A size of
// zero falls back to 1, so that nothing is scaled away.
float designScale(Vec2 size, float landscapeShare) {
  const float scale = isLandscape(size) ? size.x / kDesignLongSide * landscapeShare : size.x / kDesignShortSide;
  return scale > 0 ? scale : 1;
}

void destroyIfAny(Ref<Object> object) {
  if (object) object->destroy();
}

// Overwrites `shown` at once, so a later hide acts on the new object. An empty parent means the
// canvas.
Ref<Object> replace(Ref<Object>& shown, const Asset<Template>& stored, Ref<Object> parent = {}) {
  destroyIfAny(shown);
  return shown = instantiate(stored, {parent ? parent : canvas()});
}

/// Along one axis, from the parent's centre. `room` is half of what the parent has to spare.
float offsetByMargins(float room, float lowMargin, float highMargin) {
  // A negative margin means not set. The low margin wins when both are set, and with neither the
  // object is centred. With a room of 490, a low margin of 10 gives -480 and a high margin of 10
  // gives 480.
  if (lowMargin >= 0) return lowMargin - room;
  return highMargin >= 0 ? room - highMargin : 0;
}

// A missing key counts as switched off. The public isShow methods come here too, so merely asking
// can write the switched-off line.
bool isShown(const WidgetKind& kind) {
  if (!QxUtils::checkCommonIsInit()) return false;
  if (QxUtils::getConfigBooleanValue(kind.configKey, false)) return true;
  QxUtils::showLog(kind.switchedOffLine);
  return false;
}

// With ads off it returns before logging anything. After that, each refusal leaves its reason in
// the log, and a widget already on the screen stays, because replacement comes last.
void show(const WidgetKind& kind, const std::optional<QxAdParame>& adParame) {
  if (!QxUtils::openAd) return;
  QxUtils::showLog(kind.showLine + (adParame ? adParame->toString() : "null"));
  if (!adParame) return QxUtils::showLog("erro , 传入节点的参数异常");
  if (!isShown(kind)) return;
  const Asset<Template>& stored = *QxUtils::instance.*kind.stored;
  if (!stored) return QxUtils::showLog(kind.noTemplateLine);
  QxUtils::setNodeTransform(replace(kind.shown, stored, adParame->parent), *adParame);
}

void hide(const WidgetKind& kind) {
  if (!QxUtils::openAd) return;
  QxUtils::showLog(kind.hideLine);
  destroyIfAny(kind.shown);
}

// Nothing stored reads as -1, and 0 is no agreement either; a value above 0 is needed.
bool privacyAgreed(const char* asker) {
  const int agreement = QXLocalStorage::getIntItem(QxConstant::ST_KEY_PRIVACY_PANEL, -1);
  QxUtils::showLog(format("[{}] #privacyIsOk={}", asker, agreement));
  return agreement > 0;
}

}  // namespace

void QxUtils::showMsg(const std::string& msg) {
  if (openAd) showToast(msg, kToastSeconds);
}

void QxUtils::showToast(const std::string& msg, float seconds) {
  const Asset<Template> stored = Resources::load<Template>("platform/toast");
  if (!stored) return;
  const Ref<Object> bar = instantiate(stored, {canvas()});
  const Ref<Text> text = bar->getBelow<Text>(true);
  // One line unless the message breaks its lines itself.
  const float lineHeight = text->object()->size().y, extraLines = float(std::ranges::count(msg, '\n'));
  // Each line break adds one line height to both the bar and the text: "a\nb" has one extra line,
  // so the text becomes two lines high.
  bar->setSize({Screen::size().x * (isLandscape(Screen::size()) ? kLandscapeShare : 1),
                bar->size().y + extraLines * lineHeight});
  text->object()->setSize({Screen::size().x, lineHeight * (1 + extraLines)});
  text->text = msg;
  // The bar may be gone before the time is up, for instance with its scene. The reference then
  // tests false and nothing is destroyed twice.
  QxTimer::SetTimeout(seconds, [bar] { destroyIfAny(bar); });
}

void QxUtils::showPrivacyPanel(bool isPrivacyWidgetClick) {
  if (!openAd) return;
  // Once agreed, a plain call releases the waiting actions instead of opening the panel. A click
  // on the widget opens it regardless, so the player can read it again.
  if (privacyAgreed("showPrivacyPanel") && !isPrivacyWidgetClick) return emitPrivacyEvent();
  if (!instance->privacyPanelTemplate) return showLog("隐私协议弹窗预制体不存在！");
  replace(privacyPanel, instance->privacyPanelTemplate);
  privacyPanel->get<PrivacyDialog>()->isWidgetClick = isPrivacyWidgetClick;
  privacyPanel->setLocalScale(1);
  privacyPanel->setLocalPosition({});
}

// After the agreement the action runs inside this call and is not queued.
void QxUtils::registerPrivacyPanelCloseEvent(Action action) {
  if (privacyAgreed("registerPrivacyPanelCloseEvent")) {
    action();
  } else {
    privacyPanelCloseEvents.push_back(std::move(action));
  }
}

void QxUtils::emitPrivacyEvent() {
  showLog("隐私弹窗关闭！ ");
  // The list is emptied before the first action runs, so an action may register another without
  // disturbing the loop, and a second call does not repeat the first one's actions.
  for (const Action& action : std::exchange(privacyPanelCloseEvents, {})) action();
}

void QxUtils::showMoreGamesWidget(const std::optional<QxAdParame>& adParame) { show(kMoreGames, adParame); }
void QxUtils::hideMoreGamesWidget() { hide(kMoreGames); }
bool QxUtils::isShowMoreGamesWidget() { return isShown(kMoreGames); }
void QxUtils::showPrivacyWidget(const std::optional<QxAdParame>& adParame) { show(kPrivacy, adParame); }
void QxUtils::hidePrivacyWidget() { hide(kPrivacy); }
bool QxUtils::isShowPrivacyWidget() { return isShown(kPrivacy); }

void QxUtils::setNodeTransform(Ref<Object> gameObject, const QxAdParame& adParame) {
  const Ref<Object> parent = adParame.parent ? adParame.parent : canvas();
  gameObject->setParent(parent, false);
  // Uses the size after scaling: an object 100 wide at scale 2 in a parent 1080 wide leaves (1080
  // - 200) / 2 = 440 on each side.
  const Vec2 room = (parent->size() - gameObject->size() * adParame.scale) / 2.f;
  gameObject->setLocalScale(adParame.scale);
  // Margins count downwards from the top while local y grows upwards, hence the minus sign on the
  // vertical offset.
  gameObject->setLocalPosition({offsetByMargins(room.x, adParame.left, adParame.right),
                                -offsetByMargins(room.y, adParame.top, adParame.bottom), 0});
}

Ref<NativeBannerAd> QxUtils::createNativeBanner() {
  showLog("[createNativeBanner]");
  if (!nativeBannerAdTemplate) {
    showLog("原生Banner预制体不存在！");
    return {};
  }
  const Ref<Object> parent = canvas();
  replace(nativeBannerAd, nativeBannerAdTemplate, parent);
  // Only a canvas in world space needs the banner fitted to its size; elsewhere the scale is 1.
  // The position is left as the template has it.
  const bool inWorld = parent->get<Canvas>()->space == Canvas::Space::World;
  const float scale = inWorld ? designScale(parent->size(), 1) : 1;
  Log::info("{}", scale);
  nativeBannerAd->setLocalScale(scale);
  return nativeBannerAd->get<NativeBannerAd>();
}

Ref<NativeIntersititialAd> QxUtils::createNativeIntersitial() {
  showLog("[createNativeIntersitial]");
  if (!nativeIntersitialAdTemplate) {
    showLog("原生插屏预制体不存在！");
    return {};
  }
  replace(nativeIntersitialAd, nativeIntersitialAdTemplate);
  // Fitted to the screen, not to the canvas as the banner is, and then centred.
  nativeIntersitialAd->setLocalScale(designScale(Screen::size(), kLandscapeShare));
  nativeIntersitialAd->setLocalPosition({});
  return nativeIntersitialAd->get<NativeIntersititialAd>();
}

Ref<NativeIconAd> QxUtils::createNativeIcon(const QxAdParame& adParame) {
  if (!nativeIconAdTemplate) return {};
  // The parent may be empty; both calls then fall back to the canvas.
  setNodeTransform(replace(nativeIconAd, nativeIconAdTemplate, adParame.parent), adParame);
  return nativeIconAd->get<NativeIconAd>();
}

void QxUtils::destroyBanner() { destroyIfAny(nativeBannerAd); }
void QxUtils::destroyNativeIcon() { destroyIfAny(nativeIconAd); }

}  // namespace calm
