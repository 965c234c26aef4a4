// The top bar's taps: the four shop shortcuts with their gates, the
// inventory and over-popup paths, the settings button, the social buttons,
// both badges, the button switches, and the shop's closing.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/scenes/VARNScenesManager.h"
#include "engine/device/Device.h"
#include "net/social/FriendsManager.h"
#include "screens/clans/ClansViewManager.h"
#include "engine/tween/Tweens.h"
#include "screens/hub/MainMenuTweens.h"
#include "screens/inventory/InventoryPopupControllerNew.h"
#include "screens/shop/ShopPopupController.h"
#include "screens/social/FriendsPopupController.h"
#include "screens/social/MailboxManager.h"
#include "core/Core.h"
#include "net/server/MultiplayerState.h"
#include "net/cloud/CloudClient.h"
#include "net/cloud/mailbox/MailboxModule.h"
#include "tests/app/popups/PopupFixture.h"
#include "tests/screens/hub/HubScreenFixture.h"
#include "tests/screens/hub/TopHudFixture.h"
#include "tests/support/CloudUsers.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/ShippedCoreHost.h"
#include "state/SharedManager.h"

namespace {

using namespace Quenthal;
using PopupTests::PopupFixture;
using Shop = ShopPopupController;
using User = TarvoskCloud::Friends::User;
using TestSupport::Named;
using PopupTests::Action;

// Puts a hub screen and a top bar on the popup fixture, which supplies the popup manager, the back
// key's lock and the stepping helpers. Both are optionals because they can be built only after the
// base SetUp has run.
class TopHudShortcuts : public PopupFixture {
 protected:
  void SetUp() override {
    PopupFixture::SetUp();
    hub.emplace();
    hubScreen = hub->tweens;
    bar.emplace();
    // Tests start from a full, resting bar. Without this the bar would be hidden, and the skip
    // token shortcut takes another path then.
    bar->tweens->InHudFullInstantly();
    Step();
  }
  void TearDown() override {
    // The culture name is an override for the whole process, so it is cleared after every test,
    // whether or not that test set one.
    Engine::Device::SetCurrentCultureName(std::nullopt);
    // The online gate of the social buttons starts the core on first use.
    Orvandel::Core::Reset();
    PopupFixture::TearDown();
  }
  // The shop that is showing, or null.
  ShopPopupController* OpenShop() const {
    // Only the front popup is looked at: a shop covered by another popup gives null too.
    PopupController* front = Front();
    return front && front->Type == EnumPopup::Shop ? front->GetComponent<ShopPopupController>() : nullptr;
  }
  // Lets the hub slide out and the shop queue settle.
  void Wait() {
    // The time has to pass before settling, because the shop is asked for only when the slide has
    // ended.
    StepSeconds(0.5);
    Settle();
  }
  // Closes the showing shop once its own entrance has ended.
  void CloseShop() {
    StepSeconds(0.5);
    // A failed ASSERT leaves this helper only; the calling test goes on with its next line.
    ASSERT_NE(OpenShop(), nullptr);
    OpenShop()->GetComponent<PopupController>()->HideClick();
    Wait();
  }
  // Counts the shops among all the popups and not just the front one, so a second shop opened
  // underneath is noticed. One already being destroyed can still be a child for a while and is
  // left out.
  int32_t Shops() const {
    int32_t n = 0;
    for (int32_t i = 0; i < Children(); ++i)
      if (auto* p = popups->PopupsParent->GetTransform()->GetChild(i)->GetGameObject()->GetComponent<PopupController>())
        n += p->Type == EnumPopup::Shop && !p->IsBeingDestroyed();
    return n;
  }
  // Checks how the front shop was opened and that it is the only one. Call it after Wait, when the
  // queue has produced the shop.
  void ExpectShop(Shop::PopupLocation location, Shop::StartingTab tab, Shop::Cause cause, bool characterTweens) {
    ShopPopupController* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->currentPopupLocation, location);
    EXPECT_EQ(shop->startingTab, tab);
    EXPECT_EQ(shop->cause, cause);
    EXPECT_EQ(shop->executeCharacterTweens, characterTweens);
    EXPECT_FALSE(shop->boostPopup) << "a counter is no prompt: the bar's buttons stay as the shop sets them";
    EXPECT_EQ(Shops(), 1);
  }

