#pragma once
// The skins store: which hero bodies a player may wear and how far the race
// skins are collected. The eight human bodies are always worn freely; a race
// skin (the race bodies from OrcMale to ChaosFemale, bosses excluded) is
// Locked below its story level, Unavailable until enough parts are owned,
// then Normal; every other body is Locked and needs nothing.
// The owned parts live in memory until the collection screens keep them;
// AddCollectedSkin asks the save facade to save all the same, so a grant
// reaches the cloud save once the parts are part of it.
// Main thread; Instance is set when created and cleared when destroyed.

#include <cstdint>
#include <map>

#include "balance/types/EnumSkeleton.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"

namespace Quenthal {

enum class EnumSkinStatus : int32_t { Locked = 0, Unavailable = 1, Normal = 2 };

class SkinsManager : public ::Engine::Behaviour, public ::Engine::SceneSingleton<SkinsManager> {
 public:
  SkinsManager() = default;

  // Whether the body is one of the collectable race skins.
  static bool IsRaceSkin(EnumSkeleton skeleton);
  // Whether the body is one of the eight human bodies, worn without parts.
  static bool IsHumanBody(EnumSkeleton skeleton);

  // Reads the highest passed story level of the main story.
  EnumSkinStatus GetSkeletonStatus(EnumSkeleton skeleton) const;
  // Parts needed to unlock; 0 for a body that is no race skin.
  int32_t GetSkinAmountNeededToUnlock(EnumSkeleton skeleton) const;
  // Parts owned; 0 for a body that is no race skin.
  int32_t GetSkinsAmount(EnumSkeleton skeleton) const;
  // The story level from which the skin can be collected; 0 for a body
  // that is no race skin.
  int32_t GetUnlockLevel(EnumSkeleton skeleton) const;

  // The store's content, as the chests and the skin shop grant it. A value
  // given for a body that is no race skin is ignored.
  void SetSkinsAmount(EnumSkeleton skeleton, int32_t amount);
  void SetSkinAmountNeededToUnlock(EnumSkeleton skeleton, int32_t amount);
  void SetUnlockLevel(EnumSkeleton skeleton, int32_t level);

  // Adds count parts to the body's entry (a race skin opens by itself once
  // enough are owned) and saves; a body without an entry only saves. The
  // sum stays within [0, INT32_MAX]. Virtual so tests can watch the grants.
  virtual void AddCollectedSkin(EnumSkeleton skeleton, int32_t count);

  // Reads the collection's content; the set-up calls it.
  void Init();
  bool IsInitialized() const { return initialized_; }

 private:
  std::map<EnumSkeleton, int32_t> owned_;
  std::map<EnumSkeleton, int32_t> needed_;
  std::map<EnumSkeleton, int32_t> unlockLevels_;
  bool initialized_ = false;
};

}  // namespace Quenthal
