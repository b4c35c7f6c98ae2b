/*
 * Delivers a staged game's result once and plays its clips on child sources. A clip goes from
 * `onPlayAudio` through `onCreateAudioRes`, which picks the source, to the task `detimeplayAudio`,
 * which waits, starts it and clears it away. The first source stays as the template for the
 * copies. Pausing and resuming work through the list that the task fills, so the source of
 * `onPlaySigleSound` is not touched by them.
 */
#include "squid/common/BaseGameComponent.h"

#include "engine/scene/Scene.h"
#include "platform/PlatUtils.h"
#include "squid/common/CommonTQ.h"
#include "squid/common/SquidAssets.h"

namespace calm {

CALM_COMPONENT(TQ::BaseGameComponent) {
  FIELDS(m_PlayAudioIndex, m_PlayAudioMaxCount, IsGameOver);
  HANDLERS(onClickBackMenuCB);
}

namespace TQ {
namespace {

void start(Ref<AudioPlayer> source, const Asset<Clip>& clip, float pitch, float volume) {
  source->playOnEnable = false;
  source->pitch = pitch;
  source->volume = volume;
  source->clip = clip;
  if (MyGameManager::IsOpenSound()) source->play();
}

}  // namespace

void BaseGameComponent::onInitAction(ResultCallback win, ResultCallback lose) {
  m_WinAction = std::move(win);
  m_Losection = std::move(lose);
}

void BaseGameComponent::onResultCB(bool win, int gold) {
  // Tests and sets the flag in one step, before the callback runs, so a result reported from
  // inside the callback is dropped as well.
  if (std::exchange(IsGameOver, true)) return;
  if (const ResultCallback& report = win ? m_WinAction : m_Losection) report(gold);
}

Task BaseGameComponent::DetimeFunc(Action action, float seconds) {
  co_await waitSeconds(seconds);
  if (action) action();
}

void BaseGameComponent::onPlayAudio(const std::string& name, float pitch, float randomPitch, float volume) {
  const Asset<Clip> clip = SquidAssets::load<Clip>("TQ/Sound", name);
  if (!clip) return Log::error("缺少音效文件:{}", name);
  onCreateAudioRes(clip, pitch, randomPitch, volume);
}

void BaseGameComponent::onCreateAudioRes(const Asset<Clip>& clip, float pitch, float, float volume) {
  // The count rises only when a clip starts. With a limit of 20, a request still passes at 20 and
  // is refused at 21.
  if (!clip || m_PlayAudioIndex > m_PlayAudioMaxCount) return;
  // Must be read before `createPooledSource` sets the template, or the first source would pass for
  // a copy and be destroyed after its clip.
  const bool isCopy = bool(t_templateObj);
  const Ref<AudioPlayer> source =
      isCopy ? instantiate(t_templateObj, {.parent = object()})->get<AudioPlayer>() : createPooledSource();
  run(detimeplayAudio(source, clip, pitch, volume, isCopy));
}

Ref<AudioPlayer> BaseGameComponent::createPooledSource() {
  t_templateObj = Object::create("audio", object());
  return t_templateObj->add<AudioPlayer>();
}

Task BaseGameComponent::detimeplayAudio(Ref<AudioPlayer> source, Asset<Clip> clip, float pitch, float volume,
                                        bool isCopy) {
  // Drops sources that are gone and keeps each one listed once, so that a pause reaches it a
  // single time.
  std::erase_if(audioSources, [&](Ref<AudioPlayer> known) { return !known || known == source; });
  audioSources.push_back(source);
  if (clip->name() == "muTouRen_robot_bg" && !muTuoRenBgAudioSource) muTuoRenBgAudioSource = source;

  co_await waitSeconds(float(CommonTQ::onGetRandomNumber(1, 5)) / 10);
  // The source may have been destroyed during the wait.
  if (!source) co_return;
  start(source, clip, pitch, volume);
  ++m_PlayAudioIndex;

  co_await waitSeconds(clip->length());
  // The template is kept for copying and keeps its place in the count, which therefore rests at 1.
  if (!source || !isCopy) co_return;
  source->object()->destroy();
  --m_PlayAudioIndex;
}

Ref<AudioPlayer> BaseGameComponent::onPlaySigleSound(const Asset<Clip>& clip, float pitch, float volume) {
  if (!m_CurrentAudioSource) m_CurrentAudioSource = createPooledSource();
  // While a clip plays, the new one is ignored and the returned source still holds the old one.
  if (!m_CurrentAudioSource->isPlaying()) start(m_CurrentAudioSource, clip, pitch, volume);
  return m_CurrentAudioSource;
}

void BaseGameComponent::silence(Ref<AudioPlayer> source) {
  if (source) PlatUtils::isWebPlayer() ? source->stop() : source->pause();
}

void BaseGameComponent::PauseAllGameAudioSource() { std::ranges::for_each(audioSources, silence); }

void BaseGameComponent::ResumeAllGameAudioSource() {
  if (!MyGameManager::IsOpenSound()) return;
  for (const Ref<AudioPlayer>& source : audioSources) {
    if (source) PlatUtils::isWebPlayer() ? source->play() : source->resume();
  }
}

void BaseGameComponent::onClickBackMenuCB() {
  if (!backToTestMenu) return;
  backToTestMenu();
  object()->destroy();
}

}  // namespace TQ
}  // namespace calm
