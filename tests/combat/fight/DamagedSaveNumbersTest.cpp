// A save with one wild number in it: a saved int at either end of its type,
// a saved float NaN, infinite, at either end of its type or -1. The game
// state sets up over it, the hub's story button shows its line, and a story
// fight on the next level is won or lost through the death camera to its
// result and its popup, with the sanitizers watching; the wallet stays
// finite and within its caps all the while, and a wild clan gold factor pays
// the level's plain gold.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "balance/calculator/LevelRewards.h"
#include "balance/constants/VARNConstants.h"
#include "combat/fight/GameManager.h"
#include "combat/match/DDAManager.h"
#include "combat/presentation/GamePlayCameraManager.h"
#include "combat/records/PlayersDataController.h"
#include "combat/records/StoryManager.h"
#include "config/PM_RemoteParameters.h"
#include "config/analytics/ExponeaManager.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/ui/TextMesh.h"
#include "game/FightServices.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/UIAtlases.h"
#include "game/content/VARNManagers.h"
#include "screens/hub/UIButtonArena.h"
#include "screens/tutorial/TutorialManager.h"
#include "state/PvPModificator.h"
#include "state/SharedManager.h"
#include "tests/combat/fighters/TeamFightFixture.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/SetupJournal.h"
#include "tests/support/StandInRecorders.h"
#include "tests/support/TutorialProgressFake.h"

