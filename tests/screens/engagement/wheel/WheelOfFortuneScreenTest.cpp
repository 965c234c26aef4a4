// The wheel of fortune screen reached from the hub: the spin button's free
// spin, offers and second tap, the bet toggle, the wheel switch and its
// stored choice, a spin's motion and grant, the pointer's twitches, the slot
// quantities and the analytics event, the back key and close button with the
// offers panel, and the token offers' purchase.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/popups/generic/RewardPopups.h"
#include "app/save/VARNSaveLoadManager.h"
#include "engine/core/Transform.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/ui/Sprite.h"
#include "app/widgets/icons/ItemIconCurrency.h"
#include "balance/utils/VARNExtensions.h"
#include "config/tuning/ShopTunables.h"
#include "screens/engagement/wheel/UISpinTokensOffer.h"
#include "screens/engagement/wheel/UIWheelOfFortuneRewardIndicator.h"
#include "screens/engagement/wheel/UIWheelOfFortuneRewardSlot.h"
#include "screens/hub/TopHUDController.h"
#include "tests/screens/engagement/wheel/WheelOfFortuneScreenFixture.h"
#include "tests/support/AnalyticsRecorder.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RemoteParametersFake.h"

namespace Quenthal::Testing {
namespace {

using Phase = UIWheelOfFortuneRewardsController::RotationPhase;
using WheelType = UIWheelOfFortuneController::WheelType;

// Plays the wheel screen through its buttons and the back key, stepping the host's frames between
// actions. Spins, tokens, slots and prices are set before Open where the screen must show them
// from the start, and Open then fills in the screen, view and strip pointers the checks read. A
// spin grants its reward at once, turns the ring through its phases, centres the drawn slot and
// then asks for the reward popup. FinishSpin waits for that popup and closes it, which gives the
// input back. Most waits are fixed times chosen to fall inside or just after an animation.
class WheelOfFortuneScreen : public WheelOfFortuneScreenFixture {
 protected:
  bool PriceShown() const { return Shown(view->containerPrice.Get()); }
  bool FreeSpinShown() const { return view->labelTextFreeSpin && Shown(view->labelTextFreeSpin->GetGameObject()); }
  bool BetShown() const { return view->containerToggleBet && Shown(view->containerToggleBet->GetGameObject()); }
  void Spin() { view->buttonSpin->SimulateClick(); }
  // The angle comes back unwrapped, so it can stand many turns below zero. Tests count whole turns
  // with it and use Mod360 when only the resting place matters.
  float RingAngle() const { return strip->containerContent->LocalEulerZ(); }
  // The reward popup showing or waiting in the queue.
  bool RewardPopupAsked() const {
    // A popup that has been asked for may still be waiting behind another, so the queue is
    // searched as well.
    if (popups->RewardClaimPopup && popups->RewardClaimPopup->IsVisible()) return true;
    for (const PopupAction& request : popups->Queue())
      if (request.PopupType == EnumPopup::RewardClaim) return true;
    return false;
  }
  static float Mod360(float degrees) {
    // fmod keeps the sign of its input: -3015 gives -135, and adding one turn gives 225.
    float m = std::fmod(degrees, 360.0f);
    return m < 0 ? m + 360.0f : m;
  }
};

// ---- The spin button -------------------------------------------------------------------------

TEST_F(WheelOfFortuneScreen, AFreeSpinRunsAtOnceAtBetOneAndTheLastOneBringsThePriceAndBetBack) {
  wheel->SetfreeDiamondSpin(1);
  // With no tokens at all, only the free spin can let the wheel turn.
  wheel->SetdiamondTokens(0);
  ASSERT_NE(Open(), nullptr);
  EXPECT_TRUE(FreeSpinShown());
  EXPECT_FALSE(PriceShown());
  EXPECT_FALSE(BetShown());
  // Two steps take the bet from 1 to 3 although its button is hidden. The free spin must set it
  // back to 1, or a slot of 150 would pay 450 for nothing.
  view->ToggleBet();
  view->ToggleBet();
  ASSERT_EQ(wheel->currentBetMultiplier, 3);
  Spin();
  EXPECT_EQ(strip->currentRotationPhase, Phase::Start) << "no confirmation for a free spin";
  EXPECT_EQ(wheel->currentBetMultiplier, 1);
  EXPECT_EQ(wheel->freeDiamondSpin(), 0);
  EXPECT_EQ(wheel->diamondTokens(), 0);
  // A fatal failure inside a helper ends only the helper, so this wrapper is needed to stop the
  // test as well.
  ASSERT_NO_FATAL_FAILURE(FinishSpin());
  EXPECT_FALSE(FreeSpinShown());
  EXPECT_TRUE(PriceShown());
  EXPECT_TRUE(BetShown());
}

TEST_F(WheelOfFortuneScreen, TooFewTokensOpenTheOffersAndEnoughAskForASecondTapThatSpendsThem) {
  wheel->SetfreeDiamondSpin(0);
  wheel->SetdiamondTokens(5);
  ASSERT_NE(Open(), nullptr);
  // Four steps from 1: 2, 3, 5 and 10.
  for (int i = 0; i < 4; ++i) view->ToggleBet();
  ASSERT_EQ(wheel->currentBetMultiplier, 10);
  // A spin costs as many tokens as the bet, so 5 tokens do not cover 10 and the tap leads to the
  // offers without spending any.
  Spin();
  EXPECT_TRUE(OffersOpen());
  EXPECT_TRUE(Shown(screen->containerStandardOffersParent.Get()));
  EXPECT_FALSE(view->isSpinButtonConfirmationActive);
  EXPECT_EQ(wheel->diamondTokens(), 5);
  host().StepSeconds(1);
  screen->HideTokensOffers();
  host().StepSeconds(1);
  ASSERT_FALSE(OffersOpen());

  // Exactly the price, which must already count as enough.
  wheel->SetdiamondTokens(10);
  Spin();
  EXPECT_TRUE(view->isSpinButtonConfirmationActive);
  EXPECT_EQ(strip->currentRotationPhase, Phase::Stopped);
  // The first tap only asks for confirmation. The tokens go with the second one.
  EXPECT_EQ(wheel->diamondTokens(), 10);
  host().StepSeconds(0.3);
  Spin();
  EXPECT_EQ(wheel->diamondTokens(), 0);
  EXPECT_EQ(strip->currentRotationPhase, Phase::Start);
  EXPECT_FALSE(view->isSpinButtonConfirmationActive);
}

TEST_F(WheelOfFortuneScreen, ThePremiumWheelNeverShowsTheFreeSpin) {
  wheel->SetfreeDiamondSpin(1);
  // With no premium tokens the tap has to end at the offers, unless the standard wheel's free spin
  // were wrongly used.
  wheel->SetrubyTokens(0);
  ASSERT_NE(Open(), nullptr);
  view->buttonWheelTypePremium->SimulateClick();
  host().StepSeconds(1);
  ASSERT_EQ(view->currentWheelType, WheelType::Premium);
  EXPECT_FALSE(FreeSpinShown());
  EXPECT_TRUE(PriceShown());
  Spin();
  EXPECT_TRUE(Shown(screen->containerPremiumOffersParent.Get())) << "no free spin on the premium wheel";
  // The free spin is still there for the standard wheel.
  EXPECT_EQ(wheel->freeDiamondSpin(), 1);
}

// ---- The bet ---------------------------------------------------------------------------------

TEST_F(WheelOfFortuneScreen, TheBetWalksItsLevelsAndShowsBlueOnlyAtOne) {
  wheel->SetfreeDiamondSpin(0);
  ASSERT_NE(Open(), nullptr);
  // Runs past 100 to show the step back to 1, and then two more to show that the round starts
  // over.
  const int64_t expected[] = {2, 3, 5, 10, 20, 50, 100, 1, 2, 3};
  for (int64_t bet : expected) {
    view->ToggleBet();
    SCOPED_TRACE(bet);
    EXPECT_EQ(wheel->currentBetMultiplier, bet);
    // Searched for within the label, because the label may hold more than the number.
    EXPECT_NE(Text(view->labelCurrentBet.Get()).find(std::to_string(bet)), std::string::npos);
    const bool blue = bet == 1;
    EXPECT_EQ(view->spriteToggleBetBackground->SpriteName(),
              blue ? "buttonSlicedRoundedBlue" : "buttonSlicedRoundedOrange");
    EXPECT_EQ(view->labelCurrentBet->Color(), blue ? Engine::Color::FromBytes(208, 239, 255, 255)
                                                   : Engine::Color::FromBytes(255, 240, 208, 255));
    EXPECT_EQ(view->labelCurrentBet->OutlineColor(), blue ? Engine::Color::FromBytes(42, 30, 83, 255)
                                                          : Engine::Color::FromBytes(83, 30, 30, 255));
    // One token per unit of the bet, so the price reads the same as the bet.
    EXPECT_EQ(Text(view->labelSpinPrice.Get()), std::to_string(bet));
  }
}

TEST_F(WheelOfFortuneScreen, ABetChangeLowersTheConfirmationAndASwitchResetsTheBetAndIsRemembered) {
  wheel->SetfreeDiamondSpin(0);
  wheel->SetdiamondTokens(50);
  // The last chosen wheel is kept in the player preferences, so the standard wheel is stored first
  // to fix what Open shows.
  Engine::PlayerPrefs::SetInt(UIWheelOfFortuneController::LastTypeKey, 0);
  ASSERT_NE(Open(), nullptr);
  Spin();
  ASSERT_TRUE(view->isSpinButtonConfirmationActive);
  view->buttonToggleBet->SimulateClick();
  EXPECT_FALSE(view->isSpinButtonConfirmationActive) << "a bet change lowers the confirmation";
  // The pad is hidden by an animation, so its state is only read once that has had time to end.
  host().StepSeconds(0.4);
  EXPECT_FALSE(Shown(view->spriteButtonSpinBackgroundPad->GetGameObject())) << "and hides its pad";
  Spin();
  EXPECT_TRUE(view->isSpinButtonConfirmationActive) << "the next tap asks again";
  // Two taps have been made, but the bet change in between made the second a new first tap, so
  // nothing was spent.
  EXPECT_EQ(wheel->diamondTokens(), 50);

  view->buttonWheelTypePremium->SimulateClick();
  EXPECT_FALSE(view->isSpinButtonConfirmationActive);
  EXPECT_EQ(wheel->currentBetMultiplier, 1);
  // The choice is stored at the tap itself, before the switch animation has run.
  EXPECT_EQ(Engine::PlayerPrefs::GetInt(UIWheelOfFortuneController::LastTypeKey, 0), 1);
  host().StepSeconds(1);
  EXPECT_FALSE(view->isWheelTypeBeingChanged);
  // Only the button leading to the other wheel is offered, so the two swap places after a switch.
  EXPECT_FALSE(Shown(view->buttonWheelTypePremium->GetGameObject()));
  EXPECT_TRUE(Shown(view->buttonWheelTypeStandard->GetGameObject()));

  screen->InitiateHidePopup();
  // The old popup must be gone and the back key free before the hub's button is tapped again.
  ASSERT_TRUE(host().RunUntil([this] { return popups->NumberOfVisiblePopups() == 0 && !back->isLocked(); }, 600));
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(view->currentWheelType, WheelType::Premium) << "the next opening shows the wheel chosen last";
  EXPECT_TRUE(view->spritesWheelTypePremium.front()->GetGameObject()->ActiveSelf());
}

// ---- A spin ----------------------------------------------------------------------------------

TEST_F(WheelOfFortuneScreen, ASpinGrantsFirstThenTurnsNineTurnsBackAndLandsOnTheDrawnSlot) {
  wheel->SetfreeDiamondSpin(1);
  // Slot 5 holds 150 spin tokens and is drawn every time: a grant that does
  // not save by itself, so the save seen at the start is the draw's own.
  Slot tokens = Diamonds(150);
  tokens.currencyType = EnumCurrencyType::TokensDiamond;
  wheel->slotsDiamond.fill(Diamonds(1));
  // Seven places have no chance and slot 5 has 2. The running sum stays at 0 until slot 5 lifts it
  // above any u from 0 to 1, so slot 5 wins each time.
  for (Slot& slot : wheel->slotsDiamond) slot.slotChance = 0;
  wheel->slotsDiamond[5] = tokens;
  wheel->slotsDiamond[5].slotChance = 2;
  ASSERT_NE(Open(), nullptr);
  ASSERT_EQ(strip->lastSpinSlotId, 0);
  ASSERT_FLOAT_EQ(RingAngle(), 0) << "the first spin turns from slot 0";
  VARNSaveLoadManager& save = VARNSaveLoadManager::Instance();
  // Waits for earlier saves to end, so that a save seen right after the tap was started by the
  // spin.
  ASSERT_TRUE(host().RunUntil([&] { return !save.IsSaving(); }, 300));
  const int32_t tokensBefore = wheel->diamondTokens();
  Spin();
  // A free spin costs no tokens and runs at bet 1, so the balance rises by the full 150.
  EXPECT_EQ(wheel->diamondTokens(), tokensBefore + 150) << "granted before the wheel turns";
  EXPECT_TRUE(save.IsSaving()) << "and saved";
  EXPECT_FLOAT_EQ(RingAngle(), 0);
  EXPECT_EQ(strip->randomlySelectedSlot, 5);
  const float r = strip->designatedSlotRandomAngleOffsetPrev;
  // A slot spans 45 degrees, 22.5 to each side of its centre. Keeping the offset within 22.25
  // stops the pointer short of the border with the next slot.
  EXPECT_LE(std::abs(r), 22.25f);

  struct Moment {
    double at;
    Phase phase;
  };
  // Sampled just before and just after each change: start ends at 0.5 s, mid at 1 s and finish at
  // 6 s.
  const Moment moments[] = {{0.48, Phase::Start}, {0.53, Phase::Mid},     {0.98, Phase::Mid},
                            {1.04, Phase::Finish}, {5.97, Phase::Finish}, {6.03, Phase::Stopped}};
  double now = 0;
  for (const Moment& m : moments) {
    // StepSeconds moves on from the present moment, so the times in the table are turned into
    // differences.
    host().StepSeconds(m.at - now);
    now = m.at;
    EXPECT_EQ(strip->currentRotationPhase, m.phase) << "at " << m.at << " s";
  }
  // The target is 225 - 3240 = -3015 less the offset. With an offset of 10 the ring stops at
  // -3025.
  EXPECT_NEAR(RingAngle(), 45.0f * 5 - 3240 - r, 0.05f) << "nine turns back, five slots on, less the offset";
  host().StepSeconds(6.95 - now);
  EXPECT_NEAR(RingAngle(), 45.0f * 5 - 3240 - r, 0.05f) << "the centring waits a second";
  // Half way through the centring (7.0 to 7.3 s) the ring stands between
  // where it stopped and the slot's centre; an offset too small to tell
  // the two apart proves nothing.
  host().StepSeconds(0.2);
  // With an offset of a degree or less, the start and end of the centring lie too close together
  // to tell where the ring is between them.
  if (std::abs(r) > 1) {
    const float mid = RingAngle();
    EXPECT_GT(std::abs(mid - (45.0f * 5 - 3240 - r)), 0.05f) << "the centring has started by 7.15 s";
    EXPECT_GT(std::abs(mid - (45.0f * 5 - 3240)), 0.05f) << "and is not over before 7.3 s";
  }
  // 6.95, 0.2 and 0.17 make 7.32 s, just past the end of the centring at 7.3 s.
  host().StepSeconds(0.17);
  // Whole turns no longer matter here: -3015 is 225 within one turn, the resting angle of slot 5.
  EXPECT_NEAR(Mod360(RingAngle()), 225.0f, 0.05f) << "the drawn slot stands under the pointer by 7.32 s";
  host().StepSeconds(0.03);
  EXPECT_TRUE(RewardPopupAsked()) << "the popup follows the centring";
  ASSERT_NO_FATAL_FAILURE(FinishSpin());

  // The slot already under the pointer: nine full turns and the offset all the same.
  // A ring at rest starts its spin from the slot under the pointer, within one turn.
  EXPECT_NEAR(Mod360(RingAngle()), 225.0f, 0.05f);
  // The second spin counts from 45 times 5 = 225, not from the -3015 where the first one ended, so
  // the ring's angle does not pile up from spin to spin.
  const float before = 45.0f * static_cast<float>(strip->lastSpinSlotId);
  // The first spin used up the free one, so another is given to start without a confirmation.
  wheel->SetfreeDiamondSpin(1);
  Spin();
  ASSERT_EQ(strip->currentRotationPhase, Phase::Start);
  EXPECT_EQ(strip->randomlySelectedSlot, 5);
  const float r2 = strip->designatedSlotRandomAngleOffsetPrev;
  host().StepSeconds(6.1);
  EXPECT_EQ(strip->currentRotationPhase, Phase::Stopped);
  EXPECT_NEAR(RingAngle() - before, -3240 - r2, 0.05f);
  host().StepSeconds(1.4);
  EXPECT_NEAR(Mod360(RingAngle()), 225.0f, 0.05f);
}

TEST_F(WheelOfFortuneScreen, TheRewardPopupOpensAfterTheCentringAndTheEventNamesTheReward) {
  // Made before the screen opens, so it is recording when the event is sent.
  AnalyticsRecorder analytics;
  wheel->SetfreeDiamondSpin(1);
  ASSERT_NE(Open(), nullptr);
  Spin();
  // At 7.2 s the ring has stopped but the centring runs until 7.3 s, so neither the popup nor the
  // event may be there yet.
  host().StepSeconds(7.2);
  EXPECT_FALSE(RewardPopupAsked()) << "not before the centring ends";
  EXPECT_EQ(analytics.Last("wheel_of_fortune"), nullptr);
  EXPECT_TRUE(strip->HoldsInput());
  ASSERT_NO_FATAL_FAILURE(FinishSpin());
  const auto* event = analytics.Last("wheel_of_fortune");
  ASSERT_NE(event, nullptr);
  // The whole map is compared, so an extra or missing property fails too. The value is the slot's
  // 150 at bet 1, sent as a 64-bit number.
  EXPECT_EQ(event->own, (PM::PropertyMap{{"wheel_type", 0},
                                         {"reward_type", "Currency"},
                                         {"reward_item", "Diamonds"},
                                         {"reward_value", int64_t{150}}}));
  // Each lock taken during the spin has been given back, or the back key would stay dead on the
  // hub.
  EXPECT_EQ(back->LockCounter(), 0);
}

TEST_F(WheelOfFortuneScreen, ASlotWithoutAPopupOrARefusedPopupGivesTheSpinsLocksBackAtOnce) {
  struct Case {
    const char* name;
    EnumCurrencyType currency;
    bool otherPopupUp;
  };
  // In the first case the reward has no popup to show, and in the second the request meets one
  // already up. Normally the popup's hide ends the spin, so here the spin has to release its locks
  // by itself.
  const Case cases[] = {{"no popup reward type", EnumCurrencyType::Hearts, false},
                        {"another reward popup up", EnumCurrencyType::Diamonds, true}};
  wheel->SetfreeDiamondSpin(0);
  wheel->SetdiamondTokens(10);
  ASSERT_NE(Open(), nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Slot slot = Diamonds(5);
    slot.currencyType = c.currency;
    wheel->slotsDiamond.fill(slot);
    // With no free spin left, the first tap asks for confirmation and the second spends one token
    // and spins.
    Spin();
    Spin();
    ASSERT_EQ(strip->currentRotationPhase, Phase::Start);
    // Shown while the ring is still turning, so it is already up when the spin asks for its own.
    if (c.otherPopupUp) popups->ShowRewardClaimPopup(RewardClaimPopupRequest::Neutral(EnumRewardType::Resource, 2));
    host().StepSeconds(7.5);
    EXPECT_FALSE(strip->HoldsInput()) << "nothing would ever hide a popup that never came";
    if (c.otherPopupUp) {
      ASSERT_TRUE(popups->RewardClaimPopup);
      PressBack();
      // One popup stays visible because the wheel screen is itself a popup and must remain open
      // for the next case.
      host().RunUntil([this] { return popups->NumberOfVisiblePopups() == 1 && !back->isLocked(); }, 300);
    }
    EXPECT_EQ(back->LockCounter(), 0) << ::testing::PrintToString(back->LockHolders());
  }
}

// ---- The pointer -----------------------------------------------------------------------------

TEST_F(WheelOfFortuneScreen, ThePointerTwitchesOnlyWhileTheRingSlowsAndEachTwitchIsWeaker) {
  ASSERT_NE(Open(), nullptr);
  UIWheelOfFortuneRewardIndicator* pointer = strip->rewardIndicator.Get();
  ASSERT_NE(pointer, nullptr);
  // The phase is set by hand and the contact is called directly, so no real spin is needed.
  // Outside the finish phase a contact must neither start the tween nor use up any of the
  // strength.
  for (Phase phase : {Phase::Stopped, Phase::Start, Phase::Mid}) {
    strip->currentRotationPhase = phase;
    pointer->OnTriggerEnter(nullptr);
    EXPECT_FALSE(Engine::Tweens::IsTweening(UIWheelOfFortuneRewardIndicator::SnapTweenId));
    EXPECT_FLOAT_EQ(pointer->snapZValue, 30);
  }
  strip->currentRotationPhase = Phase::Finish;
  std::vector<float> used;
  for (int twitch = 0; twitch < 3; ++twitch) {
    // Taken before the contact, because starting a twitch already stores the weaker strength for
    // the next one.
    used.push_back(pointer->snapZValue);
    pointer->OnTriggerEnter(nullptr);
    EXPECT_TRUE(Engine::Tweens::IsTweening(UIWheelOfFortuneRewardIndicator::SnapTweenId));
    const float after = pointer->snapZValue;
    pointer->OnTriggerEnter(nullptr);
    EXPECT_FLOAT_EQ(pointer->snapZValue, after) << "a contact during a twitch does nothing";
    // Lets the twitch end, since a contact during a running one is ignored.
    host().StepSeconds(0.35);
  }
  EXPECT_NEAR(used[0], 30.0f, 1e-4f);
  // Each twitch divides the strength by 1.3: 30 gives 23.077, and that gives 17.751.
  EXPECT_NEAR(used[1], 23.077f, 1e-3f);
  EXPECT_NEAR(used[2], 17.751f, 1e-3f);
  strip->currentRotationPhase = Phase::Stopped;
}

TEST_F(WheelOfFortuneScreen, TheRingsBorderCollidersTwitchThePointerOnlyInTheFinishPhase) {
  wheel->SetfreeDiamondSpin(1);
  ASSERT_NE(Open(), nullptr);
  UIWheelOfFortuneRewardIndicator* pointer = strip->rewardIndicator.Get();
  Spin();
  int twitches = 0;
  float last = pointer->snapZValue;
  // Steps one frame at a time, so the phase is read in the same frame in which the strength
  // changed. The strength changes with each twitch, which makes it a usable counter.
  for (int frame = 0; frame < 60 * 7; ++frame) {
    host().Step();
    if (pointer->snapZValue != last) {
      ++twitches;
      EXPECT_EQ(strip->currentRotationPhase, Phase::Finish) << "frame " << frame;
      last = pointer->snapZValue;
    }
  }
  EXPECT_GT(twitches, 2) << "the passing borders twitch the pointer as the ring slows";
  ASSERT_NO_FATAL_FAILURE(FinishSpin());
}

// ---- Slots -----------------------------------------------------------------------------------

TEST_F(WheelOfFortuneScreen, ASlotShowsItsQuantityTimesTheBetInKiloFormatWithAPlusSign) {
  wheel->SetfreeDiamondSpin(0);
  // Set before opening, so the slot is first drawn with this amount.
  wheel->slotsDiamond[3] = Diamonds(1500);
  ASSERT_NE(Open(), nullptr);
  ASSERT_EQ(strip->rewardSlots.size(), 8u);
  for (size_t n = 0; n < 8; ++n) {
    UIWheelOfFortuneRewardSlot* slot = strip->rewardSlots[n].Get();
    EXPECT_EQ(slot->GetGameObject()->Name(), "Container - Reward Slot - " + std::to_string(n));
    // Slot n is fixed to the ring at -45 times n degrees, so turning the ring to plus 45 times n
    // brings it upright. Slot 5 stands at -225 and needs 225, the angle the spin test ends on.
    EXPECT_FLOAT_EQ(slot->GetTransform()->LocalEulerZ(), -45.0f * static_cast<float>(n));
  }
  const auto quantity = [this](size_t n) {
    return Text(strip->rewardSlots[n]->rewardItemIconCurrency->labelCurrencyValue.Get());
  };
  EXPECT_EQ(quantity(0), "+150");
  for (int i = 0; i < 3; ++i) view->ToggleBet();
  ASSERT_EQ(wheel->currentBetMultiplier, 5);
  // The labels follow the bet at once: 150 at a bet of 5 reads 750.
  EXPECT_EQ(quantity(0), "+750");
  // 1500 at a bet of 5 is 7500. The expected text comes from the formatter itself, so this checks
  // the product and the plus sign, not the format.
  EXPECT_EQ(quantity(3), "+" + VARNExtensions::KiloFormat(int64_t{7500}));
}

// Both mappings are static functions of a slot, so they are checked without opening the screen.
TEST(WheelOfFortuneRewards, EachSlotKindNamesItsPopupRewardAndAnalyticsItem) {
  using W = WheelOfFortuneManager;
  W::Slot item;
  item.type = W::RewardType::Item;
  item.itemType = EnumItemType::Weapon;
  item.itemClass = EnumClass::Archer;
  item.itemRarity = EnumItemRarity::Epic;
  W::Slot tome;
  tome.type = W::RewardType::Books;
  tome.bookType = EnchantmentType::Ice;
  W::Slot tokens;
  tokens.type = W::RewardType::Currency;
  tokens.currencyType = EnumCurrencyType::TokensRuby;
  W::Slot hearts = tokens;
  hearts.currencyType = EnumCurrencyType::Hearts;
  struct Case {
    W::Slot slot;
    bool hasPopup;
    EnumRewardType popupType;
    std::string item;
  };
  // The popup type in the hearts row is only a filler and is not compared, because no popup
  // belongs to that slot.
  const Case cases[] = {{item, true, EnumRewardType::Item, "Weapon-Archer-Epic"},
                        {tome, true, EnumRewardType::EnchantmentBook, "Ice"},
                        {tokens, true, EnumRewardType::SpinTokenPremium, "TokensRuby"},
                        {hearts, false, EnumRewardType::Gold, "Hearts"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    RewardClaimPopupRequest request;
    // The return value says whether the slot has a popup at all, and the request is read only when
    // it does. The quantity of 30 is passed in ready-made and must not be multiplied again.
    EXPECT_EQ(UIWheelOfFortuneRewardsController::RewardPopupRequestOf(c.slot, 30, request), c.hasPopup);
    if (c.hasPopup) {
      EXPECT_EQ(request.rewardType, c.popupType);
      EXPECT_EQ(request.rewardQuantity, 30);
      EXPECT_TRUE(request.isWheelOfFortune);
    }
    // The analytics name is checked for the hearts slot too, because a reward without a popup
    // still needs one.
    EXPECT_EQ(UIWheelOfFortuneRewardsController::AnalyticsRewardItem(c.slot), c.item);
  }
  RewardClaimPopupRequest request;
  ASSERT_TRUE(UIWheelOfFortuneRewardsController::RewardPopupRequestOf(item, 1, request));
  EXPECT_EQ(request.rewardItemClass, EnumClass::Archer);
  EXPECT_EQ(request.rewardItemRarity, EnumItemRarity::Epic);
}

// ---- The screen ------------------------------------------------------------------------------

TEST_F(WheelOfFortuneScreen, TheBackKeyClosesTheOffersFirstAndThenTheScreen) {
  ASSERT_NE(Open(), nullptr);
  screen->buttonGetMoreTokensStandard->SimulateClick();
  host().StepSeconds(1);
  ASSERT_TRUE(OffersOpen());
  PressBack();
  host().StepSeconds(0.6);
  EXPECT_FALSE(OffersOpen());
  // One press must close one layer: the panel goes and the wheel screen stays as the current
  // popup.
  ASSERT_EQ(popups->GetCurrentPopup(), screen->popupController.Get()) << "the screen stays";
  PressBack();
  EXPECT_TRUE(host().RunUntil([this] { return popups->NumberOfVisiblePopups() == 0; }, 300));
  EXPECT_TRUE(host().RunUntil([this] { return !back->isLocked(); }, 300)) << "unlocked once the hub is in";
}

TEST_F(WheelOfFortuneScreen, TheCloseButtonWaitsForTheBackKeyAndTheOffersPanel) {
  ASSERT_NE(Open(), nullptr);
  // Holds the back key the way a running animation would. The close button has to respect the same
  // lock.
  back->Lock();
  screen->buttonClose->SimulateClick();
  // Hiding the screen starts with its tweens, so no running tween means the tap was ignored.
  EXPECT_FALSE(screen->tweensController->isTweening) << "locked: nothing";
  back->Unlock();
  screen->ShowTokenStandardOffers();
  host().StepSeconds(1);
  screen->buttonClose->SimulateClick();
  EXPECT_FALSE(screen->tweensController->isTweening) << "the panel is open: nothing";
  screen->HideTokensOffers();
  host().StepSeconds(1);
  // Opening the premium row after the standard one shows that the panel swaps its rows and does
  // not add the second to the first.
  screen->ShowTokenPremiumOffers();
  host().StepSeconds(1);
  EXPECT_TRUE(Shown(screen->containerPremiumOffersParent.Get()));
  EXPECT_FALSE(Shown(screen->containerStandardOffersParent.Get())) << "only the premium row";
  ASSERT_EQ(screen->offersTokensStandard.size(), 4u);
  ASSERT_EQ(screen->offersTokensPremium.size(), 4u);
  // Four offers spaced 255 apart, starting one step to the left of the centre.
  const float xs[] = {-255, 0, 255, 510};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(screen->offersTokensStandard[i]->GetTransform()->LocalPosition().x, xs[i]);
    EXPECT_FLOAT_EQ(screen->offersTokensPremium[i]->GetTransform()->LocalPosition().x, xs[i]);
  }
}

TEST_F(WheelOfFortuneScreen, TheBarsCurrencyCountersStandInFrontOfTheScreenAndTheOffersUntilItCloses) {
  TopHUDController* hud = TopHUDController::Instance();
  ASSERT_NE(hud, nullptr);
  ASSERT_NE(Open(), nullptr);
  screen->ShowTokenStandardOffers();
  host().StepSeconds(1);
  ASSERT_TRUE(OffersOpen());
  // The nearest drawn part of the screen, its offers panel and dimmer included.
  float nearest = 1e9f;
  // Starts from a huge value and takes the minimum over all the screen's sprites, so a part added
  // later is covered too.
  for (const Engine::Sprite* sprite : screen->GetGameObject()->GetComponentsInChildren<Engine::Sprite>())
    nearest = std::min(nearest, sprite->GetTransform()->Position().z);
  const struct {
    const char* name;
    Engine::UIItem* counter;
  } counters[] = {{"gold", hud->buttonGold.Get()}, {"diamonds", hud->buttonDiamonds.Get()}, {"rubies", hud->buttonRubies.Get()}};
  for (const auto& c : counters) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(c.counter, nullptr);
    // Each sprite of a counter has to be in front. One left behind would be hidden by the panel
    // while the rest still showed.
    for (const Engine::Sprite* sprite : c.counter->GetGameObject()->GetComponentsInChildren<Engine::Sprite>())
      EXPECT_LT(sprite->GetTransform()->Position().z, nearest) << "a smaller z is nearer the viewer";
  }
  screen->HideTokensOffers();
  host().StepSeconds(1);
  screen->InitiateHidePopup();
  ASSERT_TRUE(host().RunUntil([this] { return popups->NumberOfVisiblePopups() == 0 && !back->isLocked(); }, 600));
  // The counters are only borrowed while the screen is up, so their depth has to return to 0 for
  // the hub.
  for (const auto& c : counters) EXPECT_FLOAT_EQ(c.counter->GetTransform()->LocalPosition().z, 0) << c.name;
}

// ---- The offers ------------------------------------------------------------------------------

TEST_F(WheelOfFortuneScreen, AnOfferBuysOnTheSecondTapAndATooDearOneSaysSo) {
  // Between the two prices: enough for the offer at 100 and too little for the one at 300.
  shared->SetDiamonds(250);
  wheel->SetdiamondTokens(0);
  ASSERT_NE(Open(), nullptr);
  screen->ShowTokenStandardOffers();
  host().StepSeconds(1);
  UISpinTokensOffer* cheap = screen->offersTokensStandard[0].Get();
  UISpinTokensOffer* dear = screen->offersTokensStandard[1].Get();
  ASSERT_EQ(cheap->priceOffer, 100);
  ASSERT_EQ(dear->priceOffer, 300);
  // Emptied first, so the message checked below must come from this tap.
  SharedManager::lastMessage.clear();
  dear->buttonBuy->SimulateClick();
  // An offer that can't be paid for does not ask for confirmation. It goes straight to the
  // message.
  EXPECT_FALSE(dear->isBuyButtonConfirmationActive);
  EXPECT_EQ(SharedManager::lastMessage, VARNPopupManager::Localized("ID_NO_DIAMONDS_TITLE"));
  EXPECT_FLOAT_EQ(SharedManager::lastMessageTime, 2.5f);

  cheap->buttonBuy->SimulateClick();
  EXPECT_TRUE(cheap->isBuyButtonConfirmationActive);
  EXPECT_EQ(shared->Diamonds(), 250);
  host().StepSeconds(0.3);
  cheap->buttonBuy->SimulateClick();
  EXPECT_EQ(shared->Diamonds(), 150);
  // The token is credited at the second tap, together with the payment of 100 diamonds, and not
  // when the flying tokens arrive.
  EXPECT_EQ(wheel->diamondTokens(), 1);
  EXPECT_EQ(Text(screen->labelCurrencyTokensGreen.Get()), "1") << "the counter shows it at once";
  // Looks for the purchase's own lock by the name of its holder, because the closing panel may
  // hold the back key at the same time.
  const auto purchaseHolds = [this] {
    for (const std::string& holder : back->LockHolders())
      if (holder.starts_with("UISpinTokensOffer")) return true;
    return false;
  };
  EXPECT_TRUE(purchaseHolds());
  // Long enough for the panel to close. The purchase may still hold the back key after that, so
  // its release is waited for separately.
  host().StepSeconds(0.6);
  EXPECT_FALSE(OffersOpen()) << "the panel closed";
  EXPECT_TRUE(host().RunUntil([&] { return !purchaseHolds(); }, 600)) << "released when the tokens land";
  EXPECT_EQ(back->LockCounter(), 0);
}

TEST_F(WheelOfFortuneScreen, RaisingAnOfferLowersOnlyTheOthersOfItsRow) {
  // Enough diamonds and rubies for the offers in both rows, so that each tap raises a confirmation
  // and not the message about missing funds.
  shared->SetDiamonds(5000);
  shared->SetRubies(50);
  ASSERT_NE(Open(), nullptr);
  screen->ShowTokenStandardOffers();
  host().StepSeconds(1);
  UISpinTokensOffer* standard0 = screen->offersTokensStandard[0].Get();
  UISpinTokensOffer* standard2 = screen->offersTokensStandard[2].Get();
  UISpinTokensOffer* premium0 = screen->offersTokensPremium[0].Get();
  // Called directly and not through the button, because the premium row is not on show while the
  // standard one is open.
  standard0->TryToBuy();
  premium0->TryToBuy();
  ASSERT_TRUE(standard0->isBuyButtonConfirmationActive);
  ASSERT_TRUE(premium0->isBuyButtonConfirmationActive);
  standard2->TryToBuy();
  EXPECT_TRUE(standard2->isBuyButtonConfirmationActive);
  // Two raised offers in one row would leave it unclear which purchase the next tap confirms.
  EXPECT_FALSE(standard0->isBuyButtonConfirmationActive);
  EXPECT_TRUE(premium0->isBuyButtonConfirmationActive) << "the other row is left alone";
}

TEST_F(WheelOfFortuneScreen, ARemotePriceListChangesThePricesShownAndSpent) {
  RemoteParametersFake remote;
  // Overridden before the screen opens, so the offers are set up with these prices.
  remote.remote["_GAME_TOKENS_SHOP_PRICES_STANDARD"] = "50,150,450,1000";
  shared->SetDiamonds(500);
  ASSERT_NE(Open(), nullptr);
  const int32_t prices[] = {50, 150, 450, 1000};
  screen->ShowTokenStandardOffers();
  host().StepSeconds(1);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(screen->offersTokensStandard[i]->priceOffer, prices[i]);
    EXPECT_EQ(Text(screen->offersTokensStandard[i]->labelButtonBuy.Get()), std::to_string(prices[i]));
  }
  // Confirmation first, then the purchase: 500 diamonds less the remote price of 50 leave 450.
  screen->offersTokensStandard[0]->TryToBuy();
  screen->offersTokensStandard[0]->TryToBuy();
  EXPECT_EQ(shared->Diamonds(), 450);
  // The tokens land before the test ends, so no purchase holds the back key past it.
  EXPECT_TRUE(host().RunUntil([this] { return !back->isLocked(); }, 600));
}

TEST(SpinTokenOfferLists, AShortOrBrokenListTakesItsBuiltInListWholeWithOneErrorLine) {
  RemoteParametersFake remote;
  namespace Shop = PMBindings::Tuning::Shop;
  struct Case {
    const char* text;
    std::vector<int32_t> expected;
    size_t errors;
  };
  // Five values pass although a row shows four offers, so extra entries are no error. Two values
  // are too few, and one unreadable entry drops the whole list, so remote and built-in prices are
  // never mixed.
  const Case cases[] = {{"2,4,6,8,10", {2, 4, 6, 8, 10}, 0},
                        {"1,3", {100, 300, 900, 2000}, 1},
                        {"100,x,900,2000", {100, 300, 900, 2000}, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    remote.remote[Shop::TOKENS_SHOP_PRICES_STANDARD.key] = c.text;
    LogCapture log;
    EXPECT_EQ(UISpinTokensOffer::OfferValues(Shop::TOKENS_SHOP_PRICES_STANDARD), c.expected);
    // An accepted list logs nothing, and a refused one logs a single line however many of its
    // entries are bad or absent.
    EXPECT_EQ(log.Count(Engine::LogType::Error), c.errors);
  }
}

}  // namespace
}  // namespace Quenthal::Testing
