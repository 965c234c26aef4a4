// The mailbox manager against the loopback channel server: the mails sent
// or kept offline until the next connection, the current player's mailbox,
// and the support commands the service sends (which run, when, how often,
// and what they write).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "config/TextNumbers.h"
#include "core/Core.h"
#include "engine/core/GameObject.h"
#include "engine/testing/ScopedDeveloperBuild.h"
#include "net/cloud/CloudModuleTypes.h"
#include "net/cloud/mailbox/MailboxModule.h"
#include "net/server/MultiplayerState.h"
#include "net/server/PlayerProfile.h"
#include "net/server/api/Configuration.h"
#include "screens/modes/worldboss/WorldBossServices.h"
#include "screens/social/MailboxManager.h"
#include "state/SharedManager.h"
#include "state/SharedManagerNeighbours.h"
#include "state/WorldBossData.h"
#include "tests/net/cloud/CloudClientFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RemoteParametersFake.h"

namespace Quenthal::Testing {
namespace {

using Mailbox = Zuli2Social::MailboxManager;
using Result = Mailbox::CommandResult;

// Drives the static mailbox calls through a client connection to a test server and checks the
// frames that arrive, the two saved strings (the offline cache and the record of commands already
// run) and the flags that commands set. Each test starts as player "me" in the hub with both
// strings empty. Scene, remote switch and player ids must be set before connecting, because the
// arrival of the mailbox starts the automatic check by itself. WaitNet waits for something
// expected, while Settle gives unwanted traffic time to show before a count is checked.
VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }

// A "cmd" mail as the service holds it.
std::string CommandMail(const std::string& timestamp, const std::string& command, const std::string& value,
                        int autoConsumable, const std::string& sender = "system") {
  // The parts are joined without escaping, so the arguments must hold no quote or backslash. The
  // last one goes in as a bare number, not as a string.
  return R"({"user":{"id":")" + sender + R"(","name":"S"},"type":"cmd","read":false,"timestamp":")" + timestamp +
         R"(","data":{"title":"t","text":"x","command":")" + command + R"(","value":")" + value +
         R"(","auto_consumable":)" + std::to_string(autoConsumable) + "}}";
}

class MailboxManagerTest : public CloudClientFixture {
 protected:
  void RegisterServiceTypes() override { TarvoskCloud::RegisterCloudModuleTypes(); }
  void SetUp() override {
    CloudClientFixture::SetUp();
    OPLUX::MultiplayerState::isInitialized = true;
    // The id is kept in two places. Tests that change only the profile make the stored player
    // differ from the account the cloud runs for.
    OPLUX::PlayerProfile::SetPlayerId("me");
    OPLUX::Configuration::SetPlayerId("me");
    module = Orvandel::Core::GetService<TarvoskCloud::Mailbox::MailboxModule>();
    ASSERT_NE(module, nullptr);
    scenes = Engine::GameObject::Create("Scenes")->AddComponent<VARNScenesManager>();
    // This scene counts as the hub, where automatic commands may run. A test that wants them held
    // back sets "FightScene" before it connects.
    scenes->currentSceneName = "Main_Scene";
    // Both strings are emptied before Init, so no kept mail goes out at the first connection and
    // no timestamp already counts as run.
    Save().SetString(Mailbox::CacheKey, "");
    Save().SetString(Mailbox::CommandsRunKey, "");
    Mailbox::Init();
  }
  void TearDown() override {
    OPLUX::PlayerProfile::SetPlayerId("");
    OPLUX::Configuration::SetPlayerId("");
    CloudClientFixture::TearDown();
  }
  // Seeds the server first, so the mails are in the mailbox when it is delivered. Being connected
  // is not enough: the mailbox comes later, so this also waits for it. False means that the
  // seeding, the connection or the wait failed.
  bool ConnectWithMails(const std::vector<std::string>& mails) {
    std::string list;
    for (const std::string& mail : mails) list += (list.empty() ? "" : ",") + mail;
    if (!server->SeedMailbox("me", R"({"messages":[)" + list + "]}")) return false;
    return Connect("me") && WaitNet([&] { return module->mailbox.has_value(); });
  }
  // Zero stands both for an empty mailbox and for one that has not come yet, so a test that must
  // tell them apart looks at the module itself.
  size_t MailsHeld() const { return module->mailbox ? module->mailbox->messages.size() : 0; }

