// The friends popup against the loopback channel server: what each tab
// lists and where, the requests badge with the seen list and the top bar,
// the hearts exchange with claim-and-send and its cover, the limit on
// accepting, unblocking, the line's avatar and the shop's countdown.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "balance/utils/VARNUtils.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIScrollArea.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/UIAtlases.h"
#include "game/content/VARNManagers.h"
#include "net/cloud/CloudModuleTypes.h"
#include "net/cloud/friends/FriendsModule.h"
#include "net/server/MultiplayerState.h"
#include "net/server/PlayerProfile.h"
#include "net/social/FriendsManager.h"
#include "screens/hub/TopHUDController.h"
#include "screens/social/FriendEntry_FriendsPopupController.h"
#include "screens/social/FriendsPopupController.h"
#include "screens/social/MailboxManager.h"
#include "state/SharedManager.h"
#include "tests/net/cloud/CloudClientFixture.h"
#include "tests/support/CloudUsers.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RemoteParametersFake.h"

namespace Quenthal::Testing {
namespace {

using Friends = Zuli2Social::FriendsManager;
using Popup = FriendsPopupController;
using Tab = Popup::FriendsTab;
using Line = FriendEntry_FriendsPopupController;

// A user record of the service: online or not, with a power when given.
std::string Person(const std::string& id, bool online = false, int64_t power = -1, const std::string& avatar = "") {
  // Builds the JSON by joining strings, with nothing escaped, so ids and avatar texts must hold no
  // quotes or backslashes. Person("a", true, 30) gives
  // {"id":"a","name":"N-a","status":1,"custom_data":{"power":30}}.
  std::string json = R"({"id":")" + id + R"(","name":"N-)" + id + R"(","status":)" + (online ? "1" : "0");
  // A negative power, the default, leaves custom_data out entirely, so a person without a power
  // differs from one whose power is 0.
  if (power >= 0) json += R"(,"custom_data":{"power":)" + std::to_string(power) + "}";
  if (!avatar.empty()) json += R"(,"avatar":")" + avatar + R"(")";
  return json + "}";
}
std::string Records(const std::vector<std::string>& people) {
  std::string list;
  // The comma goes in front of each record but the first; no people give "[]", still a valid
  // array.
  for (const std::string& p : people) list += (list.empty() ? "" : ",") + p;
  return "[" + list + "]";
}
std::vector<std::string> Ids(const std::string& prefix, int count) {
  std::vector<std::string> people;
  // Numbering starts at 1: Ids("f", 49) gives f1 to f49, all offline and without a power.
  for (int i = 1; i <= count; ++i) people.push_back(Person(prefix + std::to_string(i)));
  return people;
}

// SetUp builds the scene and the top bar but opens no popup. A test calls Open() with the lists it
// needs, may then change the module's lists directly, and calls Refresh() to have the popup and
// the badge read them again.
class FriendsPopupTest : public CloudClientFixture {
 protected:
  void RegisterServiceTypes() override { TarvoskCloud::RegisterCloudModuleTypes(); }
  void SetUp() override {
    // The base goes first, because the friends module is looked up right after it and the test
    // stops here if there is none.
    CloudClientFixture::SetUp();
    OPLUX::MultiplayerState::isInitialized = true;
    // The same id that Open() seeds and connects with. The last test changes it to make the popup
    // close.
    OPLUX::PlayerProfile::SetPlayerId("me");
    module = Orvandel::Core::GetService<TarvoskCloud::Friends::FriendsModule>();
    ASSERT_NE(module, nullptr);
    Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    RegisterUIAtlases();
    RegisterPopupTemplates();
    Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Main_Scene"));
    Engine::GameObject* managers = Engine::GameObject::Create(kVARNManagers);
    BuildPopupManagers(*managers);
    popups = managers->GetComponent<VARNPopupManager>();
    // The top bar's friends badge, as the hub's bar has it.
    top = Engine::GameObject::Create("TopHUD")->AddComponent<TopHUDController>();
    badge = Engine::GameObject::Create("FriendsBadge");
    badgeText = badge->AddComponent<Orvandel::Localization::TextMeshOutline>();
    // Starts hidden, so a badge seen by a test was switched on by the top bar and not left on by
    // the setup.
    badge->SetActive(false);
    top->friendsNotyfication = badge;
    top->friendsNotyficationText = badgeText;
    // The seen list lives in the save, outside the fixture. Ids left there by an earlier test
    // would count as seen and lower the numbers on the badges.
    VARNSaveLoadManager::Instance().DeleteKey(Popup::SeenInvitesKey);
  }
  void TearDown() override {
    VARNSaveLoadManager::Instance().DeleteKey(Popup::SeenInvitesKey);
    OPLUX::PlayerProfile::SetPlayerId("");
    // Taken down in the reverse order of SetUp: the fixture's own saved key and player id first,
    // the base last.
    CloudClientFixture::TearDown();
  }

