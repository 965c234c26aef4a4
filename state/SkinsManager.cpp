#include "state/SkinsManager.h"

#include <algorithm>

#include "app/save/VARNSaveLoadManager.h"
#include "combat/records/StoryManager.h"
#include "engine/math/Mathf.h"

namespace Quenthal {
namespace {

// Each race's skins open together, a story chapter apart, and take the same
// number of parts.
constexpr int32_t kPartsPerSkin = 20;

int32_t RaceUnlockLevel(EnumSkeleton skeleton) {
  switch (skeleton) {
    case EnumSkeleton::OrcMale: case EnumSkeleton::OrcFemale: case EnumSkeleton::OrcMale2: return 10;
    case EnumSkeleton::DrowMale: case EnumSkeleton::DrowFemale: case EnumSkeleton::DrowMale2: return 20;
    case EnumSkeleton::UndeadMale: case EnumSkeleton::UndeadMale2: case EnumSkeleton::UndeadFemale: return 30;
    case EnumSkeleton::BeastMale: case EnumSkeleton::BeastMale2: case EnumSkeleton::BeastFemale: return 40;
    case EnumSkeleton::DemonMale: case EnumSkeleton::DemonMale2: case EnumSkeleton::DemonFemale: return 50;
    case EnumSkeleton::ChaosMale: case EnumSkeleton::ChaosMale2: case EnumSkeleton::ChaosFemale: return 60;
    default: return 0;
  }
}

int32_t Lookup(const std::map<EnumSkeleton, int32_t>& table, EnumSkeleton skeleton, int32_t fallback) {
  const auto it = table.find(skeleton);
  return it == table.end() ? fallback : it->second;
}

}  // namespace

bool SkinsManager::IsRaceSkin(EnumSkeleton skeleton) { return RaceUnlockLevel(skeleton) > 0; }

bool SkinsManager::IsHumanBody(EnumSkeleton skeleton) {
  switch (skeleton) {
    case EnumSkeleton::HumanMale: case EnumSkeleton::HumanFemale: case EnumSkeleton::HumanMale2:
    case EnumSkeleton::HumanMale3: case EnumSkeleton::HumanFemale2: case EnumSkeleton::HumanMale4:
    case EnumSkeleton::HumanMale5: case EnumSkeleton::HumanMale6:
      return true;
    default:
      return false;
  }
}

EnumSkinStatus SkinsManager::GetSkeletonStatus(EnumSkeleton skeleton) const {
  if (IsHumanBody(skeleton)) return EnumSkinStatus::Normal;
  if (!IsRaceSkin(skeleton)) return EnumSkinStatus::Locked;
  if (StoryManager::LastPassedLevelMain() < GetUnlockLevel(skeleton)) return EnumSkinStatus::Locked;
  if (GetSkinsAmount(skeleton) < GetSkinAmountNeededToUnlock(skeleton)) return EnumSkinStatus::Unavailable;
  return EnumSkinStatus::Normal;
}

int32_t SkinsManager::GetSkinAmountNeededToUnlock(EnumSkeleton skeleton) const {
  return IsRaceSkin(skeleton) ? Lookup(needed_, skeleton, kPartsPerSkin) : 0;
}

int32_t SkinsManager::GetSkinsAmount(EnumSkeleton skeleton) const {
  return IsRaceSkin(skeleton) ? Lookup(owned_, skeleton, 0) : 0;
}

int32_t SkinsManager::GetUnlockLevel(EnumSkeleton skeleton) const {
  return IsRaceSkin(skeleton) ? Lookup(unlockLevels_, skeleton, RaceUnlockLevel(skeleton)) : 0;
}

void SkinsManager::SetSkinsAmount(EnumSkeleton skeleton, int32_t amount) {
  if (IsRaceSkin(skeleton)) owned_[skeleton] = std::max(0, amount);
}

void SkinsManager::SetSkinAmountNeededToUnlock(EnumSkeleton skeleton, int32_t amount) {
  if (IsRaceSkin(skeleton)) needed_[skeleton] = std::max(0, amount);
}

void SkinsManager::SetUnlockLevel(EnumSkeleton skeleton, int32_t level) {
  if (IsRaceSkin(skeleton)) unlockLevels_[skeleton] = std::max(0, level);
}

void SkinsManager::AddCollectedSkin(EnumSkeleton skeleton, int32_t count) {
  if (IsRaceSkin(skeleton)) {
    owned_[skeleton] = std::max(0, Engine::Mathf::SaturateToInt(int64_t{GetSkinsAmount(skeleton)} + count));
  }
  VARNSaveLoadManager::Instance().Save();
}

// Debt: the collection's content comes with the skins and avatars; nothing is read yet.
void SkinsManager::Init() { initialized_ = true; }

}  // namespace Quenthal
