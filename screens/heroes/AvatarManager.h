#pragma once
// The player's avatar collection. For now only its loading and the class
// avatars' numbers; keeping, choosing and saving avatars come with the
// profile screens. Instance is set when created and cleared when destroyed.
// Main thread.

#include <cstdint>

#include "balance/types/EnumClass.h"
#include "balance/types/EnumSkeleton.h"
#include "balance/utils/CharactersManagerNeighbours.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"
#include "state/SharedManagerNeighbours.h"
#include "state/SkinsManagerNeighbours.h"

namespace Quenthal {

class AvatarManager : public ::Engine::Behaviour, public ::Engine::SceneSingleton<AvatarManager> {
 public:
  // Reads the unlocked avatars and the chosen one from the save.
  void LoadAvatarCollection();
  // Unlocks the class's avatar when still locked and saves the collection;
  // any other class only saves.
  void UnlockFromCharacters(EnumClass characterClass);
  // Unlocks the avatar of a race skin that has just become usable and saves
  // the collection; a body without one only saves.
  void UnlockFromCollectibleSkins(EnumSkeleton skeleton);
  static constexpr const char* CurrentlySelectedAvatarKey = "Avatar";
  // The avatar the player chose: the cloud int "Avatar", -1 for none.
  int32_t CurrentlySelectedAvatar() const;
  // The avatar of a hero class; -1 for a value outside the classes.
  static int32_t ClassAvatarId(EnumClass characterClass);
  // Unlocks the boss avatars the last passed story level earned. Debt: the
  // boss avatars come with the profile screens; the call is counted.
  void UnlockFromBoss() { ++unlockFromBossCalls; }
  int32_t unlockFromBossCalls = 0;
  // Sends the player's avatar description, which carries the VIP level, to
  // the game server: at once when the game-server client has set the
  // player's data, else as soon as it reports so. Debt: the description
  // comes with the profile screens; sending logs the VIP level it carries.
  // Virtual, so a test can record the requests.
  virtual void UpdateAvatar();

 protected:
  void OnDestroy() override;

 private:
  void OnServerInitialized();
  void SendAvatar() const;
  NeighbourEntry<void()> loadAvatarCollectionEntry_{SharedManagerNeighbours::LoadAvatarCollection,
                                                    [this] { LoadAvatarCollection(); }};
  NeighbourEntry<void(EnumClass)> unlockFromCharactersEntry_{
      CharactersManagerNeighbours::UnlockAvatarFromCharacter,
      [this](EnumClass characterClass) { UnlockFromCharacters(characterClass); }};
  NeighbourEntry<void(EnumSkeleton)> unlockFromCollectibleSkinsEntry_{
      SkinsManagerNeighbours::UnlockAvatarFromCollectibleSkin,
      [this](EnumSkeleton skeleton) { UnlockFromCollectibleSkins(skeleton); }};
};

}  // namespace Quenthal
