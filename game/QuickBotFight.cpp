#include "game/QuickBotFight.h"

#include <optional>
#include <string>

#include "combat/fight/GameManager.h"
#include "combat/fighters/PlayerUIController.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonReader.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Resources.h"
#include "game/content/FightSceneContent.h"
#include "state/SharedManager.h"

namespace Quenthal {

namespace {

// A quick match offers no auto battle; this run's hero is played by the
// computer all the same, from the fight's start on.
class QuickBotAutoPlay final : public Engine::Behaviour {
 protected:
  void Update() override {
    const GameManager* fight = GameManager::Instance();
    if (fight && fight->isGameStarted && !fight->IsGameFinished) GameManager::SimulateAI = true;
  }
};

}  // namespace

bool StartQuickBotFight() {
  SharedManager* state = SharedManager::Instance();
  const std::optional<std::string> text = Engine::Resources::LoadText(kFightSandboxPath);
  const Engine::JsonReadResult sandbox = text ? Engine::JsonReader::Parse(*text) : Engine::JsonReadResult{};
  if (!state || !sandbox.ok || !sandbox.value["Hero"]["Character"].IsObject()) {
    Engine::Debug::LogError("Quenthal: --fight quick-bot needs the central state and the sandbox's hero");
    return false;
  }
  // The hero stands on a spare hub model of its own, kept for the run out
  // of every camera's sight.
  Engine::GameObject* object = Engine::GameObject::Create("QuickBotHero");
  Engine::GameObject::DontDestroyOnLoad(object);
  object->GetTransform()->SetPosition({0, 100000, 0});
  object->AddComponent<Engine::Rigidbody>()->SetGravityScale(0);
  auto* hero = object->AddComponent<PlayerUIController>();
  if (!hero->InitPlayer(sandbox.value["Hero"]["Character"], -1, true, false, false, true, false, false, false)) {
    Engine::Debug::LogError("Quenthal: --fight quick-bot: the sandbox's hero does not build");
    return false;
  }
  state->SetcurrentPvpCharacter(hero->RigClass());
  state->playerHelper = hero;
  // Without trophies the bot is a generated one of the easiest difficulty.
  state->trophiesPerClass[hero->RigClass()] = 0;
  object->AddComponent<QuickBotAutoPlay>();
  state->StartMatchmakingPvPVSBot();
  Engine::Debug::Log("Quenthal: quick-match bot of difficulty " +
                     std::to_string(GameManager::MatchmakingBotDifficulty) + ": " +
                     GameManager::ForcedEnemyJSON.ToJson());
  return true;
}

}  // namespace Quenthal
