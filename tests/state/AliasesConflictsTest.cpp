// The save's "GameServices" alias, the player's answer to a data conflict and
// the expired game-host session. The central state is set up for real on the
// module core with the platform game services and the data-point service
// standing in; the popups, the back key, the tutorial overlay and the scene
// manager's reload are recorded here.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Core.h"
#include "data/IDataConflict.h"
#include "data/consent/IConsentService.h"
#include "data/gamehost/GameHostClient.h"
#include "engine/core/GameObject.h"
#include "engine/core/OwnedLock.h"
#include "engine/core/Runtime.h"
#include "sdk/plugins/PluginsService.h"
#include "sdk/plugins/PluginsTypes.h"
#include "state/SharedManager.h"
#include "state/SharedManagerNeighbours.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/DataPointAliasesFake.h"
#include "tests/support/GameServicesFake.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RemoteParametersFake.h"

namespace {

using Orvandel::Privacy::ConsentStatus;
using Orvandel::Privacy::ConsentType;
using Quenthal::NeighbourEntry;
using Quenthal::SharedManager;
using Quenthal::StateConfirmationPopup;
using Quenthal::StateInformationPopup;
using Quenthal::Testing::DataPointAliasesFake;
using N = Quenthal::SharedManagerNeighbours;

// A conflict that counts the choices applied to it.
class CountingConflict : public Orvandel::Data::IDataConflict {
 public:
  // Counters and not flags, so a conflict that gets two choices shows a 2 and fails a test that
  // expects exactly one.
  int current = 0;
  int alternative = 0;
  int failed = 0;
  int Resolutions() const { return current + alternative + failed; }

  bool IsResolved() const override { return Resolutions() > 0; }
  const ContainersConflicts& DataContainersConflicts() const override { return none_; }
  void UseCurrentData() override { ++current; }
  void UseAlternativeData() override { ++alternative; }
  void ConflictResolutionFailed() override { ++failed; }
  // The container getters return null and the list of conflicts is empty: the dialogue is decided
  // here by the player's buttons, not by saved data.
  std::shared_ptr<Orvandel::Data::IReadonlyDataContainer> GetCurrentReadOnlyDataContainer(
      const std::string&) const override {
    return nullptr;
  }
  std::shared_ptr<Orvandel::Data::IReadonlyDataContainer> GetCurrentReadOnlyDataContainer(
      const std::string&, const std::string&) const override {
    return nullptr;
  }
  std::shared_ptr<Orvandel::Data::IReadonlyDataContainer> GetAlternativeReadOnlyDataContainer(
      const std::string&) const override {
    return nullptr;
  }
  std::shared_ptr<Orvandel::Data::IReadonlyDataContainer> GetAlternativeReadOnlyDataContainer(
      const std::string&, const std::string&) const override {
    return nullptr;
  }

