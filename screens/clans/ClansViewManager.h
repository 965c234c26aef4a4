#pragma once
// The clan side panel of the hub. IsActive is true from the moment the
// panel is shown until it is hidden; the back key and the idle overlay read
// it. The panel's views come with the clan screens. Instance is set when
// created and cleared when destroyed. Main thread.

#include "engine/core/Behaviour.h"

namespace Quenthal {

class ClansViewManager : public ::Engine::Behaviour {
 public:
  static ClansViewManager* Instance() { return instance_; }

  ClansViewManager();
  ~ClansViewManager() override;

  bool IsActive() const { return _isActive; }
  void Show() { _isActive = true; }
  void Hide() { _isActive = false; }

 private:
  static inline ClansViewManager* instance_ = nullptr;
  bool _isActive = false;
};

}  // namespace Quenthal