namespace {

using namespace Quenthal;
using GMCalculator::LevelRewards;

// ---- the wild numbers ----

enum class Store { CloudInt, CloudSuffixedInt, DeviceInt, CloudLong, CloudFloat, DeviceFloat };

// One wild number, where it is stored and under which key. A double carries both ends of a 32-bit
// int exactly, as well as NaN and the infinities; for a 64-bit entry only its sign is used.
struct Damage {
  std::string name;
  Store store;
  std::function<std::string()> key;  // asked when written: some keys follow the save slot
  double value;
  // Set for the clan gold factor alone. It turns on the extra check that a win pays the level's
  // plain gold.
  bool clanFactor = false;
};

// Wraps a key that does not depend on the save slot, so that it fits the same function type as
// those that do.
std::string Fixed(const char* key) { return key; }

// Builds 72 cases: 20 ints at two ends each, the ingots at two ends, and 5 floats with six values
// each. Every case is fought once to a win and once to a defeat, which makes 144 tests.
std::vector<Damage> Damages() {
  struct Key {
    const char* name;
    Store store;
    std::function<std::string()> key;
  };
  // Kept as a function because this list is built before any test has set up its save. Write asks
  // for the key later, once the core is there.
  const auto level = [] { return VARNConstants::Quenthal_Save_LastPassedLevel(); };
  // The passed level appears three times because it is damaged in three places: through the
  // suffixed cloud call, under the bare cloud key, and on the device with _OFFLINE added to the
  // key.
  const Key ints[] = {
      {"PassedLevel", Store::CloudSuffixedInt, level},
      {"PassedLevelBare", Store::CloudInt, level},
      {"PassedLevelOffline", Store::DeviceInt, [level] { return level() + "_OFFLINE"; }},
      {"StoryResets", Store::CloudInt, [] { return Fixed("story_level"); }},
      {"SmallStoryResets", Store::CloudInt, [] { return Fixed("small_story_level"); }},
      {"MinRewardLevel", Store::CloudInt, [] { return Fixed("minRewardLevel"); }},
      {"ArenaLevel", Store::CloudInt, [] { return Fixed("Quenthal_Save_CurrentArenaLevel"); }},
      {"ArenaTries", Store::CloudInt, [] { return VARNConstants::Quenthal_Save_ArenaTries; }},
      {"ArenaResets", Store::CloudInt, [] { return Fixed("ArenaResetCount"); }},
      {"DailyStoryFights", Store::CloudInt, [] { return Fixed(SharedManager::StoryModeDailyFightsKey); }},
      {"Purchases", Store::CloudInt, [] { return Fixed("allPurchases"); }},
      {"SkillPoints", Store::CloudInt, [] { return Fixed("Quenthal_Save_SkillPoints"); }},
      {"Hearts", Store::CloudInt, [] { return Fixed(SharedManager::HeartsSaveKey); }},
      {"LegacyGold", Store::CloudInt, [] { return Fixed(SharedManager::LegacyGoldSaveKey); }},
      {"Diamonds", Store::CloudInt, [] { return Fixed(SharedManager::DiamondsSaveKey); }},
      {"Rubies", Store::CloudInt, [] { return Fixed(SharedManager::RubiesSaveKey); }},
      {"LegacyIngots", Store::CloudInt, [] { return Fixed(SharedManager::LegacyIngotsSaveKey); }},
      {"Difficulty", Store::CloudInt, [] { return Fixed(DDAManager::StoredKey); }},
      {"PvPGamesLimit", Store::CloudInt, [] { return Fixed("PvPGamesLimit"); }},
      {"NextItemIndex", Store::DeviceInt, [] { return Fixed("NextItemIndex"); }},
  };
  // Floats get more values than ints because NaN and the infinities slip through ordinary
  // arithmetic, and NaN also makes every ordered comparison false.
  const Key floats[] = {
      {"Gold", Store::CloudFloat, [] { return Fixed(SharedManager::GoldSaveKey); }},
      {"SkipTokens", Store::CloudFloat, [] { return Fixed(SharedManager::SkipTokensSaveKey); }},
      {"ClanGoldFactor", Store::CloudFloat, [] { return Fixed("clan_IncreaseGoldGained"); }},
      {"TotalPower", Store::CloudFloat, [] { return Fixed(PlayersDataController::TotalPowerKey); }},
      {"PvPModifier", Store::DeviceFloat, [] { return Fixed(PvPModificator::LeagueKey); }},
  };
  std::vector<Damage> damages;
  for (const Key& k : ints) {
    // The name becomes part of the test's name, so it is built from letters, digits and
    // underscores only and must differ from case to case.
    damages.push_back({std::string(k.name) + "_IntMax", k.store, k.key, std::numeric_limits<int32_t>::max()});
    damages.push_back({std::string(k.name) + "_IntMin", k.store, k.key, std::numeric_limits<int32_t>::min()});
  }
  const auto ingots = [] { return Fixed(SharedManager::IngotsSaveKey); };
  // The figure only needs the right sign: Write puts the exact end of the 64-bit type in its
  // place.
  damages.push_back({"Ingots_LongMax", Store::CloudLong, ingots, 9.2e18});
  damages.push_back({"Ingots_LongMin", Store::CloudLong, ingots, -9.2e18});
  // The figures of 3.4e38 lie just inside the range of a float, so they stay finite when Write
  // narrows them, but arithmetic on them can easily run over.
  const std::pair<const char*, double> wild[] = {{"NaN", std::numeric_limits<double>::quiet_NaN()},
                                                 {"PlusInf", std::numeric_limits<double>::infinity()},
                                                 {"MinusInf", -std::numeric_limits<double>::infinity()},
                                                 {"PlusMax", 3.4e38},
                                                 {"MinusMax", -3.4e38},
                                                 {"MinusOne", -1}};
  // Pairs every float key with every wild value, and marks the clan factor's cases by comparing
  // the key's name.
  for (const Key& k : floats)
    for (const auto& [name, value] : wild)
      damages.push_back({std::string(k.name) + "_" + name, k.store, k.key, value,
                         std::string(k.name) == "ClanGoldFactor"});
  return damages;
}

// Goes through the save manager's own setters, so the number lands in the store and under the type
// that the game will read it from.
void Write(const Damage& d) {
  VARNSaveLoadManager& save = VARNSaveLoadManager::Instance();
  const std::string key = d.key();
  switch (d.store) {
    // The int entries hold only the two ends of int32, so this cast from double is exact.
    case Store::CloudInt: save.SetIntFromCore(key, static_cast<int32_t>(d.value)); break;
    case Store::CloudSuffixedInt: save.SetIntFromCoreOP(key, static_cast<int32_t>(d.value)); break;
    case Store::DeviceInt: save.SetInt(key, static_cast<int32_t>(d.value)); break;
    case Store::CloudLong:
      // The largest int64 has no exact double: it rounds up to 2^63, and casting that back would
      // overflow. The sign of the value picks the end instead.
      save.SetLongFromCore(key, d.value > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min());
      break;
    // NaN and the infinities pass through this narrowing unchanged, and the finite values were
    // chosen to fit.
    case Store::CloudFloat: save.SetFloatFromCore(key, static_cast<float>(d.value)); break;
    case Store::DeviceFloat: save.SetFloat(key, static_cast<float>(d.value)); break;
  }
}

// Named in a failure's message by its case.
void PrintTo(const Damage& d, std::ostream* out) { *out << d.name; }

// Decides which fighter dies in the test: the opponent for a win, the hero for a defeat.
enum class Outcome { Won, Lost };

// ---- the fixture ----

// The fight scene of the team fights with the module core on the cloud-save
// fake, the popups, the balance's rewards, the chests and the tutorial, and
// the game state set up over a save whose story stands before level 1 and
// holds the case's wild number.
class DamagedSaveNumbers : public Testing::TeamFightFixture,
                           public ::testing::WithParamInterface<std::tuple<Damage, Outcome>> {
 protected:
  // The order is the point here: the core and the services come first, then a healthy save, then
  // the wild number, and only then the game state that has to read it.
  void SetUp() override {
    // Built here and not as a plain member, so it starts only once the base fixture's host exists.
    // TearDown checks that it was made.
    core.emplace(host);
    ASSERT_NE(core->data, nullptr);
    RegisterUIAtlases();
    RegisterPopupTemplates();
    BuildPopupManagers(*scenes->GetGameObject());
    RegisterFightAutoBattleServices();
    GameManager::CurrentGameMode = GameMode::SinglePlayer;
    GameManager::CurrentGameType = GameType::ArenaBattle;

    VARNSaveLoadManager& save = VARNSaveLoadManager::Instance();
    // The healthy starting point: nothing passed yet and level 1 ahead. Cases that damage neither
    // value fight level 1.
    save.SetIntFromCoreOP(VARNConstants::Quenthal_Save_LastPassedLevel(), 0);
    save.SetIntFromCore("Quenthal_Save_CurrentArenaLevel", 1);
    // Comes after the two healthy writes, which would otherwise overwrite the damage in the cases
    // for the passed level and the arena level.
    Write(std::get<0>(GetParam()));

    Engine::GameObject* object = Engine::GameObject::Create("SharedManager");
    Engine::GameObject::DontDestroyOnLoad(object);
    // Added only now, so its set-up meets the damaged number. Made before Write, it could have
    // read the healthy save.
    shared = object->AddComponent<SharedManager>();
    rewards = LevelRewards::Instance();
    Engine::GameObject::Create("Chests")->AddComponent<Testing::RecordingChestManager>();
    // Made only when none is there yet, so an instance that is already present is kept and not
    // doubled. The same goes for the next line.
    if (!TutorialManager::Instance()) Engine::GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
    if (!ExponeaManager::Instance()) Engine::GameObject::Create("Exponea")->AddComponent<ExponeaManager>();
    // Gives the new components a frame to set themselves up. The check after it stops the case if
    // the game state did not get through the damaged save.
    host.Step();
    ASSERT_TRUE(SharedManager::IsSetupComplete);
  }
  void TearDown() override {
    // Either part may be missing if SetUp stopped early, so both are checked before use. The cloud
    // requests still waiting are then completed one after another until none is left.
    if (VARNPopupManager* popups = VARNPopupManager::Instance()) popups->Clear();
    while (core && core->data && !core->data->pending.empty()) core->data->Complete(true);
  }

  // The hub's story button, woken as the hub's builder wakes it.
  UIButtonArena::Label* HubStoryButton() {
    Engine::GameObject* object = Engine::GameObject::Create("ButtonArena");
    // The button stays switched off until its label is in place, so it finds labelInfo set when it
    // wakes.
    object->SetActive(false);
    auto* button = object->AddComponent<UIButtonArena>();
    Engine::GameObject* child = Engine::GameObject::Create("Label", object->GetTransform());
    child->AddComponent<Engine::TextMesh>();
    auto* line = child->AddComponent<UIButtonArena::Label>();
    button->labelInfo = line;
    object->SetActive(true);
    return line;
  }

  // Every balance finite, at least 0 and at most its cap.
  void ExpectWalletWithinCaps(const char* when) const {
    // Names the moment in the failure message, since the same checks run after the set-up and
    // again after the result.
    SCOPED_TRACE(when);
    using Remote = PMBindings::PM_RemoteParameters;
    // Gold and skip tokens are floats and are checked for being finite too; the int balances need
    // only their bounds.
    const float gold = shared->Gold();
    EXPECT_TRUE(std::isfinite(gold)) << gold;
    EXPECT_GE(gold, 0.0f);
    EXPECT_LE(gold, Remote::MAX_CAP_GOLD());
    const float skipTokens = shared->SkipTokens();
    EXPECT_TRUE(std::isfinite(skipTokens)) << skipTokens;
    EXPECT_GE(skipTokens, 0.0f);
    EXPECT_LE(skipTokens, Remote::MAX_CAP_SKIP_TOKENS());
    EXPECT_GE(shared->Diamonds(), 0);
    EXPECT_LE(shared->Diamonds(), Remote::MAX_CAP_DIAMONDS());
    EXPECT_GE(shared->Rubies(), 0);
    EXPECT_LE(shared->Rubies(), Remote::MAX_CAP_RUBIES());
    // Ingots are a 64-bit balance and are checked here only for not being negative.
    EXPECT_GE(shared->ingots(), 0);
  }

  std::optional<Testing::CloudSaveCore> core;
  Testing::TutorialProgressFake tutorial{true, true};
  // Declared before the fake that is given it, so it is built earlier and destroyed later.
  Testing::CallJournal journal;
  Testing::SetupJournalFake setupFake{journal};
  SharedManager* shared = nullptr;
  LevelRewards* rewards = nullptr;
};

// Runs in the order a player would: the wallet after the set-up, the hub's button, the fight, the
// result and the wallet again. The wild number is not repaired in between, so every step has to
// cope with it.
TEST_P(DamagedSaveNumbers, TheHubAndAStoryFightRunAndTheWalletStaysFiniteWithinItsCaps) {
  const auto& [damage, outcome] = GetParam();
  ExpectWalletWithinCaps("after the set-up");

  UIButtonArena::Label* line = HubStoryButton();
  // A line counts as shown if either text is set, the localized key or the plain text. The check
  // fails only when both are empty.
  EXPECT_FALSE(line->labelController.localizedStringKey.empty() && line->labelController.nonLocalizedText.empty())
      << "the story button shows a line";

  // The fight on the saved level: the next one, unless the case damaged it.
  const float goldBefore = shared->Gold();
  // The hero stands on the left and the opponent on the right. Nobody fights: one of them is
  // simply made to die below.
  CharacterBase* hero = Fighter(-300, false);
  CharacterBase* opponent = Fighter(300, true);
  fight->isGameStarted = true;
  if (outcome == Outcome::Won)
    opponent->Die(1, false, false, false);
  else
    hero->Die(-1, false, false, false);
  // Steps through the death shot and the camera's return, with one second to spare, so the result
  // has time to appear.
  StepGameSeconds(GamePlayCameraManager::DeathShotTime + GamePlayCameraManager::RestoreTime + 1.0f);
  // Stops the case if no result came, because the rewards read below would mean nothing.
  ASSERT_TRUE(fight->isWhileVictoryDefeatScreen) << "the fight came to its result";
  EXPECT_EQ(fight->isWon, outcome == Outcome::Won);
  ExpectWalletWithinCaps("after the result");

  if (outcome == Outcome::Won) {
    EXPECT_GE(fight->lastRewards.gold, 0);
    // The win adds its gold to the balance shown before the fight, up to the cap. A balance
    // already at the cap therefore stays there, whatever the reward.
    EXPECT_FLOAT_EQ(shared->Gold(), std::min(goldBefore + static_cast<float>(fight->lastRewards.gold),
                                             PMBindings::PM_RemoteParameters::MAX_CAP_GOLD()));
    // A paid win saves the balance it shows, whatever the save held before.
    if (fight->lastRewards.gold > 0) {
      // The default of -1 can never be a valid balance here, so a key that was not written cannot
      // pass for a saved 0.
      EXPECT_EQ(VARNSaveLoadManager::Instance().GetFloatFromCore(SharedManager::GoldSaveKey, -1), shared->Gold());
    }
    if (damage.clanFactor) {
      // The level's plain gold: what the formula pays with no clan bonus.
      VARNSaveLoadManager::Instance().SetFloatFromCore("clan_IncreaseGoldGained", 1.0f);
      // Asked for level 1, where the story stands in the clan cases, and only after the factor in
      // the save has been set to a neutral 1. The reward was fixed earlier, under the wild factor,
      // so comparing the two shows that the factor was ignored.
      const int32_t plain = rewards->GetGold(1, EnumGameplayMode::ArenaBattle, true, false, false, false);
      // Without this, a formula that paid nothing would make the next check pass as 0 against 0.
      EXPECT_GT(plain, 0);
      EXPECT_EQ(fight->lastRewards.gold, plain);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    WildNumbers, DamagedSaveNumbers,
    ::testing::Combine(::testing::ValuesIn(Damages()), ::testing::Values(Outcome::Won, Outcome::Lost)),
    [](const ::testing::TestParamInfo<std::tuple<Damage, Outcome>>& info) {
      // Joins the damage and the outcome into one name, such as Gold_NaN_Won, so a single case can
      // be picked out and run alone.
      return std::get<0>(info.param).name + (std::get<1>(info.param) == Outcome::Won ? "_Won" : "_Lost");
    });

}  // namespace
