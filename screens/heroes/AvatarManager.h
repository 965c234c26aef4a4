#pragma once
// The player's avatar collection: which of the 63 avatars are unlocked, the
// chosen one, and the short avatar string (avatar, subscription frame + 1,
// VIP level, 0) that carries them to the game server. Avatars unlock from
// progress only: heroes, race skins, class outfits and boss levels. Instance
// is set when created and cleared when destroyed. Main thread.

#include <cstdint>
#include <string>
#include <vector>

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
  enum class AvatarCategory : int32_t { Character = 0, SkinRace = 1, SkinCharacter = 2, Boss = 3, Event = 4, None = 5 };
  enum class AvatarState : int32_t { Locked = 0, Unlocked = 1 };
  enum class AvatarType : int32_t {
    Warrior = 0, Archer = 1, Mage = 2, Spearman = 3, Assassin = 4, Reaper = 5, Paladin = 6,
    BeastMale = 7, BeastFemale = 8, BeastMale2 = 9, BeastBoss = 10,
    OrcMale = 11, OrcFemale = 12, OrcMale2 = 13, OrcBoss = 14,
    DrowMale = 15, DrowFemale = 16, DrowMale2 = 17, DrowBoss = 18,
    UndeadMale = 19, UndeadFemale = 20, UndeadMale2 = 21, UndeadBoss = 22,
    DemonMale = 23, DemonFemale = 24, DemonMale2 = 25, DemonFemale2 = 26, DemonBoss = 27,
    ChaosMale = 28, ChaosFemale = 29, ChaosMale2 = 30, ChaosBoss = 31,
    WarriorSkin1MightyMinotaur = 32, WarriorSkin2PieSlicer = 33, WarriorSkin3IceKing = 34,
    ArcherSkin1KeeperOfTrees = 35, ArcherSkin2SteamArrow = 36, ArcherSkin3NightAmbush = 37,
    MageSkin1WordKeeper = 38, MageSkin2FrozenKing = 39, MageSkin3UndeadMaster = 40,
    SpearmanSkin1AnubOfFierce = 41, SpearmanSkin2Tigerfish = 42, SpearmanSkin3ManAtBarns = 43,
    AssassinSkin1SunInTheShadow = 44, AssassinSkin2NightTemplar = 45, AssassinSkin3BladeOfTheSun = 46,
    ReaperSkin1TombTraveler = 47, ReaperSkin2ThiefOfDreams = 48, ReaperSkin3AngelDestroyer = 49,
    PaladinOutfit1 = 50, PaladinOutfit2 = 51, PaladinOutfit3 = 52,
    Christmas = 53, Easter = 54, PrimaAprilis = 55, Valentine = 56, StPatricksDay = 57, Halloween = 58,
    Shinobi = 59, ShinobiOutfit1 = 60, ShinobiOutfit2 = 61, ShinobiOutfit3 = 62,
    Count = 63,
  };
  static constexpr int32_t AvatarCount = static_cast<int32_t>(AvatarType::Count);
  static constexpr const char* CollectionKey = "AvatarsCollectionList";
  static constexpr const char* CurrentlySelectedAvatarKey = "Avatar";

  AvatarManager();

  // Reads the saved list (padded to 63), re-applies every unlock rule and
  // writes it back.
  void LoadAvatarCollection();
  void SaveAvatarCollection();
  void SetUnlockedAvatars();

  // The avatar the player chose: the cloud int "Avatar", -1 for none.
  int32_t CurrentlySelectedAvatar() const;
  // A new choice is stored, sent and saved; the same one does nothing.
  void SetCurrentlySelectedAvatar(int32_t avatar);
  // "avatar,frame+1,vip,0".
  std::string GetCurrentlySelectedAvatar() const;

  // Sends the avatar string now when the game-server client is running,
  // else once it reports so. Virtual, so a test can record the calls.
  virtual void UpdateAvatar();
  void SendCurrentlySelectedAvatar();

  AvatarState GetAvatarState(int32_t avatarId) const;
  AvatarCategory GetAvatarCategory(AvatarType avatar) const;

  void UnlockFromCharacters(EnumClass characterClass);
  void UnlockFromCollectibleSkins(EnumSkeleton skeleton);
  // skinId is the outfit index + 1.
  void UnlockFromPurchasableSkin(EnumClass characterClass, int32_t skinId);
  // Unlocks the boss avatars the highest passed story level earned; no save.
  void UnlockFromBoss();

  // The avatar of a hero class; -1 for a value outside the classes.
  static int32_t ClassAvatarId(EnumClass characterClass);
  // The avatar of a base race body; -1 for any other body.
  static int32_t RaceSkinAvatarId(EnumSkeleton skeleton);
  // The avatar of a class's outfit (index 0 to 2); -1 for anything else.
  static int32_t OutfitAvatarId(EnumClass characterClass, int32_t outfitIndex);

  std::vector<int32_t> avatarsState;
  std::string lastAvatarData;

 protected:
  void OnDestroy() override;

 private:
  void Unlock(int32_t avatarId);
  void SetFromCharacters();
  void SetFromCollectibleSkins();
  void SetFromPurchasableSkins();

  AvatarCategory categories_[AvatarCount] = {};
  NeighbourEntry<void()> loadAvatarCollectionEntry_{SharedManagerNeighbours::LoadAvatarCollection,
                                                    [this] { LoadAvatarCollection(); }};
  NeighbourEntry<void()> updateAvatarEntry_{SharedManagerNeighbours::UpdateAvatar, [this] { UpdateAvatar(); }};
  NeighbourEntry<void(EnumClass)> unlockFromCharactersEntry_{
      CharactersManagerNeighbours::UnlockAvatarFromCharacter,
      [this](EnumClass characterClass) { UnlockFromCharacters(characterClass); }};
  NeighbourEntry<void(EnumSkeleton)> unlockFromCollectibleSkinsEntry_{
      SkinsManagerNeighbours::UnlockAvatarFromCollectibleSkin,
      [this](EnumSkeleton skeleton) { UnlockFromCollectibleSkins(skeleton); }};
};

}  // namespace Quenthal