 private:
  ContainersConflicts none_;
};

// The in-fight tutorial overlay as the slots see it.
struct TutorialOverlay {
  // Hidden and destroyed are kept apart. A hidden overlay can be shown again, while a destroyed
  // one ignores the slots that would show it or enable its next step.
  bool exists = true;
  bool active = true;
  bool nextStepEnabled = false;
};

// Puts a real SharedManager on a real core and records what it asks of its surroundings. Its calls
// go out through the slots of N, which the NeighbourEntry members fill with lambdas that write to
// confirmations, informations, reloads and the rest. Answers come back when a test runs a recorded
// popup's callback or raises a service's event. The entries are declared after the members they
// write to, so they are destroyed first.
class AliasesConflicts : public Quenthal::Testing::CloudSaveFixture {
 protected:
  // The order matters: the plug-in types and the data-point fake are put in place before
  // StartCore, which is given its service types by name. The game services and service pointers
  // follow once the core is up, and SharedManager comes last because its set-up subscribes to
  // their events.
  void SetUp() override {
    CloudSaveFixture::SetUp();
    PM::CoreModule::RegisterPluginsTypes();
    DataPointAliasesFake::Install();
    StartCore(Quenthal::Testing::CloudSaveFake::TypeName, "{}",
              R"(,"pluginsServiceType":"PM.CoreModule.PluginsService")");
    // A fatal assertion inside StartCore leaves only that function, so the failure is checked here
    // before the core's services are used.
    if (HasFatalFailure()) return;
    auto* plugins = dynamic_cast<PM::CoreModule::PluginsService*>(Orvandel::Core::Plugins());
    ASSERT_NE(plugins, nullptr);
    auto services = std::make_unique<TestSupport::GameServicesFake>();
    // The raw pointer is taken before ownership moves to the plug-ins service, and it is valid for
    // as long as that service keeps the fake.
    games = services.get();
    games->nextAccount = "player-1";
    plugins->SetGameServices(std::move(services));
    dataPoints = DataPointAliasesFake::Current();
    ASSERT_NE(dataPoints, nullptr);
    consent = Orvandel::Core::GetService<Orvandel::Privacy::IConsentService>();
    ASSERT_NE(consent, nullptr);
    gameHost = Orvandel::Core::GetService<Orvandel::GameHost::GameHostClient>();
    ASSERT_NE(gameHost, nullptr);

    Engine::GameObject* object = Engine::GameObject::Create("SharedManager");
    Engine::GameObject::DontDestroyOnLoad(object);
    shared = object->AddComponent<SharedManager>();
    // One frame for the component to set itself up; the tests start from a completed set-up.
    host->Step(1);
    ASSERT_TRUE(SharedManager::IsSetupComplete);
  }
  // Takes the core down before the data-point fake is removed, the reverse of SetUp.
  void TearDown() override {
    CloudSaveFixture::TearDown();
    DataPointAliasesFake::Remove();
  }

  // The player answers a confirmation popup; its closing follows.
  void Confirm(size_t index) { Answer(index, &StateConfirmationPopup::onConfirm); }
  void Cancel(size_t index) { Answer(index, &StateConfirmationPopup::onCancel); }
  void Close(size_t index) { Answer(index, nullptr); }
  // Plays one popup to its end: first the action of the button, then onHidden, as code that acts
  // on closing relies on the choice being known. A null button closes the popup without a choice.
  // The index counts the popups recorded since the list was last cleared, not those still open.
  void Answer(size_t index, std::function<void()> StateConfirmationPopup::*button) {
    ASSERT_LT(index, confirmations.size());
    // A copy: closing may queue the next popup.
    const StateConfirmationPopup popup = confirmations[index];
    if (button && popup.*button) (popup.*button)();
    ASSERT_TRUE(popup.onHidden);
    popup.onHidden();
  }
  std::vector<std::string> ConfirmationTitles() const {
    std::vector<std::string> titles;
    for (const auto& popup : confirmations) titles.push_back(popup.titleKey);
    return titles;
  }
  void SignedIn() { games->SignInNow("player-1"); }

  Quenthal::Testing::RemoteParametersFake pm;
  TestSupport::GameServicesFake* games = nullptr;
  DataPointAliasesFake* dataPoints = nullptr;
  Orvandel::Privacy::IConsentService* consent = nullptr;
  Orvandel::GameHost::GameHostClient* gameHost = nullptr;
  SharedManager* shared = nullptr;
  Quenthal::Testing::LogCapture logs;

  std::vector<StateConfirmationPopup> confirmations;
  std::vector<StateInformationPopup> informations;
  // Each pair holds the action of the button and the one for closing; the flag that comes third is
  // not recorded.
  std::vector<std::pair<std::function<void()>, std::function<void()>>> noInternet;
  int reloads = 0;
  int clansHidden = 0;
  TutorialOverlay overlay;
  // Tracks the tokens given out by the back-key slot. A token that is not released keeps HeldCount
  // above 0, which is how a back key left blocked shows up.
  Engine::LockLedger backKeyLedger{[](bool) {}};

