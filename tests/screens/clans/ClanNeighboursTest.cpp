// What other screens use of the clans before the clans exist: the story's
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

namespace {

using namespace Quenthal;
using Report = RequestManager::ScoreReport;

class ClanNeighbours : public ::testing::Test {
 protected:
  void TearDown() override { Engine::RunWideState::Reset(); }
  Engine::TestHost host;
};

TEST_F(ClanNeighbours, ScoreReportsQueueWithTheirCategoryAndFailOnDemand) {
  using Make = std::shared_ptr<Report> (*)(int32_t, Engine::Delegate<void(const RequestManager::ReportScoreArgs&)>,
                                          RequestManager::RequestFailure);
  struct Case {
    const char* category;
    Make make;
  };
  for (const Case& c : {Case{"story:lvl", &RequestManager::ReportStoryLevel},
                        Case{"master_level", &RequestManager::ReportMasterStoryLevel}}) {
    SCOPED_TRACE(c.category);
    RequestManager::QueuedScoreReports.clear();
    RequestManager::failScoreReports = false;
    std::vector<std::string> failures;
    RequestManager::RequestFailure onFailed = [&](OPLUX::ErrorType, const std::string& message,
                                                  const OPLUX::OPLUXRequest&) { failures.push_back(message); };

    std::shared_ptr<Report> kept = c.make(41, nullptr, onFailed);
    ASSERT_EQ(RequestManager::QueuedScoreReports.size(), 1u);
    EXPECT_EQ(RequestManager::QueuedScoreReports[0], kept);
    EXPECT_EQ(kept->category, c.category);
    EXPECT_EQ(kept->score, 41);
    EXPECT_TRUE(failures.empty()) << "waits for an answer";
    kept->Fail(OPLUX::ErrorType::HTTP, "500");
    kept->Fail(OPLUX::ErrorType::HTTP, "500");
    EXPECT_EQ(failures, std::vector<std::string>{"500"}) << "a request ends once";

    RequestManager::failScoreReports = true;
    c.make(42, nullptr, onFailed);
    EXPECT_EQ(failures.size(), 2u) << "fails as soon as made";
    c.make(43, nullptr, nullptr);  // no failure callback: nothing to answer
    EXPECT_EQ(RequestManager::QueuedScoreReports.size(), 3u);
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

  ClanViewClanWarsController::myHero["north"] = EnumClass::Archer;
  Engine::Object::Destroy(object);
  host.Step();
  EXPECT_EQ(ClanWarsCharacterSelectPopupController::instance(), nullptr);
  Engine::RunWideState::Reset();
  EXPECT_TRUE(ClanViewClanWarsController::myHero.empty()) << "the line choices go with the run";
}

}  // namespace