  TarvoskCloud::Mailbox::MailboxModule* module = nullptr;
  VARNScenesManager* scenes = nullptr;
  RemoteParametersFake remote;
};

// ---- sending ---------------------------------------------------------------------------

TEST_F(MailboxManagerTest, ATextMailSentOfflineWaitsInTheCacheAndGoesOutAtTheNextConnection) {
  // False means "not sent now", not "lost": the mail is in the cache right after the call.
  EXPECT_FALSE(Mailbox::SendTextMessage("p2", "Hi", "Hello", "3,1,2,0"));
  const std::string cached = Save().GetString(Mailbox::CacheKey, "");
  EXPECT_NE(cached.find(R"("messageType":"text_message","userId":"p2")"), std::string::npos) << cached;

  ASSERT_TRUE(Connect("me"));
  ASSERT_TRUE(WaitNet([&] { return server->Count("send_message") == 1; }));
  const Engine::JsonValue sent = server->Frames("send_message")[0].payload;
  EXPECT_EQ(sent["user_id"].AsString(), "p2");
  EXPECT_EQ(sent["type"].AsString(), "player_message");
  EXPECT_EQ(sent["data"].ToJson(), R"({"text":"Hello","title":"Hi","customData":"3,1,2,0"})");
  // A cache that has been sent is an empty list, not an empty string. The empty string means that
  // nothing was written to it since SetUp.
  EXPECT_EQ(Save().GetString(Mailbox::CacheKey, ""), R"({"messages":[]})");
  Settle();
  EXPECT_EQ(server->Count("send_message"), 1u) << "sent once";
}

TEST_F(MailboxManagerTest, TheSecondConnectedWithoutADisconnectRaisesNoSecondMailboxIsReady) {
  int ready = 0;
  Mailbox::MailboxIsReady += Engine::Delegate<void()>([&] { ++ready; });
  ASSERT_TRUE(Connect("me"));
  // The real connection has already raised the event once. This second raise comes with no
  // disconnect between them, so the count must stay at 1.
  TarvoskCloud::Client::Connected.Raise();
  EXPECT_EQ(ready, 1);
}

TEST_F(MailboxManagerTest, ARewardWithoutItemsIsNeitherSentNorCached) {
  EXPECT_FALSE(Mailbox::SendRewardMessage("T", "X", {}, "custom"));
  ASSERT_TRUE(Connect("me"));
  EXPECT_FALSE(Mailbox::SendRewardMessage("T", "X", {}, "custom"));
  Settle();
  EXPECT_EQ(server->Count("send_message"), 0u);
  // Still the empty string from SetUp: the offline call did not even write an empty list.
  EXPECT_EQ(Save().GetString(Mailbox::CacheKey, ""), "");
}

TEST_F(MailboxManagerTest, ARewardMailGoesToThePlayersOwnIdWithItsTitleAndTextInItsInfo) {
  ASSERT_TRUE(Connect("me"));
  // The call takes no recipient. The id comes from the current player, and the title and text
  // travel as category and scope inside the info object.
  EXPECT_TRUE(Mailbox::SendRewardMessage("Title", "Text", {{"gems", 5}, {"regular", 1}}, "custom"));
  ASSERT_TRUE(WaitNet([&] { return server->Count("send_message") == 1; }));
  const Engine::JsonValue sent = server->Frames("send_message")[0].payload;
  EXPECT_EQ(sent["user_id"].AsString(), "me");
  EXPECT_EQ(sent["type"].AsString(), "reward");
  EXPECT_EQ(sent["data"]["ranking_type"].AsString(), "custom");
  EXPECT_EQ(sent["data"]["items"].ToJson(), R"({"gems":5,"regular":1})");
  EXPECT_EQ(sent["data"]["info"]["category"].AsString(), "Title");
  EXPECT_EQ(sent["data"]["info"]["scope"].AsString(), "Text");
  // It comes back into the player's own mailbox.
  ASSERT_TRUE(WaitNet([&] { return MailsHeld() == 1; }));
}

