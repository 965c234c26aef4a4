// The carousel's outfit side in the skins screen: what the options show for
// the selected row, the two-tap outfit purchases for diamonds or rubies,
// the refusals when the balance is short, and the random outfit.

#include "tests/screens/heroes/SkinsScreenFixture.h"

#include "app/widgets/text/UIObjectPositionToTextMesh.h"
#include "engine/core/Transform.h"
#include "engine/ui/TextMesh.h"
#include "state/SkinsManagerNeighbours.h"

namespace Quenthal::HeroCarouselTests {
namespace {

// Drives the skins screen by opening it, tapping rows and buttons, and letting simulated time
// pass, then reads back what the carousel shows and what the balances became. Rosters, outfit
// states, prices and balances are set before the step that reads them, mostly before OpenSkins.
// Outfits have two numberings: SetSkinState and GetCurrentState count purchasable outfits from 0,
// while rows and skinId count them from 1, because row 0 is the outfit a hero starts with. Shown()
// reduces the options panel to a list of names, so one comparison catches both missing and surplus
// parts.
class SkinsOptions : public SkinsScreenFixture {
 protected:
  std::string Key(const Engine::Handle<Carousel::Label>& label) const {
    return label ? label->labelController.localeKey() : "<none>";
  }
  // Which of the option parts show.
  std::vector<std::string> Shown() const {
    // The result keeps the order of the table below, so expected lists must use that order too:
    // "diamonds" before "rubies" before "method".
    std::vector<std::string> shown;
    const std::pair<const char*, Engine::GameObject*> parts[] = {
        {"select", carousel->buttonSelectSkin->GetGameObject()},
        {"diamonds", carousel->skinDiamonds.button->GetGameObject()},
        {"rubies", carousel->skinRubies.button->GetGameObject()},
        {"method", carousel->labelUnlockMethod->GetGameObject()},
        {"heroLocked", carousel->labelHeroLocked->GetGameObject()},
        {"parts", carousel->labelSkinPartsCount->GetGameObject()},
        {"event", carousel->labelEventProgress->GetGameObject()},
    };
    for (const auto& [name, object] : parts)
      if (Active(object)) shown.emplace_back(name);
    return shown;
  }
  // Declared before unlockReports_, so it is constructed first and destroyed after it.
  Testing::AnalyticsRecorder analytics;
  // The game sends the collection's unlock reports to the analytics.
  NeighbourEntry<void(EnumSkeleton, int32_t, const std::string&, int32_t, EnumCurrencyType, bool)> unlockReports_{
      SkinsManagerNeighbours::ReportUnlockSkin, &ExponeaManager::OnUnlockSkin};
};

using Names = std::vector<std::string>;

// Walks one screen through the row kinds: worn, unlocked, locked for sale, collected by parts,
// earned in an event, and finally a hero who is not owned.
TEST_F(SkinsOptions, TheOptionsFollowTheSelectedRow) {
  skins->SetSkinState(EnumClass::WeaponShield, SkinState::Unlocked, 0, 0, EnumCurrencyType::Diamonds, true);
  // These 3 parts are the numerator of the "3/15" expected on row 6.
  skins->AddCollectedSkin(EnumSkeleton::OrcMale, 3);
  Testing::SetRosterStates({{EnumClass::WeaponShield, 2}, {EnumClass::Archer, 2}, {EnumClass::Mage, 2},
                            {EnumClass::Spearman, 1}});
  UISkinGroup* group = OpenSkins();
  ASSERT_NE(group, nullptr);
  // No row has been tapped yet, so this is the row the screen selects on opening: the worn outfit.
  EXPECT_EQ(Shown(), Names{"select"});
  EXPECT_EQ(SpriteName(carousel->spriteSelectSkinBackground), "buttonSlicedBigBW") << "worn: grey";
  TapRow(group, 1);
  EXPECT_EQ(Shown(), Names{"select"});
  EXPECT_EQ(SpriteName(carousel->spriteSelectSkinBackground), "buttonSlicedBigYellow") << "unlocked: yellow";
  TapRow(group, 2);
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  // Lists with a single name do not need them.
  EXPECT_EQ(Shown(), (Names{"diamonds", "rubies", "method"}));
  TapRow(group, 6);
  EXPECT_EQ(Shown(), Names{"parts"});
  EXPECT_EQ(Text(carousel->labelSkinPartsCount), "3/15");

  // Preview changes the hero, so the group is read from the carousel again instead of reusing the
  // pointer taken for the first hero.
  Preview(carousel, EnumClass::Spearman);
  TapRow(carousel->skinGroup.Get(), 3);
  EXPECT_EQ(Shown(), Names{"event"});
  EXPECT_EQ(Key(carousel->labelEventExplanation), "ID_SKIN_EVENT_1");
  EXPECT_EQ(Text(carousel->labelEventProgress), "0/1000");

  // A hero not owned shows only his locked note, whatever row.
  Preview(carousel, EnumClass::Reaper);
  for (int32_t row : {0, 1, 4}) {
    TapRow(carousel->skinGroup.Get(), row);
    EXPECT_EQ(Shown(), Names{"heroLocked"}) << "row " << row;
  }
}

TEST_F(SkinsOptions, WithTheSaleOnBothButtonsShowAndChargeTheSalePrice) {
  // Both passes share one screen fixture, so each sets its own prices and balance at the top and
  // undoes its purchase at the bottom.
  for (const bool sale : {true, false}) {
    SCOPED_TRACE(sale ? "sale" : "no sale");
    skins->saleStatus = sale;
    skins->priceVcDiamondsNormal = 10000;
    skins->priceVcDiamondsSale = 7500;
    skins->priceVcRubiesNormal = 20;
    skins->priceVcRubiesSale = 15;
    shared->SetDiamonds(20000);
    UISkinGroup* group = OpenSkins();
    ASSERT_NE(group, nullptr);
    TapRow(group, 1);
    for (const Carousel::SkinBuyButton* buy : {&carousel->skinDiamonds, &carousel->skinRubies}) {
      EXPECT_EQ(Active(buy->containerSaleInfo.Get()), sale);
      // The main block moves down to -3.4 to share the button with the old price, and sits at 2
      // when there is none.
      EXPECT_FLOAT_EQ(buy->containerMain->GetTransform()->LocalPosition().y, sale ? -3.4f : 2.f);
      // The currency icon (34 wide) stands just left of the price, whatever its length.
      ASSERT_TRUE(buy->iconBesidePrice);
      // The price text is centred on 0, so its left edge is minus half its width. With a width of
      // 60 the edge is at -30, and the icon's right edge, its centre plus 17, must lie above -40
      // and no further right than -29.99.
      const float textLeft = -UIObjectPositionToTextMesh::TextWidth(*buy->iconBesidePrice->label) / 2;
      const float iconRight = buy->iconBesidePrice->tSprite->LocalPosition().x + 17;
      EXPECT_LE(iconRight, textLeft + 0.01f) << Text(buy->labelPrice);
      EXPECT_GT(iconRight, textLeft - 10) << Text(buy->labelPrice);
    }
    EXPECT_EQ(Text(carousel->skinDiamonds.labelPrice), sale ? "7,500" : "10,000");
    EXPECT_EQ(Text(carousel->skinRubies.labelPrice), sale ? "15" : "20");
    if (sale) {
      EXPECT_EQ(Text(carousel->skinDiamonds.labelOldPrice), "10,000");
      EXPECT_EQ(Text(carousel->skinRubies.labelOldPrice), "20");
    }
    // The first tap only asks for confirmation. The second pays, and its 3 seconds let the unlock
    // animation finish: 20000 - 7500 = 12500 on sale, 20000 - 10000 = 10000 without.
    Tap(carousel->skinDiamonds.button, 0.3);
    Tap(carousel->skinDiamonds.button, 3);
    EXPECT_EQ(shared->Diamonds(), sale ? 12500 : 10000);
    EXPECT_EQ(skins->GetCurrentState(EnumClass::WeaponShield, 0), SkinState::Unlocked);
    EXPECT_FALSE(Row(group, 1)->spriteLock->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Shown(), Names{"select"}) << "the unlock animation ends on the options";
    // Locks the outfit again, otherwise the second pass would find row 1 already bought and have
    // no buy buttons to check.
    skins->SetSkinState(EnumClass::WeaponShield, SkinState::Locked, 0, 0, EnumCurrencyType::Diamonds, true);
    popups->Clear();
  }
}

// Only one confirmation is open at a time, so switching currency costs an extra tap: diamonds
// asks, rubies cancels that, rubies asks, rubies pays.
TEST_F(SkinsOptions, EachBuyButtonFirstClosesTheOthersConfirmationThenConfirmsThenPays) {
  shared->SetDiamonds(50000);
  shared->SetRubies(100);
  UISkinGroup* group = OpenSkins();
  ASSERT_NE(group, nullptr);
  TapRow(group, 3);
  Tap(carousel->skinDiamonds.button, 0.3);
  EXPECT_TRUE(carousel->isSkinUnlockVcDiamondsConfirmation);
  Tap(carousel->skinRubies.button, 0.3);
  EXPECT_FALSE(carousel->isSkinUnlockVcDiamondsConfirmation) << "only closes the diamonds confirmation";
  EXPECT_FALSE(carousel->isSkinUnlockVcRubiesConfirmation);
  Tap(carousel->skinRubies.button, 0.3);
  EXPECT_TRUE(carousel->isSkinUnlockVcRubiesConfirmation);
  EXPECT_EQ(shared->Rubies(), 100);
  // Dropping earlier events means that Last() below can only find those sent by the paying tap.
  analytics.Clear();
  Tap(carousel->skinRubies.button, 3);
  // 100 - 20 = 80, with the diamonds untouched although their button was tapped first.
  EXPECT_EQ(shared->Rubies(), 80);
  EXPECT_EQ(shared->Diamonds(), 50000);
  const auto* payment = analytics.Last("virtual_payment");
  ASSERT_NE(payment, nullptr);
  EXPECT_EQ(*payment->own.Find("purchased_item")->Text(), "skin");
  EXPECT_EQ(*payment->own.Find("cause")->Text(), "new_skin");
  EXPECT_EQ(*payment->own.Find("amount")->Int32(), 1);
  EXPECT_EQ(*payment->own.Find("price")->Int32(), 20);
  // This event reaches the recorder through the unlockReports_ entry of the fixture.
  const auto* unlock = analytics.Last("unlockSkin");
  ASSERT_NE(unlock, nullptr);
  EXPECT_EQ(*unlock->own.Find("skeleton")->Text(), "HumanMale");
  EXPECT_EQ(*unlock->own.Find("skinName")->Text(), "IceKing");
  EXPECT_EQ(*unlock->own.Find("cost")->Int32(), 20);
}

TEST_F(SkinsOptions, AShortBalanceOpensItsPopupWhoseConfirmOpensTheShop) {
  struct Case {
    const char* name;
    bool diamonds;
    EnumShopStartingTab tab;
    EnumShopCause cause;
  };
  for (const Case& c : {Case{"diamonds", true, EnumShopStartingTab::Diamonds, EnumShopCause::Hud_gems},
                        Case{"rubies", false, EnumShopStartingTab::Rubies, EnumShopCause::Hud_rubies}}) {
    SCOPED_TRACE(c.name);
    shared->SetDiamonds(10);
    shared->SetRubies(5);
    UISkinGroup* group = OpenSkins();
    ASSERT_NE(group, nullptr);
    TapRow(group, 1);
    (c.diamonds ? carousel->skinDiamonds : carousel->skinRubies).button->SimulateClick();
    // The balance is checked on the first click, so a short one goes straight to the popup and
    // never enters the confirming state.
    EXPECT_FALSE(carousel->isSkinUnlockVcDiamondsConfirmation || carousel->isSkinUnlockVcRubiesConfirmation);
    Settle();
    ASSERT_NE(Front(), nullptr);
    ASSERT_EQ(Front()->Type, EnumPopup::Confirmation);
    const ShopPopupRequest* shop = nullptr;
    Click(Front(), 1);
    // The lambda stores the request in shop as it polls, so the pointer is set once the wait
    // succeeds and can be read below.
    ASSERT_TRUE(host.RunUntil([&] { return (shop = QueuedShop()) != nullptr; }, 100));
    EXPECT_EQ(shop->startingTab, c.tab);
    EXPECT_EQ(shop->cause, c.cause);
    // Being sent to the shop must not take anything from the short balance.
    EXPECT_EQ(shared->Diamonds(), 10);
    EXPECT_EQ(shared->Rubies(), 5);
    popups->Clear();
  }
}

// The Mage's index 1 is unlocked, so skinId 2 is missing from his entries and 1 and 3 remain.
// Heroes absent from the roster contribute nothing.
TEST_F(SkinsOptions, TheRandomListHoldsOnlyLockedOutfitsOfOwnedHeroesInClassOrder) {
  Testing::SetRosterStates({{EnumClass::WeaponShield, 2}, {EnumClass::Spearman, 1}, {EnumClass::Mage, 2}});
  skins->SetSkinState(EnumClass::Mage, SkinState::Unlocked, 1, 0, EnumCurrencyType::Diamonds, true);
  ASSERT_NE(OpenSkins(), nullptr);
  std::vector<std::pair<EnumClass, int32_t>> listed;
  for (const UISkinData& row : carousel->availableSkinsToUnlock)
    listed.emplace_back(Converters::SkeletonToClass(row.skeleton), row.skinId);
  // The Spearman's third outfit is earned, never bought.
  EXPECT_EQ(listed, (std::vector<std::pair<EnumClass, int32_t>>{{EnumClass::Mage, 1},
                                                               {EnumClass::Mage, 3},
                                                               {EnumClass::Spearman, 1},
                                                               {EnumClass::Spearman, 2},
                                                               {EnumClass::WeaponShield, 1},
                                                               {EnumClass::WeaponShield, 2},
                                                               {EnumClass::WeaponShield, 3}}));
  EXPECT_FALSE(Active(carousel->spriteRandomSkinMask->GetGameObject()));
  EXPECT_EQ(Text(carousel->labelRandomSkinPrice), "10");
  // The rubies counter refreshes the button.
  remote.remote["_GAME_SKIN_RANDOM_RUBIES_PRICE"] = "12";
  // The new price appears only after this balance change. It reads 12 even with 3 rubies left, so
  // the label does not depend on what the player can afford.
  shared->SetRubies(3);
  EXPECT_EQ(Text(carousel->labelRandomSkinPrice), "12");
}

TEST_F(SkinsOptions, WithNothingLeftTheButtonIsMaskedAndABuyChargesNothing) {
  Testing::SetRosterStates({{EnumClass::WeaponShield, 2}});
  // Indices 0 to 2 are the hero's three purchasable outfits, and he is the only one in the roster,
  // so the list ends up empty.
  for (int32_t k = 0; k < 3; ++k)
    skins->SetSkinState(EnumClass::WeaponShield, SkinState::Unlocked, k, 0, EnumCurrencyType::Diamonds, true);
  // Well above the random price, so an unchanged balance below cannot be explained by a refusal
  // for lack of rubies.
  shared->SetRubies(50);
  ASSERT_NE(OpenSkins(), nullptr);
  EXPECT_TRUE(carousel->availableSkinsToUnlock.empty());
  EXPECT_TRUE(Active(carousel->spriteRandomSkinMask->GetGameObject()));
  Tap(carousel->buttonRandomSkin, 1);
  // Stays null when no popup is in front or when the front one is of another kind, and the
  // assertion then stops the test before the click.
  auto* random = Front() ? Front()->GetComponent<BuyRandomSkinPopupController>() : nullptr;
  ASSERT_NE(random, nullptr);
  random->buttonBuy->SimulateClick();
  StepSeconds(3);
  EXPECT_EQ(Front(), skinsScreen->popupController.Get()) << "the buy closed the random popup";
  EXPECT_EQ(shared->Rubies(), 50);
  EXPECT_FALSE(carousel->unlockRandomSkin);
  EXPECT_EQ(carousel->currentlyPreviewedClass, EnumClass::WeaponShield);
  EXPECT_EQ(carousel->skinGroup->currentlySelectedSkinButton->currentSkinData.uniqueSkinId, 0) << "nothing drawn";
}

// Leaving a single candidate makes the draw predictable: with the Mage's indices 0 and 2 unlocked,
// only index 1, skinId 2, can come up.
TEST_F(SkinsOptions, ARandomDrawOfAnotherHeroTurnsTheCarouselAndIsPaidOnceThePopupHasGone) {
  Testing::SetRosterStates({{EnumClass::WeaponShield, 2}, {EnumClass::Mage, 2}});
  for (int32_t k = 0; k < 3; ++k)
    skins->SetSkinState(EnumClass::WeaponShield, SkinState::Unlocked, k, 0, EnumCurrencyType::Diamonds, true);
  skins->SetSkinState(EnumClass::Mage, SkinState::Unlocked, 0, 0, EnumCurrencyType::Diamonds, true);
  skins->SetSkinState(EnumClass::Mage, SkinState::Unlocked, 2, 0, EnumCurrencyType::Diamonds, true);
  shared->SetRubies(50);
  ASSERT_NE(OpenSkins(), nullptr);
  ASSERT_EQ(carousel->availableSkinsToUnlock.size(), 1u) << "only the Mage's second outfit";
  Tap(carousel->buttonRandomSkin, 1);
  auto* random = Front() ? Front()->GetComponent<BuyRandomSkinPopupController>() : nullptr;
  ASSERT_NE(random, nullptr);
  analytics.Clear();
  random->buttonBuy->SimulateClick();
  // No time has passed since the click, so the turn to the Mage and the row selection happen at
  // once, while the payment is still pending.
  EXPECT_EQ(carousel->currentlyPreviewedClass, EnumClass::Mage);
  UISkinGroup* group = carousel->skinGroup.Get();
  ASSERT_NE(group->currentlySelectedSkinButton.Get(), nullptr);
  EXPECT_EQ(group->currentlySelectedSkinButton->currentSkinData.skinId, 2);
  EXPECT_EQ(shared->Rubies(), 50) << "not before the popup has gone";
  // Gives the popup time to close and the purchase time to run: 50 - 10 = 40.
  StepSeconds(4);
  EXPECT_EQ(shared->Rubies(), 40);
  EXPECT_EQ(skins->GetCurrentState(EnumClass::Mage, 1), SkinState::Unlocked);
  const auto* payment = analytics.Last("virtual_payment");
  ASSERT_NE(payment, nullptr);
  EXPECT_EQ(*payment->own.Find("cause")->Text(), "new_random_skin");
}

}  // namespace
}  // namespace Quenthal::HeroCarouselTests
