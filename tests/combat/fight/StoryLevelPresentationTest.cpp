// A story level as the screens present it: the party's heroes who fight it,
// its title and its boss's speech, on the shipped core with texts of the
// test's own.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "balance/utils/CharactersManager.h"
#include "combat/records/Enemies.h"
#include "core/Core.h"
#include "core/config/Config.h"
#include "core/localization/ILocalizationService.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/RosterStates.h"
#include "tests/support/ShippedCoreHost.h"
#include "tests/support/TutorialProgressFake.h"

namespace {

using namespace Quenthal;
using GMCalculator::Enemies;
using Step = EnumTutorialFightAndInventoryStep;

// Sets what Enemies reads for a story level, then asks it for the fighting heroes, the title or
// the boss's speech. The remote parameters and the tutorial step are fakes the tests write to
// directly, while texts go into the running configuration through SetText. The core has to be
// started and the language chosen before a text is asked for.
class StoryLevelPresentation : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failed start ends the test here, before its body can use a null enemies.
    ASSERT_TRUE(core.Started());
    Orvandel::Core::Locale()->SetActiveLanguage(std::string("English"));
    enemies = Enemies::Instance();
  }

  // The English text of a key, in the running configuration that the
  // locale reads.
  static void SetText(const std::string& key, const std::string& text) {
    auto english = Orvandel::Core::Config()->GetPropertyTree("localization/languageTranslationsCollection/english");
    ASSERT_TRUE(english);
    english->AddOrUpdateProperty(key, text);
  }

  Testing::ShippedCoreHost core;
  Testing::RemoteParametersFake remote;
  Testing::TutorialProgressFake tutorial{false, true};
  Enemies* enemies = nullptr;
};

TEST_F(StoryLevelPresentation, TheTutorialOrTheOneHeroSwitchChoosesThePartysFightingHeroes) {
  // Three different ids let the expected lists be read as places in the party: 4 is the first
  // hero, 2 the second, 0 the third.
  CharactersManager::SetfirstCharacterID(4);
  CharactersManager::SetsecondCharacterID(2);
  CharactersManager::SetthirdCharacterID(0);
  struct Case {
    const char* name;
    const char* oneHero;  // the remote switch, "" for its default (on)
    Step step;
    int32_t available;
    std::vector<int32_t> heroes;
  };
  // With the switch on, the number of available classes decides: 2 gives the first two heroes.
  // With it off the step decides while the tutorial runs, so SeventhFight brings three heroes
  // though one class is available, and Congratulations brings none.
  const Case cases[] = {
      {"one hero, two classes", "", Step::ThirdFight, 2, {4, 2}},
      {"one hero, one class", "", Step::ThirdFight, 1, {4}},
      {"one hero, three classes", "", Step::FirstFight, 3, {4, 2, 0}},
      {"tutorial over", "FALSE", Step::Finished, 2, {4, 2}},
      {"first fight", "FALSE", Step::FirstFight, 3, {4}},
      {"second fight", "FALSE", Step::SecondFight, 3, {4}},
      {"third fight", "FALSE", Step::ThirdFight, 3, {2}},
      {"fourth fight", "FALSE", Step::FourthFight, 3, {2}},
      {"fifth fight", "FALSE", Step::FifthFight, 3, {0}},
      {"sixth fight", "FALSE", Step::SixthFight, 3, {0}},
      {"seventh fight", "FALSE", Step::SeventhFight, 1, {4, 2, 0}},
      {"congratulations", "FALSE", Step::Congratulations, 3, {}},
  };
  const EnumClass classes[] = {EnumClass::WeaponShield, EnumClass::Archer, EnumClass::Mage};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    remote.remote["_GAME_ONE_CHARACTER_CHOSE"] = c.oneHero;
    tutorial.fightAndInventoryStep = c.step;
    // The roster starts over for each case; otherwise the one-class case would still have the
    // second class of the case before it.
    Testing::SetRosterStates();
    for (int32_t i = 0; i < c.available; ++i) CharactersManager::GetCharacterInfo(classes[i]).state = 1;
    EXPECT_EQ(enemies->GetPlayerClassList(25), c.heroes);
  }
}

TEST_F(StoryLevelPresentation, TheTitleCountsFromOnePastTheHardcoreLevelAndNamesTheLevelsKind) {
  // The hardcore level becomes 900.
  remote.remote["_GAME_HARDCORE_MODE_FROM_LEVEL"] = "901";
  SetText("ID_ARENA_X", "Arena {0}");
  SetText("ID_X_VS_Y", "{0} vs {1}");
  SetText("ID_ARENA_WARRIORS_CHALLANGE", "Warriors");
  SetText("ID_ARENA_MAGES_CHALLANGE", "Mages");
  SetText("ID_ARENA_ARCHERS_CHALLANGE", "Archers");
  SetText("ID_ARENA_BOSS_CHALLENGE", "Boss");
  auto& rows = enemies->difficultyDistributionPerLevel;
  // Levels 2 to 6 get game types 1 to 5. Type 5 is still titled Boss, while the 9 of level 8 falls
  // back to the count of fighters.
  for (int32_t level = 2; level <= 6; ++level) rows.at(level).gameType = static_cast<float>(level - 1);
  rows.at(7).numberOfEnemies = 2;
  rows.at(8).gameType = 9;
  struct Case {
    int32_t level;
    const char* title;
  };
  // Past 901 the title takes 901 off: 902 is titled 1, and 907 is titled 6 with the kind of row 6.
  // Level 901 itself keeps its number.
  const Case cases[] = {
      {902, "Arena 1 - 3 vs 3"}, {901, "Arena 901 - 3 vs 3"}, {2, "Arena 2 - Warriors"},
      {3, "Arena 3 - Mages"},    {4, "Arena 4 - Archers"},    {5, "Arena 5 - Boss"},
      {6, "Arena 6 - Boss"},     {907, "Arena 6 - Boss"},     {7, "Arena 7 - 3 vs 2"},
      {8, "Arena 8 - 3 vs 3"},
  };
  for (const Case& c : cases) EXPECT_EQ(enemies->GetArenaName(c.level), c.title) << c.level;
}

TEST_F(StoryLevelPresentation, LaterDecadesReuseTheFirstSixtySpeechesAFewInAnotherOrder) {
  for (int32_t speech = 1; speech <= 60; ++speech)
    SetText("ID_ARENA_BOSSSPEECH_" + std::to_string(speech), "Speech " + std::to_string(speech));
  // Levels above 60 drop back by sixties, then some places trade: 63 falls to 3 and gives speech
  // 5, and so does 183 after three sixties. 75 to 78 fall to 15 to 18 and give 18, 15, 16 and 17.
  const std::pair<int32_t, int32_t> cases[] = {
      {3, 3},    {5, 5},    {60, 60},  {61, 1},   {63, 5},   {65, 3},   {75, 18},  {76, 15}, {77, 16},
      {78, 17},  {83, 27},  {87, 23},  {93, 37},  {95, 33},  {97, 35},  {103, 45}, {105, 47}, {107, 43},
      {120, 60}, {124, 4},  {183, 5},
  };
  for (const auto& [level, speech] : cases)
    EXPECT_EQ(enemies->GetArenaBossSpeech(level), "Speech " + std::to_string(speech)) << level;
}

}  // namespace
