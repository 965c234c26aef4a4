// The hub's next-popup pass: the order of its entries, what ends a pass and
// what lets it go on, the mentor's lines and the highlights by their tables,
// the tutorial locks, the rules of both branches, the neutral reward-claim
// values, and the triggers kept when the popup manager refuses a popup.

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/popups/SystemPopups.h"
#include "app/popups/generic/RewardClaimPopupController.h"
#include "app/popups/generic/RewardPopups.h"
#include "app/save/VARNSaveLoadManager.h"
#include "balance/calculator/Chests.h"
#include "balance/utils/CharactersManager.h"
#include "combat/records/StoryManager.h"
#include "config/analytics/ShopEnums.h"
#include "core/Core.h"
#include "core/assets/download/DownloadAssetsManager.h"
#include "screens/clans/ClanPopupController.h"
#include "screens/clans/ClanScreenEntry.h"
#include "screens/engagement/missions/MissionsData.h"
#include "screens/engagement/missions/MissionsManager.h"
#include "screens/engagement/vip/VipManager.h"
#include "screens/events/EventsPopups.h"
#include "screens/events/SpecialEventsManager.h"
#include "screens/inventory/InventoryItemScrollManager.h"
#include "screens/inventory/InventoryPopupControllerNew.h"
#include "screens/shop/ShopPopups.h"
#include "engine/json/JsonReader.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIHitArea.h"
#include "sdk/utilities/PMLocalizationManager.h"
#include "state/SharedManagerNeighbours.h"
#include "state/TalismansManager.h"
#include "tests/screens/hub/HubPassFixture.h"
#include "tests/support/LoadedBundles.h"
#include "tests/support/RosterStates.h"
#include "tests/support/StandInRecorders.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace Quenthal;
using Testing::HubPassFixture;
using RewardType = RewardClaimPopupController::RewardType;
using FightStep = EnumTutorialFightAndInventoryStep;
using Feature = EnumTutorialFeatureStep;
using Elements = UITutorialElementsManager;

VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }

// Adds helpers to the shared fixture. Each test starts from that set-up: WeaponShield, Archer and
// Mage on slots 1 to 3, an empty log, and the next pass still counted as the first one.
class HubPass : public HubPassFixture {
 public:
  // Null when the index is past the end of the queue, so tests assert on it before reading a
  // field. Ask again after Close or Clear, since both empty the queue the pointer was taken from.
  const RewardClaimPopupRequest* Claim(size_t index = 0) const {
    return index < popups->Queue().size() ? popups->Queue()[index].ArgumentsAs<RewardClaimPopupRequest>() : nullptr;
  }
  // The queued request's hide callback run as if its popup had hidden.
  void Close(size_t index = 0) {
    // A failed ASSERT here returns from this helper only; the calling test carries on with the
    // queue untouched and no callback run.
    ASSERT_LT(index, popups->Queue().size());
    // The callback is copied out first because Clear drops the request that holds it. It runs last
    // because it may queue the next claim, as the diamond reward does with the gold one; clearing
    // afterwards would wipe that claim.
    const auto hidden = popups->Queue()[index].CallbackHide;
    popups->Clear();
    hidden.InvokeIfSet();
  }
  // With firstEntry down, the next pass takes the later branch. A pass that gets through the
  // first-pass branch lowers it too, so only a test that starts on the later branch, or repeats
  // the first one, has to set it.
  void LaterPass() { pass->firstEntry = false; }
  // The clan button as it is once the clan screen is built: it opens it.
  static void ClanScreenOpens() { ClanScreenEntry::opensFromTheHub = [] { return true; }; }
  // Roster: these classes unlocked (state 1), every other one locked.
  static void Unlocked(std::initializer_list<EnumClass> classes) {
    // The reset comes before the loop, because it would otherwise lock the classes just unlocked.
    Testing::SetRosterStates();
    for (EnumClass c : classes) CharactersManager::GetCharacterInfo(c).state = 1;
  }
  // An empty list still builds an inventory screen, one with nothing new in it, which is a
  // different case from no inventory at all. Each call makes another object, so a test that wants
  // a second inventory destroys the first one before its next pass.
  InventoryPopupControllerNew* InventoryWithNew(std::initializer_list<EnumClass> classes) {
    ::Engine::GameObject* object = ::Engine::GameObject::Create("Inventory");
    object->AddComponent<PopupController>();
    auto* inventory = object->AddComponent<InventoryPopupControllerNew>();
    auto* scroll = object->AddComponent<InventoryItemScrollManager>();
    std::vector<JsonEntity_Item> items;
    for (EnumClass c : classes) {
      JsonEntity_Item item;
      item.ItemClass = c;
      item.IsNew = true;
      items.push_back(item);
    }
    // The list is filled before the inventory is linked to it, and the link is set by hand because
    // both components are created bare here.
    scroll->RefreshItemsCount(items);
    inventory->scrollManager = scroll;
    return inventory;
  }
};

// Every field a claim does not name holds the neutral value.
void ExpectNeutralBut(const RewardClaimPopupRequest& c, RewardType type, int64_t quantity,
                      EnumVipCurrencySource source, EnumCurrencyType currency = EnumCurrencyType::Gold,
                      TalismanType talisman = TalismanType::Count, EnumClass hero = EnumClass::Count) {
  // The defaults of the last three parameters are themselves the neutral values, so a caller names
  // only what its claim sets. The source has no default: VIP points carry RewardClaimPopup while
  // the other claims carry Fallback. EXPECT rather than ASSERT lets one run list every field that
  // differs.
  EXPECT_EQ(c.rewardType, type);
  EXPECT_EQ(c.rewardQuantity, quantity);
  EXPECT_EQ(c.rewardVipPointsSource, source);
  EXPECT_EQ(c.rewardCurrencyType, currency);
  EXPECT_EQ(c.rewardTalismanType, talisman);
  EXPECT_EQ(c.rewardCharacterClass, hero);
  // No claim in this suite sets the fields from here down, so their neutral values are fixed. Some
  // of them, such as Archer or Armor, are ordinary enum values and not a "none", so a reader of
  // the request has to go by rewardType first.
  EXPECT_EQ(c.rewardItemClass, EnumClass::Archer);
  EXPECT_EQ(c.rewardItemType, EnumItemType::Armor);
  EXPECT_EQ(c.rewardItemRarity, EnumItemRarity::Common);
  EXPECT_EQ(c.rewardSkinClass, EnumClass::Archer);
  EXPECT_EQ(c.rewardSkinType, EnumSkeleton::BeastFemale);
  EXPECT_EQ(c.rewardResourceType, ItemResourceType::Beast);
  EXPECT_EQ(c.rewardTomsType, EnchantmentType::None);
  EXPECT_FALSE(c.isRedeemCode);
  EXPECT_FALSE(c.isWheelOfFortune);
}

// ---------------------------------------------------------------- the entries before the branches

TEST_F(HubPass, APendingDayChangeOnlyStartsItsRoutine) {
  // The skin step and the offer id set next are triggers that a pass going further would act on.
  // They must come out untouched, which shows that the day change is looked at before them and
  // ends the pass.
  Save().SetInt("ExecuteDayChange", 1);
  tutorial->currentTutorialSkinStep = Feature::Unlocked;
  shop->justAddedSpecialOfferId = 2;
  EXPECT_EQ(RunPass(), "Hub pass: day change");
  EXPECT_TRUE(popups->Queue().empty());
  EXPECT_EQ(mentor->currentMentorState, EnumMentorState::Hidden);
  EXPECT_FALSE(Element(&Elements::buttonSpecialEvents).useLock) << "no lock looks either";
  EXPECT_EQ(shop->justAddedSpecialOfferId, 2);
  // The first-pass branch is not used up by a pass that ended early; the next full pass still
  // takes it.
  EXPECT_TRUE(pass->firstEntry);
}

