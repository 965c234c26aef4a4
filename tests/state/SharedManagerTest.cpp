#include "state/SharedManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "core/assets/download/DownloadAssetsManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/UIManager.h"
#include "tests/support/CloudSaveFake.h"

namespace {

using Quenthal::SharedManager;

class CentralState : public Quenthal::Testing::CloudSaveFixture {
 protected:
  void TearDown() override {
    SharedManager::IsOfflineGameMode = false;
    CloudSaveFixture::TearDown();
  }
  SharedManager* Create() { return Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>(); }
};

TEST_F(CentralState, InstanceIsTheLatestCreatedUntilItIsDestroyed) {
  EXPECT_EQ(SharedManager::Instance(), nullptr);
  SharedManager* first = Create();
  EXPECT_EQ(SharedManager::Instance(), first);
  SharedManager* second = Create();
  Engine::Object::Destroy(first->GetGameObject());
  host->Step(1);
  EXPECT_EQ(SharedManager::Instance(), second) << "destroying an older one cleared the instance";
  Engine::Object::Destroy(second->GetGameObject());
  host->Step(1);
  EXPECT_EQ(SharedManager::Instance(), nullptr);
}

TEST_F(CentralState, WalletChangesRaiseTheirEventAfterTheBalanceChangedAndSaveWhenAsked) {
  StartCore();
  SharedManager* state = Create();
  std::vector<float> goldSeen;
  std::vector<int32_t> diamondsSeen;
  state->OnGoldChanged += [&] { goldSeen.push_back(state->Gold()); };
  state->OnDiamondsChanged += [&] { diamondsSeen.push_back(state->Diamonds()); };

  state->SetGold(120.5f, "Match_Win", false);
  state->SetDiamonds(30, "Match_Win", false);
  EXPECT_EQ(goldSeen, std::vector<float>{120.5f});
  EXPECT_EQ(diamondsSeen, std::vector<int32_t>{30});
  EXPECT_TRUE(data->saveRequests.empty());

  state->SetGold(100, "Shop", true);
  ASSERT_EQ(data->saveRequests.size(), 1u);
  data->Complete(true);
  state->SetDiamonds(10, "Shop", true);
  ASSERT_EQ(data->saveRequests.size(), 2u);
  data->Complete(true);
  EXPECT_FALSE(Quenthal::VARNSaveLoadManager::Instance().IsSaving());
}

TEST_F(CentralState, DiamondsBeyondTheirRangeAreHeldAtItsEnds) {
  SharedManager* state = Create();
  state->SetDiamonds(int64_t{1} << 40, "", false);
  EXPECT_EQ(state->Diamonds(), std::numeric_limits<int32_t>::max());
  state->SetDiamonds(-(int64_t{1} << 40), "", false);
  EXPECT_EQ(state->Diamonds(), std::numeric_limits<int32_t>::min());
}

TEST_F(CentralState, TheUiInputSwitchIsNotCounted) {
  // Switched off before anything installed the UI manager: it stays off.
  SharedManager::DisableUiInput();
  auto* ui = Engine::UIManager::Instance();
  ASSERT_NE(ui, nullptr);
  EXPECT_FALSE(ui->InputEnabled());
  SharedManager::DisableUiInput();
  SharedManager::EnableUiInput();
  EXPECT_TRUE(ui->InputEnabled());
  SharedManager::EnableUiInput();
  SharedManager::DisableUiInput();
  EXPECT_FALSE(ui->InputEnabled());
}

TEST_F(CentralState, SaveIsReadyOfflineOrWhenTheCloudContainerIsFullyReady) {
  EXPECT_FALSE(SharedManager::IsSaveReady()) << "no data service";
  SharedManager::IsOfflineGameMode = true;
  EXPECT_TRUE(SharedManager::IsSaveReady());
  SharedManager::IsOfflineGameMode = false;

  StartCore();
  EXPECT_TRUE(SharedManager::IsSaveReady());
  struct Case {
    const char* name;
    void (*spoil)(Quenthal::Testing::CloudSaveFake&);
  };
  const Case cases[] = {
      {"service not initialised", [](auto& d) { d.reportsInitialized = false; }},
      {"no cloud container", [](auto& d) { d.cloudKey.clear(); }},
      {"container not ready", [](auto& d) { d.containerReady = false; }},
      {"wrong data format", [](auto& d) { d.formatCorrect = false; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.spoil(*data);
    EXPECT_FALSE(SharedManager::IsSaveReady());
    SharedManager::IsOfflineGameMode = true;
    EXPECT_TRUE(SharedManager::IsSaveReady());
    SharedManager::IsOfflineGameMode = false;
    data->reportsInitialized = data->containerReady = data->formatCorrect = true;
    data->cloudKey = "Cloud";
  }
}

TEST_F(CentralState, TheDownloaderIsKeptOnlyWhileTheCoreRuns) {
  EXPECT_EQ(SharedManager::AssetsManager(), nullptr);
  EXPECT_FALSE(SharedManager::IsAssetsReady());
  SharedManager::IsOfflineGameMode = true;
  EXPECT_TRUE(SharedManager::IsAssetsReady());
  SharedManager::IsOfflineGameMode = false;

  StartCore();
  auto* downloader = SharedManager::AssetsManager();
  ASSERT_NE(downloader, nullptr);
  EXPECT_EQ(downloader, Orvandel::Core::GetService<DownloadAssetsManagerSpace::DownloadAssetsManager>());
  EXPECT_TRUE(SharedManager::IsAssetsReady());

  // The core destroys its services when it stops.
  bool stopped = false;
  Orvandel::Core::Deinitialize([&] { stopped = true; });
  ASSERT_TRUE(host->RunUntil([&] { return stopped; }, 50));
  EXPECT_EQ(SharedManager::AssetsManager(), nullptr);
  EXPECT_FALSE(SharedManager::IsAssetsReady());
  StartCore();
  EXPECT_TRUE(SharedManager::IsAssetsReady());
}

TEST_F(CentralState, ScreenSizeComesFromTheAnchors) {
  SharedManager* state = Create();
  auto* ui = Engine::GameObject::Create("UI");
  ui->GetTransform()->SetPosition({100, 50, 0});
  auto anchor = [&](const char* name, Engine::Vector3 local) {
    auto* object = Engine::GameObject::Create(name, ui->GetTransform());
    object->GetTransform()->SetLocalPosition(local);
    return object->GetTransform();
  };
  state->leftAnchor = anchor("Left", {-5, 0, 0});
  EXPECT_EQ(state->ScreenWidth(), 0) << "one anchor only";
  state->rightAnchor = anchor("Right", {5, 0, 0});
  state->topAnchor = anchor("Top", {0, 3, 0});
  state->bottomAnchor = anchor("Bottom", {0, -3, 0});
  host->Step(1);  // set-up

  EXPECT_EQ(state->ScreenWidth(), 10);
  EXPECT_EQ(state->ScreenHeight(), 6);
  EXPECT_EQ(state->screenBounds, Engine::Rect(95, 47, 10, 6));
  state->rightAnchor->SetLocalPosition({8, 0, 0});
  EXPECT_EQ(state->ScreenWidth(), 10) << "computed once";
}

}  // namespace
