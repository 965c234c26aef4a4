#pragma once
// The scene's mentor presenter: the guide character who slides in with a
// speech bubble and voice. The back key taps it while it is not hidden. For
// now it keeps what it was asked to present (the layout, the text and voice
// id, the callbacks) and goes Visible at once; a tap hides a shown mentor
// and stops its voice. The cinematic bars come and go with the speech.
// Debt: the figure, the slides, the typed speech and
// the confirm and reject answers come with the mentor itself. Instance is
// set when created and cleared when destroyed. Main thread.

#include <cstdint>
#include <functional>
#include <string>

#include "combat/fight/FightPauseBlockers.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"
#include "screens/tutorial/MentorEnums.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {

class MentorController : public ::Engine::Behaviour,
                         public ::Engine::SceneSingleton<MentorController>,
                         private IFightPauseBlocker {
 public:
  using Action = std::function<void()>;

  MentorController();
  ~MentorController() override;

  EnumMentorState currentMentorState = EnumMentorState::Hidden;
  // The current presentation, as last shown.
  EnumMentorSide currentMentorSide = EnumMentorSide::Left;
  EnumMentorVisibility currentMentorVisibility = EnumMentorVisibility::Partial;
  EnumSpeechBubblePosition currentSpeechBubblePosition = EnumSpeechBubblePosition::Up;
  EnumTutorialStep currentTutorialStep = EnumTutorialStep::Count;
  std::string currentText;
  std::string currentAudioID;
  bool dimBackground = false;
  bool tapScreenToHide = false;
  bool showVideo = false;
  Action OnHide;
  Action OnConfirm;
  Action OnRejection;

  // The tutorial line of a step: its text and voice id are both "ID_" and
  // the step's name in capitals (the text through the locale). Always dims
  // the background, whatever dimBackground says.
  void Show(EnumTutorialStep step, EnumMentorSide side, EnumMentorVisibility visibility,
            EnumSpeechBubblePosition bubble, bool dimBackground, bool tapScreenToHide, Action OnHideLocal = {},
            float delay = 0, Action OnConfirm = {}, Action OnRejection = {});
  // A free text with its voice id. A presentation already Visible is never
  // replaced: the request is ignored.
  void Show(const std::string& text, const std::string& audioID, EnumMentorSide side,
            EnumMentorVisibility visibility, EnumSpeechBubblePosition bubble, bool dimBackground,
            bool tapScreenToHide, Action OnHide = {}, float delay = 0, bool showVideo = false, Action OnConfirm = {},
            Action OnRejection = {}, bool fiveStars = false, bool isBoss = false);

  // The text key and voice id of a step.
  static std::string StepKey(EnumTutorialStep step);

  // The tap on the mentor. Virtual, so a test can record the taps.
  virtual void OnClick();
  // Takes the mentor off at once, whatever it was doing, voice included.
  void DisableMentor();
  // Sends a shown mentor away, then runs its hide action, which
  // forceHideAction replaces when given; nothing while it is hidden.
  // justDimmer asks to lift a dimmer shown alone, and does nothing while
  // the mentor itself is shown. Debt: the slide comes with the mentor
  // itself; for now it is gone at once.
  void Hide(Action forceHideAction = {}, bool justDimmer = false);
  // Destroys the mentor's animated figure (the hub lets it go as it ends);
  // nothing when there is none.
  void DestroyMentorSkeleton();
  // The animated figure; none until the mentor's rig comes with the mentor.
  ::Engine::Handle<::Engine::GameObject> mentorSkeleton;

 private:
  bool BlocksFightPause() const override { return currentMentorState != EnumMentorState::Hidden; }
  // Only a dimmer is shown. Debt: the dimmer alone comes with the mentor.
  bool onlyDimmer_ = false;
  NeighbourEntry<void()> disableEntry_{SharedManagerNeighbours::DisableMentor, [this] { DisableMentor(); }};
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
