// The realm list of a new profile: its rows, which realms this player may
// move to under the remote switches, a young realm's protection time, the
// empty list, and a choice for a slot the data service does not hold.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/ui/TextMesh.h"
#include "net/server/MultiplayerState.h"
#include "screens/heroes/ProfilesPopupController.h"
#include "screens/heroes/RealmsPopupController.h"
#include "state/SharedManager.h"
#include "state/SharedManagerNeighbours.h"
#include "core/Core.h"
#include "data/IDataService.h"
#include "tests/app/popups/PopupFixture.h"
#include "tests/screens/league/LeagueServerFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/ShippedCoreHost.h"

namespace {

using namespace Quenthal;
using Realm = OPLUX::GetAllRealmsArgs::Realm;

// The server time these tests run at, in seconds. It is far more than 90 days (7,776,000 s), so
// every opening time worked out from it stays positive.
constexpr int32_t kNow = 400000000;
constexpr int32_t kDay = 86400;

// Opens the realm list with a fixed server time and scripted remote switches. A test sets the
// player first and then fills the list, because a row's buttons and labels are settled when
// SetRealms builds it.
class RealmsPopup : public PopupTests::PopupFixture {
 protected:
  void SetUp() override {
    PopupFixture::SetUp();
    core = std::make_unique<Testing::ShippedCoreHost>(host);
    ASSERT_TRUE(core->Started());
    remote = std::make_unique<Testing::RemoteParametersFake>();
    OPLUX::MultiplayerState::currentTime = kNow;
    popups->ShowRealmsPopup();
    Settle();
    StepSeconds(0.6);
    ASSERT_NE(Front(), nullptr);
    screen = Front()->GetComponent<RealmsPopupController>();
    ASSERT_NE(screen, nullptr);
  }
  void TearDown() override {
    // Server time and the selected key are static, so both are put back for the next test.
    OPLUX::MultiplayerState::currentTime = 0;
    ProfilesPopupController::selectedProfileKey.clear();
    // The managers are destroyed and stepped away while the remote fake and the core still exist.
    // Those two then go in the reverse of the order they were made.
    Engine::Object::Destroy(managersObject);
    host.Step();
    remote.reset();
    core.reset();
    PopupFixture::TearDown();
  }
  VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }
  // Writes the three saved values that decide who may move: the current realm, how often it was
  // changed and when the game was first started. By default the first start is now, so no time to
  // move has run out.
  void Player(int32_t realm, int32_t changes, int32_t firstStart = kNow) {
    Save().SetIntFromCore("realmId", realm);
    Save().SetIntFromCore("realmChangedCount", changes);
    Save().SetIntFromCore("START_GAME", firstStart);
  }
  // Rows for realms 0 to count-1, each opened at `opened`.
  void Show(int32_t count, int32_t opened = 0) {
    // The ids count from 0 as text. With the default opening time of 0 a realm is over 4,600 days
    // old at kNow, well past the 90 days of protection.
    OPLUX::GetAllRealmsArgs reply;
    for (int32_t i = 0; i < count; ++i) reply.realms.push_back({"Realm", std::to_string(i), 100, opened});
    screen->SetRealms(&reply);
    ASSERT_EQ(screen->entries.size(), static_cast<size_t>(count));
  }
  static bool Shown(const Engine::Component* part) { return part && part->GetGameObject()->ActiveSelf(); }
  static bool Shown(const Engine::GameObject* object) { return object && object->ActiveSelf(); }
  static std::string Text(const RealmEntry::Label* label) { return label->TextMesh()->Text(); }
  // Which rows offer their select button.
  std::vector<bool> Selectable() const {
    std::vector<bool> shown;
    for (const auto& entry : screen->entries) shown.push_back(Shown(entry->selectButton.Get()));
    return shown;
  }

  std::unique_ptr<Testing::ShippedCoreHost> core;
  std::unique_ptr<Testing::RemoteParametersFake> remote;
  RealmsPopupController* screen = nullptr;
};

