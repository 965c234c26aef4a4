/*
 * Drives the hub's two chest widgets, the champions chest and the sponsor chest, over a started
 * core. The fixture makes the managers and builds each widget's object tree by hand, inactive
 * until it is wired. Tests then set the inputs (saved wins, time left, remote parameters, tutorial
 * step), call the widget's setup or simulate a tap, and read labels, containers, tweens, the save
 * and the popup queue. The sponsor tests extend the same fixture, since both chests take their
 * times from one manager.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/OwnedLock.h"
#include "engine/random/Random.h"
#include "engine/random/ScriptedRandom.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIItem.h"
#include "game/content/UIParts.h"
#include "net/server/MultiplayerState.h"
#include "screens/chests/ChampionsChest.h"
#include "screens/chests/ChestController.h"
#include "screens/chests/ChestManager.h"
#include "screens/chests/FreePacksManager.h"
#include "screens/chests/FreeRewardsManager.h"
#include "screens/chests/UIButtonFreeRewards.h"
#include "screens/chests/UIChampionsChestTweens.h"
#include "screens/tutorial/TutorialManager.h"
#include "state/SharedManager.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/ShippedCoreHost.h"

namespace {

using namespace Quenthal;

// A label as the builders make one.
Orvandel::Localization::TextMeshOutline* MakeLabel(Engine::GameObject* object) {
  return AddUILabel(object, 20, 200, 40);
}
using Label = ChampionsChest::Label;
using Point = UIChampionsChestTweens::StartingPoint;

VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }

// The chest widgets of the hub over the shipped core, with the chest model
// and the chest timers (the champions and sponsor timers set far off unless
// a test says otherwise).
class HubChests : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here makes gtest skip the test body, so no test runs on a core that did not
    // start.
    ASSERT_TRUE(core.Started());
    Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Main_Scene"));
    back = Engine::GameObject::Create("Back")->AddComponent<VARNBackButtonManager>();
    chests = Engine::GameObject::Create("ChestManager")->AddComponent<ChestManager>();
    packs = Engine::GameObject::Create("FreePacks")->AddComponent<FreePacksManager>();
    // The flag and the time go together: with the flag off a time counts as unknown, whatever its
    // value. At 50000 seconds neither chest comes due during a test that leaves the timers alone.
    packs->_timeToNextChampionsChest_set = packs->_timeToNextFreePack_02_set = true;
    packs->_timeToNextChampionsChest = packs->_timeToNextFreePack_02 = 50000;
    // The needed wins arrive as text and the widget turns them into a number; the tests' bounds of
    // 9 and 10 wins depend on this value.
    pm.remote["_GAME_CHAMPIONS_CHEST_WINS_NEEDED_TO_UNLOCK"] = "10";
  }
  void TearDown() override { Engine::RunWideState::Reset(); }

  // Builds the widget with all its parts. The root is inactive until the end, so that activation
  // finds the pills, labels and tweens already assigned.
  ChampionsChest* MakeChampions(bool timerMode) {
    Engine::GameObject* root = Engine::GameObject::Create("ChampionsChest");
    root->SetActive(false);
    auto* w = root->AddComponent<ChampionsChest>();
    w->useUpdate = timerMode;
    Engine::Transform* t = root->GetTransform();
    auto child = [t](const char* name) { return Engine::GameObject::Create(name, t); };
    for (size_t k = 0; k < ChampionsChest::kPillSlots; ++k) {
      w->progressPillsEnabled[k] = child("Pill")->AddComponent<Engine::SlicedSprite>();
      w->progressPillsDisabled[k] = child("Empty")->AddComponent<Engine::SlicedSprite>();
      w->progressPillsHighlihts[k] = child("Glow")->AddComponent<Engine::SlicedSprite>();
      // Only the filled pills get a height, 5. The bar test expects the empty ones at 5 too, which
      // they reach only by being moved onto the filled pills' line.
      w->progressPillsEnabled[k]->GetTransform()->SetLocalPosition({0, 5, -1});
    }
    w->buttonChest = child("Collect")->AddComponent<Engine::UIItem>();
    w->containerChestReady = child("Ready");
    w->containerChestNotReady = child("NotReady");
    w->containerCountingDown = child("Counting");
    w->labelOpenNow = MakeLabel(child("OpenNow"));
    w->labelProgress = MakeLabel(child("Progress"));
    w->labelTimerCountingDown = MakeLabel(child("Timer"));
    w->containerProgressBar = child("Bar")->GetTransform();
    auto* tweens = root->AddComponent<UIChampionsChestTweens>();
    w->tweensController = tweens;
    // The widget and its tweens refer to each other, so both links have to be made before the root
    // is switched on.
    tweens->championsChestController = w;
    auto place = [&](const char* name, Engine::Vector3 at) {
      Engine::Transform* p = Engine::GameObject::Create(name)->GetTransform();
      p->SetPosition(at);
      return p;
    };
    // The three starts share a height but have their own x, so the x of the flying chest tells
    // which one was used.
    tweens->tStartPointArenaBattle = place("Arena", {300, -200, 0});
    tweens->tStartPointPvpBattle = place("Pvp", {100, -200, 0});
    tweens->tStartPointSpecialEvents = place("Events", {-100, -200, 0});
    tweens->tEndPoint = place("End", {-400, -250, 0});
    tweens->containerChest = child("Flying");
    root->SetActive(true);
    return w;
  }
  // Writes only the save; a test calls SetupChest afterwards to bring the change to the widget.
  // The flag tells a chest collecting wins from one waiting for its timer.
  void Wins(int32_t wins, bool active) {
    Save().SetIntFromCore(ChestManager::ChampionsChestWinsKey, wins);
    Save().SetBoolFromCore(FreePacksManager::ChampionsChestIsActiveKey, active);
  }

  Engine::TestHost host;
  // Declared after the host it is built on: members are destroyed in reverse order, so the core is
  // gone before the host is.
  Testing::ShippedCoreHost core{host};
  Testing::RemoteParametersFake pm;
  VARNBackButtonManager* back = nullptr;
  ChestManager* chests = nullptr;
  FreePacksManager* packs = nullptr;
};

// ---- the champions chest ---------------------------------------------------------------

TEST_F(HubChests, TenNeededWinsShareTheBarInTenSlots) {
  // With 3 of 10 wins, slots 0 to 9 show an empty pill and slots 0 to 2 a filled one as well.
  Wins(3, true);
  ChampionsChest* w = MakeChampions(true);
  ASSERT_EQ(w->chestNeededToUnlock, 10);
  w->SetupChest();
  // Goes through all the slots the widget has, not just the ten in use, so that spare ones must be
  // hidden.
  for (int32_t k = 0; k < ChampionsChest::kPillSlots; ++k) {
    SCOPED_TRACE(k);
    Engine::SlicedSprite* empty = w->progressPillsDisabled[static_cast<size_t>(k)].Get();
    Engine::SlicedSprite* filled = w->progressPillsEnabled[static_cast<size_t>(k)].Get();
    EXPECT_EQ(empty->GetGameObject()->ActiveSelf(), k < 10);
    if (k < 10) {
      // Pills are 9.4 apart: slot 0 sits at -42.3 and slot 9 at -42.3 + 84.6 = 42.3, so the ten
      // are centred on the bar.
      EXPECT_NEAR(empty->GetTransform()->LocalPosition().x, -42.3f + 9.4f * static_cast<float>(k), 1e-3f);
      EXPECT_EQ(empty->GetTransform()->LocalPosition().y, 5) << "on the filled pill's line";
    }
    EXPECT_EQ(filled->GetGameObject()->ActiveSelf(), k < 3);
    if (k < 3) {
      // Won pills are active from the start but have no width, so checking only that they are
      // active would not tell whether the fill has run.
      EXPECT_EQ(filled->GetTransform()->LocalScale().x, 0) << "grown by the fill";
    }
  }
  host.Step();
  EXPECT_EQ(w->labelProgress->TextMesh()->Text(), "3/10");
  // The fill grows the won pills one after another.
  host.StepSeconds(1.5f);
  // Slot 2 is the last of the three won pills to grow, so its full width means the fill is done.
  EXPECT_EQ(w->progressPillsEnabled[2]->GetTransform()->LocalScale().x, 1);
}

TEST_F(HubChests, APointFliesFromThePlaceOfItsFight) {
  struct Case {
    GameType game;
    Point point;
    float x;
  };
  const Case cases[] = {{GameType::SpecialGameEvent, Point::SpecialEvents, -100},
                        {GameType::QuickMatch, Point::PvpBattle, 100},
                        {GameType::ArenaBattle, Point::ArenaBattle, 300}};
  // The save stays the same for the three cases; only the kind of fight changes where the point
  // starts.
  Wins(4, true);
  ChampionsChest* w = MakeChampions(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.game));
    chests->championsChestGameType = c.game;
    // Both the game type and this flag must be set before SetupChest, which reads them to choose
    // the start and to mark the win.
    chests->addChampionsChestPoint = true;
    w->SetupChest();
    EXPECT_EQ(w->tweensController->currentStartingPoint, c.point);
    EXPECT_TRUE(w->matchWin);
    w->tweensController->AddPoint({});
    // Read straight after the call without stepping a frame, so the chest is still at its start
    // and not on the way to the end point at -400.
    const Engine::Vector3 at = w->tweensController->containerChest->GetTransform()->Position();
    EXPECT_NEAR(at.x, c.x, 1e-3f);
    EXPECT_NEAR(at.y, -200, 1e-3f);
  }
}

// Three tries: one win short, then enough wins during maintenance, then enough wins with the gate
// open. Only the last may touch the save and raise the event.
TEST_F(HubChests, CollectingNeedsTheWinsAndTheOnlineGate) {
  ChampionsChest* w = MakeChampions(true);
  int changes = 0;
  ChampionsChest::ChangeChampionChestState.Add([&changes] { ++changes; });

  Wins(9, true);
  w->SetupChest();
  w->buttonChest->SimulateClick();
  // The fallback of -1 cannot be mistaken for a real count. The flag checks do the same by passing
  // the opposite of the expected value, so a missing key fails the test.
  EXPECT_EQ(Save().GetIntFromCore(ChestManager::ChampionsChestWinsKey, -1), 9) << "one win short";
  EXPECT_TRUE(Save().GetBoolFromCore(FreePacksManager::ChampionsChestIsActiveKey, false));

  Wins(10, true);
  w->SetupChest();
  EXPECT_TRUE(w->containerChestReady->ActiveSelf());
  EXPECT_TRUE(Engine::Tweens::IsTweening(ChampionsChest::OpenNowLoopId)) << "the open-now pulse";
  // An end far in the future keeps maintenance running for this step.
  pm.remote["_GAME_MAINTENANCE_TIME_UNTIL_UTC"] = "12/31/2099 10:00:00";
  // Called directly and not through the button, which shows that the gate sits in the collecting
  // itself and holds for other callers too.
  w->CollectChest();
  EXPECT_EQ(Save().GetIntFromCore(ChestManager::ChampionsChestWinsKey, -1), 10) << "not during maintenance";
  EXPECT_EQ(changes, 0);

  pm.remote.erase("_GAME_MAINTENANCE_TIME_UNTIL_UTC");
  // The same call now goes through: the wins return to 0, the active flag drops and the event is
  // raised once, which leaves the widget counting down.
  w->CollectChest();
  EXPECT_EQ(Save().GetIntFromCore(ChestManager::ChampionsChestWinsKey, -1), 0);
  EXPECT_FALSE(Save().GetBoolFromCore(FreePacksManager::ChampionsChestIsActiveKey, true));
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(w->containerCountingDown->ActiveSelf()) << "waiting for the timer again";
}

TEST_F(HubChests, TheCountdownIsEmptyBelowASecondOrWithoutATime) {
  // Wins are not being collected in this state, so the widget shows its countdown.
  Wins(0, false);
  ChampionsChest* w = MakeChampions(true);
  struct Case {
    bool set;
    float seconds;
    const char* text;
  };
  // 3700 seconds is one hour, one minute and 40 seconds; with hours shown the seconds are dropped,
  // giving 1h 01m. 61 seconds gives 1m 01s. The two cases expecting an empty label follow one with
  // text, so old text left standing would be caught.
  for (const Case& c : {Case{true, 3700, "1h 01m"}, Case{true, 0.5f, ""}, Case{false, 3700, ""},
                        Case{true, 61, "1m 01s"}}) {
    SCOPED_TRACE(c.seconds);
    packs->_timeToNextChampionsChest_set = c.set;
    packs->_timeToNextChampionsChest = c.seconds;
    w->SetupChest();
    w->UpdateChampionsChest();
    host.Step();
    EXPECT_EQ(w->labelTimerCountingDown->TextMesh()->Text(), c.text);
  }
}

// ---- the sponsor chest -----------------------------------------------------------------

class SponsorChest : public HubChests {
 protected:
  // The flag decides which kind of slot is built. With a free-reward container it acts as the
  // hub's slot, whose tap can open the free rewards; without one it is a slot of its own that only
  // deals with the chest.
  ChestController* MakeSponsor(bool freeRewardContainer) {
    Engine::GameObject* root = Engine::GameObject::Create("SponsorChest");
    root->SetActive(false);
    auto* c = root->AddComponent<ChestController>();
    Engine::Transform* t = root->GetTransform();
    auto child = [t](const char* name) { return Engine::GameObject::Create(name, t); };
    c->buttonChest = child("Button")->AddComponent<Engine::UIItem>();
    c->containerReadyToOpen = child("ReadyToOpen");
    c->containerCountingDown = child("CountingDown");
    c->containerEmpty = child("Empty");
    if (freeRewardContainer) c->containerFreeReward = child("FreeReward");
    c->labelTimerCountingDown = MakeLabel(child("Timer"));
    c->labelOpenNow = MakeLabel(child("OpenNow"));
    root->SetActive(true);
    return c;
  }
  // Makes a new tutorial manager at the given step and returns it, so that a test can move the
  // step later or destroy the object.
  TutorialManager* Tutorial(EnumTutorialSponsorChest step) {
    auto* tutorial = Engine::GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
    tutorial->currentTutorialSponsorChest = step;
    return tutorial;
  }
};

TEST_F(SponsorChest, TheCountdownReadsInHoursMinutesOrSeconds) {
  ChestController* c = MakeSponsor(false);
  // The first time is 11107 seconds: 3 hours, 5 minutes and 7 seconds, where the seconds are left
  // out beside hours. The second is 307 seconds. Seconds get a leading zero after minutes but not
  // when they stand alone.
  for (const auto& [seconds, text] : {std::pair{3 * 3600 + 5 * 60 + 7.0f, "3h 05m"}, std::pair{5 * 60 + 7.0f, "5m 07s"},
                                      std::pair{7.0f, "7s"}}) {
    packs->_timeToNextFreePack_02 = seconds;
    c->updateFreePackReadyContent();
    host.Step();
    EXPECT_EQ(c->labelTimerCountingDown->TextMesh()->Text(), text);
  }
  // This text is packed more tightly than the countdown: there is no space between the parts, and
  // 3600 seconds leaves the zero minutes out.
  EXPECT_EQ(ChestController::ReadyToChooseText(5400), "1h30m");
  EXPECT_EQ(ChestController::ReadyToChooseText(3600), "1h");
}

TEST_F(SponsorChest, TheReadyAnimationStartsOnceForTheSameState) {
  ChestController* c = MakeSponsor(false);
  EXPECT_EQ(c->chest.state, ChestState::CountingDown);
  // No time left means the chest is ready; the state changes with the update call, not with this
  // assignment.
  packs->_timeToNextFreePack_02 = 0;
  c->updateFreePackReadyContent();
  EXPECT_EQ(c->chest.state, ChestState::ReadyToOpen);
  EXPECT_TRUE(c->containerReadyToOpen->ActiveSelf());
  // The tween's name ends in the chest's id, so a check or a stop concerns this chest alone.
  const std::string shake = std::string(ChestController::ReadyToOpenId) + std::to_string(c->idChest);
  ASSERT_TRUE(Engine::Tweens::IsTweening(shake));
  host.StepSeconds(1.0f);
  // Every start of the shake draws its pause and its shake: with scripted
  // draws waiting, a restart would take some.
  auto random = std::make_shared<Engine::ScriptedRandom>(3);
  // Put in place only after the first start, whose own draws must not come out of the script; the
  // counts therefore begin at four.
  Engine::PresentationRandom::SetSource(random);
  random->PushValues({0.5f, 0.5f, 0.5f, 0.5f});
  random->PushInts({1, 1, 1, 1});
  // Two more timer events with the chest still ready: the shake runs on.
  FreePacksManager::OnFreePackTimerChange.Raise();
  FreePacksManager::OnFreePackTimerChange.Raise();
  // The update is also called directly, so neither the timer event nor a repeated update may start
  // the shake again.
  c->updateChest(false);
  c->updateChest(false);
  EXPECT_TRUE(Engine::Tweens::IsTweening(shake));
  EXPECT_EQ(random->PendingValues(), 4u) << "no new pause drawn";
  EXPECT_EQ(random->PendingInts(), 4u);
  // Drawing the ready state anew does start it again, taking a pause.
  c->SetChestState(ChestState::ReadyToOpen);
  // This is the counter-check: a restart does take one of the four values, so the unchanged counts
  // above really mean that none happened. Setting the state starts the shake even when it is the
  // same state, and it is the update that has to leave it alone.
  EXPECT_EQ(random->PendingValues(), 3u);
  // Takes the script out before time moves on, so the shake's later draws do not depend on the few
  // values left in it.
  Engine::PresentationRandom::SetSource(nullptr);
  host.StepSeconds(0.05f);
  EXPECT_NE(c->buttonChest->GetTransform()->LocalEulerZ(), 0) << "still shaking";
}

TEST_F(SponsorChest, ATapWhileTheBackKeyIsLockedDoesNothing) {
  // At this step a slot without a free-reward container collects on a tap, so the lock alone can
  // stop it here.
  Tutorial(EnumTutorialSponsorChest::SecondChest);
  ChestController* c = MakeSponsor(false);
  packs->_timeToNextFreePack_02 = 0;
  c->updateFreePackReadyContent();
  const float before = packs->_timeToNextFreePack_02;
  Engine::LockToken lock = VARNBackButtonManager::Hold("test");
  c->buttonChest->SimulateClick();
  // The one lock counted is the token held by this test, which lasts until the end of the scope.
  EXPECT_EQ(back->LockCounter(), 1) << "no lock of its own taken";
  EXPECT_EQ(packs->_timeToNextFreePack_02, before) << "nothing collected";
  EXPECT_EQ(c->chest.state, ChestState::ReadyToOpen);
}

TEST_F(SponsorChest, PastTheTutorialATapOnTheCountingSlotOpensTheFreeRewards) {
  TutorialManager* tutorial = Tutorial(EnumTutorialSponsorChest::Finished);
  IncentiveRewards::FreeRewardsManager::currentDay = 0;
  ChestController* c = MakeSponsor(true);
  // The chest is still counting, so the tap below has nothing to collect and must take the other
  // path.
  ASSERT_EQ(c->chest.state, ChestState::CountingDown);
  EXPECT_TRUE(c->buttonChest->GetGameObject()->ActiveSelf()) << "tappable with a free-reward container";
  auto* popups = Engine::GameObject::Create("Popups")->AddComponent<VARNPopupManager>();
  const float before = packs->_timeToNextFreePack_02;
  c->buttonChest->SimulateClick();
  // A lock left behind would block later taps, as the test above shows, so the count has to be
  // back at 0 once the popup is queued.
  EXPECT_EQ(back->LockCounter(), 0) << "the lock is given back";
  ASSERT_EQ(popups->Queue().size(), 1u);
  EXPECT_EQ(popups->Queue().front().PopupType, EnumPopup::FreeRewards);
  EXPECT_EQ(packs->_timeToNextFreePack_02, before) << "no collection tried";
  EXPECT_EQ(c->chest.state, ChestState::CountingDown);
  popups->Clear();

  // In the first-chest tutorial the same tap collects the chest instead.
  tutorial->currentTutorialSponsorChest = EnumTutorialSponsorChest::FirstChest;
  // The tutorial step was changed on the same object after the slot was built, so the slot must
  // read it at the time of the tap and not keep an earlier value.
  c->buttonChest->SimulateClick();
  EXPECT_TRUE(popups->Queue().empty() || popups->Queue().front().PopupType != EnumPopup::FreeRewards);
}

// The hub's slot and the free-rewards button offer a ready sponsor chest only
// where their tap collects it: past the first chest the timer still runs out
// (the first chest leaves no wait), but their taps open the free rewards.
TEST_F(SponsorChest, AReadyChestIsOfferedOnlyWhereATapCollectsIt) {
  using S = EnumTutorialSponsorChest;
  struct Case {
    const char* name;
    S track;
    bool freeRewardContainer;
    bool collects;
  };
  // A tap collects in the first-chest step or in a slot without a free-reward container. The
  // second-chest step appears with both kinds of slot, which shows that the container makes the
  // difference there.
  const Case cases[] = {
      {"first chest, hub slot", S::FirstChest, true, true},
      {"second chest, hub slot", S::SecondChest, true, false},
      {"finished, hub slot", S::Finished, true, false},
      {"second chest, a slot of its own", S::SecondChest, false, true},
  };
  auto* popups = Engine::GameObject::Create("Popups")->AddComponent<VARNPopupManager>();
  // Looks through the whole queue for one kind of popup, so others queued by collecting a chest do
  // not count.
  auto freeRewardsShown = [popups] {
    for (const auto& entry : popups->Queue())
      if (entry.PopupType == EnumPopup::FreeRewards) return true;
    return false;
  };
  // The free rewards wait for tomorrow, so that the button's own look is plain.
  IncentiveRewards::FreeRewardsManager::currentDay = OPLUX::MultiplayerState::day + 1;
  // 3700 seconds until tomorrow is what the slot's label shows as 1h 01m when the chest is not on
  // offer.
  OPLUX::MultiplayerState::remainingDayTime = 3700;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    TutorialManager* tutorial = Tutorial(k.track);
    // The time has run out in all four cases, so the step and the container alone decide whether
    // the chest is offered.
    packs->_timeToNextFreePack_02 = 0;
    Engine::GameObject* button = Engine::GameObject::Create("ButtonFreeRewards");
    // Built inactive like the chest widgets, so that its tap target and both containers are
    // assigned before it wakes.
    button->SetActive(false);
    auto* looks = button->AddComponent<UIButtonFreeRewards>();
    looks->button = Engine::GameObject::Create("Tap", button->GetTransform())->AddComponent<Engine::UIItem>();
    looks->containerSponsorChest = Engine::GameObject::Create("Sponsor", button->GetTransform());
    looks->containerChampionChest = Engine::GameObject::Create("Champion", button->GetTransform());
    button->SetActive(true);
    ChestController* c = MakeSponsor(k.freeRewardContainer);
    // Wired before it shows, as the hub's content wires it.
    c->GetGameObject()->SetActive(false);
    c->freeRewardsButton = looks;
    c->GetGameObject()->SetActive(true);

    // State and container are both checked, since the drawing could differ from the state behind
    // it.
    EXPECT_EQ(c->chest.state == ChestState::ReadyToOpen, k.collects);
    EXPECT_EQ(c->containerReadyToOpen->ActiveSelf(), k.collects);
    if (k.freeRewardContainer) {
      EXPECT_EQ(looks->highlighted, k.collects) << "the button offers the chest";
      // What the slot shows instead is the free rewards' wait.
      if (!k.collects) EXPECT_EQ(c->labelTimerCountingDown->TextMesh()->Text(), "1h 01m");
    }
    c->buttonChest->SimulateClick();
    EXPECT_EQ(freeRewardsShown(), !k.collects) << "the slot's tap";
    if (k.freeRewardContainer) {
      popups->Clear();
      // A tap ignored because of a lock would queue no free rewards either and so pass in the
      // collecting case; the lock is asserted gone before the second tap.
      ASSERT_EQ(back->LockCounter(), 0);
      looks->button->SimulateClick();
      EXPECT_EQ(freeRewardsShown(), !k.collects) << "the button's tap";
    }
    popups->Clear();
    Engine::Object::Destroy(c->GetGameObject());
    Engine::Object::Destroy(button);
    Engine::Object::Destroy(tutorial->GetGameObject());
    // The step lets the destruction take effect, so the next case does not meet this one's
    // tutorial, button or slot.
    host.Step();
  }
}

}  // namespace
