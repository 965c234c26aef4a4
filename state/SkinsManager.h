#pragma once
// The player's skins collection: which skins each hero class has and in
// which state, the race-skin parts held and needed, which race skin a chest,
// an offer or a deal gives, and which body and outfit each hero wears.
//
//   - Race skins are collected per base body (21 part slots, three per race
//     in the order male, female, second male); a new class's race body
//     shares its base class's parts. A race skin is Locked below its story
//     level, Unavailable until enough parts are held, then Normal. Human
//     bodies are always Normal; every other body is Locked and needs none.
//   - Class outfits: three per class, each Locked or Unlocked (the worn one
//     lives in the hero roster's "Skeleton" and "Outfit").
//   - Saved lists ("SkinsCollectionList", "collectedClassSkins<Class>") are
//     read entry by entry: a short list is padded with zeros and an entry
//     that is no number reads as 0 with an error line.
//   - The special-offer roll draws from a stream of its own seeded with the
//     number of offers added, so the same count and collection give the same
//     skin; the gameplay stream is never reseeded here.
// Main thread; Instance is set when created and cleared when destroyed.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "balance/types/EnumClass.h"
#include "balance/types/EnumCurrencyType.h"
#include "balance/types/EnumSkeleton.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"
#include "state/SkinEnums.h"
#include "state/UISkinData.h"

namespace Quenthal {

class SkinsManager : public ::Engine::Behaviour, public ::Engine::SceneSingleton<SkinsManager> {
 public:
  static constexpr const char* SkinsCollectionKey = "SkinsCollectionList";
  static constexpr const char* SpecialOffersAddedKey = "SpecialOffersAdded";
  // The tier that pools every race.
  static constexpr int32_t AnyRaceTier = 7;
  static constexpr int32_t skinsCount = 21;
  // The daily quests that earn the Spearman's Man-at-Barns outfit.
  static constexpr int32_t ManAtBarnsDailyQuests = 1000;

  SkinsManager() = default;

  // Whether the body is one of the 18 base race bodies (Beast to Chaos).
  static bool IsRaceSkin(EnumSkeleton skeleton);
  // Whether the body is one of the eight human bodies, worn without parts.
  static bool IsHumanBody(EnumSkeleton skeleton);
  // The save key of a class's outfit list; empty for no class.
  static std::string ClassSkinsKey(EnumClass characterClass);

  // ---- loading and saving ----
  // The settings, every saved list, then the collectible-outfit achievement.
  void LoadSkinsCollection();
  // Whether the saved lists have been read (by LoadSkinsCollection, or by
  // the first change before it).
  bool IsInitialized() const { return initialized_; }
  // Writes "SkinsCollectionList".
  void SaveSkinsCollection();
  // The sale flag, the four prices and the sale's end from the characters
  // data set's "settings"; a missing key gives 0 or an empty text.
  void SetSkinsSettings();

  // ---- race skins ----
  // Parts held for one of the 21 slotted bodies; 0 for any other body.
  int32_t GetSkinsAmount(EnumSkeleton skeleton) const;
  static int32_t GetSkinAmountNeededToUnlock(EnumSkeleton skeleton);
  // The story level from which the skin can be collected.
  static int32_t GetUnlockLevel(EnumSkeleton skeleton);
  // Reads the highest passed story level of the main story.
  EnumSkinStatus GetSkeletonStatus(EnumSkeleton skeleton) const;
  static EnumClassSkinState ConvertTo(EnumSkinStatus status);
  // Adds count parts to a slotted body (the sum held within [0, INT32_MAX])
  // and saves; a race skin that is usable afterwards unlocks its avatar and
  // is counted for the achievement. Any other body only saves. Virtual so
  // tests can watch the grants.
  virtual void AddCollectedSkin(EnumSkeleton skeleton, int32_t count);
  // The first class that wears a base body: WeaponShield for the male line
  // (and any other body), Mage for the second male line, Archer for the
  // female line.
  static EnumClass GetSkinClass(EnumSkeleton skeleton);
  // Raises the collectible-outfit achievement to the number of complete
  // race skins.
  void CountCollectedSkins();

  // ---- draws ----
  // A race skin still to collect, of the highest race the tier allows that
  // has one (tier 7: every race pooled); Count for none.
  EnumSkeleton GetRandomSkin(bool forSpecialOffer, int32_t tier);
  // The skin itself while it can be collected, else the nearest one that
  // can (down its own race line, then the other two); Count for none.
  EnumSkeleton GetBestSkin(EnumSkeleton skeleton);
  void PrepareSkinsGroups();

