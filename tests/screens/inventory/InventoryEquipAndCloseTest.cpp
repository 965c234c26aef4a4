// Equipping from the inventory screen as the item details' use button asks
// for it, the ingot counter, and the closes back to the hub and towards the
// hero selection.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/widgets/icons/ItemIcon.h"
#include "balance/utils/VARNExtensions.h"
#include "combat/records/SoundEffects.h"
#include "core/localization/LocalizedTextMesh.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/NumberFormat.h"
#include "engine/tween/Tweens.h"
#include "game/content/UIParts.h"
#include "screens/clans/ClanManager.h"
#include "screens/hub/MainMenuController.h"
#include "screens/hub/UIMenuCharacterFeedback.h"
#include "screens/inventory/InventoryItemScrollManager.h"
#include "state/SharedManagerNeighbours.h"
#include "tests/screens/inventory/InventoryScreenFixture.h"
#include "tests/support/InventoryRecords.h"
#include "tests/support/LogCapture.h"
#include "tests/support/NetworkReachabilityFake.h"
#include "tests/support/RosterStates.h"

namespace Quenthal {
namespace {

using R = EnumItemRarity;
using T = EnumItemType;

// Lets a test switch the network, counts the no-internet popups, and reads back the sounds and
// floating texts that an equip leaves behind.
class InventoryEquipAndClose : public Testing::InventoryScreenFixture {
 protected:
  void SetUp() override {
    // A fatal failure inside the base set-up only returns from that function, so the wrapper is
    // what stops this one before it builds on a screen that never came up.
    ASSERT_NO_FATAL_FAILURE(InventoryScreenFixture::SetUp());
    Testing::SetRosterStates({{EnumClass::WeaponShield, 2}, {EnumClass::Archer, 2}, {EnumClass::Mage, 2}});
    network.Set(true);
    noInternet.emplace(SharedManagerNeighbours::ShowNoInternetPopup, [this] { ++noInternetPopups; });
  }
  void TearDown() override {
    // The entry's handler captures this fixture, so it goes before the base class takes its own
    // state down.
    noInternet.reset();
    InventoryScreenFixture::TearDown();
  }

  // An owned inventory record of the warrior in hub slot 0.
  std::shared_ptr<JsonEntity_Item> Own(T type, R rarity, float damage, float hp) {
    // The record takes the hero's own class, because an equip refuses any other. Level 0 with one
    // part already counts as owned. The returned pointer is the very record in the inventory, so a
    // test can change it or read it back after an equip.
    auto record = Testing::InventoryRecord(Hero(0)->HeroClass(), type, rarity, 0, 1, damage, hp);
    shared->allItemsInInventory.push_back(record);
    return record;
  }
  // Counts over the whole recorded log, not since the last call, so two taps in one test give 2.
  // The const_cast is needed because `host` is const inside a const method.
  int SoundsPlayed(const std::string& clip) const {
    int n = 0;
    for (const auto& c : Engine::AudioSystem::Install(const_cast<Engine::TestHost&>(host).GetRuntime()).Recorder()->Log())
      if (c.kind == Engine::AudioCommand::Kind::OneShot && c.clip == clip) ++n;
    return n;
  }
  // The floating texts started over the hub badge of slot 0 since `Floats`
  // last looked.
  std::vector<std::string> Floating() {
    UIMenuCharacterFeedback* badge =
        MainMenuController::Instance()->editCharacter1->GetGameObject()->GetComponent<UIMenuCharacterFeedback>();
    std::vector<std::string> texts;
    // A badge without the feedback component reads as "nothing floats".
    if (!badge) return texts;
    // Labels are told apart by address, not by text: the same text on a second label counts as
    // new. A label that is still empty is not marked as seen, so a later call can report it once
    // it has its text.
    for (const auto& label : badge->listLabelsFloatingStatDifference)
      if (label && !label->labelController.nonLocalizedText.empty() && !seenFloating_.contains(label.Get())) {
        seenFloating_.insert(label.Get());
        texts.push_back(label->labelController.nonLocalizedText);
      }
    return texts;
  }
  // Addresses for comparison only; they are never dereferenced.
  std::set<const void*> seenFloating_;

