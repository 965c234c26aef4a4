/*
 * Each component installs its engine system on the current runtime as it wakes and keeps a pointer
 * to it, which stays null without a runtime.
 */
#include "core/input/UIInputDispatcher.h"

#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/UIManager.h"

namespace Orvandel::Input {

void UIInputDispatcher::Awake() {
  if (auto* runtime = ::Engine::Runtime::Current()) manager_ = &::Engine::UIManager::Install(*runtime);
}

void StandaloneInputModule::Awake() {
  if (auto* runtime = ::Engine::Runtime::Current()) system_ = &::Engine::InputSystem::Install(*runtime);
}

}  // namespace Orvandel::Input