// The three blockers are put up one at a time and each is removed before the next, so every "wait"
// line has a single cause. The VIP values are set once and must survive all three waits to reach
// the final claim.
TEST_F(HubPass, VipPointsWaitForTheMentorTheClanScreenAndAQueuedClaimThenClaimAndRunAPassSoonAfter) {
  VipManager* vip = VipManager::Instance();
  vip->queuePointTiersOfAchievedLevels = {1, 2};
  vip->vipPointsDifference = 40;
  // A pass that got as far as the tutorial locks would mark the quick-match button with this step
  // Locked, so the button's clear lock further down shows that a waiting pass stops before them.
  tutorial->currentTutorialQuickFightStep = EnumTutorialQuickFightStep::Locked;

  mentor->Show("Hello", "ID_HELLO", EnumMentorSide::Left, EnumMentorVisibility::Full, EnumSpeechBubblePosition::Up,
               false, false);
  EXPECT_EQ(RunPass(), "Hub pass: VIP points wait");
  EXPECT_TRUE(popups->Queue().empty());
  EXPECT_FALSE(Element(&Elements::buttonQuickmatch).useLock) << "not even the locks";
  mentor->DisableMentor();

  ::Engine::GameObject* clan = ::Engine::GameObject::Create("Clan");
  // The presence of the controller on a live object is all the pass needs to see a clan screen;
  // nothing is opened here.
  clan->AddComponent<ClanPopupController>();
  EXPECT_EQ(RunPass(), "Hub pass: VIP points wait");
  ::Engine::Object::Destroy(clan);
  // The step lets the destroyed object really go before the next pass looks for it; the other
  // tests that destroy an object step the host for the same reason.
  host.Step();

  // A claim the popup manager would drop would lose the delayed pass.
  popups->ShowRewardClaimPopup(RewardClaimPopupRequest::Neutral(RewardType::Gold, 5));
  // Makes sure the blocker is really in the queue, as an empty queue would make the next wait line
  // mean something else.
  ASSERT_EQ(popups->Queue().size(), 1u);
  EXPECT_EQ(RunPass(), "Hub pass: VIP points wait");
  EXPECT_EQ(popups->Queue().size(), 1u) << "nothing shown";
  popups->Clear();

  EXPECT_EQ(RunPass(), "Hub pass: VIP points");
  ASSERT_NE(Claim(), nullptr);
  // The 40 is vipPointsDifference; the queued tiers 1 and 2 do not enter the quantity.
  ExpectNeutralBut(*Claim(), RewardType::VipPoints, 40, EnumVipCurrencySource::RewardClaimPopup);
  // The follow-up pass is scheduled by the claim's hide callback, not when the claim is queued.
  // That is why the pass waits instead of showing a claim that may be dropped: without a close
  // there would be no later pass.
  EXPECT_FALSE(pass->IsInvoking(MainMenuTweens::DelayedSetTutorialElementsName));
  Close();
  EXPECT_TRUE(pass->IsInvoking(MainMenuTweens::DelayedSetTutorialElementsName));
}

// One pass starts a chain driven by the closes. It queues the 30 diamonds; closing that claim pays
// them, zeroes the counter and queues the 200 gold; closing the second pays the gold and, with
// nothing left to collect, runs the next pass.
TEST_F(HubPass, SubscriptionRewardsShowOneAfterTheOtherPaidAsTheyCloseThenAPassRuns) {
  shop->diamondsToCollect = 30;
  shop->goldToCollect = 200;
  // Balances are read before the pass, so the checks are on the difference and do not depend on
  // what the fixture starts with.
  const int32_t diamonds = shared->Diamonds();
  const float gold = shared->Gold();
  EXPECT_EQ(RunPass(), "Hub pass: subscription rewards");
  ASSERT_NE(Claim(), nullptr);
  // The diamond claim has to name its currency as well as its type, while the gold claim below
  // does not, Gold being the neutral currency.
  ExpectNeutralBut(*Claim(), RewardType::Diamond, 30, EnumVipCurrencySource::Fallback, EnumCurrencyType::Diamonds);
  EXPECT_EQ(shared->Diamonds(), diamonds) << "paid as it closes";

  Close();
  EXPECT_EQ(shared->Diamonds(), diamonds + 30);
  EXPECT_EQ(shop->diamondsToCollect, 0);
  ASSERT_NE(Claim(), nullptr);
  ExpectNeutralBut(*Claim(), RewardType::Gold, 200, EnumVipCurrencySource::Fallback);
  // The log has not been cleared since RunPass, so one line means that closing the first claim
  // started no pass of its own.
  EXPECT_TRUE(PassLines().size() == 1) << "no pass until the last has closed";

  // Leaves only the pass started by the last close in the log. That pass runs inside Close itself,
  // unlike the one after VIP points, which is only scheduled.
  log.Clear();
  Close();
  EXPECT_FLOAT_EQ(shared->Gold(), gold + 200);
  EXPECT_EQ(shop->goldToCollect, 0);
  EXPECT_EQ(PassLines(), std::vector<std::string>{"Hub pass: nothing to show"});
}

TEST_F(HubPass, SubscriptionRewardsWithoutAPopupManagerWaitAndRunNoPass) {
  ::Engine::Object::Destroy(popups->GetGameObject());
  // From here on the fixture's popups pointer must not be used. TearDown asks for the live
  // instance and checks it for null, so it copes with the missing manager.
  host.Step();
  shop->diamondsToCollect = 30;
  // PassLine gives the line only when exactly one was logged. With no popup to close, a pass that
  // went straight on to the next one would find the same 30 diamonds again, and the result would
  // read as a count of lines instead.
  EXPECT_EQ(RunPass(), "Hub pass: subscription rewards") << "one pass, not a pass calling itself";
  EXPECT_EQ(shop->diamondsToCollect, 30);
}

TEST_F(HubPass, ASponsorChestWaitingReloadsThePacksTimesAndEnds) {
  // The recorder keeps the argument of each load, so the check below covers both that there was
  // one load and that it was asked for with true.
  auto* packs = ::Engine::GameObject::Create("FreePacks")->AddComponent<Testing::RecordingFreePacksManager>();
  tutorial->currentTutorialSponsorChest = EnumTutorialSponsorChest::FirstChest;
  // An offer that a pass going on would queue; the empty queue below shows that it did not.
  shop->justAddedSpecialOfferId = 1;
  EXPECT_EQ(RunPass(), "Hub pass: sponsor chest");
  EXPECT_EQ(packs->loads, std::vector<bool>{true});
  EXPECT_TRUE(popups->Queue().empty());
  EXPECT_TRUE(pass->firstEntry) << "the first-pass branch waits for a pass that reaches it";
}

// Each turn sets one key, runs one pass and checks the line, the key, the untouched offer and then
// the popup. The popup comes last because it is not queued within the pass.
TEST_F(HubPass, AForcedOpenEndsThePassWithItsKeyFalse) {
  struct Case {
    const char* key;
    const char* line;
    EnumPopup opened;
  };
  const Case cases[] = {
      {"ForceOpenShop", "Hub pass: forced shop", EnumPopup::Shop},
      {"ForceOpenPvp", "Hub pass: forced PvP", EnumPopup::PVPMainView},
      {"ForceOpenEvents", "Hub pass: forced special events", EnumPopup::SpecialEvents},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    Forget();
    Save().SetBool(c.key, true);
    shop->justAddedSpecialOfferId = 4;
    back->Lock();
    EXPECT_EQ(RunPass(), c.line);
    // The default is true on purpose: a key that had been removed would read as true and fail, so
    // this shows that false was written.
    EXPECT_FALSE(Save().GetBool(c.key, true));
    EXPECT_EQ(shop->justAddedSpecialOfferId, 4) << "nothing else in the same pass";
    // The pass only starts the hub's slide-out, and the screen is queued after it, so the host has
    // to run on before the queue can be checked. Reading the queue straight after RunPass would
    // find it empty.
    ASSERT_TRUE(host.RunUntil([&] { return !popups->Queue().empty(); }, 60)) << "the hub slides out first";
    EXPECT_EQ(QueuedKinds(), std::vector<EnumPopup>{c.opened});
  }
}

