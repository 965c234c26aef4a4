#pragma once
// The first fight's back-key holder: it keeps the in-fight tutorial overlay's
// controller for whoever handles the back key during that fight, and does
// nothing itself.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Quenthal {

class UITutorialInGameController;

class UITutorialBackButtonManager : public ::Engine::Behaviour {
 public:
  ::Engine::Handle<UITutorialInGameController> ingameTutorialController;
};

}  // namespace Quenthal
