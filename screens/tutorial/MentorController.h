#pragma once
// The mentor presenter: the game's speaking guide, who slides in from a
// screen edge with a speech bubble whose text types out in its voice line's
// time, over an optionally dimmed screen with the cinematic bars; the story
// map and the fight summary present a story boss through it, with the boss's
// own figure and voice. The back key taps it while it is not hidden.
//
// Rules it keeps:
//   - A presentation already Visible is never replaced (a Show is ignored);
//     one still sliding in is. A ShowBoss while one is Visible answers its
//     callback at once, since that Show would drop it.
//   - The remote switch NO_VOICE_OVER keeps the typing times but ducks no
//     music and plays and stops no voice.
//   - A tap during the slide-in finishes it: the whole text, no voice.
//   - A mentor without its scene parts (no figure container, as a bare
//     component) has nothing to slide: it shows and hides at once.
// Layout (anchors, bubbles, tails, dimmer, tap areas) is set by the scene;
// the numbers below are the presenter's own. Instance is set when created
// and cleared when destroyed. Main thread.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "balance/types/EnumSkeleton.h"
#include "combat/fight/FightPauseBlockers.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"
#include "engine/json/JsonValue.h"
#include "engine/ui/UIClipPlayer.h"
#include "screens/tutorial/MentorEnums.h"
#include "screens/tutorial/MentorSpeechBubble.h"
#include "state/SharedManagerNeighbours.h"

namespace Engine {
class Sprite;
class Transform;
class UIItem;
}  // namespace Engine

