#include "combat/rig/RigTemplates.h"

#include <fmt/format.h>

#include "combat/rig/RigTable.h"
#include "combat/rig/SkeletonController.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "state/SharedManager.h"

namespace Quenthal::RigTemplates {

std::string PathOf(EnumSkeleton body) {
  return fmt::format("{}{}Skeleton",
                     SharedManager::IsWorldBossCharacter(body) ? "Prefabs/WorldBosses/" : "Prefabs/Players/",
                     EnumName(body));
}

std::vector<std::string> Register() {
  std::vector<std::string> paths;
  for (EnumSkeleton body : RigTable::KnownBodies()) {
    if (!RigTable::ForBody(body)) continue;
    std::string path = PathOf(body);
    Engine::Templates::Register(path, [body]() -> Engine::GameObject* {
      const RigTable* table = RigTable::ForBody(body);
      SkeletonController* rig = table ? SkeletonController::BuildFromTable(body, *table) : nullptr;
      return rig ? rig->GetGameObject() : nullptr;
    });
    paths.push_back(std::move(path));
  }
  return paths;
}

void EnsureRegistered() {
  if (!Engine::Templates::Contains(PathOf(EnumSkeleton::HumanMale))) Register();
}

void Unregister() {
  for (EnumSkeleton body : RigTable::KnownBodies()) Engine::Templates::Unregister(PathOf(body));
}

}  // namespace Quenthal::RigTemplates
