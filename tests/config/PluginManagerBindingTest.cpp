/*
 * Checks what the plug-in manager binding does to the game's state when the plug-in manager, the
 * game server, the store, the video service or cross-promotion reports something. A fixture test
 * makes the managers with CreateBinding, steps the host so that the binding starts, then raises an
 * event or calls the binding, and reads the outcome from statics, saved values or recording fakes.
 * Much of this state is static and outlives a test, so ForgetRun clears it before and after the
 * fixture tests and the video test. The video test brings a shipped core in place of the fakes,
 * and the price test runs with no engine at all. The cross-promotion tests extend the fixture with
 * a log capture and a reset of the run-wide state.
 */
#include "config/binding/PluginManagerBinding.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/audio/VARNAudioManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "config/analytics/ExponeaManager.h"
#include "config/PM_RemoteParameters.h"
#include "combat/records/StoryManager.h"
#include "core/Core.h"
#include "core/services/IPluginsService.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/OwnedLock.h"
#include "engine/core/RunWide.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/UIManager.h"
#include "game/StateServices.h"
#include "net/server/Client.h"
#include "net/server/MultiplayerState.h"
#include "net/server/OPLUXRequests.h"
#include "net/server/RewardManager.h"
#include "screens/clans/RequestManager.h"
#include "screens/events/SpecialEventsManager.h"
#include "screens/shop/IAPManager.h"
#include "screens/tutorial/TutorialManager.h"
#include "sdk/crosspromo/MoreGamesAppTemplates.h"
#include "sdk/crosspromo/MoreGamesTemplates.h"
#include "sdk/crosspromo/PMCrossPromoMechanism.h"
#include "sdk/crosspromo/PMMGAppList.h"
#include "sdk/crosspromo/VelmoMoreGamesWindowManager.h"
#include "sdk/manager/PlatformPluginManager.h"
#include "sdk/manager/PluginManager.h"
#include "sdk/store/Store.h"
#include "sdk/utilities/PMNewResourceManager.h"
#include "state/SharedManager.h"
#include "state/SharedManagerNeighbours.h"
#include "tests/support/HeldServerRequests.h"
#include "tests/support/LogCapture.h"
#include "tests/support/AnalyticsRecorder.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/ShippedCoreHost.h"
#include "tests/support/StandInRecorders.h"
#include "tests/support/WorldBossServerFake.h"

namespace {

using OPLUX::MultiplayerState;
using OPLUX::WeekQueue;
using PM::PluginManager;
using Quenthal::IAPManager;
using Quenthal::PluginManagerBinding;
using Quenthal::RequestManager;
using Quenthal::SharedManager;
using Quenthal::VARNSaveLoadManager;

// The game's statics the binding reads and writes, back to a new run.
void ForgetRun() {
  // Touches are let through at zero, so a count left over from one test would keep the next one
  // blocked from its start.
  PluginManagerBinding::inputLockState = 0;
  // Tests store callbacks here that hold their local variables by reference. One left pending
  // would be called by a later result after those variables are gone.
  PluginManagerBinding::VideoCallback = nullptr;
  PluginManager::Store::Reset();
  OPLUX::Client::Reset();
  MultiplayerState::isInitialized = false;
  MultiplayerState::queues.clear();
  MultiplayerState::remainingDayTime = 0;
  OPLUX::Configuration::SetPlayerId("");
  OPLUX::RewardManager::ClearBossReward();
  RequestManager::isPlayerBanned = false;
  SharedManager::SetNewDayFlag(0);
  SharedManager::BossRewardData.clear();
  SharedManager::videoProvider.clear();
  IAPManager::IAPMapOffers.clear();
  IAPManager::IAPMapDiamonds.clear();
  IAPManager::IAPMapSubscription.clear();
  IAPManager::IAPMapRubies.clear();
  IAPManager::IAPMapEventCurrency.clear();
}

// The fixture's members are built in the order they are declared, all before SetUp runs. SetUp
// therefore clears the statics after the shared manager has been added, but before a test creates
// the binding.
class PluginManagerBindingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ForgetRun();
    // The game server's requests are recorded by its client.
    Quenthal::RegisterServerServices();
  }
  void TearDown() override {
    // The binding leaves the static events as it goes.
    Engine::Object::Destroy(managers);
    // The frame is stepped before the statics are cleared, so whatever the managers change while
    // going away is cleared as well.
    host.Step();
    ForgetRun();
  }

  // The start-up scene's managers: the purchase manager, then the binding;
  // the binding has been created and has not started.
  PluginManagerBinding* CreateBinding() {
    // The recording manager stands in for the purchase manager, so a test can read how often the
    // binding initialised purchases and can lower or raise the readiness flag by hand.
    purchases = managers->AddComponent<Quenthal::Testing::RecordingIAPManager>();
    binding = managers->AddComponent<PluginManagerBinding>();
    return binding;
  }

  // Asks the engine's UI manager rather than the binding's count, so a test sees that the lock has
  // really taken effect on the input.
  bool TouchInputEnabled() { return Engine::UIManager::Install(host.GetRuntime()).InputEnabled(); }

  // The big offer is written first here, yet the tests expect the small one first. The order of
  // the product list therefore cannot come from the order of these entries.
  void FillProducts() {
    IAPManager::IAPMapOffers = {{Quenthal::EnumSpecialOffers::welcomeOfferBig, "offer_big"},
                                {Quenthal::EnumSpecialOffers::welcomeOfferSmall, "offer_small"}};
    IAPManager::IAPMapDiamonds = {{Quenthal::EnumDiamondPackTypes::small, "diamonds_small"}};
    IAPManager::IAPMapSubscription = {{0, "subscription"}};
    IAPManager::IAPMapRubies = {{0, "rubies"}};
    IAPManager::IAPMapEventCurrency = {{0, "event_currency"}};
  }

  // The client reports itself initialised.
  static void ServerInitialised() {
    // The flag goes up before the event is raised, so a handler that looks at the flag while it
    // runs already finds the client initialised.
    MultiplayerState::isInitialized = true;
    OPLUX::OPLUXHandler::Initialized.Raise();
  }

  // Must stay the first member: the initialisers below create game objects, which need the running
  // host. Members are destroyed in reverse order, so the host also goes last.
  Engine::TestHost host;
  Quenthal::Testing::RemoteParametersFake pm;
  Quenthal::Testing::AnalyticsRecorder recorder;
  SharedManager* shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
  Engine::GameObject* managers = Engine::GameObject::Create("VARNManagers");
  Quenthal::Testing::RecordingIAPManager* purchases = nullptr;
  // Null until CreateBinding runs. The new-day test relies on this to create the binding once and
  // reuse it for its second case.
  PluginManagerBinding* binding = nullptr;
};

