/*
 * Runs a mini game with two modes, hearing songs and recording a voice, around one dancer picked
 * from several. One state variable holds the mode last entered; the other takes the recorder from
 * idle to Luing to playingRecond and back. The button handlers cancel pending dance and note
 * tweens before they set up new ones, then bring the pictures, labels, sounds and states into
 * line. The physics step ends a recording that runs too long, while the frame update sizes the
 * wave from the microphone. Small components at the end pass on taps, translate the recorder's
 * label and swell the buttons.
 */
#include "newbundle/boYinJi/BoYinJi_Game_Control.h"

#include <charconv>

#include "engine/anim/Animator.h"
#include "engine/audio/Microphone.h"
#include "engine/input/Pointer.h"
#include "platform/PlatUtils.h"
#include "platform/QXLocalStorage.h"
#include "shell/MyGameManager.h"

namespace calm {
namespace {

constexpr const char* kTemplate = "newAb1_enterGame_boYinJi";
constexpr const char* kUnlockKey = "unlock_boYinJi_";
// The 20 second limit stays below the 60 second clip that TestMicro asks for, so a recording ends
// before its buffer is full.
constexpr float kLongestRecording = 20, kNotesEvery = 5, kButtonPressed = 1.4f, kButtonSwellSeconds = 0.08f;
// PlayingYinFu removes the names the two notes are playing and then draws two more, so this must
// stay at 4 or above.
constexpr int kNoteAnimations = 6;
/// The wave listens to the last fiftieth of a second; a voice at this peak fills it.
constexpr float kVoiceWindow = 0.02f, kLoudVoice = 0.35f, kVoiceEase = 12, kQuietWave = 0.35f;

struct Dance {
  const char* name;
  // Used outside the song mode, to time the return to "daiji"; while a song is on, a dance loops
  // without it.
  float seconds;
};
/// Each dancer's dances and how long one runs before it stands again.
const std::array<std::vector<Dance>, 3> kDances{{
    {{"tw1", 1.52f}, {"tw2", 2.3f}, {"tw3", 2.3f}},
    {{"tw1", 1.52f}, {"tw2", 2.3f}, {"tw3", 2.3f}, {"tw4", 1.2f}},
    {{"tw1", 1.52f}, {"tw2", 1.83f}, {"tw3", 2.66f}, {"tw4", 2.7f}, {"tw5", 1.83f}},
}};
// Indexed by dancer number minus one, so choosing dancer 2 sets the song's pitch to 1.2.
constexpr std::array<float, 3> kPitches{0.8f, 1.2f, 1.6f};

// Reads the digits after the first underscore: "a_12" gives 12. With no underscore, or no digit
// right after it, from_chars leaves n at 0, and select returns on 0 before it changes the dancer.
int numberAfterUnderscore(const std::string& name) {
  const auto underscore = name.find('_');
  int n = 0;
  if (underscore != std::string::npos) std::from_chars(name.data() + underscore + 1, name.data() + name.size(), n);
  return n;
}

// Accepts a null reference, which lets callers pass scene objects that were never set.
void show(Ref<Object> object, bool shown) {
  if (object) object->setActive(shown);
}
void showChild(Ref<Object> object, const char* child, bool shown) {
  if (object) show(object->find(child), shown);
}

}  // namespace

// The debug platform setting counts only while isDebug holds, so it cannot offer recording
// elsewhere.
bool BoYinJi_Game_Control::Envir_Is_LuYin_CanOpen() {
  using P = DebugTestRunPlatform;
  const P platform = MyGameManager::debugTestRunPlatform;
  return PlatUtils::isAndroid() ||
         (PlatUtils::isDebug() && (platform == P::Android_Home || platform == P::Android_Overseas));
}

// Both lists get one entry for each child, so index k means skin k + 1 in either of them. This
// relies on the children standing in skin order.
void BoYinJi_Game_Control::onWake() {
  if (!scrollViewContent) return;
  for (Ref<Object> button : scrollViewContent->children()) {
    selectSkinImgs.push_back(button->find("select"));
    vedioIcons.push_back(button->find("vedioIcon"));
  }
}

void BoYinJi_Game_Control::onStart() {
  // Starts at 1, so the first skin's icon stays as the scene has it. Index 1 reads the key ending
  // in 2, the same key that select writes for skin 2; a key never written reads as "false" and
  // shows the icon.
  for (std::size_t k = 1; k < vedioIcons.size(); ++k) {
    show(vedioIcons[k], QXLocalStorage::getStringItem(kUnlockKey + std::to_string(k + 1), "false") != "true");
  }
  show(luYinBtn, Envir_Is_LuYin_CanOpen());
  // Alone, the listen button takes the middle.
  if (!Envir_Is_LuYin_CanOpen() && tingGeBtn && tingGeBtn->parent()) {
    const Vec3 at = tingGeBtn->parent()->localPosition();
    tingGeBtn->parent()->setLocalPosition({0, at.y, at.z});
    // The position was copied before the move, so -at.x is the distance the button travelled. A
    // button that went from x = -200 to 0 shifts its tip by +200, and the tip keeps pointing at
    // it.
    if (const Ref<Object> tip = tips ? tips->find("touchTip_listen") : Ref<Object>()) {
      tip->setLocalPosition(tip->localPosition() + Vec3(-at.x, 0, 0));
    }
  }
  // The recorder's label has nothing to say where there is no recording.
  if (testMicro && testMicro->Infotxt) show(testMicro->Infotxt->object()->parent(), Envir_Is_LuYin_CanOpen());
  ShowTips();
}

// Each tip stays until its own button is pressed: Btn_TingGe hides the listen tip and Btn_LuYin
// the record tip.
void BoYinJi_Game_Control::ShowTips() {
  show(tips, true);
  const auto play = [this](const char* tip, bool shown) {
    const Ref<Object> it = tips->find(tip);
    show(it, shown);
    if (!shown || !it) return;
    if (const Ref<Object> hand = it->find("ani")) {
      if (const Ref<Animator> animator = hand->get<Animator>()) animator->play("touchTip_1");
    }
  };
  play("touchTip_listen", true);
  play("touchTip_record", Envir_Is_LuYin_CanOpen());
}

// Called when a song is requested, a skin button pressed, a dancer tapped or a recording played to
// its end. A playback that is cut short reports nothing, since its tween is killed.
void BoYinJi_Game_Control::AddPaiHangBanVal() {
  if (MyGameManager::GameIsOpenRankMode(kTemplate)) Progress::report({1.5f});
}

// Kill comes before clear because clearing loses the handles. Tweens that have already run stay
// listed until then, so kill is called on them too. The playback tween is kept apart in
// playLuYiTween and is not touched here.
void BoYinJi_Game_Control::ClearNeedCanelAniTweens() {
  for (const Tween& tween : needCanelAniTweens) tween.kill();
  needCanelAniTweens.clear();
}

void BoYinJi_Game_Control::stopRecorderPlayer() {
  if (testMicro && testMicro->audioSource) testMicro->audioSource->stop();
}

// The recorder uses three pairs: true and false while recording, false and true during playback,
// and both false when idle.
void BoYinJi_Game_Control::setRecordButton(bool on, bool playing) {
  showChild(luYinBtn, "on", on);
  showChild(luYinBtn, "playing", playing);
}

void BoYinJi_Game_Control::pumpSpeakers(bool pumping) {
  // Silent speakers stand still.
  pumping = pumping && MyGameManager::IsOpenSound();
  for (const Ref<Object>& speaker : speakers) {
    const Ref<Animator> animator = speaker ? speaker->get<Animator>() : Ref<Animator>();
    if (!animator) continue;
    animator->play(pumping ? "pump" : "rest");
    // Songs play at the dancer's pitch, so the pumping follows it: pitch 0.8 gives speed 0.8. A
    // recorded voice pumps at speed 1. The mode is read here, so a caller must set it before it
    // starts the pumping.
    const bool song = boYinJi_Game_Sum_State == BoYinJi_Game_Sum_State::tingGe;
    animator->speed = pumping && song && teGeSource ? teGeSource->pitch : 1;
  }
}

void BoYinJi_Game_Control::Btn_TingGe() {
  show(boLangTx, false);
  show(luYinTipAni, false);
  // Must come before PlayYinFu, or the old chain of note timers would go on beside the new one.
  ClearNeedCanelAniTweens();
  AddPaiHangBanVal();
  PlayYinFu();

  for (std::size_t i = 0; i < characterTxs.size(); ++i) show(characterTxs[i], int(i) + 1 == curCharacterIndex);
  showChild(tingGeBtn, "on", true);
  setRecordButton(false, false);
  showChild(tips, "touchTip_listen", false);

  boYinJi_Game_Sum_State = BoYinJi_Game_Sum_State::tingGe;
  // A running capture has to be ended before the state goes back to idle, because afterwards
  // nothing here would know that the microphone is still in use.
  if (boYinJi_Game_LuYin_State == BoYinJi_Game_LuYin_State::Luing && testMicro) {
    testMicro->Stop();
    allStopLupingTimer = 0;
    stopRecorderPlayer();
  }
  boYinJi_Game_LuYin_State = BoYinJi_Game_LuYin_State::idle;
  // Comes after Stop, whose own message would otherwise stay on the label.
  if (testMicro) testMicro->say("点击按钮开始录音");
  // If this tween lived on, its callback would rest the speakers and put the dancer in "daiji" in
  // the middle of the song.
  playLuYiTween.kill();
  playLuYiTween = {};
  stopRecorderPlayer();

  loop(character(), "tw1");

  if (songs.empty() || !teGeSource) return;
  teGeSource->stop();
  teGeSource->clip = songs.at(std::size_t(curTingGeIndex) % songs.size());
  MyAudios::Instance()->AudioSouecePlay(teGeSource, allAudioSources);
  pumpSpeakers(true);
  // Moves on after the song is chosen, so the next press takes the next one: with three songs the
  // order is 0, 1, 2, 0.
  curTingGeIndex = (curTingGeIndex + 1) % int(songs.size());
}

// Schedules itself again every 5 seconds. The chain ends when ClearNeedCanelAniTweens kills the
// pending tween, so whoever starts it must have cleared the list first.
void BoYinJi_Game_Control::PlayYinFu() {
  PlayingYinFu();
  needCanelAniTweens.push_back(after(kNotesEvery, [this] { PlayYinFu(); }));
}

void BoYinJi_Game_Control::PlayingYinFu() {
  if (yinFus.size() < 2) return;
  std::vector<std::string> candidates;
  for (int i = 1; i <= kNoteAnimations; ++i) candidates.push_back("animation" + std::to_string(i));
  if (yinFus[0]->activeSelf()) {
    // Leaving out the animations now playing makes both notes change. With two notes, six names
    // shrink to four; on the first round the notes are still hidden and all six are open.
    for (const Ref<Object>& note : yinFus) std::erase(candidates, MyTool::UiSkeleton_GetPlayingAnimationName(note));
  }
  const auto take = [&candidates] {
    const auto at = std::size_t(MyTool::GetRandomIntNum(0, int(candidates.size()) - 1));
    std::string chosen = candidates.at(at);
    candidates.erase(candidates.begin() + std::ptrdiff_t(at));
    return chosen;
  };
  // The two calls run in this order, and the first removes its pick from the list, so the notes
  // never get the same animation.
  const std::string first = take(), second = take();
  show(yinFus[0], true);
  show(yinFus[1], true);
  loop(yinFus[0], first);
  loop(yinFus[1], second);
}

// The recorder's state decides what a press means: start when idle, stop and play back when
// recording, and cut the playback to record anew when playing.
void BoYinJi_Game_Control::Btn_LuYin() {
  ClearNeedCanelAniTweens();
  for (const Ref<Object>& note : yinFus) show(note, false);
  for (const Ref<Object>& effect : characterTxs) show(effect, false);
  showChild(tingGeBtn, "on", false);
  if (teGeSource) teGeSource->stop();
  pumpSpeakers(false);
  showChild(tips, "touchTip_record", false);
  boYinJi_Game_Sum_State = BoYinJi_Game_Sum_State::luYin;

  switch (boYinJi_Game_LuYin_State) {
    case BoYinJi_Game_LuYin_State::playingRecond:
      playLuYiTween.kill();
      playLuYiTween = {};
      stopRecorderPlayer();
      // Set before StartLuYin is tried, so a recorder that fails to start leaves the game idle and
      // not in a playback that has ended.
      boYinJi_Game_LuYin_State = BoYinJi_Game_LuYin_State::idle;
      [[fallthrough]];
    case BoYinJi_Game_LuYin_State::idle:
      if (StartLuYin()) {
        loop(character(), "zhaoshou");
        setRecordButton(true, false);
      } else {
        loop(character(), "daiji");
        setRecordButton(false, false);
      }
      break;
    case BoYinJi_Game_LuYin_State::Luing:
      // End starts the speakers pumping, so it has to follow the pumpSpeakers(false) above.
      End();
      loop(character(), "tw1");
      setRecordButton(false, true);
      break;
  }
}

bool BoYinJi_Game_Control::StartLuYin() {
  // Without a microphone the game stays where it was, and the recorder's warning stays on its label.
  if (!testMicro || !testMicro->Begin()) return false;
  testMicro->say("录音中,点击按钮停止录音");
  show(luYinTipAni, true);
  show(boLangTx, true);
  boYinJi_Game_LuYin_State = BoYinJi_Game_LuYin_State::Luing;
  MyTool::UiSkeleton_Play(boLangTx, "animation", skinDicts, true);
  // Measures the recording from here on; End then uses the same value as the length of the
  // playback.
  allStopLupingTimer = 0;
  return true;
}

void BoYinJi_Game_Control::onUpdate() { followVoice(); }

void BoYinJi_Game_Control::followVoice() {
  // The wave is shown by StartLuYin and hidden by End or Btn_TingGe, so the work below is limited
  // to a recording.
  if (!boLangTx || !boLangTx->activeSelf()) return;
  float heard = 0;
  const int at = Microphone::position();
  if (testMicro && testMicro->RecordedClip && at > 0) {
    const Asset<Clip>& clip = testMicro->RecordedClip;
    // At 44100 samples a second the window is about 882 samples. Just after the start fewer exist,
    // so the count is cut to what has been written and the read never begins before sample 0.
    const int count = std::min(at, std::max(1, int(float(clip->sampleRate()) * kVoiceWindow)));
    for (float sample : clip->samples(at - count, count)) heard = std::max(heard, std::abs(sample));
  }
  // A peak of 0.175 gives 0.5; from 0.35 upward the result stays at 1.
  const float target = std::min(1.f, heard / kLoudVoice);
  // Closes part of the gap in each frame: at 60 frames a second that is 12 / 60, a fifth. The cap
  // at 1 keeps a frame longer than a twelfth of a second from overshooting the target.
  voiceLevel += (target - voiceLevel) * std::min(1.f, kVoiceEase * Time::delta());
  // The height runs from 0.315 in silence to 0.9 at full voice, so the wave never shrinks to
  // nothing.
  boLangTx->setLocalScale(Vec3(0.9f, 0.9f * (kQuietWave + (1 - kQuietWave) * voiceLevel), 1));
}

void BoYinJi_Game_Control::onPhysicsStep() {
  if (boYinJi_Game_Sum_State == BoYinJi_Game_Sum_State::luYin) LuYinCheckState();
}

// Does on its own what a press during recording does once the limit is reached. End leaves Luing
// and clears the timer, so this happens once for each recording.
void BoYinJi_Game_Control::LuYinCheckState() {
  if (boYinJi_Game_LuYin_State != BoYinJi_Game_LuYin_State::Luing) return;
  allStopLupingTimer += Time::kPhysicsStep;
  if (allStopLupingTimer < kLongestRecording) return;
  setRecordButton(false, true);
  loop(character(), "tw1");
  End();
}

void BoYinJi_Game_Control::End() {
  show(boLangTx, false);
  show(luYinTipAni, false);
  // No null check is needed on this path, as StartLuYin enters Luing only after testing testMicro.
  // Stop must precede Player, which refuses to play while the microphone is recording.
  testMicro->Stop();
  testMicro->Player();
  testMicro->say("播放录音中");
  // The voice comes out of the speakers.
  pumpSpeakers(true);
  // Kept before the timer is cleared: a recording of 7 seconds returns the game to idle 7 seconds
  // after its playback starts.
  const float recorded = allStopLupingTimer;
  allStopLupingTimer = 0;
  boYinJi_Game_LuYin_State = BoYinJi_Game_LuYin_State::playingRecond;
  // Held outside needCanelAniTweens so that tapping the dancer or changing the skin does not
  // cancel it. The listen and record buttons kill it themselves.
  playLuYiTween = after(recorded, [this] {
    boYinJi_Game_LuYin_State = BoYinJi_Game_LuYin_State::idle;
    setRecordButton(false, false);
    stopRecorderPlayer();
    playLuYiTween = {};
    testMicro->say("播放完毕,点击按钮开始录音");
    pumpSpeakers(false);
    loop(character(), "daiji");
    AddPaiHangBanVal();
  });
}

void BoYinJi_Game_Control::CharacterPressed() {
  if (Progress::interrupted()) return;
  ClearNeedCanelAniTweens();
  // While the recorder is busy the dancer's pose shows its state, so a tap must not change it.
  if (boYinJi_Game_Sum_State == BoYinJi_Game_Sum_State::luYin &&
      boYinJi_Game_LuYin_State != BoYinJi_Game_LuYin_State::idle) {
    return;
  }
  AddPaiHangBanVal();
  const Ref<Object> dancer = character();
  // A copy, because the dance now playing may be erased from it. The index must lie within 1 to 3,
  // or at throws.
  std::vector<Dance> candidates = kDances.at(std::size_t(curCharacterIndex - 1));
  const bool listening = boYinJi_Game_Sum_State == BoYinJi_Game_Sum_State::tingGe;
  if (listening) {
    const std::string playing = MyTool::UiSkeleton_GetPlayingAnimationName(dancer);
    // Makes a tap during a song show a different dance: dancer 1 in "tw1" is left with "tw2" and
    // "tw3".
    std::erase_if(candidates, [&](const Dance& dance) { return dance.name == playing; });
  }
  if (candidates.empty()) return;
  const Dance dance = candidates.at(std::size_t(MyTool::GetRandomIntNum(0, int(candidates.size()) - 1)));
  loop(dancer, dance.name);
  if (listening) {
    // This one dance goes back to "tw1" after a single run of 1.2 seconds; the others loop until
    // something replaces them.
    if (curCharacterIndex == 2 && std::string(dance.name) == "tw4") {
      needCanelAniTweens.push_back(after(1.2f, [this, dancer] { loop(dancer, "tw1"); }));
    }
    return;
  }
  // The mode may have changed by the time this fires, so it is checked again before the dancer is
  // put to rest. The tapped dancer is captured, as character() could by then name another.
  needCanelAniTweens.push_back(after(dance.seconds, [this, dancer] {
    if (boYinJi_Game_Sum_State == BoYinJi_Game_Sum_State::tingGe) return;
    if (boYinJi_Game_LuYin_State != BoYinJi_Game_LuYin_State::idle) return;
    loop(dancer, "daiji");
  }));
}

void BoYinJi_Game_Control::Btn_Select_Skin(Ref<Object> button) {
  ClearNeedCanelAniTweens();
  AddPaiHangBanVal();
  const int n = numberAfterUnderscore(button->name);
  MyAudios::Instance()->PlayGameBtnCommonSound_1();
  const Ref<Object> lock = button->find("vedioIcon");
  // A button without a lock icon, or with a hidden one, selects at once; a visible icon means the
  // video comes first and select runs from its callback.
  if (!lock || !lock->activeSelf()) return select(button, n);
  MyGameManager::ShowVideoAd(whileAlive([this, button, n] { select(button, n); }), "解锁成功", "unlock succeed");
}

void BoYinJi_Game_Control::select(Ref<Object> button, int n) {
  if (button) showChild(button, "vedioIcon", false);
  QXLocalStorage::setStringItem(kUnlockKey + std::to_string(n), "true");
  // Past this check curCharacterIndex is a valid number for character(), which throws outside the
  // list.
  if (n < 1 || n > int(characters.size())) return;
  for (std::size_t i = 0; i < selectSkinImgs.size(); ++i) show(selectSkinImgs[i], int(i) + 1 == n);
  curCharacterIndex = n;
  const bool listening = boYinJi_Game_Sum_State == BoYinJi_Game_Sum_State::tingGe;
  for (std::size_t i = 0; i < characterTxs.size(); ++i) show(characterTxs[i], listening && int(i) + 1 == n);
  for (std::size_t i = 0; i < characters.size(); ++i) show(characters[i], int(i) + 1 == n);
  const Ref<Object> dancer = character();
  switch (boYinJi_Game_Sum_State) {
    case BoYinJi_Game_Sum_State::tingGe:
      loop(dancer, "tw1");
      // Btn_Select_Skin cancelled the note chain, so the song mode has to start it again.
      PlayYinFu();
      break;
    case BoYinJi_Game_Sum_State::luYin: {
      const auto state = boYinJi_Game_LuYin_State;
      loop(dancer, state == BoYinJi_Game_LuYin_State::idle    ? "daiji"
                   : state == BoYinJi_Game_LuYin_State::Luing ? "zhaoshou"
                                                              : "tw1");
      break;
    }
    case BoYinJi_Game_Sum_State::start:
      loop(dancer, "daiji");
      break;
  }
  for (std::size_t i = 0; i < bgs.size(); ++i) show(bgs[i], int(i) + 1 == n);
  if (teGeSource && n >= 1 && n <= int(kPitches.size())) teGeSource->pitch = kPitches.at(std::size_t(n - 1));
  // Comes after the pitch is set, so the speakers take up the new dancer's speed while the song
  // plays on.
  if (listening) pumpSpeakers(true);
}

void BoYinJi_Game_Control::onDestroy() {
  for (const Ref<AudioPlayer>& player : allAudioSources) {
    if (player) player->stop();
  }
  // Going home in the middle of a recording must not leave the microphone listening.
  if (testMicro) testMicro->Release();
}

CALM_COMPONENT(BoYinJi_Game_Control) {
  FIELDS(boLangTx, yinFus, characterTxs, curCharacterIndex, characters, luYinTipAni, bgs, tingGeBtn, luYinBtn,
         testMicro, teGeSource, scrollViewContent, tips, curTingGeIndex, songs, boYinJi_Game_Sum_State,
         boYinJi_Game_LuYin_State, allStopLupingTimer, selectSkinImgs, vedioIcons, speakers);
  HANDLERS(Btn_TingGe, Btn_LuYin, Btn_Select_Skin);
}

/// Puts the recorder's label into English beside it, for a player who reads English.
class BoYinJi_LabelEnglish : public Component {
 public:
  Ref<Text> chinese;

