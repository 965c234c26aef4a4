/*
 * Lets a routine poll an engine scene operation, which the derived constructors request at once.
 * Each KeepWaiting call reports moved progress before it answers from IsDone.
 */
#include "core/threading/SceneWaits.h"

#include <cmath>

#include "core/logging/Log.h"

namespace Orvandel {

AsyncOperationYieldInstruction::AsyncOperationYieldInstruction(std::shared_ptr<Engine::AsyncOperation> operation)
    : asyncOperation_(std::move(operation)) {
  if (!asyncOperation_) Log::Error("AsyncOperation that is assigned in the constructor is null. This is not supported.");
}

bool AsyncOperationYieldInstruction::KeepWaiting() {
  // A missing operation ends the wait, so a routine does not hang on it.
  if (!asyncOperation_) {
    Log::Error("AsyncOperation has to be set in the constructor of the AsyncOperationYieldInstruction.");
    return false;
  }
  const float progress = asyncOperation_->Progress();
  if (std::fabs(progress - lastCheckedProgress_) > 1e-6f) {
    // Stored before raising, so a handler that polls again does not get the same progress twice.
    lastCheckedProgress_ = progress;
    ProgressChangedTo.Raise(progress);
  }
  return !asyncOperation_->IsDone();
}

WaitForSceneLoad::WaitForSceneLoad(const std::string& sceneName, Engine::LoadSceneMode mode)
    : AsyncOperationYieldInstruction(Engine::SceneManager::LoadSceneAsync(sceneName, mode)) {}

WaitForSceneUnload::WaitForSceneUnload(const std::string& sceneName)
    : AsyncOperationYieldInstruction(Engine::SceneManager::UnloadSceneAsync(sceneName)) {}

// A null scene passes on a null operation: the base logs it and the first poll ends the wait.
WaitForSceneUnload::WaitForSceneUnload(const Engine::Scene* scene)
    : AsyncOperationYieldInstruction(scene ? Engine::SceneManager::UnloadSceneAsync(scene->Name()) : nullptr) {}

}  // namespace Orvandel