// ---------------------------------------------------------------- touch lock

TEST_F(PluginManagerBindingTest, TouchLockCountsOpenLocksAndNeverBanksAnEnable) {
  CreateBinding();
  host.Step();
  const auto disable = [] { PluginManager::DisableAllTouchesEvent().Raise(); };
  const auto enable = [] { PluginManager::EnableAllTouchesEvent().Raise(); };

  // Two disables bring the count to 2, and the first enable lowers it to 1, which still blocks.
  // The second enable reaches 0 and touches come back.
  disable();
  disable();
  enable();
  EXPECT_FALSE(TouchInputEnabled());
  EXPECT_FALSE(PluginManagerBinding::IsInputEnabled());
  enable();
  EXPECT_TRUE(TouchInputEnabled());
  EXPECT_TRUE(PluginManagerBinding::IsInputEnabled());

  // Stray enables leave nothing behind: the next disable still blocks.
  enable();
  enable();
  // The count stops at 0. If the two stray enables were subtracted, it would stand at -2, and the
  // next disable would bring it to -1 instead of to a blocking 1.
  EXPECT_EQ(PluginManagerBinding::inputLockState, 0);
  disable();
  EXPECT_FALSE(TouchInputEnabled());
}

// ---------------------------------------------------------------- start-up

TEST_F(PluginManagerBindingTest, BeforeReadinessTheServerClientStartsFirstThenTheStoreGetsItsProducts) {
  FillProducts();
  // With the plug-in manager not yet started, the binding has to start it itself, which the count
  // of one start below confirms. In the fixture's default state it is ready already and gets no
  // start call.
  pm.started = false;
  CreateBinding();
  EXPECT_EQ(OPLUX::Client::Instance(), nullptr);

  // Heard between the binding's two readiness handlers.
  bool clientBeforeProducts = false;
  const Engine::Delegate<void()> probe = [&] {
    // True when the client exists while the store has not been given its products, which is the
    // state between the two steps. Were the order reversed, or both steps done by one handler,
    // this would come out false.
    clientBeforeProducts = OPLUX::Client::Instance() && PluginManager::Store::InitInappsCount() == 0;
  };
  // Subscribed after the binding is created but before its first frame. The probe thus sits behind
  // a handler added at creation and ahead of one added at start.
  PluginManager::PluginManagerIsReadyEvent() += probe;

  host.Step();
  EXPECT_EQ(pm.starts, 1);
  EXPECT_EQ(purchases->initInApps, 1);
  EXPECT_TRUE(purchases->isIAPReady);
  // The purchase manager is ready by now, but that is not enough: the store gets its products when
  // the plug-in manager reports readiness.
  EXPECT_EQ(PluginManager::Store::InitInappsCount(), 0);

  pm.SetReady(true);
  // The event is static and the probe refers to a local variable, so it has to be taken off before
  // the test ends.
  PluginManager::PluginManagerIsReadyEvent() -= probe;
  EXPECT_TRUE(clientBeforeProducts);
  EXPECT_NE(OPLUX::Client::Instance(), nullptr);
  EXPECT_EQ(PluginManager::Store::InitInappsCount(), 1);
  EXPECT_EQ(PluginManager::Store::InitializedProducts(),
            (std::vector<std::string>{"offer_small", "offer_big", "diamonds_small", "subscription", "rubies",
                                      "event_currency"}));
}

TEST_F(PluginManagerBindingTest, ProductsGoInGroupOrderWithSubscriptionsOnlyWhileSwitchedOn) {
  struct Case {
    const char* subscriptionsEnabled;  // null: absent
    std::vector<std::string> products;
  };
  const std::vector<std::string> all = {"offer_small", "offer_big", "diamonds_small", "subscription", "rubies",
                                        "event_currency"};
  const std::vector<std::string> withoutSubscriptions = {"offer_small", "offer_big", "diamonds_small", "rubies",
                                                         "event_currency"};
  // An absent value counts as switched on, and the value is read without regard to case. Switching
  // subscriptions off removes that one product and leaves the order of the others as it was.
  const Case cases[] = {{nullptr, all}, {"TRUE", all}, {"false", withoutSubscriptions}};
  CreateBinding();
  host.Step();
  ASSERT_TRUE(OPLUX::Client::Instance());  // ready at creation: started at once
  for (const Case& c : cases) {
    SCOPED_TRACE(c.subscriptionsEnabled ? c.subscriptionsEnabled : "absent");
    // Erased first, so that the null case runs with the key truly absent and not with a value left
    // by another case.
    pm.remote.erase("_GAME_SUBSCRIPTIONS_ENABLED");
    if (c.subscriptionsEnabled) pm.remote["_GAME_SUBSCRIPTIONS_ENABLED"] = c.subscriptionsEnabled;
    FillProducts();
    // SetupIaps hands nothing over while this flag is up. Without lowering it, the later cases
    // would compare against the list of an earlier one.
    purchases->isIAPReady = false;
    binding->SetupIaps();
    EXPECT_EQ(PluginManager::Store::InitializedProducts(), c.products);
  }
  EXPECT_EQ(pm.starts, 0) << "a ready plug-in manager is not started again";
}

TEST_F(PluginManagerBindingTest, EachLaterSetUpRunHandsTheProductsOverOnceMore) {
  CreateBinding();
  host.Step();
  const int afterStart = PluginManager::Store::InitInappsCount();
  EXPECT_EQ(afterStart, 1);
  // Only the same flag again: nothing more.
  binding->SetupIaps();
  EXPECT_EQ(PluginManager::Store::InitInappsCount(), afterStart);

  // The measurement below is about a later set-up, so a first one that is still outstanding is run
  // before the count is taken.
  if (SharedManager::isFirstSetup) shared->setup();
  const int before = PluginManager::Store::InitInappsCount();
  // Raised by hand so that the set-up's clearing of it can be seen below.
  purchases->_restorePurchasesSucceeded = true;
  shared->setup();
  // One more hand-over shows that the set-up lowered the purchase readiness before it reached the
  // binding. With the flag still up, SetupIaps would have done nothing.
  EXPECT_EQ(PluginManager::Store::InitInappsCount(), before + 1);
  EXPECT_TRUE(purchases->isIAPReady);
  EXPECT_FALSE(purchases->_restorePurchasesSucceeded);
}

