/*
 * Checks the slots through which the central state reaches screen managers it does not hold. A
 * manager fills its slots when it is created and empties them when it is destroyed. Most tests
 * create a manager, call a slot as the state would, and read the result from the manager's own
 * fields; a few start from the manager and read back through the slot. Enum values cross a slot as
 * plain numbers and are cast at the call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "core/Core.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/UIItem.h"
#include "screens/chests/ChestManager.h"
#include "screens/chests/FreePacksManager.h"
#include "screens/clans/ClanManager.h"
#include "screens/clans/ClansViewManager.h"
#include "screens/clans/RequestManager.h"
#include "screens/engagement/missions/MissionsManager.h"
#include "screens/events/HolidaysManager.h"
#include "screens/heroes/AvatarManager.h"
#include "screens/hub/MainMenuCharactersTweens.h"
#include "screens/hub/MainMenuController.h"
#include "screens/hub/MainMenuTweens.h"
#include "screens/hub/MenuManager.h"
#include "screens/hub/TopHUDController.h"
#include "screens/hub/TopHUDTweens.h"
#include "engine/tween/Tweens.h"
#include "screens/hub/XPLevelManager.h"
#include "screens/league/TrophyRoadManager.h"
#include "screens/modes/ColosseumManager.h"
#include "screens/shop/DirectDealsManager.h"
#include "screens/shop/FriendShopManager.h"
#include "screens/shop/IAPManager.h"
#include "screens/shop/ShopManager.h"
#include "screens/tutorial/MentorController.h"
#include "screens/tutorial/TutorialManager.h"
#include "state/SharedManager.h"
#include "state/SharedManagerNeighbours.h"
#include "tests/support/HeldServerRequests.h"
#include "tests/support/SlotOwners.h"

namespace {

using namespace Quenthal;
using N = SharedManagerNeighbours;

// Fixture whose teardown clears the state shared between tests; gtest calls it before the members
// are destroyed, so the host still exists then.
class StateNeighbours : public ::testing::Test {
 protected:
  void TearDown() override {
    // The clans panel's online gate reads the core, which starts on first use.
    Orvandel::Core::Reset();
    Engine::RunWideState::Reset();
  }
  template <class T>
  T* Create() {
    return Engine::GameObject::Create(typeid(T).name())->AddComponent<T>();
  }
  Engine::TestHost host;
};

// Gives back the game object instead of the component, so that makers for different manager types
// share one signature and fit in one table. The object is also what has to be destroyed to end the
// manager.
template <class T>
Engine::GameObject* Make() {
  return Engine::GameObject::Create(typeid(T).name())->AddComponent<T>()->GetGameObject();
}

// Each screen manager answers the central state's slots while it lives, and
// a destroyed one leaves them empty, so the state skips the step.
TEST_F(StateNeighbours, ALiveManagerFillsItsSlotsAndADestroyedOneEmptiesThem) {
  // Each row holds a name, a maker and probes for the slots that manager owns. The probes are
  // functions, not values, because a slot must be read anew at each stage: a bool taken while
  // building the table would be stale. Converting a slot to bool asks whether something is bound
  // without calling it. A manager that gains a slot needs a probe in its row to be covered.
  const std::vector<Testing::SlotOwnerCase> cases = {
      {"tutorial",
       Make<TutorialManager>,
       {[] { return bool(N::TutorialSetEntryStep); }, [] { return bool(N::TutorialSetup); }}},
      {"mentor", Make<MentorController>, {[] { return bool(N::DisableMentor); }}},
      {"hub heroes",
       Make<MainMenuCharactersTweens>,
       {[] { return bool(N::ResetHubHeroesPosition); }, [] { return bool(N::TweenHubHeroes); }}},
      {"hub screen",
       Make<MainMenuTweens>,
       {[] { return bool(N::HideChoseCharacter2); }, [] { return bool(N::HideChoseCharacter3); }}},
      {"top bar tweens",
       Make<TopHUDTweens>,
       {[] { return bool(N::TweenTopHUD); }, [] { return bool(N::ClearSkillReminderShown); }}},
      {"top bar", Make<TopHUDController>, {[] { return bool(N::ResetTopHUDCurrencies); }}},
      {"menu", Make<MenuManager>, {[] { return bool(N::RefreshTopHUDWithoutAnimation); }}},
      {"purchases",
       Make<IAPManager>,
       {[] { return bool(N::ClearPurchaseReadiness); }, [] { return bool(N::PurchasesRestoreFinished); }}},
      {"experience", Make<XPLevelManager>, {[] { return bool(N::LoadLevelXPFromSave); }}},
      {"clans panel",
       Make<ClansViewManager>,
       {[] { return bool(N::PlaceClansView); }, [] { return bool(N::HideClansViewIfOpen); }}},
      {"clan", Make<ClanManager>, {[] { return bool(N::RefreshMyClan); }, [] { return bool(N::RefreshClanWars); }}},
      {"free packs",
       Make<FreePacksManager>,
       {[] { return bool(N::FreePacksTryLoadLastUpdateTime); }, [] { return bool(N::FreePacksInitialSetup); }}},
      {"missions",
       Make<MissionsManager>,
       {[] { return bool(N::MissionsInit); }, [] { return bool(N::AdvanceAchievement); },
        [] { return bool(N::SetAchievementProgress); }, [] { return bool(N::SetDailyMissionsOnDayChange); }}},
      {"chests",
       Make<ChestManager>,
       {[] { return bool(N::ChestsInitialize); }, [] { return bool(N::ChestsOnDayChange); }}},
      {"shop",
       Make<ShopManager>,
       {[] { return bool(N::ShopInit); }, [] { return bool(N::SubscriptionInitialized); },
        [] { return bool(N::SetNewDirectDeals); }, [] { return bool(N::SetNewPurchaseGoldPackLimit); },
        [] { return bool(N::SubscriptionDayChanged); }}},
      {"trophy road", Make<TrophyRoadManager>, {[] { return bool(N::TrophyRoadInit); }}},
      {"avatars",
       Make<AvatarManager>,
       {[] { return bool(N::LoadAvatarCollection); },
        [] { return bool(CharactersManagerNeighbours::UnlockAvatarFromCharacter); }}},
      {"direct deals", Make<DirectDealsManager>, {[] { return bool(N::LoadDirectDeals); }}},
      {"holidays", Make<HolidaysManager>, {[] { return bool(N::HolidaysInit); }}},
      {"friend shop",
       Make<FriendShopManager>,
       {[] { return bool(N::LoadFriendShop); }, [] { return bool(N::FriendShopOnDayChange); }}},
      {"colosseum", Make<ColosseumManager>, {[] { return bool(N::ColosseumOnDayChange); }}},
      {"hub screen", Make<MainMenuController>, {[] { return bool(N::CheckModesMapIndicator); }}},
  };
  Testing::ExpectSlotsFollowTheirOwners(cases, host);
}

// The progress functions find the live tutorial by themselves: they report none before one is
// created, and afterwards they read and write that manager's fields.
TEST_F(StateNeighbours, TheTutorialSetsItsEntryStepAndAnswersItsTracks) {
  EXPECT_FALSE(TutorialProgress::IsPresent());
  auto* tutorial = Create<TutorialManager>();
  // Written on the manager and read through the progress functions; the characters step below goes
  // the other way, so both directions are covered.
  tutorial->currentTutorialNewItem = EnumTutorialNewItem::Unlocked;
  EXPECT_TRUE(TutorialProgress::IsPresent());
  EXPECT_EQ(TutorialProgress::NewItemStep(), EnumTutorialNewItem::Unlocked);
  TutorialProgress::SetNewCharactersStep(EnumTutorialNewCharacters::ThirdCharacterChose);
  EXPECT_EQ(tutorial->currentTutorialNewCharacters, EnumTutorialNewCharacters::ThirdCharacterChose);
  // The slot takes the step as a number, and the manager must end up with the matching enum value.
  N::TutorialSetEntryStep(static_cast<int32_t>(EnumTutorialEntryStep::Finished), false);
  EXPECT_EQ(tutorial->currentTutorialEntryStep, EnumTutorialEntryStep::Finished);
}

TEST_F(StateNeighbours, TheClansPanelMovesToThePointKeepsItsDepthAndHidesOnlyWhenOpen) {
  auto* clans = Create<ClansViewManager>();
  // The start differs from the target on both moved axes, so an x or y left alone would show, and
  // so would a depth that was reset instead of kept.
  clans->GetTransform()->SetPosition({5, 6, -3});
  N::PlaceClansView(-12.5f, 4);
  EXPECT_EQ(clans->GetTransform()->Position().x, -12.5f);
  EXPECT_EQ(clans->GetTransform()->Position().y, 4);
  EXPECT_EQ(clans->GetTransform()->Position().z, -3) << "its own depth is kept";
  // The new x is also stored as the handle's starting position, so moving the panel without
  // updating this field would leave the two apart.
  EXPECT_EQ(clans->initialHandleXPos, -12.5f);

  // The first call meets a panel that this test has not shown and must leave it inactive; the
  // second comes after Show and has to close it.
  N::HideClansViewIfOpen();
  EXPECT_FALSE(clans->IsActive());
  clans->Show();
  N::HideClansViewIfOpen();
  EXPECT_FALSE(clans->IsActive());
}

// The reset slot belongs to the bar, while the currency containers belong to the tweens, so the
// bar can hide them only through its link to the tweens controller.
TEST_F(StateNeighbours, AReloadHidesTheBarsRubiesAndSharedCurrencyAndTurnsItsButtonsOn) {
  auto* bar = Create<TopHUDController>();
  auto* tweens = Create<TopHUDTweens>();
  bar->tweensController = tweens;
  tweens->containerCurrencyRubies = Engine::GameObject::Create("Rubies")->GetTransform();
  tweens->containerCurrencySharedCurrency = Engine::GameObject::Create("Shared")->GetTransform();
  auto* button = Engine::GameObject::Create("GoldButton")->AddComponent<Engine::UIItem>();
  // Switched off beforehand, so that finding it enabled later can only come from the reset.
  button->SetEnabled(false);
  bar->buttonGold = button;
  tweens->skillRemainderWasShown = true;

  N::ResetTopHUDCurrencies();
  EXPECT_FALSE(tweens->containerCurrencyRubies->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(tweens->containerCurrencySharedCurrency->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(button->Enabled());
  // The reminder flag has a slot of its own, filled by the tweens and not by the bar, so the state
  // has to make both calls.
  N::ClearSkillReminderShown();
  EXPECT_FALSE(tweens->skillRemainderWasShown);
}

// The central state's tween entry takes the bar's modes by number.
TEST_F(StateNeighbours, TheStatesTopBarEntryTakesEveryTweenMode) {
  auto* tweens = Create<TopHUDTweens>();
  // The tween that starts depends on the mode asked for and on what the bar shows: going from full
  // to currencies only moves out the rest, and hiding from there moves out just the currencies.
  N::TweenTopHUD(static_cast<int32_t>(EnumTopHudTweenMode::ShowFull));
  EXPECT_TRUE(Engine::Tweens::IsTweening(TopHUDTweens::InHudFull));
  N::TweenTopHUD(static_cast<int32_t>(EnumTopHudTweenMode::ShowCurrenciesOnly));
  EXPECT_TRUE(Engine::Tweens::IsTweening(TopHUDTweens::OutHudAllWithoutCurrencies));
  // By half a second the bar has settled in its new state. The hide below is meant for a bar in
  // that state, so the wait has to come first.
  host.StepSeconds(0.5);
  EXPECT_EQ(tweens->currentTopHudState, EnumTopHudState::VisibleCurrenciesOnly);
  N::TweenTopHUD(static_cast<int32_t>(EnumTopHudTweenMode::Hide));
  EXPECT_TRUE(Engine::Tweens::IsTweening(TopHUDTweens::OutHudCurrenciesOnly));
}

// There are two ways to report progress: advancing adds to the count, while setting keeps the
// larger of the old and new values. Both are tried through the slots and through the manager's own
// methods.
TEST_F(StateNeighbours, AchievementsAddUpAndASetNeverLowersThem) {
  auto* missions = Create<MissionsManager>();
  N::AdvanceAchievement(static_cast<int32_t>(EnumAchievement::CollectGold), 150);
  N::AdvanceAchievement(static_cast<int32_t>(EnumAchievement::CollectGold), 50);
  EXPECT_EQ(missions->Progress(EnumAchievement::CollectGold), 200);
  // The count is 200 by now, so adding the largest 32-bit value would overflow a signed 32-bit
  // integer and could turn the progress negative. It has to stay at 2147483647 instead.
  missions->IncreaseProgressBy(EnumAchievement::CollectGold, 2147483647);
  EXPECT_EQ(missions->Progress(EnumAchievement::CollectGold), 2147483647) << "stops at the top";

  missions->SetProgressTo(EnumAchievement::GetStarsUpToLevel, 9);
  // Setting 4 after 9 changes nothing, so a late or repeated report of a lower level cannot take
  // progress away. The slot shows the same with 6 and then 2.
  missions->SetProgressTo(EnumAchievement::GetStarsUpToLevel, 4);
  EXPECT_EQ(missions->Progress(EnumAchievement::GetStarsUpToLevel), 9);
  N::SetAchievementProgress(static_cast<int32_t>(EnumAchievement::UpgradeTalismanTo), 6);
  N::SetAchievementProgress(static_cast<int32_t>(EnumAchievement::UpgradeTalismanTo), 2);
  EXPECT_EQ(missions->Progress(EnumAchievement::UpgradeTalismanTo), 6);
  // An achievement that nobody reported reads 0, which also shows that the others did not spill
  // into it.
  EXPECT_EQ(missions->Progress(EnumAchievement::ReachTotalTrophies), 0);
}

TEST_F(StateNeighbours, FreePackTimersAreUnknownUntilThePacksCome) {
  auto* packs = Create<FreePacksManager>();
  // isinf accepts either sign, so the sign is checked separately. An unknown time is minus
  // infinity, which is below zero.
  EXPECT_TRUE(std::isinf(packs->GetTimeToNextFreePack_02()) && packs->GetTimeToNextFreePack_02() < 0);
  EXPECT_TRUE(std::isinf(packs->GetTimeToNextChempionsChest()) && packs->GetTimeToNextChempionsChest() < 0);
  // A readiness test that only asked whether the time had run out would take minus infinity for a
  // ready pack, so the unknown case must be told apart.
  EXPECT_FALSE(packs->IsFreePackReady_02());
}

TEST_F(StateNeighbours, TheNewDayFlagsAnswerIsStoredInTheCentralState) {
  Testing::HeldServerRequests held;
  // No manager is created here: the request is a static call, and its answer goes to the central
  // state.
  RequestManager::RequestNewDayFlag();
  // An ASSERT, because the element at index 0 is used below and would not exist if no request had
  // been sent.
  ASSERT_EQ(held.Of("GetNewDayFlag").size(), 1u);
  // The flag stays 0 while the request is open, so sending it does not count as an answer.
  EXPECT_EQ(SharedManager::NewDayFlag(), 0);
  held.Answer(*held.Of("GetNewDayFlag")[0], OPLUX::GetNewDayFlagArgs{7});
  EXPECT_EQ(SharedManager::NewDayFlag(), 7);
}

TEST_F(StateNeighbours, TheShopsDayMarksItsSubscriptionsAndTheRestoreAndSubscriptionStateAreAnswered) {
  // The shop has to exist before the slots are used, since it is what fills them.
  auto* shop = Create<ShopManager>();
  EXPECT_FALSE(N::SubscriptionInitialized());
  // The flag is a static of the shop, and the slot reads it at each call, so the change shows at
  // once.
  ShopManager::subscriptionIsInitialized = true;
  EXPECT_TRUE(N::SubscriptionInitialized());
  N::SubscriptionDayChanged();
  // The day change only leaves a mark on the shop; this is the part of its effect checked here.
  EXPECT_TRUE(shop->isDayChangedDirtyToSubscription);

  // Any answer of the store to its restore counts, a failure too.
  auto* iap = Create<IAPManager>();
  EXPECT_FALSE(N::PurchasesRestoreFinished());
  // Finished and succeeded are separate answers. With a failed restore the first turns true and
  // the second stays false, so code waiting for the restore to end is not held up by a failure.
  iap->OnRestorePurchasesFinished(false);
  EXPECT_TRUE(N::PurchasesRestoreFinished());
  EXPECT_FALSE(iap->restorePurchasesSucceeded());
}

TEST_F(StateNeighbours, TheStoresSetUpAnswersTheRestoreAsFailedForThereIsNoStoreToRestoreFrom) {
  auto* iap = Create<IAPManager>();
  // The answer is there as soon as this call returns: no frame is stepped in between, so nothing
  // has to wait for a restore result.
  PluginManagerBindingNeighbours::InitInApps();
  EXPECT_TRUE(N::PurchasesRestoreFinished());
  EXPECT_FALSE(iap->restorePurchasesSucceeded());
}

TEST_F(StateNeighbours, APurchaseReadinessClearForgetsTheStoreAndTheRestore) {
  auto* iap = Create<IAPManager>();
  // Both flags are raised by hand first, so that the clear has something to undo; one left
  // standing would show up below.
  iap->isIAPReady = true;
  iap->_restorePurchasesSucceeded = true;
  N::ClearPurchaseReadiness();
  EXPECT_FALSE(iap->isIAPReady);
  EXPECT_FALSE(iap->_restorePurchasesSucceeded);
}

}  // namespace
