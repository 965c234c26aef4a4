// The player's clan over the loopback game server: the start that waits for
// the client, the social managers after the first load, reloads that fail,
// the battleground kept fresh, what a clan change tells the chat, the
// profile that is asked again, the errors shown in the hub and the UI lock.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/popups/VARNBackButtonManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UIManager.h"
#include "net/server/MultiplayerState.h"
#include "net/server/OPLUXHandler.h"
#include "screens/clans/ClanButtonManager.h"
#include "screens/clans/ClanBadgeEntryController.h"
#include "screens/clans/ClanManager.h"
#include "screens/clans/ClanUtils.h"
#include "screens/clans/ClanViewChatController.h"
#include "screens/clans/ClansViewManager.h"
#include "screens/clans/RequestManager.h"
#include "tests/screens/clans/ClanServerFixture.h"
#include "tests/support/LogCapture.h"

namespace Quenthal {
namespace {

using OPLUX::ErrorType;

// A clan with the player ("P-5") as an elder and as its leader.
constexpr const char* kClan =
    R"({"CId":"C-1","CN":"Wolves","CB":"1;2;3","MCt":2,"Dons":{"CU_DMG":600},)"
    R"("COFF":[{"Id":"P-5","N":"Me as elder"}],"CLD":{"Id":"P-5","N":"Me as leader","CPos":"leader"}})";

// Make leaves the manager waiting for the client. The first test goes on to Initialise to see what
// the start itself asks for; the others call the methods directly, so the requests they count come
// from those calls.
class ClanManagerTest : public ClanTests::ClanServerFixture {
 protected:
  // The run's clan manager with its hub objects, before the client is up.
  void Make() {
    // Cleared before the manager exists: with the flag still up, its start would find a client and
    // have nothing to wait for.
    OPLUX::MultiplayerState::isInitialized = false;
    clans = Engine::GameObject::Create("Clans")->AddComponent<ClanManager>();
    button = Engine::GameObject::Create("ClanButton")->AddComponent<ClanButtonManager>();
    button->badge = Engine::GameObject::Create("Badge", button->GetTransform())->AddComponent<ClanBadgeEntryController>();
    chat = Engine::GameObject::Create("ClanChat")->AddComponent<ClanViewChatController>();
    // Wired before the first Step, so the manager already has its button and chat when frames
    // begin to run.
    clans->clanButtonManager = button;
    clans->clanViewChat = chat;
    Step();
  }
  // The client says it is up.
  void Initialise() {
    // The flag goes up before the event, so a handler that reads it finds the client up.
    OPLUX::MultiplayerState::isInitialized = true;
    OPLUX::OPLUXHandler::Initialized.Raise();
  }
  // Reloads the clan and waits for the outcome.
  bool Reload() {
    // Stays empty until the callback runs, which keeps "no answer yet" apart from a failed load. A
    // wait that runs out is recorded as a test failure and returned as false.
    std::optional<bool> loaded;
    clans->GetMyClan([&](bool ok) { loaded = ok; });
    EXPECT_TRUE(WaitNet([&] { return loaded.has_value(); }));
    return loaded.value_or(false);
  }
  // Picks the log lines that begin with the eight characters of "Social: " and keeps the rest in
  // logged order, so "Social: chat started" gives "chat started".
  static std::vector<std::string> SocialStarts(const Testing::LogCapture& log) {
    std::vector<std::string> starts;
    for (const auto& line : log.Lines())
      if (line.message.rfind("Social: ", 0) == 0) starts.push_back(line.message.substr(8));
    return starts;
  }