  // Declared first, so it is there before the hub and the bar are built and is destroyed after
  // them.
  Testing::RemoteParametersFake remote;
  std::optional<Testing::HubScreen> hub;
  // Not owned. The pointer is also the target under which the hub's slide is looked up in Tweens.
  MainMenuTweens* hubScreen = nullptr;
  std::optional<Testing::TopBar> bar;
};

// The rows share one bar, so each has to hand it back as it found it: the full state and the lock
// count of 0 checked at the end are what the next row starts from.
TEST_F(TopHudShortcuts, TheCounterShortcutsOpenTheirTabUnlessTheBackKeyIsLocked) {
  struct Case {
    const char* name;
    std::function<Engine::UIItem*()> button;
    Shop::StartingTab tab;
    Shop::Cause cause;
  };
  const Case cases[] = {
      {"gold", [&] { return bar->hud->buttonGold.Get(); }, Shop::StartingTab::Gold, Shop::Cause::Hud_coins},
      {"diamonds", [&] { return bar->hud->buttonDiamonds.Get(); }, Shop::StartingTab::Diamonds,
       Shop::Cause::Hud_gems},
      {"rubies", [&] { return bar->hud->buttonRubies.Get(); }, Shop::StartingTab::Rubies, Shop::Cause::Hud_rubies},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The locked tap is dropped, not kept for later: after Unlock only the second tap opens a
    // shop, and the count of one in ExpectShop would catch an extra one.
    back->Lock();
    c.button()->SimulateClick();
    Wait();
    EXPECT_EQ(OpenShop(), nullptr) << "locked: nothing";
    back->Unlock();

    c.button()->SimulateClick();
    // Read without a step in between: the tap itself takes the lock level, starts the slide and
    // puts the bar in Tweening.
    EXPECT_EQ(back->LockCounter(), 1);
    EXPECT_TRUE(Engine::Tweens::IsTweening(hubScreen)) << "the hub slides out first";
    EXPECT_FALSE(hubScreen->isVisible);
    EXPECT_EQ(bar->State(), EnumTopHudState::Tweening);
    Wait();
    ExpectShop(Shop::PopupLocation::MainMenu, c.tab, c.cause, false);
    EXPECT_EQ(bar->State(), EnumTopHudState::VisibleCurrenciesOnly);
    EXPECT_FALSE(bar->hud->buttonGold->Enabled()) << "the shop switches the counters off while open";

    // Closing hands the bar and the hub back.
    CloseShop();
    EXPECT_TRUE(bar->hud->buttonGold->Enabled());
    EXPECT_EQ(bar->State(), EnumTopHudState::VisibleFull);
    EXPECT_EQ(back->LockCounter(), 0);
  }
}

TEST_F(TopHudShortcuts, OverTheInventoryTheShortcutHidesItFirstAndOnlyItsActionRuns) {
  // The inventory is put together by hand, and popups->Inventory is read only after IsOpen has
  // confirmed that the screen came up.
  Engine::GameObject* screen = Engine::GameObject::Create("Inventory");
  screen->AddComponent<PopupController>();
  screen->AddComponent<InventoryPopupControllerNew>();
  popups->ShowInventory(nullptr, 0);
  Wait();
  ASSERT_TRUE(InventoryPopupControllerNew::IsOpen());
  PopupController* inventory = popups->Inventory.Get();
  // Counts an outside listener to the inventory's hide. It has to stay at 0: on a hide started by
  // a shortcut, the shortcut's own action runs in place of the listeners.
  int otherHides = 0;
  inventory->SubscribeToOnHide(Action([&] { ++otherHides; }));

  bar->hud->buttonGold->SimulateClick();
  Wait();
  EXPECT_FALSE(inventory->IsVisible());
  // The inventory is gone by the time the shop opens, so the location is MainMenu as from the bare
  // hub, but here the character tweens are on.
  ExpectShop(Shop::PopupLocation::MainMenu, Shop::StartingTab::Gold, Shop::Cause::Hud_coins, true);
  EXPECT_EQ(otherHides, 0);
  // Over the hub the entrance ends once the shortcut row has risen.
  StepSeconds(1.5);
  EXPECT_EQ(back->LockCounter(), 0) << "the entrance's end gave the shortcut's level back";
}