  // Connected with these lists and points, the popup opened and filled.
  Popup* Open(const std::vector<std::string>& friends, const std::vector<std::string>& invites = {},
              const std::vector<std::string>& pending = {}, const std::string& points = "{}",
              const std::vector<std::string>& blocked = {}) {
    // The friends record's own blacklist stays empty on purpose: the blocked people go into the
    // mailbox record below, and that is where the blocked tab's lines come from.
    const std::string refreshed = R"({"user_id":"me","friends":)" + Records(friends) + R"(,"invites":)" +
                                  Records(invites) + R"(,"pending":)" + Records(pending) + R"(,"blacklist":[]})";
    // Both records are seeded before connecting, so the first data the client receives is already
    // the test's. A failed step returns null, which each test catches with its ASSERT_NE.
    if (!server->SeedFriends("me", refreshed, points)) return nullptr;
    if (!server->SeedMailbox("me", R"({"messages":[],"blacklist":)" + Records(blocked) + "}")) return nullptr;
    Friends::Init();
    Zuli2Social::MailboxManager::Init();
    // Three separate things have to arrive: the module's data, the friends manager's connected
    // flag and the mailbox's block list. Opening the popup on fewer could show empty tabs. When
    // Connect fails, the wait is skipped.
    if (!Connect("me") || !WaitNet([&] {
          return module->dataReceived && Friends::isConnectedToServer && Zuli2Social::MailboxManager::GetBlackList();
        }))
      return nullptr;
    Settle();
    Host().SetFrameTime(0.05f);
    popups->ShowFriendsPopup();
    Host().RunUntil([&] { return Shown() && Shown()->setupFinished; }, 200);
    // Time for the entrance to end after setup; the back key test counts on the key's lock being
    // free when Open() returns.
    Host().StepSeconds(0.3);
    return Shown();
  }
  // Looks only at the popup in front, and checks its type before asking for the component. Null
  // means no popup, or another kind on top.
  Popup* Shown() const {
    PopupController* front = popups->GetCurrentPopup();
    return front && front->Type == EnumPopup::Friends ? front->GetComponent<Popup>() : nullptr;
  }
  // Refreshed by the service, as after any change it pushes.
  void Refresh() {
    // Changes made to the module's lists by hand reach the screen only through this event. The
    // frame after it lets work put off to the next update finish.
    Friends::FriendsDataModified.Raise();
    Host().Step();
  }
  static void Tap(const Engine::Handle<Engine::UIItem>& button) {
    // A failed ASSERT leaves only this helper: a missing button records the failure and skips the
    // click, but the calling test runs on.
    ASSERT_TRUE(button);
    button->SimulateClick();
  }
  static std::vector<std::string> Listed(const Popup& popup) {
    std::vector<std::string> ids;
    // A destroyed line keeps its place as "(gone)", so a comparison of lists shows which position
    // was lost instead of crashing on it.
    for (const auto& line : popup.entryObjects) ids.push_back(line ? line->id : "(gone)");
    return ids;
  }
  // An empty handle counts as not shown. Only the object's own switch is read, so a hidden parent
  // makes no difference.
  static bool Shows(const Engine::Handle<Engine::GameObject>& object) { return object && object->ActiveSelf(); }
  // What the label shows.
  static std::string TextOf(const Engine::Handle<Popup::Label>& label) {
    // Reads the mesh that is drawn and not the text the label was given. "(none)" tells a missing
    // label or mesh from an empty text.
    const auto* mesh = label ? label->GetComponent<Engine::TextMesh>() : nullptr;
    return mesh ? mesh->Text() : "(none)";
  }
  std::string TopBadge() const { return badge->ActiveSelf() ? badgeText->labelController.nonLocalizedText : "hidden"; }