// Row i stands 52 * i below the first, so the third is at -104. Names count from 1 although the
// ids count from 0. The last row of the reply is the recommended one, whatever its population.
TEST_F(RealmsPopup, RowsStand52ApartAndOnlyTheLastIsRecommendedAndGreen) {
  Player(0, 0);
  Show(3);
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    RealmEntry* row = screen->entries[i].Get();
    EXPECT_EQ(row->GetTransform()->LocalPosition(), (Engine::Vector3{0, -52.0f * static_cast<float>(i), -0.5f}));
    EXPECT_EQ(Text(row->nameLabel.Get()), VARNPopupManager::LocalizedFormat("ID_REALM_NUMBER", std::to_string(i + 1)));
    const bool last = i == 2;
    EXPECT_EQ(Shown(row->recomendedLabel.Get()), last);
    if (last) {
      EXPECT_EQ(Text(row->recomendedLabel.Get()), VARNPopupManager::Localized("ID_REALM_RECOMMENDED"));
      EXPECT_TRUE(row->recomendedLabel->AreOutlinesEnabled()) << "outlined once shown";
    }
    EXPECT_EQ(row->nameLabel->Color(), last ? Engine::Color(0x29 / 255.0f, 0xFD / 255.0f, 0x2F / 255.0f, 1)
                                            : Engine::Color::white());
  }
  EXPECT_FALSE(Shown(screen->loading.Get()));
  EXPECT_FALSE(Shown(screen->noDataLabel.Get()));
}