  // ---- class outfits ----
  // The stored state of an outfit (index 0 to 2) of a class; Locked for
  // anything else. The Spearman's Man-at-Barns unlocks itself here once the
  // daily quests are done.
  EnumClassSkinState GetCurrentState(EnumClass characterClass, int32_t outfitIndex);
  // One per outfit enumeration (EnumSkinWeaponShield ... EnumSkinShinobi).
  template <OutfitEnum Outfit>
  EnumClassSkinState GetCurrentState(Outfit skin) {
    return GetCurrentState(OutfitClass<Outfit>::value, static_cast<int32_t>(skin));
  }
  // Stores the state and writes the class's list; an unlock is reported to
  // analytics. An index outside 0 to 2 changes nothing.
  void SetSkinState(EnumClass characterClass, EnumClassSkinState state, int32_t outfitIndex, int32_t cost,
                    EnumCurrencyType currency, bool free);
  template <OutfitEnum Outfit>
  void SetSkinState(EnumClassSkinState state, Outfit skin, int32_t cost, EnumCurrencyType currency, bool free) {
    SetSkinState(OutfitClass<Outfit>::value, state, static_cast<int32_t>(skin), cost, currency, free);
  }

  // ---- the rows ----
  // The class's rows: base, three outfits, then the six races Beast to Chaos
  // (Paladin and Shinobi: base and outfits only); empty for no class. Run
  // SetInUseOutfits first so the worn row reads InUse.
  UISkinDataList GetCharacterClassSkins(EnumClass characterClass);
  // Every class's rows: Mage, Archer, Reaper, Assassin, Spearman,
  // WeaponShield, Paladin, Shinobi.
  UISkinDataList GetCharacterSkins();

  // ---- worn skins ----
  // Reads each hero's body and outfit from the roster.
  void SetInUseOutfits();
  // Puts heroes that wear a locked outfit or a race body no longer usable
  // back in their own look, and saves the roster if any changed.
  void CheckIfUsingLockedSkin();
  EnumSkeleton CurrentSkeleton(EnumClass characterClass) const;
  int32_t OutfitId(EnumClass characterClass) const;

  // ---- state ----
  std::vector<int32_t> collectedSkins;
  std::vector<int32_t> collectedClassSkinsWeaponShield;
  std::vector<int32_t> collectedClassSkinsArcher;
  std::vector<int32_t> collectedClassSkinsMage;
  std::vector<int32_t> collectedClassSkinsSpearman;
  std::vector<int32_t> collectedClassSkinsAssassin;
  std::vector<int32_t> collectedClassSkinsReaper;
  std::vector<int32_t> collectedClassSkinsPaladin;
  std::vector<int32_t> collectedClassSkinsShinobi;

  bool saleStatus = false;
  int32_t priceVcRubiesNormal = 20;
  int32_t priceVcRubiesSale = 15;
  int32_t priceVcDiamondsNormal = 10000;
  int32_t priceVcDiamondsSale = 7500;
  std::string saleEndsOn;

  EnumSkeleton currentSkeletonWeaponShield = EnumSkeleton::HumanMale;
  EnumSkeleton currentSkeletonSpearman = EnumSkeleton::HumanMale3;
  EnumSkeleton currentSkeletonReaper = EnumSkeleton::HumanMale4;
  EnumSkeleton currentSkeletonAssassin = EnumSkeleton::HumanFemale2;
  EnumSkeleton currentSkeletonArcher = EnumSkeleton::HumanFemale;
  EnumSkeleton currentSkeletonMage = EnumSkeleton::HumanMale2;
  EnumSkeleton currentSkeletonPaladin = EnumSkeleton::HumanMale5;
  EnumSkeleton currentSkeletonShinobi = EnumSkeleton::HumanMale6;
  int32_t outfitIdWeaponShield = 0;
  int32_t outfitIdSpearman = 0;
  int32_t outfitIdReaper = 0;
  int32_t outfitIdAssassin = 0;
  int32_t outfitIdArcher = 0;
  int32_t outfitIdMage = 0;
  int32_t outfitIdPaladin = 0;
  int32_t outfitIdShinobi = 0;

  // The race lines, Beast to Chaos; empty until the first GetBestSkin.
  std::vector<EnumSkeleton> maleGroup;
  std::vector<EnumSkeleton> male2Group;
  std::vector<EnumSkeleton> femaleGroup;

 private:
  // The status at a given story level, so a walk over many bodies reads the
  // level once.
  // The saved part and outfit lists.
  void LoadSavedLists();
  EnumSkinStatus StatusAtLevel(EnumSkeleton skeleton, int32_t lastPassedLevel) const;
  std::vector<int32_t>* ClassSkins(EnumClass characterClass);
  void WriteClassSkins(EnumClass characterClass);

  bool initialized_ = false;
};

}  // namespace Quenthal
