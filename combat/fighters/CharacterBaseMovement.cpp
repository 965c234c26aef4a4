#include "combat/fighters/CharacterBase.h"

#include "combat/rig/SkeletonController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

// Stand-ins until movement and input land.
namespace Quenthal {

bool CharacterBase::IsControlsAvailable() const { return isControlsAvailable; }
bool CharacterBase::IsMoveEnabled() const { return true; }
void CharacterBase::BaseUpdate() {}
void CharacterBase::UpdateFlipSide() {}
void CharacterBase::ClampPosition() {}
void CharacterBase::ButtonLeft() {}
void CharacterBase::ButtonRight() {}
bool CharacterBase::updateMovemenetWithXAxis(float, float) { return false; }
void CharacterBase::ButtonLeft_Continous() {}
void CharacterBase::ButtonRight_Continous() {}
void CharacterBase::ButtonLeftRightReleased_Continous() {}
void CharacterBase::CancelMovementDirection() { movementDirection_ = 0; }
void CharacterBase::SetProperDirection(const CharacterBase*) {}
void CharacterBase::SetProperDirection(const std::vector<Engine::Handle<CharacterBase>>&) {}
void CharacterBase::SetGoIntoScreenPosition() {}
void CharacterBase::ButtonA() {}
void CharacterBase::ButtonARelease() {}
void CharacterBase::ButtonAttack() {}
void CharacterBase::ButtonJump() {}
void CharacterBase::ButtonBlock() {}
void CharacterBase::ReleaseButtonBlock() {}
void CharacterBase::ButtonSkill01() {}
void CharacterBase::ButtonSkill02() {}
void CharacterBase::ButtonSkill03() {}
bool CharacterBase::ButtonSkillX(int32_t) { return false; }
void CharacterBase::DoubleLeft() {}
void CharacterBase::DoubleRight() {}
void CharacterBase::Freeze(CharacterBase*, float) {}
void CharacterBase::TurnOffColliders(Engine::GameObject*) {}
float CharacterBase::clampLeftPositionX() const { return 0; }
float CharacterBase::clampRightPositionX() const { return 0; }
float CharacterBase::LeftMaxPosition() const { return 0; }
float CharacterBase::RightMaxPosition() const { return 0; }
void CharacterBase::updateMove(float) {}
void CharacterBase::updateFootSteps() {}

Engine::Vector3 CharacterBase::Position() const {
  const Engine::Transform* t = Skeleton ? Skeleton->GetTransform() : GetTransform();
  return t->Position();
}
Engine::Vector2 CharacterBase::Position2D() const { return {Position().x, Position().y}; }
float CharacterBase::X() const { return Position().x; }
float CharacterBase::Y() const { return Position().y; }
float CharacterBase::YCenter() const { return Y(); }
float CharacterBase::Height() const { return 0; }

}  // namespace Quenthal
