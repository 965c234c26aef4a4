// The shop screen as the popup manager opens it over the hub or over another
// screen: its motion and back-key levels, the top bar it drives, the VIP
// badge, the analytics cause, the paid refresh of the direct deals, the save
// after a gold pack, the back key while a card is focused and a close by the
// popup manager.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "config/analytics/ExponeaManager.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIScrollArea.h"
#include "screens/engagement/vip/UIVipProgressMini.h"
#include "screens/hub/MainMenuTweens.h"
#include "screens/shop/DirectDealsManager.h"
#include "screens/shop/ShopManager.h"
#include "screens/shop/ShopPopupController.h"
#include "screens/shop/ShopPopupTweens.h"
#include "screens/shop/UIShopGoldPackTimer.h"
#include "screens/shop/UIShopItemChest.h"
#include "screens/shop/UIShopItemFocusController.h"
#include "screens/shop/UIShopItemGoldPack.h"
#include "screens/shop/UIShopItemsController.h"
#include "state/SharedManager.h"
#include "tests/app/popups/PopupFixture.h"
#include "tests/screens/hub/HubScreenFixture.h"
#include "tests/screens/hub/TopHudFixture.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/RemoteParametersFake.h"

namespace {

using namespace Quenthal;
using PopupTests::PopupFixture;
using Shop = ShopPopupController;
using Location = Shop::PopupLocation;
using Tab = Shop::StartingTab;
using Cause = Shop::Cause;

// The tests drive the shop through the calls, clicks and back presses the game uses, then read the
// result from the objects around it: the back key's lock counter, the bar's state, the badge, the
// wallet and the recorded saves. Each test gets its own hub, bar and wallet, so one test's lock or
// balance can't reach the next.
class ShopScreen : public PopupFixture {
 protected:
  // The order matters. The base fixture comes first because the cloud fake is built on its host,
  // and the listener is added before a test can open a shop. The bar is put in its full state
  // without a tween, so a test starts from a settled bar, and the last step gives the new
  // components a frame.
  void SetUp() override {
    PopupFixture::SetUp();
    cloud.emplace(host);
    wallet = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    Engine::GameObject::Create("Analytics")->AddComponent<ExponeaManager>();
    ExponeaManager::EventTracked().Add(recordShopOpened);
    shopLogic = Engine::GameObject::Create("ShopManager")->AddComponent<ShopManager>();
    deals = Engine::GameObject::Create("DirectDeals")->AddComponent<DirectDealsManager>();
    badge = Engine::GameObject::Create("VipBadge")->AddComponent<UIVipProgressMini>();
    hub.emplace();
    bar.emplace();
    bar->tweens->InHudFullInstantly();
    Step();
  }
  // The event is reached through a static call and the listener captures this fixture, so it is
  // removed before anything else goes. The helpers are then released in the reverse of the order
  // they were built in, while the base fixture's host still exists.
  void TearDown() override {
    ExponeaManager::EventTracked().Remove(recordShopOpened);
    bar.reset();
    hub.reset();
    cloud.reset();
    PopupFixture::TearDown();
  }

  // Queues the shop and runs until its entrance (over the hub with the
  // shortcut row's rise) has ended.
  Shop* Open(Location location, Tab tab, Cause cause, bool boost = false) {
    // ShowShop only queues the popup, so the object appears some steps later and its list later
    // still. Waiting for itemsBuilt keeps a test from reading half-filled controllers. If the wait
    // runs out, the result may be null, which is why callers assert on it before using it.
    popups->ShowShop(location, tab, cause, false, {}, {}, boost);
    EXPECT_TRUE(host.RunUntil([&] { return Current() && Current()->itemsBuilt; }, 200));
    StepSeconds(2.5);
    return Current();
  }
  Shop* Current() const {
    // A shop that is being destroyed counts as none, so a test that opens a second shop can't pick
    // up the one on its way out.
    PopupController* shop = popups->Shop.Get();
    return shop && !shop->IsBeingDestroyed() ? shop->GetComponent<Shop>() : nullptr;
  }
  bool ShopShown() const { return popups->Shop && popups->Shop->IsVisible() && !popups->Shop->IsBeingDestroyed(); }
  // Counts the requests seen so far, or zero while the fake has no data object. Tests compare two
  // readings, since opening or setup may have saved something already.
  size_t Saves() const { return cloud->data ? cloud->data->saveRequests.size() : 0; }
  // A null handle and an item under an inactive parent both count as not shown, so a test need not
  // care which of the two hides a button.
  static bool Shown(const Engine::Handle<Engine::UIItem>& item) {
    return item && item->GetGameObject()->ActiveInHierarchy();
  }

