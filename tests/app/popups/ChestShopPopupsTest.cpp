/*
 * Checks how the popup manager gates, queues, presents and chains the chest, shop and offer
 * screens. A test calls a Show method, looks at the request in the queue, runs frames until the
 * popup is in, then closes it and counts the callbacks. The ban flag and the saved list of bought
 * chests are shared static state, through which the tests close the gate or feed a chain of
 * chests. Back-key locks are counted as well, because a lock that is not given back would leave
 * the key blocked after the popup is gone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "combat/records/StoryManager.h"
#include "engine/ui/UIItem.h"
#include "screens/chests/ChestPopups.h"
#include "screens/chests/ChestInfoPopupController.h"
#include "screens/chests/ChestOpenPopupController.h"
#include "screens/chests/FreeRewardsPopupController.h"
#include "screens/clans/RequestManager.h"
#include "screens/shop/DoubleSpecialOfferPopupController.h"
#include "screens/shop/NewSpecialOfferPopupController.h"
#include "screens/shop/ShopIncentivePopupController.h"
#include "screens/shop/ShopPopupController.h"
#include "state/SharedManager.h"
#include "tests/app/popups/PopupFixture.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/ShippedCoreHost.h"
#include "tests/support/ShippedShopData.h"
#include "tests/support/StoryProgressSave.h"

namespace PopupTests {
namespace {

using namespace Quenthal;
using Shop = ShopPopupController;

// Adds the module core and a fake of the remote parameters to the popup fixture. The core is held
// by pointer because it can only be built once the base SetUp has run.
class ChestShopPopupsTest : public PopupFixture {
 protected:
  void SetUp() override {
    PopupFixture::SetUp();
    // The screens run under the module core, as in the game.
    core = std::make_unique<Testing::ShippedCoreHost>(host);
    ASSERT_TRUE(core->Started());
  }
  void TearDown() override {
    // The reverse of SetUp: the core runs on the fixture's host, so it has to go before the base
    // class takes that down.
    core.reset();
    // The UI input switch is shared state, so a screen torn down halfway must not leave it off for
    // the next test.
    SharedManager::EnableUiInput();
    PopupFixture::TearDown();
  }
  // The gate finds the end of the maintenance in this remote parameter, a UTC time as text.
  // Clearing the remote map opens the gate again.
  void Maintenance() { remote.remote["_GAME_MAINTENANCE_TIME_UNTIL_UTC"] = "2026-12-28 06:00:00"; }
  Testing::RemoteParametersFake remote;
  std::unique_ptr<Testing::ShippedCoreHost> core;
};

TEST_F(ChestShopPopupsTest, TheOnlineGateStopsChestsWhileBannedOrInMaintenance) {
  struct Case {
    const char* name;
    bool banned;
    bool maintenance;
  };
  // One reason at a time, so that each is shown to close the gate by itself.
  for (const Case c : {Case{"banned", true, false}, Case{"maintenance", false, true}}) {
    SCOPED_TRACE(c.name);
    RequestManager::isPlayerBanned = c.banned;
    if (c.maintenance) Maintenance();
    std::vector<std::string> calls;
    popups->ShowChestOpen(EnumChestType::Big, Action([&] { calls.push_back("callback"); }),
                          Action([&] { calls.push_back("hide"); }));
    // A refused chest still runs both actions, callback first, and does so within the call, before
    // any frame. A caller that waits for either is not left hanging.
    EXPECT_EQ(calls, (std::vector<std::string>{"callback", "hide"}));
    int infoCalls = 0;
    popups->ShowChestInfoPopup(EnumChestType::Big, false, Action([&] { ++infoCalls; }), Action([&] { ++infoCalls; }));
    // Only the maintenance notice may be queued, never a chest.
    for (const PopupAction& queued : popups->Queue()) EXPECT_EQ(queued.PopupType, EnumPopup::Information);
    Settle();
    // Unlike the chest, the refused odds popup runs neither of its actions.
    EXPECT_EQ(infoCalls, 0);
    EXPECT_EQ(back->LockCounter(), 0);
    if (c.maintenance) {
      ASSERT_NE(Front(), nullptr);
      EXPECT_EQ(Front()->Type, EnumPopup::Information);
      EXPECT_EQ(FrontTitle(), VARNPopupManager::Localized("ID_SERVER_MAINTENANCE_TITLE"));
      // The check above would also hold if the lookup failed and gave the same text twice; the
      // literal proves that a real translation was found.
      EXPECT_EQ(FrontTitle(), "Server maintenance");
      // Each refused opener told it: the chest and the odds.
      EXPECT_EQ(popups->NumberOfVisiblePopups(), 2);
      CloseFront();
      CloseFront();
    }
    EXPECT_EQ(popups->NumberOfVisiblePopups(), 0);
    // The ban is static and would otherwise still be on in the next pass and in later tests.
    RequestManager::isPlayerBanned = false;
    remote.remote.clear();
  }
}

TEST_F(ChestShopPopupsTest, AChestOpeningCarriesItsLevelAndRunsTheCallbackWhenReady) {
  Testing::SetRewardLevel(37);
  // A level of 0 means none was given, so the chest takes the reward level: 0 becomes 37, while 12
  // stays 12.
  for (const auto& [given, carried] : {std::pair{0, 37}, std::pair{12, 12}}) {
    SCOPED_TRACE(given);
    int callbacks = 0, hides = 0;
    popups->ShowChestOpen(EnumChestType::Grand, Action([&] { ++callbacks; }), Action([&] { ++hides; }), false, true,
                          false, given);
    ASSERT_EQ(popups->Queue().size(), 1u);
    // The level is read from the waiting request first and from the screen later, so a failure
    // shows whether it was lost before or after the queue.
    const auto* queued = popups->Queue().front().ArgumentsAs<ChestOpenPopupRequest>();
    ASSERT_NE(queued, nullptr);
    EXPECT_EQ(queued->arenaLevel, carried);
    ChestOpenPopupController* chest = ReadyChest();
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->currentArenaLevel, carried);
    EXPECT_EQ(chest->currentChestType, EnumChestType::Grand);
    // The callback belongs to the end of the chest's entrance and the hide action to its closing.
    // Both counts are checked again after the close to show that neither runs twice.
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(hides, 0);
    EXPECT_EQ(back->LockCounter(), 0) << "the presentation's locks are all given back at the entrance end";
    CloseChest();
    Settle();
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(hides, 1);
  }
}

TEST_F(ChestShopPopupsTest, PendingBoughtChestsOpenOneAfterTheOtherOldestFirst) {
  // Saved in this order, Big before Sparking, which is also the order in which they must open.
  SharedManager::AddSpecialOfferChest(static_cast<int32_t>(EnumChestType::Big));
  SharedManager::AddSpecialOfferChest(static_cast<int32_t>(EnumChestType::Sparking));
  int hides = 0;
  popups->ShowChestOpen(EnumChestType::Regular, {}, Action([&] { ++hides; }));
  ChestOpenPopupController* chest = ReadyChest();
  ASSERT_NE(chest, nullptr);
  EXPECT_EQ(SharedManager::specialOffertChestSave().size(), 2u) << "a chest of the game's own uses up no entry";

  std::vector<EnumChestType> opened;
  for (int i = 0; i < 2; ++i) {
    // The id is taken before the close, since the chest may be destroyed by it. ReadyChest then
    // waits for a chest with another id and cannot return the one just closed.
    const int previousId = chest->GetInstanceID();
    CloseChest();
    ChestOpenPopupController* next = ReadyChest(previousId);
    chest = next;
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->isBought);
    opened.push_back(next->currentChestType);
    EXPECT_EQ(hides, 0) << "callbackHide waits for the last chest of the chain";
  }
  EXPECT_EQ(opened, (std::vector<EnumChestType>{EnumChestType::Big, EnumChestType::Sparking}));
  EXPECT_TRUE(SharedManager::specialOffertChestSave().empty());
  CloseChest();
  Settle();
  // Three chests were opened, the regular one and two bought ones, but the caller asked for one
  // and hears of the end once.
  EXPECT_EQ(hides, 1);
  EXPECT_EQ(popups->NumberOfVisiblePopups(), 0);
  EXPECT_EQ(back->LockCounter(), 0);
}

TEST_F(ChestShopPopupsTest, TheChainStopsWhenTheGateRefusesAndRunsOutOfflineToo) {
  // The gate closes while the first chest is open: no lock may be left.
  SharedManager::AddSpecialOfferChest(static_cast<int32_t>(EnumChestType::Big));
  int hides = 0;
  popups->ShowChestOpen(EnumChestType::Regular, {}, Action([&] { ++hides; }));
  ASSERT_NE(ReadyChest(), nullptr);
  // The regular chest is already open, so the ban can only meet the saved Big chest that closing
  // it would bring up. The hide action must run all the same, as the chain ends there.
  RequestManager::isPlayerBanned = true;
  CloseChest();
  Settle();
  EXPECT_EQ(hides, 1);
  EXPECT_EQ(FrontChest(), nullptr);
  EXPECT_EQ(back->LockCounter(), 0);
  // The refused chest has kept its entry: the second half adds none, yet finds a bought chest to
  // open.
  RequestManager::isPlayerBanned = false;

  // The queue is kept on the device, so in offline game mode too a chained
  // chest uses up its entry and the chain ends with the queue.
  hides = 0;
  popups->ShowChestOpen(EnumChestType::Regular, {}, Action([&] { ++hides; }));
  ChestOpenPopupController* first = ReadyChest();
  ASSERT_NE(first, nullptr);
  SharedManager::IsOfflineGameMode = true;
  // Taken while the chest exists, to tell the chained chest from it later.
  const int firstId = first->GetInstanceID();
  CloseChest();
  ChestOpenPopupController* chained = ReadyChest(firstId);
  ASSERT_NE(chained, nullptr);
  EXPECT_TRUE(chained->isBought);
  CloseChest();
  Settle();
  EXPECT_EQ(hides, 1);
  EXPECT_EQ(FrontChest(), nullptr);
  EXPECT_TRUE(SharedManager::specialOffertChestSave().empty());
  EXPECT_EQ(back->LockCounter(), 0);
}

TEST_F(ChestShopPopupsTest, OnlyAForcedChestRequestIsQueuedBesideAnother) {
  popups->ShowChestOpen(EnumChestType::Regular);
  ASSERT_NE(ReadyChest(), nullptr);
  popups->ShowChestOpen(EnumChestType::Big);
  EXPECT_TRUE(popups->Queue().empty());
  // The last argument forces the request. The same chest without it was dropped just above because
  // another chest is open.
  popups->ShowChestOpen(EnumChestType::Big, {}, {}, false, false, false, 0, true);
  EXPECT_EQ(popups->Queue().size(), 1u);
}

TEST_F(ChestShopPopupsTest, TheShopMarksItselfShownAndIsOneAtATime) {
  int callbacks = 0, hides = 0;
  // The two flags passed here, true before the actions and true after them, must arrive as
  // executeCharacterTweens and boostPopup.
  auto open = [&](Shop::StartingTab tab) {
    popups->ShowShop(Shop::PopupLocation::Popup, tab, Shop::Cause::No_coins, true, Action([&] { ++callbacks; }),
                     Action([&] { ++hides; }), true);
  };
  open(Shop::StartingTab::Gold);
  // Queued behind the shop on purpose: it shows that the queue is held until the shop is ready,
  // and it is the one entry counted after the second shop request is dropped.
  popups->ShowOptions();
  ASSERT_TRUE(host.RunUntil([&] { return popups->Shop.Get() != nullptr; }, 20));
  auto* shop = popups->Shop->GetComponent<ShopPopupController>();
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->currentPopupLocation, Shop::PopupLocation::Popup);
  EXPECT_EQ(shop->startingTab, Shop::StartingTab::Gold);
  EXPECT_EQ(shop->cause, Shop::Cause::No_coins);
  EXPECT_TRUE(shop->executeCharacterTweens);
  EXPECT_TRUE(shop->boostPopup);
  // The shop can be reached before its items exist. Building them comes later, and the queue must
  // not move on until it is done.
  EXPECT_FALSE(shop->itemsBuilt);
  EXPECT_TRUE(popups->IsWhileShowing()) << "the queue waits for the shop's items";
  open(Shop::StartingTab::Rubies);
  EXPECT_EQ(popups->Queue().size(), 1u) << "a shop request while one animates is dropped";

  ASSERT_TRUE(host.RunUntil([&] { return !popups->IsWhileShowing(); }, 20));
  EXPECT_TRUE(shop->itemsBuilt);
  EXPECT_EQ(shop->OpenTab(), Shop::StartingTab::Gold);
  EXPECT_EQ(callbacks, 0) << "the callback waits for the popup's own show";
  Settle();
  EXPECT_EQ(callbacks, 1);
  // The options came in last and lie in front, so they have to be closed before the shop can be.
  CloseFront();  // the options
  StepSeconds(0.5);
  EXPECT_EQ(back->LockCounter(), 0);
  CloseFront();
  StepSeconds(1);  // the shop's exit: its indicator, its parts, then the popup
  EXPECT_EQ(hides, 1);

  // Without KeepShopAlive the next request builds a new shop at its own tab.
  open(Shop::StartingTab::Rubies);
  Settle();
  auto* again = Front() ? Front()->GetComponent<ShopPopupController>() : nullptr;
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again, shop);
  EXPECT_EQ(again->OpenTab(), Shop::StartingTab::Rubies);
}

TEST_F(ChestShopPopupsTest, AKeptShopIsSetUpAgainSoItDoesNotBlockTheQueue) {
  // With this flag the shop is hidden instead of destroyed, and the next request has to reuse the
  // same instance.
  popups->KeepShopAlive = true;
  auto open = [&](Shop::StartingTab tab) {
    popups->ShowShop(Shop::PopupLocation::Popup, tab, Shop::Cause::No_gems, false);
  };
  open(Shop::StartingTab::Diamonds);
  Settle();
  StepSeconds(0.5);
  PopupController* first = Front();
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->DestroyOnHide);
  CloseFront();
  StepSeconds(1);
  open(Shop::StartingTab::Rubies);
  // If the reused shop were not set up again, it would never report that it is ready, and this
  // popup would stay in the queue.
  popups->ShowOptions();
  Settle();
  ASSERT_EQ(popups->NumberOfVisiblePopups(), 2) << "the options behind the reused shop were presented";
  EXPECT_EQ(popups->Shop.Get(), first);
  EXPECT_EQ(first->GetComponent<ShopPopupController>()->OpenTab(), Shop::StartingTab::Rubies);
  // The first opening left Diamonds here, so Rubies can only come from a second set-up.
  EXPECT_EQ(first->GetComponent<ShopPopupController>()->startingTab, Shop::StartingTab::Rubies) << "set up again";
}

TEST_F(ChestShopPopupsTest, TheOtherChestAndOfferScreensOpenWithTheirSetUpAndEntry) {
  // One row per screen. The values of a set-up are compared as texts, so that screens with
  // different fields share one check.
  struct Case {
    EnumPopup kind;
    const char* templateName;
    std::function<void(Action, Action)> open;
    std::vector<std::string> setup;  // empty: checked elsewhere
    std::function<std::vector<std::string>(PopupController*)> setUpWith;  // what the screen keeps of it
    bool runsCallback;
    std::function<int32_t(PopupController*)> entries;  // null: no entry animation
  };
  // 1 while the entry animation runs, else 0.
  auto entries = [](auto* controller) -> int32_t {
    // A result of -1 means that the screen or its tweens are missing, which keeps that failure
    // apart from an animation that is merely not running.
    return controller && controller->tweensController ? controller->tweensController->isTweening : -1;
  };
  const Case cases[] = {
      {EnumPopup::ChestInfo, "VARNPopupChestInfo",
       [&](Action c, Action h) { popups->ShowChestInfoPopup(EnumChestType::Grand, true, c, h); },
       {std::to_string(static_cast<int>(EnumChestType::Grand)), "true"},
       [](PopupController* p) -> std::vector<std::string> {
         auto* c = p->GetComponent<ChestInfoPopupController>();
         return {std::to_string(static_cast<int>(c->chestType)), c->forceOpenNow ? "true" : "false"};
       },
       true, nullptr},
      {EnumPopup::FreeRewards, "VARNPopupFreeRewards", [&](Action c, Action h) { popups->ShowFreeRewardsPopup(c, h); },
       {}, nullptr, false,
       [](PopupController* p) -> int32_t {
         auto* c = p->GetComponent<FreeRewardsPopupController>();
         return c && c->tweensController ? c->tweensController->IsTweening() : -1;
       }},
      {EnumPopup::NewSpecialOffer, "VARNPopupNewSpecialOffer",
       [&](Action c, Action h) {
         // Its offer is read from the shop data set; the plain exit fits the close below.
         ASSERT_TRUE(Testing::UseShippedShopData());
         popups->ShowNewSpecialOfferPopup(EnumSpecialOffers::offerHelpArcherBig, false, c, h);
       },
       {"offerHelpArcherBig", "false"},
       [](PopupController* p) -> std::vector<std::string> {
         auto* c = p->GetComponent<NewSpecialOfferPopupController>();
         return {std::string(EnumName(c->lastSpecialOfferType)), c->hideWithParticles ? "true" : "false"};
       },
       false,
       [&](PopupController* p) { return entries(p->GetComponent<NewSpecialOfferPopupController>()); }},
      {EnumPopup::DoubleSpecialOffer, "VARNPopupDoubleSpecialOffer",
       [&](Action c, Action h) { popups->ShowDoubleSpecialOfferPopup(EnumDiamondPackTypes::large, 1200, c, h); },
       {"large", "1200"},
       [](PopupController* p) -> std::vector<std::string> {
         auto* c = p->GetComponent<DoubleSpecialOfferPopupController>();
         return {std::string(EnumName(c->diamondPackType)), std::to_string(c->previousQuantity)};
       },
       // Its own entrance is the shop's double-offer tests' to check.
       false, nullptr},
      {EnumPopup::ShopIncentive, "VARNPopupShopIncentive",
       [&](Action c, Action h) { popups->ShowShopIncentivePopup(25, c, h); }, {"25"},
       [](PopupController* p) -> std::vector<std::string> {
         return {std::to_string(p->GetComponent<ShopIncentivePopupController>()->freeDiamondQuantity)};
       },
       true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.templateName);
    int callbacks = 0, hides = 0;
    c.open(Action([&] { ++callbacks; }), Action([&] { ++hides; }));
    // Sent before the first request is taken from the queue. It carries no actions, so the counts
    // below also prove that the first request's actions were kept.
    c.open({}, {});
    EXPECT_EQ(popups->Queue().size(), 1u) << "a second request of the kind is dropped";
    Settle();
    PopupController* popup = Front();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Type, c.kind);
    EXPECT_EQ(popup->GetGameObject()->Name(), c.templateName);
    EXPECT_TRUE(popup->DestroyOnHide);
    EXPECT_EQ(callbacks, c.runsCallback ? 1 : 0);
    // This has to come before the half second below, in which the entry animation may end.
    if (c.entries) {
      EXPECT_EQ(c.entries(popup), 1);
    }
    if (!c.setup.empty()) {
      ASSERT_NE(popup->GetComponent<ScreenControllerBase>(), nullptr);
      EXPECT_EQ(c.setUpWith(popup), c.setup);
    }
    // Gives the entry animation time to finish, so that the close does not meet a screen that is
    // still moving.
    StepSeconds(0.5);
    CloseFront();
    EXPECT_EQ(hides, 1);
    EXPECT_EQ(callbacks, c.runsCallback ? 1 : 0);
    EXPECT_EQ(back->LockCounter(), 0);
  }
}

// A tap is the only way out for a player without a back key: the double
// offer's close button comes in with it, on the panel's top right, and closes it.
TEST_F(ChestShopPopupsTest, TheDoubleOfferComesInWithACloseButtonThatClosesIt) {
  popups->ShowDoubleSpecialOfferPopup(EnumDiamondPackTypes::smallDouble, 100);
  Settle();
  PopupController* popup = Front();
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->Type, EnumPopup::DoubleSpecialOffer);
  // Lets the entrance finish, so that the position read below is where the button comes to rest.
  StepSeconds(1);
  auto* offer = popup->GetComponent<DoubleSpecialOfferPopupController>();
  ASSERT_TRUE(offer && offer->buttonClose);
  Engine::UIItem* close = offer->buttonClose.Get();
  ASSERT_TRUE(close->GetGameObject()->ActiveInHierarchy());
  // Both coordinates must be positive, which is right of and above the origin, and small enough
  // that a player can still reach the button.
  const Engine::Vector3 at = close->GetTransform()->Position();
  EXPECT_GT(at.x, 0);
  EXPECT_GT(at.y, 0);
  EXPECT_LT(at.x, 640) << "on the screen";
  EXPECT_LT(at.y, 360) << "on the screen";
  close->SimulateClick();
  StepSeconds(1);
  // Only the pointers are compared. The closed popup may be destroyed by now and must not be read.
  EXPECT_NE(Front(), popup) << "closed";
  EXPECT_EQ(back->LockCounter(), 0);
}

}  // namespace
}  // namespace PopupTests
