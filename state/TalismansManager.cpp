#include "state/TalismansManager.h"

#include <iterator>

#include "engine/core/GameObject.h"

namespace Quenthal {

TalismansManager* TalismansManager::Instance() {
  return FindOrCreate([] { return ::Engine::GameObject::SurvivingComponent<TalismansManager>("TalismansManager"); });
}

void TalismansManager::Awake() { ClaimInstance(); }

// Debt: the talisman records and their save keys come with the talismans; none is read yet.
void TalismansManager::LoadTalismans() { loaded_ = true; }

namespace {

constexpr EnumSkillType kTalismanSkills[] = {
    EnumSkillType::A_GlacialCube, EnumSkillType::A_Pull,   EnumSkillType::A_ZombieFall, EnumSkillType::A_SpinningAxe,
    EnumSkillType::A_BatsRush,    EnumSkillType::A_Fury,   EnumSkillType::A_Heal,       EnumSkillType::A_Earthquake,
};
static_assert(std::size(kTalismanSkills) == static_cast<size_t>(TalismanType::Count));

}  // namespace

EnumSkillType TalismansManager::GetTalismanSkill(TalismanType type) {
  const auto index = static_cast<size_t>(type);
  return index < std::size(kTalismanSkills) ? kTalismanSkills[index] : EnumSkillType::Count;
}

TalismanType TalismansManager::GetTalismanSkill(EnumSkillType skill) {
  for (size_t i = 0; i < std::size(kTalismanSkills); ++i)
    if (kTalismanSkills[i] == skill) return static_cast<TalismanType>(i);
  return TalismanType::Count;
}

EnumSkillType TalismansManager::GetTalismanSkillByPlayer(EnumClass) const { return EnumSkillType::Count; }
int32_t TalismansManager::GetTalismanSkillLevelByPlayer(EnumClass) const { return 1; }

}  // namespace Quenthal
