/*
 * Places an arena made from a template by overwriting the transform it came with, then flags its
 * EnvironmentController for menu use. The result is null both when the template cannot be made and
 * when the new arena has no such component.
 */
#include "screens/modes/ModeScreenArena.h"

#include "balance/utils/VARNExtensions.h"
#include "combat/fight/EnvironmentController.h"
#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"

namespace Quenthal {

EnvironmentController* MakeMenuArena(const std::string& templatePath, ::Engine::Transform* container,
                                     ::Engine::Vector3 scale, ::Engine::Vector3 position) {
  ::Engine::GameObject* arena = ::Engine::Templates::Instantiate(templatePath, container);
  if (!arena) {
    ::Orvandel::Log::Error("Mode screen: no arena template " + templatePath);
    return nullptr;
  }
  ::Engine::Transform* t = arena->GetTransform();
  t->SetLocalScale(scale);
  t->SetLocalEulerZ(0);
  t->SetLocalPosition(position);
  // With no container the arena keeps the layers it was made with.
  if (container) VARNExtensions::ChangeLayersRecursively(t, container->GetGameObject()->Layer());
  auto* environment = arena->GetComponent<EnvironmentController>();
  if (environment) environment->IsInMenu = true;
  return environment;
}

}  // namespace Quenthal