TEST_F(TopHudShortcuts, OverHeroSelectionSkinsOrTheWheelTheShopOpensOverThePopupOnce) {
  for (EnumPopup kind : {EnumPopup::CharactersSelection, EnumPopup::SkinsSelection, EnumPopup::WheelOfFortune}) {
    SCOPED_TRACE(EnumName(kind));
    // An ordinary info popup stands in for all three kinds. Its Type is overwritten once it shows,
    // which is enough to send the shortcut down the path that opens the shop over the popup and
    // leaves that popup where it is.
    Info("under");
    Settle();
    ASSERT_NE(Front(), nullptr);
    Front()->Type = kind;
    bar->hud->buttonDiamonds->SimulateClick();
    EXPECT_TRUE(Engine::Tweens::IsTweening(hubScreen)) << "the hub still slides out behind";
    Wait();
    ExpectShop(Shop::PopupLocation::Popup, Shop::StartingTab::Diamonds, Shop::Cause::Hud_gems, true);
    StepSeconds(0.5);
    EXPECT_TRUE(back->LockHolders().empty()) << "the entrance gave the shortcut's levels back";
    // Puts things back for the next kind: the popups go, ForceUnlock drops any lock level still
    // held, and the bar returns to full without a sequence.
    popups->CloseAllPopups();
    Wait();
    back->ForceUnlock();
    bar->tweens->InHudFullInstantly();
  }
}

TEST_F(TopHudShortcuts, TheSkipTokenShortcutActsWhileLockedAndOpensOnceTheBarIsHidden) {
  // Unlike the other counters, this one ignores the lock. The test holds one level and the tap
  // adds its own, which makes 2; when the entrance gives the tap's level back, 2 - 1 = 1 remains.
  back->Lock();
  bar->hud->buttonSkipTokens->SimulateClick();
  EXPECT_EQ(back->LockCounter(), 2);
  // 0.3 s is still inside the hide, so nothing may be queued yet.
  StepSeconds(0.3);
  EXPECT_EQ(popups->Queue().size(), 0u) << "the shop waits for the hide";
  // Stops at the first sign of the shop, so the bar's state can be read at that moment. A fixed
  // wait would run on to where the shop has already brought the currencies back.
  ASSERT_TRUE(host.RunUntil([&] { return !popups->Queue().empty() || OpenShop(); }, 40));
  EXPECT_EQ(bar->State(), EnumTopHudState::Hidden) << "asked for once the bar is hidden";
  Wait();
  ExpectShop(Shop::PopupLocation::Popup, Shop::StartingTab::SkipTokens, Shop::Cause::Hud_skip_tokens, false);
  // The entrance's end, after the list's build, gives the shortcut's level
  // back; closing at Popup leaves the level someone else holds alone.
  StepSeconds(1.5);
  EXPECT_EQ(bar->State(), EnumTopHudState::VisibleCurrenciesOnly) << "the built list shows the currencies";
  EXPECT_EQ(back->LockCounter(), 1);
  EXPECT_TRUE(back->LockHolders().empty()) << "only the unowned level of the test is left";
  CloseShop();
  EXPECT_EQ(back->LockCounter(), 1);
  // A shop opened at Popup leaves the bar on currencies only when it closes, where one opened at
  // MainMenu returns it to full.
  EXPECT_EQ(bar->State(), EnumTopHudState::VisibleCurrenciesOnly);
  back->Unlock();
}