  NeighbourEntry<void(const StateConfirmationPopup&)> confirmationEntry{
      N::ShowConfirmationPopup, [this](const StateConfirmationPopup& popup) { confirmations.push_back(popup); }};
  NeighbourEntry<void(const StateInformationPopup&)> informationEntry{
      N::ShowInformationPopup, [this](const StateInformationPopup& popup) { informations.push_back(popup); }};
  NeighbourEntry<void(std::function<void()>, std::function<void()>, bool)> noInternetEntry{
      N::ShowNoInternetInformationPopup,
      [this](std::function<void()> onOk, std::function<void()> onHidden, bool) {
        noInternet.emplace_back(std::move(onOk), std::move(onHidden));
      }};
  NeighbourEntry<Engine::LockToken(const std::string&)> backKeyEntry{
      N::HoldBackKey, [this](const std::string& holder) { return backKeyLedger.Track(holder); }};
  // The routine handed over is neither run nor kept, so a reload is a plain count and the test
  // goes on in the same state.
  NeighbourEntry<void(std::function<Engine::Routine()>)> reloadEntry{
      N::ReloadIntoHub, [this](std::function<Engine::Routine()>) { ++reloads; }};
  NeighbourEntry<void()> clansEntry{N::HideClansViewIfOpen, [this] { ++clansHidden; }};
  NeighbourEntry<bool()> overlayActiveEntry{N::TutorialOverlayActive,
                                            [this] { return overlay.exists && overlay.active; }};
  NeighbourEntry<void(bool)> overlayShownEntry{N::SetTutorialOverlayActive, [this](bool active) {
                                                 if (overlay.exists) overlay.active = active;
                                               }};
  // Clearing exists as well makes the later show and next-step calls do nothing.
  NeighbourEntry<void()> overlayDestroyedEntry{N::DestroyTutorialOverlay, [this] { overlay = {false, false, false}; }};
  NeighbourEntry<void()> overlayNextStepEntry{N::EnableTutorialOverlayNextStep, [this] {
                                                if (overlay.exists) overlay.nextStepEnabled = true;
                                              }};
};

using Request = std::pair<std::string, std::string>;
// The container comes first and the service second, the order in which the fake records requests.
const Request kCloudAlias{"Cloud", "GameServices"};

// ---------------------------------------------------------------- the alias

TEST_F(AliasesConflicts, SignedInAtTheFirstSceneChangeTheAliasIsAskedForOnceUntilTheNextSetUp) {
  SignedIn();
  shared->SetupAliasesEvents();
  EXPECT_EQ(dataPoints->requests, std::vector<Request>{kCloudAlias});
  // Taken after the first call, so a handler added twice by the later calls would show as a
  // difference.
  const size_t conflictHandlers = data->DataConflict().Count();
  shared->SetupAliasesEvents();
  host->Step(2);
  EXPECT_EQ(dataPoints->requests.size(), 1u) << "a second scene change asked again";

  // A reload's set-up lets the next scene change ask again, still with one
  // conflict handler.
  shared->setup();
  // This flag is what keeps a second scene change from asking again, so the set-up of a reload has
  // to clear it.
  EXPECT_FALSE(SharedManager::isSetupAliases);
  shared->SetupAliasesEvents();
  EXPECT_EQ(dataPoints->requests.size(), 2u);
  EXPECT_EQ(data->DataConflict().Count(), conflictHandlers);
}

TEST_F(AliasesConflicts, AnAliasAlreadyThereIsNotAskedForAndOfflineGameModeAsksNothing) {
  SignedIn();
  dataPoints->aliased = true;
  dataPoints->aliasedContainer = "Cloud";
  dataPoints->aliasedService = "GameServices";
  shared->SetupAliasesEvents();
  EXPECT_TRUE(dataPoints->requests.empty());

  // Cleared by hand, so the flag cannot be what stops the second call; the offline game mode has
  // to do it. The flag staying false afterwards leaves a later scene change free to ask.
  SharedManager::isSetupAliases = false;
  dataPoints->aliased = false;
  SharedManager::IsOfflineGameMode = true;
  shared->SetupAliasesEvents();
  EXPECT_TRUE(dataPoints->requests.empty());
  EXPECT_FALSE(SharedManager::isSetupAliases);
}

TEST_F(AliasesConflicts, WithoutPrivacyConsentNoSignInIsTriedUntilThePolicyIsAccepted) {
  consent->SetConsentStatus(ConsentType::PrivacyPolicy, ConsentStatus::Unknown);
  shared->SetupAliasesEvents();
  host->Step(2);
  EXPECT_EQ(games->logInCalls, 0);

  // Other consents, or the policy refused, change nothing.
  consent->ConsentStatusChanged().Raise(ConsentType::Analytics, ConsentStatus::Granted);
  consent->ConsentStatusChanged().Raise(ConsentType::PrivacyPolicy, ConsentStatus::Denied);
  EXPECT_EQ(games->logInCalls, 0);

  // The status is stored before the event is raised, so a handler that asks the service finds the
  // same answer as the one the event carries.
  consent->SetConsentStatus(ConsentType::PrivacyPolicy, ConsentStatus::Granted);
  consent->ConsentStatusChanged().Raise(ConsentType::PrivacyPolicy, ConsentStatus::Granted);
  EXPECT_EQ(games->logInCalls, 1);
  EXPECT_TRUE(dataPoints->requests.empty()) << "asked before the sign-in came through";
  // The login call only starts the sign-in. The alias is asked for once it has succeeded, which
  // takes further frames.
  ASSERT_TRUE(host->RunUntil([&] { return !dataPoints->requests.empty(); }, 10));
  EXPECT_EQ(dataPoints->requests, std::vector<Request>{kCloudAlias});
}

TEST_F(AliasesConflicts, WithThePolicyAcceptedTheSignInIsAskedForAtOnce) {
  // The consent is there before the scene change, so no consent event is needed for the login call
  // to follow.
  consent->SetConsentStatus(ConsentType::PrivacyPolicy, ConsentStatus::Granted);
  shared->SetupAliasesEvents();
  EXPECT_EQ(games->logInCalls, 1);
  ASSERT_TRUE(host->RunUntil([&] { return !dataPoints->requests.empty(); }, 10));
  EXPECT_EQ(dataPoints->requests, std::vector<Request>{kCloudAlias});
}

TEST_F(AliasesConflicts, TheAliasWaitsForTheCloudContainerAndAsksOnceItIsReady) {
  SignedIn();
  // The player is signed in already, so the container is the one thing the request still waits
  // for.
  data->containerReady = false;
  shared->SetupAliasesEvents();
  EXPECT_TRUE(dataPoints->requests.empty());

  data->containerReady = true;
  data->ContainerInitializationSucceeded().Raise("Other");
  EXPECT_TRUE(dataPoints->requests.empty()) << "another container counted";
  // The first raise sends the request and removes the waiting handler; the second finds none, so
  // the list keeps one entry.
  data->ContainerInitializationSucceeded().Raise("Cloud");
  data->ContainerInitializationSucceeded().Raise("Cloud");
  EXPECT_EQ(dataPoints->requests, std::vector<Request>{kCloudAlias}) << "the retry is one-shot";
}

TEST_F(AliasesConflicts, TheAssignmentsAnswerDecidesBetweenNothingTheRestartPopupAndAReload) {
  struct Case {
    const char* name;
    bool isSuccessful, requiresCoreRestart;
    size_t popups;
    int reloads;
    bool overlayLeft;
  };
  // A plain link changes nothing. A failure hides the overlay and shows the restart popup, and the
  // reload waits for its closing. A link to other progress reloads at once, without a popup, and
  // destroys the overlay.
  const Case cases[] = {
      {"linked", true, false, 0, 0, true},
      {"failed", false, false, 1, 0, false},
      {"linked to other progress", true, true, 0, 1, false},
  };
  SignedIn();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The rows share one fixture, so flags and recorders are set back by hand. Left true,
    // isSetupAliases would stop the next row's request.
    SharedManager::isSetupAliases = false;
    SharedManager::isWhileReload = false;
    informations.clear();
    reloads = 0;
    // The defaults mean an overlay that exists and is shown.
    overlay = {};
    shared->SetupAliasesEvents();
    dataPoints->Answer(c.isSuccessful, c.requiresCoreRestart);
    ASSERT_EQ(informations.size(), c.popups);
    EXPECT_EQ(reloads, c.reloads);
    EXPECT_EQ(overlay.active, c.overlayLeft);
    EXPECT_EQ(SharedManager::isWhileReload, c.requiresCoreRestart);
    if (c.requiresCoreRestart) {
      EXPECT_FALSE(overlay.exists) << "the tutorial overlay was not destroyed";
    }
    if (c.popups == 0) continue;
    EXPECT_EQ(informations[0].titleKey, "ID_SESSION_EXPIRED");
    EXPECT_EQ(informations[0].bodyKey, "ID_SESSION_EXPIRED_DESCRIPTION");
    EXPECT_EQ(informations[0].buttonKey, "ID_RESTART");
    informations[0].onHidden();
    EXPECT_EQ(reloads, 1) << "closing the restart popup does not reload";
  }
}

