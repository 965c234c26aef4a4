// The running number the step messages give each step. The steps the first
// fight never sets (ShowInput_Jump, ShowInput_Attack), its start, the first
// scripted fight and the ascend track's steps have none.

#include <array>
#include <cstdint>
#include <utility>

#include "screens/tutorial/TutorialManager.h"

namespace Quenthal {
namespace {

// Each name is a track's message prefix followed by the step's name, so "SkillsStep_" and
// "Finished" give "SkillsStep_Finished"; renaming a step means changing its row too. The numbers
// run from 1 to 43 in one order across the tracks: hero choice 7 comes between entry step 6 and
// fight step 8. The size is written by hand: an extra row doesn't compile, but a missing one does,
// and leaves a null name for FillStepNumbers to insert.
constexpr std::array<std::pair<const char*, int32_t>, 43> kStepNumbers{{
    {"EntryStep_ShowYou", 1},
    {"EntryStep_ShowEnemy", 2},
    {"EntryStep_ShowInput_BasicControls", 3},
    {"EntryStep_ShowInput_Skills", 4},
    {"EntryStep_EntryFight", 5},
    {"EntryStep_Finished", 6},
    {"NewCharacters_FirstCharacterChoseCompleted", 7},
    {"FightAndInventoryStep_SecondFight", 8},
    {"NewCharacters_SecondCharacterChose", 9},
    {"FightAndInventoryStep_ThirdFight", 10},
    {"NewCharacters_SecondCharacterChoseCompleted", 11},
    {"FightAndInventoryStep_FourthFight", 12},
    {"NewCharacters_ThirdCharacterChose", 13},
    {"FightAndInventoryStep_FifthFight", 14},
    {"NewCharacters_Finished", 15},
    {"FightAndInventoryStep_SixthFight", 16},
    {"FightAndInventoryStep_SeventhFight", 17},
    {"FightAndInventoryStep_Congratulations", 18},
    {"FightAndInventoryStep_Finished", 19},
    {"SponsorChestStep_FirstChest", 20},
    {"NewItem_Unlocked", 21},
    {"SponsorChestStep_SecondChest", 22},
    {"NewItem_Finished", 23},
    {"SkillsStep_EnterToSkills", 24},
    {"SkillsStep_UpgradeSkill", 25},
    {"SkillsStep_Finished", 26},
    {"QuickFightStep_QuickFight", 27},
    {"QuickFightStep_Finished", 28},
    {"SponsorChestStep_ThirdChest", 29},
    {"SponsorChestStep_FourthChest", 30},
    {"SponsorChestStep_Finished", 31},
    {"SkinStep_Locked", 32},
    {"SkinStep_Unlocked", 33},
    {"SkinStep_Finished", 34},
    {"FirstLose_Locked", 35},
    {"FirstLose_Unlocked", 36},
    {"FirstLose_Finished", 37},
    {"Clans_Locked", 38},
    {"Clans_Unlocked", 39},
    {"Clans_Finished", 40},
    {"SpecialEvents_Locked", 41},
    {"SpecialEvents_Unlocked", 42},
    {"SpecialEvents_Finished", 43},
}};

}  // namespace

void TutorialManager::FillStepNumbers() {
  // The table is copied once; a later call finds the entries there and leaves them, so calling
  // this again costs next to nothing.
  if (!tutorialStepNumber.empty()) return;
  for (const auto& [name, number] : kStepNumbers) tutorialStepNumber.emplace(name, number);
}

}  // namespace Quenthal
