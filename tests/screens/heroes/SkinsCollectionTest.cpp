#include <gtest/gtest.h>

#include <limits>

#include "app/save/VARNSaveLoadManager.h"
#include "combat/records/StoryManager.h"
#include "engine/core/GameObject.h"
#include "state/SkinsManager.h"
#include "tests/support/CloudSaveFake.h"

namespace {

using namespace Quenthal;
using S = EnumSkeleton;

class SkinsCollection : public Testing::CloudSaveFixture {
 protected:
  void SetUp() override {
    CloudSaveFixture::SetUp();
    StartCore();
    skins = Engine::GameObject::Create("Skins")->AddComponent<SkinsManager>();
  }
  void TearDown() override {
    // The facade outlives the test: leave it with no save in flight.
    while (data && !data->pending.empty()) data->Complete(true);
    CloudSaveFixture::TearDown();
  }
  // Saves asked since the last call, in flight ones answered.
  size_t TakeSaves() {
    while (!data->pending.empty()) data->Complete(true);
    const size_t count = data->saveRequests.size();
    data->saveRequests.clear();
    return count;
  }
  SkinsManager* skins = nullptr;
};

TEST_F(SkinsCollection, PartsAddUpPerBodyUntilTheSkinOpensAndEveryGrantSaves) {
  StoryManager::SetLastPassedLevelMain(10);
  skins->AddCollectedSkin(S::OrcMale, 15);
  EXPECT_EQ(TakeSaves(), 1u);
  EXPECT_EQ(skins->GetSkeletonStatus(S::OrcMale), EnumSkinStatus::Unavailable);
  skins->AddCollectedSkin(S::OrcMale, 5);
  EXPECT_EQ(TakeSaves(), 1u);
  EXPECT_EQ(skins->GetSkinsAmount(S::OrcMale), 20);
  EXPECT_EQ(skins->GetSkeletonStatus(S::OrcMale), EnumSkinStatus::Normal);
  EXPECT_EQ(skins->GetSkinsAmount(S::OrcFemale), 0) << "other bodies keep their own parts";
}

TEST_F(SkinsCollection, ABodyWithoutAnEntryOnlySaves) {
  for (S body : {S::HumanMale, S::OrcBoss, S::OrcMale3, S::BlueDragon}) {
    SCOPED_TRACE(std::string(EnumName(body)));
    skins->AddCollectedSkin(body, 7);
    EXPECT_EQ(skins->GetSkinsAmount(body), 0);
    EXPECT_EQ(TakeSaves(), 1u);
  }
}

TEST_F(SkinsCollection, TheSumStaysWithinZeroAndTheLargestInt) {
  const int32_t most = std::numeric_limits<int32_t>::max();
  skins->AddCollectedSkin(S::DrowMale, most);
  skins->AddCollectedSkin(S::DrowMale, most);
  EXPECT_EQ(skins->GetSkinsAmount(S::DrowMale), most);
  skins->AddCollectedSkin(S::DrowFemale, 3);
  skins->AddCollectedSkin(S::DrowFemale, -5);
  EXPECT_EQ(skins->GetSkinsAmount(S::DrowFemale), 0);
}

}  // namespace