TEST_F(PluginManagerBindingTest, TheCentralStatesReSetupReachesTheBindingWhileItLives) {
  using N = Quenthal::SharedManagerNeighbours;
  CreateBinding();
  host.Step();
  // These are callable slots that the binding fills when it comes to life. The shared state calls
  // through them and so needs no pointer to the binding.
  EXPECT_TRUE(N::BindingSetupCoreEvents && N::BindingHandleIfNewTickets && N::BindingSetupIaps);
  const int before = PluginManager::Store::InitInappsCount();
  // Has to come before the set-up call, which hands nothing over while the purchases still count
  // as ready.
  N::ClearPurchaseReadiness();
  N::BindingSetupIaps();
  EXPECT_EQ(PluginManager::Store::InitInappsCount(), before + 1);
  EXPECT_TRUE(purchases->isIAPReady);

  Engine::Object::Destroy(binding);
  host.Step();
  // The slots are empty once the binding is gone, so the shared state cannot call into a destroyed
  // object through them.
  EXPECT_FALSE(N::BindingSetupCoreEvents || N::BindingHandleIfNewTickets || N::BindingSetupIaps);
}

// ---------------------------------------------------------------- game server initialised

TEST_F(PluginManagerBindingTest, ServerInitialisedAppliesRealmIdentityQueuesBossAndTrophies) {
  Quenthal::Testing::WorldBossServerFake bossServer;
  VARNSaveLoadManager::Instance().SetString("ForceRealm", "7");
  // Set before the client's report, because the handler passes on whatever id the configuration
  // holds at that moment.
  OPLUX::Configuration::SetPlayerId("P-42");
  std::vector<std::string> realmsAskedFor;
  // The binding's part ends at the state's realm switch.
  Quenthal::NeighbourEntry<void(const std::string&, bool, std::function<void()>, std::function<void()>)> selectRealm{
      Quenthal::SharedManagerNeighbours::SelectRealm,
      [&](const std::string& realm, bool, std::function<void()>, std::function<void()>) {
        realmsAskedFor.push_back(realm);
      }};
  int trophiesAskedFor = 0;
  Quenthal::NeighbourEntry<void(std::function<void(const Quenthal::SharedManagerNeighbours::ServerHeroesTrophies&)>,
                                std::function<void()>)>
      trophies{Quenthal::SharedManagerNeighbours::GetHeroesTrophies, [&](auto, auto) { ++trophiesAskedFor; }};
  // The order and the names matter. A search for "liveops" by prefix would stop at
  // "liveops_weekly", so the expectations below hold only if the whole name is compared.
  MultiplayerState::queues = {WeekQueue("liveops_weekly"), WeekQueue("liveops_tickets"), WeekQueue("liveops")};
  int liveOpsReady = 0;
  shared->onLiveOpsDataReady += [&] { ++liveOpsReady; };
  CreateBinding();
  host.Step();
  EXPECT_TRUE(recorder.Provider().PlayerId().empty()) << "nothing before the client reports itself initialised";

  ServerInitialised();
  EXPECT_EQ(realmsAskedFor, std::vector<std::string>{"7"});
  // The key is left holding an empty text and is not deleted: a missing key would give back
  // "unset" here.
  EXPECT_EQ(VARNSaveLoadManager::Instance().GetString("ForceRealm", "unset"), "");
  EXPECT_EQ(recorder.Provider().PlayerId(), "P-42");
  ASSERT_TRUE(shared->ticketsQueue);
  EXPECT_EQ(shared->ticketsQueue->Name, "liveops_tickets");
  ASSERT_TRUE(shared->liveopsQueue);
  EXPECT_EQ(shared->liveopsQueue->Name, "liveops");
  EXPECT_TRUE(shared->isLiveOpsDataReady);
  EXPECT_EQ(liveOpsReady, 1);
  EXPECT_EQ(bossServer.infoRequests.size(), 1u);
  EXPECT_EQ(trophiesAskedFor, 1);

  // A second report runs it all again, with the forced realm already cleared; the
  // week-end subscription stays single.
  ServerInitialised();
  // The first report emptied the forced realm, so the second finds nothing to ask for and the
  // count stays at one.
  EXPECT_EQ(realmsAskedFor.size(), 1u);
  EXPECT_EQ(bossServer.infoRequests.size(), 2u) << "asked for again";
  EXPECT_EQ(MultiplayerState::QueuedWeekEnded.Count(), 1u);
}

TEST_F(PluginManagerBindingTest, NewDayCheckRunsTwentyToThirtyMinutesAfterTheServerDayAndOnlyWhileSwitchedOn) {
  Quenthal::Testing::HeldServerRequests held;
  struct Case {
    const char* useServerDay;  // null: absent (on)
    size_t requests;
  };
  for (const Case& c : {Case{nullptr, 1}, Case{"false", 0}}) {
    SCOPED_TRACE(c.useServerDay ? c.useServerDay : "absent");
    pm.remote.erase("_GAME_USE_DAY_CHANGE_FROM_SERVER");
    if (c.useServerDay) pm.remote["_GAME_USE_DAY_CHANGE_FROM_SERVER"] = c.useServerDay;
    held.Clear();
    // The second case keeps the binding of the first. Another one would listen to the same static
    // events and add requests of its own.
    if (!binding) CreateBinding();
    // One frame lasts one second, so the waits below can be placed to the second around the edges
    // of the schedule.
    host.SetFrameTime(1);
    host.Step();
    MultiplayerState::remainingDayTime = 3600;
    ServerInitialised();
    // The day has 3600 seconds left and the check follows 1200 to 1800 seconds later, so between
    // 4800 and 5400. After 4799 seconds it cannot have run, and the further 601 reach 5400, by
    // which time it must have.
    host.StepSeconds(4799);
    EXPECT_TRUE(held.Of("GetNewDayFlag").empty());
    host.StepSeconds(601);
    EXPECT_EQ(held.Of("GetNewDayFlag").size(), c.requests);
    // Longer than the longest schedule of 5400 seconds, so a check that set itself up again would
    // show as a second request.
    host.StepSeconds(7200);
    EXPECT_EQ(held.Of("GetNewDayFlag").size(), c.requests) << "not scheduled again by itself";
  }
}

