// The fight result's neighbours as the game fills them: the tutorial steps a
// won or lost fight moves are kept in the save, so the next start finds the
// feature open and the scripted fights where they stood.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/save/SavedRange.h"
#include "app/save/VARNSaveLoadManager.h"
#include "combat/fight/FightResultNeighbours.h"
#include "engine/core/GameObject.h"
#include "game/FightServices.h"
#include "screens/events/SpecialEventsManager.h"
#include "screens/tutorial/TutorialManager.h"
#include "tests/state/SetUpStateFixture.h"

namespace Quenthal {
namespace {

using N = FightResultNeighbours;
using Track = FightResultNeighbours::Track;

class FightResultServices : public Testing::SetUpStateFixture {
 protected:
  void SetUp() override {
    Testing::SetUpStateFixture::SetUp();
    RegisterFightResultServices();
    tutorial = TutorialManager::Instance();
    if (!tutorial) tutorial = Engine::GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
  }
  TutorialManager* tutorial = nullptr;
};

// The PvP button's step after the level that opens it, the clans' and the
// special events' unlocks, and the first defeat's lesson: each is read back
// from the save under its track's key, as the tutorial's set-up reads it at
// the next start.
TEST_F(FightResultServices, AStepTheResultUnlocksIsStoredUnderItsTracksKey) {
  struct Case {
    Track track;
    int32_t step;
    const char* key;
  };
  const Case cases[] = {
      {Track::QuickFight, N::QuickFightRunning, "currentTutorialQuickFightStep"},
      {Track::Clans, N::FeatureUnlocked, "currentTutorialClans"},
      {Track::SpecialEvents, N::FeatureUnlocked, "currentTutorialSpecialEvents"},
      {Track::FirstLose, N::FeatureUnlocked, "currentTutorialFirstLose"},
      // The scripted fights' steps: kept back in memory, a restart played the
      // fights again over the chest tokens they had already brought.
      {Track::FightAndInventory, N::FightSecond + 1, "currentTutorialFightAndInventoryStep"},
      {Track::NewCharacters, N::NewCharactersSecondChose, "currentTutorialNewCharacters"},
  };
  VARNSaveLoadManager& save = VARNSaveLoadManager::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    save.SetIntFromCore(c.key, 0);
    tutorial->currentTutorialQuickFightStep = EnumTutorialQuickFightStep::Locked;
    tutorial->currentTutorialClans = EnumTutorialClans::Locked;
    tutorial->currentTutorialSpecialEvents = EnumTutorialSpecialEvents::Locked;
    tutorial->currentTutorialFirstLose = EnumTutorialFirstLose::Locked;
    tutorial->currentTutorialFightAndInventoryStep = EnumTutorialFightAndInventoryStep::SecondFight;
    tutorial->currentTutorialNewCharacters = EnumTutorialNewCharacters::FirstCharacterChoseCompleted;

    N::SetTutorialStep(c.track, c.step);

    EXPECT_EQ(N::TutorialStep(c.track), c.step);
    EXPECT_EQ(save.GetIntFromCore(c.key, -1), c.step);
  }
}

// A special event's result adds its medals through the events manager
// unless the fight was a training fight; the sum is held within the count.
TEST_F(FightResultServices, ASpecialEventsMedalsAreAddedUnlessItWasATrainingFight) {
  auto* events = shared->GetGameObject()->AddComponent<SpecialEventsManager>();
  struct Case {
    const char* name;
    bool training;
    int32_t held, scored, after;
  };
  const Case cases[] = {
      {"a paid fight", false, 10, 5, 15},
      {"a training fight", true, 10, 5, 10},
      {"a score past the count's end", false, SavedCountRange.max - 1, 2'147'483'647, SavedCountRange.max},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    events->trainingFight = c.training;
    VARNSaveLoadManager::Instance().SetIntFromCoreOP(SpecialEventsManager::PointsKey, c.held);
    ASSERT_TRUE(N::IsSpecialEventTrainingFight);
    EXPECT_EQ(N::IsSpecialEventTrainingFight(), c.training);
    // As the result does: the medals only for a fight that was not training.
    if (!N::IsSpecialEventTrainingFight()) N::AddSpecialEventPoints.IfPresent(c.scored);
    EXPECT_EQ(events->pointsInEvent(), c.after);
  }
}

}  // namespace
}  // namespace Quenthal