TEST_F(HubPass, AForcedSpecialEventsScreenOpensWhereTheFightLeftIt) {
  auto* events = ::Engine::GameObject::Create("Events")->AddComponent<SpecialEventsManager>();
  // A training fight opens the screen at location 0 and an event fight at location 1. The score of
  // 12 is set again on each turn and has to arrive as the medals earned in both.
  for (const bool training : {true, false}) {
    SCOPED_TRACE(training ? "training" : "event fight");
    Forget();
    events->trainingFight = training;
    GameManager::CurrentSpecialGameEventScore = 12;
    Save().SetBool("ForceOpenEvents", true);
    EXPECT_EQ(RunPass(), "Hub pass: forced special events");
    ASSERT_TRUE(host.RunUntil([&] { return !popups->Queue().empty(); }, 60));
    const auto* request = QueuedArguments<SpecialEventsPopupRequest>();
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->popupLocation, training ? 0 : 1);
    EXPECT_EQ(request->medalsEarned, 12);
    // The flag is used up by the pass. Left true, it would send the return from a later event
    // fight to the training location.
    EXPECT_FALSE(events->trainingFight);
  }
}

TEST_F(HubPass, AForcedOpenWhoseScreenWouldBeDroppedKeepsItsKey) {
  // A shop already in the queue is what makes a second one droppable. Which location, tab or cause
  // it has does not matter, hence the plain zeros.
  popups->ShowShop(static_cast<EnumShopLocation>(0), static_cast<EnumShopStartingTab>(0),
                   static_cast<EnumShopCause>(0), false);
  Save().SetBool("ForceOpenShop", true);
  // A forced open that cannot be shown does not end the pass or add to its line; the pass treats
  // it as absent and goes on to the rest of the chain.
  EXPECT_EQ(RunPass(), "Hub pass: nothing to show");
  // The default is false here, the reverse of the check after a successful open, so a key that was
  // removed would fail as well as one written false.
  EXPECT_TRUE(Save().GetBool("ForceOpenShop", false));
}

