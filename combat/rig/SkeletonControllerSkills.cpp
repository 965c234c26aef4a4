// The rig's skill set: one skill object per active or talisman skill with
// points, each bound to its use handler and a slot, the skills' clips, and
// the operations on the cool-downs of the whole set.
#include <fmt/format.h>

#include "balance/constants/VARNConstants.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/records/CurrentFight.h"
#include "combat/rig/RigClipTable.h"
#include "combat/rig/SkeletonController.h"
#include "combat/skills/SkillController.h"
#include "combat/skills/SkillsFactory.h"
#include "config/PM_RemoteParameters.h"
#include "engine/animation/Animation.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Quenthal {

namespace {

constexpr const char* kSkillsContainerName = "SkillsContainer";

}  // namespace

// Null both for a type outside the set and for an entry whose skill object is gone, so one null
// check covers both.
SkillController* SkeletonController::SkillOf(EnumSkillType type) const {
  const auto it = Skills.find(type);
  return it == Skills.end() ? nullptr : it->second.Get();
}

void SkeletonController::PostSetup() {
  const CharacterBase* fighter = ReferencedCharacter.Get();
  // A rig that stops here keeps the skill set it already has, because nothing has been cleared
  // yet.
  if (isUI || !fighter || !fighter->SkillsDistributedPoints) return;
  // The order matters: loadSkillsSet creates the skill objects and fills Skills, SkillsPostSetup
  // then runs over the complete set, and the fight is told last, when the new set can be used.
  loadSkillsSet(Type);
  SkillsPostSetup();
  if (GameManager* fight = GameManager::Instance()) fight->SkillSetRebuilt(fighter);
}

// Takes the held container first, then a child of that name under the rig, and creates one only if
// both fail, so repeated loads reuse a single container.
Engine::GameObject* SkeletonController::EnsureSkillsContainer() {
  if (!SkillsContainer) {
    Engine::Transform* found = GetTransform()->Find(kSkillsContainerName);
    SkillsContainer = found ? found->GetGameObject() : Engine::GameObject::Create(kSkillsContainerName, GetTransform());
  }
  return SkillsContainer.Get();
}

// Decides whether missing class skills are filled in. The remote switch must be on, an enemy
// qualifies only in a real-time arena battle, and the BossControl event rules it out for both
// sides.
bool SkeletonController::TakesDefaultSkills() const {
  if (!PMBindings::PM_RemoteParameters::ENABLE_SKILL_LEVEL_0_WHEN_NO_SKILLS_USED()) return false;
  const bool realTimeFight = GameManager::CurrentGameType == GameType::ArenaBattle &&
                             CurrentFight::IsRealTimeMode();
  if (IsEnemy && !realTimeFight) return false;
  return !CurrentFight::IsSpecialEvent(SpecialGameEventType::BossControl);
}

// Rebuilds the set from the fighter's points. The five records are emptied before the fighter is
// checked, so a rig without a fighter or points ends up with an empty set rather than a stale one.
void SkeletonController::loadSkillsSet(EnumClass type) {
  Skills.clear();
  ActionListID.clear();
  SkillsActionsList.clear();
  SkillsTypesList.clear();
  SkillsCountList.clear();
  CharacterBase* fighter = ReferencedCharacter.Get();
  if (!fighter || !fighter->SkillsDistributedPoints) return;
  Engine::GameObject* container = EnsureSkillsContainer();
  // The previous set's objects go at the end of the frame.
  const std::vector<Engine::Transform*> previous = container->GetTransform()->Children();
  // The loop runs over a copy of the child list taken before any new skill is created, so only the
  // old set's objects are destroyed although both share the container.
  for (Engine::Transform* child : previous) Engine::Object::Destroy(child->GetGameObject());

  // A reference, so the -1 marks below go into the fighter's own points. A skill with 0 points
  // becomes -1, while one with 3 keeps its 3.
  auto& points = *fighter->SkillsDistributedPoints;
  // A hero's two class skills are there without points, weakened.
  if (TakesDefaultSkills())
    if (const auto defaults = VARNConstants::DefaultSkillsSet(type))
      for (EnumSkillType skill : *defaults)
        if (const auto it = points.find(skill); it == points.end() || it->second == 0) points[skill] = -1;

  for (const auto& [skillType, level] : points) {
    // Lets through positive levels and the default mark -1; 0 and any other negative value give no
    // skill.
    if (level <= 0 && level != -1) continue;
    if (!SkillsFactory::IsCreatable(skillType)) continue;
    SkillController* skill = SkillsFactory::Instance().CreateSkill(fighter, skillType, container);
    if (!skill) continue;
    Skills[skillType] = skill;
    if (skillType == EnumSkillType::ItemThrow) skill->AdditionalSetup(fighter);
    // The action, type and count lists run in parallel, and ActionListID holds the shared index:
    // the third skill created gets 2. Skipped skills take no slot, so these pushes must stay
    // together and after the checks above.
    SkillsActionsList.push_back(SkillAction::Bind(this, UseSkillHandler(skillType)));
    ActionListID[skillType] = static_cast<int32_t>(SkillsActionsList.size()) - 1;
    SkillsTypesList.push_back(skillType);
    SkillsCountList.push_back(0);
  }
  loadAnimationSetToSkills();
}

