#pragma once
// The progress of a scene load or unload that runs over several frames.
// Progress grows to 0.9 while loading; activation (which may be held back)
// takes it to 1 and sets IsDone.

#include "engine/core/Event.h"

namespace Engine {

class AsyncOperation {
 public:
  float Progress() const { return progress_; }
  bool IsDone() const { return done_; }
  // False when the scene could not be loaded (unknown name).
  bool Succeeded() const { return succeeded_; }
  bool AllowSceneActivation() const { return allowActivation_; }
  void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }

  // Raised once, when the operation is done.
  Event<AsyncOperation*> Completed;

 private:
  friend class SceneManagerState;
  float progress_ = 0;
  bool done_ = false;
  bool succeeded_ = true;
  bool allowActivation_ = true;
};

}  // namespace Engine