TEST_F(MailboxManagerTest, AnOfflineRewardAndInvitationKeepTheirFieldsThroughTheCache) {
  EXPECT_FALSE(Mailbox::SendRewardMessage("T", "X", {{"gems", 5}}, "event"));
  EXPECT_FALSE(Mailbox::SendInvitationMessage("p3", "C-1", "Clan", "Join us", "1;0;4"));
  ASSERT_TRUE(Connect("me"));
  ASSERT_TRUE(WaitNet([&] { return server->Count("send_message") == 2; }));
  const auto sent = server->Frames("send_message");
  // The cache is sent in the order the mails were kept, so the reward is the first frame and the
  // invitation the second.
  EXPECT_EQ(sent[0].payload["data"]["items"].ToJson(), R"({"gems":5})");
  EXPECT_EQ(sent[0].payload["data"]["ranking_type"].AsString(), "event");
  EXPECT_EQ(sent[1].payload["user_id"].AsString(), "p3");
  EXPECT_EQ(sent[1].payload["type"].AsString(), "invitation");
  EXPECT_EQ(sent[1].payload["data"].ToJson(),
            R"({"text":"Join us","name":"Clan","clanID":"C-1","customData":"1;0;4"})");
}

TEST_F(MailboxManagerTest, AnOfflineRewardGoesToTheAccountThatEarnedItAfterAnAccountChange) {
  // The recipient is fixed here, while "me" is the player. Were it read at sending time, the gems
  // would go to "b", who is connected by then.
  EXPECT_FALSE(Mailbox::SendRewardMessage("T", "X", {{"gems", 5}}, "event"));
  OPLUX::PlayerProfile::SetPlayerId("b");
  OPLUX::Configuration::SetPlayerId("b");
  ASSERT_TRUE(Connect("b"));
  ASSERT_TRUE(WaitNet([&] { return server->Count("send_message") == 1; }));
  const Engine::JsonValue sent = server->Frames("send_message")[0].payload;
  EXPECT_EQ(sent["user_id"].AsString(), "me");
  EXPECT_EQ(sent["data"]["items"].ToJson(), R"({"gems":5})");
}

TEST_F(MailboxManagerTest, TheRewardMailsAnEarlierVersionKeptOfflineStillGoOut) {
  // This form of the cache is a bare array with each mail wrapped in "reward_message", unlike the
  // object with a "messages" list. It must stay readable, or the rewards kept in it are lost.
  Save().SetString(Mailbox::CacheKey,
                   R"([{"reward_message":{"title":"Boss","text":"Rank 3","items":{"gems":20},"type":"wb"}},)"
                   R"({"reward_message":{"title":"Empty","text":"","items":{},"type":"wb"}}])");
  // Adding a new mail while the other form is still stored must carry the old entries over. Three
  // mails are then kept, but one has no items, so two go out, the old one first.
  EXPECT_FALSE(Mailbox::SendTextMessage("p2", "a", "b", ""));
  ASSERT_TRUE(Connect("me"));
  ASSERT_TRUE(WaitNet([&] { return server->Count("send_message") == 2; }));
  Settle();
  const auto sent = server->Frames("send_message");
  ASSERT_EQ(sent.size(), 2u) << "the reward without items is dropped";
  EXPECT_EQ(sent[0].payload["data"]["items"].ToJson(), R"({"gems":20})");
  EXPECT_EQ(sent[0].payload["data"]["info"]["category"].AsString(), "Boss");
  EXPECT_EQ(sent[0].payload["data"]["ranking_type"].AsString(), "wb");
  EXPECT_EQ(sent[0].payload["user_id"].AsString(), "me") << "it names no one: the current player";
  EXPECT_EQ(sent[1].payload["type"].AsString(), "player_message");
}

// The world boss's missed reward mailed while the mailbox is offline is
// taken, so the boss counts it as mailed and never mails it again, and goes
// out once at the next connection.
TEST_F(MailboxManagerTest, AWorldBossRewardMailedOfflineIsTakenAndGoesOutOnceAtTheNextConnection) {
  // The boss reaches the mailbox through a replaceable function entry. It has to be filled before
  // the call, which the assertion below makes sure of.
  RegisterWorldBossServices();
  using Boss = WorldBossNeighbours;
  ASSERT_TRUE(Boss::SendRewardMessage);
  const Mailbox::Items reward{{"resource_WorldBoss2", 3}}, none;
  // True here means "taken", even though the mail is only cached. The mailbox's own reward call
  // returns false in the same situation, so the two results must not be mixed up.
  EXPECT_TRUE(Boss::SendRewardMessage("Missed", "Body", reward, "world_boss_dmg"));
  EXPECT_FALSE(Boss::SendRewardMessage("Missed", "Body", none, "world_boss_dmg")) << "nothing to mail";
  ASSERT_TRUE(Connect("me"));
  ASSERT_TRUE(WaitNet([&] { return server->Count("send_message") == 1; }));
  Settle();
  const auto sent = server->Frames("send_message");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].payload["data"]["items"].ToJson(), R"({"resource_WorldBoss2":3})");
  EXPECT_EQ(sent[0].payload["data"]["ranking_type"].AsString(), "world_boss_dmg");
  EXPECT_EQ(Save().GetString(Mailbox::CacheKey, ""), R"({"messages":[]})");
}

