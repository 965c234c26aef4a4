#pragma once
// The tutorial's overlay inside the first fight. It dims the scene and
// presents, one screen at a time, the player's fighter and bar, the
// opponent and its bar, the move, jump and attack controls and the skill
// buttons, each waiting for a tap on the next-step button; after the last
// tap it sets the first fight's track to EntryFight, goes inactive and runs
// the finished callback (the fight's start) once. It keeps no step of its
// own: the first fight's track is its state, so a tap at any other step does
// nothing. What a screen points at is drawn above the dimmer by the overlay's
// two cameras, which see only the two highlight layers; each highlighted
// object goes back to the layer it had. The next-step button shows only
// between a screen's tap prompt and the next tap. Main thread.

#include <cstdint>
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "screens/tutorial/TutorialHighlightLayers.h"

namespace Engine {
class Camera;
}

namespace Quenthal {

class UITutorialInGameTweens;

// The fight's touch buttons that the control captions are placed by.
enum class EnumTutorialEntryStepReferencedUIElements : int32_t {
  ButtonSkill1 = 0,
  ButtonSkill2,
  ButtonJump,
  ButtonAttack,
  ButtonMove
};

class UITutorialInGameController : public ::Engine::Behaviour {
 public:
  // The overlay's object template, which the tutorial manager instantiates.
  static constexpr const char* TemplatePath = "Prefabs/Tutorial/UITutorialInGame";
  // The layers the overlay's cameras draw above the dimmer.
  static constexpr const char* HighlightedCharactersLayer = "HighlightedCharacters";
  static constexpr const char* HighlightedLayer = "Highlighted";
  // Game time from the end of the starting frame to the first screen.
  static constexpr float FirstScreenDelay = 1.5f;

  // Content.
  ::Engine::Handle<UITutorialInGameTweens> tweens;
  ::Engine::Handle<::Engine::Camera> cameraTutorialUI;
  ::Engine::Handle<::Engine::Camera> cameraTutorialCharacters;
  // The full-screen tap target (a UIItem on it).
  ::Engine::Handle<::Engine::GameObject> buttonNextStep;

  // Set by InitializeFlow: the first screen starts when the overlay is
  // enabled while the track is still at StartEasyFight.
  bool executeInitializeWhenEnabled = false;

  // Starts the flow; the callback runs once when it ends.
  void InitializeFlow(std::function<void()> actionOnInGameTutorialFlowFinished);
  // The next-step button's click: the next screen, by the track.
  void NextStep();

  // The next-step button shows and takes taps, or hides.
  void EnableButtonNextStep();
  void DisableButtonNextStep();
  bool IsButtonNextStepEnabled() const;

  // The world position of a fight touch button; zero without the fight or
  // the button.
  static ::Engine::Vector3 GetUIElementReferencedPosition(EnumTutorialEntryStepReferencedUIElements element);
  // That touch button; none without the fight or the button.
  static const ::Engine::GameObject* ReferencedButton(EnumTutorialEntryStepReferencedUIElements element);

  // The screens, in the flow's order.
  void ShowStep1();
  void ShowStep2();
  void ShowStep3();
  void ShowStep6();
  void HideLastStep();
  void FinalizeInGameTutorial();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // The overlay's cameras take the view of the cameras they draw over.
  void LateUpdate() override;

 private:
  ::Engine::Routine ShowStep1AfterDelay();
  void SubscribeButton(bool subscribe);
  // A step's next part: runs while this overlay and its tweens live.
  std::function<void()> Then(std::function<void(UITutorialInGameController&, UITutorialInGameTweens&)> next);
  void ShowTapThenButton(UITutorialInGameTweens& t);

  std::function<void()> actionOnInGameTutorialFlowFinished_;
  ::Engine::RoutineHandle startRoutine_;
  TutorialHighlightLayers highlights_;
};

}  // namespace Quenthal