TEST_F(TopHudShortcuts, WithTheBarAlreadyHiddenTheSkipTokenShopOpensAtOnce) {
  // Hiding a bar that is already hidden starts no sequence, and a sequence that does not start
  // makes no callback. The shortcut therefore cannot wait for one here, and the request is queued
  // within the tap itself.
  bar->tweens->PrepareHUD(false);
  ASSERT_EQ(bar->State(), EnumTopHudState::Hidden);
  bar->hud->buttonSkipTokens->SimulateClick();
  EXPECT_EQ(popups->Queue().size(), 1u);
  Wait();
  ExpectShop(Shop::PopupLocation::Popup, Shop::StartingTab::SkipTokens, Shop::Cause::Hud_skip_tokens, false);
}

TEST_F(TopHudShortcuts, TheRegionRuleKeepsTheRubiesCounterInertAndDisabled) {
  // The parameter is a comma-separated list. The culture zh-CN has the region CN, which matches
  // the second entry of "HK, cn" despite the space and the lower case.
  remote.remote["_GAME_CHINESE_DEVICE_REGION"] = "HK, cn";
  Engine::Device::SetCurrentCultureName("zh-CN");
  ASSERT_TRUE(SharedManager::IsChineseDeviceRegionForPurchases());
  bar->hud->buttonRubies->SimulateClick();
  Wait();
  EXPECT_EQ(OpenShop(), nullptr);
  // The refusal comes before the lock is taken. A level left behind by a tap that opens nothing
  // would have no entrance to give it back.
  EXPECT_EQ(back->LockCounter(), 0);
  // Switching all counters off and on again is the obvious way to revive the rubies button by
  // mistake: gold has to come back, rubies must not.
  bar->hud->DisableCurrencyButtons();
  bar->hud->EnableCurrencyButtons();
  EXPECT_TRUE(bar->hud->buttonGold->Enabled());
  EXPECT_FALSE(bar->hud->buttonRubies->Enabled());
  // Moving the rubies to the front and back must not switch the button on either.
  bar->hud->RubiesToFrontOnVipOffer();
  bar->hud->RubiesResetZpos();
  EXPECT_FALSE(bar->hud->buttonRubies->Enabled());
  bar->tweens->PrepareHUD(false);
  EXPECT_FALSE(bar->tweens->spritePlusSignRubies->GetGameObject()->ActiveSelf());
}

TEST_F(TopHudShortcuts, SettingsOpenOnceAndNeverInTheFight) {
  auto* scenes = Engine::GameObject::Create("Scenes")->AddComponent<VARNScenesManager>();
  // The gate reads the current scene's name, so writing the name is enough and no scene is loaded.
  scenes->currentSceneName = "FightScene";
  bar->hud->buttonSettings->SimulateClick();
  Settle();
  EXPECT_EQ(popups->NumberOfVisiblePopups(), 0);
  // An accepted tap sets this flag, and it bars a second opening until the popup has closed. If
  // the refused tap set it, the tap from Main_Scene below would be refused as well.
  EXPECT_FALSE(bar->hud->isMainMenuVisible);

  scenes->currentSceneName = "Main_Scene";
  bar->hud->buttonSettings->SimulateClick();
  EXPECT_TRUE(bar->hud->isMainMenuVisible);
  Settle();
  ASSERT_NE(Front(), nullptr);
  EXPECT_EQ(Front()->Type, EnumPopup::Options);
  // Takes the lock out of the picture, so only the flag can stop the second opening.
  back->ForceUnlock();
  bar->hud->OpenMainMenu();
  Settle();
  EXPECT_EQ(popups->NumberOfVisiblePopups(), 1) << "not while it is open";
  // Gives the entrance time to end before the popup is asked to hide.
  StepSeconds(0.5);
  Front()->HideClick();
  Settle();
  StepSeconds(0.5);
  EXPECT_FALSE(bar->hud->isMainMenuVisible);
  bar->hud->buttonSettings->SimulateClick();
  Settle();
  EXPECT_EQ(popups->NumberOfVisiblePopups(), 1) << "again once it closed";
}

