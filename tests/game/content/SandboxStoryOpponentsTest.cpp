// The fight scene loaded on its own with the game state present: the
// sandbox fights its level's generated opponents and gives back what it
// lent, the arena level and the arch-draw chance that generating moved.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "balance/types/EnumClass.h"
#include "combat/fight/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/GameContent.h"
#include "state/SharedManager.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/RemoteParametersFake.h"

namespace Quenthal {
namespace {

class SandboxStoryOpponents : public Testing::CloudSaveFixture {
 protected:
  void SetUp() override {
    CloudSaveFixture::SetUp();
    StartCore();
    // The core has read its configuration: the game's own content from here.
    Engine::Resources::SetRoot({});
    RegisterGameContent();
    Engine::GameObject* object = Engine::GameObject::Create("SharedManager");
    Engine::GameObject::DontDestroyOnLoad(object);
    shared = object->AddComponent<SharedManager>();
  }

  Testing::RemoteParametersFake remote;
  SharedManager* shared = nullptr;
};

TEST_F(SandboxStoryOpponents, TheSandboxFightsItsLevelsOpponentsAndGivesBackWhatItLent) {
  shared->SetCurrentArenaLevel(7);
  shared->SetchanceToDrowArchEnemy(20);
  ASSERT_TRUE(Engine::SceneManager::LoadScene("FightScene"));

  // Level 1's three opponents, weakest first.
  ASSERT_EQ(GameManager::ForcedEnemiesJSON.Size(), 3u);
  std::vector<int32_t> classes;
  float power = 0;
  for (const Engine::JsonValue& opponent : GameManager::ForcedEnemiesJSON.Items()) {
    classes.push_back(opponent["Class"].AsInt(-1));
    EXPECT_GE(opponent["Power"].AsFloat(), power);
    power = opponent["Power"].AsFloat();
  }
  std::sort(classes.begin(), classes.end());
  EXPECT_EQ(classes, (std::vector<int32_t>{static_cast<int32_t>(EnumClass::WeaponShield),
                                           static_cast<int32_t>(EnumClass::Archer),
                                           static_cast<int32_t>(EnumClass::Mage)}));
  EXPECT_EQ(shared->CurrentArenaLevel(), 1);
  EXPECT_EQ(shared->chanceToDrowArchEnemy(), 25) << "an ordinary level's list moves the chance";

  GameManager* fight = GameManager::Instance();
  ASSERT_NE(fight, nullptr);
  Engine::Object::Destroy(fight->GetGameObject());
  host->Step();
  EXPECT_EQ(shared->CurrentArenaLevel(), 7);
  EXPECT_EQ(shared->chanceToDrowArchEnemy(), 20);
}

}  // namespace
}  // namespace Quenthal
