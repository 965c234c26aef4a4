// A save with one hand-edited or damaged value among the chests, the shop,
// the wheel, VIP, the missions, the free rewards, the tutorial, the potions,
// the talismans and the arch enemy: each key at the ends of the int, at -1
// and as a text where a number belongs. The feature that reads the key runs
// its own step over it with the sanitizers watching; what it reads lies in
// the key's range, the wallet stays within its caps and the stored text is
// left as it was.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "config/PM_RemoteParameters.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/random/Random.h"
#include "engine/testing/TestHost.h"
#include "net/server/MultiplayerState.h"
#include "screens/chests/ChestManager.h"
#include "screens/chests/FreeRewardsManager.h"
#include "screens/engagement/missions/MissionsManager.h"
#include "screens/engagement/missions/UIMissionsDailyQuestsReward.h"
#include "screens/engagement/vip/VipManager.h"
#include "screens/engagement/wheel/WheelOfFortuneManager.h"
#include "screens/shop/ShopManager.h"
#include "screens/tutorial/TutorialManager.h"
#include "state/ConsumableItemsManager.h"
#include "state/SharedManager.h"
#include "state/TalismansManager.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/RemoteParametersFake.h"

namespace {

using namespace Quenthal;

constexpr int64_t kIntMin = std::numeric_limits<int32_t>::min();
constexpr int64_t kIntMax = std::numeric_limits<int32_t>::max();

// One saved key and the feature step that reads it. An int key is stored
// as the value itself; a text key as its template with "#" replaced by the
// value. The step answers what the feature took from the save.
struct Key {
  const char* name;
  const char* key;
  const char* text;  // nullptr: an int key
  int64_t least, most;
  std::function<int64_t()> step;
  bool writes = false;  // the step itself stores a new value (a grant, a step's time)
  std::function<void()> prepare = {};  // the sound save the damage is written into
};

std::vector<Key> Keys() {
  const auto shop = [] { return Engine::GameObject::Create("Shop")->AddComponent<ShopManager>(); };
  const auto chests = [] { return Engine::GameObject::Create("Chests")->AddComponent<ChestManager>(); };
  const auto missions = [] { return Engine::GameObject::Create("Missions")->AddComponent<MissionsManager>(); };
  const auto freeRewards = [] {
    using IncentiveRewards::FreeRewardsManager;
    Engine::GameObject::Create("FreeRewards")->AddComponent<FreeRewardsManager>()->Setup();
    return FreeRewardsManager::currentStep;
  };
  const auto buildWheels = [] { WheelOfFortuneManager::instance()->LoadWheelOfFortune(); };
  // A potion made on top of the saved counts; the held or the made count before it.
  const auto potions = [](bool made) {
    return [made] {
      ConsumableItemsManager* manager = ConsumableItemsManager::Instance();
      manager->LoadQuantities();
      manager->LoadCreatedCounts();
      manager->AddConsumableItem(ConsumableItemType::HPBoost);
      const ConsumableItem* potion = manager->GetConsumableItem(ConsumableItemType::HPBoost);
      return int64_t{made ? potion->createdConsumableItemCount : potion->quantity} - 1;
    };
  };
  // The claims over the popups as the hub shows them; the player closes
  // each one, so what was read is paid and the caps are put to the test.
  const auto claim = [shop](bool diamonds) {
    return [shop, diamonds] {
      ShopManager* s = shop();
      VARNPopupManager* popups = Engine::GameObject::Create("Popups")->AddComponent<VARNPopupManager>();
      s->ExecuteSubscriptionRewards({});
      const int64_t read = diamonds ? int64_t{s->diamondsToCollect} : int64_t{s->goldToCollect};
      EXPECT_LE(read, (diamonds ? ShopManager::PendingDiamondsRange() : ShopManager::PendingGoldRange()).max)
          << "never more than the wallet could take";
      for (int shown = 0; shown < 3 && !popups->Queue().empty(); ++shown) {
        const PopupAction front = popups->Queue().back();
        popups->Clear();
        front.CallbackHide.InvokeIfSet();
      }
      EXPECT_EQ(diamonds ? s->diamondsToCollect : s->goldToCollect, 0) << "the claim paid";
      return read;
    };
  };
  // Spins of the standard wheel; no balance falls (the bare draw takes no price).
  const auto spins = [](WheelOfFortuneManager& wheel) {
    SharedManager* shared = SharedManager::Instance();
    Engine::Random::InitState(7);
    for (int spin = 0; spin < 20; ++spin) {
      const int32_t diamonds = shared->Diamonds();
      const float gold = shared->Gold();
      wheel.DrawDesignatedSlotDiamond();
      EXPECT_GE(shared->Diamonds(), diamonds);
      EXPECT_GE(shared->Gold(), gold);
    }
  };
  return {
      {"PendingDiamonds", "subscriptionPendingDiamonds", nullptr, 0, kIntMax, claim(true), true},
      {"PendingGold", "subscriptionPendingGold", nullptr, 0, kIntMax, claim(false), true},
      {"ChestTokens", ChestManager::CurrentChestTokensKey, nullptr, 0, 1'000'000'000,
       [chests] {
         ChestManager* c = chests();
         c->AddTokensFormArena(false);
         return int64_t{c->currentChestTokens()};
       },
       true},
      {"ChestTokensBoost", ChestManager::CurrentChestTokensBoostKey, nullptr, 0, 1'000'000'000,
       [chests] {
         ChestManager* c = chests();
         bool isMax = false;
         c->TokensFromCurrentArenaLevelBonus(isMax, false, false);
         return int64_t{c->currentChestTokensBoost()};
       }},
      {"SagaStep", ChestManager::CurrentSagaStepKey, nullptr, 0, 1'000'000'000,
       [chests] {
         ChestManager* c = chests();
         c->currentChestType();
         const int32_t step = c->currentStepInSaga();
         c->ChangeStepInSaga();
         return int64_t{step};
       },
       true},
      {"SpecialOffersAdded", ShopManager::OffersAddedKey, nullptr, 0, 1'000'000'000,
       [shop] {
         shop()->AddNewSpecialOffer(4, false);
         return int64_t{VARNSaveLoadManager::Instance().GetIntFromCore(ShopManager::OffersAddedKey, 0,
                                                                      SavedCountRange)};
       },
       true},
      {"DailyProgress", "DailyMissions_currentDailyProgress", nullptr, 0, 1'000'000'000,
       [missions] {
         const int32_t points = missions()->currentDailyProgress();
         EXPECT_TRUE(std::isfinite(UIMissionsDailyQuestsReward::Fill(points, 40, 80)));
         return int64_t{points};
       }},
      {"DailyCycle", "DailyMissions_currentDailyCycle", nullptr, 0, 1'000'000'000,
       [missions] { return int64_t{missions()->currentDailyCycle()}; }},
      {"AchievementPoints", "DailyMissions_achievementPoints", nullptr, 0, 1'000'000'000,
       [missions] { return int64_t{missions()->achievementPoints()}; }},
      {"VipPoints", "vipPoints", nullptr, 0, 1'000'000'005,
       [] {
         VipManager* vip = VipManager::Instance();
         vip->AddVipPoints(5);
         return int64_t{vip->vipPoints()};
       },
       true},
      {"TutorialStepTime", "time_from_last_step", nullptr, 0, 0,
       [] {
         Engine::GameObject::Create("Tutorial")->AddComponent<TutorialManager>()->SendExponeaMessage("a step");
         return int64_t{0};
       },
       true},
      {"ArchEnemyDraw", "chanceToDrowArchEnemy", nullptr, 0, 1'000'000'000,
       [] { return int64_t{SharedManager::Instance()->chanceToDrowArchEnemy()}; }},
      {"FreeRewardsCycle", IncentiveRewards::FreeRewardsManager::SaveKey, "#,1,100", 0, 3, freeRewards},
      {"FreeRewardsStep", IncentiveRewards::FreeRewardsManager::SaveKey, "0,#,100", 0, 3, freeRewards},
      {"FreeRewardsDay", IncentiveRewards::FreeRewardsManager::SaveKey, "0,1,#", 0, 3, freeRewards},
      {"PotionCount", ConsumableItemsManager::QuantitiesKey, "#,0,0,0,0,0,0,0,0", 0, 1'000'000'000, potions(false)},
      {"PotionsMade", ConsumableItemsManager::CreatedKey, "#,0,0,0,0,0,0,0,0", 0, 1'000'000'000, potions(true)},
      {"TalismanLevel", "talismanIce", R"({"type":0,"playerClass":8,"level":#})", -1, 9,
       [] {
         TalismansManager* talismans = TalismansManager::Instance();
         talismans->LoadTalismans();
         return int64_t{talismans->ice.level};
       }},
      {"WheelSlotAmount", "slotsDiamond3", R"({"type":2,"amount":#,"currencyType":1})", 0, 1'000'000'000,
       [spins] {
         WheelOfFortuneManager* wheel = WheelOfFortuneManager::instance();
         const WheelOfFortuneManager::Slot built = wheel->slotsDiamond[3];
         wheel->LoadWheelOfFortune();
         EXPECT_TRUE(wheel->slotsDiamond[3].WithinRules());
         const int64_t read = wheel->slotsDiamond[3].amount;
         wheel->currentBetMultiplier = 5;
         spins(*wheel);
         // Within the wheel's limits but more diamonds than the place's rule
         // (gold) ever builds: built anew as well.
         WheelOfFortuneManager::Slot diamonds = built;
         diamonds.currencyType = EnumCurrencyType::Diamonds;
         diamonds.amount = WheelOfFortuneManager::AmountRange.max;
         const std::string stored = VARNSaveLoadManager::Instance().GetStringFromCore("slotsDiamond3", "");
         VARNSaveLoadManager::Instance().SetStringFromCore("slotsDiamond3", diamonds.ToJson());
         wheel->LoadWheelOfFortune();
         EXPECT_EQ(wheel->slotsDiamond[3].currencyType, EnumCurrencyType::Gold);
         spins(*wheel);
         VARNSaveLoadManager::Instance().SetStringFromCore("slotsDiamond3", stored);
         return read;
       },
       false, buildWheels},
      {"WheelSlotKind", "slotsDiamond3", R"({"type":#,"amount":5,"currencyType":1})", 0, 1'000'000'000,
       [] {
         WheelOfFortuneManager* wheel = WheelOfFortuneManager::instance();
         wheel->LoadWheelOfFortune();
         EXPECT_TRUE(wheel->slotsDiamond[3].WithinRules());
         return wheel->slotsDiamond[3].amount;
       },
       false, buildWheels},
      {"SpecialOfferId", ShopManager::SpecialOffersKey, "#,100,#,100,#,100", 0, 3,
       [shop] { return static_cast<int64_t>(shop()->GetCurrentSpecialOffers().size()); }},
  };
}

// The wild values: the int's ends, -1, and a word where a number belongs.
struct Wild {
  const char* name;
  std::optional<int64_t> number;  // none: the word
};
constexpr Wild kWild[] = {{"IntMin", kIntMin}, {"MinusOne", -1}, {"IntMax", kIntMax}, {"Word", std::nullopt}};

std::string Replaced(std::string text, const std::string& value) {
  for (size_t at = text.find('#'); at != std::string::npos; at = text.find('#', at + value.size()))
    text.replace(at, 1, value);
  return text;
}

using Case = std::tuple<Key, Wild>;
void PrintTo(const Case& c, std::ostream* out) { *out << std::get<0>(c).name << "_" << std::get<1>(c).name; }

class DamagedSavedCounts : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    Engine::RunWideState::Reset();
    host = std::make_unique<Engine::TestHost>();
    core = std::make_unique<Testing::CloudSaveCore>(*host);
    OPLUX::MultiplayerState::day = 100;
    shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    host->Step();
  }
  void TearDown() override {
    while (core && core->data && !core->data->pending.empty()) core->data->Complete(true);
    core.reset();
    host.reset();
    Engine::RunWideState::Reset();
  }
  static VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }

