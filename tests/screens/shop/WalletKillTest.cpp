// A payment reaches the save by itself. A child process pays the free
// video diamond pack, the shop incentive popup's video or a gold pack, lets
// the save that the payment asked for finish and is killed (SIGKILL: no
// quit, no pause, no shop close to save for it); the next start reads the
// wallet the payment left. And every way the shop, the chests, the missions,
// the wheel, VIP and the free rewards grant or spend is followed by a
// restart that reads what it left.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>

#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "balance/loader/ShopDataHandler.h"
#include "config/binding/PluginManagerBinding.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/json/JsonReader.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/UIAtlases.h"
#include "game/content/VARNManagers.h"
#include "screens/chests/ChestManager.h"
#include "screens/chests/FreeRewardsPopupController.h"
#include "screens/engagement/missions/MissionsData.h"
#include "screens/engagement/missions/MissionsManager.h"
#include "screens/engagement/vip/VipManager.h"
#include "screens/engagement/wheel/UISpinTokensOffer.h"
#include "screens/engagement/wheel/WheelOfFortuneManager.h"
#include "screens/shop/ShopIncentivePopupController.h"
#include "screens/shop/ShopManager.h"
#include "screens/shop/UIShopItemDiamondPack.h"
#include "screens/shop/UIShopItemGoldPack.h"
#include "screens/shop/UIShopItemSkipTokens.h"
#include "state/SharedManager.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/NetWait.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/ShippedCoreHost.h"
#include "tests/support/TempFolder.h"

namespace Quenthal {
namespace {

// The kill test hands these two variables to the child it starts, and the child reads them back
// with getenv: the folder of the save and the name of the case to pay. Without both the child test
// skips itself, so a plain run of the whole suite does not kill its own process.
constexpr const char* kFolderVariable = "QUENTHAL_WALLET_KILL_FOLDER";
constexpr const char* kCaseVariable = "QUENTHAL_WALLET_KILL_CASE";
// Each expected balance follows from these numbers: a 30-diamond video pack ends at 130, and the
// gold pack ends at 100 - 40 = 60 diamonds with 5000 more gold.
constexpr int32_t kStartDiamonds = 100;
constexpr int32_t kGoldPackPrice = 40;
constexpr int32_t kGoldPackGold = 5000;

// One start of the game on the folder's save: the shipped core, the popup
// managers and the wallet read from the save.
struct SavedGame {
  // Preferences and data both live in the given folder, so a second SavedGame on the same folder
  // starts from whatever the first one left there.
  explicit SavedGame(const std::filesystem::path& folder)
      : host({.frameTime = 0.05f, .preferencesPath = (folder / "prefs.sqlite").string(), .dataFolder = folder}),
        core(host) {
    RegisterUIAtlases();
    RegisterPopupTemplates();
    Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Main_Scene"));
    BuildPopupManagers(*Engine::GameObject::Create(kVARNManagers));
    wallet = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    wallet->SetupSharedGameSave();
    host.Step();
  }
  // The video callback is static and would outlive this game, so it is cleared before the next
  // start. This body runs before the members are destroyed, so the reset happens while the host
  // and core still exist.
  ~SavedGame() {
    PluginManagerBinding::VideoCallback = nullptr;
    Engine::RunWideState::Reset();
  }

