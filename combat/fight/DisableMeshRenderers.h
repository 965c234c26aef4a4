#pragma once
// The developer switches that hide the fight's UI for clean captures: with
// the device preference "disable_ui_in_game" every mesh renderer under the
// objects of parents is disabled, inactive children included; only then,
// with "disable_tophud_in_game" too, those under parentsTopHUD. Both are
// switched in the debug menu and read only in a developer build. Main thread.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace Quenthal {

class DisableMeshRenderers : public Engine::Behaviour {
 public:
  static constexpr const char* DisableUIKey = "disable_ui_in_game";
  static constexpr const char* DisableTopHUDKey = "disable_tophud_in_game";

  std::vector<Engine::Handle<Engine::GameObject>> parents;
  std::vector<Engine::Handle<Engine::GameObject>> parentsTopHUD;

 protected:
  void Awake() override;
};

}  // namespace Quenthal