// One spoiled item of a kept reward loses that item alone, and every other
// amount stays with its own name.
TEST_F(MailboxManagerTest, AKeptRewardWithOneSpoiledItemGoesOutWithTheOthers) {
  struct Case {
    const char* name;
    const char* keys;
    const char* values;
  };
  // Names and amounts are two lists matched by position, so a bad entry has to take its partner
  // with it. In the first case position 1 is dropped from both, which leaves gems with 5 and coins
  // with 2. Removing only "x" would pair regular with 2.
  const Case cases[] = {
      {"an amount is no number", R"(["gems","regular","coins"])", R"([5,"x",2])"},
      {"a name is no text", R"(["gems",7,"coins"])", R"([5,1,2])"},
  };
  ASSERT_TRUE(Connect("me"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Save().SetString(Mailbox::CacheKey, std::string(R"({"messages":[{"messageType":"reward_message","title":"T",)") +
                                            R"("type":"event","dicKeys":)" + c.keys + R"(,"dicVals":)" + c.values +
                                            "}]}");
    // The server's counts add up over the cases, so each case compares with the count taken just
    // before it sends.
    const size_t before = server->Count("send_message");
    LogCapture log;
    // The connection stays open through the loop, so no new connection sends the cache and the
    // test has to do it itself.
    Mailbox::SendCache();
    ASSERT_TRUE(WaitNet([&] { return server->Count("send_message") == before + 1; }));
    // The names come out in alphabetical order, not in the order of the kept list. One warning is
    // logged for each spoiled item.
    EXPECT_EQ(server->Frames("send_message").back().payload["data"]["items"].ToJson(), R"({"coins":2,"gems":5})");
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 1u);
  }
}

TEST_F(MailboxManagerTest, AnUnreadableCacheIsDroppedAndTheNewMailKept) {
  Save().SetString(Mailbox::CacheKey, "{not json");
  // The broken text must not stop the new mail from being stored: it is replaced, and the single
  // frame sent later is this mail.
  EXPECT_FALSE(Mailbox::SendTextMessage("p2", "a", "b", ""));
  ASSERT_TRUE(Connect("me"));
  ASSERT_TRUE(WaitNet([&] { return server->Count("send_message") == 1; }));
}

TEST_F(MailboxManagerTest, TheMailboxShowsOnlyWhileTheCloudRunsForTheStoredPlayer) {
  OPLUX::PlayerProfile::SetPlayerId("someone-else");
  ASSERT_TRUE(server->SeedMailbox(
      "me", R"({"messages":[)" + CommandMail("1700000000001", "nothing", "", 0) + R"(],"blacklist":[{"id":"b1","name":"B"}]})"));
  ASSERT_TRUE(Connect("me") && WaitNet([&] { return module->mailbox.has_value(); }));
  // The module does hold a mailbox at this point. It is hidden because the profile names another
  // player, and it shows again below without a new connection, so the ids are compared at each
  // call.
  EXPECT_EQ(Mailbox::GetMails(), nullptr);
  EXPECT_EQ(Mailbox::GetBlackList(), nullptr);
  EXPECT_FALSE(Mailbox::IsInBlackList("b1"));
  OPLUX::PlayerProfile::SetPlayerId("me");
  EXPECT_TRUE(Mailbox::IsInBlackList("b1"));
  ASSERT_NE(Mailbox::GetMails(), nullptr);
  EXPECT_EQ(Mailbox::GetMails()->messages.size(), 1u);
}