TEST_F(HubPass, TheTutorialLocksMarkTheButtonsStillToOpen) {
  struct Case {
    const char* name;
    FightStep fight;
    EnumTutorialQuickFightStep quickFight;
    int32_t level;
    bool mission, clans, quickmatch, event;
  };
  // The third row tells the locks apart: at Congratulations the mission, clans and quick-match
  // buttons are already open, while the event button is still locked with level 19 and the
  // quick-fight step unfinished.
  const Case cases[] = {
      {"a returning player", FightStep::Finished, EnumTutorialQuickFightStep::Finished, 25, false, false, false, false},
      {"in the fight tutorial", FightStep::SecondFight, EnumTutorialQuickFightStep::Locked, 3, true, true, true, true},
      {"at its congratulations", FightStep::Congratulations, EnumTutorialQuickFightStep::QuickFight, 19, false, false,
       false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The clans look is switched either way; the others only on.
    for (Highlight slot : {&Elements::buttonMission, &Elements::buttonQuickmatch, &Elements::buttonEvent})
      Element(slot).useLock = false;
    // Starts true where the others start false, so that the first and third rows show the pass
    // taking the lock off and not merely leaving it alone.
    Element(&Elements::buttonClans).useLock = true;
    tutorial->currentTutorialFightAndInventoryStep = c.fight;
    tutorial->currentTutorialQuickFightStep = c.quickFight;
    StoryManager::SetLastPassedLevelMain(c.level);
    // On a first pass the third row's Congratulations would pay out, queue a claim and move the
    // fight step on to Finished. The locks are set ahead of both branches, so the later one serves
    // here.
    LaterPass();
    RunPass();
    EXPECT_EQ(Element(&Elements::buttonMission).useLock, c.mission);
    EXPECT_EQ(Element(&Elements::buttonClans).useLock, c.clans) << "on and off by the fight tutorial";
    EXPECT_EQ(Element(&Elements::buttonQuickmatch).useLock, c.quickmatch);
    EXPECT_EQ(Element(&Elements::buttonEvent).useLock, c.event);
    Forget();
  }
}

TEST_F(HubPass, AnUnlockedClansTrackInvitesAndThePassGoesOn) {
  ClanScreenOpens();
  // Both tracks are triggers on purpose. The line lists every entry that acted, separated by
  // commas, so the new-item part after the invitation is the proof that the pass went on; it locks
  // because there is no inventory screen.
  tutorial->currentTutorialClans = Feature::Unlocked;
  tutorial->currentTutorialNewItem = EnumTutorialNewItem::Unlocked;
  EXPECT_EQ(RunPass(), "Hub pass: clans invitation, new-item hint locked");
  // The invitation also writes an entry at error level, which this capture counts; it is expected
  // once, not a failure.
  EXPECT_EQ(log.Count(::Engine::LogType::Error, "Clans are Unlocked"), 1u);
  EXPECT_FALSE(pass->firstEntry);
  EXPECT_FALSE(Element(&Elements::buttonClans).useLock);
}

// A clan button that leads nowhere, even one taking taps (as the chat
// button does, opening nothing): the invitation, whose mentor only its
// button hides, waits for the clan screen, and the pass goes on.
TEST_F(HubPass, AClansInvitationToAButtonThatOpensNoClanScreenWaitsAndThePassGoesOn) {
  // Makes the button take taps, to show that taps do not count. ClanScreenEntry::opensFromTheHub
  // has to answer true before the invitation shows, as ClanScreenOpens makes it do in the test
  // above.
  Element(&Elements::buttonClans).GetGameObject()->AddComponent<::Engine::UIHitArea>();
  tutorial->currentTutorialClans = Feature::Unlocked;
  tutorial->currentTutorialNewItem = EnumTutorialNewItem::Unlocked;
  EXPECT_EQ(RunPass(),
            "Hub pass: clans invitation waits: the clan button does not open the clan screen, new-item hint locked");
  EXPECT_EQ(mentor->currentMentorState, EnumMentorState::Hidden) << "no mentor stands over the hub";
  EXPECT_FALSE(Element(&Elements::buttonClans).isActive) << "nothing points at the button";
  EXPECT_EQ(tutorial->currentTutorialClans, Feature::Unlocked) << "the invitation still to come";
  EXPECT_FALSE(pass->firstEntry);
}

TEST_F(HubPass, ItemsToEquipArePutOnFromTheFirstPassOnly) {
  // An inventory with nothing new is enough for the delayed equip; a first pass without an
  // inventory does not report it.
  InventoryWithNew({});
  EXPECT_EQ(RunPass(), "Hub pass: delayed equip");
  // The first call got through the first-pass branch and lowered firstEntry, so this one is a
  // later pass with the same inventory still there.
  EXPECT_EQ(RunPass(), "Hub pass: nothing to show");
}

// ---------------------------------------------------------------- the tables

struct TableRow {
  // Also becomes the test's name once its other characters are turned into underscores, so two
  // rows must still differ after that.
  const char* name;
  // Runs inside the test body on the live fixture, after SetUp, so it can set fields there and
  // create objects.
  std::function<void(HubPass&)> arrange;
  const char* line;
  // The step spoken, or Count with the text key spoken.
  EnumTutorialStep step;
  // Null together with a step of Count marks a row without a mentor. The mentor columns of such a
  // row are filled in but not read.
  const char* textKey;
  EnumMentorSide side;
  EnumMentorVisibility visibility;
  EnumSpeechBubblePosition bubble;
  // Also decides whether the test hides the mentor before it looks at the highlight.
  bool tapToHide;
  bool hideAction;
  // The highlight, seen once the mentor has hidden for the reminder.
  HubPassFixture::Highlight element;
  EnumIndicatorSide indicatorSide;
  bool glow;
  bool transition;
};

// Without this gtest would print the row as raw bytes in its messages. It has to stand in the same
// namespace as TableRow to be found.
void PrintTo(const TableRow& row, std::ostream* out) { *out << row.name; }

class HubPassTables : public HubPass, public ::testing::WithParamInterface<TableRow> {};

TEST_P(HubPassTables, EachLineAndHighlightShowsAsItsRowSays) {
  const TableRow& row = GetParam();
  row.arrange(*this);
  EXPECT_EQ(RunPass(), row.line);
  // A row is one of three kinds: it speaks a tutorial step, speaks a text key, or shows a
  // highlight with no mentor. The last kind skips this whole block.
  if (row.step != EnumTutorialStep::Count || row.textKey) {
    EXPECT_EQ(mentor->currentMentorState, EnumMentorState::Visible);
    if (row.step != EnumTutorialStep::Count) {
      EXPECT_EQ(mentor->currentTutorialStep, row.step);
      EXPECT_EQ(mentor->currentAudioID, MentorController::StepKey(row.step));
    } else {
      EXPECT_EQ(mentor->currentAudioID, row.textKey) << "the key is the voice id";
      EXPECT_EQ(mentor->currentText, VARNPopupManager::Localized(row.textKey));
      // Checked for lines spoken by text key only; rows that speak a step say nothing here about
      // the background.
      EXPECT_TRUE(mentor->dimBackground);
    }
    EXPECT_EQ(mentor->currentMentorSide, row.side);
    EXPECT_EQ(mentor->currentMentorVisibility, row.visibility);
    EXPECT_EQ(mentor->currentSpeechBubblePosition, row.bubble);
    EXPECT_EQ(mentor->tapScreenToHide, row.tapToHide);
    EXPECT_FALSE(mentor->showVideo);
    EXPECT_EQ(static_cast<bool>(mentor->OnHide), row.hideAction);
    EXPECT_FALSE(mentor->OnConfirm);
    EXPECT_FALSE(mentor->OnRejection);
  }
  // The skill-point reminder puts its highlight up from the mentor's hide action, so the mentor
  // has to go first. The first-fight row has a hide action too, but its highlight must be there
  // while the mentor still stands, so it is not hidden.
  if (row.tapToHide) mentor->Hide();
  const UITutorialElement& element = Element(row.element);
  EXPECT_TRUE(element.isActive);
  // The indicator, its tween, the zero delay and the missing lock are the same for every row and
  // therefore are not columns. An entry that needs another value would need a new column.
  EXPECT_EQ(element.currentIndicator, EnumIndicatorType::Hand);
  EXPECT_EQ(element.currentIndicatorTweenType, EnumIndicatorTweenType::Point);
  EXPECT_EQ(element.currentIndicatorSide, row.indicatorSide);
  EXPECT_EQ(element.useGlow, row.glow);
  EXPECT_EQ(element.useTransition, row.transition);
  EXPECT_EQ(element.currentDelay, 0);
  EXPECT_FALSE(element.useLock);
}

using S = EnumTutorialStep;
// Count is past the last real step, so it can stand for "no step" in the table.
constexpr auto NoStep = EnumTutorialStep::Count;
constexpr auto L = EnumMentorSide::Left;
constexpr auto R = EnumMentorSide::Right;
constexpr auto Full = EnumMentorVisibility::Full;
constexpr auto Partial = EnumMentorVisibility::Partial;
constexpr auto Up = EnumSpeechBubblePosition::Up;
constexpr auto Down = EnumSpeechBubblePosition::Down;
using Side = EnumIndicatorSide;

// Rows run as a first pass unless they lower firstEntry themselves, as the last two do. Each sets
// just its own trigger, so the expected line holds that entry alone; the new-item row is the
// exception, as its inventory also brings the delayed equip.
const TableRow kRows[] = {
    {"skin", [](HubPass& f) { f.tutorial->currentTutorialSkinStep = Feature::Unlocked; },
     "Hub pass: skin tutorial", S::TutorialSkinsUnlocked, nullptr, R, Full, Up, false, false, &Elements::buttonSkin,
     Side::Bottom, true, true},
    {"special events", [](HubPass& f) { f.tutorial->currentTutorialSpecialEvents = Feature::Unlocked; },
     "Hub pass: special-events tutorial", NoStep, "ID_TUTORIAL_SPECIAL_EVENTS", R, Full, Up, false, false,
     &Elements::buttonSpecialEvents, Side::Bottom, true, true},
    {"clans",
     [](HubPass& f) {
       // Without this the invitation would wait, with neither a mentor nor a highlight to check.
       f.ClanScreenOpens();
       f.tutorial->currentTutorialClans = Feature::Unlocked;
     },
     "Hub pass: clans invitation", NoStep, "ID_TUTORIAL_CLANS_INVITATION", R, Partial, Up, false, false,
     &Elements::buttonClans, Side::Right, true, true},
    {"new item on slot 3",
     [](HubPass& f) {
       // The hint needs three things at once: the track Unlocked, the class unlocked and a new
       // item of that class. Mage stands on slot 3 from SetUp, so the highlight falls on the third
       // character button.
       f.tutorial->currentTutorialNewItem = EnumTutorialNewItem::Unlocked;
       Testing::SetRosterStates({{EnumClass::Mage, 1}});
       f.InventoryWithNew({EnumClass::Mage});
     },
     "Hub pass: delayed equip, new-item hint", NoStep, "ID_TUTORIAL_EQUIP_NEW_ITEM_MENU", R, Partial, Down, false,
     false, &Elements::buttonCharacter3, Side::Top, false, true},
    {"item upgrade",
     [](HubPass& f) {
       // The upgrade needs the second fight reached and an opened chest on record. WeaponShield,
       // the one class given a state here, stands on slot 1, so the first character button is
       // marked.
       f.tutorial->currentTutorialFightAndInventoryStep = FightStep::SecondFight;
       Save().SetIntFromCore(GMCalculator::Chests::ChestOpenedKey, 2);
       Testing::SetRosterStates({{EnumClass::WeaponShield, 2}});
     },
     "Hub pass: item-upgrade tutorial", S::TutorialUpgradeMenu, nullptr, L, Partial, Down, false, false,
     &Elements::buttonCharacter1, Side::Top, false, true},
    {"first fight", [](HubPass& f) { f.tutorial->currentTutorialFightAndInventoryStep = FightStep::FirstFight; },
     "Hub pass: first fight", S::TutorialArena, nullptr, L, Full, Up, false, true, &Elements::buttonArenaBattle,
     Side::Left, true, true},
    {"new mode", [](HubPass& f) { f.tutorial->justPathOfGods = true; }, "Hub pass: new mode unlocked", NoStep,
     "ID_NEW_MODE_UNLOCKED_MAIN_MENU", L, Partial, EnumSpeechBubblePosition::UpHigh, false, false,
     &Elements::buttonHeroValley, Side::Right, true, true},
    {"quick fight",
     [](HubPass& f) { f.tutorial->currentTutorialQuickFightStep = EnumTutorialQuickFightStep::QuickFight; },
     "Hub pass: quick-fight tutorial", S::TutorialQuickFight, nullptr, R, Full, Up, false, false,
     &Elements::buttonQuickmatch, Side::Right, true, true},
    {"skills", [](HubPass& f) { f.tutorial->currentTutorialSkillsStep = EnumTutorialSkillsStep::EnterToSkills; },
     "Hub pass: skills tutorial", S::TutorialSkillsEnter, nullptr, R, Partial, Up, false, false,
     &Elements::buttonSkills, Side::Bottom, true, true},
    {"skill-point reminder",
     [](HubPass& f) {
       // The reminder belongs to the later branch and needs the clans tutorial finished. Two
       // points are the fewest that bring it up from step 0, as the reminder's own table further
       // down shows.
       f.pass->firstEntry = false;
       f.tutorial->currentTutorialClans = Feature::Finished;
       SharedManager::SetskillPoints(2);
     },
     "Hub pass: skill-point reminder", S::RememberAboutSkillPoints, nullptr, L, Full, Up, true, true,
     &Elements::buttonSkills, Side::Bottom, true, false},
    {"third fight",
     [](HubPass& f) {
       // A later pass with the upgrade done marks the arena button and says nothing, so Left, Full
       // and Up in this row are only fillers.
       f.pass->firstEntry = false;
       f.tutorial->currentTutorialFightAndInventoryStep = FightStep::ThirdFight;
       Save().SetBoolFromCore("UpgradeDone", true, false);
     },
     "Hub pass: third fight", NoStep, nullptr, L, Full, Up, false, false, &Elements::buttonArenaBattle, Side::Left,
     false, false},
};

INSTANTIATE_TEST_SUITE_P(Rows, HubPassTables, ::testing::ValuesIn(kRows), [](const auto& info) {
  std::string name = info.param.name;
  // Test names may hold only letters, digits and underscores, so "skill-point reminder" becomes
  // "skill_point_reminder". The cast matters because isalnum is undefined for a negative char.
  for (char& ch : name)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
});

// ---------------------------------------------------------------- the first-pass branch

TEST_F(HubPass, CongratulationsFinishTheFightTutorialAndOnlyAFreshSponsorChestPaysAndShows) {
  // Both turns finish the fight tutorial. From None the chest step moves to FirstChest, 100
  // diamonds are paid and a claim is queued; from SecondChest the step stays, nothing is paid and
  // the queue is empty.
  for (const auto sponsor : {EnumTutorialSponsorChest::None, EnumTutorialSponsorChest::SecondChest}) {
    const bool fresh = sponsor == EnumTutorialSponsorChest::None;
    SCOPED_TRACE(fresh ? "fresh" : "later chest");
    Forget();
    // The turn before lowered it, and the second turn needs a first pass again.
    pass->firstEntry = true;
    tutorial->currentTutorialFightAndInventoryStep = FightStep::Congratulations;
    tutorial->currentTutorialSponsorChest = sponsor;
    const int32_t diamonds = shared->Diamonds();
    EXPECT_EQ(RunPass(), "Hub pass: congratulations");
    EXPECT_EQ(tutorial->currentTutorialFightAndInventoryStep, FightStep::Finished);
    EXPECT_EQ(tutorial->currentTutorialSponsorChest, fresh ? EnumTutorialSponsorChest::FirstChest : sponsor);
    // Paid by the pass itself while the claim is still queued, unlike the subscription rewards,
    // which are paid as their claims close. The claim only displays the amount.
    EXPECT_EQ(shared->Diamonds(), diamonds + (fresh ? 100 : 0));
    if (!fresh) {
      EXPECT_TRUE(popups->Queue().empty());
      EXPECT_FALSE(back->isLocked()) << "no lock without its popup";
      continue;
    }
    ASSERT_NE(Claim(), nullptr);
    ExpectNeutralBut(*Claim(), RewardType::Diamond, 100, EnumVipCurrencySource::Fallback,
                     EnumCurrencyType::Diamonds);
    EXPECT_TRUE(back->isLocked()) << "held by the request";
    // Clear, not Close: the hide callback does not run, so the lock comes off through the
    // request's end alone and cannot outlive a popup that was never shown.
    popups->Clear();
    EXPECT_FALSE(back->isLocked()) << "and given back with it";
  }
}

// The first fights done, the missions start their first day and the hub's
// mark shows what already waits.
TEST_F(HubPass, CongratulationsStartTheMissionsDayAndLightTheirMarkForAWaitingReward) {
  auto* missions = ::Engine::GameObject::Create("Missions")->AddComponent<MissionsManager>();
  // The missions come from the shipped table, so the progress of 20 has to be enough to complete
  // one of them there. The ASSERT below stops the test if the table no longer gives a reward for
  // it.
  const std::string shipped = ::Engine::Resources::LoadText("JSONs/json_missions").value_or("");
  MissionsData::Instance()->SetData(::Engine::JsonReader::Parse(shipped).value);
  missions->SetProgressTo(EnumAchievement::PassLevelInStoryMode, 20);
  ASSERT_TRUE(missions->AnyRewardAvailable());
  // The mark is put out first, so that finding it lit afterwards can only be the work of the pass.
  hub->SetMissionsNotification(false);
  pass->firstEntry = true;
  tutorial->currentTutorialFightAndInventoryStep = FightStep::Congratulations;
  // A later chest keeps the diamonds and their claim out of this test; the missions' day must
  // start without them too.
  tutorial->currentTutorialSponsorChest = EnumTutorialSponsorChest::SecondChest;
  EXPECT_EQ(RunPass(), "Hub pass: congratulations");
  EXPECT_TRUE(log.Contains("Missions: day change")) << "the missions' day starts";
  EXPECT_TRUE(Shown(hub->containerMissionsIndicator));
}

TEST_F(HubPass, CongratulationsWhoseClaimWouldBeDroppedStillPayAndPointAtTheSponsorChest) {
  tutorial->currentTutorialFightAndInventoryStep = FightStep::Congratulations;
  tutorial->currentTutorialSponsorChest = EnumTutorialSponsorChest::None;
  // A claim already queued is what would make the pass's own claim be dropped.
  popups->ShowRewardClaimPopup(RewardClaimPopupRequest::Neutral(RewardType::Gold, 5));
  const int32_t diamonds = shared->Diamonds();
  EXPECT_EQ(RunPass(), "Hub pass: congratulations");
  EXPECT_EQ(tutorial->currentTutorialFightAndInventoryStep, FightStep::Finished);
  EXPECT_EQ(tutorial->currentTutorialSponsorChest, EnumTutorialSponsorChest::FirstChest);
  // The payment and the move to FirstChest do not depend on the claim, so a dropped popup costs
  // the player only the display.
  EXPECT_EQ(shared->Diamonds(), diamonds + 100);
  ASSERT_EQ(popups->Queue().size(), 1u);
  EXPECT_EQ(Claim()->rewardType, RewardType::Gold) << "only the claim that was there";
  // Normally the way to the sponsor chest leads through the claim. With no claim to close, the
  // mentor's line has to come by itself, some steps after the pass, hence the wait.
  EXPECT_TRUE(host.RunUntil(
      [&] { return mentor->currentTutorialStep == EnumTutorialStep::TutorialSponsorChestOpen; }, 60))
      << "the sponsor chest is not lost with the claim";
  EXPECT_FALSE(back->isLocked());
}

TEST_F(HubPass, ANewItemTrackWithNothingNewLocksAndGoesOnFirstAndEndsLater) {
  tutorial->currentTutorialNewItem = EnumTutorialNewItem::Unlocked;
  // The next trigger in the first-pass branch: its part in the line shows that locking the
  // new-item track did not end the pass.
  tutorial->currentTutorialFightAndInventoryStep = FightStep::FirstFight;
  EXPECT_EQ(RunPass(), "Hub pass: new-item hint locked, first fight") << "no inventory screen: nothing new";
  EXPECT_EQ(tutorial->currentTutorialNewItem, EnumTutorialNewItem::Locked);

  Forget();
  tutorial->currentTutorialFightAndInventoryStep = FightStep::Finished;
  tutorial->currentTutorialNewItem = EnumTutorialNewItem::Unlocked;
  // Now the screen exists but holds nothing new, the other way to have no hint. No delayed equip
  // appears in the line, as this is already a later pass.
  InventoryWithNew({});
  // A talisman reward that a pass going on would claim; the empty queue below shows that it
  // stopped at the lock.
  TalismansManager::Instance()->ice.justUnlocked = true;
  EXPECT_EQ(RunPass(), "Hub pass: new-item hint locked");
  EXPECT_EQ(tutorial->currentTutorialNewItem, EnumTutorialNewItem::Locked);
  EXPECT_TRUE(popups->Queue().empty()) << "the later pass ends there";
}

TEST_F(HubPass, TheNewItemHintPicksTheFirstSlotWhoseOwnClassHasNewItemsAndIsUnlocked) {
  struct Case {
    const char* name;
    std::array<EnumClass, 3> heroes;
    std::vector<EnumClass> unlocked;
    std::vector<EnumClass> withNew;
    // Counted from 1; 0 means that no hint is expected and the track gets locked.
    int32_t slot;
  };
  // In the first case slots 2 and 3 both qualify and the lower one wins. In the second the new
  // Archer item follows its class to slot 3, so class order plays no part. In the third the Archer
  // item is new but its class is locked, so no slot qualifies.
  const Case cases[] = {
      {"slot 2's own class", {EnumClass::WeaponShield, EnumClass::Archer, EnumClass::Mage},
       {EnumClass::WeaponShield, EnumClass::Archer, EnumClass::Mage}, {EnumClass::Archer, EnumClass::Mage}, 2},
      {"the new class stands on slot 3", {EnumClass::WeaponShield, EnumClass::Mage, EnumClass::Archer},
       {EnumClass::WeaponShield, EnumClass::Archer, EnumClass::Mage}, {EnumClass::Archer}, 3},
      {"new items of a locked class", {EnumClass::WeaponShield, EnumClass::Archer, EnumClass::Mage},
       {EnumClass::WeaponShield}, {EnumClass::Archer}, 0},
  };
  InventoryPopupControllerNew* inventory = nullptr;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Forget();
    // Two inventories at once would leave open which one the pass reads, so the old one goes
    // before the next is built.
    if (inventory) {
      ::Engine::Object::Destroy(inventory->GetGameObject());
      host.Step();
    }
    for (Highlight slot : {&Elements::buttonCharacter1, &Elements::buttonCharacter2, &Elements::buttonCharacter3})
      Element(slot).Deactivate();
    Heroes(c.heroes);
    Testing::SetRosterStates();
    for (EnumClass u : c.unlocked) CharactersManager::GetCharacterInfo(u).state = 1;
    // The helper takes an initializer list, which cannot be made from the case's vector, so it
    // builds an empty screen here and the items are loaded below.
    inventory = InventoryWithNew({});
    std::vector<JsonEntity_Item> items;
    for (EnumClass n : c.withNew) {
      JsonEntity_Item item;
      item.ItemClass = n;
      item.IsNew = true;
      items.push_back(item);
    }
    inventory->scrollManager->RefreshItemsCount(items);
    tutorial->currentTutorialNewItem = EnumTutorialNewItem::Unlocked;
    LaterPass();
    EXPECT_EQ(RunPass(), c.slot ? "Hub pass: new-item hint" : "Hub pass: new-item hint locked");
    // Index 0 is slot 1 in both arrays, hence the s - 1 in the loop.
    const Highlight slots[] = {&Elements::buttonCharacter1, &Elements::buttonCharacter2,
                               &Elements::buttonCharacter3};
    const MainMenuTweens::Part centres[] = {screen->figures->containerPlayer1, screen->figures->containerPlayer2,
                                            screen->figures->containerPlayer3};
    // All three slots are checked both ways: the chosen button is active and its figure stands at
    // z -40, the other two are neither. With slot 0 none of them may be.
    for (int32_t s = 1; s <= 3; ++s) {
      EXPECT_EQ(Element(slots[s - 1]).isActive, s == c.slot) << "slot " << s;
      EXPECT_EQ(centres[s - 1]->LocalPosition().z == -40, s == c.slot) << "figure " << s << " in front";
    }
    if (c.slot) {
      EXPECT_EQ(mentor->currentMentorSide, c.slot == 3 ? EnumMentorSide::Right : EnumMentorSide::Left);
    }
    // Showing the hint does not finish the track; it stays Unlocked. Only finding nothing to point
    // at locks it.
    EXPECT_EQ(tutorial->currentTutorialNewItem,
              c.slot ? EnumTutorialNewItem::Unlocked : EnumTutorialNewItem::Locked);
    // Puts the figures back, so that a figure left at -40 does not count in the next case.
    screen->figures->ResetFromTutorial();
  }
}

