#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "balance/types/EnumClass.h"
#include "combat/records/CurrentFight.h"
#include "config/PM_RemoteParameters.h"
#include "engine/core/GameObject.h"
#include "state/SharedManager.h"
#include "state/SharedManagerNeighbours.h"
#include "tests/app/popups/PopupFixture.h"
#include "tests/support/RemoteParametersFake.h"

namespace {

using Quenthal::SharedManager;

// The central state asks for these popups without knowing the popup
// manager; building the game's popup manager must give it the way to them.
// With no locale running, the texts are their keys.
class StatePopups : public PopupTests::PopupFixture {
 protected:
  std::string FrontBody() const {
    Quenthal::PopupController* p = Front();
    return p && p->Body ? p->Body->TextMesh()->Text() : std::string();
  }
  Quenthal::Testing::RemoteParametersFake remote;
};

TEST_F(StatePopups, TheStatesPopupsReachThePopupManager) {
  struct Case {
    const char* name;
    std::function<void()> ask;
    const char* titleKey;
    const char* bodyHas;
  };
  const Case cases[] = {
      {"maintenance", [] { EXPECT_FALSE(SharedManager::CheckIfCanEnterPvPAndClans(true, false)); },
       "ID_SERVER_MAINTENANCE_TITLE", "ID_SERVER_MAINTENANCE_UNTIL_UTC"},
      {"no internet", [] { SharedManager::ShowNoInternetPopup(); }, "ID_MULTIPLAYER_ERROR_TITLE", "ID_INTERNET_NOT_REACHABLE"},
  };
  remote.remote["_GAME_MAINTENANCE_TIME_UNTIL_UTC"] = "2031-01-02 03:00";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.ask();
    Settle();
    ASSERT_NE(Front(), nullptr);
    EXPECT_EQ(FrontTitle(), Upper(c.titleKey));
    EXPECT_NE(FrontBody().find(c.bodyHas), std::string::npos) << FrontBody();
    CloseFront();
    EXPECT_EQ(Front(), nullptr);
  }
}

// Confirming the no-internet question starts the offline training (not a
// hero trial); cancelling only closes it.
TEST_F(StatePopups, ConfirmingTheNoInternetQuestionStartsTheOfflineTraining) {
  // The game has loaded: the fight starts at once, not after a fresh start.
  Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
  for (bool confirm : {false, true}) {
    SCOPED_TRACE(confirm ? "confirm" : "cancel");
    Quenthal::CurrentFight::CurrentGameType = Quenthal::GameType::ArenaBattle;
    SharedManager::ShowNoInternetPopup();
    Settle();
    Click(Front(), confirm ? 1 : 0);
    Settle();
    EXPECT_EQ(SharedManager::IsOfflineGameMode, confirm);
    EXPECT_EQ(Quenthal::CurrentFight::CurrentGameType,
              confirm ? Quenthal::GameType::QuickMatch : Quenthal::GameType::ArenaBattle);
  }
  EXPECT_FALSE(SharedManager::IsTraining);
}

// The start-up's maintenance gate: its popup comes again each time it is
// closed while the maintenance is still announced.
TEST_F(StatePopups, TheStartUpsMaintenancePopupRetriesWhenClosed) {
  remote.remote["_GAME_SERVER_MAINTENANCE_ON_GAME_START"] = "true";
  remote.remote["_GAME_MAINTENANCE_TIME_UNTIL_UTC"] = "10:00";
  SharedManager* shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
  shared->PerformSetup();
  for (int shown = 0; shown < 2; ++shown) {
    SCOPED_TRACE(shown);
    Settle();
    ASSERT_NE(Front(), nullptr);
    EXPECT_EQ(FrontTitle(), Upper("ID_SERVER_MAINTENANCE_TITLE"));
    CloseFront();
  }
  EXPECT_FALSE(SharedManager::isSaveReloaded);
}

// The player must learn why an online feature stays shut, so the window is
// told whatever the caller asked.
TEST_F(StatePopups, AMaintenanceCheckThatAsksForNoPopupStillTellsTheWindow) {
  remote.remote["_GAME_MAINTENANCE_TIME_UNTIL_UTC"] = "2031-01-02 03:00";
  EXPECT_FALSE(SharedManager::CheckIfCanEnterPvPAndClans(false, false));
  Settle();
  ASSERT_NE(Front(), nullptr);
  EXPECT_EQ(FrontTitle(), Upper("ID_SERVER_MAINTENANCE_TITLE"));
  CloseFront();
}

TEST_F(StatePopups, AnInformationPopupKeepsItsTextsAndOrderAndTellsWhenItHasClosed) {
  using Quenthal::SharedManagerNeighbours;
  EXPECT_EQ(SharedManagerNeighbours::CurrentPopupType(), -1) << "none shows";
  float depth[2] = {0, 0};
  for (bool forced : {false, true}) {
    SCOPED_TRACE(forced ? "forced order" : "queue order");
    int hidden = 0;
    SharedManagerNeighbours::ShowInformationPopup(
        Quenthal::StateInformationPopup{"Title", "The body {0}", "10:00", "Retry", true, forced, [&] { ++hidden; }});
    Settle();
    ASSERT_NE(Front(), nullptr);
    EXPECT_EQ(FrontTitle(), "Title") << "a key without a text shows as itself";
    EXPECT_EQ(FrontBody(), "The body 10:00");
    EXPECT_EQ(SharedManagerNeighbours::CurrentPopupType(), static_cast<int32_t>(Quenthal::EnumPopup::Information));
    depth[forced] = Front()->GetTransform()->LocalPosition().z;
    EXPECT_EQ(hidden, 0);
    CloseFront();
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(SharedManagerNeighbours::CurrentPopupType(), -1);
  }
  EXPECT_LT(depth[1], depth[0]) << "a forced popup stands in front of the queue's";
}

}  // namespace
