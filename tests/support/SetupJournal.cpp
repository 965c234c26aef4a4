/*
 * Turns calls on the central state's neighbours into lines of text whose order a test can compare.
 * The fake's constructor fills the slots; an entry that journals builds its text from the
 * arguments and hands it to Note, which appends it to the journal and then runs the test's onCall
 * hook. Callbacks and data that come with a request are stored in the fake's fields before Note,
 * so the hook already finds them there. Count and Only read the journal back by name, through
 * NameOf.
 */
#include "tests/support/SetupJournal.h"

#include <algorithm>

namespace Quenthal::Testing {

// Without a bracket find gives npos and substr keeps the whole text: "PauseMusic" stays as it is,
// "TweenTopHUD(1)" becomes "TweenTopHUD". The view points into the caller's characters and must
// not outlive them.
std::string_view CallJournal::NameOf(std::string_view call) { return call.substr(0, call.find('(')); }

// The match is on the exact bare name, so asking for "TweenTopHUD(1)" counts 0 even when that very
// call was journaled.
size_t CallJournal::Count(std::string_view name) const {
  return static_cast<size_t>(
      std::count_if(calls_.begin(), calls_.end(), [&](const std::string& call) { return NameOf(call) == name; }));
}

// Picks whole entries, arguments included, and keeps repeats. The order of names has no effect on
// the result; a name that was never called simply adds nothing.
std::vector<std::string> CallJournal::Only(std::initializer_list<std::string_view> names) const {
  std::vector<std::string> picked;
  for (const std::string& call : calls_)
    if (std::find(names.begin(), names.end(), NameOf(call)) != names.end()) picked.push_back(call);
  return picked;
}

namespace {
// std::to_string would write a bool as 1 or 0; the journal's texts use the words.
std::string Text(bool value) { return value ? "true" : "false"; }
}  // namespace

// The journal gets a copy, and the hook's name is a view into this function's own string. It
// therefore stays valid for the whole hook, even if the hook causes further journaled calls and
// the journal's storage moves, but a hook that keeps the name must copy it.
void SetupJournalFake::Note(std::string call) {
  journal_.Record(call);
  if (onCall) onCall(CallJournal::NameOf(call));
}

SetupJournalFake::~SetupJournalFake() = default;

// The journal is held by reference and must outlive the fake.
SetupJournalFake::SetupJournalFake(CallJournal& journal) : journal_(journal) {
  using N = SharedManagerNeighbours;
  // A slot without arguments journals its own name.
  auto plain = [this](NeighbourSlot<void()>& slot, const char* name) { Fill(slot, [this, name] { Note(name); }); };

  Fill(N::ReloadIntoHub, [this](std::function<::Engine::Routine()> job) {
    // The job is only kept, not run: a test that wants the reload to happen runs the routine
    // itself.
    reloadJob = std::move(job);
    Note("ReloadIntoHub");
  });
  plain(N::DisableAllIcons, "DisableAllIcons");
  Fill(N::ShowHubHeroes, [this](bool shown) { Note("ShowHubHeroes(" + Text(shown) + ")"); });
  Fill(N::ShowLoadingIndicator, [this](bool shown) { Note("ShowLoadingIndicator(" + Text(shown) + ")"); });
  Fill(N::LockBackKey, [this](bool locked) { Note("LockBackKey(" + Text(locked) + ")"); });
  plain(N::PauseMusic, "PauseMusic");
  Fill(N::TutorialFightAndInventoryStep, [this] {
    Note("TutorialFightAndInventoryStep");
    // Read after Note, so an onCall hook can still change the answer to the query being journaled.
    return tutorialFightAndInventoryStep;
  });
  Fill(N::ReportReward, [this](const std::string& type, const std::string& name,
                               const std::optional<std::string>& rarity, int64_t amount, const std::string& source) {
    // A rarity is written in quotes and a missing one leaves no gap: type "a", name "b", amount 5
    // and source "c" give "ReportReward(a, b, 5, c)", with rarity "r" "ReportReward(a, b, "r", 5,
    // c)". An empty rarity thus still shows, as "".
    Note("ReportReward(" + type + ", " + name + (rarity ? ", \"" + *rarity + "\"" : std::string()) + ", " +
         std::to_string(amount) + ", " + source + ")");
  });
  plain(N::ShowNoInternetPopup, "ShowNoInternetPopup");
  Fill(N::ShowInformationPopup, [this](const StateInformationPopup& popup) {
    // The journal line carries just the title key; the other fields are checked on this copy,
    // which the next popup replaces.
    informationPopup = popup;
    Note("ShowInformationPopup(" + popup.titleKey + ")");
  });
  Fill(N::CurrentPopupType, [this] {
    Note("CurrentPopupType");
    return currentPopupType;
  });

  plain(N::ManageLeagueByClient, "ManageLeagueByClient");
  plain(N::FreePacksTryLoadLastUpdateTime, "FreePacksTryLoadLastUpdateTime");
  Fill(N::TutorialSetEntryStep, [this](int32_t step, bool save) {
    Note("TutorialSetEntryStep(" + std::to_string(step) + ", " + Text(save) + ")");
  });
  plain(N::DisableMentor, "DisableMentor");
  plain(N::ResetHubHeroesPosition, "ResetHubHeroesPosition");
  plain(N::ForceUnlockBackKey, "ForceUnlockBackKey");
  plain(N::EnableItemIconButtons, "EnableItemIconButtons");
  Fill(N::TweenTopHUD, [this](int32_t mode) { Note("TweenTopHUD(" + std::to_string(mode) + ")"); });
  plain(N::BindingSetupCoreEvents, "BindingSetupCoreEvents");
  plain(N::BindingHandleIfNewTickets, "BindingHandleIfNewTickets");
  plain(N::ClearPurchaseReadiness, "ClearPurchaseReadiness");
  plain(N::BindingSetupIaps, "BindingSetupIaps");
  Fill(N::PlaceClansView, [this](float x, float y) {
    // The casts drop the fraction towards zero, so 12.9 is journaled as 12 and -0.5 as 0.
    Note("PlaceClansView(" + std::to_string(static_cast<int>(x)) + ", " + std::to_string(static_cast<int>(y)) + ")");
  });
  plain(N::HideClansViewIfOpen, "HideClansViewIfOpen");
  plain(N::TutorialSetup, "TutorialSetup");
  plain(N::MissionsInit, "MissionsInit");
  plain(N::FreePacksInitialSetup, "FreePacksInitialSetup");
  plain(N::RefreshTopHUDWithoutAnimation, "RefreshTopHUDWithoutAnimation");
  plain(N::RestartReachabilityCheck, "RestartReachabilityCheck");
  plain(N::ChestsInitialize, "ChestsInitialize");
  plain(N::ShopInit, "ShopInit");
  plain(N::TrophyRoadInit, "TrophyRoadInit");
  plain(N::LoadAvatarCollection, "LoadAvatarCollection");
  Fill(N::BossRewards, [this] {
    Note("BossRewards");
    return bossRewards;
  });
  plain(N::LoadDirectDeals, "LoadDirectDeals");
  plain(N::HolidaysInit, "HolidaysInit");
  plain(N::LoadWheelOfFortune, "LoadWheelOfFortune");
  plain(N::LoadFriendShop, "LoadFriendShop");

  plain(N::RequestNewDayFlag, "RequestNewDayFlag");
  plain(N::RefreshMyClan, "RefreshMyClan");
  plain(N::HideKeyboard, "HideKeyboard");
  plain(N::ResetAllIconParents, "ResetAllIconParents");
  plain(N::ResetTopHUDCurrencies, "ResetTopHUDCurrencies");
  plain(N::DeactivateProgressMinis, "DeactivateProgressMinis");
  Fill(N::LoadSceneWithCurtains, [this](const std::string& scene, std::function<void()> onFullyFinished,
                                        std::function<void()> whileLoading) {
    // Both callbacks have the same type, so mixing them up would compile. Neither runs here: the
    // test plays the load by calling them, and a second load replaces both.
    sceneFullyFinished = std::move(onFullyFinished);
    sceneJobWhileLoading = std::move(whileLoading);
    Note("LoadSceneWithCurtains(" + scene + ")");
  });
  plain(N::LoadLevelXPFromSave, "LoadLevelXPFromSave");

  Fill(N::AdvanceAchievement, [this](int32_t achievement, int32_t value) {
    Note("AdvanceAchievement(" + std::to_string(achievement) + ", " + std::to_string(value) + ")");
  });
  plain(N::ClearSkillReminderShown, "ClearSkillReminderShown");

  Fill(N::SetUpHubHeroView, [this](int32_t partySlot, int32_t characterId) {
    Note("SetUpHubHeroView(" + std::to_string(partySlot) + ", " + std::to_string(characterId) + ")");
  });
  Fill(N::TweenHubHeroes, [this](bool outsideScreen, int32_t slotSelected) {
    Note("TweenHubHeroes(" + Text(outsideScreen) + ", " + std::to_string(slotSelected) + ")");
  });
  Fill(N::HideChoseCharacter2, [this](bool showCharacter3) { Note("HideChoseCharacter2(" + Text(showCharacter3) + ")"); });
  plain(N::HideChoseCharacter3, "HideChoseCharacter3");

  // The day change's queries are not journaled: only its calls are.
  Fill(N::CurrentSceneName, [this] { return sceneName; });
  Fill(N::IsChangingScene, [this] { return changingScene; });
  Fill(N::HubHeroRigReady, [this] { return hubHeroRigReady; });
  Fill(N::PurchasesRestoreFinished, [this] { return purchasesRestoreFinished; });
  Fill(N::SubscriptionInitialized, [this] { return subscriptionInitialized; });
  Fill(N::RefreshClanWars, [this](bool force) { Note("RefreshClanWars(" + Text(force) + ")"); });
  plain(N::RemoveMailboxInvitations, "RemoveMailboxInvitations");
  plain(N::SetNewDirectDeals, "SetNewDirectDeals");
  plain(N::SetNewPurchaseGoldPackLimit, "SetNewPurchaseGoldPackLimit");
  plain(N::SetDailyMissionsOnDayChange, "SetDailyMissionsOnDayChange");
  plain(N::SubscriptionDayChanged, "SubscriptionDayChanged");
  plain(N::CheckVipDailyBonuses, "CheckVipDailyBonuses");
  plain(N::ChestsOnDayChange, "ChestsOnDayChange");
  plain(N::ColosseumOnDayChange, "ColosseumOnDayChange");
  plain(N::CheckModesMapIndicator, "CheckModesMapIndicator");
  plain(N::WheelOfFortuneOnDayChange, "WheelOfFortuneOnDayChange");
  plain(N::FriendShopOnDayChange, "FriendShopOnDayChange");
  plain(N::RefreshHubTutorialElements, "RefreshHubTutorialElements");
  Fill(N::ReportDayChanged, [this](const std::string& step) { Note("ReportDayChanged(" + step + ")"); });
  Fill(N::ReportException, [this](const std::string& message, const std::string& stacktrace) {
    Note("ReportException(" + message + ", " + stacktrace + ")");
  });
  Fill(N::ResetNewDayFlag, [this](std::function<void(int32_t)> success, std::function<void()> failure) {
    // A later reset overwrites this pair, so a test that answers an earlier request must take its
    // callbacks out first.
    resetNewDayFlagSuccess = std::move(success);
    resetNewDayFlagFailure = std::move(failure);
    Note("ResetNewDayFlag");
  });
  // Also left out of the journal, and read afresh at each query, so a hook can change it between
  // two steps.
  Fill(N::ServerStateInitialized, [this] { return serverStateInitialized; });
  Fill(N::ServerDay, [this] { return serverDay; });
}

}  // namespace Quenthal::Testing