  // Tests write parameter texts in here to override the defaults, such as the friends limit. Each
  // test has a fresh fixture, so no override carries over.
  RemoteParametersFake remote;
  TarvoskCloud::Friends::FriendsModule* module = nullptr;
  VARNPopupManager* popups = nullptr;
  TopHUDController* top = nullptr;
  Engine::GameObject* badge = nullptr;
  Popup::Label* badgeText = nullptr;
};

TEST_F(FriendsPopupTest, NewInvitationsCountUntilTheRequestsTabIsOpenedAndAgainWhenNew) {
  Popup* popup = Open({}, {Person("r1"), Person("r2"), Person("r3")});
  ASSERT_NE(popup, nullptr);
  // The bar is brought up to date by hand this once; further on its badge follows Refresh().
  top->Refresh();
  EXPECT_TRUE(Shows(popup->requestsListIndicator));
  EXPECT_EQ(TextOf(popup->requestsListIndicatorText), "3");
  EXPECT_EQ(TopBadge(), "3");
  EXPECT_FALSE(Shows(popup->friendsListIndicator));
  EXPECT_FALSE(Shows(popup->pendingListIndicator));

  LogCapture log;
  Tap(popup->showRequestsListButton.button);
  EXPECT_TRUE(log.Contains("Friends: tab Request, 3 lines"));
  EXPECT_EQ(VARNSaveLoadManager::Instance().GetString(Popup::SeenInvitesKey, ""), R"(["r1","r2","r3"])");
  EXPECT_EQ(TopBadge(), "3") << "the count from before the seen list was stored";
  EXPECT_FALSE(Shows(popup->requestsListIndicator));
  Host().StepSeconds(0.3);
  EXPECT_TRUE(popup->declineAllButton->GetGameObject()->ActiveSelf());
  EXPECT_EQ(TextOf(popup->counterLabel), "(3)");

  Refresh();
  EXPECT_EQ(TopBadge(), "hidden") << "all seen";
  // On the requests tab a new invitation is in the list being looked at:
  // the refresh marks it seen at once.
  module->receivedInvitations.push_back(TestSupport::Named("r0", "Ebba"));
  Refresh();
  EXPECT_EQ(TopBadge(), "hidden");
  EXPECT_FALSE(Shows(popup->requestsListIndicator));
  EXPECT_EQ(VARNSaveLoadManager::Instance().GetString(Popup::SeenInvitesKey, ""), R"(["r1","r2","r3","r0"])");
  // Taking r0 away and refreshing while still on the requests tab drops it from the seen list too,
  // which leaves r1 to r3 for the next step.
  module->receivedInvitations.pop_back();
  Refresh();
  // Away from the tab, a fourth invitation is the one new.
  Tap(popup->showFriendsListButton.button);
  // Four invitations against three seen ids leave one new. Since the friends tab is showing, the
  // refresh only counts and does not mark r4 as seen.
  module->receivedInvitations.push_back(TestSupport::Named("r4", "Dara"));
  Refresh();
  EXPECT_EQ(TopBadge(), "1");
  EXPECT_TRUE(Shows(popup->requestsListIndicator));
  EXPECT_EQ(TextOf(popup->requestsListIndicatorText), "1");
  Tap(popup->showRequestsListButton.button);
  EXPECT_EQ(Listed(*popup), (std::vector<std::string>{"r1", "r2", "r3", "r4"}));
  // Opening the tab stores r4 as seen, but the bar keeps its old count until the next refresh, as
  // with the first three.
  EXPECT_EQ(TopBadge(), "1");

  // Decline all rejects each invitation once, in list order.
  Tap(popup->declineAllButton);
  // All four must have arrived before the frames are read by index; the first and the last then
  // stand for the order.
  ASSERT_TRUE(WaitNet([&] { return server->Count("reject") == 4; }));
  const auto rejects = server->Frames("reject");
  EXPECT_EQ(rejects[0].payload["friend_id"].AsString(), "r1");
  EXPECT_EQ(rejects[3].payload["friend_id"].AsString(), "r4");
}

TEST_F(FriendsPopupTest, TheSeenListCountsOnlyReadableIdsAndForgetsInvitationsThatWentAway) {
  const std::vector<TarvoskCloud::User> three = {TestSupport::Named("r1"), TestSupport::Named("r2"),
                                                 TestSupport::Named("r3")};
  // What the device may hold: all three count as new unless it is an array
  // of ids.
  const struct {
    const char* stored;
    // How many of the three are new. The stored text is taken whole or not at all: in ["r1",2] the
    // number spoils the list, so even r1 is new and the count is 3. In the last case r1 and r3 are
    // seen, "gone" matches nobody, and only r2 is left.
    int32_t fresh;
  } cases[] = {
      {"", 3},
      {"not json", 3},
      {R"({"r1":true})", 3},
      {R"(["r1",2])", 3},
      {R"(["r1","r3","gone"])", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    VARNSaveLoadManager::Instance().SetString(Popup::SeenInvitesKey, c.stored);
    EXPECT_EQ(Popup::CanShowRequestsIndicator(&three, false), c.fresh);
    EXPECT_EQ(VARNSaveLoadManager::Instance().GetString(Popup::SeenInvitesKey, ""), c.stored) << "read only";
  }
  // No list gives 0 and, even with the flag set, leaves the stored ids alone: the next call still
  // finds r1 and r3 seen and returns 1, not 3.
  EXPECT_EQ(Popup::CanShowRequestsIndicator(nullptr, true), 0);

  // Seen, then r2 went away while the requests tab was looked at: when it
  // comes back it is new again.
  EXPECT_EQ(Popup::CanShowRequestsIndicator(&three, true), 1);
  // The call above returned 1 for r2 and then stored all three ids. Counting comes before storing,
  // or the opening of the tab would always report 0.
  EXPECT_EQ(Popup::CanShowRequestsIndicator(&three, false), 0);
  const std::vector<TarvoskCloud::User> withoutR2 = {three[0], three[2]};
  // With the flag set the stored list is replaced by the current ids, not added to. That is what
  // forgets r2.
  EXPECT_EQ(Popup::CanShowRequestsIndicator(&withoutR2, true), 0);
  EXPECT_EQ(VARNSaveLoadManager::Instance().GetString(Popup::SeenInvitesKey, ""), R"(["r1","r3"])");
  EXPECT_EQ(Popup::CanShowRequestsIndicator(&three, false), 1);
}

TEST_F(FriendsPopupTest, EachTabListsItsPeopleWithItsLookAndCounter) {
  Popup* popup = Open({Person("f1")}, {Person("r1")}, {Person("p1"), Person("p2")}, "{}", {Person("b1")});
  ASSERT_NE(popup, nullptr);
  struct Case {
    const char* name;
    Engine::Handle<Engine::UIItem> button;
    // A pointer to member, so one loop can check all four looks: the tab's own container must be
    // on and the other three off.
    Engine::Handle<Engine::GameObject> Line::*look;
    std::vector<std::string> ids;
    const char* counter;
  };
  // The popup opens on the friends tab, so that tab comes last and every tap is a real change. Its
  // "(1/50)" counts friends alone, although two sent invitations are pending; the limit on
  // accepting counts both.
  const Case cases[] = {
      {"pending", popup->showPendingListButton.button, &Line::pendingContainer, {"p1", "p2"}, "(2)"},
      {"blocked", popup->showBlackListButton.button, &Line::blackListContainer, {"b1"}, "(1)"},
      {"requests", popup->showRequestsListButton.button, &Line::inviteContainer, {"r1"}, "(1)"},
      {"friends", popup->showFriendsListButton.button, &Line::friendContainer, {"f1"}, "(1/50)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tap(c.button);
    // Also makes sure there are lines at all, since the loop over them below would pass on an
    // empty list.
    EXPECT_EQ(Listed(*popup), c.ids);
    EXPECT_EQ(TextOf(popup->counterLabel), c.counter);
    EXPECT_FALSE(Shows(popup->noDataAvailable));
    for (const auto& line : popup->entryObjects)
      for (auto look : {&Line::friendContainer, &Line::inviteContainer, &Line::pendingContainer, &Line::blackListContainer})
        EXPECT_EQ(Shows((*line).*look), look == c.look);
  }

  // The shop tab: its container, no counter, no lines.
  Tap(popup->showShopButton.button);
  EXPECT_TRUE(popup->entryObjects.empty());
  EXPECT_TRUE(Shows(popup->shopContainer));
  EXPECT_FALSE(popup->counterLabel->GetGameObject()->ActiveSelf());

  // A blocked line's unblock clears both block lists.
  Tap(popup->showBlackListButton.button);
  ASSERT_EQ(popup->entryObjects.size(), 1u);
  Tap(popup->entryObjects[0]->buttonBlackListCancel);
  // One tap sends two messages, one to the mailbox's topic and one to the friends' topic, even
  // though b1 was seeded in the mailbox alone.
  ASSERT_TRUE(WaitNet([&] { return server->Count("cancel_blacklist") == 2; }));
  EXPECT_EQ(server->Count("cancel_blacklist", "mailbox:0:me"), 1u);
  EXPECT_EQ(server->Count("cancel_blacklist", "friends:0:me"), 1u);
  EXPECT_EQ(server->Frames("cancel_blacklist", "friends:0:me")[0].payload["friend_id"].AsString(), "b1");
}

TEST_F(FriendsPopupTest, LinesStandOnlineFirstStrongestFirst63ApartAndTheListScrollsPastItsWindow) {
  // The seeded order differs from the sorted one. "off" has by far the highest power but is
  // offline, so it shows that being online is compared before power.
  std::vector<std::string> people = {Person("weak", true, 100), Person("off", false, 9000), Person("strong", true, 500),
                                     Person("plain", true)};
  // Six more make ten lines. Their tops alone span 9 * 63 = 567, more than the window of 312, so
  // there is something to scroll.
  for (const std::string& p : Ids("x", 6)) people.push_back(p);
  Popup* popup = Open(people);
  ASSERT_NE(popup, nullptr);
  const std::vector<std::string> listed = Listed(*popup);
  ASSERT_EQ(listed.size(), 10u);
  EXPECT_EQ((std::vector<std::string>(listed.begin(), listed.begin() + 4)),
            (std::vector<std::string>{"strong", "weak", "plain", "off"}))
      << "online first, with a power before without";
  for (size_t i = 0; i < 3; ++i)
    EXPECT_FLOAT_EQ(popup->entryObjects[i]->GetTransform()->LocalPosition().y, -10.0f - 63.0f * i);
  Engine::UIScrollArea* area = popup->scrollableArea.Get();
  // The content length is the part beyond the window, never below 0: the measured height less 312.
  EXPECT_FLOAT_EQ(area->ContentLength(), std::max(0.0f, area->MeasureContentLength() - 312));
  EXPECT_GT(area->ContentLength(), 0);

  // Unsorted, the service's order.
  remote.remote["_GAME_FRIENDS_SORT"] = "false";
  Refresh();
  EXPECT_EQ(Listed(*popup)[0], "weak");
  EXPECT_EQ(Listed(*popup)[1], "off");
}

TEST_F(FriendsPopupTest, ClaimAndSendIsCoveredWhileThereIsNothingToGiveOrCollect) {
  Popup* popup = Open({});
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(TextOf(popup->counterLabel), "(0/50)");
  EXPECT_TRUE(popup->entryObjects.empty());
  // An empty friends list does not bring up the no-data label; the claim-and-send area shows
  // there, covered.
  EXPECT_FALSE(Shows(popup->noDataAvailable));
  EXPECT_TRUE(Shows(popup->claimAndSendContainer));
  EXPECT_TRUE(popup->ClaimAndSendCovered()) << "no friends";

  struct Case {
    const char* name;
    std::vector<std::string> given, received;
    bool covered;
  };
  const Case cases[] = {
      {"every heart given, none to collect", {"a1", "b2"}, {}, true},
      {"every heart given, one new to collect", {"a1", "b2"}, {"b2"}, false},
      {"one heart still to give", {"a1"}, {}, false},
  };
  // Friends are put straight into the module, so that the given and received lists can be varied
  // without the server.
  module->friends = {TestSupport::Named<TarvoskCloud::Friends::Friend>("a1"),
                     TestSupport::Named<TarvoskCloud::Friends::Friend>("b2")};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    module->givenPoints = c.given;
    module->receivedPoints = c.received;
    Refresh();
    EXPECT_EQ(popup->ClaimAndSendCovered(), c.covered);
    for (const auto& line : popup->entryObjects) {
      SCOPED_TRACE(line->id);
      // Collecting and giving are independent. In the second case b2 has a heart to collect and
      // was already given one, while a1 was only given one.
      const bool toCollect = std::find(c.received.begin(), c.received.end(), line->id) != c.received.end();
      const bool given = std::find(c.given.begin(), c.given.end(), line->id) != c.given.end();
      EXPECT_EQ(line->pointsGetIsActive, toCollect);
      EXPECT_EQ(line->pointsSendIsActive, !given);
      EXPECT_EQ(line->getFriendPointsIcon->SpriteName(), toCollect ? "heartRecivedA" : "heartRecivedB");
      EXPECT_EQ(line->sendFriendPointsIcon->SpriteName(), given ? "heartSentB" : "heartSentA");
    }
  }
}

TEST_F(FriendsPopupTest, ClaimAndSendGivesToEveryoneNotGivenCollectsAllAndWaitsForTheAnswer) {
  Popup* popup = Open({Person("a1", true), Person("b2"), Person("c3")}, {}, {},
                      R"({"received_points":["a1","a1"],"given_points":["c3"]})");
  ASSERT_NE(popup, nullptr);
  // A known balance: the received list names a1 twice, which is two hearts, so 10 becomes 12. Of
  // the three friends c3 was already given, so two are left to give to.
  SharedManager::Sethearts(10);
  ASSERT_FALSE(popup->ClaimAndSendCovered());
  LogCapture log;
  // With the answers held back, the popup stays in its waiting state for as long as the checks
  // need. Otherwise a quick reply could end it first.
  server->HoldReplies(true);
  Tap(popup->claimAndSendButton);
  EXPECT_TRUE(log.Contains("Friends: hearts given to 2, collecting 2"));
  EXPECT_TRUE(popup->ClaimAndSendCovered()) << "covered at once";
  for (const auto& line : popup->entryObjects) {
    EXPECT_FALSE(line->pointsGetIsActive);
    EXPECT_FALSE(line->pointsSendIsActive);
  }
  // A second press while covered sends nothing more.
  Tap(popup->claimAndSendButton);
  // The line's own send button must be blocked by the same wait; a heart sent from here would show
  // up as a second give below.
  Tap(popup->entryObjects[0]->buttonSendFriendPoints);
  EXPECT_EQ(log.Count(Engine::LogType::Info, "Friends: hearts given to 2, collecting 2"), 1u);
  // Both pushes are in before they are counted; a moment more brings no
  // second one.
  ASSERT_TRUE(WaitNet([&] {
    return server->Count("give_friends_point") >= 1 && server->Count("collect_received_points") >= 1;
  }));
  Settle();
  EXPECT_TRUE(popup->ClaimAndSendCovered()) << "still waiting for the service";
  EXPECT_EQ(server->Count("give_friends_point"), 1u);
  EXPECT_EQ(server->Count("collect_received_points"), 1u);
  const auto gives = server->Frames("give_friends_point");
  // One message carries all receivers. a1 is named once despite its two received hearts, and c3 is
  // left out.
  EXPECT_EQ(gives[0].payload["friends_list"].ToJson(), R"(["a1","b2"])");

  server->HoldReplies(false);
  server->Release();
  ASSERT_TRUE(WaitNet([] { return SharedManager::hearts() == 12; })) << "the two collected hearts credited";
  Settle();
  // Everyone given, nothing left to collect: covered by the state now.
  EXPECT_TRUE(popup->ClaimAndSendCovered());
  EXPECT_EQ(TextOf(popup->heartsLabel), "12");
}

TEST_F(FriendsPopupTest, AcceptingAtTheLimitToastsAndLeavesTheButtons) {
  // 49 friends and one invitation sent reach the 50 of the default limit.
  Popup* popup = Open(Ids("f", 49), {Person("r1")}, {Person("p1")});
  ASSERT_NE(popup, nullptr);
  Tap(popup->showRequestsListButton.button);
  ASSERT_EQ(popup->entryObjects.size(), 1u);
  Line& line = *popup->entryObjects[0];
  // The message is static and could still hold an earlier toast, which would let the next check
  // pass without a new one.
  SharedManager::lastMessage.clear();
  Tap(line.buttonAccept);
  EXPECT_EQ(SharedManager::lastMessage, "You have too many friends and invitations");
  EXPECT_FLOAT_EQ(SharedManager::lastMessageTime, 2.5f);
  EXPECT_TRUE(line.buttonAccept->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(line.buttonDecline->GetGameObject()->ActiveSelf());
  // Gives a wrongly sent accept time to reach the server; without it the count of 0 would prove
  // nothing.
  Settle();
  EXPECT_EQ(server->Count("accept"), 0u);

  // 49 friends and one sent invitation make 50, which is below 51. The limit is read at each tap,
  // so the same line now accepts.
  remote.remote["_GAME_MAX_FRIENDS"] = "51";
  Tap(line.buttonAccept);
  // Both buttons go at the tap, before the service has answered.
  EXPECT_FALSE(line.buttonAccept->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(line.buttonDecline->GetGameObject()->ActiveSelf());
  ASSERT_TRUE(WaitNet([&] { return server->Count("accept") == 1; }));
}

TEST_F(FriendsPopupTest, TheAvatarTextNamesPictureFrameAndVipBadgeAndOneThatDoesNotReadIsIgnored) {
  Popup* popup = Open({Person("a", true, 30, "x-3,2,7"), Person("b", true, 20, "x4,oops"), Person("c", true, 10),
                       Person("d", true, 5, "x4")});
  ASSERT_NE(popup, nullptr);
  // The falling powers 30, 20, 10 and 5 fix the order, so the indexes used below mean a, b, c and
  // d.
  ASSERT_EQ(Listed(*popup), (std::vector<std::string>{"a", "b", "c", "d"}));
  const Line& a = *popup->entryObjects[0];
  // "x-3,2,7" reads as picture, frame and VIP level. The minus picks the Simple pictures, so -3
  // gives playerAvatarSimple3 while the 4 of "x4" gives playerAvatar4. Frame 2 has the sprite
  // numbered 1.
  EXPECT_EQ(a.avatar->SpriteName(), "playerAvatarSimple3");
  EXPECT_TRUE(a.avatarFrame->GetGameObject()->ActiveSelf());
  EXPECT_EQ(a.avatarFrame->SpriteName(), "playerAvatarFrameType1");
  EXPECT_TRUE(Shows(a.vipBadge));
  EXPECT_EQ(TextOf(a.vipLvl), "7");
  EXPECT_TRUE(Shows(a.powerContainer));
  EXPECT_EQ(TextOf(a.powerLabel), "30");
  EXPECT_TRUE(Shows(a.onlineStatus));
  EXPECT_FALSE(Shows(a.offlineStatus));
  // b's "x4,oops" has a good first part, but one bad part discards the whole text, so b must look
  // like c, who has no avatar text.
  for (const Line* line : {popup->entryObjects[1].Get(), popup->entryObjects[2].Get()}) {
    SCOPED_TRACE(line->id);
    EXPECT_EQ(line->avatar->SpriteName(), "playerAvatarSimple1") << "the template's avatar";
    EXPECT_FALSE(line->avatarFrame->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Shows(line->vipBadge));
  }
  // A readable avatar without a VIP colour gives the name the lines' own
  // colour; an unreadable one leaves it as the template has it.
  const Line& d = *popup->entryObjects[3];
  EXPECT_EQ(d.avatar->SpriteName(), "playerAvatar4");
  EXPECT_EQ(d.name->Color(), *VARNUtils::HexStringToColor("D5ECFEFF"));
  EXPECT_EQ(popup->entryObjects[1]->name->Color(), popup->entryObjects[2]->name->Color());
  EXPECT_NE(popup->entryObjects[1]->name->Color(), d.name->Color());
}

TEST_F(FriendsPopupTest, TheShopTimerReadsTheDaysTimeLeftInsideTheNewContentText) {
  Popup* popup = Open({});
  ASSERT_NE(popup, nullptr);
  Tap(popup->showShopButton.button);
  const struct {
    // Seconds left in the day. 3725 is 3600 + 2 * 60 + 5: with hours to show, the odd seconds are
    // dropped and the minutes take two digits. At 0 the phrase replaces the whole sentence and is
    // not put inside it.
    int32_t left;
    const char* time;
    const char* label;
  } cases[] = {
      {3725, "1h 02m", "New items in 1h 02m"},
      {59, "59s", "New items in 59s"},
      {0, "LAST CHANCE!", "LAST CHANCE!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.left);
    // Set by hand and followed by a direct call, so the result does not depend on the clock or on
    // a timer tick.
    OPLUX::MultiplayerState::remainingDayTime = c.left;
    popup->SetAvailabilityTime();
    EXPECT_EQ(popup->nextItemsTimerText, c.time);
    EXPECT_EQ(TextOf(popup->labelNextItemsTimer), c.label);
  }
}

TEST_F(FriendsPopupTest, TheBackKeyClosesThePopupAndAConnectionGoneClosesItToo) {
  Popup* popup = Open({Person("a1")});
  ASSERT_NE(popup, nullptr);
  // A handle turns false once its object is destroyed, while the raw pointer would dangle. After
  // the exit only the handle may be used.
  Engine::Handle<Popup> handle(popup);
  auto* back = VARNBackButtonManager::Instance();
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->LockCounter(), 0) << "the key is given back once the entrance is over";
  back->PerformBack();
  // The flag is set at once but the object lives on through its exit, so reading it through the
  // raw pointer is still valid here.
  EXPECT_TRUE(popup->hide);
  EXPECT_GT(back->LockCounter(), 0) << "held through the exit";
  Host().StepSeconds(1.0);
  EXPECT_FALSE(handle) << "destroyed on hide";
  EXPECT_EQ(back->LockCounter(), 0) << "and given back once hidden";

  // Opened through the manager and not with Open(), which would seed and connect a second time.
  popups->ShowFriendsPopup();
  ASSERT_TRUE(Host().RunUntil([&] { return Shown() && Shown()->setupFinished; }, 200));
  Engine::Handle<Popup> second(Shown());
  // The data on screen belongs to "me". After the refresh the popup finds another player id and
  // closes itself, without any key pressed.
  OPLUX::PlayerProfile::SetPlayerId("someone-else");
  Refresh();
  Host().StepSeconds(1.0);
  EXPECT_FALSE(second) << "another account's data is never shown";
}

}  // namespace
}  // namespace Quenthal::Testing
