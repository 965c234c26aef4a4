// What other screens use of the clans: the story's and the tower's
// high-score reports and their failures, and the clan-wars picker's
// instance, line and fight switch.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/testing/TestHost.h"
#include "screens/clans/ClanViewClanWarsController.h"
#include "screens/clans/ClanWarsCharacterSelectPopupController.h"
#include "screens/clans/ClanWarsEntryController.h"
#include "screens/clans/RequestManager.h"
#include "tests/support/HeldServerRequests.h"

namespace {

using namespace Quenthal;

// The fixture keeps one engine host per test. The tests drive the code from outside: they answer
// held server requests by hand, or build the components and read the statics they fill. TearDown
// runs before the host member is destroyed, so the run-wide state is reset while the engine still
// stands.
class ClanNeighbours : public ::testing::Test {
 protected:
  void TearDown() override { Engine::RunWideState::Reset(); }
  Engine::TestHost host;
};

TEST_F(ClanNeighbours, ScoreReportsGoAsHighscoresOfTheirCategoryAndEndOnce) {
  Testing::HeldServerRequests held;
  using Make = void (*)(int32_t, RequestManager::Callback<OPLUX::ReportScoreArgs>, RequestManager::RequestFailure);
  struct Case {
    const char* category;
    Make make;
  };
  // The categories are written out here instead of being read from the code, so a changed spelling
  // fails. They have no common form: the master level's has no colon.
  for (const Case& c : {Case{"story:lvl", &RequestManager::ReportStoryLevel},
                        Case{"master_level", &RequestManager::ReportMasterStoryLevel},
                        Case{"survival:floor", &RequestManager::ReportSurvivalFloor}}) {
    SCOPED_TRACE(c.category);
    held.Clear();
    std::vector<std::string> failures;
    RequestManager::RequestFailure onFailed = [&](OPLUX::ErrorType, const std::string& message,
                                                  const OPLUX::OPLUXRequest&) { failures.push_back(message); };
    // No success callback is given; the test follows the failure path alone.
    c.make(41, nullptr, onFailed);
    const auto sent = held.Of("ReportHighscore");
    // An assert, since sent[0] is read right after it.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(held.Field(*sent[0], "C"), c.category);
    EXPECT_EQ(held.Field(*sent[0], "S"), "41");
    EXPECT_TRUE(failures.empty()) << "waits for an answer";
    sent[0]->Fail(OPLUX::ErrorType::HTTP, "500");
    // The same request fails twice on purpose. If the second failure got through, the list would
    // hold "500" two times.
    sent[0]->Fail(OPLUX::ErrorType::HTTP, "500");
    EXPECT_EQ(failures, std::vector<std::string>{"500"}) << "a request ends once";
  }
}

TEST_F(ClanNeighbours, TheClanWarsPickerIsTheInstanceWithItsLineAndFightSwitch) {
  EXPECT_EQ(ClanWarsCharacterSelectPopupController::instance(), nullptr);
  Engine::GameObject* object = Engine::GameObject::Create("Picker");
  auto* picker = object->AddComponent<ClanWarsCharacterSelectPopupController>();
  EXPECT_EQ(ClanWarsCharacterSelectPopupController::instance(), picker);
  auto* line = Engine::GameObject::Create("Line")->AddComponent<ClanWarsEntryController>();
  line->lineName = "north";
  picker->Setup(line);
  EXPECT_EQ(picker->clanWarsEntryController->lineName, "north");
  picker->SetFightAvailability(true);
  EXPECT_TRUE(picker->isFightAvailable);
  picker->SetFightAvailability(false);
  EXPECT_FALSE(picker->isFightAvailable);

  // The hero chosen for a line sits in a static map under the line's name, outside the picker, so
  // the reset has to empty it.
  ClanViewClanWarsController::myHero["north"] = EnumClass::Archer;
  Engine::Object::Destroy(object);
  // The destroyed picker is looked for only after a frame has run.
  host.Step();
  EXPECT_EQ(ClanWarsCharacterSelectPopupController::instance(), nullptr);
  Engine::RunWideState::Reset();
  EXPECT_TRUE(ClanViewClanWarsController::myHero.empty()) << "the line choices go with the run";
}

}  // namespace
