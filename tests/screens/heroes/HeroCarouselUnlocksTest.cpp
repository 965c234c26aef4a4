// The carousel's unlocks: what the select and rubies buttons show for a
// locked hero, the two taps that pay and unlock, and the refusals when the
// balance is short.

#include "tests/screens/heroes/HeroCarouselFixture.h"

#include "app/widgets/text/UIObjectPositionToTextMesh.h"
#include "balance/utils/CharactersManagerNeighbours.h"
#include "config/NeighbourSlot.h"
#include "engine/ui/TextMesh.h"
#include "screens/events/Event_BonusesManager.h"

namespace Quenthal::HeroCarouselTests {
namespace {

// Tests of buying a hero, by the select button in the slot's own currency or by the rubies button.
// Hero prices and wallets are written before the carousel opens, and the ruby prices come from the
// remote table.
class HeroCarouselUnlocks : public HeroCarouselFixture {
 protected:
  // The carousel on the Paladin for 300 diamonds or 40 rubies, with both in the wallet.
  Carousel* PaladinForSale() {
    // Currency 0 is diamonds. The wallet covers both prices several times over, so no tap is
    // refused for lack of money.
    SetTerms(EnumClass::Paladin, {300, 0});
    remote.remote["_COST_PALADIN_IN_RUBIES"] = "40";
    shared->SetDiamonds(1000);
    shared->SetRubies(100);
    Carousel* carousel = Open(EnumClass::WeaponShield);
    // A gtest ASSERT cannot be used in a function that returns a value, so a failed Open is passed
    // on as null and the caller asserts on it.
    if (carousel) Preview(carousel, EnumClass::Paladin);
    return carousel;
  }
};

TEST_F(HeroCarouselUnlocks, ALockedHeroShowsItsPriceCurrencyAndTheRubiesButtonOnlyWithARubiesPrice) {
  struct Case {
    const char* name;
    EnumClass hero;
    Terms terms;
    const char* rubiesPrice;  // remote; empty keeps the default
    bool freeLabel;
    // The price and the icon are compared only for heroes that are not free, because the content
    // that holds them is hidden behind the free label.
    std::string price;
    std::string icon;
    bool rubiesButton;
    std::string rubiesText;
  };
  // Currency 0 shows the diamond, 1 the gold and 2 the event icon. In event crystals the slot's
  // own number is not used: the Shinobi's terms say 999 and the button shows 1,500.
  const Case cases[] = {
      {"gold", EnumClass::Assassin, {7500, 1}, "", false, "7,500", "iconCurrencyGold", false, ""},
      {"diamonds", EnumClass::Reaper, {300, 0}, "", false, "300", "iconCurrencyDiamond", false, ""},
      {"price 0 is free", EnumClass::Spearman, {0, 1}, "", true, "", "", false, ""},
      {"event crystals show the bonus price, not the slot's", EnumClass::Shinobi, {999, 2}, "0", false, "1,500",
       "icon_shared_currency", false, ""},
      {"paladin with rubies price 0: no rubies button", EnumClass::Paladin, {2000, 0}, "0", false, "2,000",
       "iconCurrencyDiamond", false, ""},
      {"paladin with rubies price 40: both buttons", EnumClass::Paladin, {2000, 0}, "40", false, "2,000",
       "iconCurrencyDiamond", true, "40"},
      {"shinobi by default: 50 rubies", EnumClass::Shinobi, {900, 0}, "", false, "900", "iconCurrencyDiamond", true,
       "50"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetTerms(c.hero, c.terms);
    // Both keys are removed first, or the 40 of one row would still stand in the next, and the
    // last row would show 40 instead of the default 50.
    remote.remote.erase("_COST_PALADIN_IN_RUBIES");
    remote.remote.erase("_COST_SHINOBI_IN_RUBIES");
    // Tests for a first character, not for a number: "0" counts as a price and is written, which
    // is how a row switches the rubies button off.
    if (*c.rubiesPrice) {
      remote.remote["_COST_PALADIN_IN_RUBIES"] = c.rubiesPrice;
      remote.remote["_COST_SHINOBI_IN_RUBIES"] = c.rubiesPrice;
    }
    Carousel* carousel = Open(EnumClass::WeaponShield);
    ASSERT_NE(carousel, nullptr);
    Preview(carousel, c.hero);
    EXPECT_EQ(carousel->currentlySelectedSlot->currentCharacterState, State::Locked);
    EXPECT_EQ(SpriteName(carousel->spriteSelectBackground), "buttonSlicedBigGreen");
    EXPECT_FALSE(Shown(carousel->labelSelect));
    EXPECT_EQ(Shown(carousel->labelUnlockForFree), c.freeLabel);
    // The free label and the price content exclude each other: exactly one of them shows for a
    // locked hero.
    EXPECT_EQ(Shown(carousel->unlockContent), !c.freeLabel);
    if (!c.freeLabel) {
      EXPECT_EQ(Text(carousel->labelPrice), c.price);
      EXPECT_EQ(SpriteName(carousel->spriteCurrencyIcon), c.icon);
      // Short or long, the price has its icon just left of it.
      const Engine::TextMesh* mesh = carousel->labelPrice->GetGameObject()->GetComponent<Engine::TextMesh>();
      ASSERT_NE(mesh, nullptr);
      // The price is centred on its position, so its left edge is half a width to the left. A text
      // 40 wide at x = 10 starts at -10, and the icon must then end near -16, a gap of 6 give or
      // take 0.5.
      const float textLeft = carousel->labelPrice->GetTransform()->LocalPosition().x -
                             UIObjectPositionToTextMesh::TextWidth(*mesh) / 2;
      const float iconRight = carousel->spriteCurrencyIcon->GetTransform()->LocalPosition().x +
                              carousel->spriteCurrencyIcon->LocalBounds().width / 2;
      EXPECT_NEAR(textLeft - iconRight, 6, 0.5f);
    }
    EXPECT_EQ(Shown(carousel->buttonRubies), c.rubiesButton);
    if (c.rubiesButton) {
      EXPECT_EQ(Text(carousel->labelRubiesPrice), c.rubiesText);
    }
    // The next row needs a newly opened carousel, since this one was set up with the terms of this
    // row.
    CloseFront();
  }
}

// Each row gives a wallet with all three currencies and the wallet expected afterwards, so a
// charge to the wrong currency is caught as well as a wrong amount.
TEST_F(HeroCarouselUnlocks, TheFirstTapOnlyConfirmsAndTheSecondPaysAndUnlocks) {
  struct Case {
    const char* name;
    EnumClass hero;
    Terms terms;
    float gold;
    int32_t diamonds;
    int64_t crystals;
    float goldAfter;
    int32_t diamondsAfter;
    int64_t crystalsAfter;
    bool paid;  // as the roster reports the unlock
  };
  // Read from the event instead of written as a number, so the crystal rows still hold when the
  // bonus price is changed.
  const int64_t bonus = Event_BonusesManager::GetCost(Enum_Bonus::Shinobi);
  // Gold goes from 6000 to 1000 for a price of 5000, diamonds from 500 to 200 for 300. The
  // crystals start at the bonus price plus 5 and end at 5; charging the slot's 10 would leave the
  // bonus price minus 5.
  const Case cases[] = {
      {"free: nothing charged", EnumClass::Spearman, {0, 1}, 100, 100, 100, 100, 100, 100, false},
      {"gold", EnumClass::Assassin, {5000, 1}, 6000, 100, 100, 1000, 100, 100, true},
      {"diamonds", EnumClass::Reaper, {300, 0}, 100, 500, 100, 100, 200, 100, true},
      {"event crystals: the bonus price", EnumClass::Shinobi, {10, 2}, 100, 100, bonus + 5, 100, 100, 5, true},
  };
  remote.remote["_COST_SHINOBI_IN_RUBIES"] = "0";
  std::vector<std::pair<EnumClass, bool>> unlocks;
  // Collects the reported unlocks in place of the real call. The list is declared before the
  // entry, so it is still there for as long as the entry can write to it.
  NeighbourEntry<void(EnumClass, int32_t, bool, const std::string&)> reported{
      CharactersManagerNeighbours::ReportUnlockedCharacter,
      [&](EnumClass hero, int32_t, bool paid, const std::string&) { unlocks.emplace_back(hero, paid); }};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Emptied per row, so that the comparison with a one-entry list also proves the unlock was
    // reported only once.
    unlocks.clear();
    SetTerms(c.hero, c.terms);
    // Locked again explicitly, because the roster is kept from row to row and an owned hero could
    // not be bought.
    CharactersManager::GetCharacterInfo(c.hero).state = 0;
    shared->SetGold(c.gold);
    shared->SetDiamonds(c.diamonds);
    Event_Manager::SetsharedCurrency(c.crystals);
    Carousel* carousel = Open(EnumClass::WeaponShield);
    ASSERT_NE(carousel, nullptr);
    Preview(carousel, c.hero);

    // The first tap raises the pad and sets the flag, while the roster and the gold stay as they
    // were.
    Tap(carousel->buttonSelect);
    EXPECT_TRUE(carousel->isCharacterUnlockConfirmation);
    EXPECT_TRUE(Shown(carousel->spriteConfirmationPad));
    EXPECT_EQ(CharactersManager::GetCharacterState(c.hero), 0) << "one tap only asks";
    EXPECT_FLOAT_EQ(shared->Gold(), c.gold);

    // Only 0.1 s is stepped, so the checks below run during the animation. They show that the
    // charge and the roster change belong to the tap and do not wait for the animation's end.
    Tap(carousel->buttonSelect, 0.1);
    // A hero just bought has state 1, not the 2 that other tests write for heroes owned from the
    // start.
    EXPECT_EQ(CharactersManager::GetCharacterState(c.hero), 1);
    EXPECT_EQ(unlocks, (std::vector<std::pair<EnumClass, bool>>{{c.hero, c.paid}})) << "recorded once, paid or not";
    EXPECT_TRUE(carousel->IsUnlockAnimationRunning());
    EXPECT_TRUE(back->isLocked()) << "the animation holds the back key";
    EXPECT_FLOAT_EQ(shared->Gold(), c.goldAfter);
    EXPECT_EQ(shared->Diamonds(), c.diamondsAfter);
    EXPECT_EQ(Event_Manager::sharedCurrency(), c.crystalsAfter);
    StepSeconds(3);
    EXPECT_FALSE(carousel->IsUnlockAnimationRunning());
    EXPECT_FALSE(back->isLocked()) << "given back at the end";
    EXPECT_FALSE(Shown(carousel->spriteDimmer));
    EXPECT_EQ(SpriteName(carousel->spriteSelectBackground), "buttonSlicedBigYellow") << "now owned";
    EXPECT_GT(CharactersManager::GetGamesWithBoostByClass(c.hero), 0) << "after the tutorial: boosted games";
    // After the animation the carousel's own screen must still be in front, or nothing at all when
    // there is no screen object.
    EXPECT_EQ(Front(), screen ? screen->GetComponent<PopupController>() : nullptr) << "the screen stays";
    CloseFront();
  }
}

// The refusal comes on the first tap, before any confirmation, so a player is never asked to
// confirm a purchase that cannot be paid.
TEST_F(HeroCarouselUnlocks, AShortBalanceOpensItsPopupAndNeitherChargesNorConfirms) {
  struct Case {
    const char* name;
    EnumClass hero;
    Terms terms;
    std::string body;
  };
  const int64_t bonus = Event_BonusesManager::GetCost(Enum_Bonus::Shinobi);
  remote.remote["_COST_SHINOBI_IN_RUBIES"] = "0";
  // The diamonds and crystals texts carry the missing amount: 300 - 10 = 290, and the bonus price
  // minus 10. The gold text has no amount.
  const Case cases[] = {
      {"gold", EnumClass::Assassin, {5000, 1}, VARNPopupManager::Localized("ID_NO_GOLD_BODY")},
      {"diamonds, with the missing amount", EnumClass::Reaper, {300, 0},
       VARNPopupManager::LocalizedFormat("ID_NO_DIAMONDS_BODY", std::string("290"))},
      {"event crystals, with the missing amount", EnumClass::Shinobi, {10, 2},
       VARNPopupManager::LocalizedFormat("ID_NO_CRYSTALS_BODY", std::to_string(bonus - 10))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetTerms(c.hero, c.terms);
    shared->SetGold(10);
    shared->SetDiamonds(10);
    // Ten crystals would be enough for the slot's own price of 10. That the tap is refused all the
    // same shows that the balance is measured against the bonus price.
    Event_Manager::SetsharedCurrency(10);
    Carousel* carousel = Open(EnumClass::WeaponShield);
    ASSERT_NE(carousel, nullptr);
    Preview(carousel, c.hero);
    carousel->buttonSelect->SimulateClick();
    // Read straight after the click, with no frame stepped between, while the popup is still in
    // the queue.
    EXPECT_EQ(QueuedBodies(), std::vector<std::string>{c.body});
    EXPECT_FALSE(carousel->isCharacterUnlockConfirmation);
    // A charge or an unlock that came late would show up within this wait, so the balances are
    // read only after it.
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(shared->Gold(), 10);
    EXPECT_EQ(shared->Diamonds(), 10);
    EXPECT_EQ(Event_Manager::sharedCurrency(), 10);
    EXPECT_EQ(CharactersManager::GetCharacterState(c.hero), 0);
    // The queued popup is dropped before the carousel closes, so it does not carry over into the
    // next row.
    popups->Clear();
    CloseFront();
  }
}

TEST_F(HeroCarouselUnlocks, ConfirmingTheNoDiamondsPopupOpensTheShopOnDiamonds) {
  SetTerms(EnumClass::Reaper, {300, 0});
  shared->SetDiamonds(10);
  Carousel* carousel = Open(EnumClass::WeaponShield);
  ASSERT_NE(carousel, nullptr);
  Preview(carousel, EnumClass::Reaper);
  carousel->buttonSelect->SimulateClick();
  // The popup is only queued by the click; it has to come to the front before its button can be
  // pressed.
  Settle();
  ASSERT_NE(Front(), nullptr);
  ASSERT_EQ(Front()->Type, EnumPopup::Confirmation);
  // Declared outside the lambda, because the predicate both looks for the request and stores it
  // here for the checks that follow.
  const ShopPopupRequest* shop = nullptr;
  Click(Front(), 1);
  // The shop request need not be there right after the click, so the host runs until it appears,
  // with 100 as the limit that turns a missing request into a failure.
  ASSERT_TRUE(host.RunUntil([&] { return (shop = QueuedShop()) != nullptr; }, 100));
  EXPECT_EQ(shop->startingTab, EnumShopStartingTab::Diamonds);
  EXPECT_EQ(shop->cause, EnumShopCause::Hud_coins);
  EXPECT_TRUE(shop->executeCharacterTweens);
  // Cleared last, after the request has been read through the pointer.
  popups->Clear();
}

// Runs as one sequence on one carousel: select, rubies, select again, away to another hero and
// back, then a ruby purchase. Each step relies on the state the step before it left.
TEST_F(HeroCarouselUnlocks, EachUnlockButtonClosesTheOthersConfirmation) {
  Carousel* carousel = PaladinForSale();
  ASSERT_NE(carousel, nullptr);

  Tap(carousel->buttonSelect);
  ASSERT_TRUE(carousel->isCharacterUnlockConfirmation);
  // A first tap on this button, whatever the other one has open: it must not count as the second
  // tap of the select button's confirmation, so nothing is paid yet.
  Tap(carousel->buttonRubies);
  EXPECT_FALSE(carousel->isCharacterUnlockConfirmation) << "the rubies tap lowers the select confirmation";
  EXPECT_FALSE(Shown(carousel->spriteConfirmationPad));
  EXPECT_TRUE(carousel->isCharacterUnlockConfirmation_rubies) << "and opens its own";
  EXPECT_EQ(shared->Rubies(), 100);

  Tap(carousel->buttonSelect);
  EXPECT_FALSE(carousel->isCharacterUnlockConfirmation_rubies) << "likewise the other way";
  EXPECT_FALSE(Shown(carousel->spriteConfirmationPad_r));
  EXPECT_TRUE(carousel->isCharacterUnlockConfirmation);

  // Goes to the Reaper and back, so the Paladin is for sale again but the old confirmation must be
  // gone. Otherwise the next single tap would buy at once.
  Preview(carousel, EnumClass::Reaper);
  Preview(carousel, EnumClass::Paladin);
  EXPECT_FALSE(carousel->isCharacterUnlockConfirmation) << "another hero previewed lowers it";
  EXPECT_FALSE(Shown(carousel->spriteConfirmationPad));
  EXPECT_EQ(shared->Diamonds(), 1000);

  // The two taps cost 40 of the 100 rubies and leave 60. The diamonds stay at 1000, which shows
  // the 300 was not taken as well.
  Tap(carousel->buttonRubies);
  Tap(carousel->buttonRubies, 3);
  EXPECT_EQ(shared->Rubies(), 60) << "the rubies price";
  EXPECT_EQ(shared->Diamonds(), 1000) << "not the slot's";
  EXPECT_EQ(CharactersManager::GetCharacterState(EnumClass::Paladin), 1);
}

// The raised pad peeks out above its button, and its "Confirm" has to stand
// in that strip whole: lower, the button in front of the pad cuts it off.
TEST_F(HeroCarouselUnlocks, TheRaisedConfirmationShowsItsWholeLabelAboveTheButton) {
  Carousel* carousel = PaladinForSale();
  ASSERT_NE(carousel, nullptr);

  constexpr float kLabelPixels = 22;  // the confirmation labels' type size
  // The button's visible face is a child found by name. A missing child gives null, which the loop
  // reports as a failure instead of reading through it.
  const auto background = [](const Engine::Handle<Engine::UIItem>& button) -> Engine::Sprite* {
    Engine::Transform* found = button->GetTransform()->Find("SpriteBackground");
    return found ? found->GetGameObject()->GetComponent<Engine::Sprite>() : nullptr;
  };
  struct Case {
    const char* name;
    Engine::Handle<Engine::UIItem> button;
    Engine::Handle<Engine::Sprite> pad;
    Engine::Handle<Carousel::Label> label;
  };
  // The order matters little to the result, but the second tap also lowers the first pad, so each
  // pad is measured while it is the one raised.
  const Case cases[] = {
      {"select", carousel->buttonSelect, carousel->spriteConfirmationPad, carousel->labelConfirmation},
      {"rubies", carousel->buttonRubies, carousel->spriteConfirmationPad_r, carousel->labelConfirmation_r},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A full second lets the pad finish rising; measured earlier, its edges would still be moving.
    Tap(c.button, 1);
    ASSERT_TRUE(Shown(c.pad));
    const Engine::Sprite* face = background(c.button);
    ASSERT_NE(face, nullptr);
    const Engine::Rect button = face->WorldBounds();
    const Engine::Rect pad = c.pad->WorldBounds();
    // World units per local unit, taken from the face's two heights. It turns the label's type
    // size into world units: at a scale of 0.01 the 22 becomes 0.22, or 0.11 to each side of the
    // label's middle.
    const float scale = button.height / face->LocalBounds().height;
    const float labelY = c.label->GetTransform()->Position().y;
    // Together the two bounds place the whole label between the button's top edge and the pad's.
    // The 0.01 only absorbs rounding.
    EXPECT_GE(labelY - scale * kLabelPixels / 2, button.yMax() - 0.01f) << "not under the button's top edge";
    EXPECT_LE(labelY + scale * kLabelPixels / 2, pad.yMax() + 0.01f) << "not over the pad's top edge";
  }
}

// The danger is a third tap: the rubies confirmation is still open during the animation, so a tap
// looks just like the one that pays.
TEST_F(HeroCarouselUnlocks, ARubiesTapDuringTheUnlockAnimationPaysNothingMore) {
  SetTerms(EnumClass::Paladin, {300, 0});
  remote.remote["_COST_PALADIN_IN_RUBIES"] = "40";
  shared->SetRubies(100);
  Carousel* carousel = Open(EnumClass::WeaponShield);
  ASSERT_NE(carousel, nullptr);
  Preview(carousel, EnumClass::Paladin);
  Tap(carousel->buttonRubies);
  Tap(carousel->buttonRubies, 0.2);
  ASSERT_TRUE(carousel->IsUnlockAnimationRunning());
  // The 60 left would cover the price of 40 again, so a second charge would not be refused for
  // lack of rubies; it would bring the balance down to 20.
  ASSERT_EQ(shared->Rubies(), 60);
  ASSERT_TRUE(carousel->isCharacterUnlockConfirmation_rubies) << "still open while the hero is revealed";
  // Taps during the animation and then waits for its end, so one call covers both a second charge
  // and an animation disturbed by the tap.
  Tap(carousel->buttonRubies, 3);
  EXPECT_EQ(shared->Rubies(), 60) << "paid once";
  EXPECT_FALSE(carousel->IsUnlockAnimationRunning());
  EXPECT_FALSE(back->isLocked());
  EXPECT_EQ(CharactersManager::GetCharacterState(EnumClass::Paladin), 1);
}

TEST_F(HeroCarouselUnlocks, TooFewRubiesAsksForRubiesAndOpensNoConfirmation) {
  // No remote ruby price is written here, so the Shinobi's default of 50 applies. With 20 in the
  // wallet the popup has to ask for 30.
  SetTerms(EnumClass::Shinobi, {300, 0});
  shared->SetRubies(20);
  Carousel* carousel = Open(EnumClass::WeaponShield);
  ASSERT_NE(carousel, nullptr);
  Preview(carousel, EnumClass::Shinobi);
  // The click is refused at once: the popup is queued, the ruby confirmation stays shut and the 20
  // rubies are untouched.
  carousel->buttonRubies->SimulateClick();
  EXPECT_EQ(QueuedBodies(), std::vector<std::string>{VARNPopupManager::LocalizedFormat("ID_NO_RUBIES_BODY",
                                                                                      std::string("30"))});
  EXPECT_FALSE(carousel->isCharacterUnlockConfirmation_rubies);
  EXPECT_EQ(shared->Rubies(), 20);
  popups->Clear();
}

}  // namespace
}  // namespace Quenthal::HeroCarouselTests