TEST_F(MailboxManagerTest, TheDaysInvitationsAreKeptJoinedBySemicolonsUntilTheDayChange) {
  Mailbox::AddInvitation("p5");
  // The separator goes in front of the id, so even a single entry starts with a semicolon.
  EXPECT_EQ(Save().GetString(Mailbox::InvitationsKey, ""), ";p5");
  EXPECT_TRUE(Mailbox::IsExistInvitation("p5"));
  // An empty id counts as already invited, unlike an unknown one.
  EXPECT_TRUE(Mailbox::IsExistInvitation(""));
  EXPECT_FALSE(Mailbox::IsExistInvitation("p6"));
  Mailbox::RemoveInvitations();
  EXPECT_FALSE(Mailbox::IsExistInvitation("p5"));
}

// ---- support commands: what each writes ------------------------------------------------

// The realm is read on the device and the read number is what the server
// is asked for, so the two cannot disagree on where the player went.
TEST_F(MailboxManagerTest, ChangeRealmAsksTheGameServerForTheReadNumberAndOnSuccessMovesTheRealm) {
  using N = SharedManagerNeighbours;
  struct Case {
    const char* value;
    Result result;
    const char* asked;  // nullptr: the server is not asked
    int32_t realm;
  };
  // The whole text must be a number, with spaces around it and a plus sign allowed: " +4 " is read
  // as 4 and the server is asked for "4", not for the raw text. "3abc" is not taken as 3.
  const Case cases[] = {
      {"3", Result::Run, "3", 3},
      {" +4 ", Result::Run, "4", 4},
      {"abc", Result::Unreadable, nullptr, 0},
      {"3abc", Result::Unreadable, nullptr, 0},
      {"", Result::Unreadable, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.value + "\"");
    // Reset for each case, so a realm left by the case before cannot pass for this one's result.
    SharedManager::SetrealmId(0);
    std::optional<std::string> asked;
    bool paid = false;
    std::function<void()> succeed;
    // Stands in for the server call and keeps the success callback instead of calling it, so the
    // test can look at the state before the server agrees. The variables it writes to are declared
    // first and so outlive it.
    NeighbourEntry<void(const std::string&, bool, std::function<void()>, std::function<void()>)> realm{
        N::SelectRealm, [&](const std::string& id, bool paidChange, std::function<void()> ok, std::function<void()>) {
          asked = id;
          paid = paidChange;
          succeed = std::move(ok);
        }};
    int profiles = 0;
    NeighbourEntry<void()> profile{N::GetPlayerProfile, [&] { ++profiles; }};
    LogCapture log;
    // Run is returned as soon as the server has been asked. The realm and the profile request wait
    // for the success callback.
    EXPECT_EQ(Mailbox::ExecuteCommand({"", "", "change realm", c.value, 1}), c.result);
    if (!c.asked) {
      EXPECT_FALSE(asked.has_value());
      EXPECT_EQ(log.Count(Engine::LogType::Warning), 1u);
      continue;
    }
    EXPECT_EQ(asked, c.asked);
    EXPECT_TRUE(paid) << "the change-type flag is set";
    EXPECT_EQ(profiles, 0) << "nothing before the server agrees";
    ASSERT_TRUE(succeed);
    succeed();
    EXPECT_EQ(SharedManager::realmId(), c.realm);
    EXPECT_EQ(profiles, 1);
  }
}

TEST_F(MailboxManagerTest, DebugOpensTheMenuOnlyInADeveloperBuild) {
  LogCapture log;
  {
    // The override ends with this block, so the developer build below does not overlap with it.
    Engine::ScopedDeveloperBuild release(false);
    EXPECT_EQ(Mailbox::ExecuteCommand({"", "", "debug", "", 0}), Result::Refused);
    EXPECT_TRUE(log.Contains("Mailbox: command debug refused: not a developer build"));
  }
  Engine::ScopedDeveloperBuild developer(true);
  // The command opens a popup, so the popup manager is created before it is run.
  VARNPopupManager* popups = Engine::GameObject::Create("Popups")->AddComponent<VARNPopupManager>();
  ASSERT_NE(popups, nullptr);
  EXPECT_EQ(Mailbox::ExecuteCommand({"", "", "debug", "", 0}), Result::Run);
  EXPECT_TRUE(log.Contains("Mailbox: command debug run"));
}

TEST_F(MailboxManagerTest, DeleteBundleOfAnIdTheAssetsDoNotKnowIsRefusedAndConsumed) {
  LogCapture log;
  // The result is Unreadable, not Refused, although the log line says "refused" for both. Code
  // that depends on the difference must use the result, not the log.
  EXPECT_EQ(Mailbox::ExecuteCommand({"", "", "delete bundle", "no_such_bundle", 0}), Result::Unreadable);
  EXPECT_TRUE(log.Contains("Mailbox: command delete bundle refused: ")) << "refused with its line, not thrown";
}