TEST_F(TopHudShortcuts, TheSocialButtonsOpenTheirPopupsAndTheClanPanel) {
  // The chat button opens the clan panel and no popup, so the panel has to exist before the tap.
  auto* clans = Engine::GameObject::Create("Clans")->AddComponent<ClansViewManager>();
  bar->hud->chatButton->SimulateClick();
  EXPECT_TRUE(clans->IsActive());
  EXPECT_EQ(back->LockCounter(), 0) << "the chat takes no lock";
  bar->hud->friendsButton->SimulateClick();
  EXPECT_EQ(back->LockCounter(), 1);
  Settle();
  EXPECT_EQ(Front()->Type, EnumPopup::Friends);
  StepSeconds(0.5);
  EXPECT_EQ(back->LockCounter(), 0) << "the entrance gave the tap's level back";
  popups->CloseAllPopups();
  Settle();
  bar->hud->mailboxButton->SimulateClick();
  EXPECT_EQ(back->LockCounter(), 1);
  Settle();
  EXPECT_EQ(Front()->Type, EnumPopup::MailBox);
  // Gone in its entrance, the mailbox gives the tap's level back with it.
  Engine::Object::Destroy(Front()->GetGameObject());
  StepSeconds(0.5);
  EXPECT_EQ(back->LockCounter(), 0);
  EXPECT_TRUE(back->LockHolders().empty());
}

TEST_F(TopHudShortcuts, TheFriendsBadgeCountsUnseenInvitations) {
  auto* label = bar->hud->friendsNotyficationText.Get();
  bar->hud->Refresh();
  EXPECT_FALSE(bar->hud->friendsNotyfication->ActiveSelf()) << "no friends module: hidden";

  // Declared before the core host, so the module is there when the core starts and is destroyed
  // after it.
  TestSupport::CoreFriendsModule friendsModule;
  Testing::ShippedCoreHost core(host);
  ASSERT_TRUE(core.Started());
  TarvoskCloud::Friends::FriendsModule* module = TestSupport::CoreFriendsModule::Stopped();
  ASSERT_TRUE(module);
  bar->hud->Refresh();
  EXPECT_FALSE(bar->hud->friendsNotyfication->ActiveSelf()) << "the module stopped: hidden";
  module->Initialize();
  TarvoskCloud::Friends::FriendsModule& friends = *module;
  bar->hud->Refresh();
  EXPECT_FALSE(bar->hud->friendsNotyfication->ActiveSelf()) << "0: hidden";
  friends.receivedInvitations = {Named("u1", "Ana")};
  Zuli2Social::FriendsManager::FriendsDataModified.Raise();
  EXPECT_TRUE(bar->hud->friendsNotyfication->ActiveSelf());
  EXPECT_EQ(label->labelController.nonLocalizedText, "1");
  // The call is made for its effect as well as its result: with true it marks the listed
  // invitations as seen. When u2 arrives, 2 received less 1 seen leaves 1 on the badge.
  EXPECT_EQ(FriendsPopupController::CanShowRequestsIndicator(&friends.receivedInvitations, true), 1);
  friends.receivedInvitations.push_back(Named("u2", "Ben"));
  Zuli2Social::FriendsManager::FriendsDataModified.Raise();
  EXPECT_EQ(label->labelController.nonLocalizedText, "1") << "the seen one no longer counts";
  EXPECT_EQ(FriendsPopupController::CanShowRequestsIndicator(nullptr, false), 0);
  // With u3 there would be 2 unseen invitations, so a label still reading "1" shows that the event
  // was not heard.
  bar->bar->SetActive(false);
  friends.receivedInvitations.push_back(Named("u3", "Cai"));
  Zuli2Social::FriendsManager::FriendsDataModified.Raise();
  EXPECT_EQ(label->labelController.nonLocalizedText, "1") << "a disabled bar does not listen";
}

