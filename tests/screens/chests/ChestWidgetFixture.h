#pragma once
// The hub's chest widget as its builder makes it, over the shipped core,
// with a chest-token model of small round numbers, a hub holder for its
// panel and the tutorial's highlights.

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "combat/records/StoryManager.h"
#include "config/binding/PluginManagerBinding.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestHost.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIManager.h"
#include "engine/core/Runtime.h"
#include "engine/ui/UIProgressBar.h"
#include "game/content/ChestProgressWidgetContent.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/UIAtlases.h"
#include "game/content/VARNManagers.h"
#include "screens/chests/ChestManager.h"
#include "screens/chests/FreePacksManager.h"
#include "screens/chests/UIChestProgressMini.h"
#include "screens/hub/MainMenuTweens.h"
#include "screens/tutorial/UITutorialElementsManager.h"
#include "state/SharedManager.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/ShippedCoreHost.h"
#include "tests/support/TutorialProgressFake.h"

namespace Quenthal::Testing {

using Widget = UIChestProgressMini;

class ChestWidget : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(core.Started());
    RegisterUIAtlases();
    PluginManagerBinding::VideoCallback = nullptr;
    shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    chests = Engine::GameObject::Create("ChestManager")->AddComponent<ChestManager>();
    hub = Engine::GameObject::Create("Hub")->AddComponent<MainMenuTweens>();
    holder = Engine::GameObject::Create("ChestsProgressParent");
    hub->containerChestsProgressParent = holder->GetTransform();
    // Before the widget, whose chest and boost bar register their highlights in it.
    Engine::GameObject::Create("TutorialElements")->AddComponent<UITutorialElementsManager>();
    widget = BuildChestProgressWidget();
    // After the shipped data set has been applied.
    host.Step();
    ChestTokensData& d = chests->chestTokensData;
    d.tokensBoostMultiplier = 1.5f;
    d.regularChestTokensNeeded = 500;
    d.bigChestTokensNeeded = 800;
    d.refillBaseLimit = 100;
    d.adsLimitDaily = 5;
    d.refillByDiamondsLimit = 5;
    d.tokensBoostRefilledByAds = 30;
    d.tokensBoostRefilledByDiamonds = 60;
    d.costRefillInDiamonds = 25;
    d.tokensBoostRefilledInTime = 10;
    Save().SetIntFromCore(ChestManager::TutorialRefillKey, 2);
    Save().SetIntFromCore("ChestOpened", 5);
    pm.remote["_GAME_CHESTS_SAGA"] = "0,1,2,14,15,16";
    Save().SetIntFromCore(ChestManager::CurrentSagaStepKey, 0);
    // Past the level from which video refills are offered.
    StoryManager::SetLastPassedLevelMain(50);
  }
  void TearDown() override {
    Engine::Tweens::KillAll();
    PluginManagerBinding::VideoCallback = nullptr;
    Engine::RunWideState::Reset();
  }
  static VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }
  // What the label shows, or will show once its panel opens.
  static std::string Text(const Engine::Handle<Widget::Label>& label) {
    if (label->GetGameObject()->ActiveInHierarchy()) return label->TextMesh()->Text();
    return label->labelController.nonLocalizedText;
  }
  static bool Shown(const Engine::Handle<Widget::Label>& label) { return label->GetGameObject()->ActiveSelf(); }
  // The refill panel's labels take their texts once shown.
  void ShowRefillPanel() { widget->containerRefillInfo->SetActive(true); }
  void Tokens(int32_t tokens, int32_t boost) {
    chests->SetcurrentChestTokens(tokens);
    chests->SetcurrentChestTokensBoost(boost);
  }

  Engine::TestHost host;
  Testing::ShippedCoreHost core{host};
  Testing::RemoteParametersFake pm;
  Testing::TutorialProgressFake tutorial{true, true};
  SharedManager* shared = nullptr;
  ChestManager* chests = nullptr;
  MainMenuTweens* hub = nullptr;
  Engine::GameObject* holder = nullptr;
  Widget* widget = nullptr;
};

}  // namespace Quenthal::Testing