TEST_F(HubPass, TheItemUpgradeWithTwoHeroesPointsAtTheSecondAndDarkensTheFirst) {
  // Archer stands on slot 2 and is unlocked as well, which moves the pointer there; the table's
  // row with WeaponShield alone points at slot 1.
  Unlocked({EnumClass::WeaponShield, EnumClass::Archer});
  tutorial->currentTutorialFightAndInventoryStep = FightStep::SecondFight;
  Save().SetIntFromCore(GMCalculator::Chests::ChestOpenedKey, 2);
  remote.remote["_GAME_ONE_CHARACTER_CHOSE"] = "FALSE";
  EXPECT_EQ(RunPass(), "Hub pass: item-upgrade tutorial");
  EXPECT_TRUE(Element(&Elements::buttonCharacter2).isActive);
  EXPECT_FALSE(Element(&Elements::buttonCharacter1).isActive);
  // The side differs from the new-item hint, whose mentor stands on the left for slot 2.
  EXPECT_EQ(mentor->currentMentorSide, EnumMentorSide::Right);
  EXPECT_EQ(screen->figures->containerPlayer2->LocalPosition().z, -40);
  // Figures are indexed from 0, so this is the hero on slot 1. A running tween is the sign of the
  // darkening, and the hero pointed at must have none.
  EXPECT_TRUE(::Engine::Tweens::IsTweening(figures[0]->GetGameObject())) << "the first hero darkens";
  EXPECT_FALSE(::Engine::Tweens::IsTweening(figures[1]->GetGameObject()));
}

