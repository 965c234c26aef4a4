#pragma once
// The crafting screens' stage without the hub: the shipped core on frames
// of 1/60 s, the UI atlases and popup templates, the popup managers, the
// central state with a full inventory (every mythic entry forged), the
// shared icon pool, and the modes map with its buildings. When it goes, the
// runtime is shut down and run-wide state reset, also after a failed check.

#include <gtest/gtest.h>

#include <optional>

#include "app/popups/VARNPopupManager.h"
#include "balance/calculator/Items.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "engine/tween/Tweens.h"
#include "game/content/ModesMapContent.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/UIAtlases.h"
#include "game/content/VARNManagers.h"
#include "screens/modes/ModesMapPopupController.h"
#include "state/ItemResourcesManager.h"
#include "state/SharedManager.h"
#include "tests/support/RosterStates.h"
#include "tests/support/ShippedCoreHost.h"
#include "tests/support/ShippedIconPool.h"

namespace Quenthal::Testing {

class CraftingStage {
 public:
  CraftingStage() {
    core_.emplace(Engine::TestHostOptions{.frameTime = 1.0f / 60});
    if (!core_->Started()) return;
    RegisterUIAtlases();
    RegisterPopupTemplates();
    Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Main_Scene"));
    Engine::GameObject* managers = Engine::GameObject::Create(kVARNManagers);
    BuildPopupManagers(*managers);
    popups = managers->GetComponent<VARNPopupManager>();
    shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    MakeShippedIconPool();
    map = BuildModesMap(*Engine::GameObject::Create("Hub")->GetTransform());
    Host().Step();
    shared->allItemsInInventory.clear();
    for (int c = 0; c < static_cast<int>(EnumClass::Count); ++c)
      shared->BaseItems(shared->allItemsInInventory, static_cast<EnumClass>(c));
    for (const auto& entry : shared->allItemsInInventory)
      if (entry->Rarity == EnumItemRarity::Mythic) entry->ItemLevel = 1;
    ready = popups && GMCalculator::Items::Instance() && ItemResourcesManager::Instance();
  }
  ~CraftingStage() {
    SetRosterStates();
    if (!core_) return;
    Engine::Tweens::KillAll();
    core_->Host().GetRuntime().Shutdown();
    Engine::RunWideState::Reset();
  }
  CraftingStage(const CraftingStage&) = delete;
  CraftingStage& operator=(const CraftingStage&) = delete;

  Engine::TestHost& Host() { return core_->Host(); }

  bool ready = false;
  VARNPopupManager* popups = nullptr;
  SharedManager* shared = nullptr;
  ModesMapPopupController* map = nullptr;

 private:
  std::optional<ShippedCoreHost> core_;
};

}  // namespace Quenthal::Testing
