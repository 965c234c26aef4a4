/*
 * Keeps the eight hero records, the three party slots and the daily fight allowances, and moves
 * them between the data set, the save and memory. Init has to run first: it builds each record
 * from its save and its data-set entry, then sorts the records into the basic and non-basic lists
 * and loads the allowances. The rest reads or changes those shared static records through
 * RecordOf. A hero's state and the slot ids are stored separately, and changing one does not
 * change the other. Some changes are saved at once, others stay in memory until SaveCharacterInfo
 * runs.
 */
#include "balance/utils/CharactersManager.h"

#include <algorithm>
#include <array>
#include <span>

#include <fmt/format.h>

#include "app/save/OfflineGameMode.h"
#include "app/save/VARNSaveLoadManager.h"
#include "balance/loader/FeatureDataHandlers.h"
#include "balance/utils/CharactersManagerNeighbours.h"
#include "balance/utils/Converters.h"
#include "balance/utils/TutorialProgress.h"
#include "balance/utils/VARNUtils.h"
#include "combat/records/RecordText.h"
#include "combat/records/StoryManager.h"
#include "config/PM_RemoteParameters.h"
#include "core/Core.h"
#include "core/localization/ILocalizationService.h"
#include "data/IDataService.h"
#include "engine/core/Debug.h"
#include "engine/text/TextCase.h"

