/*
 * Finishes the jump button, then gives six touch buttons a hidden glow and records each button and
 * its glow in the fight manager. It finds the buttons through the manager and by path under the
 * movement container, so the controls and the skill buttons must be built first. A button that
 * isn't there is skipped, and its two fields stay as they were.
 */
#include "game/content/FightTutorialButtons.h"

#include "combat/fight/GameManager.h"
#include "combat/skills/SkillButtonController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIItem.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/TutorialInGamePrefab.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"

namespace Quenthal {
namespace {

// On the 1280 x 720 UI view: the jump button sits inside the skill arc,
// left of the attack button and clear of the third skill button.
constexpr Engine::Vector3 kJumpAt{460, -310, 0};
constexpr float kJumpSize = 84;
// A glow is this much wider than its button and draws behind all its parts.
constexpr float kGlowScale = 1.6f;
// The parts of a skill button use depths 4 to 0 from back to front, so 5 puts the glow behind even
// the frame.
constexpr float kGlowDepth = 5;

// The glow is a child of its button and moves with it. For a skill button of 112 it measures 112 *
// 1.6 = 179.2 each way.
Engine::Sprite* AddGlow(Engine::GameObject* button, float buttonSize) {
  Engine::GameObject* glow = UIChild("Glow", button->GetTransform(), {0, 0, kGlowDepth});
  Engine::Sprite* sprite =
      AddUISprite(glow, kTutorialOverlayCollection, "buttonGlow", buttonSize * kGlowScale, buttonSize * kGlowScale);
  // Hidden in two ways: to show the glow, its object must be made active and its alpha raised
  // above 0.
  sprite->SetColor(Engine::Color(1, 1, 1, 0));
  glow->SetActive(false);
  return sprite;
}

void BuildJumpButton(GameManager& fight) {
  Engine::UIItem* jump = fight.JumpButton.Get();
  if (!jump) return;
  Engine::GameObject* object = jump->GetGameObject();
  object->SetLayer(kUILayer);
  object->GetTransform()->SetLocalPosition(kJumpAt);
  // The rectangle runs from -42 to 42 both ways, which centres the touch area on the button and
  // matches the picture's size.
  object->AddComponent<Engine::UIHitArea>()->FitTo(Engine::Rect{-kJumpSize / 2, -kJumpSize / 2, kJumpSize, kJumpSize});
  // The move arrow turned up.
  Engine::GameObject* icon = UIChild("Icon", object->GetTransform(), {0, 0, 0});
  // Only the icon child is turned, so the button's touch area and its glow stay upright.
  icon->GetTransform()->SetLocalEulerZ(90);
  AddUISprite(icon, kFightCollection, "moveArrow", kJumpSize, kJumpSize);
}

}  // namespace

void BuildFightTutorialButtons(GameManager& fight) {
  constexpr float kMoveSize = 130;
  constexpr float kSkillSize = 112;
  constexpr float kAttackSize = 88;
  // Needed before the first AddGlow, which takes its picture from the tutorial overlay collection.
  RegisterTutorialOverlaySprites();
  BuildJumpButton(fight);
  if (Engine::GameObject* movement = fight.InputMovementContainer.Get()) {
    if (Engine::Transform* left = movement->GetTransform()->Find("LeftRightButtons/LeftButton")) {
      fight.T_MoveLeftButton = left->GetGameObject();
      fight.spriteInGameGlowMoveLeft = AddGlow(left->GetGameObject(), kMoveSize);
    }
    if (Engine::Transform* right = movement->GetTransform()->Find("LeftRightButtons/RightButton")) {
      fight.T_MoveRightButton = right->GetGameObject();
      fight.spriteInGameGlowMoveRight = AddGlow(right->GetGameObject(), kMoveSize);
    }
  }
  if (Engine::UIItem* jump = fight.JumpButton.Get()) {
    fight.T_JumpButton = jump->GetGameObject();
    fight.spriteInGameGlowJump = AddGlow(jump->GetGameObject(), kJumpSize);
  }
  if (Engine::UIItem* attack = fight.AttackButton.Get()) {
    fight.T_AttackButton = attack->GetGameObject();
    fight.spriteInGameGlowAttack = AddGlow(attack->GetGameObject(), kAttackSize);
  }
  // Gives null both for an index past the end and for a handle whose button is gone, so a fight
  // with fewer skill buttons just gets fewer glows.
  const auto skill = [&](size_t index) -> Engine::GameObject* {
    SkillButtonController* button = index < fight.SkillButtons.size() ? fight.SkillButtons[index].Get() : nullptr;
    return button ? button->GetGameObject() : nullptr;
  };
  if (Engine::GameObject* first = skill(0)) {
    fight.T_Skill1Button = first;
    fight.spriteInGameGlowSkill1 = AddGlow(first, kSkillSize);
  }
  if (Engine::GameObject* second = skill(1)) {
    fight.T_Skill2Button = second;
    fight.spriteInGameGlowSkill2 = AddGlow(second, kSkillSize);
  }
}

}  // namespace Quenthal
