// The rig's skills, least: one SkillController per skill with points, each
// counting its cool-down; a skill slot is used when its skill is ready. Also
// the mythic armour looks and the enchantment visuals.
#include <memory>

#include "combat/fighters/CharacterBase.h"
#include "combat/items/ArmorController.h"
#include "combat/items/ArmorEffect_Lightning.h"
#include "combat/rig/RigTable.h"
#include "combat/rig/SkeletonController.h"
#include "state/TalismansManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"

namespace Quenthal {

namespace {

// The skill button id of talisman skills, after the three class slots.
constexpr int32_t kTalismanButton = 3;


}  // namespace

void SkeletonController::PostSetup() {
  Skills.clear();
  ActionListID.clear();
  const CharacterBase* fighter = ReferencedCharacter.Get();
  if (fighter && fighter->SkillsDistributedPoints) {
    for (const auto& [type, points] : *fighter->SkillsDistributedPoints) {
      if (points <= 0) continue;
      const auto cooldown = RigSkillTable::Cooldown(type);
      if (!cooldown) continue;  // passive and event values have no skill
      auto skill = std::make_unique<SkillController>(*this, type, points);
      skill->FullCooldown = *cooldown;
      if (TalismansManager::GetTalismanSkill(type) != TalismanType::Count) ActionListID[type] = kTalismanButton;
      Skills[type] = std::move(skill);
    }
  }
  for (int32_t slot = 0; slot < 3; ++slot) {
    const EnumSkillType type = RigSkillTable::SlotSkill(Type, slot);
    if (Skills.count(type)) ActionListID[type] = slot;
  }
  SkillsPostSetup();
}

void SkeletonController::SkillsPostSetup() {
  for (auto& [type, skill] : Skills) skill->PostSetup();
}

// Debt: the skill buttons show ready and not ready once the fight HUD has them.
void SkeletonController::SetFullCDOnSkills() {
  for (auto& [type, skill] : Skills) skill->Skill_CD_Timer = skill->FullCooldown;
}

void SkeletonController::RefreshCDOnSkills() {
  for (auto& [type, skill] : Skills) skill->Skill_CD_Timer = 0;
}

void SkeletonController::StopSkill_StopCharge() {
  const EnumSkillType type = IsWhileShadowStrike ? EnumSkillType::ShadowStrike : EnumSkillType::Charge;
  IsWhileCharge = IsWhileChargeDealingDamage = IsWhileShadowStrike = false;
  if (auto it = Skills.find(type); it != Skills.end()) it->second->StopSkill();
}

void SkeletonController::StopMageCharge() { IsWhileMageCharge = IsWhileChargeDealingDamage = false; }

void SkeletonController::StopSkill_PreciseBlow() {
  IsWhilePreciseHit = false;
  if (auto it = Skills.find(EnumSkillType::PreciseBlow); it != Skills.end()) it->second->StopSkill();
}

bool SkeletonController::UseSkill1(bool forced, bool) { return UseSkillSlot(0, forced); }
bool SkeletonController::UseSkill2(bool forced, bool) { return UseSkillSlot(1, forced); }
bool SkeletonController::UseSkill3(bool forced, bool) { return UseSkillSlot(2, forced); }

bool SkeletonController::UseSkillX(int32_t id) {
  for (const auto& [type, button] : ActionListID) {
    if (button != id) continue;
    const SkillController& skill = *Skills.at(type);
    const CharacterBase* fighter = ReferencedCharacter.Get();
    if (!skill.IsSkillReady() || IsWhileDying || IsWhileHit || IsLying()) return false;
    if (fighter && !fighter->IsSkillsAvailable) return false;
    UseSkill(type, id);
    return true;
  }
  return false;
}

bool SkeletonController::UseSkillSlot(int32_t slot, bool forced) {
  const EnumSkillType type = RigSkillTable::SlotSkill(Type, slot);
  const auto it = Skills.find(type);
  if (it == Skills.end()) return false;
  if (!forced) {
    const CharacterBase* fighter = ReferencedCharacter.Get();
    if (!it->second->IsSkillReady() || IsWhileDying || IsWhileHit || IsLying()) return false;
    if (fighter && !fighter->IsSkillsAvailable) return false;
  }
  UseSkill(type, slot);
  return true;
}

void SkeletonController::UseSkill(EnumSkillType type, int32_t slot) {
  SkillController& skill = *Skills.at(type);
  skill.Skill_CD_Timer = skill.FullCooldown;
  lastUsedSkill = type;
  // The fighter counts the slot's uses (SkillsCountList) and speaks.
  if (CharacterBase* fighter = ReferencedCharacter.Get()) fighter->UsedSkill(slot);
}

// ---- looks ----

void SkeletonController::PutLightning(const std::vector<Engine::Sprite*>& sprites) {
  for (Engine::Sprite* sprite : sprites) {
    Engine::GameObject* object = sprite->GetGameObject();
    auto* effect = object->GetComponent<ArmorEffect_Lightning>();
    if (!effect) effect = object->AddComponent<ArmorEffect_Lightning>();
    effect->SetEffect(sprite, 35, 0);
  }
}

void SkeletonController::SetHelmetEffect() {
  const CharacterBase* fighter = ReferencedCharacter.Get();
  const ArmorController* helmet = fighter ? fighter->GetItem(EnumItemType::Helmet) : nullptr;
  if (!helmet || helmet->Rarity != EnumItemRarity::Mythic || OutfitID == 0) return;
  const Engine::GameObject* head = HeadContainer.Get();
  if (!head) return;
  // The rig's own head sprites, not the worn pieces hanging there.
  std::vector<Engine::Sprite*> sprites;
  for (const auto* list : {&skinSprites, &otherSprites})
    for (const auto& handle : *list)
      if (Engine::Sprite* s = handle.Get(); s && (s->GetTransform() == head->GetTransform() ||
                                                  s->GetTransform()->IsChildOf(head->GetTransform())))
        sprites.push_back(s);
  PutLightning(sprites);
}

void SkeletonController::SetArmorEffect() {
  const CharacterBase* fighter = ReferencedCharacter.Get();
  const ArmorController* armor = fighter ? fighter->GetItem(EnumItemType::Armor) : nullptr;
  if (!armor || armor->Rarity != EnumItemRarity::Mythic || OutfitID == 0) return;
  std::vector<Engine::Sprite*> sprites;
  for (const auto& handle : skinSprites)
    if (Engine::Sprite* s = handle.Get()) sprites.push_back(s);
  PutLightning(sprites);
}

// Debt: the main weapon's enchantment visuals (aura, fire field, bubbles)
// come with the enchantment effects; nothing shows yet.
void SkeletonController::SetupEnchantments() {}

}  // namespace Quenthal