TEST_F(PluginManagerBindingTest, NewDayReplySetsTheFlagAndASecondInitialisationReplacesThePendingCheck) {
  Quenthal::Testing::HeldServerRequests held;
  CreateBinding();
  host.SetFrameTime(1);
  host.Step();
  MultiplayerState::remainingDayTime = 3600;
  ServerInitialised();
  host.StepSeconds(1000);
  // The next reply counts the day down afresh.
  MultiplayerState::remainingDayTime = 3600;
  ServerInitialised();
  // Past the first schedule's latest moment, before the second's earliest.
  host.StepSeconds(4500);
  EXPECT_TRUE(held.Of("GetNewDayFlag").empty());
  host.StepSeconds(1000);
  ASSERT_EQ(held.Of("GetNewDayFlag").size(), 1u);

  // The request is held until the test answers it. The flag was cleared to 0 in SetUp, so the 1
  // read below comes from this reply.
  held.Answer(*held.Of("GetNewDayFlag")[0], OPLUX::GetNewDayFlagArgs{1});
  EXPECT_EQ(SharedManager::NewDayFlag(), 1);
}

// ---------------------------------------------------------------- tickets

TEST_F(PluginManagerBindingTest, TicketsAreReadyWhenTheLastCollectedWeekDiffersFromTheQueue) {
  struct Case {
    const char* name;
    bool hasQueue;
    int32_t queueWeek;
    int32_t lastWeekTicket;  // -1: absent
    bool ready;
  };
  // The first case separates an absent key from a collected week 0. If absence were read as 0, it
  // would equal the queue's week 0 and the tickets would not be ready. With no queue there is
  // nothing to collect, whatever was saved.
  const Case cases[] = {
      {"nothing collected yet, week 0", true, 0, -1, true},
      {"no tickets queue", false, 0, -1, false},
      {"this week collected", true, 4, 4, false},
      {"a past week collected", true, 5, 4, true},
  };
  auto* events = managers->AddComponent<Quenthal::SpecialEventsManager>();
  CreateBinding();
  host.Step();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VARNSaveLoadManager& save = VARNSaveLoadManager::Instance();
    if (c.lastWeekTicket == -1)
      save.DeleteKey("lastWeekTicket");
    else
      save.SetInt("lastWeekTicket", c.lastWeekTicket);
    shared->ticketsQueue.reset();
    if (c.hasQueue) {
      shared->ticketsQueue.emplace("liveops_tickets");
      shared->ticketsQueue->SetWeek(c.queueWeek);
    }
    // Preset to the opposite of the expected result, so a case fails if the binding leaves the
    // flag untouched.
    events->ticketsReadyForCollect = !c.ready;
    binding->HandleIfNewTickets();
    EXPECT_EQ(events->ticketsReadyForCollect, c.ready);
  }
}

TEST_F(PluginManagerBindingTest, AnEndedTicketsWeekRecomputesTheTicketsOtherQueuesDoNot) {
  auto* events = managers->AddComponent<Quenthal::SpecialEventsManager>();
  VARNSaveLoadManager::Instance().SetInt("lastWeekTicket", 2);
  WeekQueue tickets("liveops_tickets");
  tickets.SetWeek(2);
  MultiplayerState::queues = {tickets};
  CreateBinding();
  host.Step();
  ServerInitialised();
  // The last collected week is 2 and so is the queue's, so the check made when the server
  // initialises finds no new tickets.
  EXPECT_FALSE(events->ticketsReadyForCollect);

  // Week 3 now differs from the collected week 2, but the flag must not move until an event names
  // the tickets queue. The event for "liveops" in between has to leave it alone.
  tickets.SetWeek(3);
  MultiplayerState::QueuedWeekEnded.Raise(WeekQueue("liveops"));
  EXPECT_FALSE(events->ticketsReadyForCollect);
  MultiplayerState::QueuedWeekEnded.Raise(tickets);
  EXPECT_TRUE(events->ticketsReadyForCollect);
}

// ---------------------------------------------------------------- request errors

TEST_F(PluginManagerBindingTest, OnlyTheServersOwnBanCodeBansThePlayer) {
  struct Case {
    OPLUX::ErrorType type;
    const char* message;
    bool banned;
  };
  // Both conditions are needed: the error comes from the server itself, and the whole message,
  // apart from white space around it, is the code. "13400" and "error 340" contain the digits but
  // do not match, and an HTTP error with the same text is no ban.
  const Case cases[] = {
      {OPLUX::ErrorType::OPLUX, "340", true},     {OPLUX::ErrorType::OPLUX, " 340\n", true},
      {OPLUX::ErrorType::OPLUX, "13400", false},  {OPLUX::ErrorType::OPLUX, "3400", false},
      {OPLUX::ErrorType::OPLUX, "error 340", false}, {OPLUX::ErrorType::HTTP, "340", false},
      {OPLUX::ErrorType::Timeout, "340", false},
  };
  CreateBinding();
  host.Step();
  OPLUX::Client* client = OPLUX::Client::Instance();
  ASSERT_NE(client, nullptr);
  // Only the binding's handler here: the client's own reaction to the code
  // (it blocks the queue too) has its tests with the client.
  OPLUX::OPLUXRequests::errorDelegate -=
      OPLUX::OPLUXRequests::ErrorDelegate::Handler::Bind(client, &OPLUX::Client::OnError);
  // A cancelled queue reports itself empty.
  int emptied = 0;
  // Kept under a name so that the very same handler can be removed at the end.
  const Engine::Delegate<void()> onEmpty([&] { ++emptied; });
  client->requestQueue.QueueEmptyEvent.Add(onEmpty);
  const auto failed = std::make_shared<OPLUX::OPLUXRequest>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    RequestManager::isPlayerBanned = false;
    const int before = emptied;
    OPLUX::OPLUXRequests::errorDelegate.Raise(c.type, c.message, *failed);
    EXPECT_EQ(RequestManager::isPlayerBanned, c.banned);
    // A ban has to raise the count by exactly one. The other errors leave it as it was, so an
    // ordinary failure does not throw away waiting requests.
    EXPECT_EQ(emptied, before + (c.banned ? 1 : 0)) << "the queue is cancelled";
  }
  // The handler refers to a local counter, while the client lives on until TearDown resets it. It
  // has to be removed before this function returns.
  client->requestQueue.QueueEmptyEvent.Remove(onEmpty);
}

