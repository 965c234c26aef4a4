// Betting and levelling under a configuration of the test's own (the game
// ships neither node): the pot of a bet and what a win, a loss and a draw
// do with it and the coins in the store, a room that cannot be reached,
// stake updates, and experience turning into levels by the table, each
// level raised once and one player update after the last.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/Core.h"
#include "core/CoreService.h"
#include "core/ServiceAttributes.h"
#include "core/config/Config.h"
#include "core/json/Json.h"
#include "core/localization/ILocalizationService.h"
#include "core/reflection/TypeRegistry.h"
#include "core/services/IUIService.h"
#include "core/services/StoreService.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/core/GameObject.h"
#include "net/server/Client.h"
#include "net/server/LevellingManager.h"
#include "net/server/Statistics.h"
#include "net/server/betting/Boosts.h"
#include "net/server/betting/CoinsManager.h"
#include "net/server/betting/Manager.h"
#include "net/server/levelling/LevelUpManager.h"
#include "tests/net/server/StoredProfileFixture.h"
#include "tests/support/ShippedTexts.h"

namespace {

using OPLUX::EloWinner;
using OPLUX::LevellingManager;
using OPLUX::Betting::Boosts;
using OPLUX::Betting::CoinsManager;
using OPLUX::Betting::Manager;
using OPLUX::Levelling::LevelUpManager;

// A window service whose message dialog keeps what it was asked to show and
// the callback, for the test to press a button.
struct DialogUIService : Orvandel::CoreService,
                         Orvandel::UI::IUIService,
                         Orvandel::UI::IPredefinedWindows,
                         Orvandel::UI::IMessageDialog {
  // One call of Show: its texts and the callback, which Show stores without calling, so that a
  // test decides when the button is pressed.
  struct Shown {
    std::string title, text;
    std::vector<std::string> buttons;
    std::function<void(int32_t)> callback;
  };
  // Both are static because the service is registered by type and the tests hold no instance of
  // it; TearDown therefore has to put them back for the next test.
  static inline std::vector<Shown> shown;
  // False makes MessageDialog return null, the case of a window service that has no dialog to
  // offer.
  static inline bool hasDialog = true;

  void OnInitialize() override {}
  void OnDeinitialize() override {}
  Orvandel::UI::IWindow* CurrentFocusedWindow() override { return nullptr; }
  void HideCurrentFocusedWindow() override {}
  Orvandel::UI::IWindow* GetWindow(std::type_index) override { return nullptr; }
  Orvandel::UI::IWindow* GetWindow(const std::string&) override { return nullptr; }
  // The one object plays the service, its predefined windows and the message dialog, so each
  // getter hands back this.
  Orvandel::UI::IPredefinedWindows* PredefinedWindows() override { return this; }
  Orvandel::UI::IMessageDialog* MessageDialog() override { return hasDialog ? this : nullptr; }
  void Show(const std::string& titleText, const std::string& messageText, const std::vector<std::string>& buttonsText,
            std::function<void(int32_t)> callback) override {
    shown.push_back({titleText, messageText, buttonsText, std::move(callback)});
  }
};

// Runs each test on a core that has the store, the dialog service above and the Betting and
// Levelling nodes of ApplyConfig. The order matters: types are registered while no core runs, then
// the core starts, then the configuration goes in.
class BettingLevellingTest : public Quenthal::Testing::StoredProfileFixture {
 protected:
  void SetUp() override {
    StoredProfileFixture::SetUp();
    // The core again, with the game's store and a window service in it.
    Orvandel::Core::Reset();
    VelmoStore::RegisterStoreServiceTypes();
    // The type info is kept because TearDown needs it to unregister the service. The empty list of
    // required services lets it start without waiting for another one.
    ui_ = &Orvandel::TypeRegistry::Register<DialogUIService>("Orvandel.UI.UIService")
               .Base<Orvandel::CoreService>()
               .Implements<Orvandel::UI::IUIService>()
               .Declare<Orvandel::RequiredServicesAttribute>(std::vector<std::string>{})
               .Info();
    RestartCore();
    ApplyConfig();
  }
  static void ApplyConfig() {
    // Three stakes, of which only "low" has a tax and a picture and only "high" has a prestige
    // stake. The table gives level 0 from 0 points, level 1 from 100 and level 2 from 300, which
    // is its last level.
    Orvandel::Core::Config()->Update(*Orvandel::Serialization::Json::Json::GetPropertyTreeFromCompleteJson(R"({
      "Betting":{"isLevellingEnabled":true,"bettingCurrency":"COINS","levelPicturesPath":"Stakes/","stakeLevels":[
        {"levelId":"low","levelName":"Low","stakeAmount":100,"tax":0.1,"baseExperienceGain":10,"levelPictureName":"l"},
        {"levelId":"high","stakeAmount":500,"baseExperienceGain":40,
         "prestigeStakes":[{"prestigeID":"gold","stakeAmount":900}]},
        {"levelId":"mid","stakeAmount":200}],
        "leagues":[{"leagueName":"a"},{"leagueName":"b"}]},
      "Levelling":{"prestigeMultipliers":[{"prestigeID":"gold","experienceMultiplier":2}],
        "experienceForLevelThresholds":[{"totalExperiencePointsNeeded":0},{"totalExperiencePointsNeeded":100},
                                        {"totalExperiencePointsNeeded":300}]}})"));
    // Has to follow the update above, since it takes the betting settings from the core's
    // configuration.
    Manager::LoadConfig();
    Manager::Init();
  }
  void TearDown() override {
    // The core goes first, so that no running service is left of a type that is then unregistered.
    Orvandel::Core::Reset();
    Orvandel::TypeRegistry::Unregister(*ui_);
    DialogUIService::shown.clear();
    DialogUIService::hasDialog = true;
  }
  void RestartCore() {
    Orvandel::Core::Reset();
    Orvandel::Core::Initialize();
    // Initialize does not finish the start by itself; the host has to run frames until the core
    // reports that it is initialized.
    ASSERT_TRUE(core.Host().RunUntil([] { return Orvandel::Core::IsInitialized(); }, 200));
    ASSERT_NE(Orvandel::Core::Store(), nullptr);
  }

