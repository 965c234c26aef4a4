#include "combat/presentation/StartCounterController.h"

#include <utility>

#include "balance/utils/VARNUtils.h"
#include "engine/core/GameObject.h"

namespace Quenthal {

void StartCounterController::Show(std::function<void()> onFinish) {
  GetGameObject()->SetActive(true);
  VARNUtils::WaitForSecondsGlobal(this, Duration, VARNUtils::Action(std::move(onFinish)));
}

}  // namespace Quenthal
