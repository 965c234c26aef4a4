#pragma once
// Waits on asynchronous scene loads and unloads, for routines:
//   auto wait = std::make_shared<WaitForSceneLoad>("Arena");
//   co_await wait;   // done when the load is
// Each poll reports progress changes through ProgressChangedTo.

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/SceneManager.h"

namespace Orvandel {

class AsyncOperationYieldInstruction {
 public:
  virtual ~AsyncOperationYieldInstruction() = default;
  // Polls the operation: updates the progress and says whether to wait on.
  bool KeepWaiting();
  bool IsDone() { return !KeepWaiting(); }
  float Progress() const { return asyncOperation_ ? asyncOperation_->Progress() : 0.0f; }
  const std::shared_ptr<Engine::AsyncOperation>& Operation() const { return asyncOperation_; }

  Engine::Event<float> ProgressChangedTo;

 protected:
  explicit AsyncOperationYieldInstruction(std::shared_ptr<Engine::AsyncOperation> operation);

 private:
  std::shared_ptr<Engine::AsyncOperation> asyncOperation_;
  float lastCheckedProgress_ = 0.0f;
};

class WaitForSceneLoad : public AsyncOperationYieldInstruction {
 public:
  explicit WaitForSceneLoad(const std::string& sceneName,
                            Engine::LoadSceneMode mode = Engine::LoadSceneMode::Single);
};

class WaitForSceneUnload : public AsyncOperationYieldInstruction {
 public:
  explicit WaitForSceneUnload(const std::string& sceneName);
  explicit WaitForSceneUnload(const Engine::Scene* scene);
};

}  // namespace Orvandel