// The player's own realm can be selected in all five cases; the switches only decide about the
// others. A move is refused after one change when paid changes are off, when old players may not
// move, or when the time to move has passed. With 86400 seconds allowed, a first start two days
// ago is too late and one an hour ago is in time.
TEST_F(RealmsPopup, WhoMayMoveWhereFollowsTheRemoteSwitchesAndTheTimeSinceTheFirstStart) {
  const struct {
    const char* name;
    int32_t realm, changes, firstStart;
    std::map<std::string, std::string, std::less<>> remote;
    std::vector<bool> selectable;  // realms 0, 1, 2
  } cases[] = {
      {"defaults, realm 0, never moved", 0, 0, kNow, {}, {true, true, true}},
      {"moved once, paid change off", 1, 1, kNow, {{"_GAME_ENABLED_PAID_REALM_CHANGE", "false"}},
       {false, true, false}},
      {"old players may not move", 0, 0, kNow, {{"_GAME_ENABLE_REALM_CHANGE_FOR_OLD_PLAYERS", "false"}},
       {true, false, false}},
      {"a day to move, first start two days ago", 0, 0, kNow - 2 * kDay, {{"_GAME_TIME_TO_REALM_CHANGE", "86400"}},
       {true, false, false}},
      {"a day to move, first start an hour ago", 0, 0, kNow - 3600, {{"_GAME_TIME_TO_REALM_CHANGE", "86400"}},
       {true, true, true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Replaces the whole set of switches, so none carries over from the case before.
    remote->remote = c.remote;
    Player(c.realm, c.changes, c.firstStart);
    Show(3);
    EXPECT_EQ(Selectable(), c.selectable);
    for (const auto& entry : screen->entries) {
      EXPECT_FALSE(Shown(entry->protectionLabel.Get()));
      // The colour follows the select button alone: the player's own realm gets otherRealmColor
      // here too, as long as it can be selected.
      EXPECT_EQ(entry->bg->GetColor(), Shown(entry->selectButton.Get()) ? entry->otherRealmColor : entry->lockedRealmColor);
    }
  }
}

// Protection lasts 90 days from a realm's opening and closes it to players of other realms. The
// time left is 90 days minus openedAgo: 89 days ago leaves "1" under the days text, and shorter
// rests read "5h" or "30m". Five minutes leave the parameter empty.
TEST_F(RealmsPopup, AYoungRealmShowsTheProtectionLeft) {
  const struct {
    int32_t openedAgo;
    const char* key;
    const char* parameter;
  } cases[] = {
      {89 * kDay, "ID_DAYS_PROTECTION_PARAM", "1"},
      {90 * kDay - 30 * 60, "ID_PROTECTION_PARAM", "30m"},
      {90 * kDay - 5 * 3600, "ID_PROTECTION_PARAM", "5h"},
      {90 * kDay - 5 * 60, "ID_PROTECTION_PARAM", ""},
  };
  remote->remote = {{"_GAME_ENABLE_REALM_PROTECTION", "true"}};
  // A player who never moved could enter both realms, so only the protection can close realm 1
  // below.
  Player(0, 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.openedAgo);
    Show(2, kNow - c.openedAgo);
    RealmEntry* other = screen->entries[1].Get();
    EXPECT_FALSE(Shown(other->selectButton.Get()));
    ASSERT_TRUE(Shown(other->protectionLabel.Get()));
    std::string expected = VARNPopupManager::LocalizedFormat(c.key, c.parameter);
    // The label drops the space an empty parameter leaves at the end.
    while (!expected.empty() && expected.back() == ' ') expected.pop_back();
    EXPECT_EQ(Text(other->protectionLabel.Get()), expected);
    EXPECT_EQ(other->bg->GetColor(), other->lockedRealmColor);
    EXPECT_TRUE(Shown(screen->entries[0]->selectButton.Get())) << "the player's own realm stays open";
  }
  // At exactly 90 days the protection has ended, so the limit itself counts as over.
  Show(2, kNow - 90 * kDay);
  EXPECT_EQ(Selectable(), (std::vector<bool>{true, true})) << "protection over";
}

TEST_F(RealmsPopup, NoRealmsShowTheNoteAndEmptyTheList) {
  // SetUp has already opened the popup, and with no reply it shows the note before a test fills
  // it.
  EXPECT_TRUE(Shown(screen->noDataLabel.Get())) << "no game server answers on the desktop";
  Player(0, 0);
  // Rows must exist first, or the calls below would have nothing to clear.
  Show(2);
  EXPECT_FALSE(Shown(screen->noDataLabel.Get()));
  // A reply without realms and no reply at all must end the same way. The second pass also starts
  // from a list that is already empty.
  for (const bool withReply : {true, false}) {
    // Made anew on each pass, so the message must be logged by that pass's own call.
    Testing::LogCapture log;
    OPLUX::GetAllRealmsArgs empty;
    screen->SetRealms(withReply ? &empty : nullptr);
    // Lets the removed rows leave the container before its children are counted.
    host.Step();
    EXPECT_TRUE(screen->entries.empty());
    EXPECT_EQ(screen->entriesContainer->ChildCount(), 0);
    EXPECT_TRUE(Shown(screen->noDataLabel.Get()));
    EXPECT_FALSE(Shown(screen->loading.Get()));
    EXPECT_EQ(screen->entriesScrollableArea->ContentLength(), 0.0f);
    EXPECT_TRUE(log.Contains("No data."));
  }
}

// The slot is checked before anything is stored. For an unknown key the click logs one error, and
// the forced realm, the reload and the open popup are left alone.
TEST_F(RealmsPopup, AChoiceForASlotTheDataServiceLacksStoresAndSwitchesNothing) {
  int reloads = 0;
  // Takes the place of the reload into the hub, so a click is only counted. The counter is
  // declared first because the entry's function holds a reference to it.
  NeighbourEntry<void(std::function<Engine::Routine()>)> reload{
      SharedManagerNeighbours::ReloadIntoHub, [&](std::function<Engine::Routine()>) { ++reloads; }};
  // Realm 1 must be open to this player, because the clicks below use its select button.
  Player(0, 0);
  Show(2);
  Save().SetString("ForceRealm", "");
  ProfilesPopupController::selectedProfileKey = "Profile07";
  {
    Testing::LogCapture log;
    screen->entries[1]->selectButton->SimulateClick();
    EXPECT_EQ(Save().GetString("ForceRealm", ""), "");
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
    EXPECT_EQ(reloads, 0);
    EXPECT_EQ(Front()->GetComponent<RealmsPopupController>(), screen) << "still open";
  }
  // A slot the data service holds takes the realm and reloads the game.
  ProfilesPopupController::selectedProfileKey = Orvandel::Core::Data()->CurrentProfileKey();
  // A new capture, so the error from the refused choice is not counted against this one.
  Testing::LogCapture log;
  screen->entries[1]->selectButton->SimulateClick();
  // The forced realm is the id of the chosen row, as text.
  EXPECT_EQ(Save().GetString("ForceRealm", ""), "1");
  EXPECT_EQ(reloads, 1);
  EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
  // Cleared so that the forced realm cannot reach a later test.
  Save().SetString("ForceRealm", "");
}

TEST_F(RealmsPopup, CancelClosesTheList) {
  screen->buttonCancel->SimulateClick();
  Settle();
  StepSeconds(0.6);
  EXPECT_EQ(Front(), nullptr);
  EXPECT_FALSE(back->isLocked());
}

}  // namespace