TEST_F(HubPass, RateMeAsksFromLevelSixAfterABestArenaWinUntilAnswered) {
  struct Case {
    int32_t level;
    bool answered;
    bool asks;
  };
  // Level 6 is the lowest that asks and level 5 just misses it. Level 9 is high enough but has
  // been answered already.
  for (const Case c : {Case{6, false, true}, Case{5, false, false}, Case{9, true, false}}) {
    SCOPED_TRACE(c.level);
    Forget();
    // The check below looks at the last voice id, and the one left from the first case would make
    // the others look as if they had asked.
    mentor->currentAudioID.clear();
    pass->firstEntry = true;
    StoryManager::SetLastPassedLevelMain(c.level);
    shared->SetjustWinBestArena(true);
    Save().SetBool(SharedManager::RateMeShowedKey, c.answered);
    // The entry reached when the question is not asked. It makes both outcomes visible: either the
    // question ends the pass and the queue stays empty, or the talisman's claim is queued.
    TalismansManager::Instance()->ice.justUnlocked = true;
    EXPECT_EQ(RunPass(), c.asks ? "Hub pass: rate me" : "Hub pass: talisman reward");
    // Searching back from position 0 matches only at the start, so this tests for the prefix and
    // allows any ending on the id.
    EXPECT_EQ(mentor->currentAudioID.rfind("ID_RATE_ME_TEXT", 0) == 0, c.asks);
    EXPECT_EQ(popups->Queue().empty(), c.asks) << "the pass ends there";
  }
}

// ---------------------------------------------------------------- the rules

