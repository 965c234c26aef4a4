#pragma once
// Recording fakes of the neighbour stand-ins whose requests do nothing yet.
// Each is added in place of its stand-in (it is one, so Instance and
// GetComponent find it) and keeps what it was asked, in order; the stand-in's
// own least work (ending the pause, answering the clan request) still runs.
// Main thread.

#include <cstdint>
#include <utility>
#include <vector>

#include "combat/fight/GameManager.h"
#include "engine/core/Delegate.h"
#include "screens/chests/ChestManager.h"
#include "screens/chests/FreePacksManager.h"
#include "screens/clans/ClanManager.h"
#include "screens/inventory/ItemDetailsPopupController.h"
#include "screens/shop/IAPManager.h"
#include "screens/tutorial/MentorController.h"

namespace Quenthal::Testing {

class RecordingChestManager final : public ChestManager {
 public:
  void RefreshOnPassiveSkills() override { ++refreshes; }
  // Each won arena fight's justWinBestArena; every win adds tokensPerWin.
  int32_t AddTokensFormArena(bool justWinBestArena) override {
    arenaWins.push_back(justWinBestArena);
    return tokensPerWin;
  }
  int32_t refreshes = 0;
  std::vector<bool> arenaWins;
  int32_t tokensPerWin = 10;
};

class RecordingFreePacksManager final : public FreePacksManager {
 public:
  // Each time load's forceFakeTime.
  void LoadLastUpdateTime(bool forceFakeTime) override {
    loads.push_back(forceFakeTime);
    FreePacksManager::LoadLastUpdateTime(forceFakeTime);
  }
  std::vector<bool> loads;
};

class RecordingItemDetailsTweens final : public ItemDetailsPopupTweens {
 public:
  void ParticlesPlayUpgradeFlow() override { ++upgradeFlows; }
  void ParticlesPlayEvolveFlow() override { ++evolveFlows; }
  int32_t upgradeFlows = 0;
  int32_t evolveFlows = 0;
  // The position strengths of the shakes asked for, in order.
  std::vector<float> shakes;
  void ShakeCamera(EnumItemRarity rarity) override {
    CameraShakeSpec spec{};
    if (ShakeOf(rarity, spec)) shakes.push_back(spec.positionStrength);
  }
};

class RecordingIAPManager final : public IAPManager {
 public:
  void InitInApps() override { ++initInApps; }
  int32_t initInApps = 0;
};

class RecordingMentor final : public MentorController {
 public:
  void OnClick() override {
    ++clicks;
    MentorController::OnClick();
  }
  int32_t clicks = 0;
};

class RecordingGameManager final : public GameManager {
 public:
  void RestartGame() override {
    ++restarts;
    GameManager::RestartGame();
  }
  void ExitGame() override {
    ++exits;
    GameManager::ExitGame();
  }
  int32_t restarts = 0;
  int32_t exits = 0;
};

}  // namespace Quenthal::Testing
