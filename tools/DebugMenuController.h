#pragma once
// The developer debug menu's actions. Only a developer build carries them
// out: in a release build each logs that it was refused and changes nothing,
// so no player can reset or skip the tutorial or hand out skins. Debt: the menu's popup and
// its other actions come with the debug tools. Main thread.

#include <cstdint>

#include "engine/core/Behaviour.h"

namespace Quenthal {

class DebugMenuController : public ::Engine::Behaviour {
 public:
  // Every tutorial track back to its first step.
  void ResetTutorial();
  // Every tutorial track but the skins finished, with the hub's features
  // and the first three heroes handed over.
  void FinishAllTutorials();
  // 10000 parts of every skin.
  void AddAllSkins();
  static constexpr int32_t AllSkinsParts = 10000;
};

}  // namespace Quenthal
