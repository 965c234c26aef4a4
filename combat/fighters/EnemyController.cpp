#include "combat/fighters/EnemyController.h"

namespace Quenthal {

void EnemyController::Start() { BaseStart(); }
void EnemyController::Update() { BaseUpdate(); }

}  // namespace Quenthal
