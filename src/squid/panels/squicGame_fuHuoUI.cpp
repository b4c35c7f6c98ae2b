/*
 * Showing the panel stops scaled time and starts a five-second countdown that runs on unscaled
 * time, so it moves while the game stands still. The countdown ends in Btn_no, the same path as a
 * refusal. Accepting stops the countdown and waits for the video's answer, which either revives
 * the game named by the main UI or starts the offer afresh. Leaving the panel goes through
 * onDisable, which sets time running again.
 */
#include "squid/panels/squicGame_fuHuoUI.h"

#include "engine/ui/Image.h"
#include "shell/MyAudios.h"
#include "shell/MyGameManager.h"
#include "shell/MyTool.h"
#include "shell/ProjectStart.h"
#include "shell/newUI_gameUI.h"
#include "shell/newUI_mainUI.h"

namespace calm {

CALM_COMPONENT(squicGame_fuHuoUI) {
  FIELDS(cnObjs, enObjs, jinDuQuanImg, nums, remainTime, remainTimeFloat);
  HANDLERS(Btn_VedioFuHuo, Btn_no);
}

namespace {

constexpr float kCountdownDelaySeconds = 0.3f, kTickVolume = 0.4f;

void tick() { MyAudios::Instance()->PlayCommonDaoJiShi(kTickVolume); }

}  // namespace

Ref<squicGame_fuHuoUI> squicGame_fuHuoUI::instance() {
  const Ref<MyGameManager> manager = MyGameManager::instance;
  return manager && manager->squicGame_FuHuoUI_1 ? manager->squicGame_FuHuoUI_1->get<squicGame_fuHuoUI>() : nullptr;
}

void squicGame_fuHuoUI::onWake() {
  // Time must not stay frozen for a game that is gone.
  ProjectStart::Instance->gameUI->gameEnded.add(this, [this] { object()->setActive(false); });
}

void squicGame_fuHuoUI::onDisable() {
  // Without this, a countdown from a closed showing could still reach Btn_no and fail a game that
  // was revived.
  allTweens.killAll();
  videoPending_ = false;
  Time::setScale(1);
}

void squicGame_fuHuoUI::ReEnable() {
  Time::setScale(0);
  MyTool::ShowLanguageObjs(cnObjs, enObjs);
  remainTimeFloat = remainTime = kOfferSeconds;
  jinDuQuanImg->fillAmount = 1;
  SetRemainTime();
  initTween();
}

void squicGame_fuHuoUI::initTween() {
  sinceTick_ = 0;
  // The first tick sounds after the 0.3 second delay, together with the start of the countdown.
  const auto begin = [this] {
    tick();
    MyTool::TweenFixedUpdate_ignoreTimeScale([this] { countDown(); }, kOfferSeconds, &allTweens, [this] { Btn_no(); });
  };
  MyTool::DelayToDo_igNoreTimeScale(begin, kCountdownDelaySeconds, &allTweens);
}

void squicGame_fuHuoUI::countDown() {
  remainTimeFloat -= Time::unscaledDelta();
  jinDuQuanImg->fillAmount = remainTimeFloat / kOfferSeconds;
  // The ring shrinks on every call, the digit about once a second: after 2.5 seconds the ring is
  // half full and the digit has gone from 5 to 3.
  if ((sinceTick_ += Time::unscaledDelta()) < 1) return;
  sinceTick_ = 0;
  --remainTime;
  tick();
  SetRemainTime();
}

void squicGame_fuHuoUI::SetRemainTime() { MyTool::ShowObjTargetChildObj(nums, std::to_string(remainTime)); }

void squicGame_fuHuoUI::Btn_VedioFuHuo() {
  // A second press while a video is pending does nothing.
  if (std::exchange(videoPending_, true)) return;
  allTweens.killAll();
  MyAudios::Instance()->PlayGameBtnCommonSound_SquicGame();
  // Both answers carry the same request number, so whichever comes first settles the request and
  // clears videoPending_.
  const auto answer = [this, request = ++videoRequest_](bool watched) {
    return whileAlive([this, request, watched] { onVideoAnswered(request, watched); });
  };
  MyGameManager::ShowVideoAd(answer(true), "复活成功", "revive success", answer(false));
}

void squicGame_fuHuoUI::onVideoAnswered(int request, bool watched) {
  // If request 1 is answered after request 2 has begun, 1 differs from 2 and the answer is
  // dropped. An answer after the panel was hidden finds videoPending_ already false.
  if (request != videoRequest_ || !std::exchange(videoPending_, false)) return;
  if (!watched) return ReEnable();
  // Hiding comes first, so that time runs again before the game revives.
  object()->setActive(false);
  if (const Ref<Revivable> game = runningGame()) game->FuHuo();
}

Ref<Revivable> squicGame_fuHuoUI::runningGame() const {
  const std::string& name = ProjectStart::Instance->mainUI->curSquicGameName;
  if (name == "muTouRen") return woodenManController;
  if (name == "tangBing") return level_02_Controller;
  if (name == "boLiQiao") return bridgeGame;
  return name == "paoKu" ? kuPao_SumControl_1 : nullptr;
}

void squicGame_fuHuoUI::Btn_no() {
  if (videoPending_) return;
  MyAudios::Instance()->PlayGameBtnCommonSound_SquicGame();
  object()->setActive(false);
  ProjectStart::Instance->mainUI->ToGameFailCB();
}

/// An earlier revive panel that nothing shows: a second after it appears, all of its time is gone.
class muTouRen_fuHuoUI : public Component {
 public:
  int remainTime = squicGame_fuHuoUI::kOfferSeconds;

 private:
  void onEnable() override {
    tweens.after(this, 1, [this] { remainTime -= squicGame_fuHuoUI::kOfferSeconds; });
  }
};

CALM_COMPONENT(muTouRen_fuHuoUI) { FIELDS(remainTime); }

}  // namespace calm
