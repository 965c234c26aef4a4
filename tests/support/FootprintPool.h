#pragma once
// The fight scene's footprint template for tests that make their own
// footprint manager, and a count of the footprints now on the floor.

#include <cstddef>

#include "app/widgets/behaviours/OperationFade.h"
#include "combat/presentation/FootStepsManager.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "game/content/FightSceneContent.h"

namespace Quenthal::Testing {

// Registers the template while it lives.
class FootStepTemplateScope {
 public:
  FootStepTemplateScope() { RegisterFightSceneTemplates(); }
  ~FootStepTemplateScope() { Engine::Templates::Unregister(FootStepsManager::FootStepTemplatePath); }
  FootStepTemplateScope(const FootStepTemplateScope&) = delete;
  FootStepTemplateScope& operator=(const FootStepTemplateScope&) = delete;
};

inline size_t FootprintsInUse(const FootStepsManager& prints) {
  size_t used = 0;
  for (const auto& print : prints.Pool) used += print && print->GetGameObject()->ActiveSelf() ? 1 : 0;
  return used;
}

}  // namespace Quenthal::Testing
