// The rig's skill set: one skill object per active or talisman skill with
// points, each bound to its use handler and a slot, and the operations on
// the cool-downs of the whole set.
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/rig/SkeletonController.h"
#include "combat/skills/SkillController.h"
#include "combat/skills/SkillsFactory.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Quenthal {

namespace {

bool IsRigSkill(EnumSkillType type) {
  const int value = static_cast<int>(type);
  return (value >= 0 && value <= 17) || (value >= 31 && value <= 53);
}

}  // namespace

SkillController* SkeletonController::SkillOf(EnumSkillType type) const {
  const auto it = Skills.find(type);
  return it == Skills.end() ? nullptr : it->second.Get();
}

void SkeletonController::PostSetup() {
  const CharacterBase* fighter = ReferencedCharacter.Get();
  if (isUI || !fighter || !fighter->SkillsDistributedPoints) return;
  loadSkillsSet(Type);
  SkillsPostSetup();
  if (GameManager* fight = GameManager::Instance()) fight->SkillSetRebuilt(fighter);
}

void SkeletonController::loadSkillsSet(EnumClass) {
  Skills.clear();
  ActionListID.clear();
  SkillsActionsList.clear();
  SkillsTypesList.clear();
  SkillsCountList.clear();
  if (!SkillsContainer) {
    Engine::GameObject* container = Engine::GameObject::Create("SkillsContainer", GetTransform());
    SkillsContainer = container;
  }
  // The previous set's objects go at the end of the frame.
  const std::vector<Engine::Transform*> previous = SkillsContainer->GetTransform()->Children();
  for (Engine::Transform* child : previous) Engine::Object::Destroy(child->GetGameObject());
  CharacterBase* fighter = ReferencedCharacter.Get();
  for (const auto& [type, points] : *fighter->SkillsDistributedPoints) {
    if (points <= 0 && points != -1) continue;
    if (!IsRigSkill(type)) continue;
    SkillController* skill = SkillsFactory::Instance().CreateSkill(fighter, type, SkillsContainer.Get());
    if (!skill) continue;
    Skills[type] = skill;
    SkillsActionsList.push_back(SkillAction::Bind(this, UseSkillHandler(type)));
    ActionListID[type] = static_cast<int32_t>(SkillsActionsList.size()) - 1;
    SkillsTypesList.push_back(type);
    SkillsCountList.push_back(0);
  }
  loadAnimationSetToSkills();
}

void SkeletonController::SkillsPostSetup() {
  for (auto& [type, skill] : Skills)
    if (SkillController* s = skill.Get()) s->PostSetup(ReferencedCharacter.Get());
}

void SkeletonController::loadAnimationSetToSkills() {}
void SkeletonController::loadAnimationToSkill(EnumSkillType, EnumSkeletonAnimation) {}

void SkeletonController::SetFullCDOnSkills() {
  for (auto& [type, skill] : Skills)
    if (SkillController* s = skill.Get()) s->SetFullCDOnSkill();
}

void SkeletonController::RefreshCDOnSkills() {
  for (auto& [type, skill] : Skills)
    if (SkillController* s = skill.Get()) s->RefreshCD();
}

void SkeletonController::IncreaseCDOnSkills(float multiplier) {
  for (auto& [type, skill] : Skills)
    if (SkillController* s = skill.Get()) s->Skill_CD *= multiplier;
}

void SkeletonController::SetSkillsContainer() {
  Engine::GameObject* container = SkillsContainer.Get();
  if (!container) return;
  Engine::Vector3 p = container->GetTransform()->Position();
  p.z = 140;
  container->GetTransform()->SetPosition(p);
}

}  // namespace Quenthal