// ---- support commands: which mails run, and when ---------------------------------------

TEST_F(MailboxManagerTest, TheAutomaticCheckRunsOnlyHarmlessCommandsFromTheSystemInTheHub) {
  struct Case {
    const char* name;
    const char* timestamp;
    const char* command;
    const char* value;
    int autoConsumable;
    const char* sender;
    bool inHub;
    const char* sw;  // the remote switch
    bool runs;
  };
  // The first row meets every condition for an automatic run. Each later row breaks one of them,
  // so a row that runs by mistake points at the condition that failed.
  const Case cases[] = {
      {"new day", "11", "new day", "", 1, "system", true, "", true},
      {"not auto-consumable", "12", "new day", "", 0, "system", true, "", false},
      {"from a player", "13", "new day", "", 1, "p9", true, "", false},
      {"outside the hub", "14", "new day", "", 1, "system", false, "", false},
      {"switched off", "15", "new day", "", 1, "system", true, "false", false},
      {"delete local data", "16", "delete local data", "", 1, "system", true, "", false},
      {"fix save", "17", "fix save", "int;a;1", 1, "system", true, "", false},
      {"debug", "18", "debug", "", 1, "system", true, "", false},
  };
  // The server counts the removal requests but does not act on them. All eight mails therefore
  // stay in the mailbox, and each round works on the same set.
  server->Silence("remove_message", true);
  std::vector<std::string> mails;
  for (const Case& c : cases) mails.push_back(CommandMail(c.timestamp, c.command, c.value, c.autoConsumable, c.sender));
  // Wrong scene and switch off: nothing may run when the mailbox arrives, before the first round
  // starts.
  scenes->currentSceneName = "FightScene";
  remote.remote["GAME_ENABLED_AUTO_EXECUTE_COMMAND"] = "false";
  ASSERT_TRUE(ConnectWithMails(mails));
  Settle();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scenes->currentSceneName = c.inHub ? "Main_Scene" : "FightScene";
    remote.remote["GAME_ENABLED_AUTO_EXECUTE_COMMAND"] = c.sw;
    Save().SetString(Mailbox::CommandsRunKey, "");
    const size_t removals = server->Count("remove_message");
    // Only this case's mail may run: the others count as run already.
    std::string others;
    // For the mail "13" the record becomes "11;12;14;15;16;17;18", which leaves that mail as the
    // only one not yet run.
    for (const Case& other : cases)
      if (&other != &c) others += (others.empty() ? "" : ";") + std::string(other.timestamp);
    Save().SetString(Mailbox::CommandsRunKey, others);
    // Cleared in each round, so a 1 afterwards can only come from this round's command.
    SharedManager::SetNewDayFlag(0);
    Mailbox::CheckExecuteCommand();
    Settle();
    EXPECT_EQ(server->Count("remove_message") - removals, c.runs ? 1u : 0u);
    EXPECT_EQ(SharedManager::NewDayFlag(), c.runs ? 1 : 0) << "what ran, and only that";
    EXPECT_EQ(MailsHeld(), mails.size()) << "nothing else is deleted";
  }
  const auto* held = Mailbox::GetMails();
  ASSERT_NE(held, nullptr);
  std::vector<bool> listed;
  for (const auto& mail : held->messages) listed.push_back(Mailbox::IsListed(mail));
  // Listing is not the opposite of running. The player's command mail is neither run nor listed,
  // while the last three are listed because they are too risky to run unasked. The mails "14" and
  // "15" stay unlisted, since they are like the first one apart from their round's scene and
  // switch.
  EXPECT_EQ(listed, (std::vector<bool>{false, true, false, false, false, true, true, true}))
      << "the automatic ones are not listed, those that ask the player are";
}

