/*
 * Keeps the player's collected skin parts and class outfits, decides which looks are usable, and
 * builds the row lists that show them. Constant tables tie each body to a part slot, a story level
 * and a class, and rows indexed by class value lead to the matching fields of SkinsManager. Parts
 * and outfit states are read from the save into lists, on set-up or by the first change that needs
 * them, and changes are written back from the same lists. What each hero wears comes from the
 * saved roster instead, and a separate check takes locked looks off it.
 */
#include "state/SkinsManager.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/loader/FeatureDataHandlers.h"
#include "balance/utils/CharactersManager.h"
#include "balance/utils/Converters.h"
#include "combat/records/RecordText.h"
#include "combat/records/RosterSave.h"
#include "combat/records/StoryManager.h"
#include "engine/math/Mathf.h"
#include "engine/random/Random.h"
#include "engine/random/RandomStream.h"
#include "state/SavedCountList.h"
#include "state/SharedManagerNeighbours.h"
#include "state/SkinsManagerNeighbours.h"

namespace Quenthal {
namespace {

using S = EnumSkeleton;

// Outfit ids run from 1 to this number with 0 for none, and the race rows number their unique ids
// from 4, right after it. Another count would shift those ids and change the length of the saved
// class lists.
constexpr size_t kOutfits = 3;

// ---- the race-skin tables, indexed by body - 3 (bodies 3 to 26) ----
constexpr int32_t kFirstTableBody = 3;
// This table and the next are parallel: the entries needing 5 parts open at level 1, 10 parts at
// 10, 15 at 20, 20 at 30, 25 at 40 and 30 at 50. A 0 in one is a 0 in the other.
constexpr std::array<int32_t, 24> kPartsNeeded = {15, 15, 15, 20, 20, 20, 10, 10, 10, 0, 5,  5,
                                                  5,  0,  0,  0,  25, 25, 25, 0,  0,  30, 30, 30};
constexpr std::array<int32_t, 24> kUnlockLevel = {20, 20, 20, 30, 30, 30, 10, 10, 10, 0, 1,  1,
                                                  1,  0,  0,  0,  40, 40, 40, 0,  0,  50, 50, 50};

// The bodies of the part slots: race order, and within a race male, female,
// second male.
constexpr std::array<S, SkinsManager::skinsCount> kSlotBodies = {
    S::HumanMale,    S::HumanFemale,  S::HumanMale2, S::BeastMale,  S::BeastFemale, S::BeastMale2,  S::UndeadMale,
    S::UndeadFemale, S::UndeadMale2,  S::OrcMale,    S::OrcFemale,  S::OrcMale2,    S::DrowMale,    S::DrowFemale,
    S::DrowMale2,    S::DemonMale,    S::DemonFemale, S::DemonMale2, S::ChaosMale,  S::ChaosFemale, S::ChaosMale2};
// The slot of each body 0 to 26; -1 for none.
constexpr std::array<int8_t, 27> kSlotOfBody = [] {
  // Inverts the slot list at compile time, so the two cannot drift apart; a listed body numbered
  // above 26 would not compile.
  std::array<int8_t, 27> slots{};
  slots.fill(-1);
  for (size_t slot = 0; slot < kSlotBodies.size(); ++slot)
    slots[static_cast<size_t>(kSlotBodies[slot])] = static_cast<int8_t>(slot);
  return slots;
}();

// Bodies without parts of their own, S::Count and negative numbers give -1, which callers must
// test before indexing. Slots 0 to 2 are the human bodies, so race skins start at slot 3.
int32_t SlotOf(S body) {
  const auto value = static_cast<int64_t>(body);
  return value >= 0 && value < static_cast<int64_t>(kSlotOfBody.size()) ? kSlotOfBody[static_cast<size_t>(value)] : -1;
}

// The body's entry in the race-skin tables; 0 outside them.
int32_t TableValue(const std::array<int32_t, 24>& table, S body) {
  const int64_t index = static_cast<int64_t>(body) - kFirstTableBody;
  return index >= 0 && index < static_cast<int64_t>(table.size()) ? table[static_cast<size_t>(index)] : 0;
}

// ---- the random draw's races, from the top, with their level gates ----
struct RaceDraw {
  int32_t tier;
  // The lowest last passed level for the race; StatusAtLevel tests the body's own unlock level as
  // well, so both must be met.
  int32_t gate;
  std::array<S, 3> bodies;
};
// Listed from the highest race down, which GetRandomSkin relies on when it stops at the first race
// with something to give.
constexpr std::array<RaceDraw, 6> kRaceDraws = {{
    {6, 49, {S::ChaosMale, S::ChaosMale2, S::ChaosFemale}},
    {5, 39, {S::DemonMale, S::DemonMale2, S::DemonFemale}},
    {4, 29, {S::DrowMale, S::DrowMale2, S::DrowFemale}},
    {3, 19, {S::OrcMale, S::OrcMale2, S::OrcFemale}},
    {2, 9, {S::UndeadMale, S::UndeadMale2, S::UndeadFemale}},
    {1, 1, {S::BeastMale, S::BeastMale2, S::BeastFemale}},
}};

// ---- the class rows ----
constexpr std::array<const char*, 6> kRaceTextKeys = {"ID_CLASS_BEAST", "ID_CLASS_UNDEAD", "ID_CLASS_ORC",
                                                      "ID_CLASS_DROW",  "ID_CLASS_DEMON",  "ID_CLASS_CHAOS"};

// Spearman, Reaper and Assassin draw bodies that have no part slot, so their progress is read from
// another body: the Spearman's BeastMale3 row counts the parts of BeastMale, which the
// WeaponShield row uses too.
struct ClassSkinRows {
  EnumClass characterClass;
  // The class's own body, and the body that holds its base row's parts.
  S human;
  S humanStatus;
  std::array<const char*, kOutfits> outfitKeys;
  bool hasRaces;
  // Beast to Chaos: the body drawn and the body that holds the parts.
  std::array<S, 6> raceBodies;
  std::array<S, 6> raceStatusBodies;
};

// The three lines run in the same race order, so one index means the same race in all of them.
// GetBestSkin compares lines by that index, and the rows take their text key and race number from
// it; a reorder must cover all of them.
constexpr std::array<S, 6> kMaleLine = {S::BeastMale, S::UndeadMale, S::OrcMale, S::DrowMale, S::DemonMale, S::ChaosMale};
constexpr std::array<S, 6> kMale2Line = {S::BeastMale2, S::UndeadMale2, S::OrcMale2,
                                         S::DrowMale2,  S::DemonMale2,  S::ChaosMale2};
constexpr std::array<S, 6> kFemaleLine = {S::BeastFemale, S::UndeadFemale, S::OrcFemale,
                                          S::DrowFemale,  S::DemonFemale,  S::ChaosFemale};
constexpr std::array<S, 6> kNone = {S::Count, S::Count, S::Count, S::Count, S::Count, S::Count};

// By EnumClass value.
constexpr std::array<ClassSkinRows, 8> kClassRows = {{
    {EnumClass::WeaponShield, S::HumanMale, S::HumanMale, {"ID_MIGHTY_MINOTAUR", "ID_PIE_SLICER", "ID_ICE_KNIGHT"},
     true, kMaleLine, kMaleLine},
    {EnumClass::Spearman, S::HumanMale3, S::HumanMale, {"ID_ANUB_OF_FIERCE", "ID_TIGERFISH", "ID_MAN-AT-BARNS"}, true,
     {S::BeastMale3, S::UndeadMale3, S::OrcMale3, S::DrowMale3, S::DemonMale3, S::ChaosMale3}, kMaleLine},
    {EnumClass::Reaper, S::HumanMale4, S::HumanMale2, {"ID_TOMB_TRAVELER", "ID_THIEF_OF_DREAMS", "ID_ANGEL_DESTROYER"},
     true, {S::BeastMale4, S::UndeadMale4, S::OrcMale4, S::DrowMale4, S::DemonMale4, S::ChaosMale4}, kMale2Line},
    {EnumClass::Assassin, S::HumanFemale2, S::HumanFemale,
     {"ID_SUN_IN_THE_SHADOW", "ID_NIGHT_TEMPLAR", "ID_BLADE_OF_THE_SUN"}, true,
     {S::BeastFemale2, S::UndeadFemale2, S::OrcFemale2, S::DrowFemale2, S::DemonFemale2, S::ChaosFemale2},
     kFemaleLine},
    {EnumClass::Archer, S::HumanFemale, S::HumanFemale, {"ID_KEEPER_OF_TREES", "ID_NIGHT_AMBUSH", "ID_STEAM_ARROW"},
     true, kFemaleLine, kFemaleLine},
    {EnumClass::Mage, S::HumanMale2, S::HumanMale2, {"ID_WORD_KEEPER", "ID_FROZEN_KING", "ID_UNDEAD_MASTER"}, true,
     kMale2Line, kMale2Line},
    {EnumClass::Paladin, S::HumanMale5, S::HumanMale5, {"ID_PALADIN_SKIN_1", "ID_PALADIN_SKIN_2", "ID_PALADIN_SKIN_3"},
     false, kNone, kNone},
    {EnumClass::Shinobi, S::HumanMale6, S::HumanMale6, {"ID_SHINOBI_SKIN_1", "ID_SHINOBI_SKIN_2", "ID_SHINOBI_SKIN_3"},
     false, kNone, kNone},
}};
// RowsOf indexes the table by class value, so a row out of place stops the build here.
// kClassFields is indexed the same way but is outside this check, so its order must be kept by
// hand.
static_assert([] {
  for (size_t i = 0; i < kClassRows.size(); ++i)
    if (static_cast<size_t>(kClassRows[i].characterClass) != i) return false;
  return true;
}());

constexpr std::array<EnumClass, 8> kCharacterSkinsOrder = {EnumClass::Mage,     EnumClass::Archer,
                                                           EnumClass::Reaper,   EnumClass::Assassin,
                                                           EnumClass::Spearman, EnumClass::WeaponShield,
                                                           EnumClass::Paladin,  EnumClass::Shinobi};
// The order the saved class lists are read in.
constexpr std::array<EnumClass, 8> kLoadOrder = {EnumClass::WeaponShield, EnumClass::Archer,   EnumClass::Mage,
                                                 EnumClass::Spearman,     EnumClass::Assassin, EnumClass::Reaper,
                                                 EnumClass::Paladin,      EnumClass::Shinobi};

// Null for a class value outside the table. FieldsOf, ClassSkinsKey and ClassSkins take their
// range check from here, so an unknown class ends in a null, an empty text or no change instead of
// a read past the arrays.
const ClassSkinRows* RowsOf(EnumClass characterClass) {
  const auto value = static_cast<int32_t>(characterClass);
  return value >= 0 && value < static_cast<int32_t>(kClassRows.size()) ? &kClassRows[static_cast<size_t>(value)]
                                                                         : nullptr;
}

// A class's fields of the collection: its outfit states and what its hero
// wears.
struct ClassFields {
  // Pointers to members let one piece of code serve eight separately named sets of fields; they
  // are applied to an object with this->*.
  std::vector<int32_t> SkinsManager::*outfitStates;
  EnumSkeleton SkinsManager::*currentSkeleton;
  int32_t SkinsManager::*outfitId;
};

// By EnumClass value.
constexpr std::array<ClassFields, 8> kClassFields = {{
    {&SkinsManager::collectedClassSkinsWeaponShield, &SkinsManager::currentSkeletonWeaponShield,
     &SkinsManager::outfitIdWeaponShield},
    {&SkinsManager::collectedClassSkinsSpearman, &SkinsManager::currentSkeletonSpearman,
     &SkinsManager::outfitIdSpearman},
    {&SkinsManager::collectedClassSkinsReaper, &SkinsManager::currentSkeletonReaper, &SkinsManager::outfitIdReaper},
    {&SkinsManager::collectedClassSkinsAssassin, &SkinsManager::currentSkeletonAssassin,
     &SkinsManager::outfitIdAssassin},
    {&SkinsManager::collectedClassSkinsArcher, &SkinsManager::currentSkeletonArcher, &SkinsManager::outfitIdArcher},
    {&SkinsManager::collectedClassSkinsMage, &SkinsManager::currentSkeletonMage, &SkinsManager::outfitIdMage},
    {&SkinsManager::collectedClassSkinsPaladin, &SkinsManager::currentSkeletonPaladin,
     &SkinsManager::outfitIdPaladin},
    {&SkinsManager::collectedClassSkinsShinobi, &SkinsManager::currentSkeletonShinobi,
     &SkinsManager::outfitIdShinobi},
}};

const ClassFields* FieldsOf(EnumClass characterClass) {
  return RowsOf(characterClass) ? &kClassFields[static_cast<size_t>(characterClass)] : nullptr;
}

template <class E>
std::string OutfitName(int32_t index) {
  return std::string(EnumName(static_cast<E>(index)));
}

std::string OutfitNameOf(EnumClass characterClass, int32_t index) {
  switch (characterClass) {
    case EnumClass::WeaponShield: return OutfitName<EnumSkinWeaponShield>(index);
    case EnumClass::Archer: return OutfitName<EnumSkinArcher>(index);
    case EnumClass::Mage: return OutfitName<EnumSkinMage>(index);
    case EnumClass::Spearman: return OutfitName<EnumSkinSpearman>(index);
    case EnumClass::Assassin: return OutfitName<EnumSkinAssassin>(index);
    case EnumClass::Reaper: return OutfitName<EnumSkinReaper>(index);
    case EnumClass::Paladin: return OutfitName<EnumSkinPaladin>(index);
    case EnumClass::Shinobi: return OutfitName<EnumSkinShinobi>(index);
    default: return {};
  }
}

// Fills the list with zeros to its length, then reads the saved entries
// over them: a missing or "null" list stays all zeros.
void LoadList(const std::string& key, std::vector<int32_t>& list, size_t length) {
  list.assign(length, 0);
  SavedCountList::Load(key, length, [&list](size_t kind, int32_t count) { list[kind] = count; });
}

int32_t SettingInt(const Engine::JsonValue& settings, std::string_view key) {
  const Engine::JsonValue* value = settings.Find(key);
  return value ? RecordText::Int(*value).value_or(0) : 0;
}

// The missions' count of finished daily quests; 0 without missions.
int32_t DailyQuestsFinished() {
  const auto& progress = SkinsManagerNeighbours::AchievementProgress;
  return progress ? progress(SkinsManagerNeighbours::FinishDailyQuestsAchievement) : 0;
}

std::optional<int32_t> RecordInt(const Engine::JsonValue& record, std::string_view key) {
  const Engine::JsonValue* value = record.Find(key);
  return value ? RecordText::Int(*value) : std::nullopt;
}

}  // namespace

// ---------------------------------------------------------------- bodies

bool SkinsManager::IsRaceSkin(EnumSkeleton skeleton) { return SlotOf(skeleton) >= 3; }

bool SkinsManager::IsHumanBody(EnumSkeleton skeleton) {
  switch (skeleton) {
    case S::HumanMale: case S::HumanFemale: case S::HumanMale2: case S::HumanMale3: case S::HumanFemale2:
    case S::HumanMale4: case S::HumanMale5: case S::HumanMale6:
      return true;
    default:
      return false;
  }
}

std::string SkinsManager::ClassSkinsKey(EnumClass characterClass) {
  if (!RowsOf(characterClass)) return {};
  // The class name is part of the save key, so changing its text in the name table would leave the
  // saved list behind under the old key.
  return "collectedClassSkins" + std::string(EnumName(characterClass));
}

// ---------------------------------------------------------------- loading and saving

void SkinsManager::LoadSkinsCollection() {
  SetSkinsSettings();
  LoadSavedLists();
  // The lists have to be read before the count, which works on collectedSkins; run earlier it
  // would report an empty collection.
  CountCollectedSkins();
}

void SkinsManager::LoadSavedLists() {
  LoadList(SkinsCollectionKey, collectedSkins, skinsCount);
  for (EnumClass characterClass : kLoadOrder)
    LoadList(ClassSkinsKey(characterClass), *ClassSkins(characterClass), kOutfits);
  // Set last, once all lists hold the saved data. AddCollectedSkin, SetSkinState,
  // SaveSkinsCollection and CheckIfUsingLockedSkin check it and read the lists first when it is
  // false.
  initialized_ = true;
}

void SkinsManager::SaveSkinsCollection() {
  // Unread parts are never written over with zeros.
  if (!initialized_) LoadSavedLists();
  SavedCountList::Write(SkinsCollectionKey, collectedSkins);
}

void SkinsManager::SetSkinsSettings() {
  // Stands in for a missing document or settings object, so the lookups below find nothing and
  // give no sale, prices of 0 and an empty end date.
  static const Engine::JsonValue kNoSettings;
  const auto& document = CharactersDataHandler::Instance()->jsonParsedData;
  const Engine::JsonValue* found = document ? document->Find("settings") : nullptr;
  const Engine::JsonValue& settings = found ? *found : kNoSettings;
  saleStatus = SettingInt(settings, "skinsSaleStatus") != 0;
  priceVcRubiesNormal = SettingInt(settings, "skinsPriceVcRubiesNormal");
  priceVcRubiesSale = SettingInt(settings, "skinsPriceVcRubiesSale");
  priceVcDiamondsNormal = SettingInt(settings, "skinsPriceVcNormal");
  priceVcDiamondsSale = SettingInt(settings, "skinsPriceVcSale");
  const Engine::JsonValue* end = settings.Find("skinsSaleEnd");
  saleEndsOn = end ? RecordText::Of(*end).value_or("") : "";
}

// ---------------------------------------------------------------- race skins

int32_t SkinsManager::GetSkinsAmount(EnumSkeleton skeleton) const {
  const int32_t slot = SlotOf(skeleton);
  return slot >= 0 && static_cast<size_t>(slot) < collectedSkins.size() ? collectedSkins[static_cast<size_t>(slot)]
                                                                          : 0;
}

int32_t SkinsManager::GetSkinAmountNeededToUnlock(EnumSkeleton skeleton) { return TableValue(kPartsNeeded, skeleton); }

int32_t SkinsManager::GetUnlockLevel(EnumSkeleton skeleton) { return TableValue(kUnlockLevel, skeleton); }

EnumSkinStatus SkinsManager::GetSkeletonStatus(EnumSkeleton skeleton) const {
  if (IsHumanBody(skeleton)) return EnumSkinStatus::Normal;
  if (!IsRaceSkin(skeleton)) return EnumSkinStatus::Locked;
  return StatusAtLevel(skeleton, StoryManager::LastPassedLevelMain());
}

EnumSkinStatus SkinsManager::StatusAtLevel(EnumSkeleton skeleton, int32_t lastPassedLevel) const {
  if (IsHumanBody(skeleton)) return EnumSkinStatus::Normal;
  if (!IsRaceSkin(skeleton)) return EnumSkinStatus::Locked;
  // The level is judged before the parts. For a body with 15 parts at level 20, level 19 is Locked
  // even with all 15 held, level 20 with 14 is Unavailable, and with 15 it is Normal.
  if (lastPassedLevel < GetUnlockLevel(skeleton)) return EnumSkinStatus::Locked;
  return GetSkinsAmount(skeleton) < GetSkinAmountNeededToUnlock(skeleton) ? EnumSkinStatus::Unavailable
                                                                           : EnumSkinStatus::Normal;
}

// The words shift between the two enumerations: a skin below its level is Hidden, and one that
// only lacks parts is Locked. InUse never comes from here, because it depends on what the hero
// wears.
EnumClassSkinState SkinsManager::ConvertTo(EnumSkinStatus status) {
  switch (status) {
    case EnumSkinStatus::Normal: return EnumClassSkinState::Unlocked;
    case EnumSkinStatus::Unavailable: return EnumClassSkinState::Locked;
    default: return EnumClassSkinState::Hidden;
  }
}

void SkinsManager::AddCollectedSkin(EnumSkeleton skeleton, int32_t count) {
  // A grant before the set-up read the collection must not write zeros over
  // the saved parts.
  if (!initialized_) LoadSavedLists();
  const int32_t slot = SlotOf(skeleton);
  if (slot >= 0) {
    int32_t& held = collectedSkins[static_cast<size_t>(slot)];
    // Added in 64 bits so the sum itself cannot overflow, then kept from going below 0: 3 held
    // with a count of -5 leaves 0.
    held = std::max(0, Engine::Mathf::SaturateToInt(int64_t{held} + count));
    // True on every grant that leaves the skin complete, so with 15 needed both the 15th and the
    // 16th part come through here. Parts alone are not enough; the story level must be reached
    // too.
    if (IsRaceSkin(skeleton) && GetSkeletonStatus(skeleton) == EnumSkinStatus::Normal) {
      SkinsManagerNeighbours::UnlockAvatarFromCollectibleSkin.IfPresent(skeleton);
      CountCollectedSkins();
    }
  }
  SaveSkinsCollection();
  VARNSaveLoadManager::Instance().Save();
}

EnumClass SkinsManager::GetSkinClass(EnumSkeleton skeleton) {
  // Names one class per line of bodies, although two classes share each line's race parts.
  // Everything else, also a body that is no skin, falls to WeaponShield.
  if (skeleton == S::HumanMale2 || std::ranges::find(kMale2Line, skeleton) != kMale2Line.end()) return EnumClass::Mage;
  if (skeleton == S::HumanFemale || std::ranges::find(kFemaleLine, skeleton) != kFemaleLine.end())
    return EnumClass::Archer;
  return EnumClass::WeaponShield;
}

void SkinsManager::CountCollectedSkins() {
  int32_t complete = 0;
  // Starts at 3 to pass over the human slots. The story level plays no part, so a skin with all
  // its parts counts even while GetSkeletonStatus calls it Locked.
  for (size_t slot = 3; slot < skinsCount && slot < collectedSkins.size(); ++slot) {
    if (collectedSkins[slot] >= GetSkinAmountNeededToUnlock(kSlotBodies[slot])) ++complete;
  }
  SharedManagerNeighbours::SetAchievementProgress.IfPresent(SkinsManagerNeighbours::UnlockCollectibleOutfitsAchievement,
                                                            complete);
}

// ---------------------------------------------------------------- draws

EnumSkeleton SkinsManager::GetRandomSkin(bool forSpecialOffer, int32_t tier) {
  const int32_t level = StoryManager::LastPassedLevelMain();
  std::array<S, 18> candidates{};
  size_t count = 0;
  for (const RaceDraw& race : kRaceDraws) {
    // Only skins whose level is reached and whose parts are incomplete are candidates. At tier 3
    // and level 25 the first three races are skipped; if an Orc body is Unavailable, the loop ends
    // there, and otherwise it goes on to Undead and Beast.
    if (tier >= race.tier && level >= race.gate)
      for (S body : race.bodies)
        if (StatusAtLevel(body, level) == EnumSkinStatus::Unavailable) candidates[count++] = body;
    // Below the pooled tier, the highest race that has a skin to give wins.
    if (tier != AnyRaceTier && count > 0) break;
  }
  if (count == 0) return S::Count;
  const auto top = static_cast<int32_t>(count);
  if (!forSpecialOffer) return candidates[static_cast<size_t>(Engine::Random::Range(0, top))];
  // The offer's own stream: the same number of offers added, with the same
  // collection, gives the same skin, and the gameplay draws stay as seeded.
  const int32_t added = VARNSaveLoadManager::Instance().GetIntFromCore(SpecialOffersAddedKey, 0);
  // The seed is at least 3, so counts 0 to 3 share one seed and with the same candidates give the
  // same skin.
  Engine::RandomStream offerStream(std::max(3, added));
  return candidates[static_cast<size_t>(offerStream.Range(0, top))];
}

void SkinsManager::PrepareSkinsGroups() {
  maleGroup.assign(kMaleLine.begin(), kMaleLine.end());
  male2Group.assign(kMale2Line.begin(), kMale2Line.end());
  femaleGroup.assign(kFemaleLine.begin(), kFemaleLine.end());
}

EnumSkeleton SkinsManager::GetBestSkin(EnumSkeleton skeleton) {
  const int32_t level = StoryManager::LastPassedLevelMain();
  // Returned as it is when it still needs parts; the search below is for a skin that is complete
  // or locked.
  if (StatusAtLevel(skeleton, level) == EnumSkinStatus::Unavailable) return skeleton;
  if (maleGroup.empty() || male2Group.empty() || femaleGroup.empty()) PrepareSkinsGroups();
  // Each line is followed by the other two in a fixed turn.
  const std::array<const std::vector<S>*, 3> lines = {&maleGroup, &male2Group, &femaleGroup};
  for (size_t own = 0; own < lines.size(); ++own) {
    const std::vector<S>& line = *lines[own];
    const auto at = std::ranges::find(line, skeleton);
    if (at == line.end()) continue;
    // The race position within the line. For DrowMale it is 3, so the search tries Orc, Undead and
    // Beast male, then the second male line from Drow down, then the female line from Drow down.
    const auto n = static_cast<int32_t>(at - line.begin());
    for (int32_t i = n - 1; i >= 0; --i)
      if (StatusAtLevel(line[static_cast<size_t>(i)], level) == EnumSkinStatus::Unavailable)
        return line[static_cast<size_t>(i)];
    for (size_t step = 1; step < lines.size(); ++step) {
      const std::vector<S>& other = *lines[(own + step) % lines.size()];
      for (int32_t i = std::min<int32_t>(n, static_cast<int32_t>(other.size()) - 1); i >= 0; --i)
        if (StatusAtLevel(other[static_cast<size_t>(i)], level) == EnumSkinStatus::Unavailable)
          return other[static_cast<size_t>(i)];
    }
    return S::Count;
  }
  return S::Count;
}

// ---------------------------------------------------------------- class outfits

std::vector<int32_t>* SkinsManager::ClassSkins(EnumClass characterClass) {
  const ClassFields* fields = FieldsOf(characterClass);
  return fields ? &(this->*fields->outfitStates) : nullptr;
}

void SkinsManager::WriteClassSkins(EnumClass characterClass) {
  std::vector<int32_t>* list = ClassSkins(characterClass);
  if (!list) return;
  list->resize(kOutfits, 0);
  SavedCountList::Write(ClassSkinsKey(characterClass), *list);
}

EnumClassSkinState SkinsManager::GetCurrentState(EnumClass characterClass, int32_t outfitIndex) {
  const std::vector<int32_t>* list = ClassSkins(characterClass);
  if (!list || outfitIndex < 0 || outfitIndex >= static_cast<int32_t>(kOutfits)) return EnumClassSkinState::Locked;
  // Read through a lambda because the unlock below can change the list in between, and the return
  // has to see the new value. Stored numbers other than 1 and 2 count as Locked.
  const auto stored = [&] {
    const auto index = static_cast<size_t>(outfitIndex);
    const int32_t value = index < list->size() ? (*list)[index] : 0;
    return value == 1 ? EnumClassSkinState::Unlocked
                      : value == 2 ? EnumClassSkinState::InUse : EnumClassSkinState::Locked;
  };
  // Reading this state can change the save: the outfit is unlocked here when enough daily quests
  // are finished. Once stored as Unlocked it no longer passes the Locked test, so the next read
  // does not report the free unlock again.
  if (characterClass == EnumClass::Spearman && outfitIndex == static_cast<int32_t>(EnumSkinSpearman::ManAtBarns) &&
      stored() == EnumClassSkinState::Locked && DailyQuestsFinished() >= ManAtBarnsDailyQuests)
    SetSkinState(EnumClass::Spearman, EnumClassSkinState::Unlocked, outfitIndex, 0, EnumCurrencyType::Diamonds, true);
  return stored();
}

void SkinsManager::SetSkinState(EnumClass characterClass, EnumClassSkinState state, int32_t outfitIndex,
                                int32_t cost, EnumCurrencyType currency, bool free) {
  // The write covers all three outfits, so the saved states of the other two must be in the list
  // first.
  if (!initialized_) LoadSavedLists();
  std::vector<int32_t>* list = ClassSkins(characterClass);
  if (!list || outfitIndex < 0 || outfitIndex >= static_cast<int32_t>(kOutfits)) return;
  list->resize(kOutfits, 0);
  (*list)[static_cast<size_t>(outfitIndex)] = static_cast<int32_t>(state);
  WriteClassSkins(characterClass);
  // Only an unlock is reported; putting an outfit in use is not. RowsOf cannot be null here, since
  // ClassSkins passed the same class test above.
  if (state == EnumClassSkinState::Unlocked)
    SkinsManagerNeighbours::ReportUnlockSkin.IfPresent(RowsOf(characterClass)->human, outfitIndex,
                                                       OutfitNameOf(characterClass, outfitIndex), cost, currency,
                                                       free);
}

// ---------------------------------------------------------------- the rows

UISkinDataList SkinsManager::GetCharacterClassSkins(EnumClass characterClass) {
  UISkinDataList rows;
  const ClassSkinRows* table = RowsOf(characterClass);
  if (!table) return rows;
  const int32_t level = StoryManager::LastPassedLevelMain();
  const EnumSkeleton current = CurrentSkeleton(characterClass);
  const int32_t outfit = OutfitId(characterClass);
  rows.reserve(table->hasRaces ? 10 : 4);

  UISkinData& base = rows.emplace_back();
  base.skinState = current == table->human && outfit == 0 ? EnumClassSkinState::InUse
                                                           : ConvertTo(StatusAtLevel(table->humanStatus, level));
  base.skinType = EnumSkinType::Base;
  base.skeleton = table->human;
  base.skinLocalizationKey = CharactersManager::GetCharacterName(characterClass);
  base.currentProgress = GetSkinsAmount(table->humanStatus);

  for (int32_t k = 1; k <= static_cast<int32_t>(kOutfits); ++k) {
    UISkinData& row = rows.emplace_back();
    // What the hero wears wins over the stored state. The list index is k - 1 because id 0 means
    // no outfit, so id 1 reads entry 0.
    row.skinState = current == table->human && outfit == k ? EnumClassSkinState::InUse : GetCurrentState(characterClass, k - 1);
    row.skinType = EnumSkinType::Purchasable;
    row.skeleton = table->human;
    row.skinLocalizationKey = table->outfitKeys[static_cast<size_t>(k - 1)];
    row.skinId = k;
    row.uniqueSkinId = k;
    row.priceInDiamonds = 10000;
  }
  // rows.back() is the third outfit only because the race rows are not added yet, so this block
  // has to stay between the two loops.
  if (characterClass == EnumClass::Spearman) {
    // Man-at-Barns is earned by the daily quests, not bought.
    UISkinData& earned = rows.back();
    earned.skinType = EnumSkinType::Event;
    earned.currentProgress = DailyQuestsFinished();
    earned.totalProgress = ManAtBarnsDailyQuests;
    earned.priceInDiamonds = 0;
    earned.eventId = 1;
  }

  if (!table->hasRaces) return rows;
  for (size_t r = 0; r < table->raceBodies.size(); ++r) {
    const S body = table->raceBodies[r];
    const S statusBody = table->raceStatusBodies[r];
    UISkinData& row = rows.emplace_back();
    row.skinState = current == body ? EnumClassSkinState::InUse : ConvertTo(StatusAtLevel(statusBody, level));
    row.skinType = EnumSkinType::Collectible;
    row.skeleton = body;
    row.skinLocalizationKey = kRaceTextKeys[r];
    row.currentProgress = GetSkinsAmount(statusBody);
    row.totalProgress = GetSkinAmountNeededToUnlock(statusBody);
    row.skinRace = static_cast<EnumRase>(r + 1);
    // Unique ids go on after outfits 1 to 3: Beast gets 4 and Chaos 9.
    row.uniqueSkinId = static_cast<int32_t>(r) + 4;
  }
  return rows;
}

UISkinDataList SkinsManager::GetCharacterSkins() {
  UISkinDataList rows;
  rows.reserve(6 * 10 + 2 * 4);
  for (EnumClass characterClass : kCharacterSkinsOrder) {
    UISkinDataList classRows = GetCharacterClassSkins(characterClass);
    std::move(classRows.begin(), classRows.end(), std::back_inserter(rows));
  }
  return rows;
}

// ---------------------------------------------------------------- worn skins

EnumSkeleton SkinsManager::CurrentSkeleton(EnumClass characterClass) const {
  const ClassFields* fields = FieldsOf(characterClass);
  return fields ? this->*fields->currentSkeleton : S::Count;
}

int32_t SkinsManager::OutfitId(EnumClass characterClass) const {
  const ClassFields* fields = FieldsOf(characterClass);
  return fields ? this->*fields->outfitId : 0;
}

void SkinsManager::SetInUseOutfits() {
  const std::optional<Engine::JsonValue> roster = RosterSave::Read("SkinsManager.SetInUseOutfits");
  // Without a roster the fields keep their values, as they do for a record that lacks the key. Of
  // two records of one class, the later wins.
  if (!roster) return;
  for (const Engine::JsonValue& record : roster->Items()) {
    const ClassFields* fields = FieldsOf(static_cast<EnumClass>(RosterSave::RecordClass(record)));
    if (!fields) continue;
    if (const auto outfit = RecordInt(record, "Outfit")) this->*fields->outfitId = *outfit;
    if (const auto skeleton = RecordInt(record, "Skeleton"))
      this->*fields->currentSkeleton = static_cast<EnumSkeleton>(*skeleton);
  }
}

void SkinsManager::CheckIfUsingLockedSkin() {
  // Judged against an unread collection, every worn skin would look locked.
  if (!initialized_) LoadSavedLists();
  std::optional<Engine::JsonValue> roster = RosterSave::Read("SkinsManager.CheckIfUsingLockedSkin");
  if (!roster) return;
  const int32_t level = StoryManager::LastPassedLevelMain();
  bool changed = false;
  for (Engine::JsonValue& record : *roster->MutableItems()) {
    const auto skeleton = static_cast<S>(RecordInt(record, "Skeleton").value_or(0));
    const int32_t outfit = RecordInt(record, "Outfit").value_or(0);
    // An outfit is judged on its own and the skeleton is then left alone, even when the outfit is
    // taken off.
    if (outfit != 0) {
      // GetCurrentState may unlock ManAtBarns while answering, so a Spearman who has just finished
      // the quests keeps the outfit.
      if (GetCurrentState(Converters::SkeletonToClass(skeleton), outfit - 1) == EnumClassSkinState::Locked) {
        record.Set("Outfit", Engine::JsonValue("0"));
        changed = true;
      }
      continue;
    }
    // A body without a part slot, such as BeastMale3, would always be Locked here, so the
    // converted body is judged instead. A skin that lacks parts is taken off like one below its
    // level.
    if (StatusAtLevel(Converters::NewSkeletonToBaseSkeleton(skeleton), level) == EnumSkinStatus::Normal) continue;
    const auto characterClass = static_cast<EnumClass>(RosterSave::RecordClass(record));
    record.Set("Skeleton", Engine::JsonValue(static_cast<int32_t>(Converters::BaseHumanSkeleton(characterClass))));
    changed = true;
  }
  // Written once, after all records are checked, and only when one changed. The fields of
  // SkinsManager are not touched here; they follow when SetInUseOutfits reads the roster again.
  if (changed) RosterSave::Write(*roster);
}

}  // namespace Quenthal