namespace {

using namespace Quenthal;

// The list against the loopback game server.
class RealmsFromServer : public LeagueTests::LeagueServerFixture {
 protected:
  // Starts the server with its GetAllRealms answer before any client object exists. SharedManager
  // is added last, because its set-up runs against the session just issued.
  void SetUp() override {
    Engine::RunWideState::Reset();
    PopupFixture::SetUp();
    StartWith("GetAllRealms");
    // As if the client had started its session with this server.
    OPLUX::Configuration::SetSessionId(fake->IssueSession());
    Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    // The wait has a limit, so a set-up that never completes fails the test instead of hanging it.
    ASSERT_TRUE(host.RunUntil([] { return SharedManager::IsSetupComplete; }, 400));
  }
  // Opening the popup sends the request, so a test scripts its reply before calling this. It
  // returns without waiting for that reply; the caller waits with WaitNet.
  RealmsPopupController* Open() {
    popups->ShowRealmsPopup();
    Settle();
    PopupController* front = Front();
    return front ? front->GetComponent<RealmsPopupController>() : nullptr;
  }
};

// The rows keep the order of the reply, so "B" is last and carries the recommendation. One
// exchange shows that the entrance asks once.
TEST_F(RealmsFromServer, TheEntranceAsksForTheRealmsAndTheReplyBuildsTheRows) {
  fake->Script("GetAllRealms", Fake::Reply::Success(
                                   R"({"realms":[{"name":"A","id":"0","population":10,"creation_date":1},)"
                                   R"({"name":"B","id":"1","population":20,"creation_date":2}]})"));
  RealmsPopupController* screen = Open();
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(WaitNet([&] { return screen->entries.size() == 2; }));
  EXPECT_EQ(fake->ExchangeCount("GetAllRealms"), 1u);
  EXPECT_EQ(screen->entries[1]->realm.id, "1");
  EXPECT_TRUE(screen->entries[1]->recomendedLabel->GetGameObject()->ActiveSelf());
  // The loading sign may be gone or merely hidden; both count as finished.
  EXPECT_FALSE(screen->loading && screen->loading->ActiveSelf());
}

TEST_F(RealmsFromServer, AReplyWithoutRealmsShowsTheNote) {
  fake->Script("GetAllRealms", Fake::Reply::Success(R"({"realms":[]})"));
  RealmsPopupController* screen = Open();
  ASSERT_NE(screen, nullptr);
  // The list is empty before the reply as well, so the wait watches the note instead of the rows.
  ASSERT_TRUE(WaitNet([&] { return screen->noDataLabel->ActiveSelf(); }));
  EXPECT_TRUE(screen->entries.empty());
  EXPECT_FALSE(screen->loading && screen->loading->ActiveSelf());
}

}  // namespace