TEST_F(TopHudShortcuts, TheMailboxBadgeShowsWhileAMessageIsUnread) {
  EXPECT_FALSE(bar->hud->mailboxNotyfication->ActiveSelf());
  TestSupport::CoreMailboxModule mailboxModule;
  Testing::ShippedCoreHost core(host);
  ASSERT_TRUE(core.Started());
  auto* module = Orvandel::Core::GetService<TarvoskCloud::Mailbox::MailboxModule>();
  ASSERT_TRUE(module);
  // The mailbox manager sees the cloud come up (for the stored player).
  OPLUX::MultiplayerState::isInitialized = true;
  // Init has to come before the raise, since an event reaches only those who listen at that
  // moment.
  Zuli2Social::MailboxManager::Init();
  TarvoskCloud::Client::Connected.Raise();
  const auto mail = [](const char* timestamp, bool read) {
    TarvoskCloud::Mailbox::Message message;
    message.timestamp = timestamp;
    message.read = read;
    return message;
  };
  struct Case {
    const char* name;
    // No mailbox and a mailbox without messages are different values, and both keep the badge
    // hidden.
    std::optional<TarvoskCloud::Mailbox::MailboxData> mails;
    bool shown;
  };
  // The order matters: "all read" follows the row that shows the badge, so it proves that the
  // badge is switched off again and not merely left hidden.
  const Case cases[] = {
      {"no mailbox", std::nullopt, false},
      {"empty list", TarvoskCloud::Mailbox::MailboxData{}, false},
      {"one unread", TarvoskCloud::Mailbox::MailboxData{{}, {mail("1", true), mail("2", false)}}, true},
      {"all read", TarvoskCloud::Mailbox::MailboxData{{}, {mail("1", true), mail("2", true)}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Replacing the data alone changes nothing on screen; the badge follows the event raised after
    // it.
    module->mailbox = c.mails;
    module->MailboxRefreshed.Raise();
    EXPECT_EQ(bar->hud->mailboxNotyfication->ActiveSelf(), c.shown);
  }
}

TEST_F(TopHudShortcuts, ASwitchedOffShortcutKeepsWhatItWasNotAskedToHide) {
  TopHUDController* hud = bar->hud;
  // The two calls pass opposite flags. With (true, false) the frame and the plus sign stay and the
  // hit area goes off; with (false, true) the frame and the plus sign go and the hit area stays.
  hud->DisableDiamondsButton(true, false);
  EXPECT_TRUE(hud->buttonIndicatorDiamonds->ActiveSelf());
  EXPECT_TRUE(hud->spritePlusSignDiamonds->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(hud->colliderButtonDiamonds->Enabled());
  hud->EnableDiamondsButton();
  hud->DisableGoldButton(false, true);
  EXPECT_FALSE(hud->buttonIndicatorGold->ActiveSelf());
  EXPECT_FALSE(hud->spritePlusSignGold->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(hud->colliderButtonGold->Enabled());
  // Enabling brings back the frame and the plus sign that the call above hid, so the caller need
  // not remember which flags it passed.
  hud->EnableGoldButton();
  EXPECT_TRUE(hud->buttonIndicatorGold->ActiveSelf());
  EXPECT_TRUE(hud->spritePlusSignGold->GetGameObject()->ActiveSelf());
  hud->SkipTokensToFront();
  // The lower z is the one in front: -195 while raised, -5 after the reset.
  EXPECT_EQ(hud->buttonSkipTokens->GetTransform()->LocalPosition().z, -195);
  hud->SkipTokensResetZpos();
  EXPECT_EQ(hud->buttonSkipTokens->GetTransform()->LocalPosition().z, -5);
}

}  // namespace
