// The item details buttons as a player presses them in the booted hub: use,
// the upgrades and evolve with their flows and skips, smelting and its
// flying ingots, and the forge's select/deselect.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "app/widgets/icons/ItemIcon.h"
#include "balance/calculator/UpgradeCosts.h"
#include "balance/utils/VARNExtensions.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/TextMesh.h"
#include "screens/crafting/MythicForgePopupController.h"
#include "screens/crafting/UIMythicItemsController.h"
#include "screens/hub/CurrencyAnimationManager.h"
#include "screens/hub/TopHUDController.h"
#include "screens/inventory/ItemDetailsPopupController.h"
#include "screens/tutorial/MentorController.h"
#include "screens/tutorial/UITutorialElementsManager.h"
#include "state/SharedManagerNeighbours.h"
#include "tests/screens/inventory/InventoryScreenFixture.h"
#include "tests/support/NetworkReachabilityFake.h"
#include "tests/support/RosterStates.h"
#include "tests/support/ShippedCoreHost.h"
#include "tests/support/UITutorialElementParts.h"

namespace Quenthal {
namespace {

using C = EnumClass;
using R = EnumItemRarity;
using T = EnumItemType;
using Details = ItemDetailsPopupController;

// Opens the item details popup in a running hub, calls its button handlers and checks what they
// leave in the shared inventory, the back key's lock, the mentor and the ingot counter. A test
// takes a live inventory entry, sets its level and parts, opens the details on it, calls a TryTo
// method and steps the host until the effect is due. Host, inventory and popups outlive a loop's
// round, so each round writes the fields it depends on and closes the details before the next one
// opens them.
class ItemDetailsActions : public Testing::InventoryScreenFixture {
 protected:
  void SetUp() override {
    // A fatal failure inside the base SetUp only returns from that function. The macro ends this
    // one too, before the core is built on a host that did not come up.
    ASSERT_NO_FATAL_FAILURE(InventoryScreenFixture::SetUp());
    // The tutorial counter and flags live in the core's cloud save.
    core = std::make_unique<Testing::ShippedCoreHost>(host);
    // The counter and the flag written below go through the core, so it has to be running first.
    ASSERT_TRUE(core->Started());
    SharedManager::IsOfflineGameMode = false;
    // The roster leaves Shinobi out, which the use test relies on for its item of a class outside
    // the party.
    Testing::SetRosterStates({{C::WeaponShield, 2}, {C::Archer, 2}, {C::Mage, 2}});
    network.Set(true);
    // The callback captures this, so TearDown resets the entry before anything else and it cannot
    // outlive the fixture.
    noInternet.emplace(SharedManagerNeighbours::ShowNoInternetPopup, [this] { ++noInternetPopups; });
    // Counter 3 together with the done flag puts a test past the upgrade tutorial. Tests about the
    // tutorial write 1 or 2 themselves.
    SetTutorialCounter(3);
    Save().SetBoolFromCore(Details::UpgradeDoneKey, true);
    ScriptInput();
    heroClass = Hero(0)->HeroClass();
    // The starting inventory: one entry per class, type and rarity.
    shared->LoadInventoryObjects(0);
    // Plenty of gold, so that price limits nothing by default. The partial smelting test lowers it
    // for its own purpose.
    shared->SetGold(1e8f);
  }
  void TearDown() override {
    // Undone in reverse dependency order: the input source is cleared through the host's runtime
    // and the core was built on the host, so both go before the base TearDown takes its turn.
    noInternet.reset();
    Engine::InputSystem::Install(host.GetRuntime()).SetSource(nullptr);
    core.reset();
    InventoryScreenFixture::TearDown();
  }

  static VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }
  static void SetTutorialCounter(int32_t counter) { Save().SetIntFromCore(Details::ChestOpenedKey, counter); }
  static VARNBackButtonManager* Back() { return VARNBackButtonManager::Instance(); }

