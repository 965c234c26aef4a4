// The skill button's looks and taps.
#include "combat/skills/SkillButtonController.h"

#include "app/widgets/RadialSprite.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/PlayerController.h"
#include "combat/skills/SkillNeighbours.h"
#include "core/localization/LocalizedTextMesh.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIItem.h"

namespace Quenthal {

namespace {

// An unset or expired handle is skipped, so a button may lack the part.
void SetShown(const Engine::Handle<Engine::GameObject>& object, bool shown) {
  if (Engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

// The counter stays hidden until a skill calls ShowCounter.
void SkillButtonController::Awake() {
  if (auto* label = ProgressLabel.Get()) label->GetGameObject()->SetActive(false);
}

void SkillButtonController::OnEnable() {
  if (Engine::UIItem* item = button.Get())
    item->OnClick.Add(Engine::Delegate<void()>::Bind(this, &SkillButtonController::Click));
}

void SkillButtonController::OnDisable() {
  // Removal works with a newly bound delegate, so it relies on delegates with the same object and
  // method comparing equal. Pairing it with OnEnable keeps a re-enabled button from handling one
  // tap twice.
  if (Engine::UIItem* item = button.Get())
    item->OnClick.Remove(Engine::Delegate<void()>::Bind(this, &SkillButtonController::Click));
}

void SkillButtonController::Click() {
  // isActive tells whether the button has a skill, not whether that skill is ready: it stays true
  // during the cool-down, so those taps still reach the player's handler.
  if (GameManager::SimulateAI || !isActive) return;
  Engine::GameObject* target = Target.Get();
  auto* player = target ? target->GetComponent<PlayerController>() : nullptr;
  if (!player) return;
  switch (skillButtonId) {
    case 1: player->handleButtonSkill1(); break;
    case 2: player->handleButtonSkill2(); break;
    case 3: player->handleButtonSkill3(); break;
    default: break;
  }
}

void SkillButtonController::Lock(bool force) {
  isLocked = true;
  SetShown(LockObject, true);
  if (force) {
    Disable();
  } else if (Engine::GameObject* icon = SkillIconContainer.Get()) {
    // Stops a grow begun by InitIcon, which would otherwise work against the shrink on the same
    // scale.
    Engine::Tweens::Kill(icon->GetTransform());
    Engine::Tweens::Scale(icon->GetTransform(), 0.0f, IconTweenTime)
        .SetEase(Engine::Ease::Linear)
        .OnComplete([self = Engine::Handle<SkillButtonController>(this)] {
          // The button can be destroyed during the shrink, so the callback holds a handle and
          // checks it instead of keeping a raw pointer.
          if (SkillButtonController* b = self.Get()) b->Disable();
        });
  }
  if (RadialSprite* radial = RadialBar.Get()) radial->SetVisibleAmount(1);
  // Set at once, even when the icon is still shrinking, so taps stop right away.
  isActive = false;
}

void SkillButtonController::Disable() {
  Engine::GameObject* icon = SkillIconContainer.Get();
  if (!icon) return;
  // A grow still running would bring the icon back.
  Engine::Tweens::Kill(icon->GetTransform());
  icon->SetActive(false);
  // Leaves the scale at zero, the size from which InitIcon grows the icon.
  icon->GetTransform()->SetLocalScale({0, 0, 0});
}

// Undoes Lock's hiding of the icon and lets taps through. The lock overlay and the full radial
// cover stay until SetCDProgress or SetSkillReady changes them.
void SkillButtonController::InitIcon() {
  SetShown(LockObject, true);
  if (Engine::GameObject* icon = SkillIconContainer.Get()) {
    icon->SetActive(true);
    Engine::Transform* t = icon->GetTransform();
    // A shrink left over from Lock would pull the icon back to zero.
    Engine::Tweens::Kill(t);
    // IsEntryTutorialFinished is an optional hook: when it is not set, the tutorial counts as
    // over. While the tutorial runs, the icon appears at full size without growing.
    const bool tutorialOver =
        !SkillNeighbours::IsEntryTutorialFinished || SkillNeighbours::IsEntryTutorialFinished();
    if (tutorialOver) {
      t->SetLocalScale({0, 0, 0});
      Engine::Tweens::Scale(t, 1.0f, IconTweenTime).SetEase(Engine::Ease::Linear);
    } else {
      t->SetLocalScale({1, 1, 1});
    }
  }
  if (RadialSprite* radial = RadialBar.Get()) radial->SetVisibleAmount(1);
  isActive = true;
}

void SkillButtonController::ShowCounter(const std::string& counter) {
  auto* label = ProgressLabel.Get();
  if (!label) return;
  label->GetGameObject()->SetActive(true);
  label->SetTextDirectly(counter);
}

void SkillButtonController::HideCounter() {
  if (auto* label = ProgressLabel.Get()) label->GetGameObject()->SetActive(false);
}

void SkillButtonController::SetCDProgress(float value, int32_t) {
  // A value of 0.25 keeps the lock shown and covers a quarter of the icon; 0 removes both. The
  // ready pop is not played here but by SetSkillReady.
  SetShown(LockObject, value > 0);
  if (RadialSprite* radial = RadialBar.Get()) radial->SetVisibleAmount(value);
}

void SkillButtonController::SetSkillNotReady() {
  SetShown(LockObject, true);
  GetTransform()->SetLocalScale({1, 1, 1});
  if (Engine::GameObject* icon = SkillIconContainer.Get()) icon->GetTransform()->SetLocalScale({1, 1, 1});
  // Full cover marks the start of a cool-down; SetCDProgress then sets the part that remains.
  if (RadialSprite* radial = RadialBar.Get()) radial->SetVisibleAmount(1);
}

// Plays the ready effect on the whole button, not just its icon. The radial cover is left as it
// is, since SetCDProgress is what lowers it.
void SkillButtonController::SetSkillReady() {
  SetShown(LockObject, false);
  Engine::Transform* t = GetTransform();
  // A pop still running would leave its scale and tilt behind.
  Engine::Tweens::Kill(t);
  // The tilt is reset before the new shake, so a shake cut short does not leave the button
  // crooked.
  t->SetLocalEulerZ(0);
  t->SetLocalScale({ReadyPopScale, ReadyPopScale, ReadyPopScale});
  if (Engine::GameObject* icon = SkillIconContainer.Get()) icon->GetTransform()->SetLocalScale({1, 1, 1});
  // The button jumps to 1.5 times its size and settles to 1 in 0.35 seconds, while the shake about
  // z runs slightly longer, 0.4 seconds.
  Engine::Tweens::Scale(t, 1.0f, ReadyPopTime);
  Engine::Tweens::ShakeRotation(t, ReadyShakeTime, Engine::Vector3{0, 0, ReadyShakeStrength}, 10, 90, true);
}

}  // namespace Quenthal