  // The host has to stay the first member: members are built in the order of declaration, and the
  // core takes the host in its initialiser.
  Engine::TestHost host;
  Testing::ShippedCoreHost core;
  Testing::RemoteParametersFake pm;
  SharedManager* wallet = nullptr;
};

// Replaces the shop handler's parsed data with the JSON file from the resources. A failed
// assertion returns from this helper only, so callers learn of it through HasFatalFailure.
void UseShippedShopData() {
  std::ifstream file(Engine::Resources::Root() / "JSONs" / "json_shopItemsData.json");
  std::stringstream text;
  text << file.rdbuf();
  Engine::JsonReadResult parsed = Engine::JsonReader::Parse(text.str());
  ASSERT_TRUE(parsed.ok) << parsed.error;
  ShopDataHandler::Instance()->jsonParsedData = std::move(parsed.value);
}

// What each case pays, as a player's taps reach it.
void Pay(const std::string& name, SavedGame& game) {
  game.pm.videoAvailable = true;
  // The remote flag and the card's fourth Setup argument below switch on the same case name.
  // Together they choose whether the tap leads to the incentive popup or straight to the video.
  game.pm.remote["_GAME_RATE_FB_IN_FREE_DIAMONDS_SHOP_ENABLED"] = name == "incentive popup" ? "true" : "false";
  SharedManager::SetadsLimitInShop(5);
  // The gold pack is paid with diamonds inside TryToBuy, so this case leaves before the video
  // steps that the other two share.
  if (name == "gold pack") {
    UseShippedShopData();
    auto* shop = Engine::GameObject::Create("Shop")->AddComponent<ShopManager>();
    shop->SetpurchaseGoldPackLimit(3);
    auto* card = Engine::GameObject::Create("GoldPack")->AddComponent<UIShopItemGoldPack>();
    card->Setup(0, kGoldPackPrice, kGoldPackGold, true, false);
    card->TryToBuy();
    return;
  }
  auto* card = Engine::GameObject::Create("FreePack")->AddComponent<UIShopItemDiamondPack>();
  card->Setup(SpecialOfferLocation::Shop, -1, 30, name == "incentive popup", false, 0);
  card->TryToBuy();
  if (name == "incentive popup") {
    VARNPopupManager* popups = VARNPopupManager::Instance();
    ShopIncentivePopupController* popup = nullptr;
    // The lambda looks the popup up afresh on each pass and falls back to null, so no stale
    // pointer survives a change of the front popup. The click waits until the entrance is over,
    // and a timeout leaves Pay here before the null popup could be used.
    ASSERT_TRUE(game.host.RunUntil(
        [&] {
          PopupController* front = popups->GetCurrentPopup();
          popup = front && front->Type == EnumPopup::ShopIncentive ? front->GetComponent<ShopIncentivePopupController>()
                                                                     : nullptr;
          return popup && !popups->IsWhileShowing();
        },
        200));
    popup->buttonWatchAd->SimulateClick();
  }
  // Both video routes meet here. The callback must have been set by the tap or by the popup's
  // button; answering true then stands for a video watched to its end, which is what grants the
  // diamonds.
  ASSERT_TRUE(PluginManagerBinding::VideoCallback);
  PluginManagerBinding::AnswerVideo(true);
}

// The parent starts this test by its full name in a filter string, so renaming the class or the
// test means changing that string too.
class WalletKillChildProcess : public ::testing::Test {};

TEST_F(WalletKillChildProcess, PaysThenIsKilled) {
  const char* folder = std::getenv(kFolderVariable);
  const char* name = std::getenv(kCaseVariable);
  if (!folder || !name) GTEST_SKIP() << "started only by the kill test";
  SavedGame game(folder);
  // Waits for the running save and then steps one more frame for the commit. Returns whether the
  // save ended in time, but takes the extra step either way.
  auto saved = [&game] {
    // The container's save is batched and encoded on a worker thread, then
    // committed at the end of a frame.
    const bool done = TestSupport::RunUntilNet(game.host, [] { return !VARNSaveLoadManager::Instance().IsSaving(); });
    game.host.Step();
    return done;
  };
  // The starting balance is saved before the payment, so the only thing still to be written
  // afterwards is what the payment itself changed.
  game.wallet->SetDiamonds(int64_t{kStartDiamonds}, "test");
  if (!saved()) _exit(3);
  Pay(name, game);
  // An assertion that fails in Pay only returns from Pay, so it is checked here. Exit codes 2 and
  // 3 are normal exits, which the parent tells apart from the kill.
  if (HasFatalFailure()) _exit(2);
  // The result is not needed: the kill follows in any case, and a payment that did not reach the
  // save shows up in the parent as the old balance.
  saved();
  raise(SIGKILL);
}

TEST(WalletKill, AShopPaymentIsKeptByAGameKilledRightAfterIt) {
  const struct {
    const char* name;
    int32_t diamonds;
    float goldGained;
  } cases[] = {
      {"free video pack", kStartDiamonds + 30, 0},
      {"incentive popup", kStartDiamonds + 30, 0},
      {"gold pack", kStartDiamonds - kGoldPackPrice, kGoldPackGold},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Testing::TempFolder folder;
    // A first start creates the save and gives the gold to compare with. The inner scope ends that
    // game before the child opens the same folder. Diamonds need no such reading, because the
    // child sets them to 100 itself.
    float startGold = 0;
    {
      SavedGame game(folder.Path());
      startGold = game.wallet->Gold();
    }
    const auto childLog = folder.Path() / "child.log";
    const pid_t child = TestSupport::StartChildProcess({.gtestFilter = "WalletKillChildProcess.PaysThenIsKilled",
                                                        .tempFolder = folder.Path() / "child-tmp",
                                                        .logPath = childLog,
                                                        .environment = {{kFolderVariable, folder.Path().string()},
                                                                        {kCaseVariable, c.name}}});
    ASSERT_GE(child, 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Only death by SIGKILL proves that the child got past the payment. A skip, an exit with 2 or
    // 3, or a crash by another signal stops the test and prints the child's log.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << TestSupport::ReadChildLog(childLog);

    SavedGame next(folder.Path());
    EXPECT_EQ(next.wallet->Diamonds(), c.diamonds);
    EXPECT_EQ(next.wallet->Gold(), startGold + c.goldGained);
  }
}

// Every balance a grant or a spend can move, as a start reads it.
struct Balances {
  float gold = 0;
  int32_t diamonds = 0, rubies = 0;
  float skipTokens = 0;
  int32_t skillPoints = 0, vipPoints = 0, wheelTokens = 0, chestBoost = 0;

  // Creates the chest manager when there is none. The token refill case depends on this: it uses
  // ChestManager::Instance() without a check, after the first reading of the balances has made it.
  static Balances Of(SharedManager& wallet) {
    ChestManager* chests = ChestManager::Instance();
    if (!chests) chests = Engine::GameObject::Create("ChestManager")->AddComponent<ChestManager>();
    // The values fill the struct by position, so they must stay in the order in which the fields
    // are declared.
    return {wallet.Gold(),
            wallet.Diamonds(),
            wallet.Rubies(),
            wallet.SkipTokens(),
            SharedManager::skillPoints(),
            VipManager::Instance()->vipPoints(),
            WheelOfFortuneManager::instance()->diamondTokens(),
            chests->currentChestTokensBoost()};
  }
  // Compares every field exactly, so a newly added balance takes part in both checks of the
  // restart test without further work.
  bool operator==(const Balances&) const = default;
};

// GoogleTest finds this overload through the type's namespace and uses it to print a mismatch. A
// new balance has to be added here by hand.
void PrintTo(const Balances& b, std::ostream* out) {
  *out << "gold " << b.gold << ", diamonds " << b.diamonds << ", rubies " << b.rubies << ", skip tokens "
       << b.skipTokens << ", skill points " << b.skillPoints << ", VIP points " << b.vipPoints << ", wheel tokens "
       << b.wheelTokens << ", chest boost " << b.chestBoost;
}

// The missions as the game state's set-up starts them, on the shipped data.
MissionsManager& StartMissions() {
  auto* data = Engine::GameObject::Create("MissionsData")->AddComponent<MissionsData>();
  data->SetData(Engine::JsonReader::Parse(Engine::Resources::LoadText("JSONs/json_missions").value_or("")).value);
  auto* missions = Engine::GameObject::Create("Missions")->AddComponent<MissionsManager>();
  missions->Init();
  return *missions;
}

// Each case gets a folder of its own and two starts in the same process. The first game is shut
// down normally once its save has finished, so this checks that every path reaches the save, while
// the kill test checks that it needs no help from a shutdown.
TEST(WalletRestart, EveryGrantAndSpendIsReadBackByTheNextStart) {
  using Path = std::function<void(SavedGame&)>;
  const struct {
    const char* name;
    Path pay;
  } cases[] = {
      {"shop: free video diamond pack", [](SavedGame& g) { Pay("free video pack", g); }},
      {"shop: incentive popup's video", [](SavedGame& g) { Pay("incentive popup", g); }},
      {"shop: gold pack for diamonds", [](SavedGame& g) { Pay("gold pack", g); }},
      {"shop: skip-token pack for diamonds",
       [](SavedGame&) {
         auto* card = Engine::GameObject::Create("SkipTokens")->AddComponent<UIShopItemSkipTokens>();
         card->packCost = 10;
         card->quantityInPack = 15;
         card->TryToBuy();
       }},
      {"chests: token refill for diamonds", [](SavedGame&) { ChestManager::Instance()->RefillByDiamonds(); }},
      {"missions: daily quest",
       [](SavedGame&) {
         MissionsManager& missions = StartMissions();
         // The progress has to come before the claim and reach the quest's goal in the shipped
         // data. A claim that pays nothing is caught by the ASSERT_NE below.
         missions.IncreaseProgressBy(EnumDailyQuest::UpgradeItem, 5);
         missions.ClaimReward(EnumDailyQuest::UpgradeItem);
       }},
      {"missions: achievement tier",
       [](SavedGame&) {
         MissionsManager& missions = StartMissions();
         missions.SetProgressTo(EnumAchievement::UseSkill, 50);
         missions.ClaimReward(EnumAchievement::UseSkill);
       }},
      {"missions: daily cycle reward",
       [](SavedGame&) {
         MissionsManager& missions = StartMissions();
         missions.SetcurrentDailyCycle(2);
         missions.ClaimReward(1, false);
       }},
      {"wheel: a diamond slot drawn",
       [](SavedGame&) {
         WheelOfFortuneManager* wheel = WheelOfFortuneManager::instance();
         // Every diamond slot gets the same prize, so the result is 7 more diamonds whichever slot
         // is drawn.
         for (auto& slot : wheel->slotsDiamond) {
           slot.type = WheelOfFortuneManager::RewardType::Currency;
           slot.currencyType = EnumCurrencyType::Diamonds;
           slot.amount = 7;
         }
         wheel->DrawDesignatedSlotDiamond();
       }},
      {"wheel: spin tokens for diamonds",
       [](SavedGame&) {
         auto* offer = Engine::GameObject::Create("SpinTokens")->AddComponent<UISpinTokensOffer>();
         offer->priceOffer = 20;
         offer->tokensQuantity = 3;
         // Set as though the confirmation were already showing, so that a single TryToBuy is
         // enough to spend the 20 diamonds.
         offer->isBuyButtonConfirmationActive = true;
         offer->TryToBuy();
       }},
      {"VIP: points of a purchase", [](SavedGame&) { VipManager::Instance()->AddVipPoints(25); }},
      {"free rewards: the day's diamonds",
       [](SavedGame&) {
         auto* popup = Engine::GameObject::Create("FreeRewards")->AddComponent<IncentiveRewards::FreeRewardsPopupController>();
         IncentiveRewards::IncentiveReward diamonds;
         diamonds.currencyType = EnumCurrencyType::Diamonds;
         diamonds.quantity = 12;
         // Four equal entries, so that an entry picked at any index from 0 to 3 gives the same 12
         // diamonds.
         popup->incentiveReward.assign(4, diamonds);
         popup->GiveReward();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Testing::TempFolder folder;
    Balances paid;
    {
      SavedGame game(folder.Path());
      // The wallet is funded before the first reading, so the funding itself does not count as a
      // change. The 100 diamonds cover the dearest price set here, the gold pack's 40.
      game.wallet->SetDiamonds(int64_t{kStartDiamonds}, "test");
      game.wallet->SetGold(1000.0f, "test");
      const Balances before = Balances::Of(*game.wallet);
      c.pay(game);
      ASSERT_FALSE(HasFatalFailure());
      game.host.Step();
      paid = Balances::Of(*game.wallet);
      // Without this check a path that did nothing would pass, since an unchanged wallet also
      // reads back equal.
      ASSERT_NE(paid, before) << "the path paid or took nothing";
      ASSERT_TRUE(TestSupport::RunUntilNet(game.host, [] { return !VARNSaveLoadManager::Instance().IsSaving(); }));
      game.host.Step();
    }
    SavedGame next(folder.Path());
    EXPECT_EQ(Balances::Of(*next.wallet), paid);
  }
}

}  // namespace
}  // namespace Quenthal