// ---------------------------------------------------------------- the game-host session

TEST_F(AliasesConflicts, TwoExpiredSessionsInARowAskForOneRestart) {
  // Set-ups subscribe again without doubling.
  const size_t handlers = gameHost->SessionExpired().Count();
  // The set-up in the fixture has subscribed already, so both further calls must leave the count
  // as it was.
  shared->SetupSessionEvents();
  shared->SetupSessionEvents();
  EXPECT_EQ(gameHost->SessionExpired().Count(), handlers);
  gameHost->SessionExpired().Raise("token revoked");
  // This one arrives while isWhileReload is set and adds no second popup.
  gameHost->SessionExpired().Raise("token revoked");
  ASSERT_EQ(informations.size(), 1u);
  // The reference holds only while informations does not grow; the size check after the last use
  // confirms that it did not.
  const StateInformationPopup& popup = informations[0];
  EXPECT_EQ(popup.titleKey, "ID_SESSION_EXPIRED");
  EXPECT_EQ(popup.bodyKey, "ID_SESSION_EXPIRED_DESCRIPTION");
  EXPECT_EQ(popup.buttonKey, "ID_RESTART");
  EXPECT_TRUE(popup.wrapAllowed);
  EXPECT_TRUE(popup.forceOrder);
  EXPECT_TRUE(SharedManager::isWhileReload);
  EXPECT_FALSE(overlay.active) << "the tutorial overlay stayed over the popup";
  EXPECT_EQ(logs.Count(Engine::LogType::Error, "SESSION EXPIRED = token revoked"), 1u);
  // The reload waits until the player closes the popup; the expired session alone does not start
  // it.
  EXPECT_EQ(reloads, 0);
  popup.onHidden();
  EXPECT_EQ(reloads, 1);

  // A request error asks nothing of the player.
  gameHost->WebRequestError().Raise("timeout");
  EXPECT_EQ(informations.size(), 1u);
}