  // The optional members are filled in SetUp rather than by the constructor, because they need
  // what the base SetUp and the components before them provide.
  std::optional<Testing::CloudSaveCore> cloud;
  Testing::RemoteParametersFake remote;
  SharedManager* wallet = nullptr;
  ShopManager* shopLogic = nullptr;
  DirectDealsManager* deals = nullptr;
  UIVipProgressMini* badge = nullptr;
  std::optional<Testing::HubScreen> hub;
  std::optional<Testing::TopBar> bar;
  std::vector<std::string> causes;
  // Kept as a member so that the same delegate can be handed to both Add and Remove.
  Engine::Delegate<void(const std::string&, const PropertyMap&)> recordShopOpened{
      [this](const std::string& name, const PropertyMap& p) {
        // Other events pass through the same channel and are skipped. ToJson keeps the quotes of a
        // string, so a recorded cause reads "shop_button" with its quotes, and the expected values
        // carry escaped ones.
        if (name == "shop_opened" && p.Find("cause")) causes.push_back(p.Find("cause")->ToJson());
      }};
};

TEST_F(ShopScreen, OverTheHubItSlidesInDrivesTheBarAndClosesBackToTheHubUnderOneLevel) {
  // By now the entrance has ended, so the positions and alphas below are resting values and not
  // samples from the middle of a tween.
  Shop* shop = Open(Location::MainMenu, Tab::SpecialOffers, Cause::Shop_button);
  ASSERT_NE(shop, nullptr);
  ShopPopupTweens* tweens = shop->tweensController.Get();
  EXPECT_EQ(causes, std::vector<std::string>{"\"shop_button\""});
  EXPECT_EQ(back->LockCounter(), 0) << "the entrance's end gave the opening's level back";
  EXPECT_FLOAT_EQ(tweens->buttonClose->LocalPosition().y, -39);
  EXPECT_FLOAT_EQ(tweens->buttonClose->LocalScale().x, 1);
  EXPECT_FLOAT_EQ(tweens->containerShopItems->LocalPosition().y, -265);
  EXPECT_FLOAT_EQ(tweens->spriteScrollPositionBackground->Alpha(), ShopPopupTweens::ScrollBackgroundAlpha);
  EXPECT_FLOAT_EQ(tweens->spriteScrollPositionThumb->Alpha(), 1);
  EXPECT_FLOAT_EQ(tweens->spriteBackground->Alpha(), 0) << "no dimmer over the hub";
  EXPECT_TRUE(bar->tweens->containerCurrencyRubies->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(bar->hud->buttonGold->Enabled());
  EXPECT_TRUE(badge->IsShownInShop());
  EXPECT_EQ(shop->OpenTab(), Tab::SpecialOffers);
  EXPECT_EQ(bar->State(), EnumTopHudState::VisibleCurrenciesOnly) << "the built list shows the currencies only";
  // Taken after the opening, so that only a save made by the close could change the count.
  const size_t savesBefore = Saves();

  // The close takes one lock level at once. The second click and the back press land while the
  // shop is already leaving, and a level taken for either would have no matching release and leave
  // the back key locked.
  shop->buttonClose->SimulateClick();
  EXPECT_EQ(back->LockCounter(), 1);
  shop->buttonClose->SimulateClick();
  PressBack();
  EXPECT_EQ(back->LockCounter(), 1) << "a closing shop takes no second level";
  ASSERT_TRUE(host.RunUntil([&] { return !ShopShown(); }, 60));
  EXPECT_FALSE(badge->IsShownInShop());
  EXPECT_TRUE(bar->hud->buttonGold->Enabled());
  EXPECT_EQ(Saves(), savesBefore) << "nothing bought, nothing saved";
  // The shop is gone before the hub has returned. The bar's full state and the release of the lock
  // are checked only after this wait, because they come with the hub's return.
  StepSeconds(2);
  EXPECT_EQ(bar->State(), EnumTopHudState::VisibleFull);
  EXPECT_EQ(back->LockCounter(), 0) << "the hub's return gave the close's level back";
  // The counter alone doesn't say who holds a level, so the list of holders is checked as well.
  EXPECT_TRUE(back->LockHolders().empty());
  EXPECT_FALSE(bar->tweens->containerCurrencyRubies->GetGameObject()->ActiveSelf());
  EXPECT_EQ(popups->Shop.Get(), nullptr);
}

TEST_F(ShopScreen, TheCauseGoesOutInLowerCaseAndTheSkipTokenCausesLeaveTheVipBadgeAlone) {
  const struct {
    Tab tab;
    Cause cause;
    const char* reported;
    bool badge;
  } cases[] = {
      {Tab::Diamonds, Cause::Hud_gems, "\"hud_gems\"", true},
      {Tab::Gold, Cause::No_coins, "\"no_coins\"", true},
      {Tab::SkipTokens, Cause::Hud_skip_tokens, "\"hud_skip_tokens\"", false},
      {Tab::SkipTokens, Cause::No_skip_tokens, "\"no_skip_tokens\"", false},
  };
  // The four shops open one after another in the same fixture, so each pass also shows that the
  // shop before it left nothing behind. The recorded causes are cleared first, which makes the
  // comparison below cover exactly one opening.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reported);
    causes.clear();
    Shop* shop = Open(Location::Popup, c.tab, c.cause);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(causes, std::vector<std::string>{c.reported});
    EXPECT_EQ(badge->IsShownInShop(), c.badge);
    // Whatever else showed the badge, a skip-token shop does not hide it.
    badge->ShowInShop();
    // With the badge forced on, the close tells the two kinds of shop apart. The diamonds and gold
    // shops hide it, so it reads false, while a skip-token shop leaves it as it is, so it still
    // reads true.
    PressBack();
    ASSERT_TRUE(host.RunUntil([&] { return !ShopShown(); }, 80));
    EXPECT_EQ(badge->IsShownInShop(), !c.badge);
    StepSeconds(1);
    // After a skip-token pass the badge is still on. Without this the next pass would start with
    // it shown and its check after opening would prove nothing.
    badge->HideInShop();
    EXPECT_EQ(back->LockCounter(), 0);
  }
}

TEST_F(ShopScreen, OverAnotherScreenTheDimmerComesFirstAndTheHideGivesTheLevelBack) {
  Shop* shop = Open(Location::Popup, Tab::Chests, Cause::Shop_button);
  ASSERT_NE(shop, nullptr);
  ShopPopupTweens* tweens = shop->tweensController.Get();
  EXPECT_FLOAT_EQ(tweens->spriteBackground->Alpha(), ShopPopupTweens::DimmerAlpha);
  EXPECT_FALSE(bar->tweens->containerCurrencyRubies->GetGameObject()->ActiveSelf()) << "rubies only over the hub";
  EXPECT_EQ(back->LockCounter(), 0);
  // A handle of its own can be tested after the close has begun, without going through the tweens
  // object that belongs to the shop.
  const Engine::Handle<Engine::Sprite> dimmer = tweens->spriteBackground;
  PressBack();
  EXPECT_EQ(back->LockCounter(), 1);
  // The indicator goes first, then the dimmer fades with the parts.
  StepSeconds(0.5);
  ASSERT_TRUE(dimmer);
  // Half a second in, the alpha has to lie strictly between the two ends. A dimmer switched off at
  // once would fail the first check, and one that waits for the parts to finish would fail the
  // second.
  EXPECT_GT(dimmer->Alpha(), 0);
  EXPECT_LT(dimmer->Alpha(), ShopPopupTweens::DimmerAlpha);
  ASSERT_TRUE(host.RunUntil([&] { return !ShopShown(); }, 80));
  EXPECT_EQ(back->LockCounter(), 0) << "given back as the popup hides";
}

TEST_F(ShopScreen, ABackPressWhileACardIsFocusedUnfocusesItAndTheNextOneCloses) {
  Shop* shop = Open(Location::Popup, Tab::Diamonds, Cause::No_gems);
  ASSERT_NE(shop, nullptr);
  // The mode is set directly and no card is really enlarged, so there is nothing to fly back and
  // the mode returns to Scroll within the key press itself. The chest test below covers the path
  // with a real card.
  shop->currentPopupMode = Shop::PopupMode::ItemFocus;
  PressBack();
  EXPECT_EQ(shop->currentPopupMode, Shop::PopupMode::Scroll);
  EXPECT_EQ(back->LockCounter(), 0) << "the shop stays open";
  // The wait would reveal a close that was merely delayed by the unfocus.
  StepSeconds(1);
  EXPECT_TRUE(ShopShown());
  PressBack();
  EXPECT_EQ(back->LockCounter(), 1) << "the key still asks the shop itself to close";
  ASSERT_TRUE(host.RunUntil([&] { return !ShopShown(); }, 80));
}

TEST_F(ShopScreen, ABackPressOnAnEnlargedChestSendsItBackToItsCardAndBuysNothing) {
  // The balance is the witness here: a purchase slipping through would have to take something from
  // the 5000.
  wallet->SetDiamonds(int64_t{5000}, "test", true);
  Shop* shop = Open(Location::MainMenu, Tab::Chests, Cause::Shop_button);
  ASSERT_NE(shop, nullptr);
  UIShopItemsController* list = shop->shopItemsController.Get();
  ASSERT_NE(list, nullptr);
  ASSERT_FALSE(list->itemsChest.empty());
  // The first click on a chest's buy button enlarges the card and puts the shop in ItemFocus. It
  // doesn't buy yet.
  list->itemsChest.front()->buttonBuy->SimulateClick();
  ASSERT_EQ(shop->currentPopupMode, Shop::PopupMode::ItemFocus);
  UIShopItemFocusController* focus = UIShopItemFocusController::Instance();
  ASSERT_NE(focus, nullptr);
  // The handle turns empty once the enlarged copy is destroyed, which the check after the back
  // press relies on. A raw pointer couldn't show that.
  const Engine::Handle<UIShopItemChest> copy = focus->focusedShopItemChest;
  ASSERT_TRUE(copy);
  // Lets the enlarging motion finish, so the back press meets a card at rest.
  StepSeconds(1.2);

  PressBack();
  // Here the mode changes only when the copy has travelled back, so the test has to run until then
  // and not check right after the press.
  ASSERT_TRUE(host.RunUntil([&] { return shop->currentPopupMode == Shop::PopupMode::Scroll; }, 120));
  StepSeconds(0.3);
  EXPECT_FALSE(copy) << "the enlarged copy went back to its card";
  EXPECT_EQ(wallet->Diamonds(), 5000) << "nothing bought";
  EXPECT_TRUE(ShopShown());
  EXPECT_EQ(back->LockCounter(), 0);
  PressBack();
  EXPECT_EQ(back->LockCounter(), 1) << "the next press closes the shop";
  ASSERT_TRUE(host.RunUntil([&] { return !ShopShown(); }, 80));
}

TEST_F(ShopScreen, TheRefreshSpendsDiamondsAndRefreshesUntilNoneAreLeft) {
  // Set before the shop opens, because the price label is read right after the opening and has to
  // show this cost.
  remote.remote["_GAME_REFRESH_DIRECT_DEAL_COST"] = "30";
  wallet->SetDiamonds(70);
  deals->resetsAvailable = 2;
  Shop* shop = Open(Location::Popup, Tab::DirectDeals, Cause::Shop_button);
  ASSERT_NE(shop, nullptr);
  ASSERT_TRUE(Shown(shop->buttonRefreshDailyDeal));
  EXPECT_EQ(shop->labelRefreshDailyDealCost->labelController.nonLocalizedText, "30");

  // With 70 diamonds, a cost of 30 and two refreshes, the first click leaves 40 and one refresh,
  // and the second leaves 10 and none. Each click has to move both numbers together.
  shop->buttonRefreshDailyDeal->SimulateClick();
  EXPECT_EQ(wallet->Diamonds(), 40);
  EXPECT_EQ(static_cast<int32_t>(deals->resetsAvailable), 1);
  EXPECT_TRUE(Shown(shop->buttonRefreshDailyDeal));
  // Stands for any moment when something else holds the back key, such as a popup in motion. The
  // click is dropped, not kept for later: after the unlock the balance is still 40 until the
  // button is clicked again.
  back->Lock();
  shop->buttonRefreshDailyDeal->SimulateClick();
  EXPECT_EQ(wallet->Diamonds(), 40) << "ignored while the back key is locked";
  back->Unlock();
  shop->buttonRefreshDailyDeal->SimulateClick();
  EXPECT_EQ(wallet->Diamonds(), 10);
  EXPECT_EQ(static_cast<int32_t>(deals->resetsAvailable), 0);
  EXPECT_FALSE(Shown(shop->buttonRefreshDailyDeal)) << "gone at once after the last one";
  // Calls the refresh without the button, since hiding the button alone would not stop another
  // caller. The balance stays at 10.
  shop->RefreshDailyDeal();
  EXPECT_EQ(wallet->Diamonds(), 10);

  // A shop opened with none left shows no button at all.
  PressBack();
  ASSERT_TRUE(host.RunUntil([&] { return !ShopShown(); }, 80));
  // Lets the first shop's leftovers settle before the next one is queued.
  StepSeconds(1);
  shop = Open(Location::Popup, Tab::DirectDeals, Cause::Shop_button);
  ASSERT_NE(shop, nullptr);
  EXPECT_FALSE(Shown(shop->buttonRefreshDailyDeal));
}

TEST_F(ShopScreen, ARefreshWithTooFewDiamondsOnlyPromptsAndTheConfirmScrollsToTheDiamonds) {
  // No remote cost is set in this test, so it depends on the default cost being above 99.
  wallet->SetDiamonds(99);
  deals->resetsAvailable = 1;
  Shop* shop = Open(Location::Popup, Tab::DirectDeals, Cause::Shop_button);
  ASSERT_NE(shop, nullptr);
  shop->buttonRefreshDailyDeal->SimulateClick();
  Settle();
  ASSERT_NE(Front(), nullptr);
  ASSERT_EQ(Front()->Type, EnumPopup::Confirmation);
  // The prompt must come before any change: neither the diamonds nor the refresh may be taken when
  // the price can't be paid, and the list stays on the deals until the player answers.
  EXPECT_EQ(wallet->Diamonds(), 99);
  EXPECT_EQ(static_cast<int32_t>(deals->resetsAvailable), 1);
  EXPECT_TRUE(Shown(shop->buttonRefreshDailyDeal));
  EXPECT_EQ(shop->OpenTab(), Tab::DirectDeals);
  // Button 1 is the confirming one. It leads to the diamonds inside the same shop, so no second
  // shop is opened and this one remains shown.
  Click(Front(), 1);
  Settle();
  EXPECT_EQ(shop->OpenTab(), Tab::Diamonds);
  EXPECT_TRUE(ShopShown());
}

TEST_F(ShopScreen, TheGoldBannerSaysHowManyGoldPacksAreLeftToday) {
  shopLogic->SetpurchaseGoldPackLimit(2);
  Shop* shop = Open(Location::MainMenu, Tab::Gold, Cause::Shop_button);
  ASSERT_NE(shop, nullptr);
  auto* timer = shop->GetGameObject()->GetComponentInChildren<UIShopGoldPackTimer>(true);
  ASSERT_NE(timer, nullptr);
  // It stands on the gold section, so a scrolled list carries it with the packs.
  UIShopItemsController* list = shop->shopItemsController.Get();
  ASSERT_NE(list, nullptr);
  ASSERT_FALSE(list->itemsGoldPack.empty());
  EXPECT_TRUE(timer->GetGameObject()->ActiveInHierarchy());
  Engine::Transform* pack = list->itemsGoldPack.front()->GetTransform();
  Engine::Transform* content = list->scrollShopItems->contentContainer.Get();
  // The gap is measured in world space, then the content is moved by 300. A banner parented
  // outside the content would stay behind and the gap would change by that amount.
  const float apart = timer->GetTransform()->Position().x - pack->Position().x;
  content->SetLocalPosition(content->LocalPosition() + Engine::Vector3{-300, 0, 0});
  EXPECT_FLOAT_EQ(timer->GetTransform()->Position().x - pack->Position().x, apart);
  // With two packs left the limit is shown and the clock is off. The two containers exclude each
  // other, and the zero case below swaps them.
  EXPECT_TRUE(timer->containerLimit->ActiveSelf());
  EXPECT_FALSE(timer->containerClock->ActiveSelf());
  EXPECT_FALSE(timer->labelLimit->TextMesh()->Text().empty());
  // The day's last gold pack bought: the banner counts down to the reset instead.
  shopLogic->SetpurchaseGoldPackLimit(0);
  EXPECT_FALSE(timer->containerLimit->ActiveSelf());
  EXPECT_TRUE(timer->containerClock->ActiveSelf());
}

TEST_F(ShopScreen, ClosingSavesOnceAfterAGoldPackOfThisVisit) {
  for (const bool bought : {false, true}) {
    SCOPED_TRACE(bought ? "a gold pack bought" : "nothing bought");
    // A pack bought before this visit does not count.
    shopLogic->goldPackBought = true;
    Shop* shop = Open(Location::Popup, Tab::Gold, Cause::Hud_coins);
    ASSERT_NE(shop, nullptr);
    EXPECT_FALSE(shopLogic->goldPackBought);
    // Stands in for a purchase made while the shop is open. The count is then read before the
    // close, so the difference is one save with a pack and none without.
    shopLogic->goldPackBought = bought;
    const size_t before = Saves();
    shop->buttonClose->SimulateClick();
    ASSERT_TRUE(host.RunUntil([&] { return !ShopShown(); }, 80));
    EXPECT_EQ(Saves() - before, bought ? 1u : 0u);
    StepSeconds(1);
    // Answers the saves still waiting, so no request from this pass is open when the next one
    // starts or the fixture is torn down.
    if (cloud->data)
      while (!cloud->data->pending.empty()) cloud->data->Complete(true);
  }
}

TEST_F(ShopScreen, TheSkipTokenShopRearrangesTheBarAndPutsItBackAfterTheHide) {
  Shop* shop = Open(Location::Popup, Tab::SkipTokens, Cause::Hud_skip_tokens);
  ASSERT_NE(shop, nullptr);
  // In this shop the skip-token counter moves to -215, and after the hide it is back at -20. Its
  // own button and plus sign are off because the shop it would open is already here.
  EXPECT_FLOAT_EQ(bar->tweens->containerCurrencySkipTokens->LocalPosition().x, -215);
  EXPECT_FALSE(bar->hud->colliderButtonSkipTokens->Enabled());
  EXPECT_FALSE(bar->hud->spritePlusSignSkipTokens->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(bar->hud->colliderButtonDiamonds->Enabled());
  EXPECT_TRUE(bar->hud->buttonIndicatorDiamonds->ActiveSelf()) << "the diamonds' frame stays";

  PressBack();
  // The bar starts to leave with the key press, before the shop itself is gone.
  EXPECT_NE(bar->State(), EnumTopHudState::VisibleFull);
  ASSERT_TRUE(host.RunUntil([&] { return bar->State() == EnumTopHudState::Hidden; }, 40));
  // The counters are put back only once the bar is out of sight, one step after it reports Hidden,
  // so the jump from -215 to -20 isn't visible.
  Step();
  EXPECT_FLOAT_EQ(bar->tweens->containerCurrencySkipTokens->LocalPosition().x, -20);
  EXPECT_TRUE(bar->hud->colliderButtonSkipTokens->Enabled());
  EXPECT_FALSE(bar->hud->buttonIndicatorDiamonds->ActiveSelf()) << "the whole diamonds button is off";
  ASSERT_TRUE(host.RunUntil([&] { return !ShopShown(); }, 80));
  StepSeconds(1);
  // The bar comes back with the currencies only, because this shop was opened as a popup and not
  // over the full hub.
  EXPECT_EQ(bar->State(), EnumTopHudState::VisibleCurrenciesOnly);
  EXPECT_EQ(back->LockCounter(), 0);
}

TEST_F(ShopScreen, ABoostShopKeepsTheCountersInFrontAsDisplaysAndGivesThemBack) {
  // The last argument asks for the boost variant. Its counters lose their colliders, so they show
  // amounts but take no clicks, and a negative z brings them in front.
  Shop* shop = Open(Location::Popup, Tab::Diamonds, Cause::No_gems, true);
  ASSERT_NE(shop, nullptr);
  EXPECT_FALSE(bar->hud->colliderButtonDiamonds->Enabled());
  EXPECT_FALSE(bar->hud->colliderButtonGold->Enabled());
  EXPECT_LT(bar->hud->buttonGold->GetTransform()->LocalPosition().z, 0);
  shop->buttonClose->SimulateClick();
  ASSERT_TRUE(host.RunUntil([&] { return !ShopShown(); }, 80));
  // Checked before any further wait: the colliders and the depth have to be restored by the time
  // the shop is hidden, not by a later tween of the bar.
  EXPECT_TRUE(bar->hud->colliderButtonDiamonds->Enabled());
  EXPECT_TRUE(bar->hud->colliderButtonGold->Enabled());
  EXPECT_FLOAT_EQ(bar->hud->buttonGold->GetTransform()->LocalPosition().z, 0);
  StepSeconds(1);
  EXPECT_EQ(bar->State(), EnumTopHudState::Hidden);
}

TEST_F(ShopScreen, ClosedByThePopupManagerItStillGivesTheBarAndTheHubBack) {
  Shop* shop = Open(Location::MainMenu, Tab::Gold, Cause::Hud_coins);
  ASSERT_NE(shop, nullptr);
  // Makes sure the badge was on at all, otherwise the later check that it is gone would pass
  // without proving anything.
  ASSERT_TRUE(badge->IsShownInShop());
  // This skips the shop's own closing motion, so whatever that motion normally hands back has to
  // be returned on the hide path instead.
  popups->CloseAllPopups();
  Settle();
  StepSeconds(2);
  EXPECT_FALSE(badge->IsShownInShop()) << "the badge leaves with the shop although its exit never ran";
  EXPECT_TRUE(bar->hud->buttonGold->Enabled());
  EXPECT_EQ(bar->State(), EnumTopHudState::VisibleFull);
  EXPECT_FALSE(bar->tweens->containerCurrencyRubies->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(hub->tweens->isVisible);
  EXPECT_EQ(back->LockCounter(), 0);
}

TEST_F(ShopScreen, ClosedByThePopupManagerOnItsWayOutItGivesEverythingBackOnce) {
  Shop* shop = Open(Location::MainMenu, Tab::Gold, Cause::Hud_coins);
  ASSERT_NE(shop, nullptr);
  shop->buttonClose->SimulateClick();
  // Long enough for the exit to have started and taken its lock level, and short enough that the
  // shop is still shown. The manager's close then cuts in halfway, so both paths try to clean up.
  StepSeconds(0.2);
  ASSERT_TRUE(ShopShown()) << "still on its way out";
  popups->CloseAllPopups();
  Settle();
  StepSeconds(2);
  EXPECT_FALSE(ShopShown());
  EXPECT_FALSE(badge->IsShownInShop());
  EXPECT_TRUE(bar->hud->buttonGold->Enabled());
  EXPECT_EQ(bar->State(), EnumTopHudState::VisibleFull);
  EXPECT_FALSE(bar->tweens->containerCurrencyRubies->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(hub->tweens->isVisible);
  // The level taken by the click must not be lost when the exit is cut short. A leftover would
  // show in the counter or among the holders.
  EXPECT_EQ(back->LockCounter(), 0);
  EXPECT_TRUE(back->LockHolders().empty());
}

TEST_F(ShopScreen, HiddenBeforeItsItemsAreBuiltItNeverStartsItsEntrance) {
  popups->ShowShop(Location::MainMenu, Tab::Gold, Cause::Hud_coins, false, {}, {}, false);
  // Stops at the first step where the shop exists. Open can't be used here, since it waits for the
  // built list and would run past the moment under test.
  ASSERT_TRUE(host.RunUntil([&] { return Current() != nullptr; }, 40));
  ASSERT_FALSE(Current()->itemsBuilt);
  // Hides the popup directly while the list is still unbuilt. An entrance started by a late build
  // would turn the badge on, disable the gold button and reduce the bar to the currencies, and the
  // checks below rule out each of these.
  popups->Shop->Hide({}, true, Engine::Ease::InBack, 0.35f, true);
  Settle();
  StepSeconds(2);
  EXPECT_FALSE(ShopShown());
  EXPECT_FALSE(badge->IsShownInShop());
  EXPECT_TRUE(bar->hud->buttonGold->Enabled());
  EXPECT_EQ(bar->State(), EnumTopHudState::VisibleFull);
  EXPECT_EQ(back->LockCounter(), 0);
}

}  // namespace