  // Returns the inventory's own entry, not a snapshot: tests write its fields to set a case up and
  // read them back after the handler ran. The lookup wants rarity and type before class, so the
  // arguments change order here.
  std::shared_ptr<JsonEntity_Item> Entry(C cls, R rarity, T type) const {
    return shared->GetEntityFromInventory(rarity, type, cls);
  }
  // An entry of the hub hero's class that it does not wear.
  std::shared_ptr<JsonEntity_Item> Unworn(T type, R rarity, int32_t level, int64_t parts) {
    auto entry = Entry(heroClass, rarity, type);
    if (entry) {
      entry->IsEquiped = false;
      entry->ItemLevel = level;
      entry->ItemQuantity = parts;
    }
    return entry;
  }

  // The details of an item opened as its icon opens them, the entrance over.
  Details* Open(const JsonEntity_Item& item, bool selectionMode = false) {
    VARNPopupManager::Instance()->ShowItemDetailsNew(item, false, {}, {}, false, {}, selectionMode);
    // Waits for the popup's own animation, the details' tweens and the back key's lock. Because
    // the lock must be free, a later isLocked() in a test can be put down to the flow it started,
    // and a lock left over from an earlier round shows up as a null return.
    const bool in = host.RunUntil(
        [] {
          const Details* details = Details::Instance();
          const PopupController* popup = details ? details->popupController.Get() : nullptr;
          return details && popup && popup->IsVisible() && !popup->IsWhileAnimation() && details->tweensController &&
                 !details->tweensController->isTweening && !Back()->isLocked();
        },
        400);
    return in ? Details::Instance() : nullptr;
  }
  // The details are gone from the screen within a second.
  bool ClosesWithin1s() {
    // Steps the full second before looking, even when the popup is expected to stay, so callers
    // also use it to let time pass. Details that no longer exist count as closed.
    host.StepSeconds(1);
    const Details* details = Details::Instance();
    const PopupController* popup = details ? details->popupController.Get() : nullptr;
    return !popup || !popup->IsVisible();
  }

  MentorController* Mentor() const { return MentorController::Instance(); }
  // The voice id of what the mentor says, which is its text's key; empty
  // while hidden.
  std::string Said() const {
    const MentorController* mentor = Mentor();
    return mentor && mentor->currentMentorState != EnumMentorState::Hidden ? mentor->currentAudioID : "";
  }
  void SendMentorAway() {
    // The second after Hide lets the mentor leave, so that Said() in the next round does not
    // report the previous round's line.
    if (MentorController* mentor = Mentor()) mentor->Hide();
    host.StepSeconds(1);
  }

  // A levelled common helmet holding exactly the parts its upgrade or evolve
  // needs, its rare next rarity owned, open in the details.
  struct ReadyFlow {
    Details* details = nullptr;
    std::shared_ptr<JsonEntity_Item> entry;
    std::shared_ptr<JsonEntity_Item> next;
  };
  ReadyFlow OpenReadyFor(bool evolve) {
    ReadyFlow ready{nullptr, Unworn(T::Helmet, R::Common, 1, 0), Unworn(T::Helmet, R::Rare, 0, 1)};
    // An empty result has a null details pointer, which is the one member callers assert on before
    // they use the rest.
    if (!ready.entry || !ready.next) return {};
    ready.details = Open(*ready.entry);
    if (!ready.details) return {};
    // The costs are read from the opened details, so the parts can only be set afterwards. Refresh
    // then makes the buttons take the new quantity into account.
    ready.entry->ItemQuantity = evolve ? ready.details->evolveCostParts : ready.details->upgradeCostParts;
    ready.details->Refresh();
    return ready;
  }

  Engine::TestHost& Host() { return host; }