TEST_F(AliasesConflicts, AnExpiredSessionInOfflineGameModeAsksNothing) {
  // Set after the handlers were added, so it is the handler itself that has to look at the mode
  // when the event comes.
  SharedManager::IsOfflineGameMode = true;
  gameHost->SessionExpired().Raise("token revoked");
  EXPECT_TRUE(informations.empty());
  EXPECT_FALSE(SharedManager::isWhileReload);
}

TEST_F(AliasesConflicts, AnEndedStateLeavesNoHandlerOnTheCoresEvents) {
  // Not signed in and the container not ready: every subscription is made.
  consent->SetConsentStatus(ConsentType::PrivacyPolicy, ConsentStatus::Unknown);
  shared->SetupAliasesEvents();
  data->containerReady = false;
  // Called directly with the container not ready, which adds the handler that waits for it. The
  // call before has left the ones for the sign-in and the consent.
  shared->SetupAliases();
  const size_t expired = gameHost->SessionExpired().Count(), errors = gameHost->WebRequestError().Count(),
               conflicts = data->DataConflict().Count(), logins = games->LoginSuccess().Count(),
               consents = consent->ConsentStatusChanged().Count(),
               containers = data->ContainerInitializationSucceeded().Count();
  // The product is above 0 only if every count is. An event without a handler would make its count
  // - 1 below wrap round to a huge number.
  ASSERT_GT(expired * errors * conflicts * logins * consents * containers, 0u);
  Engine::Object::Destroy(shared->GetGameObject());
  host->Step(1);
  // One fewer on each event: the state's own handler is gone, and handlers added by others stay.
  EXPECT_EQ(gameHost->SessionExpired().Count(), expired - 1);
  EXPECT_EQ(gameHost->WebRequestError().Count(), errors - 1);
  EXPECT_EQ(data->DataConflict().Count(), conflicts - 1);
  EXPECT_EQ(games->LoginSuccess().Count(), logins - 1);
  EXPECT_EQ(consent->ConsentStatusChanged().Count(), consents - 1);
  EXPECT_EQ(data->ContainerInitializationSucceeded().Count(), containers - 1);
}