TEST_F(MailboxManagerTest, ACommandTheCheckCannotRunYetKeepsItsMailAndTheNextMailRuns) {
  LogCapture log;
  SharedManager::SetNewDayFlag(0);
  // No game state here: "force new day" is refused.
  ASSERT_TRUE(ConnectWithMails({CommandMail("51", "force new day", "", 1), CommandMail("52", "new day", "", 1)}));
  ASSERT_TRUE(WaitNet([&] { return MailsHeld() == 1; }));
  Settle();
  EXPECT_TRUE(log.Contains("Mailbox: command force new day refused: no game state"));
  EXPECT_EQ(SharedManager::NewDayFlag(), 1) << "the next mail ran";
  ASSERT_EQ(server->Count("remove_message"), 1u);
  EXPECT_EQ(module->mailbox->messages.front().timestamp, "51") << "the refused mail stays";
  const std::string record = Save().GetString(Mailbox::CommandsRunKey, "");
  // Compared entry by entry, so a longer timestamp that contains "51" would not count as a match.
  const std::vector<std::string_view> entries = TextNumbers::SplitAt(record, ';');
  EXPECT_EQ(std::find(entries.begin(), entries.end(), "51"), entries.end()) << "and may run later";
}

TEST_F(MailboxManagerTest, TheAutomaticCheckRunsNothingWhileTheCloudRunsForAnotherAccount) {
  // No mail in the mailbox has this timestamp, so pruning the record against it would remove the
  // entry. That it survives shows the check stopped before pruning.
  Save().SetString(Mailbox::CommandsRunKey, "77");
  OPLUX::PlayerProfile::SetPlayerId("other");
  SharedManager::SetNewDayFlag(0);
  ASSERT_TRUE(ConnectWithMails({CommandMail("11", "new day", "", 1)}));
  Settle();
  Mailbox::CheckExecuteCommand();
  Settle();
  EXPECT_EQ(SharedManager::NewDayFlag(), 0);
  EXPECT_EQ(server->Count("remove_message"), 0u);
  EXPECT_EQ(Save().GetString(Mailbox::CommandsRunKey, ""), "77")
      << "this player's record is not pruned against another account's mailbox";
}

// The cloud restarted for another account: until that account's mailbox
// comes, the last account's mails neither run nor prune its record.
TEST_F(MailboxManagerTest, AfterAnAccountChangeTheLastAccountsMailboxIsNotCheckedAgainstTheNewSave) {
  // Keeps the mail "11" waiting unrun, so that it is still there to be run wrongly after the
  // account changes.
  scenes->currentSceneName = "FightScene";
  SharedManager::SetNewDayFlag(0);
  ASSERT_TRUE(ConnectWithMails({CommandMail("11", "new day", "", 1)}));
  Settle();
  ASSERT_EQ(SharedManager::NewDayFlag(), 0) << "not in the hub yet";
  scenes->currentSceneName = "Main_Scene";
  OPLUX::PlayerProfile::SetPlayerId("b");
  Save().SetString(Mailbox::CommandsRunKey, "77");
  // Holds back the new account's mailbox and so keeps the test in the gap between the two.
  // ConnectWithMails cannot be used here, as it waits for that mailbox.
  server->Silence("update_mailbox", true);
  ASSERT_TRUE(Connect("b"));
  Settle();
  // The last account's mailbox is dropped on the change, not kept until the next one comes.
  EXPECT_FALSE(module->mailbox.has_value());
  EXPECT_EQ(Mailbox::GetMails(), nullptr);
  EXPECT_EQ(SharedManager::NewDayFlag(), 0);
  EXPECT_EQ(server->Count("remove_message"), 0u);
  EXPECT_EQ(Save().GetString(Mailbox::CommandsRunKey, ""), "77");
}

TEST_F(MailboxManagerTest, DebugFromTheMailViewInADeveloperBuildOpensTheMenuAndTheMailStays) {
  Engine::ScopedDeveloperBuild developer(true);
  Engine::GameObject::Create("Popups")->AddComponent<VARNPopupManager>();
  LogCapture log;
  // The mail is not auto-consumable, so the check at arrival leaves it alone and only the mail
  // view runs it.
  ASSERT_TRUE(ConnectWithMails({CommandMail("31", "debug", "", 0)}));
  Mailbox::RunCommandFromMailView(module->mailbox->messages.front());
  Settle();
  EXPECT_TRUE(log.Contains("Mailbox: command debug run"));
  // Running a command does not always use up its mail: for this one no removal is requested, so it
  // can be opened again.
  EXPECT_EQ(server->Count("remove_message"), 0u);
  EXPECT_EQ(MailsHeld(), 1u);
}

}  // namespace
}  // namespace Quenthal::Testing