// ---------------------------------------------------------------- other events

TEST_F(PluginManagerBindingTest, PromotionIsIgnoredDuringTheQuickFightTutorialAndResetsTheLeagueAfter) {
  CreateBinding();
  host.Step();
  auto* tutorial = managers->AddComponent<Quenthal::TutorialManager>();
  VARNSaveLoadManager& save = VARNSaveLoadManager::Instance();
  save.SetString("lastPositionLeague", "3");
  save.SetInt("counterPVP", 9);
  // The second value, 1, is the one expected in "lastTier" once the promotion is accepted.
  const OPLUX::PromotedToLeagueEventArgs promotion{2, 1, 12};

  shared->firstDownloadLeague = false;
  tutorial->currentTutorialQuickFightStep = Quenthal::EnumTutorialQuickFightStep::QuickFight;
  OPLUX::Client::PromotedToLeague.Raise(promotion);
  EXPECT_FALSE(shared->firstDownloadLeague);
  // The counter still holds 9, so a promotion that arrives during the tutorial is dropped whole
  // and not saved for later.
  EXPECT_EQ(save.GetInt("counterPVP", 0), 9);

  tutorial->currentTutorialQuickFightStep = Quenthal::EnumTutorialQuickFightStep::Finished;
  OPLUX::Client::PromotedToLeague.Raise(promotion);
  EXPECT_TRUE(shared->firstDownloadLeague);
  // The fallbacks here and below differ from the expected values. A key that was not written would
  // read as "unset", false or -1 and fail, rather than pass by accident.
  EXPECT_EQ(save.GetString("lastPositionLeague", "unset"), "");
  EXPECT_EQ(save.GetString("currentPositionLeague", "unset"), "");
  EXPECT_TRUE(save.GetBool("endLeague", false));
  EXPECT_EQ(save.GetInt("lastTier", -1), 1);
  EXPECT_EQ(save.GetInt("counterPVP", -1), 0);
}

TEST_F(PluginManagerBindingTest, ServerRewardsAreReportedOnlyWhenTheyHoldSomething) {
  managers->AddComponent<Quenthal::ExponeaManager>();
  CreateBinding();
  host.Step();
  // Turns the recorded "info" events into compact text in the order they were sent, so one
  // comparison covers titles, messages and order.
  const auto infos = [&] {
    std::vector<std::string> titles;
    for (const auto* event : recorder.Named("info")) titles.push_back(event->own.ToCompactJson());
    return titles;
  };
  // The first argument is the boss reward, the second the ordinary rewards, and "{}" counts as
  // holding nothing. The three raises here and below add zero, one and two events: the boss reward
  // is told together with ordinary rewards, after them.
  OPLUX::Client::RewardReceivedFromServer.Raise(R"({"boss":1})", "{}", "digest", "stamp");
  EXPECT_TRUE(infos().empty()) << "no rewards: the boss reward is not told either";
  OPLUX::Client::RewardReceivedFromServer.Raise("{}", R"({"gold":5})", "digest", "stamp");
  OPLUX::Client::RewardReceivedFromServer.Raise(R"({"boss":1})", R"({"gold":6})", "digest", "stamp");
  EXPECT_EQ(infos(), (std::vector<std::string>{R"({"title":"RewardsJson","message":"{\"gold\":5}"})",
                                               R"({"title":"RewardsJson","message":"{\"gold\":6}"})",
                                               R"({"title":"BossRewardsJson","message":"{\"boss\":1}"})"}));
}

TEST_F(PluginManagerBindingTest, PluginManagerEventsReachTheGameState) {
  managers->AddComponent<Quenthal::ExponeaManager>();
  CreateBinding();
  host.Step();

  // The first parameter becomes the type and the second the message of the analytics event, so
  // both must be present before anything is reported.
  PluginManager::LaunchAfterLocalNotificationEvent().Raise({{"par1", "chest"}});
  EXPECT_TRUE(recorder.Named("notification_open").empty()) << "one parameter is not a notification";
  PluginManager::LaunchAfterLocalNotificationEvent().Raise({{"par1", "chest"}, {"par2", "ready"}});
  ASSERT_EQ(recorder.Named("notification_open").size(), 1u);
  EXPECT_EQ(recorder.Last("notification_open")->own.ToCompactJson(), R"({"type":"chest","message":"ready"})");

  shared->showAdCounter = 3;
  PluginManager::EndOfAdEvent().Raise();
  EXPECT_EQ(shared->showAdCounter, 0);

  PluginManager::VideoClickedEvent().Raise("applovin");
  EXPECT_EQ(SharedManager::videoProvider, "applovin");

  // The central state's first frame cached one already.
  pm.cachedAdVariants.clear();
  PluginManager::BackFromBackgroundEvent().Raise();
  // The key was absent for the return just before, which counts as switched on and caches one
  // advertisement. The return that follows sees "false" and adds none, so a single entry remains
  // for the two.
  pm.remote["GAME_MENU_ADS_ENABLED"] = "false";
  PluginManager::BackFromBackgroundEvent().Raise();
  EXPECT_EQ(pm.cachedAdVariants, std::vector<std::string>{"MENU_AD"});

  // A redeemed code's reward reaches the redeem handler once. This test's
  // core may have no usable data service, so the level is seen as the
  // story's mirror of its last write.
  Quenthal::StoryManager::SetLastPassedLevelMain(0);
  PluginManager::GetRewardSuccessEvent().Raise("LAST_PASSED_LEVEL", 12);
  EXPECT_EQ(Quenthal::StoryManager::lastPassedLevelMain, 12);
  // More than one handler on this event would grant a redeemed reward more than once.
  EXPECT_EQ(PluginManager::GetRewardSuccessEvent().Count(), 1u);

  // Filled before the event is raised, because the texts expected in the shared state are those of
  // the reward manager's list.
  OPLUX::RewardManager::SetBossReward(OPLUX::RewardManager::BossRewardList{{"worldboss", 2, 10, 1}});
  OPLUX::Client::BossRewardReceived.Raise(R"({"boss":2})");
  EXPECT_EQ(SharedManager::BossRewardData, OPLUX::RewardManager::BossRewardTexts());
  EXPECT_EQ(SharedManager::BossRewardData.size(), 1u);
}