  TestSupport::NetworkReachabilityFake network;
  // Optional, so that the handler can be put in after the base set-up has run and taken out at a
  // chosen point of the teardown.
  std::optional<NeighbourEntry<void()>> noInternet;
  int noInternetPopups = 0;
};

TEST_F(InventoryEquipAndClose, AWeakerWeaponFloatsItsLossAndArmourOfTheSameHealthFloatsNothing) {
  InventoryPopupControllerNew* screen = Open(0);
  ASSERT_NE(screen, nullptr);
  const float damageBefore = Hero(0)->AverageDamage();
  // Damage 0.5 is meant to lie below the worn weapon's, so the average drops and the floating
  // difference is negative.
  auto weapon = Own(T::Weapon, R::Rare, 0.5f, 0);
  Testing::LogCapture log;
  screen->EquipCurrentItem(*weapon);
  EXPECT_EQ(SoundsPlayed(SoundEffects::Inventory_Set_Item), 1);
  EXPECT_EQ(Hero(0)->WornRarity(T::Weapon), R::Rare);
  EXPECT_LT(Hero(0)->AverageDamage(), damageBefore);
  EXPECT_TRUE(log.Contains("Inventory: equipped Weapon Rare"));
  EXPECT_EQ(screen->itemIconEquipmentSlotWeapon->jsonEntity->Rarity, R::Rare) << "the worn icons redraw";
  host.Step(2);
  const auto afterWeapon = Floating();
  ASSERT_EQ(afterWeapon.size(), 1u);
  // Only the sign is checked, since the amount depends on the hero's other gear.
  EXPECT_EQ(afterWeapon[0][0], '-');

  // The armour worn now again: the same health, nothing new floats.
  std::optional<JsonEntity_Item> armour = Hero(0)->WornPiece(T::Armor);
  ASSERT_TRUE(armour);
  // The inventory gets its own copy of the worn piece, separate from the local one handed to the
  // equip.
  shared->allItemsInInventory.push_back(std::make_shared<JsonEntity_Item>(*armour));
  const float hpBefore = Hero(0)->MaxHP();
  screen->EquipCurrentItem(*armour);
  EXPECT_FLOAT_EQ(Hero(0)->MaxHP(), hpBefore);
  host.Step(2);
  // The weapon's label may still be in the badge's list, but it was marked as seen above, so an
  // empty result means that the armour added none.
  EXPECT_TRUE(Floating().empty());
}

TEST_F(InventoryEquipAndClose, AnItemOfAnotherClassOrAnEquipOfflineChangesNothingButStillSoundsAndRedraws) {
  InventoryPopupControllerNew* screen = Open(0);
  ASSERT_NE(screen, nullptr);
  const R wornBefore = Hero(0)->WornRarity(T::Helmet);
  const std::string heroClass(EnumName(Hero(0)->HeroClass()));

  // Made directly rather than through `Own`, which would give it the hero's class.
  auto foreign = Testing::InventoryRecord(EnumClass::Shinobi, T::Helmet, R::Epic, 0, 1, 0, 50);
  shared->allItemsInInventory.push_back(foreign);
  Testing::LogCapture log;
  screen->EquipCurrentItem(*foreign);
  EXPECT_TRUE(log.Contains(heroClass + " != Shinobi"));
  EXPECT_EQ(Hero(0)->WornRarity(T::Helmet), wornBefore);

  auto helmet = Own(T::Helmet, R::Legendary, 0, 500);
  network.Set(false);
  // Clearing here makes the later check for "Inventory: equipped" speak of the offline attempt
  // alone.
  log.Clear();
  screen->EquipCurrentItem(*helmet);
  // The count is 1 after two refused equips: the class mismatch, met while the network was on,
  // raised no popup.
  EXPECT_EQ(noInternetPopups, 1);
  EXPECT_EQ(Hero(0)->WornRarity(T::Helmet), wornBefore);
  EXPECT_FALSE(helmet->IsEquiped);
  EXPECT_FALSE(log.Contains("Inventory: equipped"));
  EXPECT_EQ(SoundsPlayed(SoundEffects::Inventory_Set_Item), 2) << "both taps still sound";
  EXPECT_EQ(screen->itemIconEquipmentSlotHelmet->jsonEntity->Rarity, wornBefore);
}

TEST_F(InventoryEquipAndClose, EvolveAllComesInWhenAnItemCanEvolveAndGoesOnceNoneIsLeft) {
  auto common = Own(T::Helmet, R::Common, 0, 20);
  // 500 commons of the same type as the rare below give the evolve-all something to turn into
  // rares, so the common's quantity falls while the rare's rises above its initial 1.
  common->ItemQuantity = 500;
  auto rare = Own(T::Helmet, R::Rare, 0, 40);
  ASSERT_TRUE(shared->IsAnyItemRedyToEvolve());
  InventoryPopupControllerNew* screen = Open(0);
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(screen->buttonEvolveAll->GetGameObject()->ActiveSelf()) << "shown as the entrance ends";
  screen->buttonEvolveAll->SimulateClick();
  EXPECT_LT(common->ItemQuantity, 500);
  EXPECT_GT(rare->ItemQuantity, 1);
  // Must hold before the wait, as the button leaves only when no item can evolve any more.
  ASSERT_FALSE(shared->IsAnyItemRedyToEvolve());
  // Leaves time for the button's exit animation; the object is switched off at its end, not at the
  // click.
  host.StepSeconds(0.35);
  EXPECT_FALSE(screen->buttonEvolveAll->GetGameObject()->ActiveSelf()) << "nothing is left to evolve";
  EXPECT_EQ(screen->scrollManager->currentSort, InventoryItemScrollManager::EnumSortType::PowerDescending);
}

// The times add up from the change: at 0.9 s the old number stands, at 1.5 s the count is halfway,
// and at 2.2 s, past one second of waiting and one of counting, it is done.
TEST_F(InventoryEquipAndClose, IngotsShowAtOnceTheFirstTimeAndLaterCountUpOverASecondAfterASecond) {
  shared->Setingots(1234);
  InventoryPopupControllerNew* screen = Open(0);
  ASSERT_NE(screen, nullptr);
  // A reference, so each check below reads the label's current text.
  const auto& label = screen->labelCurrencyIngots->labelController;
  EXPECT_EQ(label.nonLocalizedText, VARNExtensions::KiloFormat(int64_t{1234}));
  EXPECT_EQ(screen->lastIngots, 1234);

  shared->SetIngots(9000, "test");
  host.StepSeconds(0.9);
  EXPECT_EQ(label.nonLocalizedText, VARNExtensions::KiloFormat(int64_t{1234})) << "waits a second";
  host.StepSeconds(0.6);
  EXPECT_NE(label.nonLocalizedText, VARNExtensions::KiloFormat(int64_t{1234})) << "counting";
  // `lastIngots` keeps the old amount while the label counts and takes the new one only at the
  // end.
  EXPECT_EQ(screen->lastIngots, 1234);
  host.StepSeconds(0.7);
  EXPECT_EQ(label.nonLocalizedText, VARNExtensions::KiloFormat(int64_t{9000}));
  EXPECT_EQ(screen->lastIngots, 9000);
}

TEST_F(InventoryEquipAndClose, ClosingStopsTheFloatingTextsSavesTheHeroRecordsOnceAndBringsTheHeroesBack) {
  InventoryPopupControllerNew* screen = Open(0);
  ASSERT_NE(screen, nullptr);
  // Ten seconds is far longer than the close, so the tween can be gone only because the close
  // stopped it by its id.
  Engine::Tweens::DelayedCall(10, [] {}).SetId("FloatingStatistics");
  ClanManager* clans = ClanManager::Instance();
  ASSERT_NE(clans, nullptr);
  // A bare clan button with just the label for the state without a clan, enough for the close to
  // write the party's power into.
  auto* clanButton = Engine::GameObject::Create("ClanButton")->AddComponent<ClanButtonManager>();
  clanButton->myTeamPowerLabel_NoClan =
      AddUILabel(UIChild("LabelTeamPower", clanButton->GetTransform(), {0, 0, 0}), 20, 200, 30);
  clanButton->currentState = ClanButtonState::NoClan;
  clans->clanButtonManager = clanButton;
  // Marks the hero records as changed, so the first close has something to save. That save clears
  // the mark, which is why the second close further down reports them unchanged.
  shared->saveCharacterIsDirty = true;
  Testing::LogCapture log;
  screen->buttonBack->SimulateClick();
  screen->buttonBack->SimulateClick();
  EXPECT_FALSE(Engine::Tweens::IsTweening("FloatingStatistics"));
  const auto& teamPower = clanButton->myTeamPowerLabel_NoClan->labelController;
  EXPECT_EQ(teamPower.localizedStringKey, "ID_TEAM_POWER") << "the hub's clan button shows the party's power";
  EXPECT_EQ(teamPower.parameters, std::vector<std::string>{Engine::FormatNumber(shared->MyTeamPower(), "N0")});
  EXPECT_FALSE(shared->saveCharacterIsDirty);
  EXPECT_EQ(log.Count(Engine::LogType::Info, "Inventory: closed, hero records saved"), 1u)
      << "a second tap while the close runs is ignored";
  host.StepSeconds(2);
  EXPECT_FALSE(screen->GetGameObject()->ActiveSelf());
  EXPECT_NE(Hero(1)->GetTransform()->Position().x, SharedManager::HiddenHeroViewX) << "the hub heroes are back";
  EXPECT_FALSE(screen->popupController->IsVisible());

  // The same pointer comes back, so the screen is reused and anything the first close left behind
  // would show in the second one.
  ASSERT_EQ(Open(0), screen) << "the kept screen opens again";
  log.Clear();
  screen->ShowSelectCharacters();
  host.StepSeconds(2);
  EXPECT_TRUE(log.Contains("Inventory: closed, hero records unchanged"));
  EXPECT_FALSE(screen->popupController->IsVisible());
  // The opposite of the close to the hub: the heroes stay parked at the hidden position.
  EXPECT_FLOAT_EQ(Hero(1)->GetTransform()->Position().x, SharedManager::HiddenHeroViewX)
      << "the hero selection keeps the stage";
  // The request for the hero selection is used up by the close that carried it out.
  EXPECT_FALSE(screen->goToCharactersSelection);
}

}  // namespace
}  // namespace Quenthal
