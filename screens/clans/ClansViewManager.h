#pragma once
// The clan side panel of the hub. IsActive is true from the moment the
// panel is shown until it is hidden; the back key and the idle overlay read
// it. The panel's views come with the clan screens. Instance is set when
// created and cleared when destroyed. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"

namespace Quenthal {

class ClansViewManager : public ::Engine::Behaviour, public ::Engine::SceneSingleton<ClansViewManager> {
 public:
  ClansViewManager();
  ~ClansViewManager() override;

  bool IsActive() const { return _isActive; }
  void Show() { _isActive = true; }
  void Hide() { _isActive = false; }

 private:
  bool _isActive = false;
};

}  // namespace Quenthal