TEST_F(PluginManagerBindingTest, TheCancelButtonDropsTheWaitsOfTheGameState) {
  auto* button = Engine::GameObject::Create("Cancel", managers->GetTransform())->AddComponent<Engine::UIItem>();
  CreateBinding();
  // As the scene sets it: the click is heard from the next enable on.
  binding->SetEnabled(false);
  binding->buttonCancellAllRequests = button;
  binding->SetEnabled(true);
  host.Step();

  bool waitEnded = false;
  // The flag is passed as a parameter and not captured. The lambda is a temporary that is gone
  // after this statement, and a coroutine resumed later would read its captures from a destroyed
  // object. The parameter is kept in the coroutine's own frame.
  shared->StartRoutine([](bool& ended) -> Engine::Routine {
    co_await Engine::WaitForSeconds{60};
    ended = true;
  }(waitEnded));
  shared->ToggleLoadingIndicator(true);
  button->SimulateClick();
  EXPECT_TRUE(shared->cancelSearchOpponent);
  // One second past the 60-second wait: had the wait survived the click, it would have ended by
  // now and set the flag.
  host.StepSeconds(61);
  EXPECT_FALSE(waitEnded);

  // Disabled, the binding no longer hears the button.
  shared->cancelSearchOpponent = false;
  binding->SetEnabled(false);
  button->SimulateClick();
  EXPECT_FALSE(shared->cancelSearchOpponent);
}

// ---------------------------------------------------------------- rewarded videos

TEST(PluginManagerBindingVideos, TheFirstResultAnswersThePendingCallbackOnceAndEveryResultResumesTheMusic) {
  ForgetRun();
  Engine::TestHost host;
  Quenthal::Testing::ShippedCoreHost core(host);
  ASSERT_TRUE(core.Started());
  Engine::GameObject* managers = Engine::GameObject::Create("VARNManagers");
  auto* audio = managers->AddComponent<Quenthal::VARNAudioManager>();
  auto* music = Engine::GameObject::Create("Music", managers->GetTransform())->AddComponent<Engine::AudioSource>();
  // Keeps the source silent until the test has given it a clip and started it, so whether it plays
  // afterwards depends on the test and the binding.
  music->SetPlayOnAwake(false);
  audio->MusicAudioSource = music;
  managers->AddComponent<IAPManager>();
  managers->AddComponent<PluginManagerBinding>();
  host.Step();
  // The manager's first frame has chosen its (absent) menu music.
  music->SetClip(Engine::AudioClip::Create("menu", 60));
  music->Play();

  std::vector<bool> answers;
  // The desktop has no videos: each one fails.
  SharedManager::WatchVideo([&](bool ok) { answers.push_back(ok); }, "REWARDED_VIDEO");
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_TRUE(music->IsPlaying());
  // The stored callback is dropped once it has been answered, which is why the late success below
  // finds nobody to tell.
  EXPECT_FALSE(PluginManagerBinding::VideoCallback);

  // Paused by hand, so that the late result must be what starts the music again. With no callback
  // stored, the handler still has to resume it and must not call an empty function.
  music->Pause();
  Orvandel::Core::Plugins()->Ads()->Video()->ShowingSuccess().Raise("late");
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_TRUE(music->IsPlaying());

  struct Case {
    const char* name;
    bool ok;
  };
  for (const Case& c : {Case{"success", true}, Case{"cancel", false}}) {
    SCOPED_TRACE(c.name);
    answers.clear();
    // Stored directly and not through WatchVideo, which would answer with a failure at once here
    // and leave nothing pending for the chosen result.
    PluginManagerBinding::VideoCallback = [&](bool ok) { answers.push_back(ok); };
    auto* video = Orvandel::Core::Plugins()->Ads()->Video();
    (c.ok ? video->ShowingSuccess() : video->ShowingCancel()).Raise(c.name);
    EXPECT_EQ(answers, std::vector<bool>{c.ok});
  }

  // A set-up run again keeps one handler per result.
  PluginManagerBinding::Instance()->SetupCoreEvents();
  answers.clear();
  PluginManagerBinding::VideoCallback = [&](bool ok) { answers.push_back(ok); };
  Orvandel::Core::Plugins()->Ads()->Video()->ShowingFail().Raise("again");
  EXPECT_EQ(answers, std::vector<bool>{false});

  // The managers go while the core and the host, both locals of this test, are still alive, so the
  // binding can leave their events. The statics are cleared after that.
  Engine::Object::Destroy(managers);
  host.Step();
  ForgetRun();
}

// ---------------------------------------------------------------- prices

TEST(PluginManagerBindingPrices, RubyPricesHaveTheirDefaultsAndFollowTheGroupsVariant) {
  using PMBindings::PM_RemoteParameters;
  // The prices are static functions and need no running engine. The check makes sure that no
  // runtime from another test is still current.
  ASSERT_EQ(Engine::Runtime::Current(), nullptr);
  Orvandel::Core::Reset();
  std::map<std::string, std::string> remote;
  // An unknown key gives an empty text, which is how a parameter without a value looks to the
  // price functions. They then return their defaults, 40 and 50.
  PM_RemoteParameters::SetSource([&](const std::string& key) {
    auto it = remote.find(key);
    return it == remote.end() ? std::string() : it->second;
  });
  EXPECT_EQ(PluginManagerBinding::GetCostPaladinInRubies(), 40);
  EXPECT_EQ(PluginManagerBinding::GetCostShinobiInRubies(), 50);

  // One price is set under its plain key, the other only under the key for the B group. Outside
  // that group the second is not seen and stays at 50. Inside it becomes 75, while the first falls
  // back to the plain key and stays at 60.
  remote = {{"_COST_PALADIN_IN_RUBIES", "60"}, {"_COST_SHINOBI_IN_RUBIES___B", "75"}};
  EXPECT_EQ(PluginManagerBinding::GetCostPaladinInRubies(), 60);
  EXPECT_EQ(PluginManagerBinding::GetCostShinobiInRubies(), 50);
  PM_RemoteParameters::SetIsAB_B_User(true);
  EXPECT_EQ(PluginManagerBinding::GetCostPaladinInRubies(), 60);
  EXPECT_EQ(PluginManagerBinding::GetCostShinobiInRubies(), 75);

  // The source refers to the local map, so it must be withdrawn before the map goes out of scope.
  PM_RemoteParameters::SetSource({});
  Orvandel::Core::Reset();
}

}  // namespace