TEST_F(HubPass, TheSkillPointReminderRisesOneStepOrTwoAndNeverPastTheSecond) {
  struct Case {
    int32_t step, points;
    bool shows;
    int32_t after;
    EnumTutorialQuickFightStep quickFight = EnumTutorialQuickFightStep::Finished;
  };
  // From step 0, 2 points lead to step 1 and 3 points straight to step 2. From step 1 it takes 3
  // points, as 2 were already reminded of. At step 2 even 9 points show nothing. The last row has
  // enough points but an unfinished quick-fight tutorial, so its step stays 0.
  const Case cases[] = {
      {0, 1, false, 0}, {0, 2, true, 1}, {0, 3, true, 2}, {1, 2, false, 1}, {1, 3, true, 2}, {2, 9, false, 2},
      {0, 3, false, 0, EnumTutorialQuickFightStep::QuickFight},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "step " << c.step << ", points " << c.points);
    Forget();
    // A condition of the reminder, met in every case so that only the step, the points and the
    // quick-fight step decide.
    tutorial->currentTutorialClans = Feature::Finished;
    tutorial->currentTutorialQuickFightStep = c.quickFight;
    SharedManager::SetskillRemainderStep(c.step);
    SharedManager::SetskillPoints(c.points);
    LaterPass();
    RunPass();
    EXPECT_EQ(mentor->currentTutorialStep == EnumTutorialStep::RememberAboutSkillPoints, c.shows);
    EXPECT_EQ(SharedManager::skillRemainderStep(), c.after);
  }
}

TEST_F(HubPass, AnOfferIsClearedOnlyWhenItsPopupIsQueued) {
  LaterPass();
  shop->justAddedSpecialOfferId = 3;
  EXPECT_EQ(RunPass(), "Hub pass: special offer");
  const auto* offer = QueuedArguments<NewSpecialOfferPopupRequest>();
  ASSERT_NE(offer, nullptr);
  // The offer id is the enum's own number, so 3 has to arrive as the offer type with value 3.
  EXPECT_EQ(offer->specialOfferType, static_cast<EnumSpecialOffers>(3));
  EXPECT_TRUE(offer->hideWithParticles);
  // -1 means that no offer is waiting; 0 is not used for that.
  EXPECT_EQ(shop->justAddedSpecialOfferId, -1);

  shop->justAddedSpecialOfferId = 5;
  // Taken while the first offer is still queued, so the check is that the refused offer changes
  // nothing, not that the counter is zero.
  const int32_t locks = back->LockCounter();
  EXPECT_EQ(RunPass(), "Hub pass: special offer waits") << "one is queued already";
  EXPECT_EQ(shop->justAddedSpecialOfferId, 5) << "kept for the next pass";
  EXPECT_EQ(popups->Queue().size(), 1u);
  EXPECT_EQ(back->LockCounter(), locks) << "neither unlocked nor locked for it";

  // Empties the queue but leaves the shop alone, so the 5 kept above is the offer that now gets
  // through.
  Forget();
  EXPECT_EQ(RunPass(), "Hub pass: special offer");
  EXPECT_EQ(shop->justAddedSpecialOfferId, -1);

  Forget();
  shop->justAddedSpecialOfferId = 6;
  // The listed region and the player's country are both "SE", and that match holds the offer back.
  // It stays at 6 and is not cleared, since it was never queued.
  remote.remote["_GAME_CHINESE_DEVICE_REGION"] = "SE";
  PM::PMLocalizationManager::SetCountryByIp("SE");
  EXPECT_EQ(RunPass(), "Hub pass: nothing to show");
  EXPECT_EQ(shop->justAddedSpecialOfferId, 6);
}

TEST_F(HubPass, TheEventOfferNeedsItsBundleAndShowsOnce) {
  Testing::TempFolder folder;
  LaterPass();
  StoryManager::SetLastPassedLevelMain(2);
  // The 7 is also the end of the bundle's name, special_offer_7, which is loaded further down;
  // another number here needs another bundle.
  shop->currentEventOffer = ShopManager::EventOffer{7};
  shop->justAddedSpecialOfferId = 2;
  EXPECT_EQ(RunPass(), "Hub pass: special offer") << "no bundle: the added offer instead";
  // The shown flag must stay down when the bundle is missing, or the event offer would not come
  // once the bundle has loaded.
  EXPECT_FALSE(shop->enventOfferWasShown);

  Forget();
  ASSERT_TRUE(Testing::LoadBundle(folder.Path(), "special_offer_7", {{"Offer", "{}"}}));
  shop->justAddedSpecialOfferId = 2;
  EXPECT_EQ(RunPass(), "Hub pass: event offer");
  ASSERT_NE(QueuedArguments<NewSpecialOfferPopupRequest>(), nullptr);
  EXPECT_EQ(QueuedArguments<NewSpecialOfferPopupRequest>()->specialOfferType, EnumSpecialOffers::offerEventSpender1);
  EXPECT_TRUE(shop->enventOfferWasShown);
  // The event offer takes the added offer's place: the waiting id 2 is cleared with it although
  // its own popup was not queued.
  EXPECT_EQ(shop->justAddedSpecialOfferId, -1);
}

TEST_F(HubPass, TheDownloadFailureNoticeShowsWhileABundleFailed) {
  auto* downloads = Orvandel::Core::GetService<DownloadAssetsManagerSpace::DownloadAssetsManager>();
  ASSERT_NE(downloads, nullptr);
  auto failed = std::make_shared<DownloadAssetsManagerSpace::DownloadAssetHelper>("hopa_christmas", "android");
  // A failed download counts as finished too, so the helper carries both flags.
  failed->downloadFinished = failed->downloadFailed = true;
  downloads->allBundlesDictionary.Append("hopa_christmas", failed);
  LaterPass();
  // With the switch off the failed bundle brings no notice. The failure is still there for the
  // second pass, so only the switch changes between the two.
  remote.remote["_GAME_DOWNLOAD_FAILD_POPUP"] = "FALSE";
  EXPECT_EQ(RunPass(), "Hub pass: nothing to show");
  remote.remote["_GAME_DOWNLOAD_FAILD_POPUP"] = "TRUE";
  EXPECT_EQ(RunPass(), "Hub pass: download-failure notice");
  const auto* notice = QueuedArguments<InformationPopupRequest>();
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->title, VARNPopupManager::Localized("ID_ASSET_BUNDLE_FAIL_TITLE"));
  EXPECT_EQ(notice->body, VARNPopupManager::Localized("ID_ASSET_BUNDLE_FAIL_MESSAGE"));
  EXPECT_EQ(notice->confirmationButtonMsg, VARNPopupManager::Localized("ID_OK"));
  // The notice only informs: its button closes it and starts no new download.
  EXPECT_FALSE(notice->okAction);
  EXPECT_TRUE(notice->wrapAllowed);
  EXPECT_FALSE(notice->forceOrder);
}

TEST_F(HubPass, TheRedirectNoticeShowsItsFourEntriesAsTheyStand) {
  // The notice needs the listed region to match the player's country. Both are "SE" for every
  // case, so only the text decides.
  remote.remote["_GAME_SPECIFIED_DEVICE_REGION"] = "SE";
  PM::PMLocalizationManager::SetCountryByIp("SE");
  LaterPass();
  struct Case {
    const char* text;
    bool shown;
    size_t errors;
  };
  // An empty text is the normal "no notice" and logs nothing. Three entries are a mistake in the
  // remote value, reported once and not shown. Four entries give title, body, button and the app
  // to open.
  for (const Case& c : {Case{"", false, 0}, Case{"Title,Body,Go", false, 1}, Case{"ID_OK,Body,Go,com.app", true, 0}}) {
    SCOPED_TRACE(c.text);
    Forget();
    remote.remote["_GAME_POPUP_WITH_REDIRECTION"] = c.text;
    EXPECT_EQ(RunPass(), c.shown ? "Hub pass: redirect notice" : "Hub pass: nothing to show");
    size_t errors = 0;
    for (const auto& line : log.Lines())
      errors += line.type == ::Engine::LogType::Error && line.message.find("redirect notice") != std::string::npos;
    EXPECT_EQ(errors, c.errors);
    const auto* info = QueuedArguments<InfoPopupRequest>();
    ASSERT_EQ(info != nullptr, c.shown);
    if (!info) continue;
    // ID_OK is a key that can be localized, so finding it unchanged shows that the entries go to
    // the popup as raw text.
    EXPECT_EQ(info->titleText, "ID_OK") << "not localized";
    EXPECT_EQ(info->bodyText, "Body");
    EXPECT_EQ(info->buttonText, "Go");
    // Pressing the button opens the store page named by the fourth entry. Only the last case gets
    // this far, so a single page is expected.
    info->buttonAction.InvokeIfSet();
    EXPECT_EQ(remote.storePages, std::vector<std::string>{"com.app"});
  }
}