// ---------------------------------------------------------------- the data conflict

TEST_F(AliasesConflicts, EveryWayThroughTheDialogueAppliesExactlyOneChoice) {
  enum Step { Yes, No, Closed };
  // The steps are the presses in order, and titles lists the popups they run through, one for each
  // step.
  struct Case {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> titles;
    int alternative, current;
  };
  const std::string conflictTitle = "ID_CLOUD_GOOGLE_ACCOUNT_ALERT", warningTitle = "ID_NEW_GAME_BTN";
  // Yes on the conflict popup loads the cloud, and No leads to the warning. There Yes keeps the
  // device progress and No leads back, so the two popups alternate for as long as the player
  // answers No. Closing the warning without a choice keeps the device progress, so the conflict
  // does not stay open.
  const std::vector<Case> cases = {
      {"load the cloud", {Yes}, {conflictTitle}, 1, 0},
      {"keep the device", {No, Yes}, {conflictTitle, warningTitle}, 0, 1},
      {"back, then load the cloud", {No, No, Yes}, {conflictTitle, warningTitle, conflictTitle}, 1, 0},
      {"back twice, then keep the device",
       {No, No, No, Yes},
       {conflictTitle, warningTitle, conflictTitle, warningTitle},
       0,
       1},
      {"the warning closed without a choice", {No, Closed}, {conflictTitle, warningTitle}, 0, 1},
  };
  SignedIn();
  shared->SetupAliasesEvents();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    confirmations.clear();
    auto conflict = std::make_shared<CountingConflict>();
    // Raised through the data service and not by calling the handler, so the subscription is
    // tested along with the dialogue.
    data->DataConflict().Raise(conflict);
    for (size_t i = 0; i < c.steps.size(); ++i) {
      // No frame passes between two steps: closing one popup has to bring up the next within the
      // same call.
      ASSERT_EQ(confirmations.size(), i + 1) << "no popup for step " << i;
      // Exactly one hold while a popup shows: the next popup takes its own, and the one before has
      // been given back.
      EXPECT_EQ(backKeyLedger.HeldCount(), 1u) << "the back key is free while popup " << i << " shows";
      EXPECT_TRUE(confirmations[i].forceOrder);
      EXPECT_FALSE(confirmations[i].closeOnOverlayClick);
      if (c.steps[i] == Yes) Confirm(i);
      if (c.steps[i] == No) Cancel(i);
      if (c.steps[i] == Closed) Close(i);
    }
    EXPECT_EQ(ConfirmationTitles(), c.titles);
    EXPECT_EQ(conflict->alternative, c.alternative);
    EXPECT_EQ(conflict->current, c.current);
    EXPECT_EQ(conflict->failed, 0);
    EXPECT_EQ(backKeyLedger.HeldCount(), 0u) << "the back key was left held";
  }
}