  // Every balance at least 0 and at most its cap.
  void ExpectWalletWithinCaps() const {
    using Remote = PMBindings::PM_RemoteParameters;
    EXPECT_TRUE(std::isfinite(shared->Gold()));
    EXPECT_GE(shared->Gold(), 0.0f);
    EXPECT_LE(shared->Gold(), Remote::MAX_CAP_GOLD());
    EXPECT_GE(shared->Diamonds(), 0);
    EXPECT_LE(shared->Diamonds(), Remote::MAX_CAP_DIAMONDS());
    EXPECT_GE(shared->Rubies(), 0);
    EXPECT_GE(shared->ingots(), 0);
  }

  Testing::RemoteParametersFake plugins;
  std::unique_ptr<Engine::TestHost> host;
  std::unique_ptr<Testing::CloudSaveCore> core;
  SharedManager* shared = nullptr;
};

TEST_P(DamagedSavedCounts, TheFeatureReadsWithinTheRangeAndLeavesTheStoredValue) {
  const auto& [key, wild] = GetParam();
  // A word in a JSON record is a JSON text, so the record still reads.
  const bool record = key.text && key.text[0] == '{';
  const std::string value = wild.number ? std::to_string(*wild.number) : record ? "\"many\"" : "many";
  if (key.prepare) key.prepare();
  if (key.text) Save().SetStringFromCore(key.key, Replaced(key.text, value));
  else if (wild.number) Save().SetIntFromCore(key.key, static_cast<int32_t>(*wild.number));
  else Save().SetStringFromCore(key.key, value);
  const std::string stored = Save().GetStringFromCore(key.key, "<none>");
  const int32_t storedInt = Save().GetIntFromCore(key.key, -7);

  const int64_t read = key.step();
  host->Step(3);
  EXPECT_GE(read, key.least);
  EXPECT_LE(read, key.most);
  ExpectWalletWithinCaps();
  if (!key.writes) {
    EXPECT_EQ(Save().GetStringFromCore(key.key, "<none>"), stored);
    EXPECT_EQ(Save().GetIntFromCore(key.key, -7), storedInt);
  }
}

INSTANTIATE_TEST_SUITE_P(HandEdited, DamagedSavedCounts, ::testing::Combine(::testing::ValuesIn(Keys()),
                                                                          ::testing::ValuesIn(kWild)),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
