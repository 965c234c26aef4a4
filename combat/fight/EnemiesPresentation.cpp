// Enemies: a story level as the screens present it, its fighting heroes,
// its title and its boss's speech.

#include <map>
#include <string>
#include <vector>

#include "app/popups/VARNPopupManager.h"
#include "balance/utils/CharactersManager.h"
#include "balance/utils/TutorialProgress.h"
#include "combat/records/Enemies.h"
#include "config/PM_RemoteParameters.h"
#include "engine/math/Mathf.h"
#include "engine/text/GeneralFormat.h"

namespace Quenthal::GMCalculator {

// The level does not affect the result: the heroes follow from tutorial progress, one setting and
// how many classes are available.
std::vector<int32_t> Enemies::GetPlayerClassList(int32_t /*level*/) {
  using Step = EnumTutorialFightAndInventoryStep;
  const int32_t first = CharactersManager::firstCharacterID();
  const int32_t second = CharactersManager::secondCharacterID();
  const int32_t third = CharactersManager::thirdCharacterID();
  const Step step = TutorialProgress::FightAndInventoryStep();
  if (step == Step::Finished || PMBindings::PM_RemoteParameters::USE_ONLY_ONE_CHARACTER()) {
    // The first hero is listed whatever the count; the others join in order, so two available
    // classes give first and second.
    const size_t available = CharactersManager::GetAvailableClasses(false).size();
    std::vector<int32_t> heroes = {first};
    if (available >= 2) heroes.push_back(second);
    if (available >= 3) heroes.push_back(third);
    return heroes;
  }
  // The scripted story fights bring in the party one hero at a time.
  switch (step) {
    case Step::FirstFight:
    case Step::SecondFight: return {first};
    case Step::ThirdFight:
    case Step::FourthFight: return {second};
    case Step::FifthFight:
    case Step::SixthFight: return {third};
    case Step::SeventhFight: return {first, second, third};
    // Any step other than the seven fights yields an empty list, which callers have to expect.
    default: return {};
  }
}

std::string Enemies::GetArenaName(int32_t level) {
  // Past the hardcore level the story counts its levels again from 1.
  const int32_t hardcore = PMBindings::PM_RemoteParameters::HARDCORE_MODE_FROM_LEVEL();
  // The lowered number serves both the row lookup and the title. With a setting of 100, level 101
  // stays 101 and 102 becomes 1; the subtraction happens once, so 203 becomes 102.
  if (level > hardcore + 1) level -= hardcore + 1;
  const ValuesDifficultyDistribution* row = RowOrError(level, "arena name");
  const std::string title = VARNPopupManager::LocalizedFormat("ID_ARENA_X", std::to_string(level)) + " - ";
  // Without a row the type counts as 0, so the title takes the default form with 0 opponents.
  switch (row ? Engine::Mathf::ToInt(row->gameType) : 0) {
    case 1: return title + VARNPopupManager::Localized("ID_ARENA_WARRIORS_CHALLANGE");
    case 2: return title + VARNPopupManager::Localized("ID_ARENA_MAGES_CHALLANGE");
    case 3: return title + VARNPopupManager::Localized("ID_ARENA_ARCHERS_CHALLANGE");
    case 4:
    case 5: return title + VARNPopupManager::Localized("ID_ARENA_BOSS_CHALLENGE");
    default: {
      const float opponents = row ? row->numberOfEnemies : 0;
      return title + VARNPopupManager::LocalizedFormat("ID_X_VS_Y", {"3", Engine::FloatToText(opponents)});
    }
  }
}

// Levels below 61 return unchanged, without the table: level 5 gives 5, while level 65 reduces to
// 5 and then maps to 3.
int32_t Enemies::ArenaBossSpeechNumber(int32_t level) {
  // Later decades reuse the first sixty speeches, a few in another order.
  static const std::map<int32_t, int32_t> kRemapped = {{3, 5},   {5, 3},   {15, 18}, {16, 15}, {17, 16}, {18, 17},
                                                       {23, 27}, {27, 23}, {33, 37}, {35, 33}, {37, 35}, {43, 45},
                                                       {45, 47}, {47, 43}};
  if (level < 61) return level;
  // Multiples of 60 would leave remainder 0, so they become 60: level 120 gives 60, level 121
  // gives 1.
  const int32_t speech = level % 60 == 0 ? 60 : level % 60;
  // The table is applied once, not chained: level 77 reduces to 17 and gives 16, not 15. Its
  // values are its keys rearranged, so sixty consecutive later levels still use every number once;
  // an edit should keep that.
  const auto remapped = kRemapped.find(speech);
  return remapped == kRemapped.end() ? speech : remapped->second;
}

std::string Enemies::GetArenaBossSpeech(int32_t level) {
  return VARNPopupManager::Localized("ID_ARENA_BOSSSPEECH_" + std::to_string(ArenaBossSpeechNumber(level)));
}

}  // namespace Quenthal::GMCalculator