  // Null until Make runs; the components belong to their game objects, so nothing is deleted here.
  ClanManager* clans = nullptr;
  ClanButtonManager* button = nullptr;
  ClanViewChatController* chat = nullptr;
};

TEST_F(ClanManagerTest, NothingIsAskedBeforeTheClientThenTheClanThenTheProfileAndTheSocialManagersStart) {
  Testing::LogCapture log;
  // The first load is made to fail, which shows that the profile and the social managers wait for
  // its outcome and not for a clan.
  fake->Script("GetClanInfo", Fake::Reply::Failure("500"));
  Make();
  Pass(2);
  EXPECT_EQ(Posts("GetClanInfo"), 0u);
  EXPECT_EQ(Posts("GetPlayerProfile"), 0u);
  EXPECT_TRUE(log.Contains("Clans: waiting for the game server"));

  Initialise();
  // The wait ends at the first social line plus the profile request, yet the check below wants all
  // four lines, so the managers have to start together.
  ASSERT_TRUE(WaitNet([&] { return !SocialStarts(log).empty() && Posts("GetPlayerProfile") == 1; }));
  std::vector<std::string> order;
  for (const Fake::Exchange& exchange : fake->Exchanges())
    if (exchange.endpoint == "GetClanInfo" || exchange.endpoint == "GetPlayerProfile") order.push_back(exchange.endpoint);
  EXPECT_EQ(order, (std::vector<std::string>{"GetClanInfo", "GetPlayerProfile"}));
  EXPECT_EQ(Last("GetPlayerProfile").Field("O"), "P-5") << "the player's own";
  EXPECT_EQ(SocialStarts(log), (std::vector<std::string>{"friends started", "chat started", "mailbox started",
                                                          "matchmaking started"}))
      << "after a failed first load too, in this order";
  EXPECT_TRUE(chat->listening);
  EXPECT_TRUE(chat->listensAlsoFriends);
  EXPECT_TRUE(log.Contains("Clan: none"));

  // A second raise stands for a client that reports itself again; the counts below must stay at
  // one.
  OPLUX::OPLUXHandler::Initialized.Raise();
  Pass(1);
  EXPECT_EQ(Posts("GetClanInfo"), 1u) << "started once";
  EXPECT_EQ(Posts("GetPlayerProfile"), 1u);
}

TEST_F(ClanManagerTest, AReloadThatTimesOutKeepsTheClanAndARefusalDropsIt) {
  Testing::LogCapture log;
  Make();
  fake->Script("GetClanInfo", Fake::Reply::Success(kClan));
  ASSERT_TRUE(Reload());
  ASSERT_TRUE(ClanManager::myClan);
  // The 2 is the reply's MCt. The level and the limit of 50 are not in kClan, so they are worked
  // out on the client's side.
  EXPECT_TRUE(log.Contains("Clan: C-1 \"Wolves\" level 3, 2/50 members"));
  ASSERT_TRUE(ClanManager::myMember);
  EXPECT_EQ(ClanManager::myMember->PlayerName, "Me as leader") << "the leader's entry wins";
  EXPECT_EQ(button->currentState, ClanButtonState::Clan);
  // The reply carries 1;2;3 and the middle part reads back as 0, so the button's badge is not a
  // plain copy of the clan's text.
  EXPECT_EQ(button->badge->badge.ToString(), "1;0;3") << "the clan's badge drawn on the button";
  EXPECT_FLOAT_EQ(ClanUtils::ClansUpgradeValues.at(EnumItemStat::Damage), 3) << "the fighters' bonus filled";

  Fake::Hold hold;
  // One reply for each of the three attempts, all tied to the same hold, so that none of them is
  // answered while the request runs out of time.
  for (int i = 0; i < 3; ++i) fake->Script("GetClanInfo", Fake::Reply::Success(kClan).HeldBy(hold));
  std::optional<bool> loaded;
  clans->GetMyClan([&](bool ok) { loaded = ok; });
  Pass(10.5);
  // Four posts are the one successful load above plus three attempts of this reload.
  ASSERT_TRUE(WaitNet([&] { return Posts("GetClanInfo") == 4; })) << "its three attempts unanswered";
  // Ended at once: the last attempt's real limit is only a few seconds.
  TimeOutTheRequestInFlight();
  // An empty optional does not equal false, so this also proves that the callback has run.
  ASSERT_EQ(loaded, false);
  hold.Release();
  EXPECT_EQ(ClanManager::myClan->ClanID, "C-1") << "a time-out says nothing about the clan";
  EXPECT_TRUE(ClanManager::myMember);
  EXPECT_EQ(button->currentState, ClanButtonState::Clan);

  // An error reply is an answer, unlike the silence above: it takes away the clan, the member, the
  // button's clan state and the fighters' bonuses together.
  fake->Script("GetClanInfo", Fake::Reply::Failure("500"));
  EXPECT_FALSE(Reload());
  EXPECT_FALSE(ClanManager::myClan);
  EXPECT_FALSE(ClanManager::myMember);
  EXPECT_EQ(button->currentState, ClanButtonState::NoClan);
  EXPECT_TRUE(ClanUtils::ClansUpgradeValues.empty());
}

TEST_F(ClanManagerTest, TheBattlegroundIsAskedAtOnceForAnotherClanOnlyWhenDueForTheSameAndNeverBelowTheThreshold) {
  Make();
  OPLUX::MultiplayerState::twoPhaseClanWarsInfo = RequestManager::TwoPhaseClanWarsInfo{.week = 3, .donationsThreshold = 500};
  // As many replies as the table below expects requests; the last two checks leave the count at
  // three.
  for (int i = 0; i < 3; ++i) fake->Script("GetClanBattleground", Fake::Reply::Success("{}"));
  auto clan = [](const char* id, int64_t donated) {
    auto made = std::make_shared<OPLUX::Clan>();
    made->ClanID = id;
    // The single donation makes the clan's total equal to `donated`, which the cases set on either
    // side of the threshold of 500.
    made->ClansUpgradeDonations["CU_HP"] = donated;
    return made;
  };
  // Inside this test the name hides the fixture's Step(), so time is moved with Pass and WaitNet.
  struct Step {
    const char* what;
    const char* clanId;
    int64_t donated;
    int32_t now;
    size_t asked;  // battlegrounds asked for so far
  };
  // The rows build on each other, so their order matters. At 500000 C-1 has just been asked for;
  // at 500061, 61 seconds later, it is due again. C-2 comes at that same second and is asked for
  // because its id differs. C-3 has 499 donated, one short, so 139 more seconds change nothing.
  for (const Step& step : {Step{"a first clan at once", "C-1", 600, 500000, 1},
                           Step{"the same clan, not due", "C-1", 600, 500000, 1},
                           Step{"the same clan, due", "C-1", 600, 500061, 2},
                           Step{"another clan at once", "C-2", 600, 500061, 3},
                           Step{"below the threshold, due or not", "C-3", 499, 500200, 3}}) {
    SCOPED_TRACE(step.what);
    OPLUX::MultiplayerState::SetCurrentTime(step.now);
    const size_t before = Posts("GetClanBattleground");
    clans->SetMyClan(clan(step.clanId, step.donated));
    // An expected request is waited for. Where none is expected, half a second passes first, so
    // that a stray one has time to show in the count.
    if (step.asked > before)
      EXPECT_TRUE(WaitNet([&] { return Posts("GetClanBattleground") == step.asked; }));
    else
      Pass(0.5);
    EXPECT_EQ(Posts("GetClanBattleground"), step.asked);
  }
  // The clan is still C-3 from the last row, with 499 donated.
  clans->RefreshClanWars(true);
  Pass(0.5);
  EXPECT_EQ(Posts("GetClanBattleground"), 3u) << "below the threshold even when forced";
}

TEST_F(ClanManagerTest, AClanChangeTellsTheChatWhatToSendAndNoClanClearsTheClanRoom) {
  Make();
  std::vector<std::pair<ClansViewManager::MessagesFilter, int32_t>> refreshed;
  ClansViewManager::OnMessagesRefreshed += [&](ClansViewManager::MessagesFilter filter, int32_t count) {
    refreshed.emplace_back(filter, count);
  };
  int updates = 0;
  ClanManager::MyClanUpdate += [&] { ++updates; };
  auto clan = std::make_shared<OPLUX::Clan>();
  clan->ClanID = "C-1";
  struct Case {
    const char* stored;
    bool asked;
  };
  // The chat is asked for a joined message when the stored clan id differs from the new one: C-0
  // against C-1 asks, C-1 against C-1 does not.
  for (const Case& c : {Case{"", false}, Case{"C-1", false}, Case{"C-0", true}}) {
    SCOPED_TRACE(c.stored);
    // Reset in each round, so the value checked was set by this SetMyClan.
    chat->sendJoinedClanMessage = false;
    Save().SetString(ClanManager::JoinedClanMessageKey, c.stored);
    clans->SetMyClan(clan);
    EXPECT_EQ(chat->sendJoinedClanMessage, c.asked);
  }
  // The same clan object was set three times and each call raised the update, so listeners must
  // bear repeats.
  EXPECT_EQ(updates, 3);
  EXPECT_TRUE(refreshed.empty());

  // Gives the clearing something to clear: a joined room and a remembered last message.
  chat->clanRoom = "clan:C-1";
  Save().SetString(ClanManager::LastClanMessageKey, "m-41");
  // Null is a valid argument and means that the player has no clan.
  clans->SetMyClan(nullptr);
  EXPECT_TRUE(chat->clanRoom.empty());
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey(ClanManager::LastClanMessageKey));
  ASSERT_EQ(refreshed.size(), 1u);
  EXPECT_EQ(refreshed[0].first, ClansViewManager::MessagesFilter::Clan);
  EXPECT_EQ(refreshed[0].second, 0);
  EXPECT_EQ(updates, 4);
}

TEST_F(ClanManagerTest, AFailedProfileIsAskedAgainTenSecondsLaterOneAtATime) {
  Make();
  // Two failures and then a success, so a single chain of retries needs exactly three requests.
  fake->Script("GetPlayerProfile", Fake::Reply::Failure("500"));
  fake->Script("GetPlayerProfile", Fake::Reply::Failure("500"));
  fake->Script("GetPlayerProfile",
               Fake::Reply::Success(R"({"PP":{"NDF":1,"CL":4},"RD":{"realm_id":7,"realm_changed_count":2}})"));
  int first = 0;
  int loaded = 0;
  clans->GetPlayerProfile([&] { ++first; });
  ASSERT_TRUE(WaitNet([&] { return Posts("GetPlayerProfile") == 1; }));
  Pass(9.5);
  EXPECT_EQ(Posts("GetPlayerProfile"), 1u) << "not at once";
  // A second call while the retry waits (as a realm switch makes) takes
  // the retry over rather than starting a chain of its own.
  clans->GetPlayerProfile([&] { ++loaded; });
  // The takeover keeps the retry's due time: 9.5 + 0.2 seconds is still too early, and one more
  // second makes 10.7, past the ten. A delay restarted by the second call would not be over yet.
  Pass(0.2);
  EXPECT_EQ(Posts("GetPlayerProfile"), 1u);
  Pass(1);
  ASSERT_TRUE(WaitNet([&] { return Posts("GetPlayerProfile") == 2; }));
  Pass(10.5);
  ASSERT_TRUE(WaitNet([&] { return loaded == 1; }));
  EXPECT_EQ(Posts("GetPlayerProfile"), 3u) << "one chain";
  EXPECT_EQ(first, 0) << "the replaced callback";
  // The day flag and the best league come from PP (NDF 1, CL 4), the realm's id and change count
  // from RD (7 and 2).
  EXPECT_EQ(SharedManager::NewDayFlag(), 1);
  EXPECT_EQ(SharedManager::realmId(), 7);
  EXPECT_EQ(SharedManager::realmChangedCount(), 2);
  EXPECT_EQ(SharedManager::bestLeague(), 4);
  // Three times the retry delay, long enough for a leftover retry to show.
  Pass(30);
  EXPECT_EQ(Posts("GetPlayerProfile"), 3u) << "a loaded profile is not asked again";
  EXPECT_EQ(loaded, 1);

  // A call while a request is out asks once more after its reply, so what
  // it hears is not older than the call.
  fake->Script("GetPlayerProfile",
               Fake::Reply::Success(R"({"PP":{"NDF":0,"CL":4},"RD":{"realm_id":7,"realm_changed_count":2}})"));
  fake->Script("GetPlayerProfile",
               Fake::Reply::Success(R"({"PP":{"NDF":0,"CL":5},"RD":{"realm_id":8,"realm_changed_count":3}})"));
  // No frame runs between these two calls, so the second finds the first one's request still out.
  // The callback may be left out.
  clans->GetPlayerProfile();
  clans->GetPlayerProfile([&] { ++loaded; });
  ASSERT_TRUE(WaitNet([&] { return loaded == 2; }));
  // The three from before, this request and the one that follows it.
  EXPECT_EQ(Posts("GetPlayerProfile"), 5u);
  EXPECT_EQ(SharedManager::realmId(), 8) << "the later reply";
  Pass(1);
  EXPECT_EQ(Posts("GetPlayerProfile"), 5u);
}

TEST_F(ClanManagerTest, ErrorsShowOnlyInTheHubAndTheButtonLockNeedsOneUnlock) {
  Make();
  const OPLUX::OPLUXRequest request;
  // The message is static and may still hold another test's text, which would fail the empty
  // checks below.
  SharedManager::lastMessage.clear();
  EnterScene("FightScene");
  // Neither a toast nor a popup, whatever the failure.
  for (const auto& [type, message] : {std::pair{ErrorType::OPLUX, "506"}, std::pair{ErrorType::OPLUX, "102"},
                                      std::pair{ErrorType::OPLUX, "777"}, std::pair{ErrorType::HTTP, "refused"}}) {
    SCOPED_TRACE(message);
    ClanManager::HandleError(type, message, request);
    EXPECT_TRUE(SharedManager::lastMessage.empty());
    EXPECT_TRUE(popups->Queue().empty());
    EXPECT_FALSE(popups->IsWhileShowing());
  }
  Engine::SceneManager::SetActiveScene(Engine::SceneManager::GetSceneByName("Main_Scene"));
  // The same 506 that stayed silent in the fight now becomes a toast.
  ClanManager::HandleError(ErrorType::OPLUX, "506", request);
  EXPECT_EQ(SharedManager::lastMessage, VARNPopupManager::Localized("ID_CLAN_IS_FULL"));
  EXPECT_FLOAT_EQ(SharedManager::lastMessageTime, 2.5f);

  Engine::UIManager& ui = Engine::UIManager::Install(*Engine::Runtime::Current());
  clans->LockButtons();
  // The lock is a state and not a count: two locks are undone by the one unlock below, for the
  // input and the back button alike.
  clans->LockButtons();
  EXPECT_FALSE(ui.InputEnabled());
  EXPECT_TRUE(back->isLocked());
  clans->UnlockButtons();
  EXPECT_TRUE(ui.InputEnabled());
  EXPECT_FALSE(back->isLocked());
}

}  // namespace
}  // namespace Quenthal
