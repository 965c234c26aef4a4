/*
 * Drives the overlay's screens from the step that TutorialManager holds. InitializeFlow or
 * OnEnable starts ShowStep1 while that step is StartEasyFight. Each later screen hides the button,
 * moves the step on, swaps the highlighted objects and chains its animations through Then, until
 * the tap prompt brings the button back. NextStep reads the step to choose what follows, and
 * FinalizeInGameTutorial puts every layer back before it hands control to the finished callback.
 */
#include "screens/tutorial/UITutorialInGameController.h"

#include <utility>

#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/presentation/HUDController.h"
#include "core/logging/Log.h"
#include "engine/core/Delegate.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/ui/Camera.h"
#include "engine/ui/UIItem.h"
#include "screens/tutorial/TutorialManager.h"
#include "screens/tutorial/UITutorialInGameTweens.h"

namespace Quenthal {
namespace {

using Step = EnumTutorialEntryStep;

// The first fight's track; Finished without the tutorial.
Step EntryStep() {
  const TutorialManager* tutorial = TutorialManager::Instance();
  // With no manager this reads as Finished, a step that neither the starting checks nor NextStep
  // act on, so the overlay stays idle.
  return tutorial ? static_cast<Step>(tutorial->currentTutorialEntryStep) : Step::Finished;
}

void SetEntryStep(Step step) {
  if (TutorialManager* tutorial = TutorialManager::Instance()) tutorial->SetTutorialEntryStep(step);
}

template <class T>
::Engine::GameObject* ObjectOf(const ::Engine::Handle<T>& component) {
  T* c = component.Get();
  return c ? c->GetGameObject() : nullptr;
}

// The view of `source`, so what the overlay camera draws lies where the
// source camera draws the rest.
void Follow(::Engine::Camera* camera, const ::Engine::Camera* source) {
  // A missing camera on either side leaves the view as it was; LateUpdate relies on this when
  // there is no interface layer.
  if (!camera || !source) return;
  ::Engine::Transform* to = camera->GetTransform();
  const ::Engine::Transform* from = source->GetTransform();
  to->SetPosition(from->Position());
  to->SetEulerZ(from->EulerZ());
  camera->SetOrthographicSize(source->OrthographicSize());
  camera->SetViewportRect(source->ViewportRect());
}

}  // namespace

// ---- start ----

void UITutorialInGameController::InitializeFlow(std::function<void()> actionOnInGameTutorialFlowFinished) {
  actionOnInGameTutorialFlowFinished_ = std::move(actionOnInGameTutorialFlowFinished);
  // Covers an overlay that is still inactive: no routine is started for it below, so OnEnable
  // picks the flag up and shows the first screen without the delay.
  executeInitializeWhenEnabled = true;
  if (GetGameObject()->ActiveInHierarchy()) {
    // A second call replaces the waiting routine, so two delays do not run side by side.
    StopRoutine(startRoutine_);
    startRoutine_ = StartRoutine(ShowStep1AfterDelay());
  }
}

::Engine::Routine UITutorialInGameController::ShowStep1AfterDelay() {
  co_await ::Engine::WaitForEndOfFrame{};
  co_await ::Engine::WaitForSeconds{FirstScreenDelay};
  // Checked after the wait: if OnEnable has shown the screen meanwhile, the step is already
  // ShowYou and the screen is not started twice.
  if (EntryStep() == Step::StartEasyFight) ShowStep1();
}

void UITutorialInGameController::OnEnable() {
  SubscribeButton(true);
  // Stays hidden until ShowTapThenButton brings it back, so a tap during the opening animations
  // does not advance the flow.
  DisableButtonNextStep();
  if (executeInitializeWhenEnabled && EntryStep() == Step::StartEasyFight) ShowStep1();
}

void UITutorialInGameController::OnDisable() { SubscribeButton(false); }

void UITutorialInGameController::SubscribeButton(bool subscribe) {
  ::Engine::GameObject* button = buttonNextStep.Get();
  auto* item = button ? button->GetComponent<::Engine::UIItem>() : nullptr;
  if (!item) return;
  const auto click = ::Engine::Delegate<void()>::Bind(this, &UITutorialInGameController::NextStep);
  // Removing first keeps a single subscription however often the overlay is enabled. With two, one
  // tap would run NextStep twice: the first call moves the step on and the second acts on the new
  // step, cutting a screen short.
  item->OnClick.Remove(click);
  if (subscribe) item->OnClick.Add(click);
}

// Runs after the frame's updates, so a source camera moved there is matched in the same frame.
void UITutorialInGameController::LateUpdate() {
  Follow(cameraTutorialCharacters.Get(), ::Engine::Camera::Main());
  const int interfaceLayer = ::Engine::LayerMask::NameToLayer("UI");
  Follow(cameraTutorialUI.Get(), interfaceLayer < 0 ? nullptr : ::Engine::Camera::ForLayer(interfaceLayer));
}

// ---- the button ----

void UITutorialInGameController::NextStep() {
  // A tap at ShowYou runs ShowStep2, which sets ShowEnemy, so the next tap lands in the second
  // case and runs ShowStep3. StartEasyFight, EntryFight and Finished fall to the default.
  switch (EntryStep()) {
    case Step::ShowYou:
      ShowStep2();
      break;
    case Step::ShowEnemy:
      if (UITutorialInGameTweens* t = tweens.Get()) t->PrepareInGameUI();
      ShowStep3();
      break;
    case Step::ShowInput_BasicControls:
      ShowStep6();
      break;
    case Step::ShowInput_Skills:
      HideLastStep();
      break;
    default:
      break;
  }
}

void UITutorialInGameController::EnableButtonNextStep() {
  if (auto* button = buttonNextStep.Get()) button->SetActive(true);
}

void UITutorialInGameController::DisableButtonNextStep() {
  if (auto* button = buttonNextStep.Get()) button->SetActive(false);
}

bool UITutorialInGameController::IsButtonNextStepEnabled() const {
  const auto* button = buttonNextStep.Get();
  return button && button->ActiveSelf();
}

const ::Engine::GameObject* UITutorialInGameController::ReferencedButton(
    EnumTutorialEntryStepReferencedUIElements element) {
  const GameManager* fight = GameManager::Instance();
  if (!fight) return nullptr;
  switch (element) {
    case EnumTutorialEntryStepReferencedUIElements::ButtonSkill1: return fight->T_Skill1Button.Get();
    case EnumTutorialEntryStepReferencedUIElements::ButtonSkill2: return fight->T_Skill2Button.Get();
    case EnumTutorialEntryStepReferencedUIElements::ButtonJump: return fight->T_JumpButton.Get();
    case EnumTutorialEntryStepReferencedUIElements::ButtonAttack: return fight->T_AttackButton.Get();
    case EnumTutorialEntryStepReferencedUIElements::ButtonMove: return fight->T_MoveLeftButton.Get();
  }
  // Reached by a number outside the enum; GetUIElementReferencedPosition turns this null into the
  // zero vector.
  return nullptr;
}

::Engine::Vector3 UITutorialInGameController::GetUIElementReferencedPosition(
    EnumTutorialEntryStepReferencedUIElements element) {
  const ::Engine::GameObject* object = ReferencedButton(element);
  return object ? object->GetTransform()->Position() : ::Engine::Vector3::zero();
}

// ---- the screens ----
// Each waits for its animations in turn: a step's next part starts from the
// previous one's callback, which runs only while the overlay lives.

std::function<void()> UITutorialInGameController::Then(
    std::function<void(UITutorialInGameController&, UITutorialInGameTweens&)> next) {
  ::Engine::Handle<UITutorialInGameController> self(this);
  // Holds a handle rather than this, because an animation may end after the overlay is gone; a
  // callback that finds the overlay or its tweens missing drops the rest of the chain. The next
  // part receives live references as arguments, which is why the nested lambdas capture nothing.
  return [self, next = std::move(next)] {
    if (self && self->tweens) next(*self, *self->tweens);
  };
}

// The last link of all four screens: the button comes on in the prompt's own callback, so it takes
// no tap before that.
void UITutorialInGameController::ShowTapThenButton(UITutorialInGameTweens& t) {
  t.ShowTapToContinue(Then([](UITutorialInGameController& c, UITutorialInGameTweens&) { c.EnableButtonNextStep(); }));
}

void UITutorialInGameController::ShowStep1() {
  // Leaving StartEasyFight at once shuts both starting paths, the delayed routine and OnEnable.
  SetEntryStep(Step::ShowYou);
  if (const GameManager* fight = GameManager::Instance()) {
    highlights_.Highlight(ObjectOf(fight->Player), HighlightedCharactersLayer);
    highlights_.Highlight(ObjectOf(fight->HUDPlayerController), HighlightedLayer);
  }
  UITutorialInGameTweens* t = tweens.Get();
  // Without tweens there is no callback to wait for, so the button comes on right away and taps
  // can still carry the flow to its end.
  if (!t) return EnableButtonNextStep();
  t->ShowBackgroundOverlay(Then([](UITutorialInGameController& c, UITutorialInGameTweens& t) {
    t.ShowStep1(c.Then([](UITutorialInGameController& c, UITutorialInGameTweens& t) { c.ShowTapThenButton(t); }));
  }));
}

void UITutorialInGameController::ShowStep2() {
  // Off for the length of the animations: the step moves on just below, so a second tap meanwhile
  // would find ShowEnemy and jump to ShowStep3.
  DisableButtonNextStep();
  SetEntryStep(Step::ShowEnemy);
  if (const GameManager* fight = GameManager::Instance()) {
    highlights_.Restore(ObjectOf(fight->Player));
    highlights_.Restore(ObjectOf(fight->HUDPlayerController));
  }
  UITutorialInGameTweens* t = tweens.Get();
  if (!t) return EnableButtonNextStep();
  t->HideTapToContinue({});
  t->HideStep1(Then([](UITutorialInGameController& c, UITutorialInGameTweens& t) {
    // The opponent is lifted only after the first screen has finished hiding. The fight is looked
    // up again because time has passed since the tap.
    if (const GameManager* fight = GameManager::Instance()) {
      c.highlights_.Highlight(ObjectOf(fight->Enemy), HighlightedCharactersLayer);
      c.highlights_.Highlight(ObjectOf(fight->HUDEnemyController), HighlightedLayer);
    }
    t.ShowStep2(c.Then([](UITutorialInGameController& c, UITutorialInGameTweens& t) { c.ShowTapThenButton(t); }));
  }));
}

void UITutorialInGameController::ShowStep3() {
  DisableButtonNextStep();
  SetEntryStep(Step::ShowInput_BasicControls);
  if (const GameManager* fight = GameManager::Instance()) {
    highlights_.Restore(ObjectOf(fight->Enemy));
    highlights_.Restore(ObjectOf(fight->HUDEnemyController));
    highlights_.Highlight(fight->InputMovementContainer.Get(), HighlightedLayer);
    highlights_.Highlight(fight->InputJumpContainer.Get(), HighlightedLayer);
    highlights_.Highlight(fight->InputAttackContainer.Get(), HighlightedLayer);
  }
  UITutorialInGameTweens* t = tweens.Get();
  if (!t) return EnableButtonNextStep();
  t->HideTapToContinue({});
  t->HideStep2(Then([](UITutorialInGameController& c, UITutorialInGameTweens& t) {
    // Three animations run in turn: step 2 hides, the controls appear, then step 3 shows, and its
    // callback starts the prompt.
    t.ShowInGameUIBasicControls(c.Then([](UITutorialInGameController& c, UITutorialInGameTweens& t) {
      t.ShowStep3(c.Then([](UITutorialInGameController& c, UITutorialInGameTweens& t) { c.ShowTapThenButton(t); }));
    }));
  }));
}

void UITutorialInGameController::ShowStep6() {
  DisableButtonNextStep();
  SetEntryStep(Step::ShowInput_Skills);
  if (const GameManager* fight = GameManager::Instance()) {
    highlights_.Restore(fight->InputMovementContainer.Get());
    highlights_.Restore(fight->InputJumpContainer.Get());
    highlights_.Restore(fight->InputAttackContainer.Get());
    highlights_.Highlight(fight->InputSkillsContainer.Get(), HighlightedLayer);
  }
  UITutorialInGameTweens* t = tweens.Get();
  if (!t) return EnableButtonNextStep();
  t->HideTapToContinue({});
  t->HideStep3(Then([](UITutorialInGameController& c, UITutorialInGameTweens& t) {
    t.ShowInGameUISkills(c.Then([](UITutorialInGameController& c, UITutorialInGameTweens& t) {
      t.ShowStep6(c.Then([](UITutorialInGameController& c, UITutorialInGameTweens& t) { c.ShowTapThenButton(t); }));
    }));
  }));
}

void UITutorialInGameController::HideLastStep() {
  // The step stays at ShowInput_Skills until FinalizeInGameTutorial, so the hidden button is what
  // keeps another tap from running this again.
  DisableButtonNextStep();
  UITutorialInGameTweens* t = tweens.Get();
  // With no animations to wait for, the flow ends within this call, and the finished callback runs
  // inside the tap.
  if (!t) return FinalizeInGameTutorial();
  t->HideTapToContinue({});
  t->HideStep6(Then([](UITutorialInGameController& c, UITutorialInGameTweens& t) {
    t.HideBackgroundOverlay(
        c.Then([](UITutorialInGameController& c, UITutorialInGameTweens&) { c.FinalizeInGameTutorial(); }));
  }));
}

void UITutorialInGameController::FinalizeInGameTutorial() {
  // Set before the callback, so the fight's start already finds EntryFight.
  SetEntryStep(Step::EntryFight);
  if (const GameManager* fight = GameManager::Instance()) highlights_.Restore(fight->InputSkillsContainer.Get());
  // Anything still lifted (a fighter gone mid-screen) goes back too.
  highlights_.RestoreAll();
  TutorialManager* tutorial = TutorialManager::Instance();
  ::Engine::GameObject* overlay = tutorial ? ObjectOf(tutorial->tutorialInGameController) : nullptr;
  if (overlay) overlay->SetActive(false);
  // With the flag cleared, enabling the overlay later does not start the flow until InitializeFlow
  // is called again.
  executeInitializeWhenEnabled = false;
  ::Orvandel::Log::Info("Tutorial overlay: finished; the fight starts");
  // Taken first: the fight's start may reach this overlay again.
  if (auto done = std::exchange(actionOnInGameTutorialFlowFinished_, nullptr)) done();
}

}  // namespace Quenthal
