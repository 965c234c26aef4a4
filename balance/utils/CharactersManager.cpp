#include "balance/utils/CharactersManager.h"

#include <array>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/utils/Converters.h"
#include "config/PM_RemoteParameters.h"
#include "core/Core.h"
#include "core/localization/ILocalizationService.h"

namespace Quenthal {
namespace {

constexpr std::array<EnumClass, 8> kRosterOrder{EnumClass::WeaponShield, EnumClass::Archer,  EnumClass::Mage,
                                                EnumClass::Assassin,     EnumClass::Spearman, EnumClass::Reaper,
                                                EnumClass::Paladin,      EnumClass::Shinobi};
constexpr size_t kBasicCount = 5;

}  // namespace

int32_t CharactersManager::firstCharacterID() { return VARNSaveLoadManager::Instance().GetIntFromCore("firstCharacterID", 0); }
int32_t CharactersManager::secondCharacterID() { return VARNSaveLoadManager::Instance().GetIntFromCore("secondCharacterID", 1); }
int32_t CharactersManager::thirdCharacterID() { return VARNSaveLoadManager::Instance().GetIntFromCore("thirdCharacterID", 2); }

// Debt: the swap between slots and the hub's change flags come with the roster itself.
void CharactersManager::ChangeFirstCharacter(EnumClass characterClass) {
  VARNSaveLoadManager::Instance().SetIntFromCore("firstCharacterID", Converters::GetIdInJSONByClass(characterClass));
}
void CharactersManager::ChangeSecondCharacter(EnumClass characterClass) {
  VARNSaveLoadManager::Instance().SetIntFromCore("secondCharacterID", Converters::GetIdInJSONByClass(characterClass));
}
void CharactersManager::ChangeThirdCharacter(EnumClass characterClass) {
  VARNSaveLoadManager::Instance().SetIntFromCore("thirdCharacterID", Converters::GetIdInJSONByClass(characterClass));
}

bool CharactersManager::CheckIfClassIsUnlocked(EnumClass characterClass) { return GetCharacterState(characterClass) > 0; }

void CharactersManager::SetCharacterAsInParty(EnumClass characterClass) {
  if (characterClass >= EnumClass::WeaponShield && characterClass <= EnumClass::Shinobi) characterStates[characterClass] = 2;
}

// Debt: the report, the avatar and the records' save come with the roster itself.
void CharactersManager::SetCharacterAsUnlocked(EnumClass characterClass, bool, int32_t, bool, const std::string&) {
  if (characterClass >= EnumClass::WeaponShield && characterClass <= EnumClass::Shinobi) characterStates[characterClass] = 1;
}

int32_t CharactersManager::GetCharacterState(EnumClass characterClass) {
  if (characterClass < EnumClass::WeaponShield || characterClass > EnumClass::Shinobi) return 0;
  auto state = characterStates.find(characterClass);
  return state == characterStates.end() ? 0 : state->second;
}

std::vector<EnumClass> CharactersManager::GetAvailableClasses(bool onlyBasicCharacters) {
  std::vector<EnumClass> classes;
  const size_t count = onlyBasicCharacters ? kBasicCount : kRosterOrder.size();
  classes.reserve(count);  // chest draws ask for this list once per draw
  for (size_t i = 0; i < count; ++i)
    if (GetCharacterState(kRosterOrder[i]) > 0) classes.push_back(kRosterOrder[i]);
  return classes;
}

std::string CharactersManager::GetCharacterClassName(EnumClass characterClass) {
  const char* key = ClassNameKey(characterClass);
  if (!key) return {};
  auto* locale = ::Orvandel::Core::Locale();
  return locale ? locale->GetString(key) : std::string();
}

std::vector<EnumClass> CharactersManager::GetClassesInParty() {
  std::vector<EnumClass> party;
  party.reserve(kRosterOrder.size());
  for (EnumClass characterClass : kRosterOrder)
    if (GetCharacterState(characterClass) == 2) party.push_back(characterClass);
  return party;
}

// Debt: the day's allowance grows with the player's level once the roster
// works it out; until then an unsaved allowance is the top one.
int32_t CharactersManager::GetCurrentGamesLimitInPvP() {
  return VARNSaveLoadManager::Instance().GetIntFromCore("PvPGamesLimit",
                                                        PMBindings::PM_RemoteParameters::PVP_GAMES_LIMIT_MAX());
}

// Debt: the per-hero counts ("amountOfGamesInPvPPerCharacter") are refilled
// too once the roster keeps them.
void CharactersManager::RefreshGamesLimitInPvP() {
  VARNSaveLoadManager::Instance().SetIntFromCore("PvPGamesLimit", PMBindings::PM_RemoteParameters::PVP_GAMES_LIMIT_MAX());
}

// Debt: the roster's records and skin sale settings come with the hero roster; nothing is read yet.
void CharactersManager::Init() { isInitialized = true; }

}  // namespace Quenthal