// ---------------------------------------------------------------- cross-promotion host

namespace {

class PluginManagerBindingCrossPromoTest : public PluginManagerBindingTest {
 protected:
  void TearDown() override {
    PluginManagerBindingTest::TearDown();
    // Comes last, since the base TearDown still destroys the managers and steps a frame, and they
    // should find the run-wide state they worked with.
    Engine::RunWideState::Reset();
  }
  static void Configured() { PM::PlatformPluginManager::ConfigurationWasChangedEvent().Raise(); }
  Quenthal::Testing::LogCapture log;
};

// Started at readiness under the platform engine; the first configuration
// only lets the first advertisement go, later ones hand over a changed
// document address.
TEST_F(PluginManagerBindingCrossPromoTest, TheBindingStartsTheEngineAndHandsItLaterDocumentAddresses) {
  // Created before the binding, because the binding hangs the cross-promotion object under it when
  // it starts.
  PM::PlatformPluginManager* engine = PM::PlatformPluginManager::Create(nullptr);
  CreateBinding();
  host.Step(3);
  PM::PMCrossPromoMechanism* mechanism = PM::PMCrossPromoMechanism::Instance();
  ASSERT_NE(mechanism, nullptr);
  EXPECT_EQ(mechanism->GetTransform()->Parent(), engine->GetTransform());
  EXPECT_EQ(log.Count(Engine::LogType::Info, "Cross-promotion: no document address; nothing to promote"), 1u);

  // The address is already there when the first configuration arrives, so the empty stored value
  // below shows that the binding held it back, not that there was nothing to hand over.
  pm.remote["PM_CROSS_PROMO_CONFIG"] = "https://cp.test/first.json";
  Configured();
  EXPECT_TRUE(PM::PMCrossPromoMechanism::IsAfterFirstConfig());
  EXPECT_EQ(Engine::PlayerPrefs::GetString("PM_CP_CONF"), "") << "the first configuration hands nothing over";

  pm.remote["PM_CROSS_PROMO_CONFIG"] = "https://cp.test/later.json";
  Configured();
  EXPECT_EQ(Engine::PlayerPrefs::GetString("PM_CP_CONF"), "https://cp.test/later.json");
  // Taking over the later address puts the mechanism back to not initialised until the new
  // document has arrived.
  EXPECT_FALSE(mechanism->AfterInitialization()) << "the new document is being fetched";

  mechanism->InterstitialFailEvent.Raise("MENU");
  EXPECT_TRUE(log.Contains("Cross-promotion: interstitial failed at MENU"));
  host.Step(3);
  EXPECT_EQ(log.Count(Engine::LogType::Info, "Cross-promotion: no document address; nothing to promote"), 1u)
      << "said once";
}

}  // namespace

namespace {

// The back key's holds, as the game's shared managers would take them.
struct HeldBackKeys {
  // Declared before the entry below, whose function uses it through this object. Destruction runs
  // in reverse, so the entry goes while the ledger still exists. Because the function holds a
  // pointer to this object, the object must stay where it was created.
  Engine::LockLedger ledger{[](bool) {}};
  Quenthal::NeighbourEntry<Engine::LockToken(const std::string&)> entry{
      Quenthal::SharedManagerNeighbours::HoldBackKey,
      [this](const std::string& holder) { return ledger.Track(holder); }};
};

// While an interstitial is on top the game's UI takes neither taps nor the
// back key: the engine's touch events count in the binding's one input lock,
// beside the plug-in manager's, and the back key is held from the first to
// the last of them.
TEST_F(PluginManagerBindingCrossPromoTest, AnInterstitialOnTopHoldsTheGamesTouchesAndBackKeyUntilItEnds) {
  HeldBackKeys held;
  Engine::LockLedger& backKeys = held.ledger;
  PM::PlatformPluginManager::Create(nullptr);
  CreateBinding();
  host.Step(3);
  PM::PMCrossPromoMechanism* mechanism = PM::PMCrossPromoMechanism::Instance();
  ASSERT_NE(mechanism, nullptr);
  ASSERT_TRUE(TouchInputEnabled());

  mechanism->TouchesDisableEvent.Raise();
  EXPECT_FALSE(TouchInputEnabled()) << "an interstitial is handed to the view";
  EXPECT_EQ(backKeys.HeldCount(), 1u);
  // A second show the busy view refuses takes and gives back on its own.
  mechanism->TouchesDisableEvent.Raise();
  mechanism->TouchesEnableEvent.Raise();
  EXPECT_EQ(backKeys.HeldCount(), 1u) << "the first is still on top";
  // This lock joins the interstitial's in the one touch count, which goes from 1 to 2. The
  // interstitial's end brings it back to 1, so touches stay blocked. The back key follows
  // interstitials alone and is already free.
  PluginManager::DisableAllTouchesEvent().Raise();
  mechanism->TouchesEnableEvent.Raise();
  EXPECT_EQ(backKeys.HeldCount(), 0u) << "the last interstitial ended";
  EXPECT_FALSE(TouchInputEnabled()) << "the plug-in manager's own lock still holds";
  PluginManager::EnableAllTouchesEvent().Raise();
  EXPECT_TRUE(TouchInputEnabled());
  // An extra end with nothing on top must change nothing: the back key's count stays at 0.
  mechanism->TouchesEnableEvent.Raise();
  EXPECT_EQ(backKeys.HeldCount(), 0u);

  // A show that fails before the view takes and gives back at once.
  mechanism->ShowInterstitial("DEFAULT", false);
  EXPECT_TRUE(TouchInputEnabled());
  EXPECT_TRUE(log.Contains("Cross-promotion: interstitial failed at DEFAULT"));
}

}  // namespace

