/*
 * Runs the privacy dialog as three views, of which showView() leaves one active: the question, the
 * text and a check before leaving. onStart() works out the page address, page count and scales
 * before anything is loaded. The first opening of the text starts one LoadImage() per page, and
 * the last page to arrive calls showPages(), which reveals them together. With isWidgetClick set
 * the dialog is for reading only, so it opens at the text and closes for good.
 */
#include "engine/io/Http.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/PlatUtils.h"
#include "platform/QXLocalStorage.h"
#include "platform/QxConstant.h"
#include "platform/QxUtils.h"
#include "platform/Servers.h"

namespace calm {

/// Asks the player to agree to the privacy text, whose pages are pictures on the file server.
class PrivacyPanel : public Component, public PrivacyDialog {
 public:
  /// Bound to every button; the one that was pressed is the selected object.
  void OnBtnClickListener() {
    if (!Pointer::selected()) return;
    const std::string button = Pointer::selected()->name;
    QxUtils::showLog("PrivacyPanel btnName >>>" + button);
    if (button == "BtnOK") {
      object()->destroy();
      // Stored before the event is sent, so that a listener which looks up the consent already
      // finds it.
      QXLocalStorage::setIntItem(QxConstant::ST_KEY_PRIVACY_PANEL, 1);
      QxUtils::emitPrivacyEvent();
    } else if (button == "linkDesc") {
      showContentPanel();
    } else if (button == "BtnCloseContent") {
      // A reader who came through the widget has no question to go back to.
      isWidgetClick ? object()->destroy() : showView(mainPanel);
    } else if (button == "BtnCancel") {
      // The first press brings up the check, and a second one, with the check showing, leaves the
      // game.
      checkPanel->activeSelf() ? QxUtils::exitGame() : showView(checkPanel);
    }
  }

  void showContentPanel() {
    showView(contentPanel);
    // std::exchange returns the old value, so the pages are requested at the first opening only;
    // later ones just show the view.
    if (std::exchange(isLoadImage, true)) return;
    for (int page = 1; page < imgCount; ++page) run(LoadImage(format("{}{}.png", imgPath, page), content));
  }

 protected:
  void onStart() override {
    // Has to come first: showContentPanel() uses the address, page count and scale that are set
    // here.
    fitScreen();
    readCompany();
    subjectView->find("subject")->get<Text>()->text = subject;
    subjectView->find("email")->get<Text>()->text = email;
    if (isWidgetClick) showContentPanel();
  }

 private:
  friend Declaration<PrivacyPanel>;
  /// Room below the pages for the company and the buttons.
  static constexpr float kFooterHeight = 850;

  void fitScreen() {
    const bool landscape = Screen::width() > Screen::height();
    imgPath = Servers::address(Servers::fileUrl, "/file/privacy/kyx/privacyImg/") + (landscape ? "h_" : "p_");
    if (landscape) {
      imgCount = 5;
      // A landscape screen 1920 wide gets 0.75 and has 4 pages, one less than imgCount.
      ratio = Screen::size().x / 1920 * 0.75f;
      scale = 1.2f;
    } else {
      ratio = Screen::size().x / 1080;
      // Keeps the panels legible on narrow screens: a width of 720 gives 0.667 and ends at 0.867.
      if (ratio < 1) ratio += 0.2f;
    }
    mainPanel->setLocalScale(ratio);
    checkPanel->setLocalScale(ratio);
  }

  void readCompany() {
    const bool configured = QxUtils::checkConfigHashKey("company");
    QxUtils::showLog(format("QxUtils.checkConfigHashKey(company) == {}", configured));
    if (!configured) return;
    const Json company = QxUtils::getConfigJsonArryValue("company");
    // Both texts are needed. If either is missing or of another type, subject and email both keep
    // the values they had.
    if (!company["subject"].isText() || !company["contact"].isText()) {
      return QxUtils::showLog("\"company\" is ignored: it needs a subject and a contact", QxLogType::Warn);
    }
    QxUtils::showLog("subject subject" + company["subject"].asText());
    QxUtils::showLog("subject contact" + company["contact"].asText());
    subject = company["subject"].asText() + " 生效时间: 2021/11/1";
    email = company["contact"].asText();
  }

  void showView(Ref<Object> shown) {
    for (const Ref<Object>& view : {mainPanel, contentPanel, checkPanel}) view->setActive(view == shown);
  }

  // The parameters are taken by value because the coroutine goes on using them after the caller's
  // loop has moved on.
  Task LoadImage(std::string address, Ref<Object> parent) {
    // Made before the download, so that the pages stand in order whichever arrives first.
    const Ref<Object> page = Object::create("ChildNode", parent);
    page->setActive(false);
    const Ref<TextureImage> picture = page->add<TextureImage>();
    const HttpRequest request = Http::get(address);
    co_await request;
    try {
      // Thrown so that a failed download ends in the same handler as a picture that cannot be
      // decoded: it is logged and the page is not counted.
      if (!request.ok()) throw DataError(request.error());
      picture->texture = Texture::create(Bitmap::decodePng(request.body()));
    } catch (const DataError& error) {
      Log::error("Could not fetch {}: {}", address, error.what());
      co_return;
    }
    page->setSize(Vec2(picture->texture->width(), picture->texture->height()) * scale);
    scrollViewHeight += page->size().y;
    // Grows with each arrival. Two pages of 1000 pixels at scale 1.5 add up to 3000, which makes
    // the content 3850 high.
    parent->setSize({parent->size().x, scrollViewHeight + kFooterHeight});
    // True for the last page only: with imgCount at 8, the seventh arrival gives 7 + 1.
    if (++imageLoadedCount + 1 == imgCount) showPages();
  }

  void showPages() {
    contentPanel->find("LoadingText")->destroy();
    subjectView->setParent(content, false);
    // The buttons are needed only where consent is asked for; a reader from the widget gets the
    // pages and the company.
    if (!isWidgetClick) btnView->setParent(content, false);
    content->find("lastObjBu")->moveToFront();
    for (const Ref<Object>& child : content->children()) child->setActive(true);
  }

  Ref<Object> mainPanel, contentPanel, checkPanel, content, btnView, subjectView;
  std::string subject, email, imgPath;
  float ratio = 1, scale = 1.5f, scrollViewHeight = 0;
  /// One more than the number of pages.
  int imgCount = 8;
  int imageLoadedCount = 0;
  bool isLoadImage = false;
};

CALM_COMPONENT(PrivacyPanel) {
  FIELDS(mainPanel, contentPanel, checkPanel, content, btnView, subjectView, subject, email, imgPath, ratio, scale,
         scrollViewHeight, imgCount, imageLoadedCount, isLoadImage, isWidgetClick);
  HANDLERS(OnBtnClickListener);
}

/// The menu's button that opens the privacy text.
class PrivacyWidget : public Component {
 public:
  void OnBtnClickListener() {
    // The native page needs both Android and the tool object; without either of them the game
    // shows its own panel.
    PlatUtils::isAndroid() && QxUtils::qxTool ? QxUtils::qxTool->jumpPravicy() : QxUtils::showPrivacyPanel(true);
  }
};

CALM_COMPONENT(PrivacyWidget) { HANDLERS(OnBtnClickListener); }

}  // namespace calm
