#include "combat/fight/EnvironmentController.h"

namespace Quenthal {

void EnvironmentController::Start() {}

void EnvironmentController::Update() {}

}  // namespace Quenthal