namespace {

// The more-games window's host: the lists follow each parsed document's
// "DEFAULT" campaign in queue order, with the pictures' tags registered as
// remote pictures, and the window's outcomes are logged.
// The window's templates for one test, gone again however it ends.
struct MoreGamesTemplatesRegistered {
  MoreGamesTemplatesRegistered() {
    PM::MoreGamesAppTemplates::Register();
    PM::MoreGamesTemplates::Register();
  }
  // Runs when the test body is left, also when a failed ASSERT returns early, and therefore before
  // TearDown destroys the managers. The order is the reverse of the registration.
  ~MoreGamesTemplatesRegistered() {
    PM::MoreGamesTemplates::Unregister();
    PM::MoreGamesAppTemplates::Unregister();
  }
};

TEST_F(PluginManagerBindingCrossPromoTest, EachDocumentRefillsTheMoreGamesListsAndTheWindowIsLogged) {
  const MoreGamesTemplatesRegistered templates;
  PM::PlatformPluginManager* engine = PM::PlatformPluginManager::Create(nullptr);
  CreateBinding();
  host.Step(3);
  PM::VelmoMoreGamesWindowManager* window = PM::VelmoMoreGamesWindowManager::Existing();
  ASSERT_NE(window, nullptr) << "made at readiness";
  EXPECT_EQ(window->GetTransform()->Parent(), engine->GetTransform());
  PM::PMCrossPromoMechanism* mechanism = PM::PMCrossPromoMechanism::Instance();
  ASSERT_NE(mechanism, nullptr);

  // Priority 2 before 1 in the document; the campaign queues by priority.
  mechanism->ParseCrossPromoConfig(R"({"domain": "https://img.test/", "campaigns": [{"name": "DEFAULT",
      "applications": [
        ["com.example.later", [[100, [[1, 512, 0, "later.png"]], 2], [100, [[0.25, 1200, 0, "later_b.png"]], 3]], 0, 2, "", 1],
        ["com.example.first", [[100, [[1, 512, 0, "first.png"]], 2]], 0, 1, "", 1]]},
      {"name": "OTHER", "applications": [["com.example.other", [[100, [[1, 512, 0, "o.png"]], 2]], 0, 0, "", 1]]}]})",
                                   false);
  ASSERT_TRUE(PM::PMMGAppList::mgAppList.has_value());
  const auto& apps = *PM::PMMGAppList::mgAppList;
  // Two and not three: the application under "OTHER" is left out, although its priority value is
  // the lowest of all.
  ASSERT_EQ(apps.size(), 2u);
  EXPECT_EQ(apps[0].appId, "com.example.first");
  EXPECT_EQ(apps[0].title, "com.example.first");
  EXPECT_EQ(apps[0].priority, 1);
  EXPECT_EQ(apps[0].rating, 0);
  EXPECT_EQ(apps[1].appId, "com.example.later");
  ASSERT_TRUE(PM::PMMGAppList::mgBannerList.has_value());
  // Just one application carries a second, wide picture in the document, so there is one banner
  // for two applications.
  ASSERT_EQ(PM::PMMGAppList::mgBannerList->size(), 1u);
  EXPECT_EQ(PM::PMMGAppList::mgBannerList->front().iconInResources, "PMMGB_com.example.later");
  // The tags are a prefix followed by the application's id, one prefix for icons and another for
  // banners. They must be registered, or the window could not find the pictures under these names.
  for (const char* tag : {"PMII_com.example.first", "PMII_com.example.later", "PMMGB_com.example.later"})
    EXPECT_TRUE(PM::PMNewResourceManager::IsReourceExist(tag)) << tag;
  EXPECT_FALSE(PM::PMNewResourceManager::IsReourceExist("PMII_com.example.other"));

  // A document without the campaign empties them.
  mechanism->ParseCrossPromoConfig(R"({"domain": "https://img.test/", "campaigns": []})", false);
  // The list is back to having no value at all, which is different from an empty list. Showing the
  // window in this state reports a failure.
  EXPECT_FALSE(PM::PMMGAppList::mgAppList.has_value());
  window->ShowMoreGames();
  EXPECT_TRUE(log.Contains("More games: failed"));

  window->MoreGamesOpened().Raise();
  window->MoreGamesClosed().Raise();
  EXPECT_TRUE(log.Contains("More games: opened"));
  EXPECT_TRUE(log.Contains("More games: closed"));
}

// The back key is held from the window's opening to its end, whichever way
// it ends: closed, failed, or the window going away while shown.
TEST_F(PluginManagerBindingCrossPromoTest, TheBackKeyIsHeldWhileTheMoreGamesWindowIsOpen) {
  const MoreGamesTemplatesRegistered templates;
  HeldBackKeys held;
  Engine::LockLedger& backKeys = held.ledger;
  PM::PlatformPluginManager::Create(nullptr);
  CreateBinding();
  host.Step(3);
  PM::VelmoMoreGamesWindowManager* window = PM::VelmoMoreGamesWindowManager::Existing();
  ASSERT_NE(window, nullptr);

  window->MoreGamesOpened().Raise();
  EXPECT_EQ(backKeys.Holders(), std::vector<std::string>{"More games window"});
  window->MoreGamesClosed().Raise();
  EXPECT_EQ(backKeys.HeldCount(), 0u) << "closed";
  // Opened a second time so that the failure has a hold to release. Without it the count would
  // already be 0 and the check would prove nothing.
  window->MoreGamesOpened().Raise();
  window->MoreGamesFailed().Raise();
  EXPECT_EQ(backKeys.HeldCount(), 0u) << "failed";

  // Shown, then taken away with the engine it lives under.
  PM::PMMGAppList::AddMGApp("com.example.a", 1, "com.example.a", "", 0);
  window->ShowMoreGames();
  ASSERT_TRUE(window->IsShown());
  // The hold follows the opened event, so the event is raised here by hand. The count of one makes
  // sure there is something to give back when the window goes.
  window->MoreGamesOpened().Raise();
  ASSERT_EQ(backKeys.HeldCount(), 1u);
  // Only the window's object is destroyed and the binding lives on, so the release cannot come
  // from the binding's own teardown.
  Engine::Object::Destroy(window->GetGameObject());
  host.Step(1);
  EXPECT_EQ(backKeys.HeldCount(), 0u) << "the window went while shown";
  EXPECT_TRUE(log.Contains("More games: closed"));
}

}  // namespace