void SkeletonController::SkillsPostSetup() {
  for (auto& [type, skill] : Skills)
    if (SkillController* s = skill.Get()) s->PostSetup(ReferencedCharacter.Get());
}

// Adds clips for the skills that are not passive: the single related animation first, then those
// of the list.
void SkeletonController::loadAnimationSetToSkills() {
  for (auto& [type, skill] : Skills) {
    const SkillController* s = skill.Get();
    if (!s || s->IsPassive) continue;
    loadAnimationToSkill(type, s->RelatedSkeletonAnimation);
    for (EnumSkeletonAnimation clip : s->RelatedSkeletonAnimations) loadAnimationToSkill(type, clip);
  }
}

void SkeletonController::loadAnimationToSkill(EnumSkillType type, EnumSkeletonAnimation clip) {
  // A plain skill of a type without a clip of its own names none.
  if (clip == EnumSkeletonAnimation::Count) return;
  Engine::Animation* player = Animation_component();
  if (!player) return;
  // The path depends on the skill's type alone, as in Animations/Skills/Skill_ItemThrow. A skill
  // with several related animations therefore gets the same first clip added under several names.
  const std::string path = fmt::format("{0}/{1}/{2}{3}", "Animations", "Skills", "Skill_", EnumName(type));
  const auto& clips = RigClipTable::ForPath(path);
  if (clips.empty()) {
    Engine::Debug::LogError(fmt::format("{}: no such clip; the skill plays none.", path));
    return;
  }
  // The clip is added under the name the string table gives its animation, or under the enum's own
  // name if the table has no entry.
  const auto named = EnumSkeletonAnimationString.find(static_cast<int>(clip));
  player->AddClip(clips.front(),
                  named != EnumSkeletonAnimationString.end() ? named->second : std::string(EnumName(clip)));
}

void SkeletonController::SetFullCDOnSkills() {
  for (auto& [type, skill] : Skills)
    if (SkillController* s = skill.Get()) s->SetFullCDOnSkill();
}

void SkeletonController::RefreshCDOnSkills() {
  for (auto& [type, skill] : Skills)
    if (SkillController* s = skill.Get()) s->RefreshCD();
}

// Scales Skill_CD in place, so calls add up: 10 becomes 15 after a call with 1.5 and 22.5 after a
// second one. A multiplier below 1 shortens it.
void SkeletonController::IncreaseCDOnSkills(float multiplier) {
  for (auto& [type, skill] : Skills)
    if (SkillController* s = skill.Get()) s->Skill_CD *= multiplier;
}

// Changes only the container's z and writes x and y back as read. It creates no container, so
// before the first load it does nothing.
void SkeletonController::SetSkillsContainer() {
  Engine::GameObject* container = SkillsContainer.Get();
  if (!container) return;
  Engine::Vector3 p = container->GetTransform()->Position();
  p.z = 140;
  container->GetTransform()->SetPosition(p);
}

}  // namespace Quenthal