 private:
  void onUpdate() override {
    const Ref<Text> english = object()->get<Text>();
    if (!english || !chinese) return;
    // Keyed by the exact text given to TestMicro::say, punctuation included, so a message changed
    // there must be changed here too. A text with no entry leaves the English label empty.
    static const std::map<std::string, std::string> kEnglish{
        {"缺少麦克风设备！", "No microphone found!"},
        {"点击按钮开始录音", "Tap the button to record"},
        {"请确认麦克风设备是否已连接！", "Please check that a microphone is connected!"},
        {"录音中,点击按钮停止录音", "Recording, tap the button to stop"},
        {"录音结束！", "Recording finished!"},
        {"正在录音中，请先停止录音！", "Still recording, stop it first!"},
        {"正在播放录音！", "Playing the recording!"},
        {"播放录音中", "Playing the recording"},
        {"播放完毕,点击按钮开始录音", "Done, tap the button to record again"},
    };
    const auto found = kEnglish.find(chinese->text);
    const bool shown = !MyGameManager::isChinese() && found != kEnglish.end();
    english->text = shown ? found->second : std::string();
  }
};
CALM_COMPONENT(BoYinJi_LabelEnglish) { FIELDS(chinese); }

/// The dancer's touch area.
class BoYinJi_Character : public Component, public PressHandler {
 public:
  Ref<BoYinJi_Game_Control> boYinJi_Game_Control;

 private:
  void onPointerDown(const PointerEvent&) override {
    if (boYinJi_Game_Control) boYinJi_Game_Control->CharacterPressed();
  }
};
CALM_COMPONENT(BoYinJi_Character) { FIELDS(boYinJi_Game_Control); }

/// A button that swells under the finger, and settles back when it is let go.
class BoYinJi_Button_ScaleAni : public Component, public PressHandler {
  void onPointerDown(const PointerEvent&) override { scaleParent(kButtonPressed, Ease::OutBack); }
  void onPointerUp(const PointerEvent&) override { scaleParent(1, Ease::OutQuad); }
  void scaleParent(float scale, Ease ease) {
    const Ref<Object> parent = object()->parent();
    if (!parent) return;
    // A quick release comes while the swelling still runs; without the kill two tweens would pull
    // at the same scale. Release goes to 1, which takes 1 as the parent's resting scale.
    swell_.kill();
    swell_ = tweens.scale(parent, scale, kButtonSwellSeconds).ease(ease);
  }

  Tween swell_;
};
CALM_COMPONENT(BoYinJi_Button_ScaleAni) {}

}  // namespace calm