TEST_F(HubPass, ATalismanRewardClaimsAndClearsItsMarkAsItCloses) {
  LaterPass();
  TalismansManager* talismans = TalismansManager::Instance();
  talismans->scorpion.justUnlocked = true;
  // A hero reward comes after the talisman in the chain. Its mark must stay, because a queued
  // talisman claim ends the pass.
  CharactersManager::GetCharacterInfo(EnumClass::Archer).displayRewardClaim = true;
  // A level that the claim's closing takes off again, so the counter ends at zero and not below
  // it.
  back->Lock();
  EXPECT_EQ(RunPass(), "Hub pass: talisman reward");
  ASSERT_NE(Claim(), nullptr);
  ExpectNeutralBut(*Claim(), RewardType::Talisman, 0, EnumVipCurrencySource::Fallback, EnumCurrencyType::Gold,
                   TalismanType::Scorpion);
  EXPECT_TRUE(CharactersManager::GetCharacterInfo(EnumClass::Archer).displayRewardClaim) << "the pass ended";
  // The mark is cleared by the hide callback, so a claim that goes away without closing leaves the
  // talisman to be claimed by a later pass.
  EXPECT_EQ(talismans->GetJustUnlockedTalismanType(), TalismanType::Scorpion) << "until it closes";
  Close();
  EXPECT_EQ(talismans->GetJustUnlockedTalismanType(), TalismanType::Count);
  EXPECT_FALSE(back->isLocked());
}

TEST_F(HubPass, AClosedRewardClaimTakesOneLevelOffAndNeverAHoldersTwice) {
  LaterPass();
  TalismansManager::Instance()->scorpion.justUnlocked = true;
  back->Lock();  // a screen's own level
  {
    const ::Engine::LockToken held = VARNBackButtonManager::Hold("a screen that holds its level");
    ASSERT_EQ(RunPass(), "Hub pass: talisman reward");
    Close();
    // Two levels were up, one from Lock and one from the token, and the close took one. When the
    // token then ends it must see that its level is already gone; taking another would leave 0 and
    // free the level that still belongs to the screen.
    EXPECT_EQ(back->LockCounter(), 1);
  }
  EXPECT_EQ(back->LockCounter(), 1) << "the holder's level was the one taken";
}

TEST_F(HubPass, AHeroRewardTakesOneMarkAndTheIgnoreFlagShowsNothing) {
  LaterPass();
  for (EnumClass c : {EnumClass::Archer, EnumClass::Mage})
    CharactersManager::GetCharacterInfo(c).displayRewardClaim = true;
  // The flag holds for one hero reward: the pass takes that hero's mark without a popup and puts
  // the flag down, so the next pass shows the other hero as usual.
  pass->ignoreCharacterUnlockRewardClaimPopup = true;
  EXPECT_EQ(RunPass(), "Hub pass: hero reward skipped");
  EXPECT_TRUE(popups->Queue().empty());
  EXPECT_FALSE(pass->ignoreCharacterUnlockRewardClaimPopup);
  // Adds the two flags as numbers, because which of the heroes goes first is not fixed here.
  const int marks = CharactersManager::GetCharacterInfo(EnumClass::Archer).displayRewardClaim +
                    CharactersManager::GetCharacterInfo(EnumClass::Mage).displayRewardClaim;
  EXPECT_EQ(marks, 1) << "one mark taken";

  EXPECT_EQ(RunPass(), "Hub pass: hero reward");
  ASSERT_NE(Claim(), nullptr);
  // Either hero will do, so the class is read from the claim and handed to the check, which then
  // covers the other fields.
  const EnumClass hero = Claim()->rewardCharacterClass;
  EXPECT_TRUE(hero == EnumClass::Archer || hero == EnumClass::Mage);
  ExpectNeutralBut(*Claim(), RewardType::Character, 0, EnumVipCurrencySource::Fallback, EnumCurrencyType::Gold,
                   TalismanType::Count, hero);
}

TEST_F(HubPass, AHeroRewardThatWouldBeDroppedKeepsItsMark) {
  LaterPass();
  CharactersManager::GetCharacterInfo(EnumClass::Mage).displayRewardClaim = true;
  // The claim in the queue makes the hero's claim one that would be dropped. The mark must not be
  // taken then, as nothing else remembers that this hero's reward was never shown.
  popups->ShowRewardClaimPopup(RewardClaimPopupRequest::Neutral(RewardType::Gold, 5));
  ASSERT_EQ(popups->Queue().size(), 1u);
  EXPECT_EQ(RunPass(), "Hub pass: nothing to show");
  EXPECT_TRUE(CharactersManager::GetCharacterInfo(EnumClass::Mage).displayRewardClaim);
  Forget();
  EXPECT_EQ(RunPass(), "Hub pass: hero reward");
  EXPECT_FALSE(CharactersManager::GetCharacterInfo(EnumClass::Mage).displayRewardClaim);
}

// ---------------------------------------------------------------- the order and the callers

TEST_F(HubPass, AFirstPassActsInItsOrderAndKeepsWhatItsQueueRefuses) {
  // Every entry here has its trigger set, in the order of the chain. Congratulations, the offer
  // and the redirect notice queue different popup kinds and go through together. The talisman
  // needs a second RewardClaim while the first is still queued, so it waits and keeps its mark,
  // and so does the hero's.
  tutorial->currentTutorialFightAndInventoryStep = FightStep::Congratulations;
  shop->justAddedSpecialOfferId = 8;
  remote.remote["_GAME_SPECIFIED_DEVICE_REGION"] = "SE";
  PM::PMLocalizationManager::SetCountryByIp("SE");
  remote.remote["_GAME_POPUP_WITH_REDIRECTION"] = "Title,Body,Go,com.app";
  TalismansManager::Instance()->heal.justUnlocked = true;
  CharactersManager::GetCharacterInfo(EnumClass::Archer).displayRewardClaim = true;

  EXPECT_EQ(RunPass(), "Hub pass: congratulations, special offer, redirect notice, talisman reward waits");
  EXPECT_EQ(QueuedKinds(), (std::vector<EnumPopup>{EnumPopup::RewardClaim, EnumPopup::NewSpecialOffer,
                                                   EnumPopup::Info}));
  EXPECT_EQ(TalismansManager::Instance()->GetJustUnlockedTalismanType(), TalismanType::Heal);
  EXPECT_TRUE(CharactersManager::GetCharacterInfo(EnumClass::Archer).displayRewardClaim);
}

TEST_F(HubPass, TheCentralStatesDayChangeRunsAPassOnlyWhileTheHubShows) {
  // The hook is called directly, as the central state does on a day change. While the hub is
  // hidden it must not run a pass, or popups would be queued over another screen.
  pass->isVisible = false;
  SharedManagerNeighbours::RefreshHubTutorialElements.IfPresent();
  EXPECT_TRUE(PassLines().empty());
  pass->isVisible = true;
  SharedManagerNeighbours::RefreshHubTutorialElements.IfPresent();
  // The log is not cleared between the two calls, so one line in total means that the hidden call
  // added none.
  EXPECT_EQ(PassLines().size(), 1u);
}

}  // namespace