  std::unique_ptr<Testing::ShippedCoreHost> core;
  TestSupport::NetworkReachabilityFake network;
  std::optional<NeighbourEntry<void()>> noInternet;
  int noInternetPopups = 0;
  C heroClass = C::WeaponShield;
};

// ---- Use ---------------------------------------------------------------------------------

TEST_F(ItemDetailsActions, UseTellsWhyItCannotEquipOrQueuesTheItemAndCloses) {
  struct Case {
    const char* name;
    bool worn;
    C cls;  // Count: the hub hero's class
    int32_t level;
    int64_t parts;
    const char* said;
    bool closes;
  };
  // Level 0 with 0 parts is an item never found, while level 0 with 2 parts is already owned and
  // may be used. For a class outside the party the mentor stays silent and the details stay open.
  const Case cases[] = {
      {"worn", true, C::Count, 1, 1, "ID_ITEM_IS_ALREADY_EQUIPPED", false},
      {"class outside the party", false, C::Shinobi, 1, 3, "", false},
      {"never found", false, C::Count, 0, 0, "ID_CANT_USE_ITEM", false},
      {"owned, no inventory open", false, C::Count, 0, 2, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The rows with Count all get the same epic helmet entry, so every round writes the worn flag,
    // level and parts anew instead of building on the row before.
    auto entry = Entry(c.cls == C::Count ? heroClass : c.cls, R::Epic, T::Helmet);
    ASSERT_NE(entry, nullptr);
    entry->IsEquiped = c.worn;
    entry->ItemLevel = c.level;
    entry->ItemQuantity = c.parts;
    // Emptied so that an entry queued by an earlier row cannot pass for this row's.
    shared->listToEquip.clear();
    Details* details = Open(*entry);
    ASSERT_NE(details, nullptr);
    details->TryToUse();
    EXPECT_EQ(Said(), c.said);
    EXPECT_EQ(ClosesWithin1s(), c.closes);
    // Compares the shared pointers, so the queue must hold this very entry and not another with
    // equal fields.
    const bool queued = !shared->listToEquip.empty() && shared->listToEquip.back() == entry;
    EXPECT_EQ(queued, c.closes) << "only a use with no inventory open queues the item";
    if (c.closes) {
      EXPECT_TRUE(entry->IsEquiped) << "the queued entry is marked worn";
    }
    SendMentorAway();
    // The refused uses leave the details open. They are closed by hand so that the next row opens
    // its own item.
    if (!c.closes) {
      details->InitiateHidePopup();
      ASSERT_TRUE(ClosesWithin1s());
    }
    entry->IsEquiped = false;
  }
}

TEST_F(ItemDetailsActions, UseFromTheInventoryPutsTheItemOnTheHeroOnceTheDetailsClose) {
  // The qualifier is needed because the Open declared in this fixture hides the base class's one,
  // which opens the inventory.
  ASSERT_NE(InventoryScreenFixture::Open(0), nullptr);
  const R worn = Hero(0)->WornRarity(T::Armor);
  // The new rarity must differ from the worn one or the swap could not be seen: a hero in
  // legendary armor gets epic, any other gets legendary.
  const R other = worn == R::Legendary ? R::Epic : R::Legendary;
  auto entry = Unworn(T::Armor, other, 2, 1);
  ASSERT_NE(entry, nullptr);
  Details* details = Open(*entry);
  ASSERT_NE(details, nullptr);
  details->TryToUse();
  EXPECT_EQ(Hero(0)->WornRarity(T::Armor), worn) << "nothing changes before the details close";
  ASSERT_TRUE(ClosesWithin1s());
  EXPECT_EQ(Hero(0)->WornRarity(T::Armor), other);
  EXPECT_TRUE(shared->listToEquip.empty() || shared->listToEquip.back() != entry) << "equipped, not queued";
}

// ---- Upgrades ----------------------------------------------------------------------------

TEST_F(ItemDetailsActions, AnUpgradeNotOfferedSaysWhatIsMissingOrThatItIsNotReadyYet) {
  struct Case {
    int32_t tutorialCounter;
    bool notReadyYet;
  };
  for (const Case c : {Case{3, false}, Case{1, true}}) {
    SCOPED_TRACE(c.tutorialCounter);
    SetTutorialCounter(c.tutorialCounter);
    // A level whose next one costs more than seven parts, seven short of it.
    auto entry = Unworn(T::Weapon, R::Rare, 0, 0);
    ASSERT_NE(entry, nullptr);
    // Climbs to the first level whose upgrade costs more than 7 parts. If that cost is 10, the
    // entry gets 10 - 7 = 3 parts and lacks exactly 7. Should no level up to 49 cost enough, the
    // quantity is not positive and the assert below stops the test.
    while (entry->ItemLevel < 49 &&
           UpgradeCosts::Instance()->GetUpgradeCostParts(entry->ItemLevel, R::Rare, entry->Tier) <= 7)
      ++entry->ItemLevel;
    entry->ItemQuantity = UpgradeCosts::Instance()->GetUpgradeCostParts(entry->ItemLevel, R::Rare, entry->Tier) - 7;
    ASSERT_GT(entry->ItemQuantity, 0);
    const int32_t level = entry->ItemLevel;
    Details* details = Open(*entry);
    ASSERT_NE(details, nullptr);
    ASSERT_FALSE(details->isActiveButtonUpgrade);
    details->TryToUpgrade();
    EXPECT_EQ(entry->ItemLevel, level);
    EXPECT_FALSE(details->upgradeFlowIsTweening);
    if (c.notReadyYet) {
      EXPECT_EQ(Mentor()->currentTutorialStep, EnumTutorialStep::TutorialNotReadyYet_Weapon);
    } else {
      EXPECT_EQ(Said(), "ID_YOU_NEED_TO_HAVE_PARTS");
      // The shortfall was fixed at 7, so the digit to look for in the mentor's text does not
      // depend on the cost table.
      EXPECT_NE(Mentor()->currentText.find('7'), std::string::npos) << Mentor()->currentText;
    }
    SendMentorAway();
    details->InitiateHidePopup();
    ASSERT_TRUE(ClosesWithin1s());
  }
}

TEST_F(ItemDetailsActions, AnUpgradeFlowHoldsTheBackKeyUntilItEndsOrTheBackKeyOrALaterTapSkipsIt) {
  enum class End { Waited, BackKey, Tap };
  // Each way of ending the flow must leave the same state, so the checks after the switch are
  // shared by all three.
  for (const End end : {End::Waited, End::BackKey, End::Tap}) {
    SCOPED_TRACE(static_cast<int>(end));
    auto entry = Unworn(T::Weapon, R::Rare, 1, 0);
    ASSERT_NE(entry, nullptr);
    Details* details = Open(*entry);
    ASSERT_NE(details, nullptr);
    // Exactly one upgrade's cost: the button becomes active now, and the entry has nothing left
    // for another level afterwards.
    entry->ItemQuantity = details->upgradeCostParts;
    details->Refresh();
    ASSERT_TRUE(details->isActiveButtonUpgrade);
    details->TryToUpgrade();
    EXPECT_EQ(entry->ItemLevel, 2) << "the central state upgrades at once";
    EXPECT_TRUE(details->upgradeFlowIsTweening);
    EXPECT_TRUE(Back()->isLocked());
    EXPECT_TRUE(Back()->forcedAction);
    switch (end) {
      case End::Waited:
        // 1.9 s and then 0.2 s more bracket the flow's 2 s, so an end that comes too early fails
        // as well as one that comes too late.
        host.StepSeconds(1.9);
        EXPECT_TRUE(details->upgradeFlowIsTweening) << "the flow lasts 2 s";
        host.StepSeconds(0.2);
        break;
      case End::BackKey:
        // The lock is held at this point, so the key acts through forcedAction instead of closing
        // the popup.
        input->TapKey(Engine::KeyCode::Escape);
        host.Step(2);
        break;
      case End::Tap:
        Tap();
        break;
    }
    EXPECT_FALSE(details->upgradeFlowIsTweening);
    EXPECT_FALSE(Back()->isLocked());
    EXPECT_FALSE(Back()->forcedAction);
    EXPECT_FALSE(details->isActiveButtonUpgrade) << "refreshed: no parts left for the next level";
    EXPECT_FALSE(ClosesWithin1s()) << "past the tutorial the details stay";
    details->InitiateHidePopup();
    ASSERT_TRUE(ClosesWithin1s());
  }
}

TEST_F(ItemDetailsActions, TheReleaseEndingTheTapThatStartsAFlowDoesNotSkipIt) {
  for (const bool evolve : {false, true}) {
    SCOPED_TRACE(evolve ? "evolve" : "upgrade");
    auto [details, entry, next] = OpenReadyFor(evolve);
    ASSERT_NE(details, nullptr);
    bool running = false;
    // The button's click comes with the release, in the release's frame.
    input->MoveMouse({-5000, -5000});
    input->PressMouse();
    host.Step();
    // Puts the release and the handler call in one frame, as a real click does. A flow that took
    // just any release for a skip would end here at once and not be running three frames later.
    input->AddFrame([&](Engine::InputScript& s) {
      s.ReleaseMouse();
      evolve ? details->TryToEvolve() : details->TryToUpgrade();
    });
    host.Step(3);
    running = evolve ? details->evolveFlowIsTweening : details->upgradeFlowIsTweening;
    EXPECT_TRUE(running) << "the flow is still there to be seen";
    Tap();
    running = evolve ? details->evolveFlowIsTweening : details->upgradeFlowIsTweening;
    EXPECT_FALSE(running) << "a tap begun during the flow skips it";
    EXPECT_FALSE(Back()->isLocked());
    host.Step();
    details->InitiateHidePopup();
    ASSERT_TRUE(ClosesWithin1s());
  }
}

TEST_F(ItemDetailsActions, TheUpgradeTutorialClosesTheDetailsAndPointsAtTheInventorysBackButton) {
  ASSERT_NE(InventoryScreenFixture::Open(0), nullptr);
  UITutorialElement* inventoryBack =
      Testing::MakeHighlightElement("InventoryBack", nullptr, EnumUITutorialElements::inventoryButtonBack);
  // The flow's end reaches the button through the manager, so the element has to be registered
  // before the upgrade.
  UITutorialElementsManager::Instance()->Register(*inventoryBack);
  for (const bool skipped : {false, true}) {
    SCOPED_TRACE(skipped ? "skipped" : "waited");
    // Counter 2 with the done flag cleared is the tutorial's upgrade step. Both are written every
    // round, so the skipped run starts from the same state as the waited one.
    SetTutorialCounter(2);
    Save().SetBoolFromCore(Details::UpgradeDoneKey, false);
    // Switched off first, so that finding it active later proves this round's flow turned it on.
    inventoryBack->Deactivate();
    auto entry = Unworn(T::Weapon, R::Rare, 0, 0);
    ASSERT_NE(entry, nullptr);
    entry->ItemQuantity = UpgradeCosts::Instance()->GetUpgradeCostParts(0, R::Rare, entry->Tier);
    Details* details = Open(*entry);
    ASSERT_NE(details, nullptr);
    ASSERT_TRUE(details->isActiveButtonUpgrade) << "offered while the inventory is open";
    details->TryToUpgrade();
    ASSERT_TRUE(details->upgradeFlowIsTweening);
    if (skipped)
      Tap();
    else
      host.StepSeconds(2.1);
    EXPECT_FALSE(details->upgradeFlowIsTweening);
    EXPECT_TRUE(inventoryBack->isActive);
    // No InitiateHidePopup comes before this: during the tutorial the end of the flow closes the
    // details itself, skipped or not.
    EXPECT_TRUE(ClosesWithin1s());
    EXPECT_FALSE(Back()->isLocked());
  }
}

// ---- Evolve ------------------------------------------------------------------------------

TEST_F(ItemDetailsActions, WithExactlyOneBatchOfPartsTheInactiveEvolveStillEvolvesIt) {
  struct Case {
    int32_t level;
    int64_t partsLeft;
  };
  // No part is made out of nothing at level 0 either.
  for (const Case c : {Case{1, 0}, Case{0, 0}}) {
    SCOPED_TRACE(c.level);
    auto entry = Unworn(T::Armor, R::Epic, c.level, 0);
    auto next = Unworn(T::Armor, R::Legendary, 0, 1);
    ASSERT_TRUE(entry && next);
    const int evolveCost = UpgradeCosts::Instance()->GetEvolveCostParts(c.level, R::Epic, entry->Tier);
    entry->ItemQuantity = evolveCost;
    Details* details = Open(*entry);
    ASSERT_NE(details, nullptr);
    // The active look and the handler follow different conditions: with one batch the button looks
    // inactive, yet TryToEvolve goes through.
    ASSERT_FALSE(details->isActiveButtonEvolve) << "one batch exactly does not look offered";
    details->TryToEvolve();
    EXPECT_EQ(entry->ItemQuantity, c.partsLeft);
    // The next rarity was set to one part and a batch adds one, so 1 + 1 = 2.
    EXPECT_EQ(next->ItemQuantity, 2);
    ASSERT_TRUE(details->evolveFlowIsTweening);
    // 2.6 s and then 2.8 s in total bracket the flow's 2.7 s.
    host.StepSeconds(2.6);
    EXPECT_TRUE(details->evolveFlowIsTweening) << "the flow lasts 2.7 s";
    host.StepSeconds(0.2);
    EXPECT_FALSE(details->evolveFlowIsTweening);
    EXPECT_FALSE(Back()->isLocked());
    EXPECT_EQ(details->itemIconEvolve.Get(), nullptr) << "the evolved icon goes with the flow";
    details->InitiateHidePopup();
    ASSERT_TRUE(ClosesWithin1s());
  }
}

TEST_F(ItemDetailsActions, ATapDuringTheEvolveFlowEndsItAndTheEvolvedIconGoesAtTheEndOfThatFrame) {
  auto entry = Unworn(T::Armor, R::Epic, 1, 0);
  auto next = Unworn(T::Armor, R::Legendary, 0, 1);
  ASSERT_TRUE(entry && next);
  // Two batches make the button active, and evolving turns them both into parts of the next
  // rarity: 1 + 2 = 3.
  entry->ItemQuantity = 2 * UpgradeCosts::Instance()->GetEvolveCostParts(1, R::Epic, entry->Tier);
  Details* details = Open(*entry);
  ASSERT_NE(details, nullptr);
  ASSERT_TRUE(details->isActiveButtonEvolve);
  details->TryToEvolve();
  ASSERT_TRUE(details->evolveFlowIsTweening);
  EXPECT_EQ(next->ItemQuantity, 3) << "two batches";
  ItemIcon* evolved = details->itemIconEvolve.Get();
  ASSERT_NE(evolved, nullptr);
  const Engine::Transform* holder = details->containerItemIconEvolve.Get();
  ASSERT_NE(holder, nullptr);
  EXPECT_FLOAT_EQ(holder->LocalPosition().x, Details::IconHolderX);
  EXPECT_FLOAT_EQ(holder->LocalScale().x, Details::EvolveIconHolderScale);
  const Engine::Vector3 at = evolved->GetTransform()->LocalPosition();
  EXPECT_FLOAT_EQ(at.x, 0.0f);
  // Without a progress bar the icon sits 15 units lower in its holder.
  EXPECT_FLOAT_EQ(at.y, evolved->progressBarIsActive ? 0.0f : -15.0f);
  EXPECT_FLOAT_EQ(at.z, 2.0f);

  host.StepSeconds(0.5);
  // The handle turns false once the icon is destroyed, whereas the raw pointer would dangle and
  // could not be tested.
  Engine::Handle<ItemIcon> icon(evolved);
  input->MoveMouse({-5000, -5000});
  input->PressMouse();
  host.Step();
  ASSERT_TRUE(icon) << "a press alone skips nothing";
  input->ReleaseMouse();
  host.Step();
  EXPECT_FALSE(details->evolveFlowIsTweening);
  EXPECT_FALSE(icon) << "gone by the end of the release's frame";
  EXPECT_FALSE(Back()->isLocked());
  EXPECT_FALSE(details->isActiveButtonEvolve) << "refreshed: nothing left to evolve";
  // Together with the 0.5 s before the tap this runs well past 2.7 s, when the flow's own end
  // would have been due.
  host.StepSeconds(3);
  EXPECT_EQ(next->ItemQuantity, 3) << "the skipped flow's end never runs again";
}

TEST_F(ItemDetailsActions, AScreenDestroyedMidFlowGivesTheFlowsLevelBackOnceAndLeavesNoSkipBehind) {
  for (const bool evolve : {false, true}) {
    SCOPED_TRACE(evolve ? "evolve" : "upgrade");
    auto [details, entry, next] = OpenReadyFor(evolve);
    ASSERT_NE(details, nullptr);
    evolve ? details->TryToEvolve() : details->TryToUpgrade();
    ASSERT_TRUE(evolve ? details->evolveFlowIsTweening : details->upgradeFlowIsTweening);
    // A level of someone else's: a second give-back would take it.
    auto other = VARNBackButtonManager::Hold("test: another holder");
    // Open returned with the lock free, so the levels counted here are the flow's and the one just
    // taken. Destroying the screen must lower the count by one; giving back twice would use up the
    // other holder's level.
    const int32_t held = Back()->LockCounter();
    host.StepSeconds(0.5);
    // Destroy takes effect as the frame ends, so the step after it is needed before the instance
    // can be gone.
    Engine::Object::Destroy(details->GetGameObject());
    host.Step();
    EXPECT_EQ(Details::Instance(), nullptr);
    EXPECT_EQ(Back()->LockCounter(), held - 1);
    EXPECT_FALSE(Back()->forcedAction) << "the back key no longer skips into the gone screen";
    // Tries the tap as a skip, then waits beyond both the 2 s and the 2.7 s flow, so that neither
    // a leftover skip nor a leftover end goes unnoticed.
    Tap();
    host.StepSeconds(3);
    EXPECT_EQ(Back()->LockCounter(), held - 1) << "once, and the flow's end never runs";
    EXPECT_TRUE(other.IsHeld());
    other.Release();
    EXPECT_FALSE(Back()->isLocked());
  }
}

// ---- Smelt -------------------------------------------------------------------------------

TEST_F(ItemDetailsActions, SmeltingTheLastPartOfALevelledItemAsksFirstAndLeavesLevelZeroWithOnePart) {
  auto entry = Unworn(T::Helmet, R::Rare, 3, 1);
  ASSERT_NE(entry, nullptr);
  Details* details = Open(*entry);
  ASSERT_NE(details, nullptr);
  ASSERT_TRUE(details->isActiveButtonConvert);
  const int64_t ingotsBefore = shared->ingots();
  details->TryToConvert();
  EXPECT_EQ(entry->ItemLevel, 3) << "nothing smelts before the answer";
  PopupController* question = nullptr;
  // The current popup can still be the details themselves, so the wait insists on a different one
  // that has finished its entrance before a button is clicked.
  ASSERT_TRUE(host.RunUntil(
      [&] {
        question = VARNPopupManager::Instance()->GetCurrentPopup();
        return question && question != details->popupController.Get() && question->IsVisible() &&
               !question->IsWhileAnimation();
      },
      200));
  ASSERT_EQ(question->buttons.size(), 2u);
  EXPECT_EQ(question->Title->TextMesh()->Text(), VARNPopupManager::Localized("ID_SMELT"));
  // The second button is the one that confirms the smelt.
  question->buttons[1]->SimulateClick();
  host.StepSeconds(1);
  // The levels are what gets smelted: the item drops from level 3 to 0 but stays owned with its
  // one part.
  EXPECT_EQ(entry->ItemLevel, 0);
  EXPECT_EQ(entry->ItemQuantity, 1);
  EXPECT_GT(shared->ingots(), ingotsBefore);
}

TEST_F(ItemDetailsActions, SmeltingWithGoldForSomePartsSmeltsThoseAndTheIngotsFlyToTheCounterShown) {
  struct Case {
    bool inventoryOpen;
  };
  // The round without an inventory comes first, because the second opens one and nothing here
  // closes it again.
  for (const Case c : {Case{false}, Case{true}}) {
    SCOPED_TRACE(c.inventoryOpen ? "inventory open" : "no inventory");
    if (c.inventoryOpen) {
      ASSERT_NE(InventoryScreenFixture::Open(0), nullptr);
    }
    auto entry = Unworn(T::Weapon, R::Epic, 2, 10);
    ASSERT_NE(entry, nullptr);
    int64_t allParts = 0;
    shared->SetGold(1e8f);
    // allParts is filled in by the call. It is asked with ample gold, which the previous round had
    // cut, so it reports all 10 parts and their full price.
    const int64_t fullPrice = UpgradeCosts::Instance()->GetCostConversionToIngots(*entry, allParts, false);
    ASSERT_EQ(allParts, 10);
    // Half the full price pays for some of the parts but not all. The asserts on convertCostsParts
    // confirm that it lies strictly between 0 and 10.
    shared->SetGold(static_cast<float>(fullPrice) / 2);
    Details* details = Open(*entry);
    ASSERT_NE(details, nullptr);
    ASSERT_TRUE(details->isActiveButtonConvert);
    ASSERT_GT(details->convertCostsParts, 0);
    ASSERT_LT(details->convertCostsParts, 10) << "the gold pays for some parts only";
    const int64_t smelted = details->convertCostsParts;
    const int64_t gain = details->convertIngotsGain;
    // An unusual position, so that ingots flying to it cannot be mistaken for ones sent to some
    // default place.
    Engine::GameObject* backup = Engine::GameObject::Create("IngotsBackup");
    backup->GetTransform()->SetPosition({123, -45, 0});
    details->tIngotsCurrencyAnimationBackup = backup->GetTransform();
    const int64_t ingotsBefore = shared->ingots();

    details->TryToConvert();
    EXPECT_EQ(entry->ItemQuantity, 10 - smelted);
    EXPECT_EQ(shared->ingots(), ingotsBefore + gain);
    CurrencyAnimationManager* flyIn = TopHUDController::Instance()->currencyAnimationManager.Get();
    ASSERT_NE(flyIn, nullptr);
    const InventoryPopupControllerNew* inventory = InventoryPopupControllerNew::Instance();
    // An open inventory shows its own ingot counter and takes precedence. The backup is the target
    // only when there is none.
    const Engine::Transform* target =
        c.inventoryOpen && inventory ? inventory->ingotsAnimationPlace.Get() : backup->GetTransform();
    ASSERT_NE(target, nullptr);
    const Engine::Vector3 to = flyIn->State(CurrencyAnimationManager::Kind::Ingot).positionTo;
    EXPECT_FLOAT_EQ(to.x, target->Position().x);
    EXPECT_FLOAT_EQ(to.y, target->Position().y);
    host.Step(3);
    bool labelled = false;
    // The list may hold empty or inactive labels, so only one that is shown and carries this gain
    // counts.
    for (const auto& label : flyIn->labelObjects)
      if (label && label->GetGameObject()->ActiveSelf() &&
          label->TextMesh()->Text() == "+" + VARNExtensions::KiloFormat(static_cast<int32_t>(gain)))
        labelled = true;
    EXPECT_TRUE(labelled) << "the gain is written beside the smelt panel";
    details->InitiateHidePopup();
    ASSERT_TRUE(ClosesWithin1s());
    // Destroyed only after the details have closed, since they were given a pointer to its
    // transform.
    Engine::Object::Destroy(backup);
  }
}

// ---- Forge selection -----------------------------------------------------------------------

TEST_F(ItemDetailsActions, InSelectionModeTheButtonSelectsTheSlotOrDeselectsTheOneSelectedAndCloses) {
  Engine::GameObject* forgeObject = Engine::GameObject::Create("Forge");
  auto* forge = forgeObject->AddComponent<MythicForgePopupController>();
  auto* list = forgeObject->AddComponent<UIMythicItemsController>();
  forge->mythicItemsController = list;
  // The forge lists this slot's card.
  auto* listed = Engine::GameObject::Create("Listed", forgeObject->GetTransform())->AddComponent<ItemIcon>();
  // Class and type identify the slot, and they match the entry opened below, so the details can
  // find this card in the forge's list.
  listed->itemBasicInfo = {heroClass, T::Armor};
  listed->itemClass = heroClass;
  listed->itemType = T::Armor;
  list->mythicItemsSlots.emplace_back(listed);
  auto entry = Unworn(T::Armor, R::Legendary, 49, 0);
  ASSERT_NE(entry, nullptr);

  Details* details = Open(*entry, true);
  ASSERT_NE(details, nullptr);
  details->TryToToggleSelection();
  EXPECT_EQ(list->currentlySelectedItem.Get(), listed);
  EXPECT_TRUE(ClosesWithin1s());

  // The forge's selected icon is this slot's: the button deselects it.
  details = Open(*entry, true);
  ASSERT_NE(details, nullptr);
  // The same call as before now has the opposite effect, because the forge still holds this slot's
  // icon as selected from the first round.
  details->TryToToggleSelection();
  EXPECT_EQ(list->currentlySelectedItem.Get(), nullptr);
  EXPECT_TRUE(ClosesWithin1s());
  Engine::Object::Destroy(forgeObject);
}

}  // namespace
}  // namespace Quenthal
