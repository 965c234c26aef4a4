#include "state/ItemResourcesManager.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "config/analytics/ExponeaManager.h"
#include "engine/core/GameObject.h"
#include "tests/support/AnalyticsRecorder.h"
#include "tests/support/CloudSaveFake.h"

namespace {

using namespace Quenthal;

class ItemResources : public Testing::CloudSaveFixture {
 protected:
  void SetUp() override {
    CloudSaveFixture::SetUp();
    StartCore();
    recorder.emplace();
    Engine::GameObject::Create("ExponeaManager")->AddComponent<ExponeaManager>();
  }
  void TearDown() override {
    while (data && !data->pending.empty()) data->Complete(true);
    recorder.reset();
    CloudSaveFixture::TearDown();
  }
  // Made once the host runs: the recorder installs itself as a provider.
  std::optional<Testing::AnalyticsRecorder> recorder;
};

TEST_F(ItemResources, InstanceIsCreatedOnceOnASurvivingObject) {
  ItemResourcesManager* manager = ItemResourcesManager::Instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(ItemResourcesManager::Instance(), manager);
  EXPECT_EQ(manager->GetGameObject()->Name(), "ItemResourcesManager");
}

TEST_F(ItemResources, AGainAddsUpIsReportedAsAResourcesRewardAndSaves) {
  ItemResourcesManager* manager = ItemResourcesManager::Instance();
  manager->AddItemResource(ItemResourceType::Orc, 4, "Redeem");
  manager->AddItemResource(ItemResourceType::Orc, 3, "Chest");
  manager->AddItemResource(ItemResourceType::WorldBoss3, 0, "Chest");  // no gain, no report
  EXPECT_EQ(manager->GetItemResource(ItemResourceType::Orc), 7);
  EXPECT_EQ(manager->GetItemResource(ItemResourceType::OrcBoss), 0);
  EXPECT_EQ(data->saveRequests.size(), 1u) << "the next save waits for the one in flight";
  data->Complete(true);
  EXPECT_EQ(data->saveRequests.size(), 2u);

  std::vector<std::string> seen;
  for (const auto* event : recorder->Named("reward")) seen.push_back(event->own.ToCompactJson());
  EXPECT_EQ(seen, (std::vector<std::string>{
                      R"({"type":"resources","name":"Orc","rarity":null,"amount":4,"source":"Redeem","isBought":false})",
                      R"({"type":"resources","name":"Orc","rarity":null,"amount":3,"source":"Chest","isBought":false})",
                  }));
}

TEST_F(ItemResources, AmountsStayWithinZeroAndTheLargestLong) {
  ItemResourcesManager* manager = ItemResourcesManager::Instance();
  const int64_t most = std::numeric_limits<int64_t>::max();
  manager->AddItemResource(ItemResourceType::Drow, most, "");
  manager->AddItemResource(ItemResourceType::Drow, most, "");
  EXPECT_EQ(manager->GetItemResource(ItemResourceType::Drow), most);
  manager->AddItemResource(ItemResourceType::Demon, 2, "");
  manager->AddItemResource(ItemResourceType::Demon, -9, "");
  EXPECT_EQ(manager->GetItemResource(ItemResourceType::Demon), 0);
}

}  // namespace
