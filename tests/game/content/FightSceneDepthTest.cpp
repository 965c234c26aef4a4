// Where the fight scene's screen parts stand in depth against the popups.
// A popup's root rests at 0 with its dimmer 2 behind it, and the stack only
// grows nearer; anything of the fight drawn on the UI layer nearer than that
// would show through a result or pause popup's panel (the health bars did).

#include <gtest/gtest.h>

#include <string>

#include "combat/fight/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "game/GameContent.h"
#include "game/content/PopupPrefabs.h"
#include "tests/support/FightSceneServices.h"

namespace {

using namespace Quenthal;

// The popups' dimmer lies this far behind the first popup's root.
constexpr float kFirstPopupsBack = 2;

std::string PathOf(const Engine::Transform* t) {
  std::string path = t->GetGameObject()->Name();
  for (const Engine::Transform* p = t->Parent(); p; p = p->Parent()) path = p->GetGameObject()->Name() + "/" + path;
  return path;
}

TEST(FightSceneDepth, EveryPartOfTheFightsScreenLiesBehindThePopups) {
  Engine::RunWideState::Reset();
  RegisterGameContent();
  {
    Engine::TestHost host{{.frameTime = 1.0f / 60}};
    Testing::FightSceneServices services;
    ASSERT_TRUE(Engine::SceneManager::LoadScene("FightScene"));
    host.Step(3);
    const GameManager* fight = GameManager::Instance();
    ASSERT_NE(fight, nullptr);
    int checked = 0;
    auto check = [&](const Engine::Component* part) {
      const Engine::GameObject* object = part->GetGameObject();
      if (object->Layer() != kUILayer) return;
      ++checked;
      EXPECT_GT(object->GetTransform()->Position().z, kFirstPopupsBack) << PathOf(object->GetTransform());
    };
    // Hidden parts too: the lower HUD and the waiting content show later.
    for (const Engine::Sprite* s : fight->GetGameObject()->GetComponentsInChildren<Engine::Sprite>(true)) check(s);
    for (const Engine::TextMesh* t : fight->GetGameObject()->GetComponentsInChildren<Engine::TextMesh>(true)) check(t);
    EXPECT_GT(checked, 20) << "the HUD, the controls and the countdown draw on the UI layer";
  }
  Engine::RunWideState::Reset();
}

}  // namespace