namespace Quenthal {
namespace {

using PMBindings::PM_RemoteParameters;

// The order of the lists handed out by state and by availability. Its first five entries are also
// the heroes GetAvailableClasses counts as basic, so moving an entry across that border changes
// which heroes count.
constexpr std::array<EnumClass, 8> kRosterOrder{EnumClass::WeaponShield, EnumClass::Archer,  EnumClass::Mage,
                                                EnumClass::Assassin,     EnumClass::Spearman, EnumClass::Reaper,
                                                EnumClass::Paladin,      EnumClass::Shinobi};
constexpr size_t kBasicCount = 5;
// The set-up reads the data set in data-set id order.
constexpr std::array<EnumClass, 8> kSetupOrder{EnumClass::WeaponShield, EnumClass::Archer,   EnumClass::Mage,
                                               EnumClass::Assassin,     EnumClass::Reaper,   EnumClass::Spearman,
                                               EnumClass::Paladin,      EnumClass::Shinobi};
// The heroes the basic story unlocks look at; Reaper is not among them.
constexpr std::array<EnumClass, 7> kBasicUnlockOrder{EnumClass::WeaponShield, EnumClass::Archer,   EnumClass::Mage,
                                                     EnumClass::Assassin,     EnumClass::Spearman, EnumClass::Paladin,
                                                     EnumClass::Shinobi};
// Shinobi is only ever bought.
constexpr std::array<EnumClass, 2> kNonBasicUnlockOrder{EnumClass::Reaper, EnumClass::Paladin};

// Two separate allowances: this key holds a list with one count per hero, the next one a single
// count shared by all heroes.
constexpr const char* kGamesPerCharacterKey = "amountOfGamesInPvPPerCharacter";
constexpr const char* kPvPGamesLimitKey = "PvPGamesLimit";
// Quick fights left; each one played takes one, also below 0 (the allowance
// used up).
constexpr SavedRange<int32_t> kPvPGamesLimitRange{-1'000'000'000, 1'000'000'000};

// Relies on the hero values running from 0 to 7 without a gap; Count, at 8, falls outside.
bool IsHero(EnumClass characterClass) {
  return characterClass >= EnumClass::WeaponShield && characterClass <= EnumClass::Shinobi;
}

// The record's save key and display name.
struct HeroNames {
  // The key a record is stored under. A changed key no longer finds the old record, and the hero
  // starts with its defaults.
  const char* saveKey;
  const char* displayName;
};

HeroNames NamesOf(EnumClass characterClass) {
  switch (characterClass) {
    case EnumClass::WeaponShield: return {"characterWeaponShield", "Graz"};
    case EnumClass::Archer: return {"characterArcher", "Atala"};
    case EnumClass::Mage: return {"characterMage", "Taloc"};
    case EnumClass::Assassin: return {"characterAssassin", "Viness"};
    case EnumClass::Reaper: return {"characterReaper", "Grim"};
    case EnumClass::Spearman: return {"characterSpearman", "Raag"};
    case EnumClass::Paladin: return {"characterPaladin", "Bertran"};
    case EnumClass::Shinobi: return {"characterShinobi", "Stillshiv"};
    default: return {nullptr, nullptr};
  }
}

// The records are static members, so a pointer from here stays valid while they are reassigned.
// Callers have to be ready for null when the value is not a hero.
CharacterInfo* RecordOf(EnumClass characterClass) {
  switch (characterClass) {
    case EnumClass::WeaponShield: return &CharactersManager::characterWeaponShield;
    case EnumClass::Archer: return &CharactersManager::characterArcher;
    case EnumClass::Mage: return &CharactersManager::characterMage;
    case EnumClass::Assassin: return &CharactersManager::characterAssassin;
    case EnumClass::Reaper: return &CharactersManager::characterReaper;
    case EnumClass::Spearman: return &CharactersManager::characterSpearman;
    case EnumClass::Paladin: return &CharactersManager::characterPaladin;
    case EnumClass::Shinobi: return &CharactersManager::characterShinobi;
    default: return nullptr;
  }
}

// A data-set number: a missing or unreadable one reads as 0.
int32_t DataSetInt(const Engine::JsonValue& object, std::string_view key) {
  const Engine::JsonValue* value = object.Find(key);
  return value ? RecordText::Int(*value).value_or(0) : 0;
}

std::string ClassText(EnumClass characterClass) { return std::string(EnumName(characterClass)); }

// Filters the roster by one exact state, so the locked, unlocked and party lists never share a
// hero.
std::vector<EnumClass> ClassesWithState(int32_t state) {
  std::vector<EnumClass> classes;
  classes.reserve(kRosterOrder.size());
  for (EnumClass characterClass : kRosterOrder)
    if (CharactersManager::GetCharacterState(characterClass) == state) classes.push_back(characterClass);
  return classes;
}

// The basic heroes are unlocked by story levels only while the remote switch
// leaves them to it.
bool BasicStoryUnlocksOn() { return !PM_RemoteParameters::DISABLE_UNLOCKABLE_BASIC_HEROES_AUTOMATICALLY(); }

// Takes one pending popup per call: the first flagged hero in the given order loses its flag, the
// change is saved, and the hero is returned. Count means nothing is pending, so several popups
// need several calls.
EnumClass ClaimReward(std::span<const EnumClass> order) {
  for (EnumClass characterClass : order) {
    CharacterInfo& record = CharactersManager::GetCharacterInfo(characterClass);
    if (!record.displayRewardClaim) continue;
    record.displayRewardClaim = false;
    CharactersManager::SaveCharacterInfo();
    return characterClass;
  }
  return EnumClass::Count;
}

// A level at or past the hero's own counts, so an unlock level of 60 also answers yes at 75. An
// unlock level of 0 or less never does.
bool UnlocksThroughStory(EnumClass characterClass, int32_t passedLevel) {
  const CharacterInfo& record = CharactersManager::GetCharacterInfo(characterClass);
  return !record.isSelectableInTutorial && record.unlockLevel > 0 && passedLevel >= record.unlockLevel;
}

}  // namespace

// ---------------------------------------------------------------- set-up

void CharactersManager::Init() {
  // Stands in for a missing document, so the lookups below run the same way in both cases. It is
  // static so that the reference bound to it stays valid.
  static const Engine::JsonValue kNone;
  const std::optional<Engine::JsonValue>& document = CharactersDataHandler::Instance()->jsonParsedData;
  if (!document)
    Engine::Debug::LogError("CharactersManager: the characters data set is not prepared; its values read as 0.");
  const Engine::JsonValue& root = document ? *document : kNone;
  const Engine::JsonValue* settings = root.Find("settings");
  const Engine::JsonValue* characters = root.Find("characters");
  jsonCharactersSettings = settings ? *settings : Engine::JsonValue();
  jsonCharacters = characters ? *characters : Engine::JsonValue();
  // Has to be read before the heroes are set up, because SetupCharacter copies this count into the
  // records whose boosted games were never read.
  amountOfGamesWithBoost = DataSetInt(jsonCharactersSettings, "boost");
  characterUnlockLevel1 = DataSetInt(jsonCharactersSettings, "basicCharUnlockLvl1");
  characterUnlockLevel2 = DataSetInt(jsonCharactersSettings, "basicCharUnlockLvl2");

  for (EnumClass characterClass : kSetupOrder) SetupCharacter(characterClass);
  // Comes after the set-up, which replaces each record whole and would put the name from the save
  // back over this one.
  for (EnumClass characterClass : kRosterOrder) RecordOf(characterClass)->name = NamesOf(characterClass).displayName;

  // Heroes already chosen in the hero-choice tutorial are in the party.
  const auto step = static_cast<int32_t>(TutorialProgress::NewCharactersStep());
  using Step = EnumTutorialNewCharacters;
  // The steps are compared as numbers, so a player at the third step passes all three tests and
  // gets all three slot heroes into the party.
  if (step >= static_cast<int32_t>(Step::FirstCharacterChoseCompleted))
    GetCharacterInfo(Converters::GetClassByIdInJSON(firstCharacterID())).state = 2;
  if (step >= static_cast<int32_t>(Step::SecondCharacterChoseCompleted))
    GetCharacterInfo(Converters::GetClassByIdInJSON(secondCharacterID())).state = 2;
  if (step >= static_cast<int32_t>(Step::ThirdCharacterChoseCompleted))
    GetCharacterInfo(Converters::GetClassByIdInJSON(thirdCharacterID())).state = 2;

  // Cleared first so that a second Init doesn't list a hero twice. The sorting needs the tutorial
  // flag, which the set-up has just taken from the data set.
  charactersBasic.clear();
  charactersNonBasic.clear();
  for (EnumClass characterClass : kRosterOrder) {
    // The lists hold pointers to the static records, not copies, so later changes to a record show
    // through them.
    const CharacterInfo* record = RecordOf(characterClass);
    (record->isSelectableInTutorial ? charactersBasic : charactersNonBasic).push_back(record);
  }

  SetGamesLimitInPvP();

  // Counts heroes that are unlocked or in the party, basic or not. With three of them there is
  // nothing left to choose, so the hero-choice tutorial is closed. This has to follow the party
  // states set above.
  if (GetAvailableClasses(false).size() >= 3 && TutorialProgress::NewCharactersStep() != Step::Finished)
    TutorialProgress::SetNewCharactersStep(Step::Finished);
  isInitialized = true;
}

void CharactersManager::SetupCharacter(EnumClass characterClass) {
  const int32_t id = Converters::GetIdInJSONByClass(characterClass);
  const Engine::JsonValue* entry = nullptr;
  // The first entry with the id wins; a later duplicate is ignored.
  for (const Engine::JsonValue& candidate : jsonCharacters.Items())
    if (DataSetInt(candidate, "id") == id) {
      entry = &candidate;
      break;
    }
  // Without an entry the hero's static record stays as it was; neither its save nor its price is
  // read.
  if (!entry) {
    Engine::Debug::LogError("Character data isn't set properly.");
    return;
  }

  const char* saveKey = NamesOf(characterClass).saveKey;
  CharacterInfo record;
  auto* data = ::Orvandel::Core::Data();
  // Without the data service or a stored record, the hero goes on with the defaults of a new
  // CharacterInfo.
  if (data && data->ContainsPropertyKey(saveKey)) {
    const std::string stored = VARNSaveLoadManager::Instance().GetStringFromCore(saveKey, "null");
    if (std::optional<CharacterInfo> loaded = CharacterInfo::FromJson(stored))
      record = *loaded;
    else
      // An unreadable record must not cost the roster: the hero starts anew.
      Engine::Debug::LogError(fmt::format("CharactersManager: the stored {} does not read; it starts with its "
                                          "defaults: {}",
                                          saveKey, stored));
  }

  // The entry was found by this id, so it never names another hero.
  record.id = id;
  // Price, currency and unlock level come from the data set each time, over whatever the save
  // held, so a balance change also reaches existing players.
  record.cost = DataSetInt(*entry, "price");
  record.currencyType = DataSetInt(*entry, "currency");
  record.unlockLevel = DataSetInt(*entry, "level");
  // While the count has never been read, it follows the data set: a boost changed from 3 to 5
  // gives 5. Once read, the saved count stays, or used games would come back at the next start.
  if (!record.gamesWithBoostModified) record.gamesWithBoost = amountOfGamesWithBoost;
  const int32_t tutorial = DataSetInt(*entry, "tutorial");
  // Only 1 and 0 decide. Any other number keeps the flag from the save or the default, while a
  // missing member reads as 0 and clears it.
  if (tutorial == 1) record.isSelectableInTutorial = true;
  if (tutorial == 0) record.isSelectableInTutorial = false;
  *RecordOf(Converters::GetClassByIdInJSON(record.id)) = record;
}

// ---------------------------------------------------------------- party slots

int32_t CharactersManager::firstCharacterID() { return VARNSaveLoadManager::Instance().GetIntFromCore("firstCharacterID", 0); }
// The slots hold data-set ids, not EnumClass values, so they have to go through Converters before
// they are used as a class.
int32_t CharactersManager::secondCharacterID() { return VARNSaveLoadManager::Instance().GetIntFromCore("secondCharacterID", 1); }
int32_t CharactersManager::thirdCharacterID() { return VARNSaveLoadManager::Instance().GetIntFromCore("thirdCharacterID", 2); }

// The same id again writes nothing and raises no flag, so the changed flag marks a real change of
// the slot.
void CharactersManager::SetfirstCharacterID(int32_t id) {
  if (id == firstCharacterID()) return;
  VARNSaveLoadManager::Instance().SetIntFromCore("firstCharacterID", id);
  characterChangedFirst = true;
}
void CharactersManager::SetsecondCharacterID(int32_t id) {
  if (id == secondCharacterID()) return;
  VARNSaveLoadManager::Instance().SetIntFromCore("secondCharacterID", id);
  characterChangedSecond = true;
}
void CharactersManager::SetthirdCharacterID(int32_t id) {
  if (id == thirdCharacterID()) return;
  VARNSaveLoadManager::Instance().SetIntFromCore("thirdCharacterID", id);
  characterChangedThird = true;
}

// Swaps instead of duplicating a hero who already holds another slot. With slots 0, 1, 2 and id 2
// chosen, the third slot gets 0 and the first gets 2. The other slot is written first, because it
// needs the id the first slot still holds.
void CharactersManager::ChangeFirstCharacter(EnumClass characterClass) {
  const int32_t id = Converters::GetIdInJSONByClass(characterClass);
  if (secondCharacterID() == id)
    SetsecondCharacterID(firstCharacterID());
  else if (thirdCharacterID() == id)
    SetthirdCharacterID(firstCharacterID());
  SetfirstCharacterID(id);
}
// The same swap around the second slot: slots 0, 1, 2 with id 0 chosen become 1, 0, 2.
void CharactersManager::ChangeSecondCharacter(EnumClass characterClass) {
  const int32_t id = Converters::GetIdInJSONByClass(characterClass);
  if (firstCharacterID() == id)
    SetfirstCharacterID(secondCharacterID());
  else if (thirdCharacterID() == id)
    SetthirdCharacterID(secondCharacterID());
  SetsecondCharacterID(id);
}
// The same swap around the third slot: slots 0, 1, 2 with id 1 chosen become 0, 2, 1.
void CharactersManager::ChangeThirdCharacter(EnumClass characterClass) {
  const int32_t id = Converters::GetIdInJSONByClass(characterClass);
  if (firstCharacterID() == id)
    SetfirstCharacterID(thirdCharacterID());
  else if (secondCharacterID() == id)
    SetsecondCharacterID(thirdCharacterID());
  SetthirdCharacterID(id);
}

// Passes the zero-based slot and the data-set id on and writes no slot id itself. The other two do
// the same with slots 1 and 2.
void CharactersManager::PreviewFirstCharacter(EnumClass characterClass) {
  CharactersManagerNeighbours::PreviewCharacter.IfPresent(0, Converters::GetIdInJSONByClass(characterClass));
}
void CharactersManager::PreviewSecondCharacter(EnumClass characterClass) {
  CharactersManagerNeighbours::PreviewCharacter.IfPresent(1, Converters::GetIdInJSONByClass(characterClass));
}
void CharactersManager::PreviewThirdCharacter(EnumClass characterClass) {
  CharactersManagerNeighbours::PreviewCharacter.IfPresent(2, Converters::GetIdInJSONByClass(characterClass));
}
void CharactersManager::PreviewFirstCharacter(const Engine::JsonValue& record) {
  CharactersManagerNeighbours::PreviewFirstCharacterRecord.IfPresent(record);
}

// ---------------------------------------------------------------- states and lists

int32_t CharactersManager::GetCharacterState(EnumClass characterClass) {
  // A value that is not a hero reads as locked.
  const CharacterInfo* record = RecordOf(characterClass);
  return record ? record->state : 0;
}

bool CharactersManager::CheckIfClassIsUnlocked(EnumClass characterClass) {
  // Covers both 1 and 2, since a hero in the party is unlocked as well.
  return GetCharacterState(characterClass) > 0;
}

bool CharactersManager::CheckIfClassIsInParty(EnumClass characterClass) {
  // Goes by the record's state, not by the three slot ids.
  const std::vector<EnumClass> party = GetClassesInParty();
  return std::find(party.begin(), party.end(), characterClass) != party.end();
}

void CharactersManager::SetCharacterAsInParty(EnumClass characterClass) {
  Engine::Debug::Log("<<>> SetCharacterAsInParty " + ClassText(characterClass));
  // Changes the record in memory only; the next SaveCharacterInfo writes it.
  if (CharacterInfo* record = RecordOf(characterClass)) record->state = 2;
}

void CharactersManager::SetCharacterAsUnlocked(EnumClass characterClass, bool unlockThroughStoryMode,
                                               int32_t passedLevel, bool paid, const std::string& source) {
  Engine::Debug::Log(fmt::format("<<>> SetCharacterAsUnlocked: {} {}   {}", ClassText(characterClass),
                                 unlockThroughStoryMode ? "True" : "False", source));
  // An unlock outside story mode, or one while the remote switch is off, leaves the popup flag as
  // it was.
  const bool storyReward = unlockThroughStoryMode && BasicStoryUnlocksOn() &&
                           (passedLevel == characterUnlockLevel1 || passedLevel == characterUnlockLevel2);
  if (CharacterInfo* record = RecordOf(characterClass)) {
    // Reported before the state changes, so the count doesn't include a hero who was still locked:
    // unlocking the fourth reports 3. A hero already at state 1 is not reported again.
    if (record->state != 1)
      CharactersManagerNeighbours::ReportUnlockedCharacter.IfPresent(
          characterClass, static_cast<int32_t>(GetAvailableClasses(false).size()), paid, source);
    record->state = 1;
    if (storyReward) record->displayRewardClaim = true;
  }
  CharactersManagerNeighbours::UnlockAvatarFromCharacter.IfPresent(characterClass);
  SaveCharacterInfo();
}

// Puts the three starting heroes straight into the party, whatever state they had, and saves once
// after all three.
void CharactersManager::SetCharacterStateOnTutorialFinish() {
  for (EnumClass characterClass : {EnumClass::WeaponShield, EnumClass::Archer, EnumClass::Mage}) {
    RecordOf(characterClass)->state = 2;
    CharactersManagerNeighbours::UnlockAvatarFromCharacter.IfPresent(characterClass);
  }
  SaveCharacterInfo();
}

// Counts state 1 and 2 alike. The basic restriction comes from the position in kRosterOrder, not
// from the record's tutorial flag.
std::vector<EnumClass> CharactersManager::GetAvailableClasses(bool onlyBasicCharacters) {
  std::vector<EnumClass> classes;
  const size_t count = onlyBasicCharacters ? kBasicCount : kRosterOrder.size();
  classes.reserve(count);  // chest draws ask for this list once per draw
  for (size_t i = 0; i < count; ++i)
    if (GetCharacterState(kRosterOrder[i]) > 0) classes.push_back(kRosterOrder[i]);
  return classes;
}

std::vector<EnumClass> CharactersManager::GetClassesLocked() { return ClassesWithState(0); }
std::vector<EnumClass> CharactersManager::GetClassesUnlocked() { return ClassesWithState(1); }
std::vector<EnumClass> CharactersManager::GetClassesInParty() { return ClassesWithState(2); }

CharacterInfo& CharactersManager::GetCharacterInfo(EnumClass characterClass) {
  CharacterInfo* record = RecordOf(characterClass);
  // Any value that is not a hero gets WeaponShield's record. It is returned by reference, so
  // writing through it changes that hero; a caller that may hold Count has to check first.
  return record ? *record : characterWeaponShield;
}

// Answers from the lists Init fills: 0 for basic, 1 for non-basic, and -1 for an id in neither,
// which is also the answer before Init.
int32_t CharactersManager::GetCharacterTier(EnumClass characterClass) {
  const int32_t id = Converters::GetIdInJSONByClass(characterClass);
  const auto holds = [id](const std::vector<const CharacterInfo*>& tier) {
    return std::any_of(tier.begin(), tier.end(), [id](const CharacterInfo* record) { return record->id == id; });
  };
  if (holds(charactersBasic)) return 0;
  if (holds(charactersNonBasic)) return 1;
  return -1;
}

std::string CharactersManager::GetCharacterName(EnumClass characterClass) {
  const CharacterInfo* record = RecordOf(characterClass);
  return record ? Engine::ToUpperInvariant(record->name) : "NAME";
}

std::string CharactersManager::GetCharacterClassName(EnumClass characterClass) {
  const char* key = ClassNameKey(characterClass);
  // An empty text comes back both for a value without a key and when the locale service is not
  // there.
  if (!key) return {};
  auto* locale = ::Orvandel::Core::Locale();
  return locale ? locale->GetString(key) : std::string();
}

// Writes all eight records, whichever one changed, so a change left in memory earlier is stored
// along with it.
void CharactersManager::SaveCharacterInfo() {
  VARNSaveLoadManager& save = VARNSaveLoadManager::Instance();
  for (EnumClass characterClass : kRosterOrder)
    save.SetStringFromCore(NamesOf(characterClass).saveKey, RecordOf(characterClass)->ToJson());
}

// ---------------------------------------------------------------- story unlocks

std::vector<EnumClass> CharactersManager::GetBasicCharactersUnlockableThroughStoryMode() {
  std::vector<EnumClass> classes;
  // With the remote switch set, the list is empty even while heroes are locked.
  if (!BasicStoryUnlocksOn()) return classes;
  for (EnumClass characterClass : kBasicUnlockOrder)
    if (GetCharacterState(characterClass) == 0) classes.push_back(characterClass);
  return classes;
}

EnumClass CharactersManager::GetBasicCharacterUnlockedInStoryMode(int32_t passedLevel) {
  if (!BasicStoryUnlocksOn()) return EnumClass::Count;
  // Counts only the five basic heroes. With three of them the first level applies, with four the
  // second: if the levels were 10 and 20, a player with four gets nothing at 15 and the last one
  // at 20.
  const size_t available = GetAvailableClasses(true).size();
  const bool due = (available == 3 && passedLevel >= characterUnlockLevel1) ||
                   (available == 4 && passedLevel >= characterUnlockLevel2);
  if (!due) return EnumClass::Count;
  // Here one or two of the five basic heroes are still locked, and they stand before Paladin and
  // Shinobi in this order, so the search ends on a basic hero.
  for (EnumClass characterClass : kBasicUnlockOrder)
    if (GetCharacterState(characterClass) == 0) return characterClass;
  return EnumClass::Count;
}

EnumClass CharactersManager::GetBasicCharacterForRewardClaim() { return ClaimReward(kBasicUnlockOrder); }

// The remote switch for basic heroes has no say here. A hero the data set marks as basic is left
// out even though the order names it.
std::vector<EnumClass> CharactersManager::GetNonBasicCharactersUnlockableThroughStoryMode() {
  std::vector<EnumClass> classes;
  for (EnumClass characterClass : kNonBasicUnlockOrder)
    if (!GetCharacterInfo(characterClass).isSelectableInTutorial && GetCharacterState(characterClass) == 0)
      classes.push_back(characterClass);
  return classes;
}

EnumClass CharactersManager::GetNonBasicCharacterUnlockedInStoryMode(int32_t passedLevel) {
  for (EnumClass characterClass : kNonBasicUnlockOrder)
    if (UnlocksThroughStory(characterClass, passedLevel)) return characterClass;
  return EnumClass::Count;
}

EnumClass CharactersManager::GetNonBasicCharacterForRewardClaim() { return ClaimReward(kNonBasicUnlockOrder); }

int32_t CharactersManager::GetStoryModeLevelToUnlockCharacter(EnumClass characterClass) {
  // Zero means there is no level to show, which covers heroes already owned and values that are
  // not heroes.
  if (!IsHero(characterClass) || GetCharacterState(characterClass) != 0) return 0;
  const CharacterInfo& record = GetCharacterInfo(characterClass);
  // A non-basic hero has a level of its own; basic heroes share the two from the settings.
  if (!record.isSelectableInTutorial) return record.unlockLevel >= 1 ? record.unlockLevel : 0;
  const std::vector<EnumClass> unlockable = GetBasicCharactersUnlockableThroughStoryMode();
  if (unlockable.size() == 1) return unlockable[0] == characterClass ? characterUnlockLevel2 : 0;
  if (unlockable.size() == 2) {
    if (unlockable[0] == characterClass) return characterUnlockLevel1;
    if (unlockable[1] == characterClass) return characterUnlockLevel2;
  }
  return 0;
}

// ---------------------------------------------------------------- daily fight allowances

int32_t CharactersManager::GetCurrentMaxGameLimit() {
  const int32_t level = StoryManager::LastPassedLevelMain_ForRewards();
  return std::min(PM_RemoteParameters::POG_GAMES_LIMIT_MAX(),
                  PM_RemoteParameters::POG_GAMES_LIMIT_BASE() +
                      PM_RemoteParameters::POG_GAMES_LIMIT_PER_60_LEVEL_INCREASE() * (level / 60));
}

// The same rule with a step every 10 levels, so level 37 gives 3 steps.
int32_t CharactersManager::GetCurrentMaxGameLimitPvP() {
  const int32_t level = StoryManager::LastPassedLevelMain_ForRewards();
  return std::min(PM_RemoteParameters::PVP_GAMES_LIMIT_MAX(),
                  PM_RemoteParameters::PVP_GAMES_LIMIT_BASE() +
                      PM_RemoteParameters::PVP_GAMES_LIMIT_PER_10_LEVEL_INCREASE() * (level / 10));
}

// With no count stored yet, the current maximum is the answer, so a new player starts with the
// full allowance.
int32_t CharactersManager::GetCurrentGamesLimitInPvP() {
  return VARNSaveLoadManager::Instance().GetIntFromCore(kPvPGamesLimitKey, GetCurrentMaxGameLimitPvP(),
                                                        kPvPGamesLimitRange);
}

void CharactersManager::ReduceAmountOfGamesPvP() {
  VARNSaveLoadManager::Instance().SetIntFromCore(kPvPGamesLimitKey, GetCurrentGamesLimitInPvP() - 1);
}

// Indexed by data-set id, not by EnumClass. A list too short for the id grows first, and the new
// entries get a full allowance. The reference holds only until the list is resized or rebuilt.
int32_t& CharactersManager::GamesLimitEntry(EnumClass characterClass) {
  const auto id = static_cast<size_t>(Converters::GetIdInJSONByClass(characterClass));
  if (amountOfGamesInPvPPerCharacter.size() <= id)
    amountOfGamesInPvPPerCharacter.resize(id + 1, GetCurrentMaxGameLimit());
  return amountOfGamesInPvPPerCharacter[id];
}

int32_t CharactersManager::GetCurrentGamesLimitPerClass(EnumClass characterClass) {
  return GamesLimitEntry(characterClass);
}

float CharactersManager::GetGamesLimitPercentagePerClass(EnumClass characterClass) {
  // A fraction despite the name: 3 fights left of 5 give 0.6. It is not clamped, so a count below
  // zero gives a negative value.
  return static_cast<float>(GamesLimitEntry(characterClass)) / static_cast<float>(GetCurrentMaxGameLimit());
}

bool CharactersManager::CheckCharacterCanPlay(EnumClass characterClass) {
  // Offline, or with the limit switched off, the counts are not looked at.
  if (OfflineGameMode::IsOfflineGameMode || !PM_RemoteParameters::PVP_GAMES_LIMIT_ENABLED()) return true;
  const int32_t left = GamesLimitEntry(characterClass);
  Engine::Debug::Log(fmt::format("CheckCharacterCanPlay[{}]: {}", ClassText(characterClass), left));
  return left > 0;
}

// Takes the fight off the list entry itself and saves the whole list. Nothing stops the count at
// zero, but CheckCharacterCanPlay treats 0 and anything below alike.
void CharactersManager::ReduceAmountOfGamesInCharacter(EnumClass characterClass) {
  int32_t& left = GamesLimitEntry(characterClass);
  --left;
  Engine::Debug::Log(fmt::format("Fights Left[{}]: {}", ClassText(characterClass), left));
  SaveGamesLimitPerCharacter();
}

void CharactersManager::CheckMaxGameLimitChange() {
  const int32_t maximum = GetCurrentMaxGameLimit();
  if (maximum == lastMaxGameLimit) return;
  // Shifts each count by the change in the maximum, so the fights already played stay played: with
  // 2 left of 5 and a new maximum of 7, 4 are left, and 3 are used in both cases.
  for (int32_t& left : amountOfGamesInPvPPerCharacter) left += maximum - lastMaxGameLimit;
  lastMaxGameLimit = maximum;
  SaveGamesLimitPerCharacter();
}

void CharactersManager::RefreshGamesLimitInPvP() {
  // Filling an empty list would do nothing, so it is loaded and padded to the roster's size first.
  if (amountOfGamesInPvPPerCharacter.empty()) SetGamesLimitInPvP();
  if (amountOfGamesInPvPPerCharacter.empty()) return;
  std::fill(amountOfGamesInPvPPerCharacter.begin(), amountOfGamesInPvPPerCharacter.end(), GetCurrentMaxGameLimit());
  SaveGamesLimitPerCharacter();
  // The shared count has its own maximum and its own key, so it is refilled separately from the
  // list.
  VARNSaveLoadManager::Instance().SetIntFromCore(kPvPGamesLimitKey, GetCurrentMaxGameLimitPvP());
}

void CharactersManager::SetGamesLimitInPvP() {
  const std::string stored = VARNSaveLoadManager::Instance().GetStringFromCore(kGamesPerCharacterKey, "");
  amountOfGamesInPvPPerCharacter.clear();
  if (!stored.empty()) {
    if (std::optional<std::vector<int32_t>> list = VARNUtils::CommaStringToIntList(stored))
      amountOfGamesInPvPPerCharacter = std::move(*list);
    else
      // The day's allowances start full rather than the roster failing.
      Engine::Debug::LogError(fmt::format("CharactersManager: the stored {} does not read; every hero starts with "
                                          "the day's maximum: {}",
                                          kGamesPerCharacterKey, stored));
  }
  // Set before the two steps below, which both use it, and kept as the base from which
  // CheckMaxGameLimitChange measures the next change.
  lastMaxGameLimit = GetCurrentMaxGameLimit();
  // Pads an absent, unreadable or short list, so a hero without a stored count starts with the
  // full allowance.
  if (amountOfGamesInPvPPerCharacter.size() < static_cast<size_t>(allCharactersCount))
    amountOfGamesInPvPPerCharacter.resize(static_cast<size_t>(allCharactersCount), lastMaxGameLimit);
  // A count saved under a higher maximum is cut down: 7 stored with a maximum of 5 gives 5. Lower
  // counts stay.
  for (int32_t& left : amountOfGamesInPvPPerCharacter) left = std::min(left, lastMaxGameLimit);
}

void CharactersManager::SaveGamesLimitPerCharacter() {
  VARNSaveLoadManager::Instance().SetStringFromCore(kGamesPerCharacterKey,
                                                    VARNUtils::ToCommaString(amountOfGamesInPvPPerCharacter));
}

// ---------------------------------------------------------------- boosted games

int32_t CharactersManager::GetGamesWithBoostByClass(EnumClass characterClass) {
  CharacterInfo* record = RecordOf(characterClass);
  // A hero whose boosted games are not active answers 0 and is not marked as read, so its count
  // still follows the data set.
  if (!record || record->ignoreGamesWithBoost) return 0;
  // This read also changes the record: from here on SetupCharacter keeps the saved count. The mark
  // reaches the save with the next SaveCharacterInfo.
  record->gamesWithBoostModified = true;
  return record->gamesWithBoost;
}

void CharactersManager::ActivateGamesWithBoost(EnumClass characterClass) {
  GetCharacterInfo(characterClass).ignoreGamesWithBoost = false;
}

void CharactersManager::ReduceGamesWithBoostByClass(EnumClass characterClass) {
  CharacterInfo& record = GetCharacterInfo(characterClass);
  // Stops at 0 and leaves the count alone while boosted games are ignored. The records are saved
  // in either case.
  if (record.gamesWithBoost > 0 && !record.ignoreGamesWithBoost) --record.gamesWithBoost;
  SaveCharacterInfo();
}

}  // namespace Quenthal
