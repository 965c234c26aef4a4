// The survival tower screen as its template builds it: the floors, the
// fight button by tickets, the first-clear and daily slots' layouts, the
// daily countdown and claim, and the buttons held back while the back key
// is locked.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "balance/utils/SurvivalTowerManager.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "net/server/MultiplayerState.h"
#include "screens/modes/tower/SurvivalTowerGrants.h"
#include "screens/modes/tower/SurvivalTowerPopupController.h"
#include "state/SharedManager.h"
#include "tests/app/popups/PopupFixture.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/RemoteParametersFake.h"

namespace Quenthal {
namespace {

using PopupTests::PopupFixture;
using Tower = SurvivalTowerManager;
using Screen = SurvivalTowerPopupController;

// The fixture opens the tower popup over a host with a cloud save, the shared game state and the
// tower's registered grants, and gives the tower six blank floors. A test writes the floors,
// tickets or daily flag it needs and then calls Open. Data changed behind an open screen shows
// only after SetupTower redraws it or InvokeTimer ticks, so the tests call one of them before
// checking again.
class SurvivalTowerScreen : public PopupFixture {
 protected:
  void SetUp() override {
    PopupFixture::SetUp();
    cloud.emplace(host);
    cloud->data->canSave = true;
    Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    RegisterSurvivalTowerGrants();
    tower = Tower::Instance();
    // After the game state's set-up, which applies the shipped floors.
    Step();
    // Blank floors leave every reward slot hidden until a test fills it. Assigned before the Step
    // above, they would be overwritten by the shipped ones.
    tower->floorsData.assign(6, Tower::floorData{});
  }
  void TearDown() override {
    // The day's remaining time is static, so a value left here would reach the next test.
    OPLUX::MultiplayerState::remainingDayTime = 0;
    // The cloud save was built on the host, so it goes before the base fixture takes its own
    // set-up down.
    cloud.reset();
    PopupFixture::TearDown();
  }
  // The screen opened as the modes map opens it, its entrance over.
  Screen* Open() {
    popups->ShowSurvivalTowerPopup();
    // The wait ends once the tower is in front, its entrance tween is over and the back key is
    // free; a tap made earlier could be ignored. A timeout fails this expectation but still
    // returns, perhaps with null, so callers assert the pointer before using it.
    EXPECT_TRUE(host.RunUntil(
        [this] { return Shown() && !Shown()->tweensController->isTweening && !back->isLocked(); }, 200));
    return Shown();
  }
  // Null both when no popup is in front and when the front one is of another kind, so a picker or
  // leaderboard on top hides the tower from this lookup.
  Screen* Shown() const {
    PopupController* front = Front();
    return front ? front->GetComponent<Screen>() : nullptr;
  }
  // Reads the object's own flag and not its parents', so a shown slot inside a hidden container
  // still counts. An empty handle counts as hidden.
  static bool Active(const Engine::Handle<Engine::GameObject>& object) { return object && object->ActiveSelf(); }
  static float X(const Engine::Handle<Engine::GameObject>& object) {
    return object->GetTransform()->LocalPosition().x;
  }
  // The x of each shown slot, in slot order.
  static std::vector<float> ShownAt(const std::array<Screen::Slot, 4>& slots) {
    // Hidden slots add no entry, so one comparison checks both how many slots are shown and where
    // they stand.
    std::vector<float> xs;
    for (const Screen::Slot& slot : slots)
      if (Active(slot.first)) xs.push_back(X(slot.first));
    return xs;
  }

