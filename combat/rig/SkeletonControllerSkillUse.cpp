// Skill use: the three skill buttons, the computer opponent's use by slot,
// the tests of the rig's state, and the use handler of every active and
// talisman skill type.
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/rig/SkeletonController.h"
#include "combat/skills/SkillController.h"

namespace Quenthal {

SkeletonController::SkillHandler SkeletonController::UseSkillHandler(EnumSkillType type) {
  switch (type) {
    case EnumSkillType::Charge: return &SkeletonController::UseSkill_Charge;
    case EnumSkillType::ElectricField: return &SkeletonController::UseSkill_ElectricField;
    case EnumSkillType::SpearThrow: return &SkeletonController::UseSkill_SpearThrow;
    case EnumSkillType::SuperShot: return &SkeletonController::UseSkill_SuperShot;
    case EnumSkillType::JumpBack: return &SkeletonController::UseSkill_JumpBack;
    case EnumSkillType::PreciseBlow: return &SkeletonController::UseSkill_PreciseBlow;
    case EnumSkillType::ShadowJump: return &SkeletonController::UseSkill_ShadowJump;
    case EnumSkillType::Whirldwind: return &SkeletonController::UseSkill_Whirldwind;
    case EnumSkillType::Earthquake: return &SkeletonController::UseSkill_Earthquake;
    case EnumSkillType::PowerField: return &SkeletonController::UseSkill_PowerField;
    case EnumSkillType::Nova: return &SkeletonController::UseSkill_Nova;
    case EnumSkillType::Heal: return &SkeletonController::UseSkill_Heal;
    case EnumSkillType::ShurikenToss: return &SkeletonController::UseSkill_ShurikenToss;
    case EnumSkillType::ShadowTeleport: return &SkeletonController::UseSkill_ShadowTeleport;
    case EnumSkillType::BoneSpike: return &SkeletonController::UseSkill_BoneSpike;
    case EnumSkillType::LifeDrain: return &SkeletonController::UseSkill_LifeDrain;
    case EnumSkillType::Stabs: return &SkeletonController::UseSkill_Stabs;
    case EnumSkillType::Bash: return &SkeletonController::UseSkill_Bash;
    case EnumSkillType::ItemFall: return &SkeletonController::UseSkill_ItemFall;
    case EnumSkillType::ItemThrow: return &SkeletonController::UseSkill_ItemThrow;
    case EnumSkillType::InfiniteGas: return &SkeletonController::UseSkill_InfiniteGas;
    case EnumSkillType::ItemBombard: return &SkeletonController::UseSkill_ItemBombard;
    case EnumSkillType::ThrowIceCube: return &SkeletonController::UseSkill_ThrowIceCube;
    case EnumSkillType::ItemFall2: return &SkeletonController::UseSkill_ItemFall2;
    case EnumSkillType::Charm: return &SkeletonController::UseSkill_Charm;
    case EnumSkillType::BatsRush: return &SkeletonController::UseSkill_BatsRush;
    case EnumSkillType::Pull: return &SkeletonController::UseSkill_Pull;
    case EnumSkillType::SpidersRush: return &SkeletonController::UseSkill_SpidersRush;
    case EnumSkillType::Pliers: return &SkeletonController::UseSkill_Pliers;
    case EnumSkillType::LightStun: return &SkeletonController::UseSkill_LightStun;
    case EnumSkillType::HammerThrow: return &SkeletonController::UseSkill_HammerThrow;
    case EnumSkillType::Thunderstorm: return &SkeletonController::UseSkill_Thunderstorm;
    case EnumSkillType::ShadowStrike: return &SkeletonController::UseSkill_ShadowStrike;
    case EnumSkillType::A_GlacialCube: return &SkeletonController::UseSkill_A_GlacialCube;
    case EnumSkillType::A_ZombieFall: return &SkeletonController::UseSkill_A_ZombieFall;
    case EnumSkillType::A_SpinningAxe: return &SkeletonController::UseSkill_A_SpinningAxe;
    case EnumSkillType::A_BatsRush: return &SkeletonController::UseSkill_A_BatsRush;
    case EnumSkillType::A_Pull: return &SkeletonController::UseSkill_A_Pull;
    case EnumSkillType::A_Fury: return &SkeletonController::UseSkill_A_Fury;
    case EnumSkillType::A_Heal: return &SkeletonController::UseSkill_A_Heal;
    case EnumSkillType::A_Earthquake: return &SkeletonController::UseSkill_A_Earthquake;
    default: return nullptr;
  }
}

void SkeletonController::PlaySkillOf(EnumSkillType type, bool forced, int32_t skillID) {
  SkillController* skill = SkillOf(type);
  CharacterBase* fighter = ReferencedCharacter.Get();
  const GameManager* manager = GameManager::Instance();
  if (!skill || !fighter) return;
  CharacterBase* opponent = nullptr;
  const std::vector<Engine::Handle<CharacterBase>>* opponents = nullptr;
  if (manager) {
    opponent = (fighter->IsEnemy ? manager->Player : manager->Enemy).Get();
    opponents = fighter->IsEnemy ? &manager->Players : &manager->Enemies;
  }
  skill->PlaySkill(fighter, opponent, opponents, skillID, IsFlipped, true, {}, forced);
}

void SkeletonController::UseSkill_Charge(bool forced, int32_t skillID) { PlaySkillOf(EnumSkillType::Charge, forced, skillID); }
void SkeletonController::UseSkill_ElectricField(bool forced, int32_t skillID) { PlaySkillOf(EnumSkillType::ElectricField, forced, skillID); }
void SkeletonController::UseSkill_SpearThrow(bool forced, int32_t skillID) { PlaySkillOf(EnumSkillType::SpearThrow, forced, skillID); }
void SkeletonController::UseSkill_SuperShot(bool forced, int32_t skillID) { PlaySkillOf(EnumSkillType::SuperShot, forced, skillID); }
void SkeletonController::UseSkill_JumpBack(bool forced, int32_t skillID) { PlaySkillOf(EnumSkillType::JumpBack, forced, skillID); }
void SkeletonController::UseSkill_PreciseBlow(bool forced, int32_t skillID) { PlaySkillOf(EnumSkillType::PreciseBlow, forced, skillID); }
void SkeletonController::UseSkill_ShadowJump(bool forced, int32_t skillID) { PlaySkillOf(EnumSkillType::ShadowJump, forced, skillID); }
void SkeletonController::UseSkill_Whirldwind(bool forced, int32_t skillID) { PlaySkillOf(EnumSkillType::Whirldwind, forced, skillID); }
void SkeletonController::UseSkill_Earthquake(bool forced, int32_t skillID) { PlaySkillOf(EnumSkillType::Earthquake, forced, skillID); }
void SkeletonController::UseSkill_PowerField(bool forced, int32_t skillID) { PlaySkillOf(EnumSkillType::PowerField, forced, skillID); }
void SkeletonController::UseSkill_Nova(bool forced, int32_t skillID) { PlaySkillOf(EnumSkillType::Nova, forced, skillID); }
void SkeletonController::UseSkill_Heal(bool forced, int32_t skillID) { PlaySkillOf(EnumSkillType::Heal, forced, skillID); }
void SkeletonController::UseSkill_ShurikenToss(bool forced, int32_t skillID) { PlaySkillOf(EnumSkillType::ShurikenToss, forced, skillID); }
void SkeletonController::UseSkill_ShadowTeleport(bool forced, int32_t skillID) { PlaySkillOf(EnumSkillType::ShadowTeleport, forced, skillID); }
void SkeletonController::UseSkill_BoneSpike(bool forced, int32_t skillID) { PlaySkillOf(EnumSkillType::BoneSpike, forced, skillID); }
void SkeletonController::UseSkill_LifeDrain(bool forced, int32_t skillID) { PlaySkillOf(EnumSkillType::LifeDrain, forced, skillID); }
void SkeletonController::UseSkill_Stabs(bool forced, int32_t skillID) { PlaySkillOf(EnumSkillType::Stabs, forced, skillID); }
void SkeletonController::UseSkill_Bash(bool forced, int32_t skillID) { PlaySkillOf(EnumSkillType::Bash, forced, skillID); }
void SkeletonController::UseSkill_ItemFall(bool forced, int32_t skillID) { PlaySkillOf(EnumSkillType::ItemFall, forced, skillID); }
void SkeletonController::UseSkill_ItemThrow(bool forced, int32_t skillID) { PlaySkillOf(EnumSkillType::ItemThrow, forced, skillID); }
void SkeletonController::UseSkill_InfiniteGas(bool forced, int32_t skillID) { PlaySkillOf(EnumSkillType::InfiniteGas, forced, skillID); }
void SkeletonController::UseSkill_ItemBombard(bool forced, int32_t skillID) { PlaySkillOf(EnumSkillType::ItemBombard, forced, skillID); }
void SkeletonController::UseSkill_ThrowIceCube(bool forced, int32_t skillID) { PlaySkillOf(EnumSkillType::ThrowIceCube, forced, skillID); }
void SkeletonController::UseSkill_ItemFall2(bool forced, int32_t skillID) { PlaySkillOf(EnumSkillType::ItemFall2, forced, skillID); }
void SkeletonController::UseSkill_Charm(bool forced, int32_t skillID) { PlaySkillOf(EnumSkillType::Charm, forced, skillID); }
void SkeletonController::UseSkill_BatsRush(bool forced, int32_t skillID) { PlaySkillOf(EnumSkillType::BatsRush, forced, skillID); }
void SkeletonController::UseSkill_Pull(bool forced, int32_t skillID) { PlaySkillOf(EnumSkillType::Pull, forced, skillID); }
void SkeletonController::UseSkill_SpidersRush(bool forced, int32_t skillID) { PlaySkillOf(EnumSkillType::SpidersRush, forced, skillID); }
void SkeletonController::UseSkill_Pliers(bool forced, int32_t skillID) { PlaySkillOf(EnumSkillType::Pliers, forced, skillID); }
void SkeletonController::UseSkill_LightStun(bool forced, int32_t skillID) { PlaySkillOf(EnumSkillType::LightStun, forced, skillID); }
void SkeletonController::UseSkill_HammerThrow(bool forced, int32_t skillID) { PlaySkillOf(EnumSkillType::HammerThrow, forced, skillID); }
void SkeletonController::UseSkill_Thunderstorm(bool forced, int32_t skillID) { PlaySkillOf(EnumSkillType::Thunderstorm, forced, skillID); }
void SkeletonController::UseSkill_ShadowStrike(bool forced, int32_t skillID) { PlaySkillOf(EnumSkillType::ShadowStrike, forced, skillID); }
void SkeletonController::UseSkill_A_GlacialCube(bool forced, int32_t skillID) { PlaySkillOf(EnumSkillType::A_GlacialCube, forced, skillID); }
void SkeletonController::UseSkill_A_ZombieFall(bool forced, int32_t skillID) { PlaySkillOf(EnumSkillType::A_ZombieFall, forced, skillID); }
void SkeletonController::UseSkill_A_SpinningAxe(bool forced, int32_t skillID) { PlaySkillOf(EnumSkillType::A_SpinningAxe, forced, skillID); }
void SkeletonController::UseSkill_A_BatsRush(bool forced, int32_t skillID) { PlaySkillOf(EnumSkillType::A_BatsRush, forced, skillID); }
void SkeletonController::UseSkill_A_Pull(bool forced, int32_t skillID) { PlaySkillOf(EnumSkillType::A_Pull, forced, skillID); }
void SkeletonController::UseSkill_A_Fury(bool forced, int32_t skillID) { PlaySkillOf(EnumSkillType::A_Fury, forced, skillID); }
void SkeletonController::UseSkill_A_Heal(bool forced, int32_t skillID) { PlaySkillOf(EnumSkillType::A_Heal, forced, skillID); }
void SkeletonController::UseSkill_A_Earthquake(bool forced, int32_t skillID) { PlaySkillOf(EnumSkillType::A_Earthquake, forced, skillID); }

void SkeletonController::UseSkill1(bool forced, bool) { InvokeSlot(0, forced); }
void SkeletonController::UseSkill2(bool forced, bool) { InvokeSlot(SkillsActionsList.size() >= 2 ? 1 : 0, forced); }
void SkeletonController::UseSkill3(bool forced, bool) {
  InvokeSlot(SkillsActionsList.size() >= 3 ? 2 : SkillsActionsList.size() == 2 ? 1 : 0, forced);
}

void SkeletonController::InvokeSlot(size_t slot, bool forced) {
  const CharacterBase* fighter = ReferencedCharacter.Get();
  if (fighter && !fighter->IsSkillsAvailable && !forced) return;
  if (slot >= SkillsActionsList.size() || !SkillsActionsList[slot]) return;
  SkillsActionsList[slot](forced, static_cast<int32_t>(slot));
}

bool SkeletonController::UseSkillX(int32_t id) {
  const CharacterBase* fighter = ReferencedCharacter.Get();
  if (fighter && !fighter->IsSkillsAvailable) return false;
  if (id < 0 || static_cast<size_t>(id) >= SkillsActionsList.size()) return false;
  SkillsActionsList[static_cast<size_t>(id)](false, id);
  return true;
}

bool SkeletonController::CheckSkill(EnumSkillType skill) {
  const SkillController* s = SkillOf(skill);
  return s && s->IsSkillReady() && CheckIfCanUseSkill(skill);
}

bool SkeletonController::CheckIfCanUseSkill(EnumSkillType) { return !IsWhileHit && !IsWhileCharge && !IsWhileMageCharge; }

void SkeletonController::handlePerformUseSkill(Engine::Delegate<void()> actionToPerform) {
  if (actionToPerform) actionToPerform();
}

void SkeletonController::StopSkill_StopCharge() {
  const EnumSkillType type = IsWhileShadowStrike ? EnumSkillType::ShadowStrike : EnumSkillType::Charge;
  IsWhileCharge = IsWhileChargeDealingDamage = IsWhileShadowStrike = false;
  if (SkillController* skill = SkillOf(type)) skill->StopSkill();
}

void SkeletonController::StopSkill_Whirldwind() {
  if (SkillController* skill = SkillOf(EnumSkillType::Whirldwind)) skill->StopSkill();
}

void SkeletonController::StopSkill_ShadowStrike() {
  if (SkillController* skill = SkillOf(EnumSkillType::ShadowStrike)) skill->StopSkill();
}

void SkeletonController::StopSkill_LightStun() {
  if (SkillController* skill = SkillOf(EnumSkillType::LightStun)) skill->StopSkill();
}

void SkeletonController::StopSkill_PreciseBlow() {
  IsWhilePreciseHit = false;
  if (SkillController* skill = SkillOf(EnumSkillType::PreciseBlow)) skill->StopSkill();
}

}  // namespace Quenthal