  const Orvandel::TypeInfo* ui_ = nullptr;
};

TEST_F(BettingLevellingTest, AnAbsentNodeLeavesTheModuleOff) {
  // Takes away the settings that SetUp loaded, which leaves the manager as if the node were
  // absent.
  Manager::UseConfig(std::nullopt);
  EXPECT_EQ(Manager::bettingConfig(), nullptr);
  EXPECT_FALSE(Manager::isLevellingEnabled());
  // Off, a level is stored as the server gives it.
  LevellingManager::SetLevel(7);
  // With levelling on, the same call would be held to the table's last level, 2.
  EXPECT_EQ(LevellingManager::level(), 7);
}

TEST_F(BettingLevellingTest, TheFirstBetIsFreeAndEveryBetMakesThePotOfBothAfterTax) {
  ASSERT_NE(Manager::bettingConfig(), nullptr);
  // The sprite path is levelPicturesPath followed by levelPictureName: "Stakes/" and "l".
  EXPECT_EQ(Manager::GetStakeLevelWithID("low")->levelSprite, "Stakes/l");
  // The test's leagues give no reward, so this is the value a league has by default.
  EXPECT_EQ(Manager::bettingConfig()->leagues[1].reward, 1000);
  EXPECT_FLOAT_EQ(Boosts::experienceBoost(), 1);

  CoinsManager::SetCoins(1000);
  EXPECT_TRUE(CoinsManager::IsBetFree());
  // The pot is both stakes less the tax: 2 * 100 * (1 - 0.1) = 180. The free bet builds the same
  // pot but leaves the 1000 coins as they are.
  CoinsManager::BetMoney(100, 0.1f);
  EXPECT_FALSE(CoinsManager::IsBetFree());
  EXPECT_EQ(CoinsManager::stakedMoney, 180);
  EXPECT_EQ(CoinsManager::coins(), 1000);
  // The second bet is paid for, 1000 - 100 = 900. Its pot replaces the earlier one and is not
  // added to it, or 360 would be staked.
  CoinsManager::BetMoney(100, 0.1f);
  EXPECT_EQ(CoinsManager::stakedMoney, 180);
  EXPECT_EQ(CoinsManager::coins(), 900);

  std::vector<int32_t> won, returned;
  Manager::CoinsWon += [&](int32_t coins) { won.push_back(coins); };
  Manager::CoinsReturnedByBetSafetyBoost += [&](int32_t coins) { returned.push_back(coins); };
  // The total is compared with its value before the win, so the check does not depend on what the
  // statistics held already.
  const int64_t winningsBefore = OPLUX::Statistics::GetStats()->totalWinnings();
  Boosts::SetCurrencyBoost(1.5f);
  // The currency boost multiplies the whole pot: 180 * 1.5 = 270, and 900 + 270 = 1170. Paying out
  // empties the pot, so the later steps set it by hand.
  CoinsManager::WinBetMoney("P-2");
  EXPECT_EQ(won, std::vector<int32_t>{270});
  EXPECT_EQ(CoinsManager::coins(), 1170);
  EXPECT_EQ(CoinsManager::stakedMoney, 0);
  EXPECT_EQ(OPLUX::Statistics::GetStats()->totalWinnings(), winningsBefore + 270);

  CoinsManager::stakedMoney = 180;
  // The safety boost gives back a share of the player's half of the pot after a loss: 180 / 2 *
  // 0.5 = 45, so 1170 becomes 1215.
  Boosts::SetBetSafetyBoost(0.5f);
  CoinsManager::LoseBetMoney();
  EXPECT_EQ(returned, std::vector<int32_t>{45});
  EXPECT_EQ(CoinsManager::coins(), 1215);
  // A draw, and a lost connection with the cash returned, give back the player's half.
  for (const bool draw : {true, false}) {
    CoinsManager::stakedMoney = 180;
    if (draw)
      Manager::ReportEloResult("P-2", EloWinner::Draw, Manager::RageQuit::None);
    else
      Manager::ReportConnectionLost(true);
    // Each pass adds exactly 90, half of 180, although the currency boost of 1.5 and the safety
    // boost of 0.5 are still set: neither touches a returned stake.
    EXPECT_EQ(CoinsManager::coins(), draw ? 1305 : 1395);
    EXPECT_EQ(CoinsManager::stakedMoney, 0);
  }
  // A lost connection without the cash keeps the pot from the player.
  CoinsManager::stakedMoney = 180;
  Manager::ReportConnectionLost(false);
  EXPECT_EQ(CoinsManager::coins(), 1395);
  // Boosts are clamped when they are set: the safety boost does not go above 1, where the whole
  // half comes back, and the currency boost does not go below 0.
  Boosts::SetBetSafetyBoost(3);
  EXPECT_FLOAT_EQ(Boosts::betSafetyBoost(), 1);
  Boosts::SetCurrencyBoost(-2);
  EXPECT_FLOAT_EQ(Boosts::currencyBoost(), 0);
}

TEST_F(BettingLevellingTest, AnUnreachableRoomReturnsThePlayersHalfAndTellsThroughTheMessageDialog) {
  CoinsManager::SetCoins(10);
  CoinsManager::stakedMoney = 180;
  std::vector<int32_t> pressed;
  Manager::OnRoomConnectionFailed([&](int32_t button) { pressed.push_back(button); });
  // The half of the pot, 90, joins the 10 coins at once, without waiting for the button.
  EXPECT_EQ(CoinsManager::coins(), 100);
  EXPECT_EQ(CoinsManager::stakedMoney, 0);
  ASSERT_EQ(DialogUIService::shown.size(), 1u);
  const DialogUIService::Shown& dialog = DialogUIService::shown[0];
  EXPECT_EQ(dialog.title, "ID_CONNECTION_FAILED_TITLE");
  EXPECT_EQ(dialog.text, "ID_CONNECTION_FAILED_TEXT");
  EXPECT_EQ(dialog.buttons, std::vector<std::string>{"okText"});
  EXPECT_TRUE(pressed.empty()) << "the caller hears the button only once it is pressed";
  dialog.callback(0);
  EXPECT_EQ(pressed, std::vector<int32_t>{0});
  // The dialog received the keys themselves, so they are looked up here to make sure that each
  // language has a text for them.
  TestSupport::ExpectTextsInEveryLanguage(*Orvandel::Core::Locale(), {dialog.title, dialog.text}, true);
  TestSupport::ExpectTextsInEveryLanguage(*Orvandel::Core::Locale(), {"okText"});

  // Without a dialog to show, the caller still goes on.
  DialogUIService::hasDialog = false;
  Manager::OnRoomConnectionFailed([&](int32_t button) { pressed.push_back(button); });
  // With no dialog the callback is called directly with button 0, which adds the second 0, and
  // nothing new is recorded as shown.
  EXPECT_EQ(pressed, (std::vector<int32_t>{0, 0}));
  EXPECT_EQ(DialogUIService::shown.size(), 1u);
}

TEST_F(BettingLevellingTest, TheStoreKeepsSixtyFourBitBalancesAcrossARestart) {
  // Five thousand million is above 2,147,483,647, so a balance cut to 32 bits anywhere on the way
  // to the store and back would show.
  CoinsManager::SetCoins(5'000'000'000);
  RestartCore();
  // The restarted core has a configuration of its own, so the betting node, which names the
  // currency, has to go in again before the coins are read.
  ApplyConfig();
  EXPECT_EQ(CoinsManager::coins(), 5'000'000'000);
  // The least store has no catalogue to name a currency from.
  EXPECT_EQ(CoinsManager::coinsName(), "");
  // A stored balance that does not read counts as none.
  Engine::PlayerPrefs::SetString(std::string(VelmoStore::StoreService::BalanceKeyPrefix) + "COINS", "lots");
  // The text is written under the key the store uses for the currency, the prefix followed by
  // "COINS". Reading it as a number fails and gives 0.
  EXPECT_EQ(CoinsManager::coins(), 0);
}

TEST_F(BettingLevellingTest, StakeUpdatesSkipWhatDoesNotReadAndPrestigeStakesNeedAPrestige) {
  // Entries are split at semicolons, and each is an id and an amount. Only "low,50" is applied:
  // "abc" is no number, "mid" has no amount, "none" is no known stake, and an amount of 0 is
  // refused, so "high" stays at 500.
  Manager::UpdateStakes("low,50;high,abc;mid;none,7;high,0");
  EXPECT_EQ(Manager::GetStakeLevelWithID("low")->stakeAmount, 50);
  EXPECT_EQ(Manager::GetStakeLevelWithID("high")->stakeAmount, 500);
  EXPECT_EQ(Manager::GetStakeLevelWithID("mid")->stakeAmount, 200);
  EXPECT_EQ(Manager::GetStakeLevelWithName("Low")->levelId, "low");

  // Without a prestige the plain stake counts; once "gold" is set, its entry in prestigeStakes
  // takes over with 900.
  EXPECT_EQ(Manager::GetStakeLevelWithID("high")->currentStakeAmount(), 500);
  Manager::SetCurrentPrestige("gold");
  EXPECT_EQ(Manager::GetStakeLevelWithID("high")->currentStakeAmount(), 900);
  Manager::InitNewGameManually("nope", false);
  // An unknown level id leaves the manager with no current level.
  EXPECT_FALSE(Manager::currentLevel);
}

TEST_F(BettingLevellingTest, AGainOverTwoLevelsRaisesEachAndSendsOnePlayerUpdate) {
  // A client to hear the update; it is not started, so nothing else queues.
  OPLUX::Client* client = Engine::GameObject::Create("OPLUX")->AddComponent<OPLUX::Client>();
  std::vector<int32_t> reached;
  LevellingManager::leveledUp += [&](int32_t level) { reached.push_back(level); };
  // 350 points pass both 100 and 300 in one step, so level 1 has to be announced before level 2,
  // and neither may be skipped.
  LevellingManager::AddExperience(350);
  EXPECT_EQ(reached, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(LevellingManager::level(), 2);
  // Level 2 is the last in the table, so there is no next threshold to measure against: the
  // requirement reads 1 and the progress 0.
  EXPECT_EQ(LevellingManager::nextLevelExperienceRequired(), 1);
  EXPECT_FLOAT_EQ(LevellingManager::currentLevelProgress(), 0);
  // Two levels were raised, yet a single request waits in the queue.
  EXPECT_EQ(client->requestQueue.Count(), 1);
  // Each level reached waits for its rewards once.
  EXPECT_EQ(LevelUpManager::GetAllCollectedLevelUps(), (std::vector<int32_t>{1, 2}));
  // Level 2 is waiting already. Once level 1 is removed, level 2 is the one handed out next.
  LevelUpManager::AddCollectedLevelUp(2);
  LevelUpManager::RemoveCollectedLevelUp(1);
  EXPECT_EQ(LevelUpManager::GetCollectedLevelUp(), 2);

  // Within the table while levelling is on, the experience lifted to the start.
  LevellingManager::SetExperience(0);
  LevellingManager::SetLevel(7);
  EXPECT_EQ(LevellingManager::level(), 2);
  EXPECT_EQ(LevellingManager::experience(), 300);
  // The player update is still queued, as this client is not started; the queue is emptied before
  // the test ends.
  client->requestQueue.CancelAll();
}

TEST_F(BettingLevellingTest, AMatchGainsItsBaseTimesResultPrestigeAndBoost) {
  Manager::SetCurrentPrestige("gold");
  Boosts::SetExperienceBoost(1.5f);
  const OPLUX::Betting::StakeLevel* low = Manager::GetStakeLevelWithID("low");
  struct Case {
    EloWinner winner;
    int32_t gain;
  };
  // The base of "low" is 10, doubled by "gold" and multiplied by the boost of 1.5, which makes 30.
  // A loss gains that once, a draw twice (60) and a win five times (150).
  for (const Case c : {Case{EloWinner::Player, 150}, Case{EloWinner::Opponent, 30}, Case{EloWinner::Draw, 60}}) {
    std::vector<int32_t> gained;
    LevellingManager::experienceGained += [&](int32_t gain) { gained.push_back(gain); };
    LevellingManager::AddExperience(low, c.winner);
    EXPECT_EQ(gained, std::vector<int32_t>{c.gain});
    // The handler refers to a vector that lives for one pass, so it has to go before the next pass
    // raises the event.
    LevellingManager::experienceGained.Clear();
  }
  // Without prestige and boost.
  EXPECT_EQ(LevellingManager::GetExperienceForLevel("low", EloWinner::Player), 50);
  EXPECT_EQ(LevellingManager::GetExperienceForLevel("none", EloWinner::Player), -1);
  // No match in progress, or a lock: nothing.
  LevellingManager::AddExperience(nullptr, EloWinner::Player);
  LevellingManager::LockLevelling(false);
  // Read after the lock is set, so that the comparison covers the locked gain alone.
  const int32_t before = LevellingManager::experience();
  LevellingManager::AddExperience(low, EloWinner::Player);
  EXPECT_EQ(LevellingManager::experience(), before);
}

TEST_F(BettingLevellingTest, AnOlderThirtyTwoBitLevelReadsAndIsKeptAsSixtyFourBit) {
  // Puts the level into the container directly as a 32-bit value, past SetLevel, the way an older
  // profile holds it.
  Data().SetPropertyValue<int32_t>(LevellingManager::LevelKey, 4, Container());
  EXPECT_EQ(LevellingManager::level(), 4);
  // The read above has already rewritten the property as 64-bit; the second read then shows that
  // the new form gives the same level.
  EXPECT_EQ(Data().GetPropertyValueType(LevellingManager::LevelKey), &Orvandel::TypeRegistry::Of<int64_t>());
  EXPECT_EQ(LevellingManager::level(), 4);
}

}  // namespace
