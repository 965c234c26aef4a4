#pragma once
// Outfit rigs for a test: the game ships no outfit of its own rig yet, so a
// body's outfit falls back to its class's base body. A test that dresses a
// fighter registers the outfit's rig ("Prefabs/Players/{Body}Skeleton_{n}",
// the body's own rig) for as long as it runs.

#include <fmt/format.h>

#include <string>
#include <utility>
#include <vector>

#include "combat/rig/RigTable.h"
#include "combat/rig/RigTemplates.h"
#include "combat/rig/SkeletonController.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"

namespace Quenthal::Testing {

class OutfitRigTemplates {
 public:
  explicit OutfitRigTemplates(std::vector<std::pair<EnumSkeleton, int32_t>> outfits) {
    for (const auto& [body, outfit] : outfits) {
      std::string path = fmt::format("{}_{}", RigTemplates::PathOf(body), outfit);
      Engine::Templates::Register(path, [body]() -> Engine::GameObject* {
        const RigTable* table = RigTable::ForBody(body);
        SkeletonController* rig = table ? SkeletonController::BuildFromTable(body, *table) : nullptr;
        return rig ? rig->GetGameObject() : nullptr;
      });
      paths_.push_back(std::move(path));
    }
  }
  ~OutfitRigTemplates() {
    for (const std::string& path : paths_) Engine::Templates::Unregister(path);
  }
  OutfitRigTemplates(const OutfitRigTemplates&) = delete;
  OutfitRigTemplates& operator=(const OutfitRigTemplates&) = delete;

 private:
  std::vector<std::string> paths_;
};

}  // namespace Quenthal::Testing