namespace Quenthal {

class PlayerUIController;

class MentorController : public ::Engine::Behaviour,
                         public ::Engine::SceneSingleton<MentorController>,
                         private IFightPauseBlocker {
 public:
  using Action = std::function<void()>;
  static constexpr const char* ShowSequenceId = "mentorShow";
  static constexpr const char* HideSequenceId = "mentorHide";
  static constexpr const char* TapToContinueLoopId = "LoopScaleLabelTapToContinue";
  static constexpr const char* MentorVoiceFolder = "Audio/Tutorial/";
  // Spelled so in the content.
  static constexpr const char* BossVoiceFolder = "Audio/Bossess/";

  MentorController();
  ~MentorController() override;

  static MentorController* instance() { return Instance(); }

  EnumMentorState currentMentorState = EnumMentorState::Hidden;
  EnumMentorSide currentMentorSide = EnumMentorSide::Left;
  EnumMentorVisibility currentMentorVisibility = EnumMentorVisibility::Partial;
  EnumSpeechBubblePosition currentSpeechBubblePosition = EnumSpeechBubblePosition::Up;
  bool dimBackground = false;
  float bgAlpha = 0.8f;
  bool tapScreenToHide = false;
  float posAbsMentorPartial = 40;
  float posAbsMentorFull = 190;
  float posAbsMentorOutsideScreen = 520;
  float posSpeechBubbleUp = 270;
  float posSpeechBubbleDown = 115;
  float posSpeechBubbleUpHigh = 350;
  float posAbsSpeechBubble = 300;
  float posTweenMoveTo = 0;
  bool showVideo = false;
  bool onlyDimmer = false;
  // The skill-point indicator is shown.
  bool wasOn = false;
  bool isTalking = false;
  EnumTutorialStep currentTutorialStep = EnumTutorialStep::Count;
  EnumSkeleton currentSkeleton = EnumSkeleton::HumanBoss;
  // The words and voice id of the current presentation.
  std::string currentText;
  std::string currentAudioID;
  Action OnHide;
  Action OnConfirm;
  Action OnRejection;

  // ---- scene parts ----
  ::Engine::Handle<::Engine::Transform> anchorLeft;
  ::Engine::Handle<::Engine::Transform> anchorRight;
  ::Engine::Handle<::Engine::Transform> containerMentor;
  ::Engine::Handle<::Engine::Transform> characterContainer;
  ::Engine::Handle<::Engine::Transform> containerSpeechBubble;
  MentorSpeechBubble containerSpeechBubbleNormal;
  MentorSpeechBubble containerSpeechBubbleVideo;
  MentorSpeechBubble containerSpeechBubbleConfirmation;
  ::Engine::Handle<::Engine::UIClipPlayer> videoPlayer;
  // Clip 0 is not used: the video steps play clips 1 to 8.
  std::vector<::Engine::UIClipPlayer::Clip> videoClips;
  ::Engine::Handle<::Engine::UIItem> buttonConfirmation;
  ::Engine::Handle<::Engine::UIItem> buttonRejection;
  ::Engine::Handle<::Engine::GameObject> fiveStarsContainer;
  ::Engine::Handle<::Engine::Sprite> spriteBackgroundDimmer;
  ::Engine::Handle<::Engine::UIItem> buttonTapToHide;
  ::Engine::Handle<::Engine::UIItem> buttonTapToHideBubble;
  ::Engine::Handle<::Engine::UIItem> buttonTapToHideCharacter;
  ::Engine::Handle<::Engine::Transform> labelTapToContinue;
  ::Engine::Handle<::Engine::Sprite> spriteSkillPoint;
  // The spawned figure (a PlayerUIController's object).
  ::Engine::Handle<::Engine::GameObject> mentorSkeleton;

  // The tutorial line of a step: its text key and voice id are both "ID_"
  // and the step's name in capitals. Always dims the background, whatever
  // dimBackground says; the video steps play their clip.
  void Show(EnumTutorialStep step, EnumMentorSide side, EnumMentorVisibility visibility,
            EnumSpeechBubblePosition bubble, bool dimBackground, bool tapScreenToHide, Action OnHideLocal = {},
            float delay = 0, Action OnConfirm = {}, Action OnRejection = {});
  // A free text with its voice id. OnConfirm selects the confirmation
  // bubble; isBoss keeps the figure already spawned.
  void Show(const std::string& text, const std::string& audioID, EnumMentorSide side,
            EnumMentorVisibility visibility, EnumSpeechBubblePosition bubble, bool dimBackground,
            bool tapScreenToHide, Action OnHide = {}, float delay = 0, bool showVideo = false, Action OnConfirm = {},
            Action OnRejection = {}, bool fiveStars = false, bool isBoss = false);
  // The line a PvP fight asked for without fights left says, from the left,
  // dimmed, hidden by a tap; nothing without a mentor.
  static void ShowPvpLimitReached();
  // Presents the boss of a story level (0: the current one) and calls back
  // once hidden; during the scripted fights the mentor presents him.
  void ShowBoss(Action callback, int32_t arenaNumber = 0);
  // Only the dimmer, from Hidden.
  void ShowDimer(bool dimBackground, bool screenCollider, bool tapScreenToHide);
  // Slides a shown mentor out, then runs its hide action, which
  // forceHideAction replaces when given; while hidden it only stops a
  // slide-in and the indicator. justDimmer lifts only a dimmer shown alone.
  void Hide(Action forceHideAction = {}, bool justDimmer = false);
  // Another step's words and voice in the shown bubble, without a new slide.
  void ChangeText(EnumTutorialStep step);
  // Shows or hides the pulsing skill-point indicator.
  void TweenIndicator(bool isOn);
  // Resets to hidden at once, without animation.
  void DisableMentor();
  // Destroys the spawned figure (the hub lets it go as it ends).
  void DestroyMentorSkeleton();

  // The text key and voice id of a step.
  static std::string StepKey(EnumTutorialStep step);
  // The voice number of a story level's boss ("007"): the level up to 60,
  // then its place in the cycle of sixty with a few numbers exchanged.
  static std::string BossVoiceId(int32_t level);

  // The tap on any tap area, and the back key. Virtual, so a test can
  // record the taps.
  virtual void OnClick();
  void OnConfirmHandler();
  void OnRejectionHandler();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool BlocksFightPause() const override { return currentMentorState != EnumMentorState::Hidden; }
  bool HasParts() const { return static_cast<bool>(containerMentor); }
  void BindHandlers(bool bind);
  TextMeshWriter* LabelInUse() const;
  void ShowCompleted();
  void FinishSlideIn();
  void HideCompleted();
  void StartWritingText(const std::string& text, const std::string& audioID);
  void PlayVO(const std::string& audioID);
  void StopVO() const;
  void OnWritingBegan();
  void OnWritingEnded();
  void OnVideoPrepared();
  // Keeps the figure when it is of the record's body and kind (the
  // mentor's own or a boss), else spawns one from the record.
  void SpawnFigure(const ::Engine::JsonValue& record, bool boss);
  PlayerUIController* Figure() const;
  // The tutorial hero's record, the mentor's own figure.
  ::Engine::JsonValue TutorialPlayerRecord() const;
  // The mentor's own figure speaks the mentor's lines; a boss his own. Told
  // by where the figure came from, as the tutorial hero's body is not
  // HumanBoss.
  bool IsMentorFigure() const { return !bossFigure_; }
  void ShowTapToContinue();
  void HideTapToContinue();
  void SetTapArea(const ::Engine::Handle<::Engine::UIItem>& area, bool on) const;
  void SetDimmer(bool on, float alpha) const;
  void ShowMessage(const std::string& key, const std::vector<std::string>& arguments, Action onConfirm);

  // The figure presenting now is a boss's; the spawned one is.
  bool bossFigure_ = false;
  bool keptIsBoss_ = false;

  NeighbourEntry<void()> disableEntry_{SharedManagerNeighbours::DisableMentor, [this] { DisableMentor(); }};
  // The central state's waits and messages: a dimmer that takes the taps,
  // a line of a key with its arguments, and sending either away.
  NeighbourEntry<void()> dimmerEntry_{SharedManagerNeighbours::ShowMentorDimmer,
                                      [this] { ShowDimer(true, true, false); }};
  NeighbourEntry<void()> hideEntry_{SharedManagerNeighbours::HideMentor, [this] { Hide(); }};
  NeighbourEntry<void(const std::string&, const std::vector<std::string>&, std::function<void()>)> messageEntry_{
      SharedManagerNeighbours::ShowMentorMessage,
      [this](const std::string& key, const std::vector<std::string>& arguments, std::function<void()> onConfirm) {
        ShowMessage(key, arguments, std::move(onConfirm));
      }};
  // The central state's rate-me question, with its five stars.
  NeighbourEntry<void(const std::string&, const std::string&, std::function<void()>, std::function<void()>)>
      rateMeEntry_{SharedManagerNeighbours::ShowRateMeMentor,
                   [this](const std::string& text, const std::string& voiceId, std::function<void()> onConfirm,
                          std::function<void()> onHide) {
                     Show(text, voiceId, EnumMentorSide::Right, EnumMentorVisibility::Full,
                          EnumSpeechBubblePosition::Up, true, false, std::move(onHide), 0, false,
                          std::move(onConfirm), {}, true, false);
                   }};
};

}  // namespace Quenthal