TEST_F(AliasesConflicts, TheWarningShowsARedHeadlineAnEmptyLineAndTheWarning) {
  shared->HandleDataConflict(std::make_shared<CountingConflict>());
  ASSERT_EQ(confirmations.size(), 1u);
  // Without a locale the texts are their keys.
  EXPECT_EQ(confirmations[0].body, "ID_CLOUD_LOAD_PROGRESS_BUTTON_ALERT");
  Cancel(0);
  ASSERT_EQ(confirmations.size(), 2u);
  // The colour tag closes after the headline, so the warning keeps the normal colour, and the two
  // line breaks make the empty line.
  EXPECT_EQ(confirmations[1].body, "<color=#FF3128FF>ID_CHEATS_DETECTED_TITLE</color>\n\nID_NEW_GAME_ALERT");
}

TEST_F(AliasesConflicts, KeepingTheDeviceProgressBringsBackTheHiddenTutorialOverlay) {
  auto conflict = std::make_shared<CountingConflict>();
  shared->HandleDataConflict(conflict);
  EXPECT_FALSE(overlay.active);
  // Remembers that the dialogue hid the overlay, so that keeping the device progress can bring it
  // back at the end.
  EXPECT_TRUE(shared->isTutorialTurnedOff);
  EXPECT_EQ(clansHidden, 1);
  Cancel(0);
  EXPECT_FALSE(overlay.active) << "the overlay came back over the warning";
  Confirm(1);
  EXPECT_EQ(conflict->current, 1);
  EXPECT_EQ(conflict->alternative, 0);
  EXPECT_TRUE(overlay.active);
  EXPECT_TRUE(overlay.nextStepEnabled);
  EXPECT_FALSE(shared->isTutorialTurnedOff);
}

TEST_F(AliasesConflicts, LoadingTheCloudProgressLeavesTheTutorialOverlayHidden) {
  auto conflict = std::make_shared<CountingConflict>();
  shared->HandleDataConflict(conflict);
  Confirm(0);
  EXPECT_EQ(conflict->alternative, 1);
  EXPECT_FALSE(overlay.active);
  EXPECT_FALSE(overlay.nextStepEnabled);
  // The memory is cleared although the overlay stays hidden, so a later dialogue does not start
  // with a leftover from this one.
  EXPECT_FALSE(shared->isTutorialTurnedOff);
}

TEST_F(AliasesConflicts, ACloudContainerOfIncorrectFormatOnlyTellsOfTheConnectionAndQuits) {
  // With this answer the handler turns away before the dialogue, and the conflict is left without
  // any choice applied.
  data->formatCorrect = false;
  auto conflict = std::make_shared<CountingConflict>();
  shared->HandleDataConflict(conflict);
  EXPECT_TRUE(confirmations.empty());
  EXPECT_EQ(conflict->Resolutions(), 0);
  ASSERT_EQ(noInternet.size(), 1u);
  auto* runtime = Engine::Runtime::Current();
  ASSERT_NE(runtime, nullptr);
  EXPECT_FALSE(runtime->QuitRequested());
  // The button's action asks for the quit; showing the popup alone did not.
  noInternet[0].first();
  EXPECT_TRUE(runtime->QuitRequested());
}

TEST_F(AliasesConflicts, TheDialogueWithoutAConflictReloadsForTheCloudAndKeepsTheDeviceProgressAsItIs) {
  // Opens the same two popups with no conflict to apply a choice to, so the outcome is read from
  // the reloads and the overlay.
  shared->HandleDataConflictFake();
  Cancel(0);
  Confirm(1);
  EXPECT_EQ(reloads, 0);
  EXPECT_TRUE(overlay.active) << "keeping the device progress did not bring the overlay back";
  EXPECT_TRUE(overlay.nextStepEnabled);

  shared->HandleDataConflictFake();
  // Index 2, because the first dialogue left its two popups in the list as 0 and 1.
  Confirm(2);
  EXPECT_EQ(reloads, 1);
  EXPECT_TRUE(SharedManager::isWhileReload);
  EXPECT_FALSE(overlay.exists) << "the tutorial overlay was not destroyed before the reload";
}

}  // namespace