  Testing::RemoteParametersFake remote;
  // Optional because it needs the host, and so that TearDown can drop it ahead of the base
  // fixture.
  std::optional<Testing::CloudSaveCore> cloud;
  Tower* tower = nullptr;
};

TEST_F(SurvivalTowerScreen, OnTheFirstFloorNoFloorIsDrawnBelowAndTheFloorsCountFromOne) {
  // Floors are stored from zero and labelled from one: index 0 reads "1st", with the floor above
  // it as "2nd", and index 2 below reads "3rd".
  tower->SetcurrentFloor(0);
  Screen* screen = Open();
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(Active(screen->bottomFloorContainer));
  EXPECT_EQ(screen->floorLabel[0]->Parameters(), std::vector<std::string>{"1st"});
  EXPECT_EQ(screen->floorLabel[1]->Parameters(), std::vector<std::string>{"2nd"});
  EXPECT_FALSE(Active(screen->dailyRewardContainer)) << "nothing passed, nothing daily";
  EXPECT_EQ(screen->currentBonus->LocalizedStringKey(), "ID_NONE") << "a floor without a class group";

  tower->SetcurrentFloor(2);
  screen->SetupTower();
  EXPECT_TRUE(Active(screen->bottomFloorContainer));
  EXPECT_EQ(screen->floorLabel[0]->Parameters(), std::vector<std::string>{"3rd"});
}

TEST_F(SurvivalTowerScreen, WithoutTicketsTheFightButtonLooksDisabledAndOpensNothing) {
  tower->SetTickets(0);
  Screen* screen = Open();
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(Active(screen->buttonFight_Active));
  EXPECT_TRUE(Active(screen->buttonFight_Inactive));
  EXPECT_EQ(screen->ticketsLabel->labelController.nonLocalizedText, "0/3");
  // Raising the event directly gets past the button's disabled look, so the refusal has to come
  // from the click's handler.
  screen->buttonFight->OnClick.Raise();
  // A few frames give a wrongly requested popup time to appear before the check.
  Step(5);
  EXPECT_TRUE(Settled()) << "no hero picker asked for";

  tower->SetTickets(2);
  screen->SetupTower();
  EXPECT_TRUE(Active(screen->buttonFight_Active));
  screen->buttonFight->OnClick.Raise();
  // The picker may still be queued or already be coming up; either state passes.
  EXPECT_FALSE(popups->Queue().empty() && !popups->IsWhileShowing()) << "the picker comes";
}

TEST_F(SurvivalTowerScreen, TheFirstClearSlotsShownAreLaidOutInOrder) {
  // A reference into the tower's own list, so the later edits reach the data that SetupTower
  // reads. It holds as long as the list is not assigned again.
  Tower::floorData& floor = tower->floorsData[0];
  floor.firstDiamonds = 5;
  floor.firstToms = 3;
  floor.tomType = EnchantmentType::Fire;
  Screen* screen = Open();
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(Active(screen->rewards[0].first)) << "no gold";
  EXPECT_FALSE(Active(screen->rewards[3].first)) << "no chest";
  // Slots run gold, diamonds, books, chest. The spacing depends on how many are shown, but the row
  // keeps its centre: -35 and 75 have their middle at 20, as do -85 and 125 for four slots.
  EXPECT_EQ(ShownAt(screen->rewards), (std::vector<float>{-35, 75}));
  EXPECT_EQ(screen->rewards[1].second->labelController.nonLocalizedText, "5");
  EXPECT_EQ(screen->spriteBook->SpriteName(), "bookOfFire");

  floor.firstGold = 100;
  floor.firstChest = EnumChestType::Big;
  screen->SetupTower();
  EXPECT_EQ(ShownAt(screen->rewards), (std::vector<float>{-85, -15, 55, 125}));
  EXPECT_EQ(screen->spriteChest->SpriteName(), "chestBig");
}

TEST_F(SurvivalTowerScreen, TheDailyRewardOfThePassedFloorsIsLaidOutByWhatItHolds) {
  tower->floorsData[0].tomType = EnchantmentType::Lightning;
  tower->floorsData[0].dailyToms = 2;
  tower->floorsData[1].tomType = EnchantmentType::Ice;
  tower->floorsData[1].dailyToms = 1;
  tower->floorsData[1].dailyGold = 400;
  // Standing on floor 2 means that floors 0 and 1 are passed, and the daily reward gathers from
  // both: lightning books from the first, ice books and gold from the second.
  tower->SetcurrentFloor(2);
  Screen* screen = Open();
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(Active(screen->dailyRewardContainer));
  EXPECT_EQ(ShownAt(screen->dailyRewards), (std::vector<float>{-25, 45})) << "lightning and ice";
  EXPECT_TRUE(Active(screen->dailyRewards[2].first));
  // Coins and ingots are placed apart from the book slots. Coins alone stand at 22; with ingots
  // the two move to -32 and 76, whose middle is again 22.
  EXPECT_FLOAT_EQ(X(screen->coinsObject), 22) << "gold alone";
  EXPECT_FALSE(Active(screen->inglotsObject));

  tower->floorsData[1].dailyIngots = 7;
  screen->SetupTower();
  EXPECT_FLOAT_EQ(X(screen->coinsObject), -32);
  EXPECT_FLOAT_EQ(X(screen->inglotsObject), 76);
}

TEST_F(SurvivalTowerScreen, TheCountdownReadsTheTimeLeftAndAClaimTurnsToItAtOnce) {
  tower->SetcurrentFloor(1);
  tower->floorsData[0].dailyGold = 50;
  tower->SetdailyRewardsReadyForCollect(1);
  // Set before the screen opens, because the countdown takes its start from this value.
  OPLUX::MultiplayerState::remainingDayTime = 3 * 3600;
  Screen* screen = Open();
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(Active(screen->claimContainer));
  EXPECT_FALSE(Active(screen->nextRewardContainer));

  // Taken before the claim, so the checks measure the 50 paid by floor 0 whatever the starting
  // balance is.
  const float gold = SharedManager::Instance()->Gold();
  screen->buttonClaim->OnClick.Raise();
  EXPECT_EQ(tower->dailyRewardsReadyForCollect(), 0);
  EXPECT_FLOAT_EQ(SharedManager::Instance()->Gold(), gold + 50);
  EXPECT_FALSE(Active(screen->claimContainer));
  EXPECT_TRUE(Active(screen->nextRewardContainer)) << "the countdown at once";
  // A tap that reaches the hidden claim pays nothing more.
  screen->buttonClaim->OnClick.Raise();
  EXPECT_FLOAT_EQ(SharedManager::Instance()->Gold(), gold + 50);
  // The claim reloads 10800 seconds from the server day and takes one tick off immediately,
  // leaving 10799.
  EXPECT_EQ(screen->currentTime, 3 * 3600 - 1) << "the server day read again, its first tick at once";

  // Leftover seconds are cut off and not rounded: 90 reads "1m". 3900 is one hour and 300 seconds,
  // so "1h 5m", and anything under a minute has its own text.
  const struct {
    int32_t seconds;
    const char* text;
  } times[] = {{90, "1m"}, {59, "<1m"}, {3900, "1h 5m"}, {2 * 86400 + 3 * 3600, "2d 3h"}};
  for (const auto& t : times) {
    screen->SetTimeToEnd(t.seconds);
    EXPECT_EQ(screen->dailyRewardInfo->Parameters(), std::vector<std::string>{t.text}) << t.seconds;
  }
  // A day's change readies the reward: the next tick shows the claim.
  tower->SetdailyRewardsReadyForCollect(1);
  // Called by hand, so the test need not wait for the countdown's own tick.
  screen->InvokeTimer();
  EXPECT_TRUE(Active(screen->claimContainer));
}

TEST_F(SurvivalTowerScreen, ClosingWhileTheLeaderboardOpensIsIgnored) {
  Screen* screen = Open();
  ASSERT_NE(screen, nullptr);
  // The lock is taken within this call, before the leaderboard is on screen. The two clicks that
  // follow arrive in that gap.
  screen->buttonRanking->OnClick.Raise();
  EXPECT_TRUE(back->isLocked());
  screen->buttonClose->OnClick.Raise();
  screen->buttonClaim->OnClick.Raise();
  // One frame lets an exit tween start, if the close had been accepted.
  Step();
  EXPECT_FALSE(screen->tweensController->isTweening) << "no exit started";
  ASSERT_TRUE(host.RunUntil([this] { return Settled() && !back->isLocked(); }, 200));
  ASSERT_NE(Front(), nullptr);
  EXPECT_EQ(Front()->Type, EnumPopup::SurvivalRanking);
  // The leaderboard opens on top; the tower stays active beneath it.
  EXPECT_TRUE(screen->GetGameObject()->ActiveInHierarchy());
}

TEST_F(SurvivalTowerScreen, TheBackKeyClosesTheTowerAndItsPickerThroughTheirExits) {
  Screen* screen = Open();
  ASSERT_NE(screen, nullptr);
  screen->buttonFight->OnClick.Raise();
  // The back key must be free before the first press, or the press would be swallowed by the
  // picker's entrance.
  ASSERT_TRUE(host.RunUntil(
      [this] { return Settled() && Front() && Front()->Type == EnumPopup::SurvivalCharacterSelect && !back->isLocked(); },
      200));
  // Front to back: the picker lies over the tower, so it has to leave first.
  for (const EnumPopup kind : {EnumPopup::SurvivalCharacterSelect, EnumPopup::SurvivalTower}) {
    SCOPED_TRACE(static_cast<int>(kind));
    ASSERT_EQ(Front()->Type, kind);
    PressBack();
    EXPECT_TRUE(back->isLocked()) << "the exit holds the key";
    // An empty front counts as closed too; the last round needs this, since nothing lies under the
    // tower.
    ASSERT_TRUE(host.RunUntil([this, kind] { return Settled() && (!Front() || Front()->Type != kind); }, 200));
    // Each exit must give back the locks it took. A count left above zero would keep the key dead
    // for the next popup.
    EXPECT_EQ(back->LockCounter(), 0);
  }
  EXPECT_EQ(Front(), nullptr);
}

}  // namespace
}  // namespace Quenthal
