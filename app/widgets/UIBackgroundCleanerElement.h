#pragma once
// A HUD element that the background cleaner moves off screen behind
// full-screen popups. While enabled it answers the cleaner's state change by
// joining its list (once). Its original place is its world position before
// its first frame; Show always returns it there.

#include "app/widgets/UIBackgroundCleanerController.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace Quenthal {

class UIBackgroundCleanerElement final : public Engine::Behaviour {
 public:
  // Far outside any screen the UI cameras show.
  static constexpr float HiddenCoordinate = 10000;

  UIBackgroundCleanerController::ElementId elementId = UIBackgroundCleanerController::ElementId::Undefined;
  Engine::Vector3 posOriginal;

  void Hide();
  void Show();
  void TryToAddToMainList();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
};

}  // namespace Quenthal
