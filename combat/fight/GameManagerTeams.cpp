// GameManager: the teams — the next and the additional enemy, the current
// fighter of each side and a fighter's fade-out.

#include <fmt/format.h>

#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/fighters/EnemyController.h"
#include "combat/fighters/PlayerController.h"
#include "engine/core/Debug.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/UIItem.h"

namespace Quenthal {
namespace {

// The height fighters stand at: the fight's floor top.
constexpr float kFloorY = -70;

// A new enemy fighter standing at x on the fight's floor height, driven by
// the computer unless useAI is off; none when its record makes no fighter.
EnemyController* SpawnEnemy(GameManager& fight, const Engine::JsonValue& record, Engine::Vector3 at, bool useAI,
                            bool forcedJson) {
  Engine::GameObject* object = Engine::GameObject::Create("Enemy");
  object->GetTransform()->SetPosition(at);
  object->AddComponent<Engine::Rigidbody>()->SetConstraints(Engine::RigidbodyConstraints::FreezeRotation);
  auto* enemy = object->AddComponent<EnemyController>();
  enemy->IsMainCharacter = true;
  enemy->UpdateClamp = true;
  enemy->IsAI = useAI;
  enemy->ReferencedHUD = fight.HUDEnemyController;
  if (!enemy->InitEnemy(record, useAI, true, forcedJson, true)) {
    Engine::Object::Destroy(object);
    return nullptr;
  }
  fight.Enemies.emplace_back(enemy);
  return enemy;
}

Engine::Routine CallBackAfter(float delay, std::function<void()> callback) {
  co_await Engine::WaitForSeconds{delay};
  if (callback) callback();
}

using Press = Engine::Delegate<void()>;

void BindButtons(GameManager& fight, CharacterBase* fighter, bool bind) {
  auto* hero = dynamic_cast<PlayerController*>(fighter);
  if (!hero) return;
  const Press attack = Press::Bind(hero, &PlayerController::handleButtonA);
  const Press attackRelease = Press::Bind(static_cast<CharacterBase*>(hero), &CharacterBase::ButtonARelease);
  const Press jump = Press::Bind(hero, &PlayerController::handleButtonB);
  if (Engine::UIItem* button = fight.AttackButton.Get()) {
    button->OnDown.Remove(attack);
    button->OnRelease.Remove(attackRelease);
    if (bind) {
      button->OnDown.Add(attack);
      button->OnRelease.Add(attackRelease);
    }
  }
  if (Engine::UIItem* button = fight.JumpButton.Get()) {
    button->OnDown.Remove(jump);
    if (bind) button->OnDown.Add(jump);
  }
}

}  // namespace

CharacterBase* GameManager::CreateAdditionalEnemy(const Engine::JsonValue& record, CharacterBase* beside) {
  Engine::Vector3 at{CharacterRightBoundary() - NewEnemyInsetFromRightBoundary, kFloorY, 0};
  if (beside) {
    at = beside->GetTransform()->Position();
    const CharacterBase* player = Player.Get();
    const bool playerOnLeft = !player || player->X() <= at.x;
    at.x += playerOnLeft ? AdditionalEnemyDistance : -AdditionalEnemyDistance;
  }
  // Its record is taken as it stands: an additional enemy brings no boss
  // overrides and no enemy of its own.
  CharacterBase* enemy = SpawnEnemy(*this, record, at, true, true);
  if (!enemy) Engine::Debug::LogError("GameManager.CreateAdditionalEnemy: the record makes no enemy.");
  return enemy;
}

bool GameManager::InitEnemy(bool /*isTutorial*/) {
  Engine::JsonValue record;
  if (ForcedEnemyJSON.IsObject()) {
    record = ForcedEnemyJSON;
  } else {
    const std::string path = EnemyController::EnemyRecordPath(static_cast<int32_t>(Enemies.size()) + 1, true);
    std::optional<Engine::JsonValue> loaded = EnemyController::LoadEnemyRecord(path);
    if (!loaded) {
      Engine::Debug::LogError(fmt::format("GameManager.InitEnemy: no enemy record \"{}\".", path));
      return false;
    }
    record = std::move(*loaded);
  }
  const bool useAI = CurrentGameMode != GameMode::MultiPlayerRealTime;
  const Engine::Vector3 at{CharacterRightBoundary() - NewEnemyInsetFromRightBoundary, kFloorY, 0};
  if (!SpawnEnemy(*this, record, at, useAI, false)) return false;
  SetAsCurrentEnemy(static_cast<int32_t>(Enemies.size()) - 1, false);
  return true;
}

void GameManager::HideCharacterWithAlpha(CharacterBase* fighter, float delay, std::function<void()> callback) {
  Engine::Handle<CharacterBase> target(fighter);
  StartRoutine(CallBackAfter(delay, [target, callback = std::move(callback)]() mutable {
    if (CharacterBase* f = target.Get())
      f->HideWithAlpha(std::move(callback));
    else if (callback)
      callback();
  }));
}

void GameManager::SetAsCurrentEnemy(int32_t index, bool /*isFirst*/) {
  if (index < 0 || static_cast<size_t>(index) >= Enemies.size()) {
    Engine::Debug::LogError(fmt::format("GameManager.SetAsCurrentEnemy: no enemy {} in a team of {}.", index,
                                        Enemies.size()));
    return;
  }
  currentEnemy = index;
  Enemy = Enemies[static_cast<size_t>(index)];
}

void GameManager::SetAsCurrentPlayer(int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= Players.size()) {
    Engine::Debug::LogError(fmt::format("GameManager.SetAsCurrentPlayer: no hero {} in a team of {}.", index,
                                        Players.size()));
    return;
  }
  BindButtons(*this, Player.Get(), false);
  currentPlayer = index;
  Player = Players[static_cast<size_t>(index)];
  BindButtons(*this, Player.Get(), true);
}

}  // namespace Quenthal
